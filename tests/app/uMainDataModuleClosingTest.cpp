// The closing sequence of the main module: the close query and its question,
// the watchdog (once every window agreed, or the close must happen), the popups a
// close that must happen closes, the cookie jobs of the hidden
// browsers, and the sequence's end once the hidden browser has gone.
#include <stdexcept>

#include "AppTestSupport.h"
#include "app/uExitConfirmation.h"
#include "foundation/uEventThread.h"
#include "platform/vcl/TrayIcon.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uManagerMessages.h"

namespace {

class MainDataModuleClosing : public TAppTest {
 protected:
  // The exit question, answered by aAnswer (Yes or No) with the box ticked or
  // not; counts how often it was asked.
  void AnswerExitQuestion(bool aYes, bool aDontAskAgain) {
    Runner = std::make_unique<TRunnerScope>([this, aYes, aDontAskAgain](TCustomForm& aForm) {
      auto* Dialog = dynamic_cast<TExitConfirmationFrm*>(&aForm);
      ASSERT_NE(Dialog, nullptr);
      ++Questions;
      EXPECT_EQ(Dialog->Caption(), QStringLiteral("Close all tabs"));
      Dialog->DontAskAgainChk->SetChecked(aDontAskAgain);
      (aYes ? Dialog->YesBtn : Dialog->NoBtn)->PerformClick();
    });
  }
  TMainDataModule& Started() {
    TMainDataModule& Module = MakeModule(TestServices());
    // The question reaches its setting through the main form.
    MainForm->Module = &Module;
    EXPECT_TRUE(StartModule(Module));
    return Module;
  }
  // "Don't ask again" ticked, then the answer.
  void DontAskAgain(bool aYes);
  std::unique_ptr<TRunnerScope> Runner;
  int Questions = 0;
};

TEST_F(MainDataModuleClosing, OneTabClosesWithoutAQuestionAndTheSequenceEndsOnceTheHiddenBrowserWent) {
  AnswerExitQuestion(false, false);
  TMainDataModule& Module = Started();
  EXPECT_FALSE(Module.CloseQuery(false));
  EXPECT_EQ(Questions, 0);
  // The one window agreed: the watchdog runs, the tray icon goes, the jobs start.
  EXPECT_NE(Module.CloseTimer(), nullptr);
  EXPECT_FALSE(Module.TrayIcon()->Visible());
  EXPECT_FALSE(Module.CloseQuery(false));  // asked again meanwhile: not yet
  // The cookie jobs end with the runtime's events, the hidden browser closes;
  // the wait for the runtime's processes ends at the first pulse and asks the
  // main form to close.
  ASSERT_TRUE(PumpUntil([&] { return MainForm->Closes() == 1; }, 3000));
  EXPECT_EQ(Module.BrowserStatus(), TBkgBrowserStatus::bsDestroyed);
  EXPECT_TRUE(Module.CloseQuery(false));
  EXPECT_FALSE(TabbedForms(Module)[0]->Visible());
  EXPECT_FALSE(Module.MustTerminateChildProcs());
}

TEST_F(MainDataModuleClosing, SeveralTabsAskFirstAndNoChangesNothing) {
  AnswerExitQuestion(false, false);
  TMainDataModule& Module = Started();
  ASSERT_TRUE(Module.CreateTabbedForm(1));
  EXPECT_FALSE(Module.CloseQuery(false));
  EXPECT_EQ(Questions, 1);
  EXPECT_EQ(Module.BrowserStatus(), TBkgBrowserStatus::bsLoaded);
  EXPECT_EQ(Module.CloseTimer(), nullptr);
  EXPECT_EQ(TabbedForms(Module).size(), 2u);
  EXPECT_TRUE(Module.TrayIcon()->Visible());
  EXPECT_TRUE(ManagerSettings(Module.DownloadManager())->AskCloseSeveralTabs());
  Pump();
  EXPECT_EQ(MainForm->Closes(), 0);
}

void MainDataModuleClosing::DontAskAgain(bool aYes) {
  AnswerExitQuestion(aYes, true);
  TMainDataModule& Module = Started();
  ASSERT_TRUE(Module.CreateTabbedForm(1));
  EXPECT_FALSE(Module.CloseQuery(false));
  EXPECT_EQ(Questions, 1);
  EXPECT_FALSE(ManagerSettings(Module.DownloadManager())->AskCloseSeveralTabs());
  EXPECT_EQ(Module.BrowserStatus(), aYes ? TBkgBrowserStatus::bsClosingTabs : TBkgBrowserStatus::bsLoaded);
  if (aYes) return;
  // Not asked again.
  EXPECT_FALSE(Module.CloseQuery(false));
  EXPECT_EQ(Questions, 1);
  EXPECT_EQ(Module.BrowserStatus(), TBkgBrowserStatus::bsClosingTabs);
}

TEST_F(MainDataModuleClosing, DontAskAgainWithNoIsStored) { DontAskAgain(false); }
TEST_F(MainDataModuleClosing, DontAskAgainWithYesIsStored) { DontAskAgain(true); }

TEST_F(MainDataModuleClosing, StatesThatAnswerAtOnce) {
  AnswerExitQuestion(true, false);
  TMainDataModule& Module = Started();
  ASSERT_TRUE(Module.CreateTabbedForm(1));
  struct TRow {
    TBkgBrowserStatus Status;
    bool MustClose;
    bool Answer;
  } Rows[] = {
      {TBkgBrowserStatus::bsUninitialized, false, true},
      {TBkgBrowserStatus::bsWV2PostProcessing, false, false},
      {TBkgBrowserStatus::bsCEFPostProcessing, true, false},
      {TBkgBrowserStatus::bsClosing, false, false},
  };
  for (const TRow& Row : Rows) {
    Module.SetBrowserStatus(Row.Status);
    EXPECT_EQ(Module.CloseQuery(Row.MustClose), Row.Answer) << static_cast<int>(Row.Status);
    // Nothing changes while the jobs run.
    EXPECT_EQ(Module.BrowserStatus(), Row.Status);
    EXPECT_EQ(TabbedForms(Module).size(), 2u);
  }
  EXPECT_EQ(Questions, 0);
  // A closing session asks nothing, whatever is open.
  Module.SetBrowserStatus(TBkgBrowserStatus::bsLoaded);
  Module.SetEndingSession(true);
  EXPECT_FALSE(Module.CloseQuery(true));
  EXPECT_EQ(Questions, 0);
  EXPECT_EQ(Module.BrowserStatus(), TBkgBrowserStatus::bsClosingTabs);
  ASSERT_TRUE(PumpUntil([&] { return !Module.Forms().HasOpenTabbedForms(); }));
  // The first pulse of the wait comes after 100 ms.
  Module.Perform(MDM_BKG_BROWSER_DESTROYED, 0, 0);
  ASSERT_NE(Module.BrowserTimer(), nullptr);
  EXPECT_EQ(Module.BrowserTimer()->Interval(), 100u);
}

TEST_F(MainDataModuleClosing, AHiddenBrowserThatFailedAtStartUpClosesAtOnce) {
  TMainDataModule& Module = Started();
  Module.Perform(DM_INIT_FAILED_MSG, DM_STATUS_CEF_BROWSER_READY, 0);
  EXPECT_TRUE(Module.ForcedClose());
  EXPECT_TRUE(Module.CloseQuery(false));
}

TEST_F(MainDataModuleClosing, AGivenUpCloseNeverEndsTheProgramLater) {
  AnswerExitQuestion(true, false);
  TMainDataModule& Module = Started();
  ASSERT_TRUE(Module.CreateTabbedForm(1));
  // Yes: the windows close their tabs first, so none has agreed yet; the close
  // must happen, so the watchdog runs from the answer on.
  EXPECT_FALSE(Module.CloseQuery(false));
  ASSERT_EQ(Module.BrowserStatus(), TBkgBrowserStatus::bsClosingTabs);
  EXPECT_NE(Module.CloseTimer(), nullptr);
  // The user opens a window while they close: the close is given up.
  ASSERT_TRUE(Module.CreateTabbedForm(1));
  Module.ResetBrowserStatus();
  EXPECT_EQ(Module.BrowserStatus(), TBkgBrowserStatus::bsLoaded);
  // Past the watchdog's time nothing has closed the program.
  Pump(6500);
  EXPECT_EQ(MainForm->Closes(), 0);
  EXPECT_EQ(Module.CloseTimer(), nullptr);
  EXPECT_EQ(Module.BrowserStatus(), TBkgBrowserStatus::bsLoaded);
  EXPECT_EQ(TabbedForms(Module).size(), 1u);
}

// The session ends while a popup shows beside the tabbed window: the popup is
// closed too, the watchdog runs from the start, and with every window gone the
// main form is asked to close.
TEST_F(MainDataModuleClosing, AClosingSessionClosesThePopupsAndIsWatched) {
  TMainDataModule& Module = Started();
  auto* Popup = TComponent::CreateOwned<TCEFPopupFormDouble>(*MainForm);
  Popup->SetTag(Module.NextFormID());
  ASSERT_TRUE(Module.AddToFormList(Popup));
  Popup->Show();
  ASSERT_EQ(Module.Forms().GetActivePopupCount(), 1);
  Module.SetEndingSession(true);
  EXPECT_FALSE(Module.CloseQuery(true));
  EXPECT_NE(Module.CloseTimer(), nullptr);
  PumpUntil([&] { return !Popup->Visible() && !Module.Forms().HasOpenTabbedForms(); });
  ASSERT_FALSE(Popup->Visible());
  ASSERT_FALSE(Module.Forms().HasOpenTabbedForms());
  ASSERT_TRUE(PumpUntil([&] { return MainForm->Closes() >= 1; }, 3000));
  Module.Forms().Remove(Popup);
}

TEST_F(MainDataModuleClosing, TheWatchdogEndsWhatTheBrowsersDoNotFinish) {
  TMainDataModule& Module = Started();
  Module.SetBrowserStatus(TBkgBrowserStatus::bsCEFPostProcessing);
  Module.CloseWatchdogTick();
  EXPECT_EQ(Module.BrowserStatus(), TBkgBrowserStatus::bsDestroyed);
  EXPECT_TRUE(Module.MustTerminateChildProcs());
  Pump();
  EXPECT_EQ(MainForm->Closes(), 1);
  EXPECT_TRUE(Module.CloseQuery(false));
  EXPECT_FALSE(Module.TrayIcon()->Visible());
}

// --- The cookie jobs, on recording browsers

class CookieJobsTest : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    Engines = std::make_shared<TEnginesDouble>();
    Engines->Chromium = true;
    Engines->HasWebView2 = true;
    TMainModuleServices Services = TestServices();
    Services.Engines = Engines;
    Module = &MakeModule(std::move(Services));
    Module->AfterCreation();
    CEF = dynamic_cast<TBkgBrowserDouble*>(Module->CEFWebBrowser());
    WV2 = dynamic_cast<TWV2BrowserDouble*>(Module->WV2WebBrowser());
    WV2PM = dynamic_cast<TWV2BrowserDouble*>(Module->WV2WebBrowserPM());
    ASSERT_TRUE(CEF && WV2 && WV2PM);
    Module->CEFAfterCreated();
    Module->WV2AfterCreated();
    Module->WV2PMAfterCreated();
    ASSERT_TRUE(PumpUntil([&] { return Module->Forms().HasOpenTabbedForms(); }, 10000));
    Module->CEFLoadEnd();
    ASSERT_EQ(Module->BrowserStatus(), TBkgBrowserStatus::bsLoaded);
    CEF->Calls.clear();
    WV2->Calls.clear();
    WV2PM->Calls.clear();
  }
  // Runs the jobs from the close of the tabs until nothing moves.
  void RunJobs() {
    Module->SetBrowserStatus(TBkgBrowserStatus::bsClosingTabs);
    Module->Perform(MDM_COOKIE_JOBS, 0, 0);
    Pump(100);
  }
  std::shared_ptr<TEnginesDouble> Engines;
  TMainDataModule* Module = nullptr;
  TBkgBrowserDouble* CEF = nullptr;
  TWV2BrowserDouble* WV2 = nullptr;
  TWV2BrowserDouble* WV2PM = nullptr;
};

