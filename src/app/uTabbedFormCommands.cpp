// The command layer of the tabbed window: the main module's commands reach the
// selected page's contents panel of the right class, the tab selections reach
// the strip, new tabs are asked of the strip and notifications go through the
// body to the pages. A command whose receiver is missing is dropped with false.
#include <QVarLengthArray>
#include <exception>

#include "app/uAppLog.h"
#include "app/uBrowserTabLinks.h"
#include "ui/pages/uTabPageLinks.h"
#include "app/uTabbedForm.h"
#include "platform/vcl/ShellApi.h"
#include "platform/win/Messages.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabHeader.h"
#include "ui/tabs/uTabPage.h"
#include "web/chromium/uHTTPCEFPanelTasks.h"

namespace {

// The first child of the page, in child order, of the panel class.
template <class TPanel>
TPanel* PanelOf(TTabPage& aPage) {
  // Stops at the first match, so when a page holds two panels of the class the later one is never
  // reached. Children of other classes are skipped by the failed cast.
  for (int I = 0; I < aPage.ControlCount(); ++I)
    if (auto* Panel = dynamic_cast<TPanel*>(aPage.Controls(I))) return Panel;
  return nullptr;
}

// The command for the selected page's panel, when the page is of TPage and has
// a panel of TPanel; false otherwise or when the command failed.
template <class TPage, class TPanel, class TCommand>
bool ToPanel(TTabPage* aPage, TCommand&& aCommand) {
  // The page's class is checked before its children are searched, so a page of another kind
  // refuses the command even if it holds a panel that would fit.
  if (aPage == nullptr || dynamic_cast<TPage*>(aPage) == nullptr) return false;
  // The panel is looked up afresh for each command and kept nowhere, so a page whose children have
  // changed since the last command needs no update here.
  TPanel* Panel = PanelOf<TPanel>(*aPage);
  // The command runs before ToPanel returns and its own result becomes the answer. False can
  // therefore mean no panel or a panel that refused; the caller cannot tell which.
  return Panel != nullptr && aCommand(*Panel);
}

// A class derived from TPage counts as well, and no page at all gives false.
template <class TPage>
bool PageIs(TTabPage* aPage) {
  return aPage != nullptr && dynamic_cast<TPage*>(aPage) != nullptr;
}

// Builds a command for ToPanel that hands the panel a message with LParam 0. The parameter is the
// base panel class, so the same command fits IWebPanel and ICEFPanel receivers. The message and
// WParam are captured by value, as the locals of this function are gone when the command runs.
auto Post(win::UINT aMsg, win::WPARAM aWParam = 0) {
  return [aMsg, aWParam](ITabContentsPanel& aPanel) { return aPanel.SendCompMessage(aMsg, aWParam, 0); };
}

// Wraps an IWebPanel method without arguments as a command for ToPanel. Whatever the method does,
// the result is true: it tells that a panel was there to be called, not that the call had an
// effect.
template <class TCall>
auto Call(TCall aCall) {
  return [aCall](IWebPanel& aPanel) {
    (aPanel.*aCall)();
    return true;
  };
}

// Strip messages take no WParam.
bool PostToStrip(TTabHeader* aHeader, win::UINT aMsg, win::LPARAM aLParam) {
  // The handle is asked for only once the strip's window exists. True means the message was
  // queued; the selection changes later, when the strip handles it, so a caller must not expect
  // the new tab at once.
  return aHeader != nullptr && aHeader->HandleAllocated() && win::PostMessage(aHeader->Handle(), aMsg, 0, aLParam);
}

// The point of a mouse-hook message: x in the high word, y in the low word,
// each a signed 16-bit number.
TPoint HookPoint(win::WPARAM aWParam) {
  // The signed casts matter on a desktop with a monitor left of or above the primary one, where
  // coordinates are negative. WParam 0xFF9C0032 gives x = -100 and y = 50; without the cast x
  // would read 65436 and miss the strip.
  return TPoint{static_cast<std::int16_t>((aWParam >> 16) & 0xFFFF), static_cast<std::int16_t>(aWParam & 0xFFFF)};
}

}  // namespace

