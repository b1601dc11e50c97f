#include "web/webview2/uHTTPWV2Panel.h"

#include <exception>

#include "bookmarks/uCommonBookmarkThread.h"
#include "chromium/component/uCEFUrlRequestClientComponent.h"
#include "foundation/uDateTime.h"
#include "html/document/uImageResourceElement.h"
#include "service/manager/uHTTPWV2PanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uStatusBarEx.h"
#include "ui/controls/uWarningPanel.h"
#include "ui/tabs/uTabPage.h"
#include "web/chromium/uPendingURLRequestManager.h"
#include "web/common/uBrowserStacking.h"
#include "web/common/uBrowserTabTexts.h"
#include "web/common/uButtonBar.h"
#include "web/webview2/uHTTPWV2PanelLog.h"
#include "web/webview2/uHTTPWV2Thread.h"
#include "webview2/uWVBrowser.h"
#include "webview2/uWVCoreWebView2Args.h"
#include "webview2/uWVCoreWebView2Deferral.h"
#include "webview2/ui/uWVWindowParent.h"

namespace {

// What the parent page's default task asks of the first page.
constexpr int kDefaultTaskInitialPage = 0;
constexpr int kDefaultTaskParameters = 2;
// The NewBrowserTab setting: the home page, or the speed dial.
constexpr int kNewTabHomePage = 0;
constexpr int kNewTabSpeedDial = 1;

}  // namespace

THTTPWV2Panel::THTTPWV2Panel(TComponent* AOwner) : TWebPanel(AOwner) {
  FCurrentURIDate = NowUTC();
  SetLocalHistoryColCount(2);
  SetShowAdvancedCfg(false);
  SetColor(clWhite);
}

THTTPWV2Panel::~THTTPWV2Panel() {
  SetBrowserEnabled(false);
  SetBrowserVisible(false);
  DestroyObjects();
}

// --- Texts and settings ---------------------------------------------------------------------------------

void THTTPWV2Panel::UpdateTranslation() {
  TWebPanel::UpdateTranslation();
  TranslateButtonBarFilters();
  TranslateStatusMenus();
}

void THTTPWV2Panel::TranslateButtonBarFilters() {
  if (TButtonBar* Bar = ButtonBar()) SetBrowserTabFileFilters(*Bar);
}

void THTTPWV2Panel::UpdateCfg() {
  TWebPanel::UpdateCfg();
  ApplyBrowserConfig();
  if (FStatusBar != nullptr && FStatusBar->Visible()) FStatusBar->Repaint();
}

bool THTTPWV2Panel::CloseQuery(bool aMustClose) {
  const bool Result = TWebPanel::CloseQuery(aMustClose);
  FCanUnload = true;
  return Result;
}

// --- Messages and the first page -------------------------------------------------------------------------

void THTTPWV2Panel::WndProc(TMessage& aMessage) {
  try {
    if (PrivDataReplyMsg(aMessage)) return;
    switch (aMessage.Msg) {
      case THREAD_READY_MSG: ThreadReady(); return;
      case WV2_TAB_PENDING_TASK: HandlePendingTasks(); return;
      case WV2_WEB_URI_BLOCKED_WARNING: ShowBlockedWarning(static_cast<int>(aMessage.WParam)); return;
      case WV2_WEB_PENDING_ACTION: (void)LoadPendingURI(PendingURI(), LoadInitByUser()); return;
      case WV2_WEB_BROWSER_CREATED: BrowserCreated(); return;
      case RESOURCE_COMPLETED_PANEL_MSG:
      case RESOURCE_ERROR_PANEL_MSG:
        ResourceAnswered(aMessage.Msg == RESOURCE_COMPLETED_PANEL_MSG, static_cast<quint32>(aMessage.WParam & 0xFFFFFFFFu),
                         static_cast<qint32>(static_cast<quint32>(aMessage.LParam & 0xFFFFFFFF)));
        return;
      case WV2_WEB_NEXT_URL_REQUEST: NextURLRequest(); return;
      case WV2_WEB_DOWNLOAD_ASK_PATH: AskDownloadPath(); return;
      case WV2_WEB_FIND_IN_PAGE: FindInPage(); return;
      case WV2_WEB_PDF_PRINTED: ShowPdfPrinted(aMessage.WParam == 1); return;
      default: break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcWebWebView2) << "the tab's message" << aMessage.Msg << "failed:" << E.what();
    return;
  }
  TWebPanel::WndProc(aMessage);
}

void THTTPWV2Panel::ThreadReady() {
  switch (DefaultTask()) {
    case kDefaultTaskInitialPage: LoadInitialPage(); break;
    case kDefaultTaskParameters: CheckParameters(); break;
    // The page opens its address itself.
    default: break;
  }
  ResetStatus(true);
  if (TButtonBar* Bar = ButtonBar()) Bar->SetEnabledComp(true);
}