TEST_F(CookieJobsTest, FilteringWithoutCookiesGoesOnAtOnceAndTheFlushClosesTheBrowser) {
  ManagerSettings(Module->DownloadManager())->SetWV2WBFilterCookies(2);
  ManagerSettings(Module->DownloadManager())->SetCEFWBFilterCookies(0);
  RunJobs();
  EXPECT_EQ(WV2->Calls, QStringList{QStringLiteral("get cookies []")});
  EXPECT_EQ(Module->BrowserStatus(), TBkgBrowserStatus::bsWV2PostProcessing);
  Module->WV2GetCookiesCompleted(true, {});
  Pump(100);
  EXPECT_EQ(WV2PM->Calls, QStringList{QStringLiteral("clear data *")});
  EXPECT_EQ(Module->BrowserStatus(), TBkgBrowserStatus::bsWV2PostProcessingEnded);
  Module->WV2PMClearDataForOriginCompleted();
  Pump(100);
  EXPECT_EQ(Module->BrowserStatus(), TBkgBrowserStatus::bsCEFPostProcessing);
  EXPECT_EQ(CEF->Calls, QStringList{QStringLiteral("flush 0")});
  Module->CEFCookiesFlushed();
  EXPECT_EQ(Module->BrowserStatus(), TBkgBrowserStatus::bsClosing);
  EXPECT_EQ(CEF->Calls.last(), QStringLiteral("close 1"));
  // The close events lead to the wait for the runtime's processes.
  int Action = 0;
  Module->CEFClose(true, Action);
  EXPECT_EQ(Action, 1);
  Module->CEFBeforeClose();
  ASSERT_TRUE(PumpUntil([&] { return Module->BrowserStatus() == TBkgBrowserStatus::bsDestroyed; }));
  EXPECT_EQ(CEF->ContainersDestroyed, 1);
}

