// The domain list editor offscreen, driven as a user drives it through the modal
// runner: the domain check, adding, editing and removing through the input box,
// import and export through real files, and Cancel, which leaves the caller's
// list alone. The service object opens it for the cookie-allowed domains through
// the launcher the program registers.
#include "resources/ui/uDomainEditorFrm.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "ManagerTestDoubles.h"
#include "foundation/TestDialogService.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/VclTestSupport.h"
#include "resources/ui/uResourceForms.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "service/manager/uManagerSettings.h"
#include "support/manager/ManagerFixture.h"

namespace {

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray ReadAll(const QString& aPath) {
  QFile File(aPath);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// Opened without text mode, so line ends and byte order marks reach the disk as given. A short
// write counts as failure.
bool WriteAll(const QString& aPath, const QByteArray& aBytes) {
  QFile File(aPath);
  return File.open(QIODevice::WriteOnly | QIODevice::Truncate) && File.write(aBytes) == aBytes.size();
}

// Run stands in for the user: it installs a modal runner, launches the editor and returns the
// launcher's answer. Tests put the input box answers into Typed beforehand and read InputCaptions
// afterwards.
class DomainEditor : public testing::Test {
 protected:
  // Captions are compared as English text, so the default strings must be loaded before a form is
  // built.
  void SetUp() override {
    GlobalTranslations().DefaultEnglishValues();
    ASSERT_TRUE(Folder.isValid());
  }
  // Runs the editor over aDomains with aScript as the user; the input box, when it
  // opens, types the next of Typed (or cancels when none is left).
  bool Run(QStringList& aDomains, const std::function<void(TDomainEditorFrm&)>& aScript) {
    // The runner is called for the editor and again, nested inside the script, for an input box
    // the script opens. The dynamic type of the form tells the two apart. It must be installed
    // before Execute, which opens the editor.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      if (auto* Input = dynamic_cast<TDoubleInputBox*>(&aForm)) {
        // Recorded before anything is typed, so the third part is the text the box was opened
        // with.
        InputCaptions.append(Input->Caption() + u'|' + Input->Label1->Caption() + u'|' + Input->Edit1->Text());
        if (Typed.isEmpty()) {
          Input->CancelBtnClick(Input->CancelBtn);
          return;
        }
        Input->Edit1->SetText(Typed.takeFirst());
        Input->OkBtnClick(Input->OkBtn);
        return;
      }
      auto* Editor = dynamic_cast<TDomainEditorFrm*>(&aForm);
      // A failed ASSERT leaves only this lambda, not the test.
      ASSERT_NE(Editor, nullptr);
      aScript(*Editor);
      // A script that pressed neither Ok nor Cancel ends as if the user had closed the window.
      if (Editor->ModalResult() == mrNone) Editor->Close();
    });
    TDomainEditorLauncher Launcher;
    return Launcher.Execute(nullptr, QStringLiteral("Allowed domains"), &aDomains);
  }
  static void Select(TDomainEditorFrm& aEditor, std::initializer_list<int> aRows) {
    // The focused item first: setting it selects that item alone.
    if (aRows.size() > 0) aEditor.DomainLb->SetItemIndex(*aRows.begin());
    // Clears the selection left by the focused item, so exactly the rows in aRows end up selected.
    // An empty list deselects everything.
    for (int Row = 0; Row < aEditor.DomainLb->Count(); ++Row) aEditor.DomainLb->SetSelected(Row, false);
    for (int Row : aRows) aEditor.DomainLb->SetSelected(Row, true);
    // The tests read Enabled() right after this, so the buttons are brought up to date for the new
    // selection here.
    aEditor.UpdateToolButtons();
  }

  QTemporaryDir Folder;
  TMainFormScope Main;
  TInstalledDialogService Service;
  // Consumed from the front, one entry for each input box that opens.
  QStringList Typed;
  // Gets one "caption|label|preset" entry per input box, cancelled ones included.
  QStringList InputCaptions;
};

}  // namespace

TEST(DomainEditorCheck, ADomainIsLowerCasedTrimmedAndNeedsThreeCharactersWithADot) {
  struct TCase {
    const char* Given;
    const char* Normal;
    bool Valid;
  };
  // "a.b" is the shortest accepted form, "ab" is too short and "localhost" has no dot. ". . a.b .
  // ." becomes ". a.b .": the outer dots go, then the spaces behind them, and the dots uncovered
  // by that stay.
  for (const TCase& Case : {TCase{"  ..WWW.Example.COM.. ", "www.example.com", true}, TCase{"a.b", "a.b", true},
                            TCase{"ab", "ab", false}, TCase{"localhost", "localhost", false},
                            TCase{". . a.b . .", ". a.b .", true}, TCase{"...", "", false}, TCase{"", "", false},
                            TCase{" .x. ", "x", false}}) {
    QString Domain = QString::fromLatin1(Case.Given);
    // The argument is changed in place even when the answer is false: " .x. " is refused but comes
    // back as "x".
    EXPECT_EQ(TDomainEditorFrm::ValidateDomain(Domain), Case.Valid) << Case.Given;
    EXPECT_EQ(Domain, QString::fromLatin1(Case.Normal)) << Case.Given;
  }
}

