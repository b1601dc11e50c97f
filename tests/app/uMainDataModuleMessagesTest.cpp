// What the main module does with the messages its window receives.
#include "AppTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "foundation/uFileNames.h"
#include "app/uLoaderForm.h"
#include "foundation/uEventThread.h"
#include "platform/vcl/Desktop.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uProgressBarEx.h"
#include "editors/ui/uSpellCheckerDictSelectorFrm.h"
#include "platform/vcl/VclTestSupport.h"
#include "ui/controls/uListBoxEx.h"

namespace {

using MainDataModuleMessages = TAppTest;

// A start-up failure arrives as one bit in a message and must lead to one error box, the closing
// mark on the module and one close of the main form. The rows differ in the text and in whether
// the close is forced, which is expected for the two web browser engine bits alone.
TEST_F(MainDataModuleMessages, AStartUpFailureNamesWhatFailedAndClosesTheProgram) {
  const struct {
    unsigned Bit;
    // Or-ed into a WPARAM whose upper half is all ones: for 0x8 the module receives
    // 0xFFFFFFFF00000008 and must still choose the cache.db text.
    const char* Text;
    bool ForcedClose;
  } Rows[] = {
      {0x8, "There was an error with a data base file called cache.db", false},
      {0x2000, "There was an error with a data base file called settings.db", false},
      {0x200000, "There was an error with a data base file called web.db", false},
      {0x10000,
       "There was an error initializing the components of Quillmere.\n\nPlease, install this application again.",
       false},
      {0x80000, "There was an error initializing the web browser engine.", true},
      {0x40000, "There was an error initializing the web browser engine.", true},
      {0x400000, "There was an error initializing TOR.", false},
  };
  for (const auto& Row : Rows) {
    TMainDataModule& Module = MakeModule(TestServices());
    Screen->Boxes.clear();
    // The main form outlives the rows and its count keeps growing, so each row compares with the
    // value it started from.
    const int ClosesBefore = MainForm->Closes();
    // The failing bit travels in the low 32 bits of WPARAM.
    Module.Perform(DM_INIT_FAILED_MSG, static_cast<win::WPARAM>(0xFFFFFFFF00000000ULL) | Row.Bit, 0);
    // The event loop runs before the checks, so a box or a close that is queued instead of made at
    // once is counted too.
    Pump(20);
    ASSERT_EQ(Screen->Boxes.size(), 1u) << Row.Bit;
    EXPECT_EQ(Screen->Boxes[0].Title, QStringLiteral("Initialization error"));
    EXPECT_EQ(Screen->Boxes[0].Text, QString::fromLatin1(Row.Text)) << Row.Bit;
    EXPECT_EQ(Screen->Boxes[0].Icon, TMessageBoxIcon::Error);
    EXPECT_EQ(Module.ForcedClose(), Row.ForcedClose) << Row.Bit;
    EXPECT_TRUE(Module.ClosingTrayBarIcon());
    EXPECT_EQ(MainForm->Closes(), ClosesBefore + 1) << Row.Bit;
    // Each row ends with its module freed, so the next one starts with a module that has no
    // closing mark or forced close from an earlier failure.
    MainForm->FreeComponent(&Module);
  }
}

// A database that cannot be opened (its stamp emptied, the user's rows still in it)
// keeps its error, names its folder and offers to move it aside: Yes moves it and
// starts again, No leaves it where it is.
TEST_F(MainDataModuleMessages, ADatabaseThatCannotBeOpenedIsOfferedToBeMovedAside) {
  // Folder and name are joined without a separator, here and in the clean-up below, so
  // GetAppDataFolder has to return the path with its trailing one.
  const QString Path = GetAppDataFolder() + QStringLiteral("bookmarks.db");
  ASSERT_FALSE(GetAppDataFolder().isEmpty());
  ASSERT_TRUE(QDir().mkpath(GetAppDataFolder()));
  // The round with No must leave the file in place and the round with Yes must move it. Both write
  // the file anew and remove what is left, so neither depends on the other.
  for (const bool Yes : {false, true}) {
    SCOPED_TRACE(Yes);
    {
      // The inner block closes the file before the module hears of the failure. A file still open
      // could hold unwritten text, and on Windows it could refuse to be renamed.
      QFile File(Path);
      ASSERT_TRUE(File.open(QIODevice::WriteOnly));
      File.write("the user's bookmarks");
    }
    TMainDataModule& Module = MakeModule(TestServices());
    Screen->Boxes.clear();
    // The answer has to be in place before the message is sent, because the box is answered while
    // the module handles it.
    Screen->BoxAnswer = Yes ? TMessageBoxResult::Yes : TMessageBoxResult::No;
    const int ClosesBefore = MainForm->Closes();
    Module.Perform(DM_INIT_FAILED_MSG, 0x10, 0);
    Pump(20);
    ASSERT_EQ(Screen->Boxes.size(), 1u);
    // Only the beginning is compared as fixed text, since the folder that follows differs from
    // machine to machine; the next check looks for that folder in native notation.
    EXPECT_TRUE(Screen->Boxes[0].Text.startsWith(
        QStringLiteral("There was an error with a data base file called bookmarks.db\n\nThe file is in the folder ")));
    EXPECT_TRUE(Screen->Boxes[0].Text.contains(QDir::toNativeSeparators(QFileInfo(Path).absolutePath())));
    EXPECT_EQ(QFile::exists(Path), !Yes);
    // The part of the new name after "damaged-" is not fixed, so the moved file is found by
    // pattern. One match after Yes and none after No, together with the check on the old name,
    // shows a move and not a copy.
    const QStringList Aside =
        QDir(GetAppDataFolder()).entryList({QStringLiteral("bookmarks.db.damaged-*")}, QDir::Files);
    EXPECT_EQ(Aside.size(), Yes ? 1 : 0);
    EXPECT_EQ(MustRestart(), Yes);
    EXPECT_EQ(MainForm->Closes(), ClosesBefore + 1);
    // The restart mark is not part of the module, so freeing the module would not clear it. Left
    // set, it would make the No round of a later run or another test start with a restart pending.
    SetMustRestart(false);
    for (const QString& Name : Aside) QFile::remove(GetAppDataFolder() + Name);
    QFile::remove(Path);
    MainForm->FreeComponent(&Module);
  }
}

// The same notices are sent before the loader form exists, while it is open and after it has
// closed. In the first and last case the test only needs the module to come back without touching
// a form.
TEST_F(MainDataModuleMessages, ProgressAndDatabaseNoticesReachTheLoaderForm) {
  TMainDataModule& Module = MakeModule(TestServices());
  // Without a loader form nothing happens.
  Module.Perform(DB_UPGRADING_MSG, 0, 0);
  Module.Perform(DM_INIT_PROGRESS_MSG, 0xFFF, 0);
  Module.CreateLoaderForm();
  TLoaderForm* Loader = Module.LoaderForm();
  ASSERT_NE(Loader, nullptr);
  // The same mask as was sent without a form; the bar must reach 52 from this message, with no
  // need for the module to have kept the earlier one.
  Module.Perform(DM_INIT_PROGRESS_MSG, 0xFFF, 0);
  EXPECT_EQ(Loader->SplashPb()->Position(), 52);
  Module.Perform(DB_UPGRADING_MSG, 0, 0);
  EXPECT_EQ(Loader->TextLbl()->Caption(), QStringLiteral("Upgrading database..."));
  Module.Perform(DB_CREATING_MSG, 0, 0);
  EXPECT_EQ(Loader->TextLbl()->Caption(), QStringLiteral("Creating database..."));
  Module.CloseLoaderForm();
  EXPECT_EQ(Module.LoaderForm(), nullptr);
  // The form is gone by now, so a late notice from the database must find the null pointer and be
  // dropped.
  Module.Perform(DB_CREATING_MSG, 0, 0);
}

TEST_F(MainDataModuleMessages, OnlyPageTypesOneToTwentySevenMakeAWindow) {
  TMainDataModule& Module = MakeModule(TestServices());
  // 0 and 28 lie just outside the accepted range, while 27 and 1 further down are its two ends. -3
  // and 100 stand for values well away from it.
  for (const int Type : {0, 28, -3, 100}) {
    EXPECT_FALSE(Module.CreateTabbedForm(Type)) << Type;
  }
  EXPECT_FALSE(Module.Forms().HasOpenTabbedForms());
  // Asking for the next id also uses it up: the test takes 1 here, so the two windows below get 2
  // and 3 and carry those numbers in their names. Had a refused type used an id, this would not be
  // 1.
  EXPECT_EQ(Module.NextFormID(), 1);  // no window took an id
  EXPECT_TRUE(Module.CreateTabbedForm(27));
  EXPECT_TRUE(Module.CreateTabbedForm(1));
  ASSERT_EQ(TabbedForms(Module).size(), 2u);
  EXPECT_EQ(TabbedForms(Module)[0]->Name(), QStringLiteral("TabbedForm2"));
  EXPECT_EQ(TabbedForms(Module)[1]->Name(), QStringLiteral("TabbedForm3"));
  EXPECT_EQ(TabbedForms(Module)[1]->VisibleTabCount(), 1);
  EXPECT_TRUE(TabbedForms(Module)[1]->Visible());
}

TEST_F(MainDataModuleMessages, DestroyFormFreesOnlyTheWindowOfThatID) {
  TMainDataModule& Module = MakeModule(TestServices());
  ASSERT_TRUE(Module.CreateTabbedForm(1));
  ASSERT_TRUE(Module.CreateTabbedForm(1));
  // The id is read while the window still exists; after the destroy message the window must not be
  // touched any more.
  const int Second = TabbedForms(Module)[1]->FormID();

  // The id travels in LPARAM. Ids count up from 1 and only two windows were made, so 4711 matches
  // neither and both must stay.
  Module.Perform(MDM_DESTROY_FORM, 0, 4711);
  EXPECT_EQ(TabbedForms(Module).size(), 2u);
  Module.Perform(MDM_DESTROY_FORM, 0, Second);
  ASSERT_EQ(TabbedForms(Module).size(), 1u);
  EXPECT_NE(TabbedForms(Module)[0]->FormID(), Second);
  // A failed search must return false and also leave the result null, so a caller cannot pick up a
  // pointer to the freed window.
  TTabbedForm* Found = nullptr;
  EXPECT_FALSE(Module.SearchTabbedFormByID(Second, Found));
  EXPECT_EQ(Found, nullptr);
}

// The last window going away is not enough to end the program: the module also looks at the tray
// setting and at whether the tray icon is already closing. Both outcomes are tried on one module.
TEST_F(MainDataModuleMessages, TheProgramEndsWithItsLastWindowUnlessTheTrayKeepsIt) {
  TMainDataModule& Module = MakeModule(TestServices());
  ASSERT_TRUE(StartModule(Module));
  ManagerSettings(Module.DownloadManager())->SetKeepTrayBarIconRunning(true);
  ASSERT_TRUE(ManagerSettings(Module.DownloadManager())->KeepTrayBarIconRunning());
  TTabbedForm* Window = TabbedForms(Module)[0];
  // The window's own close: its one tab agrees, it asks to be freed, and its
  // going away makes the module look for what is left.
  Window->Close();
  // The window is freed through messages and not inside Close, hence the wait. The extra Pump
  // gives its notice time to be handled; without it the check for zero closes could pass merely by
  // being too early.
  ASSERT_TRUE(PumpUntil([&] { return !Module.Forms().HasOpenTabbedForms(); }));
  Pump();
  EXPECT_EQ(MainForm->Closes(), 0);

  // The tray icon's own close has begun: the same notice ends the program.
  Module.SetClosingTrayBarIcon(true);
  // No window is left to send this notice, so the test sends it by hand. The tray setting is still
  // on, which shows that the closing mark outweighs it.
  Module.Perform(MDM_TABBED_FORM_DESTROYED, 0, 0);
  Pump();
  EXPECT_EQ(MainForm->Closes(), 1);
}

TEST_F(MainDataModuleMessages, WithoutTheTrayTheLastWindowEndsTheProgram) {
  TMainDataModule& Module = MakeModule(TestServices());
  ASSERT_TRUE(StartModule(Module));
  // StartModule already opened one window, so this makes two and the first close below leaves one
  // behind.
  ASSERT_TRUE(Module.CreateTabbedForm(1));
  TabbedForms(Module)[0]->Close();
  ASSERT_TRUE(PumpUntil([&] { return TabbedForms(Module).size() == 1; }));
  Pump();
  EXPECT_EQ(MainForm->Closes(), 0);  // a window with a tab is left
  // Index 0 now means the remaining window, because the list has closed up after the first one was
  // freed.
  TabbedForms(Module)[0]->Close();
  EXPECT_TRUE(PumpUntil([&] { return MainForm->Closes() == 1; }));
  EXPECT_TRUE(Module.ClosingTrayBarIcon());
}

// The wait for the runtime's child processes while closing.
class ProcessCheckTest : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    // The test keeps its own share of the engines double, so it can set the number of child
    // processes after the module has taken the services.
    Engines = std::make_shared<TEnginesDouble>();
    TMainModuleServices Services = TestServices();
    Services.Engines = Engines;
    Module = &MakeModule(std::move(Services));
    Module->AfterCreation();
    // The session is ending: the first pause is 100 ms as well.
    Module->SetEndingSession(true);
  }
  std::shared_ptr<TEnginesDouble> Engines;
  TMainDataModule* Module = nullptr;
};