TEST_F(CookieJobsTest, DeletingChromiumCookiesSkipsFlushAndFilter) {
  ManagerSettings(Module->DownloadManager())->SetWV2WBFilterCookies(1);
  ManagerSettings(Module->DownloadManager())->SetCEFWBDeleteCookies(true);
  ManagerSettings(Module->DownloadManager())->SetCEFWBFilterCookies(2);
  RunJobs();
  Module->WV2PMClearDataForOriginCompleted();
  Pump(100);
  EXPECT_EQ(WV2->Calls, QStringList{QStringLiteral("delete all")});
  EXPECT_EQ(CEF->Calls, QStringList{QStringLiteral("close 1")});
  EXPECT_EQ(Module->BrowserStatus(), TBkgBrowserStatus::bsClosing);
}

TEST_F(CookieJobsTest, DeleteAllAndFilterFlushFirst) {
  struct TRow {
    int Filter;
    bool BrowserAgrees;
    QStringList Calls;
  } Rows[] = {
      {2, false, {QStringLiteral("flush 1"), QStringLiteral("visit 0"), QStringLiteral("flush 0")}},
      {2, true, {QStringLiteral("flush 1"), QStringLiteral("visit 0")}},
      {1, false, {QStringLiteral("flush 1"), QStringLiteral("delete [] []"), QStringLiteral("flush 0")}},
      // Last: after deleting everything no other cookie work is taken.
      {1, true, {QStringLiteral("flush 1"), QStringLiteral("delete [] []")}},
  };
  for (const TRow& Row : Rows) {
    CEF->Calls.clear();
    CEF->Deletes = CEF->Visits = Row.BrowserAgrees;
    ManagerSettings(Module->DownloadManager())->SetCEFWBFilterCookies(Row.Filter);
    Module->SetBrowserStatus(TBkgBrowserStatus::bsWV2PMPostProcessingEnded);
    Module->Perform(MDM_COOKIE_JOBS, 0, 0);
    EXPECT_EQ(CEF->Calls, Row.Calls) << Row.Filter << Row.BrowserAgrees;
    // A visit that started ends with its visitor, and the flush follows.
    if (Row.Filter == 2 && Row.BrowserAgrees) {
      EXPECT_EQ(Module->CookieVisitorStatus(), TCookieVisitorStatus::cvFiltering);
      Module->CEFCookieVisitorDestroyed();
      EXPECT_EQ(CEF->Calls.last(), QStringLiteral("flush 0"));
    }
    if (Row.Filter == 1 && Row.BrowserAgrees) {
      Module->CEFCookiesDeleted();
      EXPECT_EQ(CEF->Calls.last(), QStringLiteral("flush 0"));
      EXPECT_FALSE(Module->VisitAllCookies(MainForm->Handle()));
    }
  }
}

