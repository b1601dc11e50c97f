/*
 * Puts a bookmark explorer panel on a bare tab form over a running bookmarks database, and lets
 * tests fill folders, navigate, fire timers and grab the painted picture. SetUp starts the
 * database service before the forms, and MakeExplorer needs both. Rows go in through the manager's
 * database calls, and their ids are read back with the sqlite tool. Loading goes on after the call
 * that starts it, so showing or navigating ends in WaitLoaded.
 */
#include "bookmarks/ui/ExplorerTestSupport.h"

#include "bookmarks/uBookmark.h"
#include "service/manager/uBookmarkDatabaseCalls.h"

void ExplorerFixture::SetUp() {
  BookmarkServiceFixture::SetUp();
  SetMenuMetrics(std::make_shared<TFixedMenuMetrics>());
  Main = std::make_unique<TMainFormScope>();
  Main->Form->Manager = Manager->Get();
  Dialogs = std::make_unique<TInstalledDialogService>();
  Tab = TComponent::Create<TCustomForm>();
  Tab->SetBounds(0, 0, 1000, 800);
}

// Goes backwards through SetUp: the explorer leaves its tab before the tab goes, and the database
// stops last.
void ExplorerFixture::TearDown() {
  if (Explorer != nullptr) {
    Explorer->BeforeDestruction();
    (void)Tab->FreeComponent(Explorer);
    Explorer = nullptr;
  }
  Tab.reset();
  Dialogs.reset();
  Main.reset();
  SetMenuMetrics(nullptr);
  BookmarkServiceFixture::TearDown();
}

// Without aWaitReady it returns while the explorer may still be initializing. Animation speed 0
// and the test's own clock keep timing out of the results.
void ExplorerFixture::MakeExplorer(bool aWaitReady) {
  Explorer = TComponent::CreateOwned<TTestExplorer>(*Tab);
  Explorer->SetParent(Tab.get());
  Explorer->SetScrollSpeed(10);
  Explorer->SetButtonBar(&Bar);
  Explorer->SetBounds(-1000, -1000, 250, 400);
  Explorer->CalculateConstraints();
  Explorer->SetTickSource([this] { return Now; });
  Explorer->AfterCreation();
  Explorer->HideImmediately();
  Explorer->SetAnimationSpeed(0);
  Explorer->SetAutoNavSpeed(2);
  if (aWaitReady) {
    ASSERT_TRUE(RunQtUntil([&] { return Explorer->Initialized(); }, 10000));
  }
}

bool ExplorerFixture::WaitLoaded() { return RunQtUntil([&] { return !Explorer->Waiting(); }, 10000); }

void ExplorerFixture::ShowAndWait() {
  Explorer->ShowPanel(10, 10);
  ASSERT_TRUE(WaitLoaded());
}

void ExplorerFixture::ShowFolder(int aFolderID) {
  // The folder's row under the mouse, then a click on it.
  Explorer->NavigateToFolderForTest(aFolderID);
  ASSERT_TRUE(WaitLoaded());
}

int ExplorerFixture::AddFolder(int aParentID, const QString& aName) {
  TBookmark Folder;
  Folder.SetBookmarkType(BOOKMARK_TYPE_FOLDER);
  Folder.SetName(aName);
  Folder.SetParentID(aParentID);
  EXPECT_TRUE(BookmarkDatabaseCalls(Manager->Get())->Bookmark_InsertBookmark(Folder));
  // The highest id is the new row's only while nobody else inserts.
  return CliInt(QStringLiteral("SELECT max(id) FROM bookmarks;"));
}

int ExplorerFixture::AddBookmark(int aParentID, const QString& aName, const QString& aURI) {
  TBookmark Row;
  Row.SetName(aName);
  Row.SetURI(aURI);
  Row.SetParentID(aParentID);
  EXPECT_TRUE(BookmarkDatabaseCalls(Manager->Get())->Bookmark_InsertBookmark(Row));
  return CliInt(QStringLiteral("SELECT max(id) FROM bookmarks;"));
}

int ExplorerFixture::FolderWithRows(int aCount) {
  const int Folder = AddFolder(RootID(), QStringLiteral("Rows"));
  for (int i = 0; i < aCount; ++i)
    AddBookmark(Folder, QStringLiteral("Row %1").arg(i), QStringLiteral("https://rows.test/%1").arg(i));
  return Folder;
}

void ExplorerFixture::Tick(win::DWORD aTimerID) {
  // An ID of 0 means that the timer is not running.
  ASSERT_NE(aTimerID, 0u);
  win::PostMessage(Explorer->Handle(), EVENT_THREAD_TICK_MSG, 0, static_cast<win::LPARAM>(aTimerID));
  Pump(20);
}

QImage ExplorerFixture::Render() const {
  const QImage* Surface = Explorer->MemDC() ? Explorer->MemDC()->Surface() : nullptr;
  // Without a surface the result is a null image.
  if (Surface == nullptr) return {};
  return Surface->copy(0, 0, Explorer->Width(), Explorer->Height()).convertToFormat(QImage::Format_RGB32);
}
