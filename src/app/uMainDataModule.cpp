// The main module's fields, creation and start-up, its registry's and
// parameters' faces, and the broadcasts to its windows.
#include "app/uMainDataModule.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <atomic>
#include <exception>

#include "app/uAppLog.h"
#include "app/uBrowserEngineLinks.h"
#include "app/uGuardedSteps.h"
#include "app/uLoaderForm.h"
#include "app/uModuleCollaborators.h"
#include "app/uMouseHookThread.h"
#include "app/uTextViewerFrm.h"
#include "app/uTabbedForm.h"
#include "bookmarks/uBookmarkDatabaseFactories.h"
#include "bookmarks/html/uBookmarkHTMLParserFactory.h"
#include "bookmarks/ui/uBookmarkManagerFactory.h"
#include "contacts/uContactModelFactory.h"
#include "editors/ui/uSpellCheckerLink.h"
#include "foundation/uEventThread.h"
#include "foundation/uMessageBoxes.h"
#include "foundation/uMutexWrapper.h"
#include "foundation/uProcesses.h"
#include "foundation/uUserAgents.h"
#include "html/document/uHtmlResourceKinds.h"
#include "mail/uMessageModelFactory.h"
#include "news/feeds/uFeedResourceKind.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Desktop.h"
#include "platform/vcl/TrayIcon.h"
#include "platform/win/DesktopNotifications.h"
#include "platform/win/Messages.h"
#include "resources/ui/uResourceForms.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uIconLibraryLink.h"
#include "service/manager/uStartUpFailure.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uImgLibraryPackages.h"

namespace {

std::atomic<bool> gMustRestart{false};

// At 96 dots per inch.
constexpr int kDragThreshold = 10;
constexpr win::DWORD kBrowserTimerInterval = 200;
// The Chromium proxy type that sends the engine through Tor.
constexpr int kTorProxyType = 100;
// The default engine's number for WebView2, and the private pages' types.
constexpr int kWebView2Engine = 4;
constexpr int kPrivateWebView2PageType = 27;
constexpr int kPrivateChromiumPageType = 25;
constexpr int kFirstPageType = 1;
constexpr int kLastPageType = 27;

constexpr TGuardedSteps Guarded{"main module"};

}  // namespace

bool MustRestart() { return gMustRestart.load(); }
void SetMustRestart(bool aValue) { gMustRestart.store(aValue); }

TMainDataModule::TMainDataModule(TComponent* AOwner, TMainModuleServices aServices)
    : TWinControlEx(AOwner), FServices(std::move(aServices)) {
  SetBounds(0, 0, 0, 0);
  SetVisible(false);
}

TMainDataModule::~TMainDataModule() {
  Guarded("the teardown", [this] {
    win::SetDesktopNotificationClickHandler({});
    if (TApplication* App = Application(); App != nullptr && FFilterInstalled) {
      App->OnMessage = nullptr;
      App->OnMinimize = nullptr;
      App->OnRestore = nullptr;
    }
    DestroyMouseHookThread();
    DestroyCloseTimer();
    if (FBrowserTimer) {
      FBrowserTimer->Terminate();
      FBrowserTimer->StopTimer();
      win::PostThreadMessage(FBrowserTimerID, win::WM_QUIT, 0, 0);
      FBrowserTimer->WaitFor();
      FBrowserTimer.reset();
    }
    FMainMenuManager.reset();
    CloseLoaderForm();
    DestroyURLRequest();
    FURLReqClient.reset();
    FWV2WebBrowserPM.reset();
    FWV2WebBrowser.reset();
    FCEFWebBrowser.reset();
    FTorControl.reset();
    if (FDownloadManager) {
      RegisterIconLibraryNameSetter({});
      DestroyGlobalImgLibrary();
    }
    FDownloadManager.reset();
    if (FBrowserStatusCS) FBrowserStatusCS->MarkDestroyed();
    if (FCookieVisitorCS) FCookieVisitorCS->MarkDestroyed();
    if (FURLRequestCS) FURLRequestCS->MarkDestroyed();
  });
  // Tor's child went with the controller; a Chromium child that outlived the
  // watchdog goes now.
  if (FMustTerminateChildProcs.load())
    Guarded("ending the child processes",
            [] { (void)TerminateChildProcesses(QFileInfo(QCoreApplication::applicationFilePath()).fileName()); });
}

