// The second round of a Chromium tab's closing, the runtime's window moves, and
// the messages that end a print: the runtime reports the browser closing (its
// window stays until the container goes, which the main thread frees), then
// closed, and the tab page closes and destroys itself.
#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "i18n/uTranslations.h"
#include "ui/pages/uBrowserTabPage.h"
#include "web/chromium/uHTTPCEFPanel.h"

namespace {

constexpr int kSlotPrintToPDF = 1373;
constexpr int kSlotPDFCreated = 1374;
constexpr int kSlotPDFFailed = 1375;

}  // namespace

bool THTTPCEFPanel::PostToSelf(win::UINT aMsg, win::WPARAM aWParam) { return SendCompMessage(aMsg, aWParam, 0); }

void THTTPCEFPanel::WebBrowserClose(const TRefPtr<ICefBrowser>& aBrowser, TCefCloseBrowserAction& aAction) {
  // The runtime keeps its window until the main thread frees the container.
  aAction = TCefCloseBrowserAction::cbaDelay;
  FClosingCEFBrowser.store(true);
  if (FWebBrowser == nullptr || !FWebBrowser->IsSameBrowser(aBrowser)) return;
  (void)CancelURLRequests();
  (void)PostToSelf(CEF_DESTROY_CONTAINER);
}

void THTTPCEFPanel::WebBrowserBeforeClose() {
  if (FCanUnload.load() || FWebBrowser == nullptr || FWebBrowser->HasBrowser() || FWebBrowser->BrowserId() != 0)
    return;
  // Once only; the page hears of it on the main thread.
  if (!FCanUnload.exchange(true)) (void)PostToSelf(CEF_BROWSER_GONE);
}

void THTTPCEFPanel::BrowserGoneMsg() {
  // The page is asked to close, then to destroy itself with this panel.
  TBrowserTabPage* Page = ParentBrowserPage();
  if (Page == nullptr) return;
  Page->SendClosePageID(PageID());
  (void)win::PostMessage(Page->Handle(), TAB_PAGE_DESTROY_REQUEST, 0, 0);
}

void THTTPCEFPanel::DestroyContainerMsg() {
  // The runtime's window goes with the container; the panel shows its own
  // background from now on.
  if (TCEFLinkedWindowParent* Container = std::exchange(FWebBrowserContainer, nullptr))
    (void)FreeComponent(Container);
  // The runtime hears that the window it left to us is gone and ends the browser.
  if (FWebBrowser != nullptr) FWebBrowser->CloseAllBrowsers();
}

void THTTPCEFPanel::NotifyMoveOrResizeStarted() {
  if (FWebBrowser != nullptr && FWebBrowser->Initialized()) FWebBrowser->NotifyMoveOrResizeStarted();
}

void THTTPCEFPanel::PdfPrintFinishedMsg(bool aSuccess) {
  if (aSuccess)
    ShowInfoMsg(Tr(kSlotPrintToPDF), Tr(kSlotPDFCreated));
  else
    ShowErrorMsg(Tr(kSlotPrintToPDF), Tr(kSlotPDFFailed));
}