TEST_F(DomainEditor, CancelReturnsFalseAndLeavesTheListWhateverWasEdited) {
  // Given out of order on purpose. The editor shows a sorted copy, so finding b.test first
  // afterwards proves that neither the sorting nor the clearing reached the caller.
  QStringList Domains = {QStringLiteral("b.test"), QStringLiteral("a.test")};
  EXPECT_FALSE(Run(Domains, [](TDomainEditorFrm& aEditor) {
    EXPECT_EQ(aEditor.Caption(), QStringLiteral("Allowed domains"));
    EXPECT_EQ(aEditor.Domains(), (QStringList{QStringLiteral("a.test"), QStringLiteral("b.test")})) << "sorted";
    EXPECT_EQ(aEditor.OkBtn->Caption(), QStringLiteral("Ok"));
    EXPECT_EQ(aEditor.CancelBtn->Caption(), QStringLiteral("Cancel"));
    EXPECT_EQ(aEditor.ImportFileBtn->Hint(), QStringLiteral("Import"));
    EXPECT_FALSE(aEditor.RemoveBtn->Enabled()) << "nothing selected";
    EXPECT_FALSE(aEditor.EditBtn->Enabled());
    aEditor.ClearBtnClick(aEditor.ClearBtn);
    EXPECT_EQ(aEditor.DomainLb->Count(), 0);
    aEditor.CancelBtnClick(aEditor.CancelBtn);
  }));
  EXPECT_EQ(Domains, (QStringList{QStringLiteral("b.test"), QStringLiteral("a.test")}));
  QStringList Closed = Domains;
  // The script presses no closing button, so Run closes the window and the cleared list must be
  // discarded as with Cancel.
  EXPECT_FALSE(Run(Closed, [](TDomainEditorFrm& aEditor) { aEditor.ClearBtnClick(aEditor.ClearBtn); }))
      << "closing the window is no confirmation";
  EXPECT_EQ(Closed, Domains);
  TDomainEditorLauncher Launcher;
  // Without a list to edit the launcher answers false.
  EXPECT_FALSE(Launcher.Execute(nullptr, QString(), nullptr));
}

TEST_F(DomainEditor, AddEditAndRemoveKeepTheListSortedAndFreeOfBadOrRepeatedDomains) {
  QStringList Domains = {QStringLiteral("m.test"), QStringLiteral("c.test")};
  // The first three answers go to the Add clicks, the fourth to the first edit and the fifth to
  // the second. Changing the number of clicks shifts all later answers.
  Typed = {QStringLiteral(" .ZZ.Example.ORG. "), QStringLiteral("ab"), QStringLiteral("C.TEST"),
           QStringLiteral("b.test"), QStringLiteral("m.test")};
  EXPECT_TRUE(Run(Domains, [&](TDomainEditorFrm& aEditor) {
    // The first answer is normalised to zz.example.org and added. "ab" fails the domain check, and
    // "C.TEST" becomes c.test, which is already listed.
    for (int I = 0; I < 3; ++I) aEditor.AddBtnClick(aEditor.AddBtn);
    EXPECT_EQ(aEditor.Domains(),
              (QStringList{QStringLiteral("c.test"), QStringLiteral("m.test"), QStringLiteral("zz.example.org")}))
        << "a bad domain and a repeated one are dropped without a word";
    // Edit the selected entry: it moves to its sorted place.
    Select(aEditor, {2});
    EXPECT_TRUE(aEditor.EditBtn->Enabled());
    // Takes b.test from Typed: it replaces zz.example.org in row 2 and sorts to row 0.
    aEditor.EditBtnClick(aEditor.EditBtn);
    EXPECT_EQ(aEditor.Domains(),
              (QStringList{QStringLiteral("b.test"), QStringLiteral("c.test"), QStringLiteral("m.test")}));
    // An edit into a domain listed already changes nothing.
    Select(aEditor, {0});
    // Takes m.test, which is already in the list, so b.test keeps its place.
    aEditor.EditBtnClick(aEditor.EditBtn);
    EXPECT_EQ(aEditor.Domains().first(), QStringLiteral("b.test"));
    // Remove every selected entry.
    Select(aEditor, {0, 2});
    // Rows 0 and 2 hold b.test and m.test, which leaves c.test alone.
    aEditor.RemoveBtnClick(aEditor.RemoveBtn);
    EXPECT_EQ(aEditor.Domains(), QStringList{QStringLiteral("c.test")});
    aEditor.OkBtnClick(aEditor.OkBtn);
  }));
  EXPECT_EQ(Domains, QStringList{QStringLiteral("c.test")});
  // Guards the index 3 used below. Entries 0 to 2 come from Add, entry 3 from the first edit.
  ASSERT_GE(InputCaptions.size(), 4);
  EXPECT_EQ(InputCaptions[0], QStringLiteral("Allowed domains|Domain|"));
  EXPECT_EQ(InputCaptions[3], QStringLiteral("Allowed domains|Domain|zz.example.org")) << "Edit presets the entry";
}

