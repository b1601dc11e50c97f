// The IRC and FTP explorers beside their tabs, over the real ircbookmarks.db and
// ftpbookmarks.db threads of a service object: the folder shown after a delete
// elsewhere, an empty folder, the row under the pointer, the menu per row, edits
// and deletes that reach the database, and no service object at all.
#include <gtest/gtest.h>

#include <QImage>

#include "ManagerTestDoubles.h"
#include "bookmarks/BookmarkKindDBTestSupport.h"
#include "bookmarks/ui/ExplorerTestSupport.h"
#include "bookmarks/ui/uFTPBookmarkExplorer.h"
#include "bookmarks/ui/uFTPConnectFrm.h"
#include "bookmarks/ui/uIRCBookmarkExplorer.h"
#include "bookmarks/ui/uIRCConnectFrm.h"
#include "i18n/uTranslations.h"
#include "storage/core/StorageTestSupport.h"
#include "support/IconPackages.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "support/manager/ManagerFixture.h"

namespace {

// Runs one set of typed tests against both explorers; a kind struct supplies the explorer class,
// the database thread, the column prefix and the calls that differ. StartDatabase has to come
// before MakeExplorer, because it hands the manager to the main form; leaving it out gives the
// state without a service object. The tests place the pointer by writing the explorer's position
// fields, wait for loads and answers in the event loop, and check results with SQL read straight
// from the database file.
constexpr win::DWORD kPatience = 30000;

// Opens protected parts of the explorer to the tests. The base is a template parameter, so its
// fields can be reached only through this->.
template <class TBase>
class TTestProfileExplorer final : public TBase {
 public:
  using TBase::TBase;
  using TBase::UpdatePopupMenuItems;
  // Replaces a real mouse move. The two values are not checked against each other: callers pass
  // the first row's code plus the index, together with the same index.
  void SetLastPositionForTest(int aPosition, int aSelectIdx) {
    this->FLastPosition = aPosition;
    this->FLastSelectIdx = aSelectIdx;
  }
  // Only starts the load. The rows are not there until Waiting() turns false, which ShowFolder
  // takes care of.
  void NavigateToFolderForTest(int aID) {
    this->FBookmarksSelectID = aID;
    this->RefreshData();
  }

 protected:
  // Starts no thread, so no timer tick can hide the panel or open a folder in the middle of a
  // test.
  void StartTimerThread(TEventThread&) override {}
};

struct TIRCExplorerKind : TIRCKind {
  using Explorer = TTestProfileExplorer<TIRCBookmarkExplorer>;
  static constexpr TManagedThread Row = TManagedThread::IRCBookmarksDB;
  static int Root(TDownloadManager& aManager) { return BookmarkDatabaseCalls(&aManager)->IRCBookmark_RootBookmarkID(); }
  // Stands before the column names in the database, as in ircbk_host; its first three letters also
  // name the picture file.
  static const char* Prefix() { return "ircbk_"; }
  static bool Delete(TDownloadManager& aManager, int aID) {
    return BookmarkDatabaseCalls(&aManager)->IRCBookmark_DeleteBookmark(aID);
  }
  // Confirms the connect dialog with a new nickname.
  static bool ConfirmEdit(TCustomForm& aForm) {
    auto* Dialog = dynamic_cast<TIRCConnectFrm*>(&aForm);
    // A false result fails the expectation in the runner, so a form of another type is reported
    // instead of being confirmed by mistake.
    if (Dialog == nullptr) return false;
    // The test later looks for exactly this host in the database column.
    Dialog->HostEdt->SetText(QStringLiteral("edited.example.net"));
    Dialog->OkBtnClick(nullptr);
    return true;
  }
};
struct TFTPExplorerKind : TFTPKind {
  using Explorer = TTestProfileExplorer<TFTPBookmarkExplorer>;
  static constexpr TManagedThread Row = TManagedThread::FTPBookmarksDB;
  static int Root(TDownloadManager& aManager) { return BookmarkDatabaseCalls(&aManager)->FTPBookmark_RootBookmarkID(); }
  static const char* Prefix() { return "ftpbk_"; }
  static bool Delete(TDownloadManager& aManager, int aID) {
    return BookmarkDatabaseCalls(&aManager)->FTPBookmark_DeleteBookmark(aID);
  }
  // Works like its IRC counterpart and writes the same host, so the typed test can expect one text
  // for both kinds.
  static bool ConfirmEdit(TCustomForm& aForm) {
    auto* Dialog = dynamic_cast<TFTPConnectFrm*>(&aForm);
    if (Dialog == nullptr) return false;
    Dialog->HostEdt->SetText(QStringLiteral("edited.example.net"));
    Dialog->OkBtnClick(nullptr);
    return true;
  }
};

template <class TKind>
class ProfileExplorerTest : public testing::Test {
 protected:
  using TEntry = typename TKind::Bookmark;

