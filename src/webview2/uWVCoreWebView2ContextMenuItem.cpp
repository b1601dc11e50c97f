/*
 * Presents one context menu entry of the WebView2 runtime as plain getters and setters. A property
 * call passes the held interface, the runtime method to use and a text label to a wvcall helper,
 * so nothing read is cached and the next read asks the runtime again. FBaseIntf is the only state:
 * once SetBaseIntf has swapped it, the same wrapper reads and changes another entry. Picks are the
 * exception, as they go to a handler that the browser component owns and this class only
 * registers.
 */
#include "webview2/uWVCoreWebView2ContextMenuItem.h"

#include "webview2/uWVBrowserBaseEvents.h"
#include "webview2/uWVWrapperCalls.h"

using namespace webview2;

TCoreWebView2ContextMenuItem::TCoreWebView2ContextMenuItem(ICoreWebView2ContextMenuItem* aBaseIntf)
    : FBaseIntf(com::TComPtr<ICoreWebView2ContextMenuItem>::Retain(aBaseIntf)) {}
TCoreWebView2ContextMenuItem::~TCoreWebView2ContextMenuItem() = default;

// Taking nullptr is allowed and leaves the wrapper uninitialized, which is how a walk over a menu
// marks an entry it could not fetch.
void TCoreWebView2ContextMenuItem::SetBaseIntf(ICoreWebView2ContextMenuItem* aBaseIntf) {
  FBaseIntf = com::TComPtr<ICoreWebView2ContextMenuItem>::Retain(aBaseIntf);
}

wvstring TCoreWebView2ContextMenuItem::Name() const {
  return wvcall::ReadText("TCoreWebView2ContextMenuItem.Name", FBaseIntf, &ICoreWebView2ContextMenuItem::get_Name);
}
wvstring TCoreWebView2ContextMenuItem::Label_() const {
  return wvcall::ReadText("TCoreWebView2ContextMenuItem.Label_", FBaseIntf, &ICoreWebView2ContextMenuItem::get_Label);
}
std::int32_t TCoreWebView2ContextMenuItem::CommandId() const {
  std::int32_t id = -1;
  // The failure path returns the literal and not id, so the answer stays -1 even if a failed call
  // has written to id.
  if (!wvcall::Call("TCoreWebView2ContextMenuItem.CommandId", FBaseIntf, &ICoreWebView2ContextMenuItem::get_CommandId,
                    &id))
    return -1;
  return id;
}
wvstring TCoreWebView2ContextMenuItem::ShortcutKeyDescription() const {
  return wvcall::ReadText("TCoreWebView2ContextMenuItem.ShortcutKeyDescription", FBaseIntf,
                          &ICoreWebView2ContextMenuItem::get_ShortcutKeyDescription);
}
com::TComPtr<com::IStream> TCoreWebView2ContextMenuItem::Icon() const {
  return wvcall::ReadIntf("TCoreWebView2ContextMenuItem.Icon", FBaseIntf, &ICoreWebView2ContextMenuItem::get_Icon);
}
TWVMenuItemKind TCoreWebView2ContextMenuItem::Kind() const {
  return wvcall::Read("TCoreWebView2ContextMenuItem.Kind", FBaseIntf, &ICoreWebView2ContextMenuItem::get_Kind);
}
bool TCoreWebView2ContextMenuItem::IsEnabled() const {
  return wvcall::ReadBool("TCoreWebView2ContextMenuItem.IsEnabled", FBaseIntf,
                          &ICoreWebView2ContextMenuItem::get_IsEnabled);
}
// Gives no result, so a caller who must know whether the change took has to read IsEnabled back.
void TCoreWebView2ContextMenuItem::SetIsEnabled(bool aValue) {
  wvcall::WriteBool("TCoreWebView2ContextMenuItem.IsEnabled", FBaseIntf, &ICoreWebView2ContextMenuItem::put_IsEnabled,
                    aValue);
}
bool TCoreWebView2ContextMenuItem::IsChecked() const {
  return wvcall::ReadBool("TCoreWebView2ContextMenuItem.IsChecked", FBaseIntf,
                          &ICoreWebView2ContextMenuItem::get_IsChecked);
}
void TCoreWebView2ContextMenuItem::SetIsChecked(bool aValue) {
  wvcall::WriteBool("TCoreWebView2ContextMenuItem.IsChecked", FBaseIntf, &ICoreWebView2ContextMenuItem::put_IsChecked,
                    aValue);
}
// Hands out the runtime's own collection; put it in a TCoreWebView2ContextMenuItemCollection to
// count or edit the submenu's entries.
com::TComPtr<ICoreWebView2ContextMenuItemCollection> TCoreWebView2ContextMenuItem::Children() const {
  return wvcall::ReadIntf("TCoreWebView2ContextMenuItem.Children", FBaseIntf,
                          &ICoreWebView2ContextMenuItem::get_Children);
}

bool TCoreWebView2ContextMenuItem::AddCustomItemSelectedEvent(TWVBrowserEvents& aBrowserComponent) {
  // Without an entry the component is spared making its handler.
  if (!FBaseIntf) return false;
  // The runtime call needs a place to write its token, and this local is dropped on return.
  // Nothing here remembers an earlier registration, so call this once for an entry: a second call
  // asks the runtime for another one.
  EventRegistrationToken token{};
  return wvcall::Call("TCoreWebView2ContextMenuItem.AddCustomItemSelectedEvent", FBaseIntf,
                      &ICoreWebView2ContextMenuItem::add_CustomItemSelected,
                      aBrowserComponent.CustomItemSelectedEventHandler(), &token);
}
