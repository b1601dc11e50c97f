// The language manager and the add-language dialog, run by script against a
// service object whose settings thread keeps a temporary settings.db.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>

#include "ManagerTestDoubles.h"
#include "foundation/TestDialogService.h"
#include "i18n/ui/uAddLanguageFrm.h"
#include "i18n/ui/uLanguageManager.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/VclTestSupport.h"
#include "support/manager/ManagerFixture.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uDatabaseOwner.h"
#include "storage/settings/SettingsTestSupport.h"
#include "storage/settings/uSettingsDBThread.h"

namespace {

// Upper limit in milliseconds for each wait on the settings thread. The waits end as soon as their
// condition holds, so a passing run does not spend this time.
constexpr int kPatienceMs = 10000;

// Sends the press and the release straight to the widget that handles keys, which is the focus
// proxy when the control has one. sendEvent is synchronous, so the key handlers have run by the
// time this returns and a test can check the outcome on its next line.
void PressKey(TWinControl& aControl, int aQtKey, const QString& aText) {
  QWidget* Target = aControl.Widget()->focusProxy() ? aControl.Widget()->focusProxy() : aControl.Widget();
  QKeyEvent Press(QEvent::KeyPress, aQtKey, Qt::NoModifier, aText);
  QCoreApplication::sendEvent(Target, &Press);
  QKeyEvent Release(QEvent::KeyRelease, aQtKey, Qt::NoModifier, aText);
  QCoreApplication::sendEvent(Target, &Release);
}

int ComboIndexOf(const TComboBox& aBox, const QString& aText) {
  return static_cast<int>(aBox.Items().indexOf(aText));
}

class LanguageDialogs : public testing::Test {
 protected:
  // The translations are global and outlive a test, so they are put back to English here. The
  // tests compare captions, box titles and file filters as English text.
  void SetUp() override {
    EnsureApplication();
    GlobalTranslations().DefaultEnglishValues();
  }

  // The service object with a real settings thread started and ready. The
  // thread reads its settings and lists from an owner of the tests' own.
  std::unique_ptr<TManagerFixture> StartManager() {
    auto Manager = std::make_unique<TManagerFixture>(nullptr);
    // The factory has to be in place before StartThread asks for the thread. It captures this
    // fixture, which outlives the manager because each test holds the manager in a local variable.
    Manager->SetThreadFactory(TManagedThread::SettingsDB, [this](TDownloadManager&) -> std::unique_ptr<win::TThread> {
      auto Thread = CreateDatabaseThread<TSettingsDBThread>(&Owner, &Owner, &Owner, &Owner);
      Thread->SetUILanguage([] { return 9; });  // English, whatever the machine speaks
      return Thread;
    });
    Manager->StartThread(TManagedThread::SettingsDB);
    // EXPECT rather than ASSERT, since ASSERT can only be used in a function returning void. After
    // a timeout the failure is recorded and the manager is still returned.
    EXPECT_TRUE(RunQtUntil([&] { return Owner.StatusOf(DM_STATUS_SETTINGSDB_READY) == 1; }, kPatienceMs));
    return Manager;
  }

  // Reads the database file itself, so the result shows what was stored and not what a dialog
  // holds in memory. The file name is appended directly, which needs DataFolder() to end with a
  // separator.
  QByteArray Stored(const char* aSQL) {
    return SQLiteCli(Folders.DataFolder() + QStringLiteral("settings.db"), QString::fromLatin1(aSQL)).trimmed();
  }

  // Members are destroyed in reverse order, so the folders outlive the owner and the dialog
  // service.
  TPrivateDataFolders Folders;
  TTestSettingsOwner Owner;
  // The pointer stays null. The comma expression is there to run EnsureApplication() during
  // construction, before Service is built and well before SetUp.
  std::unique_ptr<TCustomForm> Keep = (EnsureApplication(), nullptr);
  TInstalledDialogService Service;
};

}  // namespace

