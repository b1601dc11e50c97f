#pragma once
// How a page printed to PDF looks; the field names are the runtime's own.
#include <QString>

#include <cstdint>

#include "chromium/wrappers/uCEFTypes.h"

struct TPDFPrintOptions {
  std::int32_t page_width = 0;
  std::int32_t page_height = 0;
  std::int32_t scale_factor = 100;  // per cent
  std::int32_t margin_top = 0;
  std::int32_t margin_right = 0;
  std::int32_t margin_bottom = 0;
  std::int32_t margin_left = 0;
  TCefPdfPrintMarginType margin_type = TCefPdfPrintMarginType::PDF_PRINT_MARGIN_DEFAULT;
  bool header_footer_enabled = false;
  bool selection_only = false;
  bool landscape = false;
  bool backgrounds_enabled = false;
};

// Fills aSettings (zeroed first) from aOptions with the header's title and URL; with
// no options aSettings is left as it is. Its texts view aTitle's and aURL's
// characters: keep both unchanged until the runtime call that takes aSettings returns.
void PDFPrintOptionsToSettings(const TPDFPrintOptions* aOptions, const QString& aTitle, const QString& aURL,
                               cef_pdf_print_settings_t& aSettings);
