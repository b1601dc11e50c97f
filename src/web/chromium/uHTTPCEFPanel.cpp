/*
 * Runs a Chromium tab's window messages on the main thread and carries the tab from its browser's
 * creation to its close. Work from the runtime's threads typically leaves its data in the panel
 * and posts a message; WndProc finds the row of that message, and its handler picks the data up. A
 * browser just created first honours a close asked in the meantime, and otherwise loads the
 * address that waits. Settings, button bar, container and browser can each be absent, so the code
 * here tests those pointers before use.
 */
#include "web/chromium/uHTTPCEFPanel.h"

#include <algorithm>
#include <exception>
#include <iterator>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/component/ui/uCEFLinkedWindowParent.h"
#include "chromium/component/uCEFCertSelectionInfo.h"
#include "chromium/component/uCEFFileDialogInfo.h"
#include "chromium/component/uCEFUrlRequestClientComponent.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uMutexWrapper.h"
#include "html/document/uImageResourceElement.h"
#include "foundation/uDateTime.h"
#include "i18n/uTranslations.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/tabs/uTabPage.h"
#include "storage/core/uMessageNumbers.h"
#include "web/chromium/uCEFConfigLog.h"
#include "web/chromium/uHTTPCEFPanelAutoFill.h"
#include "web/common/uBrowserTabTexts.h"
#include "web/common/uButtonBar.h"
#include "web/common/uButtonBarTables.h"
#include "web/common/uKeyMouseGestureEngine.h"

THTTPCEFPanel::THTTPCEFPanel(TComponent* AOwner) : TWebPanel(AOwner) {
  FCurrentURIDate = NowUTC();
  SetShowAdvancedCfg(false);
  SetColor(clWhite);
}

// The browser is switched off while the objects still exist, since DestroyObjects also takes away
// the locks that guard the page state. Virtual calls made here reach no override of a further
// derived class.
THTTPCEFPanel::~THTTPCEFPanel() {
  DisableWebBrowser();
  DestroyObjects();
}

void THTTPCEFPanel::DisableWebBrowser() {
  SetBrowserEnabled(false);
  SetBrowserVisible(false);
}

void THTTPCEFPanel::CloseBrowser(bool aForceClose) {
  if (FWebBrowser == nullptr) return;
  // The tab's own fetches end with its browser.
  FClosingCEFBrowser.store(true);
  (void)CancelURLRequests();
  // The closing flag is set before the fetches are cancelled, so that no new one starts between
  // the cancelling and this call.
  FWebBrowser->CloseBrowser(aForceClose);
  // Without settings the runtime counts as not being Chrome's, and the container stays. The member
  // is emptied before the container is freed, so code that runs during the freeing finds nullptr
  // and not a half-destroyed window.
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (aForceClose && Settings != nullptr && Settings->CEFWBChromeRuntime()) {
    // The Chrome runtime closes its window itself; the container must not outlive the call.
    if (TCEFLinkedWindowParent* Container = std::exchange(FWebBrowserContainer, nullptr))
      (void)FreeComponent(Container);
  }
}

// --- Translation ------------------------------------------------------------------------------------

void THTTPCEFPanel::UpdateTranslation() {
  TWebPanel::UpdateTranslation();
  TranslateDialogInfos();
  TranslateButtonBarFilters();
  TranslateStatusMenus();
  FFindBar.Translate();
  FDevToolsPanel.Translate();
}

void THTTPCEFPanel::TranslateDialogInfos() {
  // The dialog record may not exist yet; there is then nothing to translate.
  if (FFileDialogInfo) TranslateCEFFileDialogTexts(*FFileDialogInfo);
}

void THTTPCEFPanel::TranslateButtonBarFilters() {
  if (TButtonBar* Bar = ButtonBar()) SetBrowserTabFileFilters(*Bar);
}

// --- Messages ---------------------------------------------------------------------------------------

