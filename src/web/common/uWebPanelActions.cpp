// The web panel's side that faces its engine panel and the main window: the
// default engine actions, the browser commands and messages, the warning page,
// the data the engines' threads hand over, shortcut files and the command line.
#include <QCoreApplication>
#include <algorithm>
#include <QDateTime>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>
#include <exception>

#include "bookmarks/uBookmark.h"
#include "bookmarks/ui/uBookmarkExplorer.h"
#include "bookmarks/ui/uBookmarkFolderSelectorForm.h"
#include "foundation/uDateTime.h"
#include "foundation/uDisplayedURI.h"
#include "foundation/uEventThread.h"
#include "foundation/uInternetShortcut.h"
#include "foundation/uMessageRecords.h"
#include "foundation/uProductAddresses.h"
#include "foundation/uTextHelpers.h"
#include "i18n/uTranslations.h"
#include "news/ui/uFeedFolderSelector.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Messages.h"
#include "service/manager/uWebPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/core/uMessageNumbers.h"
#include "ui/pages/uPageTabBody.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/pages/uPageTabBody.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uWarningPanel.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTabBody.h"
#include "web/common/uButtonBar.h"
#include "web/common/uExternalProtocol.h"
#include "web/common/uMainContentType.h"
#include "web/common/uWebCommonLog.h"
#include "web/common/uWebPanel.h"

namespace {

// Numbers of translated texts, looked up through Tr() each time a page or message box is built. A
// changed number here shows a different text without any build error, so these must stay in step
// with the translation table.
constexpr int kSlotErrorTitle = 409;
constexpr int kSlotErrorText = 410;
constexpr int kSlotErrorCode = 200;
constexpr int kSlotThreatText = 1351;
constexpr int kSlotAdvisory = 1353;
constexpr int kSlotNotAvailable = 1494;
constexpr int kSlotConnectionInfo = 1495;
constexpr int kSlotExternalIP = 1496;
constexpr int kSlotProxy = 1497;
constexpr int kSlotRenderingEngine = 1498;
constexpr int kSlotEnabled = 1397;
constexpr int kSlotDisabled = 1398;
constexpr int kSlotOpenBookmarks = 12;
constexpr int kSlotTooManyLinks = 10;
constexpr int kSlotContinue = 11;
constexpr int kSlotImportTitle = 1605;
constexpr int kSlotImportAdvice = 1606;
constexpr int kSlotImportQuestion = 1628;
constexpr int kSlotPrivateData = 35;          // "Private data"
constexpr int kSlotPrivDataCleared = 36;      // "Private data cleared successfully."
constexpr int kSlotPrivDataError = 37;        // "There was an error clearing the Private data."
constexpr int kSlotPrivDataNextStart = 1392;  // "The private data will be deleted the next time ..."
// Milliseconds, so five minutes. RequestForcedRefresh compares it with the difference of two tick
// counts, and a difference of exactly 300000 is still refused.
constexpr quint32 kForcedRefreshPause = 300000;
constexpr int kBookmarkTypeAddress = 2;
// The largest number of bookmarks that opens without a question: 6 addresses open at once, 7 bring
// up the prompt first.
constexpr int kAskBeforeOpening = 6;
// Compared with the low four bits of the status only, in ExternalIPInfoReady.
constexpr win::LPARAM kLookupCompleted = 3;

const QString kCRLF = QStringLiteral("\r\n");

// Accepts only file, http and https. Text without a scheme gives an empty string and is refused,
// as is a Windows path such as C:\a.url, whose drive letter is parsed as the scheme "c".
bool LocalOrWebScheme(const QString& aURI) {
  const QString Scheme = QUrl(aURI).scheme().toLower();
  return Scheme == QLatin1StringView("file") || Scheme == QLatin1StringView("http") ||
         Scheme == QLatin1StringView("https");
}

// Milliseconds of the system clock cut down to 32 bits, so the value wraps about every 49.7 days.
// Callers must only subtract two of these as unsigned numbers and never compare them by size.
quint32 SystemTickCount() { return static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()); }

}  // namespace

// --- Error page texts -----------------------------------------------------------------------------

QString TWebPanel::GetErrorTitle(int) { return Tr(kSlotErrorTitle); }

// Puts the code on its own line under the message: for 404 the second line is an opening bracket,
// the translated word for the code, then " : 404)".
QString TWebPanel::GetErrorText(int aCode) {
  return Tr(kSlotErrorText) + kCRLF + QStringLiteral("(") + Tr(kSlotErrorCode) + QStringLiteral(" : ") +
         QString::number(aCode) + QStringLiteral(")");
}

// --- Defaults of the engine actions ---------------------------------------------------------------

void TWebPanel::SetBrowserEnabled(bool) {}
// The empty or constant bodies in this group are the answers of a panel without an engine. An
// engine panel overrides the ones it supports, and the message handling below can call any of them
// without checking for an engine first.
void TWebPanel::SetBrowserVisible(bool) {}
void TWebPanel::SetInitialURI(const QString& aValue) { FInitialURI = aValue; }
QString TWebPanel::GetTextString() { return {}; }