// Joins the two halves of the window: the strip knows the id of the selected page, the body finds
// the page with that id. The result can be null, so each caller has to cope with that.
TTabPage* TTabbedForm::SelectedPage() const {
  if (FTabHeader == nullptr || FTabBody == nullptr) return nullptr;
  // SearchPageID needs a variable for the position it reports; only the page is of interest here.
  int Index = -1;
  return FTabBody->SearchPageID(FTabHeader->SelectedPageID(), Index);
}

// --- Commands for the selected page

bool TTabbedForm::SendAddressBarFocused() {
  return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Call(&IWebPanel::SendAddressBarFocused));
}

bool TTabbedForm::SendSearchBarFocused() {
  return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Call(&IWebPanel::SendSearchBarFocused));
}

bool TTabbedForm::SendBrowserHome() {
  return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Call(&IWebPanel::SendBrowserHome));
}

bool TTabbedForm::SendAddBookMark() {
  return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Call(&IWebPanel::SendAddBookMark));
}

bool TTabbedForm::SendFullScreen() {
  // A web panel and every other contents panel take full screen their own way;
  // whichever comes first among the page's children gets it.
  return ToPanel<TTabPage, ITabContentsPanel>(SelectedPage(), [](ITabContentsPanel& aPanel) {
    // A web panel is a contents panel too, so this test has to come first: without it a web panel
    // would get the general call instead of its own.
    if (auto* Web = dynamic_cast<IWebPanel*>(&aPanel))
      Web->SendBrowserSwitchToFullScreen(0);
    else
      aPanel.SendSwitchToFullScreen(0);
    return true;
  });
}

bool TTabbedForm::SendMediaPlayerDisableFullScreen() {
  // Outside full screen there is nothing to leave, so the player is not disturbed and the caller
  // gets false.
  if (!FIsFullScreen) return false;
  return ToPanel<IMediaPlayerTabPage, ITabContentsPanel>(SelectedPage(), [](ITabContentsPanel& aPanel) {
    aPanel.SendSwitchToFullScreen(2);
    return true;
  });
}

bool TTabbedForm::SendBrowserRefresh(bool aIgnoreCache) {
  // The choice travels in WParam: 1 to ignore the cache, 0 for a plain refresh.
  return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Post(WEB_FORCED_REFRESH, aIgnoreCache ? 1 : 0));
}

bool TTabbedForm::SendBrowserPrint() { return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Post(WEB_PRINT)); }

bool TTabbedForm::SendBrowserBack() { return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Post(WEB_BACK)); }

bool TTabbedForm::SendBrowserFavorites() {
  return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Post(WEB_FAVORITES));
}

bool TTabbedForm::SendBrowserForward() { return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Post(WEB_FORWARD)); }

bool TTabbedForm::SendBrowserStop() { return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Post(WEB_STOP)); }

bool TTabbedForm::SendBrowserSearch(bool aSearchNext) {
  return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Post(WEB_SEARCH, aSearchNext ? 1 : 0));
}

// Both the page and its panel must be of the Chromium kind; a web page of another engine gives
// false.
bool TTabbedForm::SendBrowserShowDownloads() {
  return ToPanel<ICEFTabPage, ICEFPanel>(SelectedPage(), Post(WEB_DOWNLOADS));
}

bool TTabbedForm::SendBrowserShowHistory() {
  return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Post(WEB_HISTORY));
}

bool TTabbedForm::SendBrowserSwitchDevTools() {
  // Any web page passes the first check, so here it is the panel's class that decides: without an
  // ICEFPanel among its children the page gives false.
  return ToPanel<IWebTabPage, ICEFPanel>(SelectedPage(), Post(WEB_SWITCH_DEVTOOLS));
}

bool TTabbedForm::SendIncZoomStep() { return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Post(WEB_INC_ZOOM)); }

bool TTabbedForm::SendDecZoomStep() { return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Post(WEB_DEC_ZOOM)); }

bool TTabbedForm::SendResetZoomStep() {
  return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Post(WEB_RESET_ZOOM));
}

// Calls the panel directly and returns true whenever there is one, while SendIncZoomStep goes
// through a message and returns what the panel answered.
bool TTabbedForm::IncZoomStep() {
  return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Call(&IWebPanel::IncZoomStep));
}