  void SetUp() override {
    GlobalTranslations().DefaultEnglishValues();
    SetMenuMetrics(std::make_shared<TFixedMenuMetrics>());
    Dialogs = std::make_unique<TInstalledDialogService>();
    Tab = TComponent::Create<TCustomForm>();
    Tab->SetBounds(0, 0, 800, 600);
  }
  // The explorer goes before the form that owns it. The pointer may already be null, since the
  // picture test frees its explorer itself.
  void TearDown() override {
    if (Explorer != nullptr) {
      Explorer->BeforeDestruction();
      (void)Tab->FreeComponent(Explorer);
      Explorer = nullptr;
    }
    Tab.reset();
    Dialogs.reset();
    SetMenuMetrics(nullptr);
  }
  void StartDatabase() {
    // The factory has to be in place before StartThread, which needs it to create the thread for
    // this row.
    Manager.SetThreadFactory(TKind::Row, [](TDownloadManager& aOwner) {
      return std::unique_ptr<win::TThread>(CreateDatabaseThread<typename TKind::Thread>(DatabaseOwner(&aOwner)));
    });
    Manager.StartThread(TKind::Row);
    // The thread reports readiness through a bit in the manager, and the manager reaches the main
    // form only after that. A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_TRUE(win::RunUntil([&] { return (Manager.InitializedThreads() & TKind::ReadyBit) != 0; }, kPatience));
    Main.Form->Manager = Manager.Get();
  }
  void MakeExplorer() {
    Explorer = TComponent::CreateOwned<typename TKind::Explorer>(*Tab);
    Explorer->SetParent(Tab.get());
    // Placed far outside the visible area until a test shows it.
    Explorer->SetBounds(-1000, -1000, 250, 400);
    Explorer->CalculateConstraints();
    Explorer->AfterCreation();
    Explorer->HideImmediately();
    // Level 0 switches the animation off, so a folder change does not have to wait for a slide.
    Explorer->SetAnimationSpeed(0);
  }
  bool WaitLoaded() { return RunQtUntil([&] { return !Explorer->Waiting(); }, kPatience); }
  // The ASSERT needs a void function and ends only this helper, so the calling test goes on after
  // a timeout.
  void ShowFolder(int aID) {
    Explorer->NavigateToFolderForTest(aID);
    ASSERT_TRUE(WaitLoaded());
  }
  // Reads the file itself instead of asking the explorer, so it shows what was really stored.
  // Trimming removes the line end the tool prints.
  QString Cli(const QString& aSQL) const {
    return QString::fromUtf8(SQLiteCli(Folders.DataFolder() + TKind::FileName(), aSQL)).trimmed();
  }
  // A new folder under the root, written into the file as another program would.
  int NewRow(int aType, const QString& aName, const QString& aHost) {
    // The insert and last_insert_rowid() share one call, because the ID is known only to the
    // connection that inserted the row. Both texts are filled in by one arg() call, so a percent
    // sign in the name cannot be taken for the host's place. They stand between single quotes as
    // given and must not contain one. If the output is no number, toInt() gives 0, which the
    // callers test for.
    return Cli(QStringLiteral("INSERT INTO bookmarks (%1type,%1name,%1host,%1parent_id,%1position) "
                              "VALUES (%2,'%3','%4',%5,1000); SELECT last_insert_rowid();")
                   .arg(QLatin1StringView(TKind::Prefix()))
                   .arg(aType)
                   .arg(aName, aHost)
                   .arg(TKind::Root(*Manager.Get())))
        .toInt();
  }

