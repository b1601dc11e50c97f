// The IRC and FTP bookmark managers over the real ircbookmarks.db and
// ftpbookmarks.db threads of a service object: a session that adds, moves,
// renames, exports, imports and stores, read back with sqlite3 and grep; a folder
// moved into a newer one travels through the export with its entries; a failed
// store keeps the edits; a failed read closes the window without a word.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>

#include "ManagerTestDoubles.h"
#include "bookmarks/BookmarkKindDBTestSupport.h"
#include "bookmarks/ui/uFTPBookmarkManager.h"
#include "bookmarks/ui/uFTPConnectFrm.h"
#include "bookmarks/ui/uIRCBookmarkManager.h"
#include "bookmarks/ui/uIRCConnectFrm.h"
#include "foundation/uGlobalVarInitialization.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "service/manager/uBookmarkDBThreadLinks.h"
#include "storage/core/StorageTestSupport.h"
#include "support/ExternalTool.h"
#include "support/IconPackages.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "support/manager/ManagerFixture.h"

namespace {

// The limit handed to the waits on the database thread and on the window; the callers take a false
// result as time run out.
constexpr win::DWORD kPatience = 30000;
// Typed into the password boxes by both kinds and later searched for in the export and in the
// database file, so it must be text that turns up there for no other reason.
const QString kSecret = QStringLiteral("pw-Secret-4711");

// What the fixture needs to know about one kind of bookmark. Thread, ReadyBit and FileName, which
// the fixture also reads from its TKind, come from the base.
struct TIRCManagerKind : TIRCKind {
  using Window = TIRCBookmarkManager;
  using Viewer = TIRCBookmarkManagerViewer;
  static constexpr TManagedThread Row = TManagedThread::IRCBookmarksDB;
  // Takes the place of "$" in the SQL given to Cli, so "$name" becomes "ircbk_name" here and
  // "ftpbk_name" for the other kind. Its first three letters also start the picture's file name.
  static const char* Prefix() { return "ircbk_"; }
  // Fills and confirms the kind's connect dialog; false for another form.
  static bool Confirm(TCustomForm& aForm, const QString& aName, const QString& aHost) {
    auto* Dialog = dynamic_cast<TIRCConnectFrm*>(&aForm);
    // A false result leaves the form untouched, so Run can go on to ask whether it is the manager
    // window.
    if (Dialog == nullptr) return false;
    Dialog->NameEdt->SetText(aName);
    Dialog->HostEdt->SetText(aHost);
    Dialog->RealnameEdt->SetText(QStringLiteral("Real"));
    Dialog->NicknameEdt->SetText(QStringLiteral("quill"));
    Dialog->AltNicknameEdt->SetText(QStringLiteral("quill_"));
    Dialog->PasswordEdt->SetText(kSecret);
    // Called by hand once the boxes are filled and before the click, so the button's state belongs
    // to the final texts.
    Dialog->UpdateOkButton();
    Dialog->OkBtnClick(nullptr);
    return true;
  }
};
struct TFTPManagerKind : TFTPKind {
  using Window = TFTPBookmarkManager;
  using Viewer = TFTPBookmarkManagerViewer;
  static constexpr TManagedThread Row = TManagedThread::FTPBookmarksDB;
  static const char* Prefix() { return "ftpbk_"; }
  static bool Confirm(TCustomForm& aForm, const QString& aName, const QString& aHost) {
    auto* Dialog = dynamic_cast<TFTPConnectFrm*>(&aForm);
    if (Dialog == nullptr) return false;
    Dialog->NameEdt->SetText(aName);
    Dialog->HostEdt->SetText(aHost);
    Dialog->PasswordEdt->SetText(kSecret);
    // The secret goes into both password boxes, so the later searches for it cover the proxy
    // password as well.
    Dialog->ProxyPasswordEdt->SetText(kSecret);
    Dialog->OkBtnClick(nullptr);
    return true;
  }
};

// Gives each test a data folder, a running database thread, a main form and scripted dialogs of
// its own, for the bookmark kind in TKind.
template <class TKind>
class ProfileManagerTest : public testing::Test {
 protected:
  using TWindow = typename TKind::Window;