bool TTabbedForm::DecZoomStep() {
  return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Call(&IWebPanel::DecZoomStep));
}

bool TTabbedForm::IncZoomPct() { return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Call(&IWebPanel::IncZoomPct)); }

bool TTabbedForm::DecZoomPct() { return ToPanel<IWebTabPage, IWebPanel>(SelectedPage(), Call(&IWebPanel::DecZoomPct)); }

bool TTabbedForm::CustomMouseWheelEvent(const TPoint& aScreenPoint, int aDelta) {
  // Capturing by reference works because ToPanel runs the command before it returns; the command
  // must not be stored for later.
  return ToPanel<IBrowserTabPage, ITabContentsPanel>(SelectedPage(), [&](ITabContentsPanel& aPanel) {
    aPanel.CustomMouseWheelEvent(aScreenPoint, aDelta);
    return true;
  });
}

// Without a fitting page and panel aHandled keeps the value the caller gave it, so the caller has
// to set it beforehand.
void TTabbedForm::HandleMouseWheelMsg(TMessage& aMessage, bool& aHandled) {
  ToPanel<IBrowserTabPage, ITabContentsPanel>(SelectedPage(), [&](ITabContentsPanel& aPanel) {
    aPanel.HandleMouseWheelMsg(aMessage, aHandled);
    return true;
  });
}

bool TTabbedForm::SendBrowserNotifyKeyUp(int aKey) {
  // Key notices go to the page itself, not to a panel among its children. The cast of a null page
  // gives null, so one check covers both no page and a page that takes no keys.
  auto* Page = dynamic_cast<IGestureKeyTarget*>(SelectedPage());
  return Page != nullptr && Page->NotifyKeyUp(aKey);
}

bool TTabbedForm::SendBrowserNotifyKeyDown(int aKey) {
  auto* Page = dynamic_cast<IGestureKeyTarget*>(SelectedPage());
  return Page != nullptr && Page->NotifyKeyDown(aKey);
}

// --- Queries

bool TTabbedForm::SelectedPageIsBrowser() const { return PageIs<IWebTabPage>(SelectedPage()); }

bool TTabbedForm::SelectedPageIsCEFBrowser() const { return PageIs<ICEFTabPage>(SelectedPage()); }

bool TTabbedForm::SelectedPageIsMediaPlayer() const { return PageIs<IMediaPlayerTabPage>(SelectedPage()); }

bool TTabbedForm::SelectedPageCanShowDevTools() const {
  auto* Page = dynamic_cast<IWebTabPage*>(SelectedPage());
  return Page != nullptr && Page->CanShowDevTools();
}

bool TTabbedForm::SelectedPageCanZoom() const {
  auto* Page = dynamic_cast<IWebTabPage*>(SelectedPage());
  return Page != nullptr && Page->CanZoom();
}

// --- Tab selection

bool TTabbedForm::SendSelectNextTab() { return PostToStrip(FTabHeader, TAB_SELECT_NEXT_TAB, 0); }

bool TTabbedForm::SendSelectPrevTab() { return PostToStrip(FTabHeader, TAB_SELECT_PREV_TAB, 0); }

// The index is passed on as LParam without a range check here.
bool TTabbedForm::SendSelectTabIdx(int aTabIdx) { return PostToStrip(FTabHeader, TAB_SELECT_TAB_IDX, aTabIdx); }

bool TTabbedForm::SendSelectLastTab() { return PostToStrip(FTabHeader, TAB_SELECT_LAST_TAB, 0); }

// --- The strip

bool TTabbedForm::SendCloseCurrentTab() { return FTabHeaderOps != nullptr && FTabHeaderOps->SendCloseCurrentTab(); }

bool TTabbedForm::SendOpenNewTab(int aType, bool aClosePresentTab) {
  return FTabHeaderOps != nullptr && FTabHeaderOps->SendOpenNewTab(aType, aClosePresentTab);
}

int TTabbedForm::AddClick(int aType, int aTask) {
  return FTabHeaderOps != nullptr ? FTabHeaderOps->AddClick(aType, aTask) : -1;
}

// True means the strip was asked, not that a closed tab was there to bring back.
bool TTabbedForm::ReopenClosedTab() {
  if (FTabHeaderOps == nullptr) return false;
  FTabHeaderOps->ReopenClosedTab();
  return true;
}