TEST_F(DomainEditor, ExportAndImportRoundTripThroughTextFiles) {
  const QString Exported = Folder.path() + QStringLiteral("/domains.txt");
  QStringList Domains = {QStringLiteral("b.test"), QStringLiteral("a.test"), QStringLiteral("müller.example")};
  EXPECT_FALSE(Run(Domains, [&](TDomainEditorFrm& aEditor) {
    // Export writes the editor's sorted list straight to disk, so the file remains although the
    // dialog is cancelled afterwards.
    ASSERT_TRUE(aEditor.ExportToFile(Exported));
    aEditor.CancelBtnClick(aEditor.CancelBtn);
  }));
  // The ü is the single byte FC, there is no mark in front, and the last line ends with CR LF too.
  EXPECT_EQ(ReadAll(Exported), QByteArray("a.test\r\nb.test\r\nm\xFCller.example\r\n"))
      << "in the system's ANSI code page (1252 here)";

  // A domain that code page cannot hold: UTF-8 with its mark, so nothing is lost.
  const QString Unicode = Folder.path() + QStringLiteral("/unicode.txt");
  QStringList Cyrillic = {QStringLiteral("пример.рф"), QStringLiteral("a.test")};
  EXPECT_FALSE(Run(Cyrillic, [&](TDomainEditorFrm& aEditor) {
    ASSERT_TRUE(aEditor.ExportToFile(Unicode));
    aEditor.CancelBtnClick(aEditor.CancelBtn);
  }));
  // One domain outside the code page switches the whole file to UTF-8, and the three mark bytes EF
  // BB BF come first.
  EXPECT_EQ(ReadAll(Unicode), QByteArray("\xEF\xBB\xBF") + QStringLiteral("a.test\r\nпример.рф\r\n").toUtf8());

  // A file of another program: UTF-16 with its mark, leading dots, a trailing dot,
  // an empty line and domains listed already.
  const QString Foreign = Folder.path() + QStringLiteral("/foreign.txt");
  QByteArray Utf16("\xFF\xFE");
  // Mixes CR LF with a bare LF, so both line ends must be understood.
  const QString Text = QStringLiteral("..Shop.Example.NET.\r\n\r\n  B.TEST\nnew.test\r\n");
  // Each UTF-16 unit takes two bytes. They are copied in the machine's own order, which fits the
  // FF FE mark on a little-endian machine.
  Utf16.append(reinterpret_cast<const char*>(Text.utf16()), Text.size() * 2);
  ASSERT_TRUE(WriteAll(Foreign, Utf16));

  QStringList Empty;
  EXPECT_TRUE(Run(Empty, [&](TDomainEditorFrm& aEditor) {
    // Reading back the file without a mark must turn FC into ü again.
    aEditor.ImportFromFile(Exported);
    EXPECT_EQ(aEditor.Domains(), (QStringList{QStringLiteral("a.test"), QStringLiteral("b.test"),
                                              QStringLiteral("müller.example")}));
    aEditor.ImportFromFile(Exported);
    EXPECT_EQ(aEditor.DomainLb->Count(), 3) << "an import of listed domains changes nothing";
    // A file that does not exist leaves the list as it is.
    aEditor.ImportFromFile(Folder.path() + QStringLiteral("/missing.txt"));
    EXPECT_EQ(aEditor.DomainLb->Count(), 3);
    // Of its four lines the empty one is skipped and B.TEST matches the listed b.test, so two are
    // added and the count goes from 3 to 5. The next import adds only the Cyrillic domain, as
    // a.test is known.
    aEditor.ImportFromFile(Foreign);
    aEditor.ImportFromFile(Unicode);
    aEditor.OkBtnClick(aEditor.OkBtn);
  }));
  EXPECT_EQ(Empty, (QStringList{QStringLiteral("a.test"), QStringLiteral("b.test"), QStringLiteral("müller.example"),
                                QStringLiteral("new.test"), QStringLiteral("shop.example.net."),
                                QStringLiteral("пример.рф")}))
      << "an imported line keeps its trailing dot";
}

