// What the four web pages add to the standard page: the own engine's several
// tabs in one page, and how each engine's page closes.
#include <exception>
#include <functional>

#include "ui/pages/uPagesLog.h"
#include "ui/pages/uPageTabBody.h"
#include "ui/pages/uBrowserTabPages.h"
#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"

namespace {
IMultiPageWebPanel* MultiPanel(const TBrowserTabPage& aPage) {
  return dynamic_cast<IMultiPageWebPanel*>(aPage.Panel());
}

QString PanelURI(IWebPagePanel* aPanel) { return aPanel != nullptr ? aPanel->CurrentURI() : QString(); }
}  // namespace

// --- Own engine

bool THTTPTabPage::SearchPageID(int aPageID) {
  if (!HasMultiplePageIDs()) return TWebTabPage::SearchPageID(aPageID);
  IMultiPageWebPanel* Multi = MultiPanel(*this);
  return Multi != nullptr && Multi->SearchPageID(aPageID);
}

bool THTTPTabPage::AddPageID(int aPageID, int aPageIndex) {
  if (!HasMultiplePageIDs()) return TWebTabPage::AddPageID(aPageID, aPageIndex);
  IMultiPageWebPanel* Multi = MultiPanel(*this);
  return Multi != nullptr && Multi->AddPageID(aPageID, aPageIndex);
}

bool THTTPTabPage::ShowPageID(int aPageID) {
  if (!HasMultiplePageIDs()) return TWebTabPage::ShowPageID(aPageID);
  IWebPagePanel* Web = WebPanel();
  const bool Shown = Web != nullptr && Web->ShowPageID(aPageID);
  // The base runs either way: the page itself is shown.
  const bool BaseShown = TWebTabPage::ShowPageID(aPageID);
  return Shown && BaseShown;
}

bool THTTPTabPage::RemovePageID(int aPageID) {
  if (!HasMultiplePageIDs()) return TWebTabPage::RemovePageID(aPageID);
  IWebPagePanel* Web = WebPanel();
  if (Web == nullptr) return TWebTabPage::RemovePageID(aPageID);
  // The body records pages of one tab itself; this page records each tab.
  if (TPageTabBody* Owner = Body()) {
    IMultiPageWebPanel* Multi = MultiPanel(*this);
    const QString Address = Multi != nullptr ? Multi->PageURI(aPageID) : QString();
    Owner->AddClosedPage(PageType(), Address, Owner->GetTabColor(PageIndex()), FormID());
  }
  // True once no tab is left in the page.
  return Web->RemovePageID(aPageID) && TWebTabPage::RemovePageID(aPageID);
}

// --- The engines whose panels may take over the page's end

namespace {
// With a delayed end, the Internet Explorer and Chromium panels may take the
// page's end over (false: the panel ends the page later); otherwise the base
// delayed end runs.
bool RemoveEnginePage(TWebTabPage& aPage, IWebPagePanel* aPanel, int aPageID, const std::function<bool()>& aBase,
                      const std::function<void()>& aMarkWaiting) {
  if (!aPage.DelayedDestruction()) return true;
  bool Result = true;
  aMarkWaiting();
  if (aPanel != nullptr && aPanel->RemovePageID(aPageID)) return false;
  Result = aBase();
  return Result;
}
}  // namespace

QString THTTPIETabPage::URI() { return PanelURI(WebPanel()); }

bool THTTPIETabPage::OpenURI(const QString& aURI) {
  TTabContentsPanel* Own = Panel();
  return Own != nullptr && Own->OpenURI(aURI, false);
}

int THTTPIETabPage::ActiveFileDownloads() {
  auto* Legacy = dynamic_cast<ILegacyWebPanel*>(Panel());
  return Legacy != nullptr ? Legacy->ActiveFileDownloads() : 0;
}

bool THTTPIETabPage::RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab,
                                          bool aPrivateMode) {
  TPageTabBody* Owner = Body();
  return Owner != nullptr && Owner->RequestNewTab_Web_IE(ppDisp, aBkgTab, aPrivateMode);
}

bool THTTPIETabPage::OpenDispatch(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp) {
  auto* Legacy = dynamic_cast<ILegacyWebPanel*>(Panel());
  return Legacy != nullptr && Legacy->OpenDispatch(ppDisp);
}

void THTTPIETabPage::OpenDelayedURI() {
  if (IWebPagePanel* Web = WebPanel()) Web->OpenDelayedURI();
}

bool THTTPIETabPage::RemovePageID(int aPageID) {
  return RemoveEnginePage(
      *this, WebPanel(), aPageID, [this, aPageID] { return TWebTabPage::RemovePageID(aPageID); },
      [this] { MarkWaitingDestruction(); });
}

bool THTTPIETabPage::CanClosePageID(int aPageID, bool aMustClose) {
  const bool First = TWebTabPage::CanClosePageID(aPageID, aMustClose);
  if (aMustClose) return true;
  IWebPagePanel* Web = WebPanel();
  if (Web == nullptr) return false;
  try {
    // The speed dial has no document to ask.
    return Web->ShowingSpeedDial() || Web->CanUnload();
  } catch (const std::exception& E) {
    qCWarning(lcPages, "web page: its document could not be asked: %s", E.what());
    return First;
  }
}