bool TTabbedForm::RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer,
                                    const QString& aFrameName, bool aBkgTab, bool aAsk, bool aDelayed,
                                    int aShowPageID) {
  return FTabHeaderOps != nullptr && FTabHeaderOps->RequestNewTab_Web(aPageType, aURI, aReferer, aFrameName, aBkgTab,
                                                                      aAsk, aDelayed, aShowPageID);
}

bool TTabbedForm::RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab,
                                       bool aPrivateMode) {
  return FTabHeaderOps != nullptr && FTabHeaderOps->RequestNewTab_Web_IE(ppDisp, aBkgTab, aPrivateMode);
}

bool TTabbedForm::RequestNewTab_Web_WV2(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aBkgTab,
                                        bool aPrivateMode) {
  return FTabHeaderOps != nullptr && FTabHeaderOps->RequestNewTab_Web_WV2(aArgs, aBkgTab, aPrivateMode);
}

bool TTabbedForm::RequestNewTab_Whois(const QString& aDomain) {
  return FTabHeaderOps != nullptr && FTabHeaderOps->RequestNewTab_Whois(aDomain);
}

bool TTabbedForm::RequestNewTab_DNS(const QString& aDomain) {
  return FTabHeaderOps != nullptr && FTabHeaderOps->RequestNewTab_DNS(aDomain);
}

bool TTabbedForm::RequestNewTab_URL(const QString& aURL) {
  return FTabHeaderOps != nullptr && FTabHeaderOps->RequestNewTab_URL(aURL);
}

bool TTabbedForm::RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) {
  return FTabHeaderOps != nullptr && FTabHeaderOps->RequestNewTab_EmailMessageEditor(aURI, aAsk);
}

bool TTabbedForm::RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption) {
  return FTabHeaderOps != nullptr && FTabHeaderOps->RequestNewTab_Text(aStrings, aTabCaption);
}

// --- The body

void TTabbedForm::ShowExternalIPInfo(const QString& aIP, int aPageID) {
  if (FTabBody == nullptr) return;
  int Index = -1;
  // The page is found by id, not by selection, so the address reaches its page even when another
  // tab has been selected meanwhile. If the page is gone or is no web page, the address is
  // dropped.
  if (auto* Page = dynamic_cast<IWebTabPage*>(FTabBody->SearchPageID(aPageID, Index))) Page->ShowExternalIPInfo(aIP);
}

void TTabbedForm::RequestWebBookmarksExplorerRefresh() {
  if (FTabBodyOps != nullptr) FTabBodyOps->RequestWebBookmarksExplorerRefresh();
}

void TTabbedForm::RequestSpeedDialRefresh() {
  if (FTabBodyOps != nullptr) FTabBodyOps->RequestSpeedDialRefresh();
}

void TTabbedForm::RequestMPBookmarksExplorerRefresh() {
  if (FTabBodyOps != nullptr) FTabBodyOps->RequestMPBookmarksExplorerRefresh();
}

void TTabbedForm::RequestTorBootstrapProgress(int aProgress) {
  if (FTabBodyOps != nullptr) FTabBodyOps->RequestTorBootstrapProgress(aProgress);
}

void TTabbedForm::RestoredApp() {
  if (FTabBodyOps != nullptr) FTabBodyOps->RestoredApp();
}

void TTabbedForm::ResumeDownloads() {
  if (FTabBodyOps != nullptr) FTabBodyOps->ResumeDownloads();
}

void TTabbedForm::UpdateCfg() {
  if (FTabBodyOps != nullptr) FTabBodyOps->UpdateCfg();
}

void TTabbedForm::RefreshAllBrowsers() {
  if (FTabBodyOps != nullptr) FTabBodyOps->RefreshAllBrowsers();
}

bool TTabbedForm::HasPageType(int aPageType) const { return FTabBody != nullptr && FTabBody->HasPageType(aPageType); }

void TTabbedForm::HandleDisplayChange(int aWidth, int aHeight, int aBitsPerPixel) {
  // A window that is hidden or has no handle yet does not pass the change on to its pages.
  if (FTabBodyOps != nullptr && HandleAllocated() && Visible())
    FTabBodyOps->HandleDisplayChange(aWidth, aHeight, aBitsPerPixel);
}