// --- Creation and start-up

void TMainDataModule::AfterCreation() {
  // Every message to the module is posted to this window: it exists from here on.
  Handle();
  FDragThreshold = ScaleToScreen(kDragThreshold);
  ::SetDragThreshold(FDragThreshold);
  RegisterURLFormats();
  InitializeModule();
  CopyParameters();
  // The application has no taskbar window of its own to hide here: the hidden
  // main form is never shown.
}

void TMainDataModule::RegisterURLFormats() {
  FMozURLFormat = RegisterClipboardFormat(QStringLiteral("text/x-moz-url"));
  FAnsiURLFormat = RegisterClipboardFormat(QStringLiteral("UniformResourceLocator"));
  FUnicodeURLFormat = RegisterClipboardFormat(QStringLiteral("UniformResourceLocatorW"));
}

bool TMainDataModule::RequiredLibrariesLoaded() {
  for (const std::function<bool()>* Load :
       {&FServices.LoadHunspellLibrary, &FServices.LoadWebPLibrary, &FServices.LoadSQLiteLibrary}) {
    if (!*Load || !(*Load)()) return false;
  }
  return true;
}

void TMainDataModule::InitializeModule() {
  try {
    if (!RequiredLibrariesLoaded()) {
      // Any bit without a reporter of its own names the generic failure.
      const TStartUpFailureMessage Failure = StartUpFailureMessage(0);
      ShowModuleError(Failure.Title, Failure.Text);
      FClosingTrayBarIcon = true;
      CloseMainApplicationForm();
      return;
    }
    FCEFPopUpMutex = std::make_unique<TMutexWrapper>(QString::fromLatin1(kCEFPopUpMutexName));
    FBrowserStatusCS = std::make_unique<TCriticalSectionWrapper>();
    FCookieVisitorCS = std::make_unique<TCriticalSectionWrapper>();
    FURLRequestCS = std::make_unique<TCriticalSectionWrapper>();
    FParameters.CreateMutex();
    FParameters.CreateList();
    CreateGlobalImgLibrary();
    RegisterIconLibraryNameSetter([](const QString& aName) {
      if (GlobalImgLibrary != nullptr) GlobalImgLibrary->SetLibraryName(aName);
    });
    CreateDownloadManager();
    if (FServices.CreateTorControl) {
      FTorControl = FServices.CreateTorControl(*this);
      if (FTorControl) {
        FTorControl->CreateTorrcFile();
        FTorControl->CreateTorController();
      }
    }
    CreateMouseHookThread();
    CreateBrowserTimer();
    CreateBkgBrowsers();
    CreateTrayIcon();
    // A click on one of our desktop notifications opens what it announced.
    win::SetDesktopNotificationClickHandler([this](const QString& aName) { NotificationClicked(aName); });
    if (TApplication* App = Application()) {
      App->OnMessage = [this](win::MSG& aMsg, bool& aHandled) { ApplicationMessage(aMsg, aHandled); };
      App->OnMinimize = [this] { ApplicationMinimized(); };
      App->OnRestore = [this] { ApplicationRestored(); };
      FFilterInstalled = true;
    }
    CreateLoaderForm();
    FDownloadManager->AfterCreation();
    if (FServices.CreateMainMenuManager) {
      FMainMenuManager = FServices.CreateMainMenuManager(*this);
      if (FMainMenuManager) FMainMenuManager->AfterCreation();
    }
    FCreationComplete = true;
    // Without the Tor collaborator the program runs as with Tor off.
    if (!FTorControl || FDownloadManager->CEFWBProxyType() != kTorProxyType) ReportReadyBit(DM_STATUS_TOR_READY, true);
  } catch (const std::exception& E) {
    // The steps done so far stay; whatever needs a missing object does nothing.
    qCWarning(lcApp, "main module: the start-up stopped: %s", E.what());
  }
}

