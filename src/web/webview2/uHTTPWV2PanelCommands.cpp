// The WebView2 tab's commands on the shown page as a whole beside saving it:
// printing through the engine's own dialog, the engine's find bar, the developer
// tools, and entering or leaving full screen for a page element or the menu.
#include "platform/win/Messages.h"
#include "ui/pages/uBrowserTabPage.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "webview2/ui/uWVWindowParent.h"
#include "webview2/uWVBrowser.h"

void THTTPWV2Panel::ButtonBarPrint(TObject*) {
  if (!FWebBrowser || FWebBrowserContainer == nullptr) return;
  FWebBrowserContainer->SetFocus();
  if (!FWebBrowser->SimulateEditingCommand(ecPrint)) qCInfo(lcWebWebView2) << "the browser took no print command";
}

void THTTPWV2Panel::ButtonBarSearch(TObject*) { PostFindInPage(); }

void THTTPWV2Panel::BrowserSearchNext() { PostFindInPage(); }

void THTTPWV2Panel::PostFindInPage() {
  // The browser's own find bar opens once the bar's click has ended.
  if (!win::PostMessage(Handle(), WV2_WEB_FIND_IN_PAGE, 0, 0)) qCInfo(lcWebWebView2) << "the find bar was not asked for";
}

void THTTPWV2Panel::FindInPage() {
  if (!FWebBrowser || FWebBrowserContainer == nullptr) return;
  FWebBrowserContainer->SetFocus();
  if (!FWebBrowser->KeyboardShortcutSearch()) qCInfo(lcWebWebView2) << "the browser opened no find bar";
}

void THTTPWV2Panel::ShowDevTools() {
  if (!FWebBrowser) return;
  HideDockedBookmarkExplorer();
  if (!FWebBrowser->OpenDevToolsWindow()) qCInfo(lcWebWebView2) << "the browser opened no developer tools";
}

void THTTPWV2Panel::ButtonBarInspectElement(TObject*) { ShowDevTools(); }

bool THTTPWV2Panel::SwitchDevTools() {
  ShowDevTools();
  return true;
}

// --- Full screen

void THTTPWV2Panel::ContainsFullScreenElementChanged() {
  if (Leaving() || !FWebBrowser) return;
  const TBrowserTabPage* Page = ParentBrowserPage();
  const bool WindowFullScreen = Page != nullptr && Page->IsFullScreen();
  const bool ElementFullScreen = FWebBrowser->ContainsFullScreenElement();
  if (ElementFullScreen && !WindowFullScreen)
    SendSwitchToFullScreen(kFullScreenEnter);
  else if (!ElementFullScreen && WindowFullScreen)
    SendSwitchToFullScreen(kFullScreenLeave);
}

void THTTPWV2Panel::SwitchToFullScreen(int aAction) {
  if (aAction == kFullScreenEnter || aAction == kFullScreenLeave) {
    const bool Visible = aAction == kFullScreenLeave;
    SetVisibleButtons(Visible);
    SetVisibleStatusBar(Visible);
    if (TBrowserTabPage* Page = ParentBrowserPage()) Page->SetVisibleTabs(Visible);
  }
  TWebPanel::SwitchToFullScreen(aAction);
}

void THTTPWV2Panel::UpdateFullScreenLayout() {
  SetVisibleStatusBar(ParentBrowserPage() != nullptr && ParentBrowserPage()->IsFullScreen());
  TWebPanel::UpdateFullScreenLayout();
}