int TTabbedForm::IE_ActiveFileDownloads() const {
  return FTabBodyOps != nullptr ? FTabBodyOps->IE_ActiveFileDownloads() : 0;
}

bool TTabbedForm::SharePrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                                      const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) const {
  return FTabBodyOps != nullptr && FTabBodyOps->SharePrivateContext(aContext, aHandler);
}

bool TTabbedForm::RequestCEFTabParams(const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink& aWindowInfo,
                                      std::shared_ptr<ICefClientLink>& aClient, int& aPageID, int aPageType,
                                      bool aPrivateMode) {
  // The interface is asked of the body itself, so a null body and a body without it both end in
  // false, with the output parameters untouched.
  auto* Body = dynamic_cast<ICEFPopupRequests*>(FTabBody);
  return Body != nullptr && Body->RequestCEFTabParams(aFeatures, aWindowInfo, aClient, aPageID, aPageType, aPrivateMode);
}

// --- Input

TRect TTabbedForm::TabHeaderWindowRect() const {
  if (FTabHeader == nullptr) return TRect{};
  const TPoint Origin = FTabHeader->ClientToScreen(TPoint{0, 0});
  // A strip at 100, 50 that is 800 wide and 30 high gives Right 900 and Bottom 80, while its last
  // pixel is 899, 79.
  return TRect{Origin.X, Origin.Y, Origin.X + FTabHeader->Width(), Origin.Y + FTabHeader->Height()};
}

void TTabbedForm::MouseHookScrollMsg(const TMessage& aMessage) {
  if (FTabHeader == nullptr || !FTabHeader->HandleAllocated()) return;
  const TPoint Point = HookPoint(aMessage.WParam);
  const TRect Strip = TabHeaderWindowRect();
  // Both edges count, the system's right and bottom included.
  if (Point.X < Strip.Left || Point.X > Strip.Right || Point.Y < Strip.Top || Point.Y > Strip.Bottom) return;
  // The low 32 bits are read as a signed number: 0xFFFFFF88 becomes -120.
  const auto Delta = static_cast<std::int32_t>(aMessage.LParam);
  // Only the sign counts: -120 and -240 both move one tab on, and 0 moves none.
  if (Delta < 0) FTabHeader->SelectNextTab();
  if (Delta > 0) FTabHeader->SelectPrevTab();
}

void TTabbedForm::HandleDropFiles(TMessage& aMessage, bool& aHandled) {
  auto* Page = dynamic_cast<IMediaPlayerTabPage*>(SelectedPage());
  if (Page == nullptr) {
    // Nobody here takes the drop; it is released all the same.
    DragFinish(static_cast<win::HDROP>(aMessage.WParam));
    return;
  }
  // An exception must not skip the DragFinish at the end, which frees the memory the system holds
  // for the drop.
  try {
    const auto Drop = static_cast<win::HDROP>(aMessage.WParam);
    // Index 0xFFFFFFFF asks for the number of files; from several files only the first is opened.
    if (DragQueryFile(Drop, 0xFFFFFFFF, nullptr, 0) > 0) {
      // The name is read whole, whatever its length.
      const win::UINT Length = DragQueryFile(Drop, 0, nullptr, 0);
      // Length leaves out the closing null, hence the extra place. Names of up to 260 characters
      // fit the inline buffer; one of 300 needs 301 places and goes to the heap.
      QVarLengthArray<QChar, 261> Buffer(static_cast<qsizetype>(Length) + 1);
      const win::UINT Copied = DragQueryFile(Drop, 0, Buffer.data(), Length + 1);
      const QString FileName(Buffer.data(), static_cast<qsizetype>(Copied));
      // The player's answer becomes aHandled; for an empty name or after an exception the caller's
      // value stays.
      if (!FileName.isEmpty()) aHandled = Page->OpenAnyFile(FileName);
    }
  } catch (const std::exception& E) {
    qCWarning(lcApp, "tabbed window: a dropped file could not be opened: %s", E.what());
  }
  // Comes last because the handle must stay valid while the name is read.
  DragFinish(static_cast<win::HDROP>(aMessage.WParam));
}