// Both outputs are cleared, so a caller that reuses its strings does not keep the texts of an
// earlier feed.
void TWebPanel::GetFeedInfo(int, QString& aURI, QString& aTitle) {
  aURI.clear();
  aTitle.clear();
}

bool TWebPanel::GetBrowserEnabled() { return false; }
bool TWebPanel::GetBrowserVisible() { return false; }
QString TWebPanel::GetRenderingEngine() { return {}; }
QString TWebPanel::GetProxyInfo() { return {}; }
QString TWebPanel::GetInitialURI() { return FInitialURI; }
// -1 stands for no matching row, since 0 would be a valid index.
int TWebPanel::FeedInfoLbxDataFind(const QString&) { return -1; }
void TWebPanel::AutoFillLbxClick(TObject*) { HideAllPanels(); }
void TWebPanel::WarningPnlCloseClick(TObject*) { HideWarning(); }
void TWebPanel::SpeedDialConfiguration(TObject*) {}
void TWebPanel::InsertPageBookmark() {}

// The default action is 1 with no program path. The path is emptied so that the caller cannot pick
// up one left over from before.
int TWebPanel::GetExternalProtocolAction(const QString&, QString& aAppPath) {
  aAppPath.clear();
  return 1;
}

void TWebPanel::PendingTaskNewTab(const QString&) {}
bool TWebPanel::UpdateSpeedDialItem(int) { return false; }
void TWebPanel::ShowConfigDialog(int, int) {}
bool TWebPanel::LoadFromFile(const QString&) { return false; }
bool TWebPanel::RemovePageID(int) { return false; }
bool TWebPanel::SwitchDevTools() { return false; }

// Does nothing unless the service object exists and knows the position, so a click on an unused
// dial leaves the page as it is. The dial is hidden and the browser shown before the address is
// opened.
void TWebPanel::OpenSpeedDialURI(int aPosition) {
  QString URI, Title;
  if (!FCalls || !FCalls->GetSpeedDialInfo(aPosition, URI, Title)) return;
  HideSpeedDial();
  ShowWebBrowser();
  CheckVisibleWebBookmarks();
  (void)OpenURI(URI, true);
}

void TWebPanel::PendingTaskResourceInfo() {}

// The subscription is filled with its defaults first and then gets the name and address; in the
// other order the defaults could overwrite them. The folder selector receives the finished record
// together with the window and the download manager.
void TWebPanel::SubscribeToFeed(const QString& aURI, const QString& aTitle) {
  if (aURI.isEmpty()) return;
  TFeedSubscription Subscription;
  InitFeedSubscription(Subscription);
  Subscription.name = aTitle;
  Subscription.Link = aURI;
  TFeedFolderSelectorLauncher Launcher;
  // Refreshing the window's feed trees afterwards waits for the tab body's
  // request.
  (void)Launcher.Execute(GetParentForm(this), DownloadManager(), Subscription);
}

// The default ignores its argument and clicks the bar's reload button, so a refresh requested by
// message takes the same path as one made by the user. Without a bar or button nothing happens.
void TWebPanel::BrowserRefresh(bool) {
  if (FButtonBar != nullptr && FButtonBar->ReloadBtn() != nullptr) FButtonBar->ReloadBtn()->Click();
}

// By default the next match is sought through the same bar search as a first search; an engine
// that can step through matches overrides this.
void TWebPanel::BrowserSearchNext() { ButtonBarSearch(this); }
void TWebPanel::HideWebBrowser() {}
void TWebPanel::ShowWebBrowser() {}
bool TWebPanel::IncZoomStep() { return false; }
bool TWebPanel::DecZoomStep() { return false; }
bool TWebPanel::IncZoomPct() { return false; }
bool TWebPanel::DecZoomPct() { return false; }
bool TWebPanel::ResetZoomStep() { return false; }

// --- Browser commands and messages ----------------------------------------------------------------

void TWebPanel::BrowserPrint() { ButtonBarPrint(this); }
void TWebPanel::BrowserSearch() { ButtonBarSearch(this); }
void TWebPanel::BrowserAddBookmark() { ButtonBarAddBookmark(this); }