TEST_F(ProcessCheckTest, ARuntimeThatNeverWindsDownStillLetsTheProgramCloseAfterElevenPulses) {
  // Nothing lowers this number during the test, so the wait can end only by running out of pulses.
  Engines->ChildProcesses = 5;
  Module->Perform(MDM_BKG_BROWSER_DESTROYED, 0, 0);
  EXPECT_EQ(Module->BrowserStatus(), TBkgBrowserStatus::bsDestroyed);
  // Eleven pulses of 100 ms: a busy machine may stretch them.
  ASSERT_TRUE(PumpUntil([&] { return MainForm->Closes() == 1; }, 20000));
  // The count stands at 10 although eleven pulses were needed: ten of them raised it from 0 to 10,
  // and the eleventh gave up and closed the program without counting.
  EXPECT_EQ(Module->ProcessCheckCount(), 10u);
  EXPECT_TRUE(Module->ClosingTrayBarIcon());
  // Longer than two further pulses of 100 ms, so a timer left running would show up as a second
  // close.
  Pump(250);
  EXPECT_EQ(MainForm->Closes(), 1);  // no pulse after the last
}

TEST_F(ProcessCheckTest, TheRuntimesOwnTwoProcessesEndTheWaitAtTheFirstPulse) {
  // Two child processes are accepted as wound down, so the first pulse closes at once and the
  // count stays 0. A limit below two would make the program sit through the full wait.
  Engines->ChildProcesses = 2;
  Module->Perform(MDM_BKG_BROWSER_DESTROYED, 0, 0);
  ASSERT_TRUE(PumpUntil([&] { return MainForm->Closes() == 1; }, 3000));
  EXPECT_EQ(Module->ProcessCheckCount(), 0u);
}