TEST_F(DomainEditor, TheFileButtonsAskForTheFileAndExportAsksBeforeReplacingOne) {
  TPrivateDataFolders Data;
  TManagerFixture Manager(nullptr);
  // The editor's start folder for saving is compared below with this manager's downloads folder.
  Main.Form->Manager = Manager.Get();
  const QString Exported = Folder.path() + QStringLiteral("/out.txt");
  const QString Source = Folder.path() + QStringLiteral("/in.txt");
  ASSERT_TRUE(WriteAll(Source, "from.file\r\n"));
  // The target must exist already, otherwise the question about replacing it would have no cause.
  ASSERT_TRUE(WriteAll(Exported, "old\r\n"));
  QStringList Domains = {QStringLiteral("a.test")};
  EXPECT_TRUE(Run(Domains, [&](TDomainEditorFrm& aEditor) {
    // The scripted answer for the file dialog is set again before each click that opens one.
    Service->FileAnswers = {Source};
    aEditor.ImportFileBtnClick(aEditor.ImportFileBtn);
    ASSERT_EQ(Service->FileDialogs.size(), 1u);
    EXPECT_EQ(Service->FileDialogs[0].Kind, TFileDialogKind::Open);
    EXPECT_EQ(Service->FileDialogs[0].Options.Filter, QStringLiteral("Plain servers text file|*.txt"));
    EXPECT_EQ(Service->FileDialogs[0].Options.DefaultExt, QStringLiteral("txt"));
    EXPECT_EQ(aEditor.DomainLb->Count(), 2);

    Service->FileAnswers = {Exported};
    Service->BoxAnswer = TMessageBoxResult::No;
    aEditor.ExportFileBtnClick(aEditor.ExportFileBtn);
    ASSERT_EQ(Service->FileDialogs.size(), 2u);
    EXPECT_EQ(Service->FileDialogs[1].Kind, TFileDialogKind::Save);
    EXPECT_EQ(Service->FileDialogs[1].Options.InitialDir, ManagerSettings(Manager.Get())->DownloadsDir());
    // The import raised no message box, so the question about replacing is the only one so far.
    ASSERT_EQ(Service->Boxes.size(), 1u);
    EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Saving image file"));
    EXPECT_EQ(ReadAll(Exported), QByteArray("old\r\n")) << "No writes nothing";

    // The same click with Yes replaces the old content by both domains, the original and the
    // imported one.
    Service->FileAnswers = {Exported};
    Service->BoxAnswer = TMessageBoxResult::Yes;
    aEditor.ExportFileBtnClick(aEditor.ExportFileBtn);
    aEditor.OkBtnClick(aEditor.OkBtn);
  }));
  EXPECT_EQ(ReadAll(Exported), QByteArray("a.test\r\nfrom.file\r\n"));
}

TEST_F(DomainEditor, TheServiceObjectOpensTheRegisteredEditorForTheAllowedDomains) {
  TPrivateDataFolders Data;
  TMainModuleDouble Owner;
  TManagerFixture Manager(&Owner);
  Main.Form->Manager = Manager.Get();
  RegisterResourceForms(*Manager.Get());
  // Fills the stored list first, so the end of the test can show that the edit added to it and did
  // not replace it.
  ASSERT_TRUE(SettingsLists(Manager.Get())->CopyCookieAllowHostsFromList({QStringLiteral("old.test")}));
  Typed = {QStringLiteral("new.test")};
  // Run is not used here because the service object must do the launching. A form of another type
  // makes the reference cast below throw.
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    if (auto* Input = dynamic_cast<TDoubleInputBox*>(&aForm)) {
      Input->Edit1->SetText(Typed.takeFirst());
      Input->OkBtnClick(Input->OkBtn);
      return;
    }
    auto& Editor = dynamic_cast<TDomainEditorFrm&>(aForm);
    EXPECT_EQ(Editor.Caption(), QStringLiteral("Allowed domains"));
    // ShowAllowedDomains gets only a window handle, and the editor must end up with the matching
    // form as its parent.
    EXPECT_EQ(Editor.PopupParent(), Main.Form.get());
    Editor.AddBtnClick(Editor.AddBtn);
    Editor.OkBtnClick(Editor.OkBtn);
  });
  EXPECT_TRUE(Manager.ShowAllowedDomains(Main.Form->Handle()));
  EXPECT_TRUE(Manager.CheckCookieAllowed(QStringLiteral("www.new.test")));
  EXPECT_TRUE(Manager.CheckCookieAllowed(QStringLiteral("old.test")));
}
