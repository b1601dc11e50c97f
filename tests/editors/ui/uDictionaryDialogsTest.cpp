// The dictionary dialogs: the add-dictionary dialog's languages, buttons and
// closing rules around a download (with a dictionary served by nginx on
// loopback ending up in the editor's languages menu), portable mode on a
// read-only folder, and the selector of the Chromium engine's languages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ArchiveFixtures.h"
#include "DialogTestSupport.h"
#include "FetchManagerHarness.h"
#include "editors/ui/uAddDictionaryFrm.h"
#include "editors/ui/uMsgEditorPanel.h"
#include "editors/ui/uSpellCheckerDictSelectorFrm.h"
#include "editors/ui/uSpellCheckerLink.h"
#include "foundation/uStartUpFlags.h"
#include "i18n/uLanguageCodes.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uSpellingCalls.h"
#include "support/manager/ManagerFixture.h"
#include "storage/core/uMessageNumbers.h"
#include "support/NginxServer.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uMenuItemEx.h"
#include "service/manager/uManagerSettings.h"

namespace {

TEST(AddDictionaryLanguages, SixtyOneEntriesOfTheLanguageTable) {
  const QStringList& Languages = AddDictionaryLanguages();
  ASSERT_EQ(Languages.size(), 61);
  EXPECT_EQ(Languages.first(), QStringLiteral("Afrikaans (South Africa)"));
  EXPECT_EQ(Languages[16], QStringLiteral("English (United States)"));
  EXPECT_EQ(Languages.last(), QStringLiteral("Zulu (South Africa)"));
  const TLanguageCodeList Table;
  // A negative index means that the description is missing from the table.
  for (const QString& Language : Languages) EXPECT_GE(Table.SearchDescription(Language), 0) << Language.toStdString();
}

// Each test gets a started harness whose manager the main form points to. TearDown clears that
// pointer before it stops the harness, so the form is not left pointing at a manager that is going
// away. It also sets the stalled-download limit, which is static, so a value chosen by one test
// does not reach the next.
class DictionaryDialogs : public testing::Test {
 protected:
  void SetUp() override { Main.Form->Manager = &FHarness.Start(); }
  void TearDown() override {
    Main.Form->Manager = nullptr;
    FHarness.Stop();
    TAddDictionaryFrm::SetStalledDownloadMs(120000);
  }
  TDownloadManager& Manager() { return FHarness.Manager(); }
  // Sets the row and then calls the click handler itself, as the dialog's buttons are expected to
  // react to it. A text that is not in the list gives index -1.
  static void Select(TListBoxEx& aList, const QString& aText) {
    aList.SetItemIndex(static_cast<int>(aList.Items().indexOf(aText)));
    if (aList.OnClick) aList.OnClick(&aList);
  }

  // Members are destroyed in reverse order: the form first, then the harness, and the folder with
  // its files last.
  QTemporaryDir FFolder;
  TFetchManagerHarness FHarness;
  TMainFormScope Main;
};

TEST_F(DictionaryDialogs, ADownloadKeepsTheDialogOpenUntilItEnds) {
  TAddDictionaryFrmViewer Viewer;
  bool Ran = false;
  // The lambda is called with the dialog while Viewer.Execute runs. Ran records that it was
  // called; without it, a dialog that never opened would skip all the checks inside unnoticed.
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    Ran = true;
    // The cast to a reference throws if another kind of form was opened.
    auto& Dialog = dynamic_cast<TAddDictionaryFrm&>(aForm);
    EXPECT_FALSE(Dialog.OkBtn->Enabled());
    EXPECT_EQ(Dialog.Caption(), GlobalTranslations().GetItem(1264));
    Select(*Dialog.LanguagesLb, QStringLiteral("English (United Kingdom)"));
    EXPECT_TRUE(Dialog.OkBtn->Enabled());
    Dialog.OkBtnClick();
    EXPECT_EQ(Dialog.Status(), 2);
    EXPECT_FALSE(Dialog.OkBtn->Enabled());
    EXPECT_FALSE(Dialog.CancelBtn->Enabled());
    // Neither the title bar's close nor Escape (the disabled Cancel) ends it.
    Dialog.Close();
    EXPECT_EQ(Dialog.ModalResult(), mrNone);
    // The end of the download does, successful or not.
    Dialog.Perform(RESOURCE_FINISHED_JOB_MSG, 0, 0);
    EXPECT_NE(Dialog.ModalResult(), mrNone);
  });
  // No server is set: the download is queued and fails; the launcher still reports it.
  ManagerSettings(&Manager())->SetDictionaryServerURI(QStringLiteral("http://127.0.0.1:9"));
  EXPECT_TRUE(Viewer.Execute(Main.Form.get()));
  EXPECT_TRUE(Ran);
}