TEST_F(MainDataModuleMessages, AFlashRequestFlashesOnlyWhenForcedOrTheProgramIsNotInFront) {
  TMainDataModule& Module = MakeModule(TestServices());
  ASSERT_TRUE(Module.CreateTabbedForm(1));
  TTabbedForm* Window = TabbedForms(Module)[0];
  // The module's own window is reported as the one in front, so an unforced request has nothing to
  // announce. LPARAM 1 in the second message forces the flash all the same.
  SetForegroundWindowOverride([Window] { return Window->Handle(); });
  Module.Perform(DM_FLASH_WINDOW_MSG, 0, 0);
  EXPECT_TRUE(Screen->Flashes.empty());
  Module.Perform(DM_FLASH_WINDOW_MSG, 0, 1);
  ASSERT_EQ(Screen->Flashes.size(), 1u);
  EXPECT_EQ(Screen->Flashes[0].Window, Window->Handle());
  EXPECT_EQ(Screen->Flashes[0].Count, 5);
  EXPECT_EQ(Screen->Flashes[0].IntervalMs, 500);

  // A null handle means that none of the program's windows is in front. The recorded flashes are
  // not cleared in between, so the unforced request brings the total from 1 to 2.
  SetForegroundWindowOverride([] { return win::HWND{0}; });
  Module.Perform(DM_FLASH_WINDOW_MSG, 0, 0);
  EXPECT_EQ(Screen->Flashes.size(), 2u);
}

