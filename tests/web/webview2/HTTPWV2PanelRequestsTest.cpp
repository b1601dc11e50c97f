// The WebView2 tab's new windows and downloads on the scripted runtime: the popup
// blocker by the request's gesture, a new tab or a popup by the page's features,
// the receiving tab completing the request once its browser exists, and downloads
// to the external download manager, into the downloads folder or to the file the
// user picks behind the request's deferral.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/runtimes/webview2/WebView2EventArgs.h"
#include "platform/runtimes/webview2/api/uWebView2Test.h"
#include "service/manager/uManagerSettings.h"
#include "service/settings/uHTTPConfigInfo.h"
#include "ui/pages/uPageTabBody.h"
#include "web/common/uButtonBar.h"
#include "web/common/uPopUpModuleLinks.h"
#include "web/common/uPopupFormLinks.h"
#include "web/webview2/FakeWV2EventArgs.h"
#include "web/chromium/panel/RecordingCEFTabBody.h"
#include "web/webview2/HTTPWV2PanelFixture.h"
#include "web/webview2/WV2PopupModuleForm.h"
#include "webview2/uWVBrowser.h"

namespace {

const QString kOpener = QStringLiteral("https://opener.example.test/");
const QString kOpened = QStringLiteral("https://opened.example.test/window.html");
// The address holds no usable file name, so the names expected in the download tests can come only
// from the path the runtime suggests.
const QString kFile = QStringLiteral("https://files.example.test/get?id=7");

// What the strip was asked for: each WebView2 tab becomes a real page of that type,
// made for the page's new window.
struct TWV2Tabs {
  struct TRequest {
    bool BkgTab;
    bool Private;
  };
  std::vector<TRequest> Requests;
  std::vector<THTTPWV2TabPage*> Pages;  // owned by the body as components
  // When set, the strip still records the request but turns it down, as if no tab could be made.
  bool Refuse = false;
};

// Builds one scripted window.open. Without features it asks for a plain window, which becomes a
// tab; a width, height, left or top in aFeatures makes it a candidate for a popup.
QJsonObject NewWindowStep(bool aByUser, const QJsonObject& aFeatures = {}) {
  return {{"family", "new_window"},
          {"member", "requested"},
          {"arguments", QJsonObject{{"uri", kOpened}, {"user_initiated", aByUser}, {"features", aFeatures}}}};
}

// A fixture in which an opener page asks for windows and downloads. Opening builds the tab and a
// strip that makes real pages, NewWindowAnswer reads what the runtime was finally told, and
// Download raises a download's start and hands its arguments back for inspection.
class HTTPWV2PanelRequests : public HTTPWV2PanelFixture {
 protected:
  void TearDown() override {
    // The strip holds plain pointers to pages that the body owns. They are dropped before the base
    // teardown frees those pages.
    Strip = TWV2Tabs{};
    HTTPWV2PanelFixture::TearDown();
  }
  // A ready panel in a strip of WebView2 tabs, whose browser plays aSteps on kOpener.
  THTTPWV2Panel& Opening(const QJsonArray& aSteps, int aPageType = kPageTypeWebView2Web) {
    // The script and its two pages are handed over before the panel is made, so its browser starts
    // with them.
    EXPECT_TRUE(UseScenario(aSteps,
                            QJsonArray{QJsonObject{{"url", kOpener}, {"title", "Opener"}, {"status", 200}},
                                       QJsonObject{{"url", kOpened}, {"title", "Opened"}, {"status", 200}}},
                            2));
    UseBody = true;
    // Opening may run several times in one test, so each call starts with an empty strip. It also
    // resets Refuse, which is why tests set that only after calling Opening.
    Strip = TWV2Tabs{};
    MakePanel(96, {}, aPageType);
    // Plays the strip's part: it notes the request, then either refuses or makes a page in the
    // body and passes the arguments on. Returning false tells the opener that nobody took the
    // request.
    Body->OnNewTabWV2 = [this](const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aBkgTab, bool aPrivate) {
      Strip.Requests.push_back({aBkgTab, aPrivate});
      if (Strip.Refuse) return false;
      auto* Page = TComponent::CreateOwned<THTTPWV2TabPage>(*Body);
      // Private mode and the manager are set before AfterCreation, so the page already has them
      // when it builds its panel.
      if (aPrivate) Page->SetPrivateMode(true);
      Page->SetParent(Body);
      Page->SetBounds(0, 0, 800, 500);
      Page->SetDownloadManager(Manager());
      Page->SetDefaultTask(1);
      Page->AfterCreation();
      Strip.Pages.push_back(Page);
      // The new page keeps the arguments until its own browser exists and only then completes the
      // request, so true here means accepted, not finished.
      return Page->NavigateWithArgs(aArgs);
    };
    EXPECT_TRUE(WaitReady());
    EXPECT_TRUE(Panel->OpenURI(kOpener, true));
    // The steps must be played on the opener, so the wait lasts until its address is current and
    // the initial phase is over.
    EXPECT_TRUE(PumpUntil([&] { return Panel->CurrentURI() == kOpener && !Panel->Initializing(); }));
    Pump();
    return *Panel;
  }
  // The new-window step's answer once final.
  static QJsonObject NewWindowAnswer() {
    QJsonObject Answer;
    EXPECT_TRUE(PumpUntil([&] {
      // The record is read again on each pass, because the answer arrives in "later" only when the
      // request's deferral has completed. A step with an empty "later" is still open.
      for (const QJsonValue& Record : ScenarioRecord()) {
        const QJsonObject Step = Record.toObject();
        if (Step.value("member").toString() != QLatin1String("requested")) continue;
        const QJsonArray Later = Step.value("later").toArray();
        if (!Later.isEmpty()) Answer = Later.first().toObject();
      }
      return !Answer.isEmpty();
    }));
    return Answer;
  }
  // Changes the live configuration through the service. With aAsk false a download goes straight
  // to aFolder; with true the user is asked where to put it.
  void SetDownloads(const QString& aFolder, bool aAsk) {
    Service->ChangeHTTPConfigInfo([&](THTTPConfigInfo& aInfo) {
      aInfo.DownloadsDir = aFolder;
      aInfo.AskForDownloadDir = aAsk;
    });
  }
  // A download's start as the runtime raises it, with the name it suggests.
  com::TComPtr<webview2::ICoreWebView2DownloadStartingEventArgs> Download(THTTPWV2Panel& aTab,
                                                                          const QString& aSuggested) {
    // Uses the runtime's own argument object, so the deferral, the path and the operation behave
    // as in a real event.
    auto Args = webview2test::MakeEventArgs<webview2::ICoreWebView2DownloadStartingEventArgs>(
        webview2::TEventArgsKind::DownloadStarting, kFile);
    EXPECT_TRUE(Args);
    if (!Args) return Args;
    // The suggestion is written first, as the panel reads it during the event and may replace it
    // with its own path.
    EXPECT_EQ(Args->put_ResultFilePath(webview2test::Wide(aSuggested)), com::S_OK);
    // The handler runs before this call returns. Whatever the panel decides at once can be read
    // from the arguments without pumping.
    aTab.WebBrowser()->OnDownloadStarting(*aTab.WebBrowser(), nullptr, Args.Get());
    return Args;
  }
  static QString ResultPath(webview2::ICoreWebView2DownloadStartingEventArgs* aArgs) {
    webview2::LPWSTR Path = nullptr;
    EXPECT_EQ(aArgs->get_ResultFilePath(&Path), com::S_OK);
    // The string returned by a COM getter belongs to the caller, so it is taken over here and its
    // task memory freed.
    return com::TakeTaskMemText(Path);
  }
  static bool Handled(webview2::ICoreWebView2DownloadStartingEventArgs* aArgs) {
    webview2::BOOL Value = 0;
    EXPECT_EQ(aArgs->get_Handled(&Value), com::S_OK);
    return Value != 0;
  }
  // The state sits on the download's operation and not on the event. A cancelled download shows
  // there as interrupted.
  static webview2::COREWEBVIEW2_DOWNLOAD_STATE State(webview2::ICoreWebView2DownloadStartingEventArgs* aArgs) {
    com::TComPtr<webview2::ICoreWebView2DownloadOperation> Operation;
    EXPECT_EQ(aArgs->get_DownloadOperation(Operation.Put()), com::S_OK);
    webview2::COREWEBVIEW2_DOWNLOAD_STATE Value{};
    EXPECT_EQ(Operation->get_State(&Value), com::S_OK);
    return Value;
  }