TEST_F(DictionaryDialogs, AStalledDownloadNoLongerHoldsTheDialog) {
  // With a limit of 0 the download counts as stalled at once, so the same Close that the test
  // above sees refused now ends the dialog.
  TAddDictionaryFrm::SetStalledDownloadMs(0);
  TAddDictionaryFrmViewer Viewer;
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto& Dialog = dynamic_cast<TAddDictionaryFrm&>(aForm);
    Select(*Dialog.LanguagesLb, QStringLiteral("Czech"));
    Dialog.OkBtnClick();
    // A failed ASSERT leaves only this lambda; the test goes on after Execute.
    ASSERT_EQ(Dialog.Status(), 2);
    Dialog.Close();
    EXPECT_NE(Dialog.ModalResult(), mrNone);
  });
  // Must come before Execute, because the runner starts the download inside that call.
  ManagerSettings(&Manager())->SetDictionaryServerURI(QStringLiteral("http://127.0.0.1:9"));
  EXPECT_TRUE(Viewer.Execute(Main.Form.get()));
}

TEST_F(DictionaryDialogs, PortableModeOnAReadOnlyFolderNeverOpensIt) {
  SetStartUpFlags(true, false);
  bool Ran = false;
  // Execute returning false could also mean a cancelled dialog; Ran staying false shows that none
  // was opened.
  const TRunnerScope Runner([&](TCustomForm&) { Ran = true; });
  TAddDictionaryFrmViewer Viewer;
  EXPECT_FALSE(Viewer.Execute(Main.Form.get()));
  EXPECT_FALSE(Ran);
  // The flags outlive the test, so they are set again for the tests that follow. The checks above
  // are EXPECTs, which do not return early and so cannot skip this line.
  SetStartUpFlags(false, true);
}

TEST_F(DictionaryDialogs, ServedArchiveEndsUpInTheLanguagesMenu) {
  TNginxServer Nginx(FFolder.path() + QStringLiteral("/nginx"));
  QDir(Nginx.DocumentRoot()).mkpath(QStringLiteral("spellchk"));
  const QString Stage = FFolder.path() + QStringLiteral("/work");
  QDir(Stage).mkpath(QStringLiteral("stage"));
  // The installed en_US files are packed under the name en_GB, so the test needs no British
  // dictionary on the machine.
  for (const char* Extension : {".aff", ".dic"})
    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/hunspell/en_US") + QLatin1String(Extension),
                            Stage + QStringLiteral("/stage/en_GB") + QLatin1String(Extension)));
  // The archive's name has a hyphen, while the files inside it have an underscore.
  QFile Archive(Nginx.DocumentRoot() + QStringLiteral("/spellchk/en-GB.zip"));
  ASSERT_TRUE(Archive.open(QIODevice::WriteOnly));
  Archive.write(ZipOf(Stage, {QStringLiteral("en_GB.aff"), QStringLiteral("en_GB.dic")}));
  // Closing writes out what is still buffered, so the server finds the whole archive.
  Archive.close();
  ASSERT_TRUE(Nginx.Start()) << Nginx.Error().toStdString();
  // A service object whose spell-checker row runs the real thread, blind to the
  // machine's own dictionaries: only the download may bring en_GB.
  const QString NoSystem = FFolder.path() + QStringLiteral("/no-system/");
  ASSERT_TRUE(QDir().mkpath(NoSystem));
  // SetUp has already started the harness once. The form's pointer is set again from this second
  // Start, and the server address is written only after it. The lambda holds its own copy of the
  // folder name.
  Main.Form->Manager = &FHarness.Start(false, false, false, [NoSystem](TManagerFixture& aManager) {
    RegisterSpellChecker(*aManager.Get(), NoSystem);
  });
  ManagerSettings(&Manager())->SetDictionaryServerURI(QStringLiteral("http://127.0.0.1:%1").arg(Nginx.HttpPort()));
  // The post is repeated until it succeeds, which shows that the spell-checker thread takes
  // messages before the dialog relies on it.
  ASSERT_TRUE(win::RunUntil(
      [&] {
        return win::PostThreadMessage(FHarness.Fixture().ThreadID(TManagedThread::SpellChecker), win::WM_APP, 0, 0);
      },
      5000));

  // An editor whose languages menu the reload rebuilds.
  auto Form = TComponent::Create<TCustomForm>();
  Form->Show();
  auto Editor = TComponent::Create<TMsgEditorPanel>();
  Editor->SetParent(Form.get());
  Editor->SetBounds(0, 0, 600, 200);
  Editor->AfterCreation();

  TAddDictionaryFrmViewer Viewer;
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto& Dialog = dynamic_cast<TAddDictionaryFrm&>(aForm);
    Select(*Dialog.LanguagesLb, QStringLiteral("English (United Kingdom)"));
    Dialog.OkBtnClick();
    // Here the end of the real download has to close the dialog, unlike the first dialog test,
    // which sends the finishing message by hand. Events are handled while waiting.
    EXPECT_TRUE(RunQtUntil([&] { return Dialog.ModalResult() != mrNone; }, 20000));
  });
  ASSERT_TRUE(Viewer.Execute(Main.Form.get()));
  // This shows only that the file was unpacked; the manager's list of dictionaries is refreshed by
  // the request below.
  EXPECT_TRUE(QFileInfo::exists(DefaultDictionaryPath() + QStringLiteral("en_GB.dic")));
  // The tab asks for the reload and rebuilds its editors' menus on the answer.
  ASSERT_TRUE(SpellingCalls(&Manager())->SpellChecker_FindDictionaries(Main.Form->Handle()));
  // The request returns before the search is done, so the list is asked for again until it holds
  // en_GB. A failed call counts as not ready, and each try starts with a fresh list.
  ASSERT_TRUE(RunQtUntil([&] {
    QStringList Dictionaries;
    return SpellingCalls(&Manager())->GetAvlblDics(&Dictionaries) && Dictionaries.contains(QStringLiteral("en_GB"));
  }, 20000));
  // The test takes the tab's part and rebuilds the menu itself; done before the wait above, it
  // could still show the old list.
  Editor->CreateLanguagesSubMenu();
  QStringList Captions;
  for (int I = 0; I < Editor->LanguagesMI()->Count(); ++I) Captions.append(Editor->LanguagesMI()->Items(I)->Caption());
  EXPECT_TRUE(Captions.contains(QStringLiteral("English (United Kingdom)"))) << Captions.join(", ").toStdString();
  Editor.reset();
  EXPECT_TRUE(Nginx.Stop());
}

