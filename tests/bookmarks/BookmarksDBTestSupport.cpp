/*
 * Starts the bookmark database thread on a test's own folder, talks to it through posted messages
 * and builds bookmark trees. SetUp opens the file through Start, which has to come before Request
 * because that posts to the running thread. SelectAll goes through Request and then takes the rows
 * over from the thread.
 */
#include "bookmarks/BookmarksDBTestSupport.h"

#include "platform/win/Messages.h"

QString BookmarksTestData() { return QStringLiteral(QUILL_TEST_DATA_DIR "/bookmarks/"); }

void BookmarksDBTest::SetUp() {
  ASSERT_TRUE(folder.Valid());
  ASSERT_TRUE(Start());
}

bool BookmarksDBTest::Start() {
  thread = CreateDatabaseThread<TBookmarksDBThread>(&owner);
  thread->Start();
  win::RunUntil([&] { return thread->Status() != THREAD_STATUS_INITIALIZING; }, 30000);
  // The start-up load of the speed dial runs before the status report; the queue
  // exists once the bit came.
  win::RunUntil([&] { return owner.StatusOf(DM_STATUS_BOOKMARKSDB_READY) >= 0; }, 30000);
  return thread->Status() == THREAD_STATUS_IDLE;
}

int BookmarksDBTest::Request(win::UINT aMsg, win::UINT aReply, win::LPARAM aLParam) {
  if (!win::PostThreadMessage(thread->ThreadID(), aMsg, static_cast<win::WPARAM>(window.Handle()), aLParam))
    return -2;
  return window.Await(aReply, 30000);
}

std::vector<std::unique_ptr<TBookmark>> BookmarksDBTest::SelectAll() {
  std::vector<std::unique_ptr<TBookmark>> Rows;
  // An empty result can mean a failed read as well as a file without rows.
  if (Request(BOOKMARKS_SELECT_ALL_MSG, BOOKMARKS_SELECTED_MSG) != 1) return Rows;
  TBookmarkList List;
  if (!thread->CopyAllResults(List)) return Rows;
  for (int I = 0; I < List.Count(); ++I) Rows.emplace_back(dynamic_cast<TBookmark*>(List[I]));
  // Rows owns the entries by now, so the list only lets go of its pointers.
  List.Clear();
  return Rows;
}

std::unique_ptr<TBookmark> MakeBookmark(int aID, int aType, const QString& aName, int aParentID, int aPosition,
                                        const QString& aURI) {
  auto Entry = std::make_unique<TBookmark>();
  Entry->SetID(aID);
  Entry->SetBookmarkType(aType);
  Entry->SetName(aName);
  Entry->SetURI(aURI);
  Entry->SetParentID(aParentID);
  Entry->SetPosition(aPosition);
  return Entry;
}

TBookmark& TTreeFixture::Add(std::unique_ptr<TBookmark> aEntry) {
  // Taken before the move empties aEntry; the bookmark keeps its address when Entries grows.
  TBookmark& Entry = *aEntry;
  List.Add(aEntry.get());
  Entries.push_back(std::move(aEntry));
  return Entry;
}