// The navigation commands go through the bar's own buttons, so keyboard, menu and mouse end in one
// click handler. The bar and each button are checked because either may be absent.
void TWebPanel::BrowserBack() {
  if (FButtonBar != nullptr && FButtonBar->BackBtn() != nullptr) FButtonBar->BackBtn()->Click();
}
void TWebPanel::BrowserForward() {
  if (FButtonBar != nullptr && FButtonBar->ForwardBtn() != nullptr) FButtonBar->ForwardBtn()->Click();
}
void TWebPanel::BrowserStop() {
  if (FButtonBar != nullptr && FButtonBar->StopBtn() != nullptr) FButtonBar->StopBtn()->Click();
}
void TWebPanel::BrowserHome() {
  if (FButtonBar != nullptr && FButtonBar->HomeBtn() != nullptr) FButtonBar->HomeBtn()->Click();
}
void TWebPanel::BrowserFavorites() {
  if (FButtonBar != nullptr && FButtonBar->BookmarksBtn() != nullptr) FButtonBar->BookmarksBtn()->Click();
}
void TWebPanel::BrowserDownloads() {
  if (FButtonBar != nullptr && FButtonBar->DownloadsBtn() != nullptr) FButtonBar->DownloadsBtn()->Click();
}

// The Send methods only pass a message to this panel; the work is done when WndProc receives it.
// That keeps a caller in the middle of an event handler from running the action directly in its
// own code.
void TWebPanel::SendAddressBarFocused() { (void)SendCompMessage(WEB_FOCUS_ADDRESS_BAR, 0, 0); }
void TWebPanel::SendSearchBarFocused() { (void)SendCompMessage(WEB_FOCUS_SEARCH_BAR, 0, 0); }
void TWebPanel::SendBrowserHome() { (void)SendCompMessage(WEB_BROWSER_HOME, 0, 0); }
// The argument is not passed on. The handler reads the page's current state and switches to the
// opposite one.
void TWebPanel::SendBrowserSwitchToFullScreen(int) { (void)SendCompMessage(WEB_SWITCH_FULL_SCREEN, 0, 0); }
void TWebPanel::SendAddBookMark() { (void)SendCompMessage(WEB_ADD_BOOKMARK, 0, 0); }

bool TWebPanel::SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  return TTabContentsPanel::SendCompMessage(aMsg, aWParam, aLParam);
}

void TWebPanel::SendSwitchToFullScreen(int aAction) { TTabContentsPanel::SendSwitchToFullScreen(aAction); }

// The state is read once, before anything changes, and it decides the new one: a page that was
// full screen gets its buttons and tabs back, and one that was not loses them. The window is told
// last, after the panel and the tabs have been set. A panel without a browser page counts as not
// full screen, so its buttons are hidden.
void TWebPanel::UpdateFullScreenLayout() {
  TBrowserTabPage* Page = ParentBrowserPage();
  const bool WasFullScreen = Page != nullptr && Page->IsFullScreen();
  SetVisibleButtons(WasFullScreen);
  if (Page != nullptr) Page->SetVisibleTabs(WasFullScreen);
  SendSwitchToFullScreen(0);
}

// Turns the panel's messages into calls of the browser commands, most of which are virtual hooks
// for the engine. A handled message returns at once and does not reach the base class; anything
// else leaves the switch and goes on to it.
void TWebPanel::WndProc(TMessage& aMessage) {
  try {
    switch (aMessage.Msg) {
      case EVENT_THREAD_TICK_MSG:
        // The timer thread's tick count travels in LParam and is cut to 32 bits, like the other
        // tick counts in this class.
        TimerTick(static_cast<quint32>(aMessage.LParam));
        return;
      case WEB_FOCUS_ADDRESS_BAR:
        // Focus moves only when the buttons are shown and the bar can take it. The edit is clicked
        // and focused before its text is selected, so that typing replaces the whole address.
        if (FVisibleButtons && FButtonBar != nullptr && FButtonBar->CanFocus()) {
          FButtonBar->ClickAddressEdit();
          FButtonBar->SetFocusedComponent();
          FButtonBar->SelectAllAddressEditText();
        }
        // The message counts as handled even when the bar could not take the focus, so it does not
        // fall through to the base class.
        return;
      case WEB_FOCUS_SEARCH_BAR:
        if (FVisibleButtons && FButtonBar != nullptr && FButtonBar->CanFocus()) {
          FButtonBar->ClickSearchEdit();
          FButtonBar->SetSearchFocused();
          FButtonBar->SelectAllSearchEditText();
        }
        return;
      case WEB_BROWSER_HOME:
        BrowserHome();
        return;
      case WEB_SWITCH_FULL_SCREEN:
        UpdateFullScreenLayout();
        return;
      case WEB_ADD_BOOKMARK:
        ButtonBarAddBookmark(this);
        return;
      case WEB_SUGGESTIONS_READY:
        SearchSuggestionsReady();
        return;
      case WEB_PRINT:
        BrowserPrint();
        return;
      case WEB_SEARCH:
        // WParam tells the two searches apart: 0 starts a search and any other value goes to the
        // next match.
        if (aMessage.WParam != 0)
          BrowserSearchNext();
        else
          BrowserSearch();
        return;
      case WEB_INC_ZOOM:
        (void)IncZoomStep();
        return;
      case WEB_DEC_ZOOM:
        (void)DecZoomStep();
        return;
      case WEB_RESET_ZOOM:
        (void)ResetZoomStep();
        return;
      case WEB_FORCED_REFRESH:
        // A WParam of 0, as RequestForcedRefresh sends it, arrives here as false.
        BrowserRefresh(aMessage.WParam != 0);
        return;
      case WEB_FAVORITES:
        BrowserFavorites();
        return;
      case WEB_BACK:
        BrowserBack();
        return;
      case WEB_FORWARD:
        BrowserForward();
        return;
      case WEB_STOP:
        BrowserStop();
        return;
      case WEB_DOWNLOADS:
        BrowserDownloads();
        return;
      case WEB_HISTORY:
        if (FButtonBar != nullptr) FButtonBar->ClickNavHistoryBtn();
        return;
      case WEB_EXTERNAL_IP_INFO:
        ExternalIPInfoReady(aMessage.LParam);
        return;
      case WEB_IMPORT_BOOKMARKS_PROMPT:
        ImportBookmarksPrompt();
        return;
      case WEB_UPDATE_SPEED_DIAL_ITEM:
        (void)UpdateSpeedDialItem(static_cast<int>(aMessage.LParam));
        return;
      case WEB_SWITCH_DEVTOOLS:
        (void)SwitchDevTools();
        return;
      case WEB_REFRESH_SPEED_DIALS:
        RequestSpeedDialRefresh();
        return;
      default:
        break;
    }
  } catch (const std::exception& E) {
    // An exception from a command is logged and ends here, so it does not escape into the message
    // loop, and the message is not offered to the base class afterwards. The base class call below
    // stands outside the try block, so exceptions thrown there are not caught here.
    qCWarning(lcWebCommon) << "the web panel failed on message" << aMessage.Msg << ":" << E.what();
    return;
  }
  TTabContentsPanel::WndProc(aMessage);
}

