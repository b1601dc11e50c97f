/*
 * Forwards each page set-up property straight to the runtime's print settings object, which stays
 * the sole holder of the values: nothing is cached, so a read shows what the runtime has now.
 * Numbers and the orientation go through Read and Write, flags through ReadBool and WriteBool,
 * texts through ReadText and WriteText. The setters return nothing, so a value the runtime refuses
 * is noticed only by reading the property back. They depend on no order among themselves.
 */
#include "webview2/uWVCoreWebView2PrintSettings.h"

#include "webview2/uWVWrapperCalls.h"

using namespace webview2;

// aBaseIntf may be nullptr: the wrapper then stays uninitialized, and Initialized() tells that
// state from real values.
TCoreWebView2PrintSettings::TCoreWebView2PrintSettings(ICoreWebView2PrintSettings* aBaseIntf)
    : FBaseIntf(com::TComPtr<ICoreWebView2PrintSettings>::Retain(aBaseIntf)) {}

// The wrapper registers no events, so releasing the held pointer is all the clean-up there is.
TCoreWebView2PrintSettings::~TCoreWebView2PrintSettings() = default;

// Portrait is the runtime's value 0, so a failed read looks like portrait. Ask Initialized() first
// where the difference matters.
TWVPrintOrientation TCoreWebView2PrintSettings::Orientation() const {
  return wvcall::Read("TCoreWebView2PrintSettings.Orientation", FBaseIntf,
                      &ICoreWebView2PrintSettings::get_Orientation);
}
void TCoreWebView2PrintSettings::SetOrientation(TWVPrintOrientation aValue) {
  wvcall::Write("TCoreWebView2PrintSettings.Orientation", FBaseIntf, &ICoreWebView2PrintSettings::put_Orientation,
                aValue);
}
// A factor, not a percentage: 1.0 prints at normal size and 0.5 at half size. A result of 0 is no
// usable scale and so points to a failed read.
double TCoreWebView2PrintSettings::ScaleFactor() const {
  return wvcall::Read("TCoreWebView2PrintSettings.ScaleFactor", FBaseIntf,
                      &ICoreWebView2PrintSettings::get_ScaleFactor);
}
// The range is not checked here. The runtime judges the value, and a refusal leaves the caller
// without a sign.
void TCoreWebView2PrintSettings::SetScaleFactor(double aValue) {
  wvcall::Write("TCoreWebView2PrintSettings.ScaleFactor", FBaseIntf, &ICoreWebView2PrintSettings::put_ScaleFactor,
                aValue);
}
// Page sizes and margins are in inches: the 210 mm width of an A4 sheet is 210 / 25.4, about 8.27.
double TCoreWebView2PrintSettings::PageWidth() const {
  return wvcall::Read("TCoreWebView2PrintSettings.PageWidth", FBaseIntf, &ICoreWebView2PrintSettings::get_PageWidth);
}
void TCoreWebView2PrintSettings::SetPageWidth(double aValue) {
  wvcall::Write("TCoreWebView2PrintSettings.PageWidth", FBaseIntf, &ICoreWebView2PrintSettings::put_PageWidth, aValue);
}
double TCoreWebView2PrintSettings::PageHeight() const {
  return wvcall::Read("TCoreWebView2PrintSettings.PageHeight", FBaseIntf, &ICoreWebView2PrintSettings::get_PageHeight);
}
// Width and height are written one at a time, so between the two calls the runtime holds a mix of
// the old and the new page size.
void TCoreWebView2PrintSettings::SetPageHeight(double aValue) {
  wvcall::Write("TCoreWebView2PrintSettings.PageHeight", FBaseIntf, &ICoreWebView2PrintSettings::put_PageHeight,
                aValue);
}
// Unlike a page size, a margin of 0 is a valid setting, so 0 here does not show by itself that the
// read failed.
double TCoreWebView2PrintSettings::MarginTop() const {
  return wvcall::Read("TCoreWebView2PrintSettings.MarginTop", FBaseIntf, &ICoreWebView2PrintSettings::get_MarginTop);
}
void TCoreWebView2PrintSettings::SetMarginTop(double aValue) {
  wvcall::Write("TCoreWebView2PrintSettings.MarginTop", FBaseIntf, &ICoreWebView2PrintSettings::put_MarginTop, aValue);
}
double TCoreWebView2PrintSettings::MarginBottom() const {
  return wvcall::Read("TCoreWebView2PrintSettings.MarginBottom", FBaseIntf,
                      &ICoreWebView2PrintSettings::get_MarginBottom);
}
void TCoreWebView2PrintSettings::SetMarginBottom(double aValue) {
  wvcall::Write("TCoreWebView2PrintSettings.MarginBottom", FBaseIntf, &ICoreWebView2PrintSettings::put_MarginBottom,
                aValue);
}
double TCoreWebView2PrintSettings::MarginLeft() const {
  return wvcall::Read("TCoreWebView2PrintSettings.MarginLeft", FBaseIntf, &ICoreWebView2PrintSettings::get_MarginLeft);
}
void TCoreWebView2PrintSettings::SetMarginLeft(double aValue) {
  wvcall::Write("TCoreWebView2PrintSettings.MarginLeft", FBaseIntf, &ICoreWebView2PrintSettings::put_MarginLeft,
                aValue);
}
double TCoreWebView2PrintSettings::MarginRight() const {
  return wvcall::Read("TCoreWebView2PrintSettings.MarginRight", FBaseIntf,
                      &ICoreWebView2PrintSettings::get_MarginRight);
}
void TCoreWebView2PrintSettings::SetMarginRight(double aValue) {
  wvcall::Write("TCoreWebView2PrintSettings.MarginRight", FBaseIntf, &ICoreWebView2PrintSettings::put_MarginRight,
                aValue);
}
// The runtime's flags are BOOL values, so the flag properties take ReadBool and WriteBool to work
// with bool on this side.
bool TCoreWebView2PrintSettings::ShouldPrintBackgrounds() const {
  return wvcall::ReadBool("TCoreWebView2PrintSettings.ShouldPrintBackgrounds", FBaseIntf,
                          &ICoreWebView2PrintSettings::get_ShouldPrintBackgrounds);
}
void TCoreWebView2PrintSettings::SetShouldPrintBackgrounds(bool aValue) {
  wvcall::WriteBool("TCoreWebView2PrintSettings.ShouldPrintBackgrounds", FBaseIntf,
                    &ICoreWebView2PrintSettings::put_ShouldPrintBackgrounds, aValue);
}
bool TCoreWebView2PrintSettings::ShouldPrintSelectionOnly() const {
  return wvcall::ReadBool("TCoreWebView2PrintSettings.ShouldPrintSelectionOnly", FBaseIntf,
                          &ICoreWebView2PrintSettings::get_ShouldPrintSelectionOnly);
}
void TCoreWebView2PrintSettings::SetShouldPrintSelectionOnly(bool aValue) {
  wvcall::WriteBool("TCoreWebView2PrintSettings.ShouldPrintSelectionOnly", FBaseIntf,
                    &ICoreWebView2PrintSettings::put_ShouldPrintSelectionOnly, aValue);
}
bool TCoreWebView2PrintSettings::ShouldPrintHeaderAndFooter() const {
  return wvcall::ReadBool("TCoreWebView2PrintSettings.ShouldPrintHeaderAndFooter", FBaseIntf,
                          &ICoreWebView2PrintSettings::get_ShouldPrintHeaderAndFooter);
}
// This flag decides whether the header title and footer address below are printed. Setting those
// texts does not turn it on.
void TCoreWebView2PrintSettings::SetShouldPrintHeaderAndFooter(bool aValue) {
  wvcall::WriteBool("TCoreWebView2PrintSettings.ShouldPrintHeaderAndFooter", FBaseIntf,
                    &ICoreWebView2PrintSettings::put_ShouldPrintHeaderAndFooter, aValue);
}
// The runtime's getter hands out a text that belongs to the caller, which is why texts take
// ReadText rather than Read.
wvstring TCoreWebView2PrintSettings::HeaderTitle() const {
  return wvcall::ReadText("TCoreWebView2PrintSettings.HeaderTitle", FBaseIntf,
                          &ICoreWebView2PrintSettings::get_HeaderTitle);
}
void TCoreWebView2PrintSettings::SetHeaderTitle(const wvstring& aValue) {
  wvcall::WriteText("TCoreWebView2PrintSettings.HeaderTitle", FBaseIntf, &ICoreWebView2PrintSettings::put_HeaderTitle,
                    aValue);
}
wvstring TCoreWebView2PrintSettings::FooterUri() const {
  return wvcall::ReadText("TCoreWebView2PrintSettings.FooterUri", FBaseIntf,
                          &ICoreWebView2PrintSettings::get_FooterUri);
}
void TCoreWebView2PrintSettings::SetFooterUri(const wvstring& aValue) {
  wvcall::WriteText("TCoreWebView2PrintSettings.FooterUri", FBaseIntf, &ICoreWebView2PrintSettings::put_FooterUri,
                    aValue);
}