  // The order counts: the thread has to report ready before the main form gets the manager. When
  // the wait fails, the ASSERT leaves Main and Dialogs null; googletest then skips the test body
  // but still calls TearDown, where resetting an empty pointer does nothing.
  void SetUp() override {
    // The tests compare English texts such as "Imported XBEL bookmarks", so the language must not
    // depend on the machine.
    GlobalTranslations().DefaultEnglishValues();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    Manager = std::make_unique<TManagerFixture>(&Owner);
    // The factory has to be in place before StartThread below starts this row.
    Manager->SetThreadFactory(TKind::Row, [](TDownloadManager& aOwner) {
      return std::unique_ptr<win::TThread>(CreateDatabaseThread<typename TKind::Thread>(DatabaseOwner(&aOwner)));
    });
    Manager->StartThread(TKind::Row);
    // The thread comes up on its own time. Testing just this kind's bit keeps the wait independent
    // of what other threads report.
    ASSERT_TRUE(win::RunUntil([&] { return (Manager->InitializedThreads() & TKind::ReadyBit) != 0; }, kPatience));
    Main = std::make_unique<TMainFormScope>();
    Main->Form->Manager = Manager->Get();
    Dialogs = std::make_unique<TInstalledDialogService>();
  }
  // Takes down in the reverse order of SetUp: the main form holds a pointer obtained from the
  // manager, so it goes first.
  void TearDown() override {
    Dialogs.reset();
    Main.reset();
    Manager.reset();
  }

  // Runs the window with aScript as the user once the tree is loaded. A connect
  // dialog takes the next pair of Servers, an input box the next of Names (none
  // left: Cancel).
  void Run(const std::function<void(TWindow&)>& aScript) {
    // Called for each form that runs modally, also for the dialogs opened while aScript is still
    // running. The call for the manager window therefore stays on the stack while a nested call
    // answers the input box or the connect dialog.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      if (auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm)) {
        if (Names.empty()) {
          Box->SetModalResult(mrCancel);
          return;
        }
        Box->Edit1->SetText(Names.front());
        Names.pop_front();
        Box->OkBtnClick(Box->OkBtn);
        return;
      }
      // The pair is taken off the queue only after Confirm has used it, so a form of another type
      // doesn't consume it. With Servers empty a connect dialog falls through to the assertion
      // below.
      if (!Servers.empty() && TKind::Confirm(aForm, Servers.front().first, Servers.front().second)) {
        Servers.pop_front();
        return;
      }
      auto* Form = dynamic_cast<TWindow*>(&aForm);
      // An ASSERT in here leaves only this lambda, not the test; the failure is recorded and
      // Execute goes on.
      ASSERT_NE(Form, nullptr);
      // The tree is filled by an answer from the database thread. It counts as loaded when no
      // request is pending and the single root node is there.
      if (!RunQtUntil([&] { return Form->Status() == 0 && Form->FBookmarksTv->Items().RootCount() == 1; },
                      kPatience)) {
        Form->CancelBtnClick();
        return;
      }
      aScript(*Form);
      // Closes a window the script left open, also when an ASSERT ended the script early. A window
      // that is still saving is left alone, because its result arrives with the answer from the
      // thread.
      if (Form->ModalResult() == mrNone && !Form->Saving()) Form->CancelBtnClick();
    });
    typename TKind::Viewer Viewer;
    EXPECT_TRUE(Viewer.Execute(Main->Form.get()));
    // The viewer must not go on pointing to the window once Execute has returned.
    EXPECT_EQ(Viewer.BookmarkManager(), nullptr);
  }
  // Makes aNode the target of the next button click or DropNode, and brings the buttons in line
  // with it.
  static void Select(TWindow& aForm, TTreeNode* aNode) {
    aForm.FBookmarksTv->SetSelected(aNode);
    aForm.UpdateControls();
  }
  static TTreeNode* Root(TWindow& aForm) { return aForm.FBookmarksTv->Items().Root(0); }
  // Looks at direct children only and returns the first with that text. A null aNode gives null,
  // so calls can be nested: Child(Child(Root, "Newer"), "Older") is null when "Newer" is missing.
  static TTreeNode* Child(TTreeNode* aNode, const QString& aText) {
    for (int I = 0; aNode != nullptr && I < aNode->Count(); ++I)
      if (aNode->Item(I)->Text() == aText) return aNode->Item(I);
    return nullptr;
  }
  // Export and import run on after the click; their results may be looked at only when this has
  // returned true.
  static bool Idle(TWindow& aForm) {
    return RunQtUntil([&] { return aForm.Status() == 0; }, kPatience);
  }
  QString File() const { return Folders.DataFolder() + TKind::FileName(); }
  // Replaces every "$" by the kind's column prefix, so a query can't contain a literal "$".
  // Trimming removes the final line break, which lets a single value be compared directly.
  QString Cli(const QString& aSQL) const {
    return QString::fromUtf8(SQLiteCli(File(), QString(aSQL).replace(QStringLiteral("$"),
                                                                      QLatin1StringView(TKind::Prefix()))))
        .trimmed();
  }

  // Members are destroyed in reverse order, so the folder and Owner below outlive the manager,
  // whose thread works on a file in that folder.
  TPrivateDataFolders Folders;
  TMainModuleDouble Owner;
  std::unique_ptr<TManagerFixture> Manager;
  std::unique_ptr<TMainFormScope> Main;
  std::unique_ptr<TInstalledDialogService> Dialogs;
  std::deque<QString> Names;
  std::deque<std::pair<QString, QString>> Servers;
  QTemporaryDir Temp;
};