TEST_F(CookieJobsTest, TheViewersVisitAndDeletion) {
  const win::HWND Viewer = MainForm->Handle();
  ASSERT_TRUE(Module->VisitAllCookies(Viewer));
  EXPECT_FALSE(Module->VisitAllCookies(Viewer));  // one at a time
  const auto Cookie = [](const char* aValue, const char* aDomain, double aCreation) {
    TCookie Made;
    Made.name = QStringLiteral("id");
    Made.value = QString::fromLatin1(aValue);
    Made.domain = QString::fromLatin1(aDomain);
    Made.creation = aCreation;
    return Made;
  };
  const TCookie First = Cookie("1", "a.test", 46000.5);
  const TCookie Second = Cookie("2", "b.test", 46000.25);
  bool Delete = false;
  bool Continue = false;
  Module->CEFCookiesVisited(First, 0, 2, Delete, Continue);
  EXPECT_TRUE(Continue);
  Module->CEFCookiesVisited(Second, 1, 2, Delete, Continue);
  EXPECT_FALSE(Continue);  // the last one
  EXPECT_FALSE(Delete);
  TCEFCustomCookieArray Copy;
  EXPECT_FALSE(Module->CopyToCookieArray(Copy));  // the visit still runs
  MainForm->Received.clear();
  Module->CEFCookieVisitorDestroyed();
  Pump();
  EXPECT_EQ(std::count(MainForm->Received.begin(), MainForm->Received.end(), COOKIE_VIEWER_VISITED_MSG), 1);
  ASSERT_TRUE(Module->CopyToCookieArray(Copy));
  ASSERT_EQ(Copy.size(), 2);
  EXPECT_EQ(Copy[1].domain, QStringLiteral("b.test"));
  EXPECT_FALSE(Module->CopyToCookieArray(Copy));  // handed out once

  // The deletion pass marks exactly the listed cookies: a creation time one
  // millisecond off is another cookie.
  TCookie Listed = First;
  Listed.creation += 1.0 / 86400000.0;
  ASSERT_TRUE(Module->DeleteCookies(Viewer, {Listed, Second}));
  Delete = false;
  Module->CEFCookiesVisited(First, 0, 2, Delete, Continue);
  EXPECT_FALSE(Delete);
  Module->CEFCookiesVisited(Second, 1, 2, Delete, Continue);
  EXPECT_TRUE(Delete);
  Module->CEFCookieVisitorDestroyed();
  Pump();
  EXPECT_EQ(std::count(MainForm->Received.begin(), MainForm->Received.end(), COOKIE_VIEWER_DELETED_MSG), 1);
  EXPECT_EQ(Module->CookieVisitorStatus(), TCookieVisitorStatus::cvIdle);
}