void THTTPCEFPanel::WndProc(TMessage& aMessage) {
  using THandler = void (*)(THTTPCEFPanel&, const TMessage&);
  // A message number with its handler. The handlers are lambdas without captures, so they convert
  // to plain function pointers and the table can be constexpr; written inside a member function,
  // they may call the panel's private methods.
  struct TRow {
    win::UINT Msg;
    THandler Handler;
  };
  // The tab's own messages, one row each; a message of no row goes to the web
  // panel base.
  static constexpr TRow kRows[] = {
      {THREAD_READY_MSG, [](THTTPCEFPanel& aPanel, const TMessage&) { aPanel.ThreadReadyMsg(); }},
      {RESOURCE_COMPLETED_PANEL_MSG,
       [](THTTPCEFPanel& aPanel, const TMessage& aMsg) { aPanel.ResourceMsg(true, aMsg); }},
      {RESOURCE_ERROR_PANEL_MSG,
       [](THTTPCEFPanel& aPanel, const TMessage& aMsg) { aPanel.ResourceMsg(false, aMsg); }},
      {TAB_PENDING_TASK, [](THTTPCEFPanel& aPanel, const TMessage&) { aPanel.HandlePendingTasks(); }},
      {WEB_PENDING_ACTION, [](THTTPCEFPanel& aPanel, const TMessage&) { aPanel.PendingActionMsg(); }},
      {CEF_BROWSER_CREATED, [](THTTPCEFPanel& aPanel, const TMessage&) { aPanel.BrowserCreatedMsg(); }},
      {CREATE_URL_REQUESTS_PANEL_MSG, [](THTTPCEFPanel& aPanel, const TMessage&) { aPanel.CreateURLRequestsMsg(); }},
      {WEB_SHOW_FIND_BAR,
       [](THTTPCEFPanel& aPanel, const TMessage& aMsg) { aPanel.ShowSearchBar(aMsg.WParam != 0); }},
      {CEF_CLOSE_FIND_BAR, [](THTTPCEFPanel& aPanel, const TMessage&) { aPanel.CloseSearchBar(); }},
      {CEF_JS_DIALOG, [](THTTPCEFPanel& aPanel, const TMessage&) { aPanel.JSDialogMsg(); }},
      {CEF_BEFORE_UNLOAD_DIALOG, [](THTTPCEFPanel& aPanel, const TMessage&) { aPanel.BeforeUnloadDialogMsg(); }},
      {CEF_FILE_DIALOG, [](THTTPCEFPanel& aPanel, const TMessage&) { aPanel.FileDialogMsg(); }},
      {CEF_DOWNLOAD_URL, [](THTTPCEFPanel& aPanel, const TMessage&) { aPanel.DownloadURLMsg(); }},
      {CEF_SAVE_DOWNLOAD, [](THTTPCEFPanel& aPanel, const TMessage&) { aPanel.SaveDownloadMsg(); }},
      {CEF_DESTROY_CONTAINER, [](THTTPCEFPanel& aPanel, const TMessage&) { aPanel.DestroyContainerMsg(); }},
      {CEF_BROWSER_GONE, [](THTTPCEFPanel& aPanel, const TMessage&) { aPanel.BrowserGoneMsg(); }},
      {CEF_CERTIFICATE_ERROR, [](THTTPCEFPanel& aPanel, const TMessage&) { aPanel.CertificateErrorMsg(); }},
      {CEF_SELECT_CLIENT_CERT, [](THTTPCEFPanel& aPanel, const TMessage&) { aPanel.SelectClientCertMsg(); }},
      {CEF_RUN_HANDED_CALLS, [](THTTPCEFPanel& aPanel, const TMessage&) { aPanel.FHandedCalls.RunAll(); }},
      {CEF_PDF_PRINT_FINISHED,
       [](THTTPCEFPanel& aPanel, const TMessage& aMsg) { aPanel.PdfPrintFinishedMsg(aMsg.WParam != 0); }},
      {WEBDB_CHECK_AUTOFILL_DONE_MSG,
       [](THTTPCEFPanel& aPanel, const TMessage& aMsg) {
         // WParam tells whether an answer was kept, and LParam carries the id of the request it
         // belongs to.
         aPanel.AutoFillCheckedMsg(aMsg.WParam != 0, static_cast<int>(aMsg.LParam));
       }},
      {CEF_AUTOFILL_ARROW_KEY,
       [](THTTPCEFPanel& aPanel, const TMessage& aMsg) { aPanel.AutoFillArrowKeyMsg(static_cast<int>(aMsg.LParam)); }},
      {WEB_BLOCKED_URI_WARNING,
       [](THTTPCEFPanel& aPanel, const TMessage& aMsg) {
         // The message carries only a number; the address is read from the panel when the message
         // is handled, not when it was posted.
         aPanel.ShowWarning(aPanel.BlockedURI(), static_cast<int>(aMsg.WParam));
       }},
  };
  // The first matching row wins, so a second row with the same number would never run.
  const auto* const Row = std::find_if(std::begin(kRows), std::end(kRows),
                                       [&](const TRow& aRow) { return aRow.Msg == aMessage.Msg; });
  if (Row == std::end(kRows)) {
    // Replies about private data are tried before the base class. Both calls stand outside the try
    // block, so their exceptions reach the caller.
    if (!PrivDataReplyMsg(aMessage)) TWebPanel::WndProc(aMessage);
    return;
  }
  try {
    // The handler gets the message as const and so cannot set its result through it.
    Row->Handler(*this, aMessage);
  } catch (const std::exception& E) {
    // A failed handler still counts as having handled the message: the base class does not get it.
    // Exceptions not derived from std::exception pass through.
    qCWarning(lcWebChromium) << "a tab message failed:" << E.what();
  }
}