namespace {
// Chromium and WebView2: the panel's close query, forced or not: a forced close
// is where the panel starts closing its browser, and the page then waits for the
// browser's end. A page without a panel has nothing to wait for and closes.
bool CanCloseBrowserPage(TTabContentsPanel* aPanel, bool aFirst, bool aMustClose) {
  if (aPanel == nullptr) return true;
  try {
    return aPanel->CloseQuery(aMustClose);
  } catch (const std::exception& E) {
    qCWarning(lcPages, "web page: its browser could not be asked: %s", E.what());
    return aFirst;
  }
}
}  // namespace

namespace {
// A page whose engine's panel is not here (the stand-in panel) has no browser
// to wait for.
bool BrowserReady(IWebPagePanel* aPanel) { return aPanel == nullptr || aPanel->InitializedBrowser(); }
}  // namespace

void THTTPCEFTabPage::UnFocus() {
  if (BrowserReady(WebPanel())) TWebTabPage::UnFocus();
}

void THTTPCEFTabPage::AfterShow() {
  if (WebPanel() == nullptr) TWebTabPage::AfterShow();
}

void THTTPWV2TabPage::AfterShow() {
  if (WebPanel() == nullptr) TWebTabPage::AfterShow();
}

void THTTPWV2TabPage::DisablePage() {
  if (BrowserReady(WebPanel())) TWebTabPage::DisablePage();
}

QString THTTPCEFTabPage::URI() { return PanelURI(WebPanel()); }

void THTTPCEFTabPage::SetPrivateMode(bool aValue) {
  TWebTabPage::SetPrivateMode(aValue);
  if (IWebPagePanel* Web = WebPanel()) Web->SetPrivateMode(aValue);
}

bool THTTPCEFTabPage::ShowPageID(int aPageID) {
  if (IWebPagePanel* Web = WebPanel()) (void)Web->ShowPageID(aPageID);
  return TWebTabPage::ShowPageID(aPageID);
}

bool THTTPCEFTabPage::RemovePageID(int aPageID) {
  return RemoveEnginePage(
      *this, WebPanel(), aPageID, [this, aPageID] { return TWebTabPage::RemovePageID(aPageID); },
      [this] { MarkWaitingDestruction(); });
}

bool THTTPCEFTabPage::CanClosePageID(int aPageID, bool aMustClose) {
  const bool First = TWebTabPage::CanClosePageID(aPageID, aMustClose);
  return CanCloseBrowserPage(Panel(), First, aMustClose);
}

void THTTPCEFTabPage::SetNewBrowserParent(win::HWND aNewParent) {
  if (auto* Browser = dynamic_cast<IBrowserWindowParent*>(Panel())) Browser->SetNewBrowserParent(aNewParent);
}

void THTTPCEFTabPage::RestoreBrowserParent() {
  if (auto* Browser = dynamic_cast<IBrowserWindowParent*>(Panel())) Browser->RestoreBrowserParent();
}

bool THTTPCEFTabPage::NotifyKeyUp(int aKey) {
  auto* Keys = dynamic_cast<IGestureKeyTarget*>(Panel());
  return Keys != nullptr && Keys->NotifyKeyUp(aKey);
}

bool THTTPCEFTabPage::NotifyKeyDown(int aKey) {
  auto* Keys = dynamic_cast<IGestureKeyTarget*>(Panel());
  return Keys != nullptr && Keys->NotifyKeyDown(aKey);
}

bool THTTPCEFTabPage::SharePrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                                          const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) {
  IWebPagePanel* Web = WebPanel();
  if (!PrivateMode() || WaitingDestruction() || Web == nullptr) return false;
  return Web->SharePrivateContext(aContext, aHandler);
}

QString THTTPWV2TabPage::URI() { return PanelURI(WebPanel()); }

void THTTPWV2TabPage::SetNewBrowserParent(win::HWND aNewParent) {
  if (auto* Browser = dynamic_cast<IBrowserWindowParent*>(Panel())) Browser->SetNewBrowserParent(aNewParent);
}

void THTTPWV2TabPage::RestoreBrowserParent() {
  if (auto* Browser = dynamic_cast<IBrowserWindowParent*>(Panel())) Browser->RestoreBrowserParent();
}

void THTTPWV2TabPage::SetPrivateMode(bool aValue) {
  TWebTabPage::SetPrivateMode(aValue);
  if (IWebPagePanel* Web = WebPanel()) Web->SetPrivateMode(aValue);
}

bool THTTPWV2TabPage::ShowPageID(int aPageID) {
  if (IWebPagePanel* Web = WebPanel()) (void)Web->ShowPageID(aPageID);
  return TWebTabPage::ShowPageID(aPageID);
}

bool THTTPWV2TabPage::NavigateWithArgs(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs) {
  auto* WebView2 = dynamic_cast<IWV2WebPanel*>(Panel());
  if (WebView2 == nullptr || !aArgs) return false;
  WebView2->NavigateWithArgs(aArgs);
  return true;
}

bool THTTPWV2TabPage::CanClosePageID(int aPageID, bool aMustClose) {
  const bool First = TWebTabPage::CanClosePageID(aPageID, aMustClose);
  return CanCloseBrowserPage(Panel(), First, aMustClose);
}