void TMainDataModule::CreateDownloadManager() {
  FDownloadManager = std::make_unique<TDownloadManager>(this);
  // The login dialog, the downloads window and the pop-ups of the service object.
  RegisterResourceForms(*FDownloadManager);
  // The editors' spelling tasks and the spell-checker thread.
  RegisterSpellChecker(*FDownloadManager);
  // The bookmark manager window, which imports bookmark HTML through the engine's parser.
  FBookmarkHTMLParser = CreateBookmarkHTMLParser();
  FDownloadManager->SetBookmarkManagerViewer(CreateBookmarkManagerViewer(FBookmarkHTMLParser.get()));
  // contacts.db keeps the address book's tree through the contact model.
  FDownloadManager->SetContactModel(CreateContactModel());
  // The messages the fetch threads store and the news articles they read back.
  FDownloadManager->SetMessageModel(CreateMessageModel());
  // bookmarks.db, with the speed dial, ftpbookmarks.db, ircbookmarks.db and
  // mpbookmarks.db are the bookmark library's threads.
  RegisterBookmarkDatabases(*FDownloadManager);
  // The own engine's images and style sheets.
  RegisterHtmlResourceKinds(*FDownloadManager);
  // The job scheduler's feed jobs read their feeds and store the items in feeds.db.
  RegisterFeedResourceKind(*FDownloadManager);
  FDownloadManager->OnUpdatedFavIcons = [this](TDownloadManager*) { RefreshWebBookmarkExplorers(); };
  FDownloadManager->OnRefreshDockedBookmarks = [this](TDownloadManager*) { RefreshWebBookmarkExplorers(); };
  FDownloadManager->OnRefreshSpeedDial = [this](TDownloadManager*) { RefreshSpeedDials(); };
  if (FServices.PrepareDownloadManager) FServices.PrepareDownloadManager(*FDownloadManager);
}

void TMainDataModule::CreateBrowserTimer() {
  if (FBrowserTimer) return;
  FBrowserTimer = std::make_unique<TEventThread>(EVENT_THREAD_TASK_NONE);
  FBrowserTimer->SetPriority(win::TThreadPriority::tpLower);
  FBrowserTimer->SetInterval(kBrowserTimerInterval);
  FBrowserTimer->SetWinControl(this);
  FBrowserTimerID = FBrowserTimer->ThreadID();
  FBrowserTimer->Start();
}

void TMainDataModule::CreateMouseHookThread() {
  if (GlobalMouseHookThread.load() != nullptr) return;
  FMouseHookThread = std::make_unique<TMouseHookThread>(this);
  GlobalMouseHookThread.store(FMouseHookThread.get());
  FMouseHookThread->Start();
}

void TMainDataModule::DestroyMouseHookThread() {
  if (!FMouseHookThread) return;
  FMouseHookThread->Terminate();
  win::PostThreadMessage(FMouseHookThread->ThreadID(), win::WM_QUIT, 0, 0);
  FMouseHookThread->WaitFor();
  // No hook call can come any more: the thread that ran them has ended.
  GlobalMouseHookThread.store(nullptr);
  FMouseHookThread.reset();
}

void TMainDataModule::CreateBkgBrowsers() {
  CreateBkgCEFBrowser();
  CreateBkgWV2Browser();
  CreateBkgWV2PMBrowser();
  if (FServices.Engines && !FURLReqClient) FURLReqClient = FServices.Engines->CreateURLRequestClient(*this);
  UpdateCfg(false);
  // The runtime browsers need a running message loop for their windows.
  SendCompMessage(MDM_CREATE_BKG_CEF_BROWSER, 0, 0);
  SendCompMessage(MDM_CREATE_BKG_WV2_BROWSER, 0, 0);
  SendCompMessage(MDM_CREATE_BKG_WV2PM_BROWSER, 0, 0);
}