TEST(DownloadResponses, FailExceptTheLogInOnes) {
  for (const int Status : {200, 204, 302, 399, 401, 600})
    EXPECT_FALSE(TMainDataModule::ResponseFailsDownload(Status)) << Status;
  for (const int Status : {400, 402, 403, 404, 500, 599})
    EXPECT_TRUE(TMainDataModule::ResponseFailsDownload(Status)) << Status;
}

TEST_F(CookieJobsTest, TheHiddenBrowsersAreTriedThirtyOneTimes) {
  auto* Fresh = CEF;
  Fresh->IsInitialized = false;
  Fresh->Creates = false;
  Fresh->CreateAttempts = 0;
  Module->Perform(MDM_CREATE_BKG_CEF_BROWSER, 0, 0);
  ASSERT_TRUE(PumpUntil([&] { return Fresh->CreateAttempts == 31; }, 8000));
  Pump(300);
  EXPECT_EQ(Fresh->CreateAttempts, 31);
  EXPECT_EQ(MainForm->Closes(), 1);  // the engine error ends the program
}

TEST(CacheClearing, FollowsTheFrequencySetting) {
  struct TRow {
    int Frequency;
    double Days;
    bool Due;
  } Rows[] = {
      {1, 0, true},    {2, 0.99, false}, {2, 1, true},      {3, 6, false},  {3, 7, true},
      {4, 30, false},  {4, 31, true},    {5, 91, false},    {5, 92, true},  {6, 182, false},
      {6, 183, true},  {7, 365, false},  {7, 366, true},    {0, 1000, false}, {8, 1000, false},
  };
  const double Last = 46000.5;
  for (const TRow& Row : Rows) {
    EXPECT_EQ(TMainDataModule::CacheClearingDue(Row.Frequency, Last, Last + Row.Days), Row.Due)
        << Row.Frequency << " " << Row.Days;
    // The difference counts either way.
    EXPECT_EQ(TMainDataModule::CacheClearingDue(Row.Frequency, Last + Row.Days, Last), Row.Due);
  }
}

}  // namespace

TEST_F(MainDataModuleClosing, AFailedExitQuestionCountsAsNo) {
  Runner = std::make_unique<TRunnerScope>([this](TCustomForm&) {
    ++Questions;
    throw std::runtime_error("the dialog could not be shown");
  });
  TMainDataModule& Module = Started();
  ASSERT_TRUE(Module.CreateTabbedForm(1));
  EXPECT_FALSE(Module.CloseQuery(false));
  EXPECT_EQ(Questions, 1);
  EXPECT_EQ(Module.BrowserStatus(), TBkgBrowserStatus::bsLoaded);
  EXPECT_EQ(TabbedForms(Module).size(), 2u);
  // The window's own question fails the same way and keeps its tabs.
  TTabbedForm& Window = *TabbedForms(Module)[0];
  ASSERT_GE(Window.AddClick(17, 0), 0);
  ASSERT_EQ(Window.TabBody()->VisiblePageCount(), 2);
  EXPECT_FALSE(Window.BrowserCloseQuery(false));
  EXPECT_EQ(Questions, 2);
  Pump();
  EXPECT_EQ(Window.TabBody()->VisiblePageCount(), 2);
}