TEST_F(DictionaryDialogs, SelectorReadsAndWritesTheEnginesLanguages) {
  const TLanguageCodeList Table;
  // Returns the texts of the ticked rows, in the order of the list.
  auto Checked = [](TSpellCheckerDictSelectorFrm& aDialog) {
    QStringList Rows;
    for (int I = 0; I < aDialog.SpellCheckingLbx->Count(); ++I)
      if (aDialog.SpellCheckingLbx->Selected(I)) Rows.append(aDialog.SpellCheckingLbx->Items().value(I));
    return Rows;
  };
  struct TCase {
    QString Setting;
    // Rows expected to be ticked. For "fr, en-gb" it is 1: "fr" has no row, while "en-gb" finds
    // one in spite of its lower case and the space before it.
    int CheckedCount;
  };
  // "fr" is in the table but has no Chromium dictionary; "xx-YY" is not in it.
  const TCase Cases[] = {{QStringLiteral("en-GB, fr-FR"), 2},
                         {QStringLiteral("fr, en-gb"), 1},
                         {QStringLiteral("xx-YY"), 0},
                         {QString(), 0}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Setting.toStdString());
    ManagerSettings(&Manager())->SetCEFWBSpellCheckerDicts(Case.Setting);
    TSpellCheckerDictSelectorLauncher Launcher;
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto& Dialog = dynamic_cast<TSpellCheckerDictSelectorFrm&>(aForm);
      EXPECT_EQ(Dialog.Caption(), GlobalTranslations().GetItem(1666));
      EXPECT_EQ(Checked(Dialog).size(), Case.CheckedCount);
      // Every row has a Chromium dictionary.
      for (int I = 0; I < Dialog.SpellCheckingLbx->Count(); ++I)
        EXPECT_TRUE(Table.GetItem(Table.SearchDescription(Dialog.SpellCheckingLbx->Items().value(I))).HasBDIC);
      // Nothing was changed in the dialog, so OK must store as many tags as were read as ticked.
      Dialog.OkBtnClick();
    });
    EXPECT_TRUE(Launcher.Execute(Main.Form.get()));
    // What was checked is stored back, tags in table order; nothing checked stores an empty setting.
    const QString Stored = ManagerSettings(&Manager())->CEFWBSpellCheckerDicts();
    // Splitting an empty string gives one empty part, not none, so the empty setting is counted as
    // 0 separately.
    EXPECT_EQ(Stored.isEmpty() ? 0 : Stored.split(QLatin1Char(',')).size(), Case.CheckedCount) << Stored.toStdString();
  }
  // Cancel leaves the setting alone.
  ManagerSettings(&Manager())->SetCEFWBSpellCheckerDicts(QStringLiteral("fr"));
  TSpellCheckerDictSelectorLauncher Launcher;
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto& Dialog = dynamic_cast<TSpellCheckerDictSelectorFrm&>(aForm);
    // Ticking a row makes the check below meaningful: "fr" has no row of its own, so storing the
    // ticked rows would have replaced it.
    Dialog.SpellCheckingLbx->SetSelected(0, true);
    Dialog.CancelBtnClick();
  });
  EXPECT_FALSE(Launcher.Execute(Main.Form.get()));
  EXPECT_EQ(ManagerSettings(&Manager())->CEFWBSpellCheckerDicts(), QStringLiteral("fr"));
}

}  // namespace