void TMainDataModule::CreateBkgCEFBrowser() {
  if (FCEFWebBrowser) return;
  if (FServices.Engines)
    FCEFWebBrowser = FServices.Engines->CreateChromiumBrowser(
        QStringLiteral("WebBrowser") + QString::number(NextWebBrowserID()), *this);
  // The program cannot run without its hidden browser: the start-up fails as
  // when the runtime never makes it.
  if (!FCEFWebBrowser) SendCompMessage(DM_INIT_FAILED_MSG, DM_STATUS_CEF_BROWSER_READY, 0);
}

void TMainDataModule::CreateBkgWV2Browser() {
  if (WVInitializationError()) {
    // The program runs without WebView2.
    ReportReadyBit(DM_STATUS_WV2_BROWSER_READY, true);
    return;
  }
  if (!FWV2WebBrowser)
    FWV2WebBrowser = FServices.Engines->CreateWebView2Browser(
        QStringLiteral("WebBrowser") + QString::number(NextWebBrowserID()), false, *this);
  // A browser the bindings do not make never reports: its bit comes as without a loader.
  if (!FWV2WebBrowser) ReportReadyBit(DM_STATUS_WV2_BROWSER_READY, true);
}

void TMainDataModule::CreateBkgWV2PMBrowser() {
  if (WVInitializationError()) {
    ReportReadyBit(DM_STATUS_WV2_PRIVATE_BROWSER_READY, true);
    return;
  }
  if (!FWV2WebBrowserPM)
    FWV2WebBrowserPM = FServices.Engines->CreateWebView2Browser(
        QStringLiteral("WebBrowser") + QString::number(NextWebBrowserID()), true, *this);
  if (!FWV2WebBrowserPM) ReportReadyBit(DM_STATUS_WV2_PRIVATE_BROWSER_READY, true);
}

void TMainDataModule::CreateTrayIcon() {
  if (FTrayIcon != nullptr) return;
  FTrayIcon = TComponent::CreateOwned<TTrayIcon>(*this);
  FTrayIcon->SetHint(GetAppNameAndVersion());
  FTrayIcon->SetIcon(QImage::fromData(ReadProgramResource(QStringLiteral("LOGOBITMAP"))));
  FTrayIcon->SetVisible(true);
  FTrayIcon->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, const TPoint& aPoint) {
    ShowTrayIconMenu(aPoint);
  };
}

void TMainDataModule::ReportReadyBit(unsigned aBit, bool aOK) {
  if (FDownloadManager) FDownloadManager->NextStatus(aBit, aOK);
}

// --- State

TBkgBrowserStatus TMainDataModule::BrowserStatus() const {
  const TCSGuard Guard(FBrowserStatusCS.get());
  return Guard ? FBrowserStatus : TBkgBrowserStatus::bsUninitialized;
}

void TMainDataModule::SetBrowserStatus(TBkgBrowserStatus aValue) {
  const TCSGuard Guard(FBrowserStatusCS.get());
  if (Guard) FBrowserStatus = aValue;
}

void TMainDataModule::ResetBrowserStatus() {
  bool GivenUp = false;
  {
    const TCSGuard Guard(FBrowserStatusCS.get());
    if (Guard && FBrowserStatus == TBkgBrowserStatus::bsClosingTabs) {
      FBrowserStatus = TBkgBrowserStatus::bsLoaded;
      GivenUp = true;
    }
  }
  // A close that was given up never ends the program later.
  if (GivenUp) DestroyCloseTimer();
}

bool TMainDataModule::ChromiumAvailable() const { return FServices.Engines && FServices.Engines->ChromiumAvailable(); }

quint32 TMainDataModule::NextWebBrowserID() const {
  return FDownloadManager ? FDownloadManager->NextWebBrowserID() : 0;
}

int TMainDataModule::GetPrivateWebPageType() const {
  return FDownloadManager && FDownloadManager->DefaultWebBrowserEngine() == kWebView2Engine ? kPrivateWebView2PageType
                                                                                             : kPrivateChromiumPageType;
}

bool TMainDataModule::DefaultStyle() const { return FDownloadManager && FDownloadManager->DefaultStyle(); }

bool TMainDataModule::HasTorConnectionWarnings() const {
  return FTorControl && FTorControl->HasTorConnectionWarnings();
}