// --- Creation and the command line ----------------------------------------------------------------

void TWebPanel::AfterCreation() {
  // The base class finishes its own creation first. The import question is then requested by
  // message, and only for a panel inside a visible browser tab whose settings can be read and do
  // not yet say to skip it.
  TTabContentsPanel::AfterCreation();
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (InsideBrowserTab() && !HiddenTabPage() && Settings != nullptr && !Settings->SkipImportBookmarksWarning())
    (void)SendCompMessage(WEB_IMPORT_BOOKMARKS_PROMPT, 0, 0);
}

void TWebPanel::ImportBookmarksPrompt() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (Settings == nullptr || !FCalls) return;
  // Asked once for the whole program, whatever the answer.
  Settings->SetSkipImportBookmarksWarning(true);
  // The flag is already stored when the box opens, so another tab created while the question is
  // still on screen does not ask again.
  if (ShowQuestionMsg(Tr(kSlotImportTitle), Tr(kSlotImportAdvice) + kCRLF + kCRLF + Tr(kSlotImportQuestion)))
    (void)FCalls->ShowBookmarksEditorDlg(ParentFormHandle(), true);
}

// Opens what the program was started with, using only the last parameter. A web or file address is
// opened directly, a file ending in .url goes through the shortcut reader, and anything else is
// loaded as a file. For example, "C:\links\site.url" in quotes loses them, is not taken for an
// address because its scheme is "c", and is read as a shortcut.
void TWebPanel::CheckParameters() {
  CheckVisibleWebBookmarks();
  if (UsedParameters() || WaitingDestruction() || ParameterCount() < 1) return;
  const QString Parameter = RemoveQuotes(Parameters(ParameterCount() - 1));
  const QUrl Parsed(Parameter);
  // A scheme of one letter is a drive letter, so it must not make a path look like an address.
  const bool Address = Parsed.isValid() && Parsed.scheme().size() > 1 && LocalOrWebScheme(Parameter);
  if (Address)
    (void)OpenURI(Parameter, true);
  else if (QFileInfo(Parameter).suffix().toLower() == QLatin1StringView("url"))
    (void)OpenURLFile(Parameter);
  else
    (void)LoadFromFile(Parameter);
  // Set whether or not opening worked, so a later call does not open the same parameter again.
  SetUsedParameters(true);
}

// --- Shortcut files -------------------------------------------------------------------------------

bool TWebPanel::ReadURLFile(const QString& aFileName, QString& aURL) {
  // Cleared before the checks, so a missing or unreadable file leaves an empty address and not the
  // caller's old one.
  aURL.clear();
  return !aFileName.isEmpty() && QFileInfo::exists(aFileName) && ReadInternetShortcut(aFileName, aURL);
}

bool TWebPanel::SaveURLFile(const QString& aFileName, const QString& aURL) {
  return WriteInternetShortcut(aFileName, aURL);
}

bool TWebPanel::OpenURLFile(const QString& aFileName) {
  QString URL;
  // The shortcut's address is opened only if its scheme is file, http or https. A missing file, an
  // unreadable one or one with another scheme is handed to LoadFromFile under its own name.
  if (QFileInfo::exists(aFileName) && ReadURLFile(aFileName, URL) && LocalOrWebScheme(URL)) return OpenURI(URL, true);
  return LoadFromFile(aFileName);
}