void THTTPWV2Panel::LoadInitialPage() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr) {
    CreateBrowser();
    return;
  }
  switch (Settings->NewBrowserTab()) {
    case kNewTabHomePage:
      HideAllPanels();
      if (FWebBrowser) FWebBrowser->DefaultURL = Settings->HomePage();
      CreateBrowser();
      break;
    case kNewTabSpeedDial:
      // No browser window until the first address is opened.
      ShowSpeedDial();
      HideWebBrowser();
      if (TTabPage* Page = ParentPage()) Page->CheckSwitchToThisPage();
      break;
    default:
      if (SpeedDialVisible()) {
        HideSpeedDial();
        ShowWebBrowser();
      }
      CreateBrowser();
      break;
  }
}

// --- Focus and visibility ------------------------------------------------------------------------------

void THTTPWV2Panel::SetFocusedComponent() {
  TButtonBar* Bar = ButtonBar();
  if (WarningVisible()) {
    if (WarningPanel() != nullptr) WarningPanel()->SetFocusedComponent();
  } else if (Showing()) {
    if (FWebBrowserContainer != nullptr && FWebBrowserContainer->CanFocus()) FWebBrowserContainer->SetFocus();
  } else if (VisibleButtons() && Bar != nullptr && Bar->CanFocus()) {
    Bar->SetFocusedComponent();
  }
}

void THTTPWV2Panel::SetNextCompFocused() {
  TButtonBar* Bar = ButtonBar();
  if (TTabContentsPanel* Holder = TabContentsParent()) {
    Holder->SetNextCompFocused();
  } else if (WarningVisible()) {
    if (WarningPanel() != nullptr) WarningPanel()->SetFocusedComponent();
  } else if (VisibleButtons() && Bar != nullptr && Bar->CanFocus()) {
    Bar->SetFocusedComponent();
  }
}

void THTTPWV2Panel::UnFocus() {
  if (!InitializedBrowser()) {
    HideAllPanels();
    return;
  }
  if (FWebBrowserContainer != nullptr && FWebBrowserContainer->Align() == alClient) {
    // The browser's window shrinks away instead of being hidden, so the page keeps
    // its state while another tab is shown.
    FWebBrowserContainer->SetAlign(alNone);
    FWebBrowserContainer->SetWidth(0);
    FWebBrowserContainer->SetHeight(0);
  }
  TWebPanel::UnFocus();
}

bool THTTPWV2Panel::ShowPageID(int) {
  if (FWebBrowserContainer != nullptr && FWebBrowserContainer->Align() != alClient)
    FWebBrowserContainer->SetAlign(alClient);
  return true;
}

void THTTPWV2Panel::HideWebBrowser() { PutBrowserBehind(FWebBrowserContainer, false, FStatusBar, FVisibleStatusBar); }

void THTTPWV2Panel::ShowWebBrowser() { BringBrowserToFront(FWebBrowserContainer, FStatusBar, FVisibleStatusBar); }

void THTTPWV2Panel::SetVisibleStatusBar(bool aValue) {
  FVisibleStatusBar = aValue;
  if (FStatusBar == nullptr) return;
  FStatusBar->SetEnabled(aValue);
  FStatusBar->SetVisible(aValue);
}

void THTTPWV2Panel::SetBrowserEnabled(bool aValue) {
  if (FWebBrowserContainer != nullptr) FWebBrowserContainer->SetEnabled(aValue);
}

void THTTPWV2Panel::SetBrowserVisible(bool aValue) {
  if (FWebBrowserContainer == nullptr) return;
  FWebBrowserContainer->SetVisible(aValue);
  // The panel paints its own background while the browser is hidden.
  SetEraseBkg(!aValue);
}

bool THTTPWV2Panel::GetBrowserEnabled() { return FWebBrowserContainer != nullptr && FWebBrowserContainer->Enabled(); }

bool THTTPWV2Panel::GetBrowserVisible() { return FWebBrowserContainer != nullptr && FWebBrowserContainer->Visible(); }

void THTTPWV2Panel::SetNewBrowserParent(win::HWND aNewParent) {
  if (FWebBrowser) FWebBrowser->SetParentWindow(aNewParent);
}

void THTTPWV2Panel::RestoreBrowserParent() {
  if (FWebBrowser && FWebBrowserContainer != nullptr) FWebBrowser->SetParentWindow(FWebBrowserContainer->Handle());
}

void THTTPWV2Panel::NotifyMoveOrResizeStarted() {
  if (FWebBrowser) (void)FWebBrowser->NotifyParentWindowPositionChanged();
}