  // Members are destroyed in reverse order, so the data folder, declared first, outlives the
  // manager that works in it. Owner likewise has to exist before the manager that receives its
  // address.
  TPrivateDataFolders Folders;
  TMainModuleDouble Owner;
  TManagerFixture Manager{&Owner};
  TMainFormScope Main;
  std::unique_ptr<TInstalledDialogService> Dialogs;
  std::unique_ptr<TCustomForm> Tab;
  // Owned by Tab; this is only a reference to it and is cleared once the component is freed.
  typename TKind::Explorer* Explorer = nullptr;
};

using TKinds = testing::Types<TIRCExplorerKind, TFTPExplorerKind>;
TYPED_TEST_SUITE(ProfileExplorerTest, TKinds);

TYPED_TEST(ProfileExplorerTest, FoldersRowsMenuEditAndDelete) {
  this->StartDatabase();
  this->MakeExplorer();
  auto* E = this->Explorer;
  // The root ID is compared only after the explorer has finished its own start, which runs through
  // the event loop.
  ASSERT_TRUE(RunQtUntil([&] { return E->Initialized(); }, kPatience));
  const int Root = TypeParam::Root(*this->Manager.Get());
  EXPECT_EQ(E->RootBookmarkID(), Root);
  E->ShowPanel(10, 10);
  ASSERT_TRUE(this->WaitLoaded());
  EXPECT_EQ(E->ParentBookmarkID(), Root);
  ASSERT_GT(E->ChildCount(), 0);

  // No row under the pointer.
  E->SetLastPositionForTest(EXPLORER_POS_NONE, -1);
  // Without a row the type still reads as a bookmark, so the type alone does not tell whether a
  // row is selected; the ID of -1 does.
  EXPECT_EQ(E->SelectedBookmarkType(), BOOKMARK_TYPE_BOOKMARK);
  EXPECT_EQ(E->SelectedBookmarkID(), -1);
  EXPECT_FALSE(E->ValidSelectedBookmark());
  typename TestFixture::TEntry Copy;
  EXPECT_FALSE(E->CopySelectedBookmark(&Copy));
  const QString Count = QStringLiteral("SELECT count(*) FROM bookmarks;");
  const QString Before = this->Cli(Count);
  {
    bool Shown = false;
    // Any form that opens sets the flag, so neither call may ask the user anything when no row is
    // selected.
    const TRunnerScope Runner([&](TCustomForm&) { Shown = true; });
    E->EditSelectedBookmark();
    E->DeleteSelectedBookmark();
    EXPECT_FALSE(Shown);
  }
  // Gives a delete sent by mistake time to reach the database before the rows are counted again.
  Pump(200);
  EXPECT_EQ(this->Cli(Count), Before);

  // An empty folder reads with no rows; the menu over a folder row offers no "Open link".
  const int Empty = this->NewRow(BOOKMARK_TYPE_FOLDER, QStringLiteral("Empty"), QString());
  ASSERT_GT(Empty, 0);
  const int ServerID = this->NewRow(BOOKMARK_TYPE_BOOKMARK, QStringLiteral("Server"), QStringLiteral("h.example"));
  ASSERT_GT(ServerID, 0);
  // The two rows were written past the explorer, which learns of them only by loading the root
  // again.
  this->ShowFolder(Root);
  int FolderRow = -1, ServerRow = -1;
  // Points at each row in turn and reads its ID, so the test does not depend on where the new rows
  // are sorted in.
  for (int I = 0; I < E->ChildCount(); ++I) {
    E->SetLastPositionForTest(EXPLORER_POS_FIRST_ROW + I, I);
    if (E->SelectedBookmarkID() == Empty) FolderRow = I;
    if (E->SelectedBookmarkID() == ServerID) ServerRow = I;
  }
  ASSERT_GE(FolderRow, 0);
  ASSERT_GE(ServerRow, 0);
  E->SetLastPositionForTest(EXPLORER_POS_FIRST_ROW + FolderRow, FolderRow);
  E->UpdatePopupMenuItems();
  EXPECT_FALSE(E->FOpenBookmarkMI->Enabled());
  EXPECT_FALSE(E->FOpenBookmarkBkgMI->Visible());
  EXPECT_TRUE(E->FEditBookmarkMI->Enabled());
  EXPECT_TRUE(E->FDeleteBookmarkMI->Enabled());
  E->SetLastPositionForTest(EXPLORER_POS_FIRST_ROW + ServerRow, ServerRow);
  E->UpdatePopupMenuItems();
  EXPECT_TRUE(E->FOpenBookmarkMI->Enabled());
  EXPECT_FALSE(E->FOpenBookmarkBkgMI->Visible());
  ASSERT_TRUE(E->CopySelectedBookmark(&Copy));
  EXPECT_EQ(Copy.ID(), ServerID);
  EXPECT_EQ(Copy.Name(), QStringLiteral("Server"));

  // Editing the server stores it through the database thread, which answers.
  bool Updated = false;
  // Takes the reported result, so a failed update leaves the flag false and ends in a timeout
  // instead of passing.
  E->OnUpdatedBookmark = [&](TObject*, bool aResult) { Updated = aResult; };
  {
    const TRunnerScope Runner([&](TCustomForm& aForm) { EXPECT_TRUE(TypeParam::ConfirmEdit(aForm)); });
    E->EditSelectedBookmark();
  }
  // The edit is answered later by the database thread; reading the file before that could still
  // find the old host.
  ASSERT_TRUE(RunQtUntil([&] { return Updated; }, kPatience));
  EXPECT_EQ(this->Cli(QStringLiteral("SELECT %1host FROM bookmarks WHERE id=%2;")
                          .arg(QLatin1StringView(TypeParam::Prefix()))
                          .arg(ServerID)),
            QStringLiteral("edited.example.net"));

  // A folder row is renamed in the one-field box.
  E->SetLastPositionForTest(EXPLORER_POS_FIRST_ROW + FolderRow, FolderRow);
  {
    bool Asked = false;
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      // The cast to a reference throws if another form opens, so the runner cannot go on with the
      // wrong dialog.
      auto& Box = dynamic_cast<TDoubleInputBox&>(aForm);
      Asked = true;
      EXPECT_EQ(Box.Caption(), QStringLiteral("Edit folder"));
      // Cancelled on purpose: the folder keeps its name, and the path checked below still expects
      // "Empty".
      Box.CancelBtnClick(nullptr);
    });
    E->EditSelectedBookmark();
    EXPECT_TRUE(Asked);
  }

  // The empty folder shows no rows; deleted elsewhere, the root comes back.
  this->ShowFolder(Empty);
  EXPECT_EQ(E->ParentBookmarkID(), Empty);
  EXPECT_EQ(E->ChildCount(), 0);
  EXPECT_EQ(E->SelectedBookmarkPath(), QStringLiteral("\\Empty\\"));
  // Deleted through the manager and not through the explorer, which then asks for an ID that no
  // longer exists and has to fall back to the root.
  ASSERT_TRUE(TypeParam::Delete(*this->Manager.Get(), Empty));
  this->ShowFolder(Empty);
  EXPECT_EQ(E->ParentBookmarkID(), Root);
  EXPECT_EQ(E->SelectedBookmarkPath(), QStringLiteral("\\"));

  // Deleting the pointed server.
  bool Deleted = false;
  E->OnDeletedBookmark = [&](TObject*, bool aResult) { Deleted = aResult; };
  // Stopping at the match leaves the pointer on the server. If no row matched, the last one would
  // stay selected, so the ID is asserted before anything is deleted.
  for (int I = 0; I < E->ChildCount(); ++I) {
    E->SetLastPositionForTest(EXPLORER_POS_FIRST_ROW + I, I);
    if (E->SelectedBookmarkID() == ServerID) break;
  }
  ASSERT_EQ(E->SelectedBookmarkID(), ServerID);
  E->DeleteSelectedBookmark();
  ASSERT_TRUE(RunQtUntil([&] { return Deleted; }, kPatience));
  EXPECT_EQ(this->Cli(QStringLiteral("SELECT count(*) FROM bookmarks WHERE id=%1;").arg(ServerID)),
            QStringLiteral("0"));
}

