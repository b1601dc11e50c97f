/*
 * Forwards each browser setting to the runtime object, using the interface version that introduced
 * it: FBaseIntf for the first set and FBaseIntf2 to FBaseIntf7 for later additions. The
 * constructor obtains these pointers once, and the accessors rely on them from then on. No value
 * is cached, so reads reflect the runtime's current state. A setter reports nothing back, so on a
 * runtime without the needed version a write is lost silently and a read gives false, 0 or an
 * empty text.
 */
#include "webview2/uWVCoreWebView2Settings.h"

#include "webview2/uWVWrapperCalls.h"

using namespace webview2;

// The first version is held before the body runs, since the later ones are asked from it. A
// pointer that stays empty disables just the properties that go through it.
TCoreWebView2Settings::TCoreWebView2Settings(ICoreWebView2Settings* aBaseIntf)
    : FBaseIntf(com::TComPtr<ICoreWebView2Settings>::Retain(aBaseIntf)) {
  wvcall::AskVersions("TCoreWebView2Settings.Create", FBaseIntf, FBaseIntf2, FBaseIntf3, FBaseIntf4, FBaseIntf5,
                      FBaseIntf6, FBaseIntf7);
}

TCoreWebView2Settings::~TCoreWebView2Settings() = default;

// The nine flags from here to AreHostObjectsAllowed belong to the first interface, so they work
// whenever the wrapper holds an object at all.
bool TCoreWebView2Settings::IsBuiltInErrorPageEnabled() const {
  return wvcall::ReadBool("TCoreWebView2Settings.IsBuiltInErrorPageEnabled", FBaseIntf,
                          &ICoreWebView2Settings::get_IsBuiltInErrorPageEnabled);
}
void TCoreWebView2Settings::SetIsBuiltInErrorPageEnabled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Settings.IsBuiltInErrorPageEnabled", FBaseIntf,
                    &ICoreWebView2Settings::put_IsBuiltInErrorPageEnabled, aValue);
}
bool TCoreWebView2Settings::AreDefaultContextMenusEnabled() const {
  return wvcall::ReadBool("TCoreWebView2Settings.AreDefaultContextMenusEnabled", FBaseIntf,
                          &ICoreWebView2Settings::get_AreDefaultContextMenusEnabled);
}
void TCoreWebView2Settings::SetAreDefaultContextMenusEnabled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Settings.AreDefaultContextMenusEnabled", FBaseIntf,
                    &ICoreWebView2Settings::put_AreDefaultContextMenusEnabled, aValue);
}
// Covers the runtime's own dialogs for script calls such as alert, confirm and prompt. Turning it
// off does not stop the script itself.
bool TCoreWebView2Settings::AreDefaultScriptDialogsEnabled() const {
  return wvcall::ReadBool("TCoreWebView2Settings.AreDefaultScriptDialogsEnabled", FBaseIntf,
                          &ICoreWebView2Settings::get_AreDefaultScriptDialogsEnabled);
}
void TCoreWebView2Settings::SetAreDefaultScriptDialogsEnabled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Settings.AreDefaultScriptDialogsEnabled", FBaseIntf,
                    &ICoreWebView2Settings::put_AreDefaultScriptDialogsEnabled, aValue);
}
bool TCoreWebView2Settings::AreDevToolsEnabled() const {
  return wvcall::ReadBool("TCoreWebView2Settings.AreDevToolsEnabled", FBaseIntf,
                          &ICoreWebView2Settings::get_AreDevToolsEnabled);
}
void TCoreWebView2Settings::SetAreDevToolsEnabled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Settings.AreDevToolsEnabled", FBaseIntf,
                    &ICoreWebView2Settings::put_AreDevToolsEnabled, aValue);
}
// Concerns the scripts of the page. Script that the host injects through ExecuteScript runs even
// when this is false.
bool TCoreWebView2Settings::IsScriptEnabled() const {
  return wvcall::ReadBool("TCoreWebView2Settings.IsScriptEnabled", FBaseIntf,
                          &ICoreWebView2Settings::get_IsScriptEnabled);
}
// A page that is already loaded keeps its state: the change takes effect with the next navigation.
void TCoreWebView2Settings::SetIsScriptEnabled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Settings.IsScriptEnabled", FBaseIntf, &ICoreWebView2Settings::put_IsScriptEnabled,
                    aValue);
}
bool TCoreWebView2Settings::IsStatusBarEnabled() const {
  return wvcall::ReadBool("TCoreWebView2Settings.IsStatusBarEnabled", FBaseIntf,
                          &ICoreWebView2Settings::get_IsStatusBarEnabled);
}
void TCoreWebView2Settings::SetIsStatusBarEnabled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Settings.IsStatusBarEnabled", FBaseIntf,
                    &ICoreWebView2Settings::put_IsStatusBarEnabled, aValue);
}
// Governs messages in both directions, from the page to the host and from the host to the page.
bool TCoreWebView2Settings::IsWebMessageEnabled() const {
  return wvcall::ReadBool("TCoreWebView2Settings.IsWebMessageEnabled", FBaseIntf,
                          &ICoreWebView2Settings::get_IsWebMessageEnabled);
}
void TCoreWebView2Settings::SetIsWebMessageEnabled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Settings.IsWebMessageEnabled", FBaseIntf,
                    &ICoreWebView2Settings::put_IsWebMessageEnabled, aValue);
}
// Concerns zooming by keyboard and by Ctrl with the mouse wheel. Pinch zoom has its own flag,
// IsPinchZoomEnabled, so blocking all zooming by the user takes both.
bool TCoreWebView2Settings::IsZoomControlEnabled() const {
  return wvcall::ReadBool("TCoreWebView2Settings.IsZoomControlEnabled", FBaseIntf,
                          &ICoreWebView2Settings::get_IsZoomControlEnabled);
}
void TCoreWebView2Settings::SetIsZoomControlEnabled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Settings.IsZoomControlEnabled", FBaseIntf,
                    &ICoreWebView2Settings::put_IsZoomControlEnabled, aValue);
}
bool TCoreWebView2Settings::AreHostObjectsAllowed() const {
  return wvcall::ReadBool("TCoreWebView2Settings.AreHostObjectsAllowed", FBaseIntf,
                          &ICoreWebView2Settings::get_AreHostObjectsAllowed);
}
void TCoreWebView2Settings::SetAreHostObjectsAllowed(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Settings.AreHostObjectsAllowed", FBaseIntf,
                    &ICoreWebView2Settings::put_AreHostObjectsAllowed, aValue);
}
// An empty result may mean that the second version is missing, and not that the browser has no
// user agent.
wvstring TCoreWebView2Settings::UserAgent() const {
  return wvcall::ReadText("TCoreWebView2Settings.UserAgent", FBaseIntf2, &ICoreWebView2Settings2::get_UserAgent);
}
void TCoreWebView2Settings::SetUserAgent(const wvstring& aValue) {
  wvcall::WriteText("TCoreWebView2Settings.UserAgent", FBaseIntf2, &ICoreWebView2Settings2::put_UserAgent, aValue);
}
// False has two meanings: the keys are turned off, or the runtime lacks the third version and
// leaves them as they are.
bool TCoreWebView2Settings::AreBrowserAcceleratorKeysEnabled() const {
  return wvcall::ReadBool("TCoreWebView2Settings.AreBrowserAcceleratorKeysEnabled", FBaseIntf3,
                          &ICoreWebView2Settings3::get_AreBrowserAcceleratorKeysEnabled);
}
// Limited to browser shortcuts such as those for find or reload. Editing keys such as copy and
// paste are not affected.
void TCoreWebView2Settings::SetAreBrowserAcceleratorKeysEnabled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Settings.AreBrowserAcceleratorKeysEnabled", FBaseIntf3,
                    &ICoreWebView2Settings3::put_AreBrowserAcceleratorKeysEnabled, aValue);
}
// Passwords and general form data are separate flags of the same fourth version, so turning off
// one leaves the other as it was.
bool TCoreWebView2Settings::IsPasswordAutosaveEnabled() const {
  return wvcall::ReadBool("TCoreWebView2Settings.IsPasswordAutosaveEnabled", FBaseIntf4,
                          &ICoreWebView2Settings4::get_IsPasswordAutosaveEnabled);
}
void TCoreWebView2Settings::SetIsPasswordAutosaveEnabled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Settings.IsPasswordAutosaveEnabled", FBaseIntf4,
                    &ICoreWebView2Settings4::put_IsPasswordAutosaveEnabled, aValue);
}
bool TCoreWebView2Settings::IsGeneralAutofillEnabled() const {
  return wvcall::ReadBool("TCoreWebView2Settings.IsGeneralAutofillEnabled", FBaseIntf4,
                          &ICoreWebView2Settings4::get_IsGeneralAutofillEnabled);
}
void TCoreWebView2Settings::SetIsGeneralAutofillEnabled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Settings.IsGeneralAutofillEnabled", FBaseIntf4,
                    &ICoreWebView2Settings4::put_IsGeneralAutofillEnabled, aValue);
}
// Needs the fifth version, while IsZoomControlEnabled works from the first: on an older runtime
// just one of the two zoom flags can be changed.
bool TCoreWebView2Settings::IsPinchZoomEnabled() const {
  return wvcall::ReadBool("TCoreWebView2Settings.IsPinchZoomEnabled", FBaseIntf5,
                          &ICoreWebView2Settings5::get_IsPinchZoomEnabled);
}
void TCoreWebView2Settings::SetIsPinchZoomEnabled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Settings.IsPinchZoomEnabled", FBaseIntf5,
                    &ICoreWebView2Settings5::put_IsPinchZoomEnabled, aValue);
}
// The sixth version carries this flag, so a false from an older runtime says nothing about whether
// swiping navigates.
bool TCoreWebView2Settings::IsSwipeNavigationEnabled() const {
  return wvcall::ReadBool("TCoreWebView2Settings.IsSwipeNavigationEnabled", FBaseIntf6,
                          &ICoreWebView2Settings6::get_IsSwipeNavigationEnabled);
}
void TCoreWebView2Settings::SetIsSwipeNavigationEnabled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2Settings.IsSwipeNavigationEnabled", FBaseIntf6,
                    &ICoreWebView2Settings6::put_IsSwipeNavigationEnabled, aValue);
}
// The sense is the reverse of the flags above: a set bit hides an item, and 0 hides none. A failed
// read therefore looks like a full toolbar.
TWVPDFToolbarItems TCoreWebView2Settings::HiddenPdfToolbarItems() const {
  return wvcall::Read("TCoreWebView2Settings.HiddenPdfToolbarItems", FBaseIntf7,
                      &ICoreWebView2Settings7::get_HiddenPdfToolbarItems);
}
// Replaces the whole set. Items combine as bits: save (1) and print (2) are both hidden by 3, and
// writing 2 afterwards shows save again. To hide one more item, read the value, add its bit and
// write the result.
void TCoreWebView2Settings::SetHiddenPdfToolbarItems(TWVPDFToolbarItems aValue) {
  wvcall::Write("TCoreWebView2Settings.HiddenPdfToolbarItems", FBaseIntf7,
                &ICoreWebView2Settings7::put_HiddenPdfToolbarItems, aValue);
}