using TKinds = testing::Types<TIRCManagerKind, TFTPManagerKind>;
TYPED_TEST_SUITE(ProfileManagerTest, TKinds);

TYPED_TEST(ProfileManagerTest, ASessionEditsExportsImportsAndStores) {
  using F = TestFixture;
  const QString Export = this->Temp.filePath(QStringLiteral("servers.xbel"));
  // Counts the rows a new database starts with, the root among them; the total at the end is built
  // on it.
  const int RowsBefore = this->Cli(QStringLiteral("SELECT count(*) FROM bookmarks;")).toInt();
  this->Run([&](typename F::TWindow& Form) {
    EXPECT_FALSE(Form.FOkBtn->Enabled()) << "nothing changed yet";
    TTreeNode* Top = F::Root(Form);
    // Child indexes start at 0, so the old count is also the index at which the first new entry
    // must appear.
    const int TopBefore = Top->Count();
    // With the root selected new entries go to its end; with a server, beside it.
    F::Select(Form, Top);
    this->Servers = {{QStringLiteral("First"), QStringLiteral("first.example")}};
    Form.AddItemBtnClick();
    // The root is fetched again after an edit, so that nothing here relies on tree nodes surviving
    // it.
    Top = F::Root(Form);
    ASSERT_EQ(Top->Count(), TopBefore + 1);
    TTreeNode* First = Top->Item(TopBefore);
    EXPECT_EQ(First->Text(), QStringLiteral("First"));
    EXPECT_TRUE(Form.FOkBtn->Enabled());
    F::Select(Form, First);
    this->Servers = {{QStringLiteral("Second"), QStringLiteral("second.example")}};
    Form.AddItemBtnClick();
    Top = F::Root(Form);
    ASSERT_EQ(Top->Count(), TopBefore + 2);
    EXPECT_EQ(Top->Item(TopBefore + 1)->Text(), QStringLiteral("Second"));

    // Two folders; the older one, holding a server, moves into the newer one.
    F::Select(Form, F::Root(Form));
    // The two AddDirBtnClick calls below each take one name, in this order. Putting "Older" into
    // "Newer" afterwards makes the parent younger than its child, which breaks any code that
    // expects parents to come first in order of creation.
    this->Names = {QStringLiteral("Older"), QStringLiteral("Newer")};
    Form.AddDirBtnClick();
    F::Select(Form, F::Root(Form));
    Form.AddDirBtnClick();
    F::Select(Form, F::Child(F::Root(Form), QStringLiteral("First")));
    // DropNode moves the selected node into the node passed to it, hence the Select before each
    // drop.
    Form.DropNode(F::Child(F::Root(Form), QStringLiteral("Older")));
    F::Select(Form, F::Child(F::Root(Form), QStringLiteral("Older")));
    Form.DropNode(F::Child(F::Root(Form), QStringLiteral("Newer")));
    TTreeNode* Older = F::Child(F::Child(F::Root(Form), QStringLiteral("Newer")), QStringLiteral("Older"));
    ASSERT_NE(Older, nullptr);
    ASSERT_NE(F::Child(Older, QStringLiteral("First")), nullptr);
    // A folder is renamed in the box, a server in its connect dialog.
    F::Select(Form, Older);
    this->Names = {QStringLiteral("Moved")};
    Form.EditBtnClick();
    F::Select(Form, F::Child(F::Root(Form), QStringLiteral("Second")));
    this->Servers = {{QStringLiteral("Second renamed"), QStringLiteral("second.example")}};
    Form.EditBtnClick();
    ASSERT_NE(F::Child(F::Root(Form), QStringLiteral("Second renamed")), nullptr);

    // The export holds the tree as edited, unsaved, and no password.
    (*this->Dialogs)->FileAnswers = {Export};
    Form.ExportXBELClick();
    EXPECT_FALSE(Form.FOkBtn->Enabled()) << "busy";
    // The export is written in the background, so the file may be read only after this wait.
    ASSERT_TRUE(F::Idle(Form));
    // With --noout xmllint just parses the file; exit code 0 means it is well-formed XML.
    const TToolResult Lint = RunTool(QStringLiteral("/usr/bin/xmllint"), {QStringLiteral("--noout"), Export});
    EXPECT_EQ(Lint.exitCode, 0) << Lint.errors.toStdString();
    QFile Written(Export);
    ASSERT_TRUE(Written.open(QIODevice::ReadOnly));
    const QByteArray Bytes = Written.readAll();
    EXPECT_TRUE(Bytes.contains("Second renamed"));
    EXPECT_FALSE(Bytes.contains(kSecret.toUtf8()));

    // Imported twice: two import folders with ids of their own, each with the
    // moved folder and its server.
    const int MaxBefore = Form.GetMaxBookmarkID();
    for (int Round = 0; Round < 2; ++Round) {
      (*this->Dialogs)->FileAnswers = {Export};
      Form.ImportXBELClick();
      // The second import has to start from the finished first one, as it needs ids beyond those
      // just given out.
      ASSERT_TRUE(F::Idle(Form));
    }
    Top = F::Root(Form);
    // Import folders are appended to the root, so the two rounds are its last two children.
    TTreeNode* Import1 = Top->Item(Top->Count() - 2);
    TTreeNode* Import2 = Top->Item(Top->Count() - 1);
    for (TTreeNode* Import : {Import1, Import2}) {
      EXPECT_EQ(Import->Text(), QStringLiteral("Imported XBEL bookmarks"));
      TTreeNode* Moved = F::Child(F::Child(Import, QStringLiteral("Newer")), QStringLiteral("Moved"));
      ASSERT_NE(Moved, nullptr);
      EXPECT_NE(F::Child(Moved, QStringLiteral("First")), nullptr);
      EXPECT_GT(Form.BookmarkOf(Import)->ID(), MaxBefore);
    }
    EXPECT_NE(Form.BookmarkOf(Import1)->ID(), Form.BookmarkOf(Import2)->ID());
    EXPECT_EQ((*this->Dialogs)->Boxes.back().Text, QStringLiteral("Bookmarks imported successfully."));

    // A failed store keeps the window and its edits; then OK stores.
    ASSERT_TRUE(win::PostMessage(Form.Handle(), BOOKMARKS_SAVED_MSG, 0, 0));
    Pump(100);
    EXPECT_TRUE(Form.Visible());
    EXPECT_TRUE(Form.FOkBtn->Enabled());
    EXPECT_NE(F::Child(F::Root(Form), QStringLiteral("Second renamed")), nullptr);
    Form.OkBtnClick();
    // The click only starts the store. Saving holds until the thread answers, and mrOk is set
    // after that.
    EXPECT_TRUE(Form.Saving());
    EXPECT_TRUE(RunQtUntil([&] { return Form.ModalResult() == mrOk; }, kPatience));
  });
  // 2 servers and 2 folders, and twice an import folder holding every entry but the root.
  const int Entries = RowsBefore + 4;
  // Each import adds its folder plus all entries but the root, which is again Entries rows.
  // Starting from 1 row, that is 5 entries and 15 rows in all.
  EXPECT_EQ(this->Cli(QStringLiteral("SELECT count(*) FROM bookmarks;")).toInt(), Entries + 2 * Entries);
  // The imports contain a "Moved" inside a "Newer" too. Requiring that the parent hangs directly
  // under the root, the row of type 0, leaves the original alone.
  EXPECT_EQ(this->Cli(QStringLiteral("SELECT p.$name FROM bookmarks f JOIN bookmarks p ON f.$parent_id=p.id "
                                     "WHERE f.$name='Moved' AND p.$parent_id=(SELECT id FROM bookmarks WHERE "
                                     "$type=0);")),
            QStringLiteral("Newer"));
  // One row is the original and one comes from each import.
  EXPECT_EQ(this->Cli(QStringLiteral("SELECT count(*) FROM bookmarks s JOIN bookmarks f ON s.$parent_id=f.id "
                                     "WHERE s.$name='First' AND f.$name='Moved';")),
            QStringLiteral("3"));
  // DISTINCT folds the original and the imported copies into one line; a copy with another host
  // would add a second line.
  EXPECT_EQ(this->Cli(QStringLiteral("SELECT DISTINCT $host FROM bookmarks WHERE $name='Second renamed';")),
            QStringLiteral("second.example"));
  // The password the dialogs took is stored, but never in the clear.
  EXPECT_GT(this->Cli(QStringLiteral("SELECT max(length($password)) FROM bookmarks WHERE $name='Second renamed';"))
                .toInt(),
            0);
  // The printed count is compared, not the exit code, since grep exits with 1 when nothing
  // matches. An unreadable file would print no count and fail the comparison.
  const TToolResult Grep = RunTool(QStringLiteral("/usr/bin/grep"), {QStringLiteral("-c"), kSecret, this->File()});
  EXPECT_EQ(Grep.output.trimmed(), QByteArray("0"));
}