// --- Warning page ---------------------------------------------------------------------------------

void TWebPanel::ShowWarning(const QString& aURL, int aType) {
  HideWebBrowser();
  HideButtonBar();
  HideAllPanels();
  HideDockedBookmarkExplorer();
  // A warning already on screen stays as it is, with its first address and type; a second call
  // does not replace them.
  if (FWarningBkgPnl == nullptr || FWarningBkgPnl->Visible() || aURL.isEmpty() || FWarningPnl == nullptr) return;
  // Kept for WarningLinkClick, which uses the type to choose the advisory page when the footer is
  // clicked.
  FWarningType = static_cast<quint32>(aType);
  QString Text = Tr(kSlotThreatText);
  const int At = Text.indexOf(QLatin1StringView("%s"), 0, Qt::CaseInsensitive);
  // Only the first placeholder is replaced, and by position, so a "%s" inside the address itself
  // is left alone. A translation without the placeholder is shown unchanged.
  if (At >= 0) Text.replace(At, 2, aURL);
  FWarningPnl->SetMessageText1(Text);
  if (aType == 1)
    FWarningPnl->SetFooter(Tr(kSlotAdvisory) + QStringLiteral(" PhishTank."));
  else if (aType == 2)
    FWarningPnl->SetFooter(Tr(kSlotAdvisory) + QStringLiteral(" Google."));
  FWarningPnl->SetLinkText1(QString::fromLatin1(kAntiPhishingGroupHost));
  FWarningPnl->SetLinkText2(QString::fromLatin1(kBadwareFightersHost));
  FWarningPnl->SetLinkText3(QStringLiteral("Unwanted Software Policy"));
  // The background is made to cover the whole panel before the box is centred and shown, then
  // raised so that it lies above its sibling widgets.
  FWarningBkgPnl->SetBounds(0, 0, Width(), Height());
  CenterWarningPanel();
  FWarningBkgPnl->SetVisible(true);
  if (QWidget* Background = FWarningBkgPnl->Widget()) Background->raise();
}

// Links 1 to 3 are the fixed ones set in ShowWarning. Any other number means the advisory, which
// depends on the warning's type; for a type other than 1 or 2 the address stays empty and the
// warning is merely closed.
void TWebPanel::WarningLinkClick(int aLink) {
  HideWarning();
  QString URI;
  switch (aLink) {
    case 1:
      URI = AntiPhishingGroupURI();
      break;
    case 2:
      URI = BadwareFightersURI();
      break;
    case 3:
      URI = UnwantedSoftwarePolicyURI();
      break;
    default:
      if (FWarningType == 1) URI = PhishingListServiceURI();
      if (FWarningType == 2) URI = SafeBrowsingAdvisoryURI();
      break;
  }
  if (!URI.isEmpty()) (void)OpenURI(URI, true);
}

// The address is put on the allowed list before it is opened again, because a check made during
// loading would otherwise still find it blocked.
void TWebPanel::WarningIgnoreClick() {
  HideWarning();
  (void)AddAllowedURI(FBlockedURI);
  (void)OpenURI(FBlockedURI, true);
}

int TWebPanel::IsAllowedURI(const QString& aURI, QStringList& aHashes) {
  aHashes.clear();
  // The service object answers whether the phishing list holds the address.
  return FCalls && FCalls->HTTP_AllowedURI(aURI) ? 1 : 0;
}

bool TWebPanel::AddAllowedURI(const QString& aURI) {
  return FCalls && FCalls->HTTP_AddAllowedURI(aURI);
}

// --- Connection information and suggestions -------------------------------------------------------

QString TWebPanel::ResourceInfo() {
  // The text is shared between threads, so it is read under the lock. The copy returned is made
  // before the guard is released. If the lock cannot be taken the result is empty, which callers
  // can't tell from a text that was never set.
  TCSGuard Guard(ResourceInfoCS.get());
  return Guard ? FResourceInfo : QString();
}

void TWebPanel::SetResourceInfo(const QString& aValue) {
  {
    // The inner block ends the lock before PendingTaskResourceInfo runs, so an override can read
    // the text through ResourceInfo without this call still holding the lock. If the lock fails,
    // nothing is stored and no task is announced.
    TCSGuard Guard(ResourceInfoCS.get());
    if (!Guard) return;
    FResourceInfo = aValue.trimmed();
  }
  PendingTaskResourceInfo();
}

void TWebPanel::ExternalIPInfoReady(win::LPARAM aStatus) {
  // Only the low four bits carry the outcome: a status of 0x13 gives 3 and shows the stored text,
  // while 0x12 gives 2 and shows the "not available" text.
  ShowExternalIPInfo((aStatus & 0xF) == kLookupCompleted ? ResourceInfo() : Tr(kSlotNotAvailable));
}

