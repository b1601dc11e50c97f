/*
 * Implements the print settings object: getters copy a field of fValues out, setters check the new
 * value, store it and record the call. Lengths and the scale factor go through SetLength, texts
 * through SetText and flags through PutFlag, while the orientation has its own check. A value
 * refused by SetLength or by the orientation check leaves both the field and the record as they
 * were. No setter looks at another field, so the owner may fill them in any order.
 */
#include "platform/runtimes/webview2/library/uPrintSettings.h"

#include "platform/runtimes/webview2/library/uValues.h"

#include <cmath>

namespace webview2::runtime {

namespace {
// The object name given with each recorded call; the member name beside it tells the setters
// apart.
constexpr char kObject[] = "ICoreWebView2PrintSettings";
}  // namespace

// The finite test has to be there: NaN is neither below 0.0 nor equal to it, so the other two
// tests would let it through. With aPositive set 0.0 is refused, without it 0.0 is stored; -0.5 is
// refused either way.
HRESULT TPrintSettings::SetLength(const char* aMember, double& aField, double aValue, bool aPositive) {
  if (!std::isfinite(aValue) || aValue < 0.0 || (aPositive && aValue == 0.0)) return com::E_INVALIDARG;
  // Written only after the checks, so a refused call keeps the last good value.
  aField = aValue;
  RecordCall(kObject, aMember, {{QStringLiteral("value"), aValue}});
  return com::S_OK;
}

// Takes any text and has no failing path of its own.
HRESULT TPrintSettings::SetText(const char* aMember, QString& aField, LPCWSTR aValue) {
  aField = TextOf(aValue);
  // Records the converted text from the field, so the record shows what was stored.
  RecordCall(kObject, aMember, {{QStringLiteral("value"), aField}});
  return com::S_OK;
}

HRESULT TPrintSettings::get_Orientation(COREWEBVIEW2_PRINT_ORIENTATION* aValue) {
  return GiveValue(fValues.orientation, aValue);
}
// A value such as 2 returns E_INVALIDARG before the field or the record is touched.
HRESULT TPrintSettings::put_Orientation(COREWEBVIEW2_PRINT_ORIENTATION aValue) {
  // Portrait (0) or landscape (1).
  if (aValue != 0 && aValue != 1) return com::E_INVALIDARG;
  fValues.orientation = aValue;
  RecordCall(kObject, "put_Orientation", {{QStringLiteral("value"), aValue}});
  return com::S_OK;
}
HRESULT TPrintSettings::get_ScaleFactor(double* aValue) { return GiveValue(fValues.scaleFactor, aValue); }
// Not a length, but under the same rule: finite and above zero, so 0.0 is refused and 0.5 is
// stored.
HRESULT TPrintSettings::put_ScaleFactor(double aValue) {
  return SetLength("put_ScaleFactor", fValues.scaleFactor, aValue, true);
}
HRESULT TPrintSettings::get_PageWidth(double* aValue) { return GiveValue(fValues.pageWidth, aValue); }
// A page side of 0.0 is refused, as for the height below; the margins are not compared with it.
HRESULT TPrintSettings::put_PageWidth(double aValue) {
  return SetLength("put_PageWidth", fValues.pageWidth, aValue, true);
}
HRESULT TPrintSettings::get_PageHeight(double* aValue) { return GiveValue(fValues.pageHeight, aValue); }
HRESULT TPrintSettings::put_PageHeight(double aValue) {
  return SetLength("put_PageHeight", fValues.pageHeight, aValue, true);
}
HRESULT TPrintSettings::get_MarginTop(double* aValue) { return GiveValue(fValues.marginTop, aValue); }
// The four margins pass false for aPositive, so 0.0 is a valid margin and prints up to the page's
// edge.
HRESULT TPrintSettings::put_MarginTop(double aValue) {
  return SetLength("put_MarginTop", fValues.marginTop, aValue, false);
}
HRESULT TPrintSettings::get_MarginBottom(double* aValue) { return GiveValue(fValues.marginBottom, aValue); }
HRESULT TPrintSettings::put_MarginBottom(double aValue) {
  return SetLength("put_MarginBottom", fValues.marginBottom, aValue, false);
}
HRESULT TPrintSettings::get_MarginLeft(double* aValue) { return GiveValue(fValues.marginLeft, aValue); }
HRESULT TPrintSettings::put_MarginLeft(double aValue) {
  return SetLength("put_MarginLeft", fValues.marginLeft, aValue, false);
}
HRESULT TPrintSettings::get_MarginRight(double* aValue) { return GiveValue(fValues.marginRight, aValue); }
HRESULT TPrintSettings::put_MarginRight(double aValue) {
  return SetLength("put_MarginRight", fValues.marginRight, aValue, false);
}
HRESULT TPrintSettings::get_ShouldPrintBackgrounds(BOOL* aValue) {
  return GiveFlag(fValues.shouldPrintBackgrounds, aValue);
}
// The flags have no range to check; PutFlag gets the object and member names along with the field.
HRESULT TPrintSettings::put_ShouldPrintBackgrounds(BOOL aValue) {
  return PutFlag(kObject, "put_ShouldPrintBackgrounds", fValues.shouldPrintBackgrounds, aValue);
}
HRESULT TPrintSettings::get_ShouldPrintSelectionOnly(BOOL* aValue) {
  return GiveFlag(fValues.shouldPrintSelectionOnly, aValue);
}
HRESULT TPrintSettings::put_ShouldPrintSelectionOnly(BOOL aValue) {
  return PutFlag(kObject, "put_ShouldPrintSelectionOnly", fValues.shouldPrintSelectionOnly, aValue);
}
HRESULT TPrintSettings::get_ShouldPrintHeaderAndFooter(BOOL* aValue) {
  return GiveFlag(fValues.shouldPrintHeaderAndFooter, aValue);
}
HRESULT TPrintSettings::put_ShouldPrintHeaderAndFooter(BOOL aValue) {
  return PutFlag(kObject, "put_ShouldPrintHeaderAndFooter", fValues.shouldPrintHeaderAndFooter, aValue);
}
HRESULT TPrintSettings::get_HeaderTitle(LPWSTR* aValue) { return GiveText(fValues.headerTitle, aValue); }
HRESULT TPrintSettings::put_HeaderTitle(LPCWSTR aValue) {
  return SetText("put_HeaderTitle", fValues.headerTitle, aValue);
}
HRESULT TPrintSettings::get_FooterUri(LPWSTR* aValue) { return GiveText(fValues.footerUri, aValue); }
HRESULT TPrintSettings::put_FooterUri(LPCWSTR aValue) { return SetText("put_FooterUri", fValues.footerUri, aValue); }

}  // namespace webview2::runtime