// One script serves both dialogs: AddBtnClick in the manager's branch opens the add dialog, which
// enters the same lambda again and takes the first branch. The language count goes from 3 loaded
// to 4 after adding and 5 after importing, and the database must show 5 at the end.
TEST_F(LanguageDialogs, EditAddExportImportAndStoreAgainstTheSettingsThread) {
  std::unique_ptr<TManagerFixture> Manager = StartManager();
  QTemporaryDir Exports;
  const QString File = Exports.filePath(QStringLiteral("copy.tran"));
  QString English2;
  bool CloseRefused = false;
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    if (auto* Add = dynamic_cast<TAddLanguageFrm*>(&aForm)) {
      Add->LanguageCbx->SetItemIndex(ComboIndexOf(*Add->LanguageCbx, QStringLiteral("German (Germany)")));
      Add->CopyTranslationsLbx->SetItemIndex(0);
      Add->OkBtnClick(nullptr);
      return;
    }
    auto& Dialog = dynamic_cast<TLanguageManagerFrm&>(aForm);
    // The languages come from the settings thread, so nothing in the lists can be checked until
    // the status is 0. A failed ASSERT leaves just the lambda; the checks after Execute still run.
    ASSERT_TRUE(RunQtUntil([&] { return Dialog.Status() == 0; }, kPatienceMs)) << "languages loaded";
    EXPECT_EQ(Dialog.Caption(), QStringLiteral("Language manager"));
    ASSERT_EQ(Dialog.LanguagesLbx->Count(), 3);
    EXPECT_EQ(Dialog.LanguagesLbx->ItemIndex(), 0);
    EXPECT_EQ(Dialog.SelectedLanguage(), QStringLiteral("English"));
    EXPECT_EQ(Dialog.TranslationsLbx->Count(), 2053);
    ASSERT_TRUE(Dialog.GetTranslationText(0, 2, English2));

    // Escape discards an edit.
    Dialog.ShowEditor(2);
    ASSERT_TRUE(Dialog.TranslationsEdt->Visible());
    EXPECT_EQ(Dialog.TranslationsEdt->Text(), English2);
    Dialog.TranslationsEdt->SetText(QStringLiteral("Discarded"));
    PressKey(*Dialog.TranslationsEdt, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(Dialog.TranslationsEdt->Visible());
    QString Text;
    ASSERT_TRUE(Dialog.GetTranslationText(0, 2, Text));
    EXPECT_EQ(Text, English2);
    EXPECT_FALSE(Dialog.Modified());

    // Enter stores it.
    Dialog.ShowEditor(2);
    Dialog.TranslationsEdt->SetText(QStringLiteral("Datei"));
    PressKey(*Dialog.TranslationsEdt, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(Dialog.GetTranslationText(0, 2, Text));
    EXPECT_EQ(Text, QStringLiteral("Datei"));
    EXPECT_TRUE(Dialog.Modified());
    EXPECT_EQ(Dialog.TranslationsLbx->ItemIndex(), 2);

    // Enter in the list with no row selected edits the last slot.
    Dialog.TranslationsLbx->SetItemIndex(-1);
    Dialog.TranslationsLbx->SetFocus();
    PressKey(*Dialog.TranslationsLbx, Qt::Key_Return, QStringLiteral("\r"));
    // 2053 rows were counted above, so the last index is 2052.
    EXPECT_EQ(Dialog.TranslationIdx(), 2052);
    Dialog.HideEditor();

    Dialog.AddBtnClick(nullptr);
    ASSERT_EQ(Dialog.LanguageCount(), 4);
    EXPECT_EQ(Dialog.LanguagesLbx->ItemIndex(), 0) << "the selection stays on its row";
    // Adding did not move the selection, so the new row is picked by hand. Export works on the
    // selected language, as the suggested file name below shows.
    Dialog.LanguagesLbx->SetItemIndex(3);
    EXPECT_EQ(Dialog.SelectedLanguage(), QStringLiteral("German (Germany)"));

    Service->FileAnswers = {File};
    Dialog.ExportBtnClick(nullptr);
    ASSERT_EQ(Service->FileDialogs.size(), 1u);
    EXPECT_EQ(Service->FileDialogs[0].Kind, TFileDialogKind::Save);
    EXPECT_EQ(Service->FileDialogs[0].Options.FileName, QStringLiteral("German (Germany).tran"));
    EXPECT_EQ(Service->FileDialogs[0].Options.Filter, QStringLiteral("Translation files|*.tran"));
    EXPECT_TRUE(QFileInfo::exists(File));
    Service->FileAnswers = {File};
    Dialog.ImportBtnClick(nullptr);
    // Importing the file just exported appends a second language of the same name instead of
    // replacing the first, hence 5 here and 2 in the last query of the test.
    EXPECT_EQ(Dialog.LanguageCount(), 5);
    // Entry 0 is the export and entry 1 the import, which starts in the folder the export used.
    EXPECT_EQ(Service->FileDialogs[1].Options.InitialDir, Exports.path() + u'/');
    // A file that cannot be read adds nothing and says so.
    Service->FileAnswers = {Exports.filePath(QStringLiteral("gone.tran"))};
    Dialog.ImportBtnClick(nullptr);
    EXPECT_EQ(Dialog.LanguageCount(), 5);
    ASSERT_EQ(Service->Boxes.size(), 1u);
    EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Error"));
    EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("There was an error loading the translations."));
    // Cleared so that the empty check after Execute covers the store alone.
    Service->Boxes.clear();

    Dialog.OkBtnClick(nullptr);
    // OK merely begins the store. The dialog stays up until the thread replies, and a Close in
    // between must leave it visible.
    EXPECT_TRUE(Dialog.Saving());
    Dialog.Close();  // the close button while the store runs
    CloseRefused = Dialog.Visible();
    ASSERT_TRUE(RunQtUntil([&] { return !Dialog.Visible(); }, kPatienceMs)) << "the store's reply closes";
  });
  TLanguageManagerFrmViewer Launcher;
  EXPECT_TRUE(Launcher.Execute(Manager->Get()));
  EXPECT_TRUE(CloseRefused);
  EXPECT_EQ(Launcher.Dialog(), nullptr);
  EXPECT_TRUE(Service->Boxes.empty());
  EXPECT_EQ(Stored("SELECT count(*) FROM languages;"), QByteArray("5"));
  EXPECT_EQ(Stored("SELECT count(*) FROM languages WHERE lang_name = 'German (Germany)';"), QByteArray("2"));
}

