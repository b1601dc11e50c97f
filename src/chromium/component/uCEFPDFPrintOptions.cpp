/*
 * Translates the program's print options into the settings record that the runtime takes, with
 * flags turned into ints.
 */
#include "chromium/component/uCEFPDFPrintOptions.h"

#include "chromium/wrappers/uCEFStrings.h"

void PDFPrintOptionsToSettings(const TPDFPrintOptions* aOptions, const QString& aTitle, const QString& aURL,
                               cef_pdf_print_settings_t& aSettings) {
  if (aOptions == nullptr) return;
  // The reset comes before the first assignment, so a member not set below is zero and keeps
  // nothing from an earlier use of the record.
  aSettings = cef_pdf_print_settings_t{};
  aSettings.header_footer_title = TextToCefString(aTitle);
  aSettings.header_footer_url = TextToCefString(aURL);
  aSettings.page_width = aOptions->page_width;
  aSettings.page_height = aOptions->page_height;
  aSettings.scale_factor = aOptions->scale_factor;
  aSettings.margin_top = aOptions->margin_top;
  aSettings.margin_right = aOptions->margin_right;
  aSettings.margin_bottom = aOptions->margin_bottom;
  aSettings.margin_left = aOptions->margin_left;
  // The cast keeps the number as it is, so both margin enumerations have to number their kinds
  // alike.
  aSettings.margin_type = static_cast<cef_pdf_print_margin_type_t>(aOptions->margin_type);
  aSettings.header_footer_enabled = aOptions->header_footer_enabled ? 1 : 0;
  aSettings.selection_only = aOptions->selection_only ? 1 : 0;
  aSettings.landscape = aOptions->landscape ? 1 : 0;
  aSettings.backgrounds_enabled = aOptions->backgrounds_enabled ? 1 : 0;
}