  TWV2Tabs Strip;
};

TEST_F(HTTPWV2PanelRequests, TheBlockerStopsWhatItsSettingRefusesAndSaysSo) {
  struct TRow {
    int Blocker;
    bool ByUser;
    bool Opens;
  };
  // Setting 0 refuses even a window the user asked for, 2 lets through only those with a gesture,
  // and 1 lets a window open without one.
  for (const TRow Row : {TRow{0, true, false}, TRow{0, false, false}, TRow{2, false, false}, TRow{2, true, true},
                         TRow{1, false, true}}) {
    SCOPED_TRACE(testing::Message() << "blocker " << Row.Blocker << " by user " << Row.ByUser);
    Settings().SetPopUpBlocker(Row.Blocker);
    THTTPWV2Panel& Tab = Opening(QJsonArray{NewWindowStep(Row.ByUser)});
    ASSERT_TRUE(PlaySteps(Tab));
    const QJsonObject Answer = NewWindowAnswer();
    EXPECT_EQ(Strip.Requests.size(), Row.Opens ? 1u : 0u);
    if (!Row.Opens) {
      // Handled without a window is how a request is refused: the runtime then opens nothing of
      // its own.
      EXPECT_TRUE(Answer.value("handled").toBool()) << "no window opens";
      EXPECT_EQ(Answer.value("new_window").toInt(), 0);
      // The refusal is told in the status bar, as the translated text, " : " and the blocked
      // address.
      EXPECT_TRUE(PumpUntil([&] { return Tab.StatusBarText() == Tr(1574) + QStringLiteral(" : ") + kOpened; }));
    }
    // Page and form are taken down in each round, so the next Opening builds a new tab under the
    // next blocker setting.
    FreePage();
    Form.reset();
    Pump();
  }
}

TEST_F(HTTPWV2PanelRequests, ANewTabTakesTheRequestAndShowsTheNewWindowsPageInItsOwnBrowser) {
  Settings().SetPopUpBlocker(1);
  // Popups are not turned into tabs here, yet a tab still opens, because the request gives neither
  // size nor position.
  Settings().SetPopUpsAsTabs(false);
  THTTPWV2Panel& Tab = Opening(QJsonArray{NewWindowStep(true)});
  ASSERT_TRUE(PlaySteps(Tab));
  const QJsonObject Answer = NewWindowAnswer();
  ASSERT_EQ(Strip.Requests.size(), 1u);
  EXPECT_FALSE(Strip.Requests[0].BkgTab) << "a foreground tab";
  EXPECT_FALSE(Strip.Requests[0].Private);
  EXPECT_TRUE(Answer.value("handled").toBool());
  EXPECT_EQ(Answer.value("new_window").toInt(), 2) << "the new tab's own browser";
  ASSERT_EQ(Strip.Pages.size(), 1u);
  // The strip made this page, so its panel is a second real one with its own browser, apart from
  // the opener's.
  auto* Opened = dynamic_cast<THTTPWV2Panel*>(Strip.Pages[0]->Panel());
  ASSERT_NE(Opened, nullptr);
  EXPECT_TRUE(PumpUntil([&] { return Opened->CurrentURI() == kOpened; }));
  EXPECT_FALSE(Opened->HasNewWindowArgs()) << "arguments and deferral are gone";
}

TEST_F(HTTPWV2PanelRequests, ATabThatGoesBeforeItsBrowserExistsStillAnswersTheRequest) {
  Settings().SetPopUpBlocker(1);
  THTTPWV2Panel& Tab = Opening(QJsonArray{NewWindowStep(true)});
  // The new tab's browser is never made.
  const auto Inject = webview2test::RuntimeExport<webview2::TQuillWebView2TestInjectFailure>(
      webview2::kQuillWebView2TestInjectFailureName);
  ASSERT_NE(Inject, nullptr);
  // The failure is injected after Opening has made the opener's controller, so it strikes the new
  // tab's browser instead.
  ASSERT_EQ(Inject(static_cast<std::int32_t>(webview2::TFailureSite::Controller), com::E_FAIL), com::S_OK);
  ASSERT_TRUE(PlaySteps(Tab));
  // NewWindowAnswer would wait in vain here, because the request stays open. The test waits for
  // the page to be made instead.
  ASSERT_TRUE(PumpUntil([&] { return Strip.Pages.size() == 1u; }));
  Pump();
  auto* Waiting = dynamic_cast<THTTPWV2Panel*>(Strip.Pages[0]->Panel());
  ASSERT_NE(Waiting, nullptr);
  EXPECT_TRUE(Waiting->HasNewWindowArgs()) << "the request waits for the tab's browser";
  // Freeing the page is the only way left for the request to be answered: the panel must complete
  // the deferral as it goes, or the opener's script would stay waiting.
  ASSERT_TRUE(Body->FreeComponent(Strip.Pages[0]));
  // The page is gone, so its pointer may not stay in the list.
  Strip.Pages.clear();
  const QJsonObject Answer = NewWindowAnswer();
  EXPECT_FALSE(Answer.value("handled").toBool()) << "answered as it stood";
  const auto Forget = webview2test::RuntimeExport<webview2::TQuillWebView2TestForgetFailures>(
      webview2::kQuillWebView2TestForgetFailuresName);
  // The injected failure belongs to the runtime and not to this test. It is forgotten so that
  // later tests can make browsers again.
  if (Forget != nullptr) Forget();
}

TEST_F(HTTPWV2PanelRequests, APrivateOpenersNewTabIsPrivateAndARefusedOneIsLeftToTheRuntime) {
  Settings().SetPopUpBlocker(1);
  THTTPWV2Panel& Tab = Opening(QJsonArray{NewWindowStep(true)}, kPageTypeWebView2WebPrivate);
  // Set after Opening, which resets the strip. The request is then recorded as private but turned
  // down.
  Strip.Refuse = true;
  ASSERT_TRUE(PlaySteps(Tab));
  const QJsonObject Answer = NewWindowAnswer();
  ASSERT_EQ(Strip.Requests.size(), 1u);
  EXPECT_TRUE(Strip.Requests[0].Private);
  EXPECT_FALSE(Answer.value("handled").toBool());
  EXPECT_TRUE(Answer.value("runtime_window").toBool()) << "the runtime's own default";
}

// The references held on a runtime object besides the caller's own.
com::ULONG References(com::IUnknown* aObject) {
  // The pair leaves the count as it was, and Release returns the figure: 3 goes to 4 and back to
  // 3. It is useful only for comparing with an earlier reading.
  aObject->AddRef();
  return aObject->Release();
}

TEST_F(HTTPWV2PanelRequests, ARefusedNewTabOrPopupLetsGoOfTheRequestAndItsDeferral) {
  Settings().SetPopUpBlocker(1);
  auto Module = TComponent::Create<TWV2PopupModuleForm>();
  Module->Manager = Manager();
  // The panel looks for popups at the main form, so the module that records them stands in there.
  // The last line of the test puts the usual form back before Module is destroyed.
  Application()->SetMainForm(Module.get());
  for (const bool AsTabs : {true, false}) {
    SCOPED_TRACE(AsTabs ? "a tab" : "a popup");
    Settings().SetPopUpsAsTabs(AsTabs);
    // The script is empty because the request is raised by hand below. That way the test holds the
    // arguments and can look at their references.
    THTTPWV2Panel& Tab = Opening({});
    Strip.Refuse = true;
    // A request with a position and a size: a popup unless popups open as tabs.
    auto Args = webview2test::MakeEventArgs<webview2::ICoreWebView2NewWindowRequestedEventArgs>(
        webview2::TEventArgsKind::NewWindowRequested, kOpened);
    ASSERT_TRUE(Args);
    // Read before the event, so any reference the panel or a refused page fails to release shows
    // as a higher figure afterwards.
    const com::ULONG Before = References(Args.Get());
    Tab.WebBrowser()->OnNewWindowRequested(*Tab.WebBrowser(), nullptr, Args.Get());
    // The same request goes one way or the other, never both: to the strip when popups open as
    // tabs, to the module when they do not.
    EXPECT_EQ(Strip.Requests.size(), AsTabs ? 1u : 0u);
    EXPECT_EQ(Module->Popups.size(), AsTabs ? 0u : 1u);
    EXPECT_EQ(References(Args.Get()), Before) << "no wrapper of the request is left";
    // A deferral still open would keep the page's window.open waiting even though every reference
    // is gone.
    EXPECT_EQ(webview2test::AnswerState(Args.Get()).open, 0) << "no deferral was left open";
    // The module outlives the round, so its list is emptied before the next count.
    Module->Popups.clear();
    FreePage();
    Form.reset();
    Pump();
  }
  Application()->SetMainForm(ModuleForm.get());
}

TEST_F(HTTPWV2PanelRequests, WithoutTabsForPopupsAPageGivingASizeOrPositionAsksForAPopup) {
  Settings().SetPopUpBlocker(1);
  Settings().SetPopUpsAsTabs(false);
  auto Module = TComponent::Create<TWV2PopupModuleForm>();
  Module->Manager = Manager();
  Application()->SetMainForm(Module.get());
  // A width and height turn the request into a popup, and the private opener shows whether its
  // mode is passed along.
  THTTPWV2Panel& Tab = Opening(QJsonArray{NewWindowStep(true, {{"width", 300}, {"height", 200}})},
                               kPageTypeWebView2WebPrivate);
  ASSERT_TRUE(PlaySteps(Tab));
  const QJsonObject Answer = NewWindowAnswer();
  EXPECT_TRUE(Strip.Requests.empty()) << "no tab";
  ASSERT_EQ(Module->Popups.size(), 1u);
  EXPECT_TRUE(Module->Popups[0].first);
  EXPECT_TRUE(Module->Popups[0].second) << "the opener's private mode goes with it";
  EXPECT_FALSE(Answer.value("handled").toBool()) << "a refused popup leaves the window to the runtime";
  FreePage();
  Form.reset();
  Pump();
  // With tabs for popups the same kind of page opens a tab.
  Settings().SetPopUpsAsTabs(true);
  // A left position alone is enough to make this a popup request, but the setting now sends it to
  // the strip. The module's count therefore stays at one from the first part.
  THTTPWV2Panel& Again = Opening(QJsonArray{NewWindowStep(true, {{"left", 5}})});
  ASSERT_TRUE(PlaySteps(Again));
  (void)NewWindowAnswer();
  EXPECT_EQ(Strip.Requests.size(), 1u);
  EXPECT_EQ(Module->Popups.size(), 1u);
  FreePage();
  Form.reset();
  // The usual main form returns while Module still exists, so the application never points at a
  // destroyed form.
  Application()->SetMainForm(ModuleForm.get());
}

TEST_F(HTTPWV2PanelRequests, TheExternalDownloadManagerGetsTheAddressAsOneArgument) {
  THTTPWV2Panel& Tab = Opening({});
  const QString Record = Data.filePath(QStringLiteral("edm.txt"));
  const QString Script = Data.filePath(QStringLiteral("edm.sh"));
  QFile File(Script);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  // The script writes the number of its arguments and then each one on a line of its own, so an
  // address split at its blank would show as a count above 1.
  File.write("#!/bin/sh\n{ printf '%s\\n' \"$#\"; for A in \"$@\"; do printf '%s\\n' \"$A\"; done; } >> '" +
             QFile::encodeName(Record) + "'\n");
  // Closing flushes the text to disk, and Linux refuses to run a file that is still open for
  // writing.
  File.close();
  ASSERT_TRUE(File.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  Settings().SetEDMExecutable(Script);
  // The quotes in the template and the one inside the address below must not be confused when the
  // command line is split.
  Settings().SetEDMParameters(QStringLiteral("\"%s\""));
  Settings().SetUseEDM(true);
  const auto Args = webview2test::MakeEventArgs<webview2::ICoreWebView2DownloadStartingEventArgs>(
      webview2::TEventArgsKind::DownloadStarting, QStringLiteral("https://files.example.test/a b\"c.zip"));
  ASSERT_TRUE(Args);
  Tab.WebBrowser()->OnDownloadStarting(*Tab.WebBrowser(), nullptr, Args.Get());
  // The browser must both hide its own download display and cancel the transfer, or the file would
  // be fetched twice.
  EXPECT_TRUE(Handled(Args.Get()));
  EXPECT_EQ(State(Args.Get()), webview2::COREWEBVIEW2_DOWNLOAD_STATE_INTERRUPTED) << "cancelled here";
  // The external program runs on its own time. Two line ends mean that the count and one argument
  // have been written, so the file is not compared half done.
  ASSERT_TRUE(PumpUntil([&] {
    QFile Read(Record);
    return Read.open(QIODevice::ReadOnly) && Read.readAll().count('\n') >= 2;
  }));
  QFile Read(Record);
  ASSERT_TRUE(Read.open(QIODevice::ReadOnly));
  EXPECT_EQ(Read.readAll(), QByteArray("1\nhttps://files.example.test/a b\"c.zip\n"));
}

TEST_F(HTTPWV2PanelRequests, WithoutAskingADownloadGoesIntoTheDownloadsFolderUnderItsCleanedName) {
  THTTPWV2Panel& Tab = Opening({});
  const QString Folder = Data.filePath(QStringLiteral("downloads"));
  ASSERT_TRUE(QDir().mkpath(Folder));
  SetDownloads(Folder, false);
  // Only the part after the last slash counts: /tmp/x/../../evil gives evil. Characters not
  // allowed in Windows names are dropped, so a:b*c.txt becomes abc.txt.
  for (const auto& [Suggested, Name] : {std::pair{QStringLiteral("/tmp/report.pdf"), QStringLiteral("report.pdf")},
                                        std::pair{QStringLiteral("/tmp/x/../../evil"), QStringLiteral("evil")},
                                        std::pair{QStringLiteral("/tmp/a:b*c.txt"), QStringLiteral("abc.txt")}}) {
    const auto Args = Download(Tab, Suggested);
    ASSERT_TRUE(Args);
    EXPECT_EQ(ResultPath(Args.Get()), Folder + QLatin1Char('/') + Name) << Suggested.toStdString();
    // The answer was given within the event, so nothing is left waiting and the next download can
    // be handled.
    EXPECT_FALSE(Tab.DownloadWaiting());
  }
  // A name that would climb out of the folder is not joined to it.
  const auto Climbing = Download(Tab, QStringLiteral("/tmp/.."));
  ASSERT_TRUE(Climbing);
  // The name here is "..", and joined to the folder it would mean its parent. The result must not
  // begin with the folder at all.
  EXPECT_FALSE(ResultPath(Climbing.Get()).startsWith(Folder)) << ResultPath(Climbing.Get()).toStdString();
}

TEST_F(HTTPWV2PanelRequests, AskingKeepsTheDeferralUntilTheDialogAnswersAndEveryAnswerCompletesIt) {
  THTTPWV2Panel& Tab = Opening({});
  const QString Folder = Data.filePath(QStringLiteral("downloads"));
  ASSERT_TRUE(QDir().mkpath(Folder));
  SetDownloads(Folder, true);
  const QString Chosen = Folder + QStringLiteral("/chosen.bin");

  // The chosen file: the deferral completes with it.
  Dialogs->FileAnswers = {Chosen};
  // The dialog does not open inside the event: the call returns with the deferral open and the
  // dialog still to come, so the runtime is not blocked.
  auto First = Download(Tab, QStringLiteral("/tmp/file.bin"));
  EXPECT_TRUE(Tab.DownloadWaiting());
  EXPECT_EQ(webview2test::AnswerState(First.Get()).open, 1);
  // A second download while the first waits is the runtime's alone.
  auto Second = Download(Tab, QStringLiteral("/tmp/second.bin"));
  // The panel holds one waiting download at a time. The second gets no deferral, its suggested
  // path stays as it was, and no second dialog is counted below.
  EXPECT_EQ(webview2test::AnswerState(Second.Get()).open, 0);
  EXPECT_EQ(ResultPath(Second.Get()), QStringLiteral("/tmp/second.bin"));
  ASSERT_TRUE(PumpUntil([&] { return !Tab.DownloadWaiting(); }));
  ASSERT_EQ(Dialogs->FileDialogs.size(), 1u);
  EXPECT_EQ(Dialogs->FileDialogs[0].Options.FileName, QStringLiteral("file.bin"));
  EXPECT_EQ(Dialogs->FileDialogs[0].Options.InitialDir, Folder);
  EXPECT_EQ(ResultPath(First.Get()), Chosen);
  EXPECT_EQ(webview2test::AnswerState(First.Get()).open, 0);

  // An existing file answered no, and a cancelled dialog: cancelled, and completed.
  ASSERT_TRUE(QFile(Chosen).open(QIODevice::WriteOnly));
  // The chosen file now exists, so the dialog's answer leads to a question, and the No given to it
  // cancels the download.
  Dialogs->FileAnswers = {Chosen};
  Dialogs->BoxAnswer = TMessageBoxResult::No;
  auto Replacing = Download(Tab, QStringLiteral("/tmp/file.bin"));
  ASSERT_TRUE(PumpUntil([&] { return !Tab.DownloadWaiting(); }));
  EXPECT_EQ(State(Replacing.Get()), webview2::COREWEBVIEW2_DOWNLOAD_STATE_INTERRUPTED);
  EXPECT_EQ(webview2test::AnswerState(Replacing.Get()).open, 0);
  ASSERT_FALSE(Dialogs->Boxes.empty());
  EXPECT_EQ(Dialogs->Boxes.back().Title, Tr(398));
  // With no answer queued the file dialog counts as cancelled. The deferral must still be
  // completed, or the runtime would hold the download open.
  Dialogs->FileAnswers.clear();
  auto Cancelled = Download(Tab, QStringLiteral("/tmp/file.bin"));
  ASSERT_TRUE(PumpUntil([&] { return !Tab.DownloadWaiting(); }));
  EXPECT_EQ(State(Cancelled.Get()), webview2::COREWEBVIEW2_DOWNLOAD_STATE_INTERRUPTED);
  EXPECT_EQ(webview2test::AnswerState(Cancelled.Get()).open, 0) << "the runtime never waits for ever";
}

TEST_F(HTTPWV2PanelRequests, ADownloadWithoutItsOperationIsLeftToTheRuntimeAndTheNextOneIsHandled) {
  THTTPWV2Panel& Tab = Opening({});
  const QString Folder = Data.filePath(QStringLiteral("downloads"));
  ASSERT_TRUE(QDir().mkpath(Folder));
  SetDownloads(Folder, false);
  // These arguments fail to give their download operation. The panel must back out without writing
  // an answer, which the fake's Writes counter shows.
  auto Broken = com::MakeComObject<TFakeDownloadWithoutOperationArgs>();
  Tab.WebBrowser()->OnDownloadStarting(*Tab.WebBrowser(), nullptr, Broken.Get());
  EXPECT_EQ(Broken->Writes, 0) << "nothing answered";
  EXPECT_FALSE(Tab.DownloadWaiting()) << "its arguments are freed";
  // The panel has room for one download's arguments, so this one works only if the broken ones
  // were let go.
  const auto Next = Download(Tab, QStringLiteral("/tmp/next.bin"));
  ASSERT_TRUE(Next);
  EXPECT_EQ(ResultPath(Next.Get()), Folder + QStringLiteral("/next.bin"));
}

TEST_F(HTTPWV2PanelRequests, TheDownloadsButtonOpensTheRuntimesListOnlyWhenItIsClosed) {
  THTTPWV2Panel& Tab = Opening({});
  ClearCallLog();
  Tab.ButtonBar()->OnDownloads(nullptr);
  Pump();
  EXPECT_EQ(Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("OpenDefaultDownloadDialog")).size(), 1);
  ASSERT_TRUE(Tab.WebBrowser()->IsDefaultDownloadDialogOpen());
  Tab.ButtonBar()->OnDownloads(nullptr);
  Pump();
  // The log was not cleared between the clicks, so 1 is the total of both: the second click found
  // the list open and did not ask for it again.
  EXPECT_EQ(Calls(QStringLiteral("ICoreWebView2"), QStringLiteral("OpenDefaultDownloadDialog")).size(), 1);
}

}  // namespace
