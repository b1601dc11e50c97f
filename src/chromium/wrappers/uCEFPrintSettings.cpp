/*
 * Implements the print settings wrapper by passing each call straight to the function pointers of
 * the runtime's cef_print_settings_t. Values are converted on the way: bool to 1 or 0, any nonzero
 * int back to true, QString to and from the runtime's strings. Nothing is cached, so a getter
 * always asks the runtime again.
 */
#include "chromium/wrappers/uCEFPrintSettings.h"

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

bool TCefPrintSettingsRef::IsValid() { return S()->is_valid(S()) != 0; }

bool TCefPrintSettingsRef::IsReadOnly() { return S()->is_read_only(S()) != 0; }

void TCefPrintSettingsRef::SetOrientation(bool aLandscape) { S()->set_orientation(S(), aLandscape ? 1 : 0); }

bool TCefPrintSettingsRef::IsLandscape() { return S()->is_landscape(S()) != 0; }

// The size and the rectangle stay pointers and are passed on untouched; only the flag is
// converted.
void TCefPrintSettingsRef::SetPrinterPrintableArea(const TCefSize* aPhysicalSizeDeviceUnits,
                                                   const TCefRect* aPrintableAreaDeviceUnits,
                                                   bool aLandscapeNeedsFlip) {
  S()->set_printer_printable_area(S(), aPhysicalSizeDeviceUnits, aPrintableAreaDeviceUnits,
                                  aLandscapeNeedsFlip ? 1 : 0);
}

// The converted string is a named local because the runtime takes its address; it lives until the
// call has returned.
void TCefPrintSettingsRef::SetDeviceName(const QString& aName) {
  const cef_string_t name = TextToCefString(aName);
  S()->set_device_name(S(), &name);
}

// The runtime returns a string that its receiver must free, hence the user-free conversion rather
// than CefStringToText.
QString TCefPrintSettingsRef::GetDeviceName() { return CefUserFreeStringToText(S()->get_device_name(S())); }

void TCefPrintSettingsRef::SetDpi(int aDpi) { S()->set_dpi(S(), aDpi); }

int TCefPrintSettingsRef::GetDpi() { return S()->get_dpi(S()); }

// The length and the pointer travel separately: two ranges give 2 and the address of the first, an
// empty array gives 0 and null.
void TCefPrintSettingsRef::SetPageRanges(const TCefRangeArray& aRanges) {
  S()->set_page_ranges(S(), aRanges.size(), aRanges.empty() ? nullptr : aRanges.data());
}

std::size_t TCefPrintSettingsRef::GetPageRangesCount() { return S()->get_page_ranges_count(S()); }

void TCefPrintSettingsRef::GetPageRanges(TCefRangeArray& aRanges) {
  // Clearing before the resize makes every element new and therefore zeroed. With resize alone, an
  // array that already held three ranges would keep old values in its leading places.
  aRanges.clear();
  const std::size_t count = GetPageRangesCount();
  aRanges.resize(count);
  if (count == 0) return;
  // In: the room in the array; out: the entries written. The array keeps its
  // length either way; entries the runtime did not write stay zeroed.
  std::size_t written = count;
  S()->get_page_ranges(S(), &written, aRanges.data());
}

void TCefPrintSettingsRef::SetSelectionOnly(bool aSelectionOnly) {
  S()->set_selection_only(S(), aSelectionOnly ? 1 : 0);
}

bool TCefPrintSettingsRef::IsSelectionOnly() { return S()->is_selection_only(S()) != 0; }

void TCefPrintSettingsRef::SetCollate(bool aCollate) { S()->set_collate(S(), aCollate ? 1 : 0); }

bool TCefPrintSettingsRef::WillCollate() { return S()->will_collate(S()) != 0; }

void TCefPrintSettingsRef::SetColorModel(TCefColorModel aModel) { S()->set_color_model(S(), aModel); }

TCefColorModel TCefPrintSettingsRef::GetColorModel() { return S()->get_color_model(S()); }

void TCefPrintSettingsRef::SetCopies(int aCopies) { S()->set_copies(S(), aCopies); }

int TCefPrintSettingsRef::GetCopies() { return S()->get_copies(S()); }

void TCefPrintSettingsRef::SetDuplexMode(TCefDuplexMode aMode) { S()->set_duplex_mode(S(), aMode); }

TCefDuplexMode TCefPrintSettingsRef::GetDuplexMode() { return S()->get_duplex_mode(S()); }

TRefPtr<ICefPrintSettings> TCefPrintSettingsRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefPrintSettingsRef, ICefPrintSettings>(aData);
}

// The library check comes first because the create function is reached through GCefExports, which
// is of use only once the library is loaded.
TRefPtr<ICefPrintSettings> TCefPrintSettingsRef::New() {
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_print_settings_create());
}