// Add on an empty list must not open the add dialog: the script casts the form by reference, so
// another form would throw std::bad_cast. The thread's refusal arrives as a message box and the
// dialog still closes, so a true answer from Execute does not prove that anything was stored.
TEST_F(LanguageDialogs, AnEmptySetIsRefusedByTheThreadYetTheLauncherAnswersTrue) {
  std::unique_ptr<TManagerFixture> Manager = StartManager();
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto& Dialog = dynamic_cast<TLanguageManagerFrm&>(aForm);
    ASSERT_TRUE(RunQtUntil([&] { return Dialog.Status() == 0; }, kPatienceMs));
    while (Dialog.LanguageCount() > 0) Dialog.RemoveBtnClick(nullptr);
    Dialog.AddBtnClick(nullptr);  // nothing to copy from: nothing happens
    Dialog.OkBtnClick(nullptr);
    ASSERT_TRUE(RunQtUntil([&] { return !Dialog.Visible(); }, kPatienceMs));
  });
  TLanguageManagerFrmViewer Launcher;
  EXPECT_TRUE(Launcher.Execute(Manager->Get()));
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Database error"));
  EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("There was an error saving the translations."));
  EXPECT_EQ(Stored("SELECT count(*) FROM languages;"), QByteArray("3")) << "the stored languages stay";
}

TEST_F(LanguageDialogs, OkWithoutAChangeAndCancelAnswerFalse) {
  std::unique_ptr<TManagerFixture> Manager = StartManager();
  // The first pass presses OK on an unchanged set, the second presses Cancel.
  for (const bool Cancel : {false, true}) {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto& Dialog = dynamic_cast<TLanguageManagerFrm&>(aForm);
      ASSERT_TRUE(RunQtUntil([&] { return Dialog.Status() == 0; }, kPatienceMs));
      if (Cancel)
        Dialog.CancelBtnClick(nullptr);
      else
        Dialog.OkBtnClick(nullptr);
    });
    TLanguageManagerFrmViewer Launcher;
    EXPECT_FALSE(Launcher.Execute(Manager->Get())) << Cancel;
  }
  TLanguageManagerFrmViewer Launcher;
  // No script is installed at this point, so a null service has to be turned down without a dialog
  // to drive.
  EXPECT_FALSE(Launcher.Execute(nullptr));
}

// The first name differs from the combo box entry in case alone, so refusing it shows that the
// comparison ignores case.
TEST_F(LanguageDialogs, TheAddDialogRefusesTheSourceNameInAnyCaseAndHandsBackArabic) {
  const QStringList Names = {QStringLiteral("ENGLISH (united states)"), QStringLiteral("Deutsch")};
  bool StayedOpen = false;
  {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto& Add = dynamic_cast<TAddLanguageFrm&>(aForm);
      EXPECT_EQ(Add.Caption(), QStringLiteral("Add new language"));
      EXPECT_EQ(Add.LanguageCbx->Text(), QStringLiteral("Arabic"));
      EXPECT_EQ(Add.CopyTranslationsLbx->Items(), Names);
      Add.LanguageCbx->SetItemIndex(ComboIndexOf(*Add.LanguageCbx, QStringLiteral("English (United States)")));
      Add.OkBtnClick(nullptr);
      // Noted before Escape closes the dialog, because the form's state is out of reach once
      // Execute returns.
      StayedOpen = Add.Visible();
      PressKey(*Add.LanguageCbx, Qt::Key_Escape, QStringLiteral("\x1b"));
    });
    TAddLanguageFrmViewer Launcher;
    EXPECT_FALSE(Launcher.Execute(nullptr, &Names));
  }
  EXPECT_TRUE(StayedOpen);
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Language error"));

  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto& Add = dynamic_cast<TAddLanguageFrm&>(aForm);
    Add.LanguageCbx->SetFocus();
    // Nothing is chosen beforehand, so the values checked below are the dialog's defaults.
    PressKey(*Add.LanguageCbx, Qt::Key_Return, QStringLiteral("\r"));  // Enter is OK
  });
  TAddLanguageFrmViewer Launcher;
  EXPECT_TRUE(Launcher.Execute(nullptr, &Names));
  EXPECT_EQ(Launcher.LangIdx(), 0);
  EXPECT_EQ(Launcher.LangCode(), 1);
  EXPECT_EQ(Launcher.LangSubCode(), 0);
  EXPECT_EQ(Launcher.LangName(), QStringLiteral("Arabic"));
  // The script would still accept with Enter here, so false comes from the missing name list.
  EXPECT_FALSE(Launcher.Execute(nullptr, nullptr));
}