void TMainDataModule::StartTor() {
  if (FTorControl) Guarded("starting Tor", [this] { FTorControl->StartTor(); });
}

void TMainDataModule::ShutdownTor() {
  if (FTorControl) Guarded("stopping Tor", [this] { FTorControl->ShutdownTor(); });
}

bool TMainDataModule::ChangeIPTor() { return FDownloadManager && FTorControl && FTorControl->ChangeIPTor(); }

bool TMainDataModule::ShowTorConnectionLog() { return FTorControl && FTorControl->ShowTorConnectionLog(); }

bool TMainDataModule::ShowTorConnectionWarnings() { return FTorControl && FTorControl->ShowTorConnectionWarnings(); }

bool TMainDataModule::TorConnected() const { return FTorControl && FTorControl->TorConnected(); }

bool TMainDataModule::ShowTextViewer(const QString& aTextString, const QString& aFromCaption,
                                     TCustomForm* aParentForm) {
  bool Result = false;
  Guarded("the text viewer", [&] {
    TTextViewerLauncher Launcher;
    Result = Launcher.Execute(aTextString, aFromCaption, aParentForm);
  });
  return Result;
}

bool TMainDataModule::WVInitialized() const {
  const IWebView2Loader* Loader = FServices.Engines ? FServices.Engines->WebView2Loader() : nullptr;
  return Loader != nullptr && Loader->Initialized();
}

bool TMainDataModule::WVInitializationError() const {
  // Without a loader the runtime is absent, which the program takes as a
  // runtime that failed to load.
  const IWebView2Loader* Loader = FServices.Engines ? FServices.Engines->WebView2Loader() : nullptr;
  return Loader == nullptr || Loader->Failed();
}

QString TMainDataModule::WVInitializationErrorMsg() const {
  const IWebView2Loader* Loader = FServices.Engines ? FServices.Engines->WebView2Loader() : nullptr;
  return Loader != nullptr ? Loader->ErrorMessage() : QString();
}

bool TMainDataModule::LastFormIsFullScreenTabbed() const {
  const auto* Form = dynamic_cast<const TTabbedForm*>(FForms.LastForm());
  return Form != nullptr && Form->IsFullScreen();
}

bool TMainDataModule::WVSupportsControllerOptions() const {
  const IWebView2Loader* Loader = FServices.Engines ? FServices.Engines->WebView2Loader() : nullptr;
  return Loader != nullptr && Loader->Initialized() && Loader->SupportsControllerOptions();
}

// --- What the service object asks

void TMainDataModule::StartDownload(const QString& aURL) {
  // The hidden Chromium browser downloads the address. One it cannot start (no
  // browser, or a refused proxy closed the runtime's network) ends its row with
  // an error instead of leaving it running with nothing behind it.
  if (FCEFWebBrowser && !FCEFWebBrowser->NetworkClosed()) {
    Guarded("a download", [&] { FCEFWebBrowser->StartDownload(aURL); });
    return;
  }
  qCWarning(lcApp, "download: not started: %s",
            FCEFWebBrowser ? "the runtime refused the configured proxy" : "there is no hidden browser");
  if (FDownloadManager) FDownloadManager->DownloaderList_SetProcessingError(aURL);
}

void TMainDataModule::ShowBalloon(const QString& aTitle, const QString& aText, TTrayIcon::TBalloonFlags aFlags,
                                  int aTimeout) {
  if (FTrayIcon == nullptr) return;
  FTrayIcon->BalloonTitle = aTitle;
  FTrayIcon->BalloonHint = aText;
  FTrayIcon->BalloonFlags = aFlags;
  FTrayIcon->BalloonTimeout = aTimeout;
  FTrayIcon->ShowBalloonHint();
}

bool TMainDataModule::StyleTextColors(TStyleTextColors& aColors) const {
  aColors.Input = TCustomUxTheme::GetInputTextColor();
  aColors.ComboBox = TCustomUxTheme::GetComboBoxTextColor();
  aColors.Memo = TCustomUxTheme::GetMemoTextColor();
  aColors.Button = TCustomUxTheme::GetButtonTextColor();
  return true;
}