TYPED_TEST(ProfileManagerTest, AFailedReadClosesTheWindowWithoutAWord) {
  using F = TestFixture;
  // Stays false if the script never gets to run, so the test can't pass without the window having
  // been tried.
  bool Closed = false;
  this->Run([&](typename F::TWindow& Form) {
    // The zero parameters stand for a read that failed. The message arrives after the tree has
    // loaded normally, because Run starts the script only then.
    ASSERT_TRUE(win::PostMessage(Form.Handle(), BOOKMARKS_SELECTED_MSG, 0, 0));
    Closed = RunQtUntil([&] { return !Form.Visible() || Form.ModalResult() != mrNone; }, kPatience);
  });
  EXPECT_TRUE(Closed);
  EXPECT_TRUE((*this->Dialogs)->Boxes.empty());
}

TYPED_TEST(ProfileManagerTest, Picture) {
  using F = TestFixture;
  // The program's own icon sets, so that the buttons and nodes show their pictures.
  SetResourceReader(&BuiltInIconPackage);
  // Must follow the line that sets the resource reader, from which the images come, and precede
  // the window that shows them.
  CreateGlobalImgLibrary();
  this->Run([&](typename F::TWindow& Form) {
    Form.SetBounds(0, 0, 480, 420);
    F::Root(Form)->SetExpanded(true);
    Pump(100);
    const QImage Image = Form.Widget()->grab().toImage();
    EXPECT_FALSE(Image.isNull());
    // QUILL_WRITE_PICTURES=1 refreshes the picture in docs/controls.
    if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
      // The first three letters of the prefix give the name, for example
      // "irc-bookmark-manager.png".
      EXPECT_TRUE(Image.save(QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/controls/%1-bookmark-manager.png")
                                 .arg(QLatin1StringView(TypeParam::Prefix()).left(3))));
    }
  });
  // The library is global, so it is removed again, and only after Run has returned and the window
  // is gone.
  DestroyGlobalImgLibrary();
}

}  // namespace