TEST_F(MainDataModuleMessages, TheContainerOfTheHiddenChromiumBrowserGoesOnItsMessage) {
  auto Engines = std::make_shared<TEnginesDouble>();
  // The engine kind is set before the module is built and AfterCreation runs, since the hidden
  // browser is expected to exist right after that.
  Engines->Chromium = true;
  TMainModuleServices Services = TestServices();
  Services.Engines = Engines;
  TMainDataModule& Module = MakeModule(std::move(Services));
  Module.AfterCreation();
  auto* Browser = dynamic_cast<TBkgBrowserDouble*>(Module.CEFWebBrowser());
  ASSERT_NE(Browser, nullptr);
  Module.Perform(CEF_DESTROY_CONTAINER, 0, 0);
  EXPECT_EQ(Browser->ContainersDestroyed, 1);
}

TEST_F(MainDataModuleMessages, ARestartClosesEverythingAndMarksTheRestart) {
  TMainDataModule& Module = MakeModule(TestServices());
  ASSERT_TRUE(StartModule(Module));
  ASSERT_TRUE(Module.CreateTabbedForm(1));
  // Several tabs, yet no question: the restart closes them all.
  Module.Perform(MDM_RESTART_APPLICATION, 0, 0);
  EXPECT_TRUE(MustRestart());
  // Checked without running the event loop: the message only begins the close, and the windows are
  // freed later by their own messages.
  EXPECT_EQ(Module.BrowserStatus(), TBkgBrowserStatus::bsClosingTabs);
  EXPECT_TRUE(Screen->Boxes.empty());
  // The freed windows' notices ask for the same close again.
  ASSERT_TRUE(PumpUntil([&] { return !Module.Forms().HasOpenTabbedForms() && MainForm->Closes() >= 1; }));
  SetMustRestart(false);
}