TYPED_TEST(ProfileExplorerTest, WithoutTheServiceObjectNothingIsRead) {
  this->MakeExplorer();
  auto* E = this->Explorer;
  EXPECT_EQ(E->RootBookmarkID(), -1);
  ASSERT_TRUE(RunQtUntil([&] { return E->Initialized(); }, kPatience));
  E->NavigateToFolderForTest(1);
  // A fixed time is used because no answer is expected that could be waited for.
  Pump(300);
  EXPECT_EQ(E->ParentBookmarkID(), -1);
  EXPECT_EQ(E->ChildCount(), 0);
  // The position names the first row although there are no rows, so validity must depend on the
  // rows and not on the position alone.
  E->SetLastPositionForTest(EXPLORER_POS_FIRST_ROW, 0);
  EXPECT_FALSE(E->ValidSelectedBookmark());
  // Nothing is compared after these two calls; they only have to return without a service object
  // to send to.
  E->DeleteSelectedBookmark();
  E->EditSelectedBookmark();
}

}  // namespace

namespace {

TYPED_TEST(ProfileExplorerTest, PictureOfTheRootFolder) {
  // The program's own icon sets, so that the rows show their pictures.
  SetResourceReader(&BuiltInIconPackage);
  // Created after the reader is set, so that it can load the icons, and before the explorer that
  // draws them.
  CreateGlobalImgLibrary();
  this->StartDatabase();
  this->MakeExplorer();
  auto* E = this->Explorer;
  ASSERT_TRUE(RunQtUntil([&] { return E->Initialized(); }, kPatience));
  E->ShowPanel(10, 10);
  ASSERT_TRUE(this->WaitLoaded());
  E->DrawExplorer(true);
  // The surface belongs to the explorer, so the part the panel covers is copied out before
  // anything is freed.
  const QImage* Surface = E->MemDC() ? E->MemDC()->Surface() : nullptr;
  ASSERT_NE(Surface, nullptr);
  const QImage Image = Surface->copy(0, 0, E->Width(), E->Height()).convertToFormat(QImage::Format_RGB32);
  // Counts pixels with a grey value below 96. An empty or plain light panel would stay under the
  // limit of 200, whereas drawn text passes it.
  int Dark = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X) Dark += qGray(Image.pixel(X, Y)) < 96 ? 1 : 0;
  EXPECT_GT(Dark, 200) << "the rows' names are drawn";
  // QUILL_WRITE_PICTURES=1 refreshes the picture in docs/controls.
  if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
    EXPECT_TRUE(Image.save(QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/controls/%1-bookmark-explorer.png")
                               .arg(QLatin1StringView(TypeParam::Prefix()).left(3))));
  }
  // Freed here and not in TearDown, because the image library is destroyed at the end of the test
  // and must outlive the explorer. Clearing the pointer keeps TearDown from freeing it twice.
  E->BeforeDestruction();
  (void)this->Tab->FreeComponent(E);
  this->Explorer = nullptr;
  DestroyGlobalImgLibrary();
}

}  // namespace