bool TMainDataModule::PostBrowserTabBodyMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  bool Reached = false;
  FForms.ForEachTabbedForm([&](TTabbedForm& aForm) { Reached = aForm.PostBrowserTabBodyMessage(aMsg, aWParam, aLParam) || Reached; });
  return Reached;
}

// --- Messages

bool TMainDataModule::SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  return HandleAllocated() && win::PostMessage(Handle(), aMsg, aWParam, aLParam);
}

bool TMainDataModule::PostMainFormMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  TApplication* App = Application();
  TCustomForm* Main = App != nullptr ? App->MainForm() : nullptr;
  return Main != nullptr && Main->HandleAllocated() && win::PostMessage(Main->Handle(), aMsg, aWParam, aLParam);
}

void TMainDataModule::CloseMainApplicationForm() { PostMainFormMessage(win::WM_CLOSE, 0, 0); }

win::HWND TMainDataModule::ModuleBoxOwner() const {
  TApplication* App = Application();
  TCustomForm* Main = App != nullptr ? App->MainForm() : nullptr;
  return Main != nullptr && Main->HandleAllocated() ? Main->Handle() : 0;
}

void TMainDataModule::ShowModuleError(const QString& aTitle, const QString& aText) {
  FStartUpFailureTold = true;
  ShowErrorMessage(ModuleBoxOwner(), aTitle, aText);
}

bool TMainDataModule::AskModuleQuestion(const QString& aTitle, const QString& aText) {
  FStartUpFailureTold = true;
  return AskYesNo(ModuleBoxOwner(), aTitle, aText);
}

bool TMainDataModule::SendPopupDestroyed() { return SendCompMessage(MDM_POPUP_DESTROYED, 0, 0); }

void TMainDataModule::ForgetPopup(const TCustomForm& aForm) {
  FForms.Remove(&aForm);
  if (FCEFPopUpForm == &aForm) FCEFPopUpForm = nullptr;
}

bool TMainDataModule::SendTabbedFormDestroyed() { return SendCompMessage(MDM_TABBED_FORM_DESTROYED, 0, 0); }

bool TMainDataModule::SendDestroyForm(int aFormID) { return SendCompMessage(MDM_DESTROY_FORM, 0, aFormID); }

// --- Windows

bool TMainDataModule::CreateTabbedForm(int aPageType) {
  if (aPageType != kStartUpPages && aPageType != kParameterPages &&
      (aPageType < kFirstPageType || aPageType > kLastPageType))
    return false;
  return MakeTabbedForm([aPageType](TTabbedForm& aForm) {
    if (aPageType == kStartUpPages)
      aForm.AddInitialPage();
    else if (aPageType == kParameterPages)
      aForm.AddParametersAndPage();
    else
      aForm.AddPageType(aPageType);
  });
}

bool TMainDataModule::CreateTabbedForm(TTabPage* aPage, TColor aColor) {
  if (aPage == nullptr) return false;
  return MakeTabbedForm([aPage, aColor](TTabbedForm& aForm) { aForm.InsertBrowserTabPage(aPage, aColor); });
}

TComponent& TMainDataModule::WindowOwner() {
  TApplication* App = Application();
  if (App != nullptr && App->MainForm() != nullptr) return *App->MainForm();
  return *this;
}

bool TMainDataModule::MakeTabbedForm(const std::function<void(TTabbedForm&)>& aAddPages) {
  TComponent& Owner = WindowOwner();
  TTabbedForm* Form = nullptr;
  {
    Form = TComponent::CreateOwned<TTabbedForm>(Owner);
    const int FormID = NextFormID();
    Form->SetTag(FormID);
    Form->SetName(QStringLiteral("TabbedForm") + QString::number(FormID));
    Form->SetMainDataModule(this);
    Form->AfterCreation();
    Form->UpdateTranslation();
    aAddPages(*Form);
    if (AddToFormList(Form)) {
      Form->Show();
      // Windows activates a shown window within Show; here the activation
      // comes later, so the new window counts as the last active one now.
      SetLastFormID(FormID);
      return true;
    }
  }
  if (Form != nullptr) Owner.FreeComponent(Form);
  return false;
}