void THTTPCEFPanel::BrowserCreatedMsg() {
  // The container can be gone by now, because a forced close under the Chrome runtime frees it at
  // once.
  if (FWebBrowserContainer != nullptr) FWebBrowserContainer->UpdateSize();
  if (TTabPage* Page = ParentPage()) Page->CheckSwitchToThisPage();
  ApplyGestureSettings();
  // A close asked while the browser was being made runs now; else an address
  // opened meanwhile loads.
  if (FDeferredClose != TDeferredClose::None) {
    // The return below keeps a waiting address from being posted to a browser that is about to
    // close.
    RunDeferredClose();
    return;
  }
  PostPendingURIIfReady();
}

// --- What the tab page asks -------------------------------------------------------------------------

void THTTPCEFPanel::OpenDelayedURI() {
  // The tab is shown: an address opened while it was delayed loads now.
  SetDelayed(false);
  // The delay must be cleared first, because a delayed tab keeps its pending address waiting.
  PostPendingURIIfReady();
}

// The page id is ignored. The panel is disabled and hidden in every case; false only reports that
// it is still initialising, so a caller that gets false finds it hidden already.
bool THTTPCEFPanel::RemovePageID(int) {
  DisableWebBrowser();
  SetVisible(false);
  if (TButtonBar* Bar = ButtonBar()) Bar->FinalizeDragAndDrop();
  return !Initializing();
}

// Lends the request context of this private tab's browser to another one. The output is emptied
// first, so each false return leaves it empty; a tab that is not private or whose browser is not
// initialised lends nothing.
bool THTTPCEFPanel::SharePrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                                        const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) {
  aContext.reset();
  if (!PrivateMode() || FWebBrowser == nullptr || !FWebBrowser->Initialized()) return false;
  TRefPtr<ICefRequestContext> Shared;
  // The cast gives nullptr for a missing handler as well as for a link of another type, and the
  // sharing then goes on without a handler.
  const auto* Handler = dynamic_cast<const TCefRequestContextHandlerLinkValue*>(aHandler.get());
  // Success needs both a true answer and a context that was really delivered.
  if (!FWebBrowser->ShareRequestContext(Shared, Handler != nullptr ? Handler->Handler : nullptr) || !Shared)
    return false;
  aContext = std::make_shared<TCefRequestContextLinkValue>(std::move(Shared));
  return true;
}

int THTTPCEFPanel::SearchBarLayout() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  // Without settings the answer is 1, which docks the bar below the browser.
  return Settings != nullptr ? Settings->CEFWBSearchBarLayout() : 1;
}

void THTTPCEFPanel::SetSearchBarLayout(int aValue) {
  // Without settings the value is dropped, and the getter goes on answering 1.
  if (TDMSettings* Settings = ManagerSettings(DownloadManager())) Settings->SetCEFWBSearchBarLayout(aValue);
}

bool THTTPCEFPanel::TorConnected() {
  const TBrowserTabPage* Page = ParentBrowserPage();
  // A panel outside a browser tab page counts as not connected.
  return Page != nullptr && Page->TorConnected();
}

bool THTTPCEFPanel::SearchPnlVisible() const { return FFindBar.Visible(); }