void TWebPanel::ShowExternalIPInfo(const QString& aIP) {
  const QStringList Lines = {
      Tr(kSlotExternalIP) + QStringLiteral(" : ") + aIP, Tr(kSlotProxy) + QStringLiteral(" : ") + ProxyInfo(),
      Tr(kSlotRenderingEngine) + QStringLiteral(" : ") + RenderingEngine(),
      Tr(kSlotPrivateMode) + QStringLiteral(" : ") + Tr(PrivateMode() ? kSlotEnabled : kSlotDisabled)};
  ShowInfoMsg(Tr(kSlotConnectionInfo), Lines.join(kCRLF));
}

// Copies the finished suggestions for the text now in the search box. An empty result closes the
// panels, and rows replace the old list. When the service has nothing to copy, the panels are
// closed only if this page is not the selected one, so the list under the user's typing stays.
void TWebPanel::SearchSuggestionsReady() {
  TListBoxEx* List = SuggestionsLbx();
  if (!FCalls || FButtonBar == nullptr || List == nullptr) {
    HideAllPanels();
    return;
  }
  QStringList Rows;
  if (FCalls->Suggestions_CopyFromSuggestions(Handle(), FButtonBar->SearchText(), Rows)) {
    List->Clear();
    if (Rows.isEmpty()) {
      HideAllPanels();
      return;
    }
    List->SetItems(Rows);
    // A list already open is only refilled and keeps its place; it is positioned under the search
    // box just when it first appears.
    if (!SuggestionsVisible()) ShowSuggestions(FButtonBar->SuggestionsRect());
  } else if (PageID() != SelectedPageID()) {
    HideAllPanels();
  }
}

// --- Addresses for other programs -----------------------------------------------------------------

bool TWebPanel::HandleExternalProtocolURI(const QString& aURI) {
  TTabPage* Page = ParentPage();
  if (WaitingDestruction() || (Page != nullptr && Page->DestroyingTabs()) || aURI.isEmpty()) return false;
  const TExternalProtocolAnswer Answer =
      ExternalProtocolAnswer(aURI, ParameterCount() > 0, QCoreApplication::applicationFilePath());
  if (Answer == TExternalProtocolAnswer::OtherProgram) return true;
  PendingTaskNewTab(aURI);
  return false;
}

// --- Main document type ---------------------------------------------------------------------------

void TWebPanel::ResetMainContentType() {
  // The type object may not exist; then setting fails, and both questions below answer false.
  if (FMainContentType) FMainContentType->Reset();
}

bool TWebPanel::SetMainContentType(const QString& aContentType) {
  return FMainContentType && FMainContentType->Set(aContentType);
}

bool TWebPanel::MainContentTypeHTML() { return FMainContentType && FMainContentType->IsHTML(); }

bool TWebPanel::ValidMainContentType() { return FMainContentType && FMainContentType->IsValid(); }

// --- Private-data deletion ------------------------------------------------------------------------

void TWebPanel::InitPrivDataDeletion(bool aK0, bool aK1, bool aK2, bool aK3, bool aK4, bool aK5, bool aK6) {
  // Prepares the record for one deletion run. Kinds that were not asked for start as done, so they
  // do not hold up the result: with only kinds 0 and 3 asked for, two replies complete the run.
  TCSGuard Guard(PrivDataDeletedCS.get());
  if (!Guard) return;
  const std::array<bool, 7> Asked = {aK0, aK1, aK2, aK3, aK4, aK5, aK6};
  for (std::size_t I = 0; I < Asked.size(); ++I) FPrivDataDeletedArray[I] = Asked[I] ? kPrivDataPending : kPrivDataDone;
}

// Stores one reply and returns true once no kind is pending. aAnyFailed covers the whole record,
// not just this reply, but the caller should use it only with a true result. A failed lock or a
// kind outside the array returns false and changes nothing.
bool TWebPanel::SetPrivDataDeleted(int aKind, quint8 aState, bool& aAnyFailed) {
  aAnyFailed = false;
  TCSGuard Guard(PrivDataDeletedCS.get());
  if (!Guard || aKind < 0 || aKind >= static_cast<int>(FPrivDataDeletedArray.size())) return false;
  // Kind 1's second reply belongs to kind 4, which the engines delete through
  // the same call.
  if (aKind == 1 && FPrivDataDeletedArray[1] != kPrivDataPending) aKind = 4;
  FPrivDataDeletedArray[static_cast<std::size_t>(aKind)] = aState;
  bool Pending = false;
  for (const quint8 State : FPrivDataDeletedArray) {
    Pending = Pending || State == kPrivDataPending;
    aAnyFailed = aAnyFailed || State == kPrivDataFailed;
  }
  return !Pending;
}