TEST_F(MainDataModuleMessages, TheDictionarySelectorsChoiceIsAppliedToTheBrowsersOnlyWhenConfirmed) {
  TMainModuleServices Services = TestServices();
  // The engines double is fetched before the services are moved into the module; afterwards the
  // local copy can no longer be relied on to hold it.
  const auto Engines = std::dynamic_pointer_cast<TEnginesDouble>(Services.Engines);
  ASSERT_NE(Engines, nullptr);
  TMainDataModule& Module = MakeModule(std::move(Services));
  ASSERT_TRUE(StartModule(Module));
  ASSERT_NE(Module.DownloadManager(), nullptr);
  // The selector stores into the module's manager, found through the main form.
  MainForm->Module = &Module;
  // Counts the log entries that start with "cef config" and end in 1. The checks use the
  // difference between two counts, so entries from start-up do not matter.
  const auto Updates = [&] {
    return Engines->Log.filter(QRegularExpression(QStringLiteral("^cef config .* 1$"))).size();
  };
  // Ok stores the checked first row and re-applies the configuration once; Cancel
  // keeps the setting and applies nothing.
  for (const bool Confirm : {true, false}) {
    SCOPED_TRACE(Confirm);
    // Both rounds start from "fr". Without this the Cancel round would begin with the value that
    // Ok had stored.
    ManagerSettings(Module.DownloadManager())->SetCEFWBSpellCheckerDicts(QStringLiteral("fr"));
    // Taken after the setting is written, so anything the setter itself might log is not mistaken
    // for an update by the dialog.
    const qsizetype Before = Updates();
    int Shown = 0;
    // Acts as the user while the dialog runs. A failed ASSERT in here leaves only the lambda, so
    // the Shown count checked afterwards is what proves that the right dialog appeared and was
    // answered.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Dialog = dynamic_cast<TSpellCheckerDictSelectorFrm*>(&aForm);
      ASSERT_NE(Dialog, nullptr);
      ++Shown;
      // The row is checked in the Cancel round as well, so there is a pending choice that Cancel
      // has to throw away.
      Dialog->SpellCheckingLbx->SetSelected(0, true);
      Confirm ? Dialog->OkBtnClick() : Dialog->CancelBtnClick();
    });
    Module.Perform(MDM_SHOW_DICT_SELECTOR, 0, 0);
    EXPECT_EQ(Shown, 1);
    const QString Stored = ManagerSettings(Module.DownloadManager())->CEFWBSpellCheckerDicts();
    EXPECT_EQ(Stored == QStringLiteral("fr"), !Confirm) << Stored.toStdString();
    EXPECT_FALSE(Stored.isEmpty());
    EXPECT_EQ(Updates() - Before, Confirm ? 1 : 0);
  }
}

}  // namespace