void TMainDataModule::CloseIfIdle() {
  if (FDownloadManager && FDownloadManager->KeepTrayBarIconRunning() && !FClosingTrayBarIcon) return;
  if (FForms.GetVisibleTabCount() > 0 || FForms.GetActivePopupCount() > 0) return;
  // The downloads window keeps the program open, but not a close under way: the
  // close destroys it at its end.
  if (BrowserStatus() != TBkgBrowserStatus::bsClosingTabs && FDownloadManager &&
      FDownloadManager->DownloadFormIsShowing())
    return;
  FClosingTrayBarIcon = true;
  CloseMainApplicationForm();
}

void TMainDataModule::HandleChildFormDestroyed(const TMessage&) { CloseIfIdle(); }

void TMainDataModule::CreateLoaderForm() {
  if (FLoaderForm != nullptr) return;
  // Owned by the module, which frees it: its owner frees its components before
  // the module, so the module never holds a form that is gone.
  FLoaderForm = TComponent::CreateOwned<TLoaderForm>(*this);
  FLoaderForm->SetDownloadManager(FDownloadManager.get());
  FLoaderForm->AfterCreation();
  FLoaderForm->Show();
}

void TMainDataModule::CloseLoaderForm() {
  if (FLoaderForm == nullptr) return;
  TLoaderForm* Form = FLoaderForm;
  FLoaderForm = nullptr;
  Form->Hide();
  if (TComponent* Owner = Form->Owner()) Owner->FreeComponent(Form);
}

void TMainDataModule::ShowLoaderMessage(const QString& aText) {
  if (FLoaderForm != nullptr) FLoaderForm->ShowLoaderText(aText);
}

bool TMainDataModule::RequestNewTabbedForm_URL(const QString& aURL, bool aPrivateMode) {
  CopyParameters(aPrivateMode ? QStringLiteral("/p ") + aURL : aURL);
  return CreateTabbedForm(kParameterPages);
}

// --- Broadcasts

void TMainDataModule::UpdateCfg(bool aUpdate) {
  if (!FDownloadManager) return;
  Guarded("the hidden browsers' settings", [&] {
    if (IBrowserEngines* Engines = FServices.Engines.get()) {
      if (FCEFWebBrowser) Engines->CopyChromiumConfig(*FDownloadManager, *FCEFWebBrowser, aUpdate);
      if (FWV2WebBrowser) Engines->CopyWebView2Config(*FDownloadManager, *FWV2WebBrowser);
      if (FWV2WebBrowserPM) Engines->CopyWebView2Config(*FDownloadManager, *FWV2WebBrowserPM);
    }
    if (FTorControl) FTorControl->UpdateTorConfig();
  });
}

void TMainDataModule::UpdateAllCfg() {
  UpdateCfg(true);
  FForms.UpdateFormsCfg();
}

void TMainDataModule::UpdateTranslation() {
  if (FDownloadManager) Guarded("the translation", [this] { FDownloadManager->UpdateTranslation(); });
  FForms.UpdateFormsTranslation();
}

void TMainDataModule::RefreshWebBookmarkExplorers() {
  FForms.ForEachTabbedForm([](TTabbedForm& aForm) { aForm.RequestWebBookmarksExplorerRefresh(); });
}

void TMainDataModule::RefreshSpeedDials() {
  FForms.ForEachTabbedForm([](TTabbedForm& aForm) { aForm.RequestSpeedDialRefresh(); });
}

void TMainDataModule::ShowTabbedFormMenu(const TPoint& aPoint) {
  if (FMainMenuManager) FMainMenuManager->ShowTabbedFormMenu(aPoint);
}

void TMainDataModule::ShowTrayIconMenu(const TPoint& aPoint) {
  if (FMainMenuManager) FMainMenuManager->ShowTrayIconMenu(aPoint);
}

void TMainDataModule::HideMenu() {
  if (FMainMenuManager) FMainMenuManager->HideMenu();
}