// Must be called before the replies arrive, because PrivDataDeleted drops them without recording
// while nothing is awaited. aDelayed selects the closing text that speaks of the next start.
void TWebPanel::AwaitPrivDataReplies(bool aDelayed) {
  FShowDelayedMsg = aDelayed;
  FPrivDataAwaited = true;
}

// -1 means that the message is not a deletion reply. An engine panel overrides this to name its
// own replies.
int TWebPanel::EnginePrivDataKind(win::UINT) const { return -1; }

// Recognises the replies of the storage side from a table and asks the engine about the rest.
// Returns false for an unrelated message, so the caller can go on handling it; for a reply, a
// WParam other than 0 means success.
bool TWebPanel::PrivDataReplyMsg(const TMessage& aMessage) {
  struct TRow {
    win::UINT Msg;
    int Kind;
  };
  static constexpr TRow kReplies[] = {
      {DB_CACHE_CLEARED_MSG, kPrivKindCache},
      {COOKIESDB_ALL_DELETED_MSG, kPrivKindCookiesDB},
      {DB_HISTORY_DELETED_MSG, kPrivKindHistory},
      {WEBDB_DELETE_LOGIN_AUTOFILL_DONE_MSG, kPrivKindLogins},
  };
  const auto* const Row = std::find_if(std::begin(kReplies), std::end(kReplies),
                                       [&](const TRow& aRow) { return aRow.Msg == aMessage.Msg; });
  const int Kind = Row != std::end(kReplies) ? Row->Kind : EnginePrivDataKind(aMessage.Msg);
  if (Kind < 0) return false;
  PrivDataDeleted(Kind, static_cast<quint32>(aMessage.WParam) != 0);
  return true;
}

void TWebPanel::PrivDataDeleted(int aKind, bool aSuccess) {
  // A reply after the box (a store answering late or twice) reports nothing again.
  if (!FPrivDataAwaited) return;
  bool AnyFailed = false;
  // The record gives kind 1's second reply (the favicon cache's) to kind 4.
  if (!SetPrivDataDeleted(aKind, PrivDataResultState(aSuccess), AnyFailed)) return;
  // Cleared before the box opens, since messages can still be handled while it is on screen and a
  // further reply must not open a second one.
  FPrivDataAwaited = false;
  if (AnyFailed)
    ShowErrorMsg(Tr(kSlotPrivateData), Tr(kSlotPrivDataError));
  else
    ShowInfoMsg(Tr(kSlotPrivateData), Tr(FShowDelayedMsg ? kSlotPrivDataNextStart : kSlotPrivDataCleared));
}

// --- Bar, bookmarks and tabs ----------------------------------------------------------------------

bool TWebPanel::AddLocalHistoryItem(const QString& aURI, const QString& aTitle, double aDateTime) {
  return FButtonBar != nullptr && FButtonBar->AddLocalHistoryItem(aURI, aTitle, aDateTime);
}

void TWebPanel::ClearLocalHistory() {
  if (FButtonBar != nullptr) FButtonBar->ClearLocalHistory();
}

// Posted to the bar and not called directly, so the history list opens after the current event is
// finished. A bar without a window handle is skipped, as reading Handle() should not be the reason
// for creating one.
void TWebPanel::RequestShowLocalHistory() {
  if (FButtonBar != nullptr && FButtonBar->HandleAllocated())
    (void)win::PostMessage(FButtonBar->Handle(), BUTTONBAR_SHOW_LOCAL_HISTORY, 0, 0);
}

bool TWebPanel::UpdateAddressBarURI(const QString& aURI) {
  TTabPage* Page = ParentPage();
  if (WaitingDestruction() || (Page != nullptr && Page->DestroyingTabs()) || FButtonBar == nullptr) return false;
  // The box shows what the user can trust; the engine's address stays for the
  // bookmark check and the history.
  const QString Shown = DisplayedAddress(aURI);
  // Compares the displayed forms, so two engine addresses that look the same in the box cause no
  // redraw and return false.
  if (FButtonBar->URI() == Shown) return false;
  FButtonBar->SetURI(Shown);
  FButtonBar->RefreshEdit();
  return true;
}

void TWebPanel::CheckBookmarkedURI(const QString& aURI) {
  if (FBookmarkExplorer != nullptr) FBookmarkExplorer->CheckBookmarkedURI(aURI);
}

// Engines may still report navigation while the tab is closing, so the bar is left untouched once
// destruction has begun.
void TWebPanel::UpdateNavigationButtons(bool aBackEnabled, bool aForwardEnabled) {
  TTabPage* Page = ParentPage();
  if (WaitingDestruction() || (Page != nullptr && Page->DestroyingTabs()) || FButtonBar == nullptr) return;
  FButtonBar->SetBackEnabled(aBackEnabled);
  FButtonBar->SetForwardEnabled(aForwardEnabled);
}

bool TWebPanel::AddBookmark(const QString& aURI, const QString& aTitle, const QString& aIconHash) {
  if (aURI.isEmpty()) return false;
  TBookmark Bookmark;
  Bookmark.SetName(aTitle);
  Bookmark.SetURI(aURI);
  Bookmark.SetBookmarkType(kBookmarkTypeAddress);
  // The hash arrives as decimal text; empty text or text that is not a number becomes 0.
  Bookmark.SetIconHash(aIconHash.toULongLong());
  Bookmark.SetLastModified(NowUTC());
  TBookmarkFolderSelectorLauncher Launcher;
  // A cancelled selector returns false before the refresh, so the bookmark views are reloaded only
  // after the dialog was accepted.
  if (!Launcher.Execute(GetParentForm(this), Bookmark)) return false;
  RequestWebBookmarksExplorerRefresh();
  return true;
}

// Lets a forced refresh through at most once in five minutes. A last time of 0 means that there
// has been none yet. Across the wrap, a last count of 4294967000 and a present one of 200000 give
// 200296, which is still inside the pause.
void TWebPanel::RequestForcedRefresh() {
  const quint32 Now = FTickSource ? FTickSource() : SystemTickCount();
  // Unsigned: the difference stays right across the tick count's wrap.
  if (FLastForcedRefresh != 0 && Now - FLastForcedRefresh <= kForcedRefreshPause) return;
  FLastForcedRefresh = Now;
  (void)SendCompMessage(WEB_FORCED_REFRESH, 0, 0);
}

bool TWebPanel::RequestNewTab_Whois(const QString& aDomain) {
  TPageTabBody* Body = EnclosingBody();
  return Body != nullptr && Body->RequestNewTab_Whois(aDomain);
}

bool TWebPanel::RequestNewTab_DNS(const QString& aDomain) {
  TPageTabBody* Body = EnclosingBody();
  return Body != nullptr && Body->RequestNewTab_DNS(aDomain);
}

// Needs the bar shown or full screen, a bookmark explorer and a web tab page as parent. The tabs
// are refreshed at the end even if the user declines or the explorer has no addresses to give.
void TWebPanel::RequestNewTabs_Web_AllBookmarkExplorerItems() {
  auto* Page = dynamic_cast<TWebTabPage*>(Parent());
  if (!BarShownOrFullScreen() || FBookmarkExplorer == nullptr || Page == nullptr) return;
  QStringList URIs;
  if (FBookmarkExplorer->GetChildrenURIs(&URIs)) {
    if (URIs.size() <= kAskBeforeOpening ||
        ShowQuestionMsg(Tr(kSlotOpenBookmarks), Tr(kSlotTooManyLinks) + kCRLF + kCRLF + Tr(kSlotContinue)))
      Page->RequestNewTabs_Web(ParentPageType(), URIs);
  }
  RefreshTabs();
}

void TWebPanel::ClosePageID(int aPageID) {
  if (TTabPage* Page = ParentPage()) Page->ClosePageID(aPageID, true);
}

// True means that the page's timer was started and will destroy it later. False means that the
// caller gets no delayed destruction, either because there is no page or because the timer could
// not be created.
bool TWebPanel::RequestDelayedDestruction() {
  TTabPage* Page = ParentPage();
  if (Page == nullptr) return false;
  if (Page->CreateDestructorThread()) return true;
  // Without the timer the page goes at once.
  Page->SetDelayedDestruction(false);
  return false;
}

void TWebPanel::PingDomain(const QString& aDomain) {
  if (FCalls) (void)FCalls->Ping_PingDomain(aDomain);
}

// Gives the host with percent-encoding decoded, so it is meant for display or lookup; text that
// has no host gives an empty string.
QString TWebPanel::DecodedHostOfURI(const QString& aURI) { return QUrl(aURI).host(QUrl::FullyDecoded); }

void TWebPanel::IncPopUpBlocker() {
  if (TDMSettings* Settings = ManagerSettings(DownloadManager())) Settings->IncPopUpBlocker();
}

int TWebPanel::PopUpBlocker() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  // Without settings the answer is 2, not 0, so callers must not take 0 for the value used when
  // settings are missing.
  return Settings != nullptr ? Settings->PopUpBlocker() : 2;
}

void TWebPanel::SetPopUpBlocker(int aValue) {
  if (TDMSettings* Settings = ManagerSettings(DownloadManager())) Settings->SetPopUpBlocker(aValue);
}

bool TWebPanel::PopUpsAsTabs() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  return Settings != nullptr && Settings->PopUpsAsTabs();
}

int TWebPanel::OpenLinksAsTabs() {
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  return Settings != nullptr ? Settings->OpenLinksAsTabs() : 0;
}

void TWebPanel::RequestWebBookmarksExplorerRefresh() {
  (void)SendMainDataModuleMessage(kMainModuleRefreshWebBookmarks, 0, 0);
}

void TWebPanel::RequestSpeedDialRefresh() { (void)SendMainDataModuleMessage(kMainModuleRefreshSpeedDial, 0, 0); }
