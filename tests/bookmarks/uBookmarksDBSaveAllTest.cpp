// Save-all and the queues: a tree handed in is written whole or not at all, whatever
// the order of its ids; new bookmarks, favicon hashes and updates batch and survive
// a batch that could not be written.
#include <QSet>

#include "bookmarks/BookmarksDBTestSupport.h"
#include "platform/win/Messages.h"
#include "storage/core/uTimeoutMutex.h"

namespace {

// Trees go in through Save and are read back through Paths. Comparisons go by path because a save
// gives the rows new ids, so a handed-in id cannot be looked up in the file afterwards.
class BookmarksDBSaveAll : public BookmarksDBTest {
 protected:
  // The result is the thread's reply, 1 for a stored tree and 0 for a refused one, or -2 when
  // SaveAllResults turns the list down. The separate -2 keeps a save that never started apart from
  // one that failed and left the old rows.
  int Save(TTreeFixture& aTree) {
    aTree.Sort();
    if (!thread->SaveAllResults(window.Handle(), aTree.List)) return -2;
    return window.Await(BOOKMARKS_SAVED_MSG, 60000);
  }
  // Every row but the root as "path" strings, folders ending in "/".
  QSet<QString> Paths() {
    std::vector<std::unique_ptr<TBookmark>> Rows = SelectAll();
    // The map borrows its pointers from Rows, so it is only valid while Rows lives.
    std::unordered_map<int, const TBookmark*> ByID;
    for (const auto& Row : Rows) ByID[Row->ID()] = Row.get();
    QSet<QString> Result;
    for (const auto& Row : Rows) {
      if (Row->BookmarkType() == BOOKMARK_TYPE_ROOT) continue;
      QString Path = Row->Name() + (Row->BookmarkType() == BOOKMARK_TYPE_FOLDER ? QStringLiteral("/") : QString());
      // Climbs parent by parent and puts each name in front: bookmark 3.48 becomes "folder
      // 3/bookmark 3.48", then "folder 17/folder 3/bookmark 3.48". The climb also ends at a parent
      // id with no row, so such an entry reads as if it lay directly under the root.
      for (auto It = ByID.find(Row->ParentID()); It != ByID.end() && It->second->BookmarkType() != BOOKMARK_TYPE_ROOT;
           It = ByID.find(It->second->ParentID()))
        Path.prepend(It->second->Name() + QLatin1Char('/'));
      // Being a set, the result holds two rows with equal paths once. A test that cares about the
      // number of rows has to count them in the file as well.
      Result.insert(Path);
    }
    return Result;
  }
};

TEST_F(BookmarksDBSaveAll, EmptyTreeKeepsOnlyTheRootAndDatesIt) {
  TTreeFixture Tree;
  EXPECT_EQ(Save(Tree), 1);
  // "1|0" is one row of type 0, the root: the default rows are gone although nothing was handed in
  // to take their place.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT COUNT(*), bk_type FROM bookmarks;")), QStringLiteral("1|0"));
  EXPECT_NE(CliValue(QStringLiteral("SELECT bk_last_modified FROM bookmarks;")), QStringLiteral("1899-12-30 00:00:00"));
}

TEST_F(BookmarksDBSaveAll, TriggerDecidesTheStoredPositions) {
  const int Root = thread->RootBookmarkID();
  struct TCase {
    QList<int> Given;
    QString Stored;
  };
  // The stored position is the given one plus one, and gaps survive: 5, 7, 9 become 6, 8, 10 and
  // are not closed up to 1, 2, 3.
  const TCase Cases[] = {{{0, 1, 2}, QStringLiteral("a:1,b:2,c:3")}, {{5, 7, 9}, QStringLiteral("a:6,b:8,c:10")}};
  for (const TCase& Case : Cases) {
    TTreeFixture Tree;
    // The root is not part of the tree; a top-level entry just names its id as parent. The second
    // case's save replaces the first case's rows, so the query below still finds a single folder
    // F.
    TBookmark& Folder = Tree.Add(MakeBookmark(1000, BOOKMARK_TYPE_FOLDER, QStringLiteral("F"), Root, 0));
    const char* Names[] = {"a", "b", "c"};
    for (int I = 0; I < 3; ++I)
      Tree.Add(MakeBookmark(1001 + I, BOOKMARK_TYPE_BOOKMARK, QString::fromLatin1(Names[I]), Folder.ID(), Case.Given[I],
                            QStringLiteral("https://x.test/")));
    ASSERT_EQ(Save(Tree), 1);
    // The inner SELECT sorts by position first, because group_concat joins rows in the order it
    // receives them.
    EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(bk_name || ':' || bk_position, ',') FROM (SELECT c.* FROM "
                                      "bookmarks c JOIN bookmarks p ON c.bk_parent_id=p.id WHERE p.bk_name='F' ORDER "
                                      "BY c.bk_position);")),
              Case.Stored);
    // Every row is new: no id of the handed-in objects survives but the root's.
    EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks WHERE id>=1000;")), 0);
  }
}

TEST_F(BookmarksDBSaveAll, FolderMovedUnderALaterFolderLosesNothing) {
  const int Root = thread->RootBookmarkID();
  TTreeFixture Tree;
  // 20 folders of 49 bookmarks each: 1,000 entries. Folder 3 is then moved under
  // folder 17, whose id is higher, so its children sort before their folder.
  int NextID = 10;
  std::vector<int> Folders;
  for (int F = 0; F < 20; ++F) {
    // A folder and its bookmarks take 50 ids in a row, so folder F has id 10 + 50 * F: folder 3 is
    // 160 with bookmarks 161 to 209, and folder 17 is 860.
    const int FolderID = NextID++;
    Folders.push_back(FolderID);
    Tree.Add(MakeBookmark(FolderID, BOOKMARK_TYPE_FOLDER, QStringLiteral("folder %1").arg(F), Root, F));
    for (int B = 0; B < 49; ++B)
      Tree.Add(MakeBookmark(NextID++, BOOKMARK_TYPE_BOOKMARK, QStringLiteral("bookmark %1.%2").arg(F).arg(B), FolderID,
                            B, QStringLiteral("https://b%1.test/%2").arg(F).arg(B)));
  }
  // Only the folder's own parent changes; its bookmarks still name 160. Folder 3 now depends on
  // 860, so a single pass in id order would reach it before its parent had a stored row.
  for (const auto& Entry : Tree.Entries)
    if (Entry->ID() == Folders[3]) Entry->SetParentID(Folders[17]);
  ASSERT_EQ(Tree.List.Count(), 1000);

  // Worked out from the objects in memory before the save, so a mistake in storing cannot slip
  // into the expectation too.
  QSet<QString> Expected;
  for (const auto& Entry : Tree.Entries) {
    QString Path = Entry->Name() + (Entry->BookmarkType() == BOOKMARK_TYPE_FOLDER ? QStringLiteral("/") : QString());
    // The find result is used unchecked, which relies on each parent other than the root being
    // among the entries. That holds here, as each parent id is a folder added above.
    for (int Parent = Entry->ParentID(); Parent != Root;) {
      const auto It = std::find_if(Tree.Entries.begin(), Tree.Entries.end(),
                                   [&](const auto& aEntry) { return aEntry->ID() == Parent; });
      Path.prepend((*It)->Name() + QLatin1Char('/'));
      Parent = (*It)->ParentID();
    }
    Expected.insert(Path);
  }
  ASSERT_EQ(Save(Tree), 1);
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks;")), 1001);
  EXPECT_EQ(Paths(), Expected);
  // Checks the test's own setup: without the move the two sets could still be equal, but this path
  // would be absent.
  EXPECT_TRUE(Expected.contains(QStringLiteral("folder 17/folder 3/bookmark 3.48")));
}

TEST_F(BookmarksDBSaveAll, AFailureLeavesTheOldRows) {
  const int Root = thread->RootBookmarkID();
  const QSet<QString> Before = Paths();
  // 68 default rows less the root. The count also shows that no two default paths are equal, so
  // comparing sets loses no row.
  ASSERT_EQ(Before.size(), 67);
  // A row the file refuses halfway through the tree.
  Cli(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON bookmarks WHEN NEW.bk_name='boom' BEGIN SELECT "
                     "RAISE(ABORT, 'refused'); END;"));
  TTreeFixture Tree;
  Tree.Add(MakeBookmark(500, BOOKMARK_TYPE_BOOKMARK, QStringLiteral("fine"), Root, 0, QStringLiteral("https://a.test/")));
  Tree.Add(MakeBookmark(501, BOOKMARK_TYPE_BOOKMARK, QStringLiteral("boom"), Root, 1, QStringLiteral("https://b.test/")));
  // RAISE(ABORT) undoes only the statement that hit it and leaves the transaction open. The row
  // "fine" and the removal of the old rows are therefore undone only if the thread rolls the whole
  // save back.
  EXPECT_EQ(Save(Tree), 0);
  EXPECT_EQ(Paths(), Before);

  // An entry under no folder of the tree is refused as a whole too.
  Cli(QStringLiteral("DROP TRIGGER refuse;"));
  TTreeFixture Orphaned;
  Orphaned.Add(MakeBookmark(600, BOOKMARK_TYPE_BOOKMARK, QStringLiteral("ok"), Root, 0, QStringLiteral("https://o.test/")));
  // With the trigger dropped, the unknown parent 4242 is the only ground left for refusal. "ok"
  // could be stored by itself, yet it must not go in without its neighbour.
  Orphaned.Add(MakeBookmark(601, BOOKMARK_TYPE_BOOKMARK, QStringLiteral("lost"), 4242, 0, QStringLiteral("https://l.test/")));
  EXPECT_EQ(Save(Orphaned), 0);
  EXPECT_EQ(Paths(), Before);
}

TEST_F(BookmarksDBSaveAll, HandedInTreeIsTheThreadsOwnCopy) {
  const int Root = thread->RootBookmarkID();
  // Rows of an earlier select-all wait in the result list.
  ASSERT_EQ(Request(BOOKMARKS_SELECT_ALL_MSG, BOOKMARKS_SELECTED_MSG), 1);
  // While the test holds the thread's mutex the save cannot go ahead, so the whole block below
  // runs between hand-over and writing.
  TMutex Hold(thread->GetMutexName());
  Hold.Acquire();
  {
    TTreeFixture Tree;
    Tree.Add(MakeBookmark(700, BOOKMARK_TYPE_BOOKMARK, QStringLiteral("kept"), Root, 0, QStringLiteral("https://k.test/")));
    Tree.Sort();
    ASSERT_TRUE(thread->SaveAllResults(window.Handle(), Tree.List));
    // Taking the rows meanwhile takes the select-all's, never the tree; the caller
    // frees its objects at once.
    TBookmarkList Taken;
    EXPECT_TRUE(thread->CopyAllResults(Taken));
    // 68 counts the root too, unlike the 67 of Paths. One handed-in entry would show up here as a
    // count of 1.
    EXPECT_EQ(Taken.Count(), 68);
    // Rows taken with CopyAllResults belong to the taker, who has to free them.
    Taken.ClearAndFree();
    // Another select-all arrives while the save still waits; it must not disturb the waiting tree
    // either.
    ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), BOOKMARKS_SELECT_ALL_MSG, 0, 0));
  }
  // The mutex is released only after Tree has gone out of scope, so "kept" can reach the file only
  // from a copy the thread made.
  Hold.Release();
  ASSERT_EQ(window.Await(BOOKMARKS_SAVED_MSG, 30000), 1);
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(bk_name) FROM bookmarks WHERE bk_type<>0;")),
            QStringLiteral("kept"));
}

TEST_F(BookmarksDBSaveAll, TwoAdditionsMakeOneBatch) {
  TMutex Hold(thread->GetMutexName());
  // Keeps the first addition from being written before the second has joined the queue.
  Hold.Acquire();
  // The parent -1 ends up as the root: the query below finds the root's id in bk_parent_id.
  thread->StoreBookmark(QStringLiteral("https://one.test/"), QStringLiteral("one"), BOOKMARK_TYPE_BOOKMARK, -1, 0, 0,
                        0);
  // With no name given, the address is stored as the name.
  thread->StoreBookmark(QStringLiteral("https://two.test/"), {}, BOOKMARK_TYPE_BOOKMARK, -1, 0, 0, 0);
  // An entry without an address is not queued, which is why three calls leave two pending.
  thread->StoreBookmark({}, QStringLiteral("no address"), BOOKMARK_TYPE_BOOKMARK, -1, 0, 0, 0);
  EXPECT_EQ(thread->PendingBookmarkCount(), 2);
  Hold.Release();
  ASSERT_TRUE(win::RunUntil([&] { return owner.CountMessages(DM_REFRESH_DOCKED_BOOKMARKS_MSG) > 0; }, 30000));
  // The condition never holds, so this just lets messages come in for 200 ms. A second refresh
  // would have time to arrive before the count is checked to be exactly 1.
  win::RunUntil([&] { return false; }, 200);
  EXPECT_EQ(owner.CountMessages(DM_REFRESH_DOCKED_BOOKMARKS_MSG), 1);
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(bk_name || '@' || bk_parent_id) FROM bookmarks WHERE bk_uri "
                                    "LIKE '%://%o%.test/';")),
            QStringLiteral("one@%1,https://two.test/@%1").arg(thread->RootBookmarkID()));
}

TEST_F(BookmarksDBSaveAll, BatchThatCannotBeginKeepsItsBookmarks) {
  // Another connection holds the file: the batch's BEGIN fails at once.
  sqlite3* Other = nullptr;
  ASSERT_EQ(SQLite3().sqlite3_open(File().toUtf8().constData(), &Other), SQLITE_OK);
  ASSERT_EQ(SQLite3().sqlite3_exec(Other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
  thread->StoreBookmark(QStringLiteral("https://a.test/"), QStringLiteral("a"), BOOKMARK_TYPE_BOOKMARK, -1, 0, 0, 0);
  // The refresh is sent for a failed batch too, so it marks the end of the attempt. Before that, a
  // pending count of 1 would only mean that the thread had not tried yet.
  ASSERT_TRUE(win::RunUntil([&] { return owner.CountMessages(DM_REFRESH_DOCKED_BOOKMARKS_MSG) == 1; }, 30000));
  EXPECT_EQ(thread->PendingBookmarkCount(), 1);
  // Ends the exclusive lock; it has to come before the next addition, or that batch would fail to
  // begin as well.
  ASSERT_EQ(SQLite3().sqlite3_exec(Other, "COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
  SQLite3().sqlite3_close(Other);

  // The next addition posts again and both go in.
  thread->StoreBookmark(QStringLiteral("https://b.test/"), QStringLiteral("b"), BOOKMARK_TYPE_BOOKMARK, -1, 0, 0, 0);
  ASSERT_TRUE(win::RunUntil([&] { return owner.CountMessages(DM_REFRESH_DOCKED_BOOKMARKS_MSG) == 2; }, 30000));
  EXPECT_EQ(thread->PendingBookmarkCount(), 0);
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(bk_name) FROM bookmarks WHERE bk_uri LIKE '%.test/';")),
            QStringLiteral("a,b"));
}

TEST_F(BookmarksDBSaveAll, TwoQuickUpdatesBothLand) {
  const int A = CliInt(QStringLiteral("SELECT id FROM bookmarks WHERE bk_name='SQLite';"));
  const int B = CliInt(QStringLiteral("SELECT id FROM bookmarks WHERE bk_name='Hunspell';"));
  TMutex Hold(thread->GetMutexName());
  Hold.Acquire();
  for (int ID : {A, B}) {
    TBookmark Edited;
    bool Replaced = false;
    // Given the id of a row that exists, this reads that row itself, not its parent, so the rename
    // below lands on the bookmark.
    ASSERT_TRUE(thread->SelectParentBookmark(ID, Edited, Replaced));
    Edited.FreeChildren();
    Edited.SetName(QStringLiteral("renamed %1").arg(ID));
    Edited.SetLastModified(TDateTime(45000));
    // Edited dies at the end of each pass while the mutex still holds the thread back, so the
    // queued update cannot depend on this object.
    ASSERT_TRUE(thread->AsyncBookmarkUpdate(Edited, window.Handle()));
  }
  Hold.Release();
  // Two replies are awaited, one for each update. Were the second to replace the first in the
  // queue, the first rename would be lost.
  EXPECT_EQ(window.Await(BOOKMARKS_UPDATED_MSG, 30000), 1);
  EXPECT_EQ(window.Await(BOOKMARKS_UPDATED_MSG, 30000), 1);
  // Rows are read by ascending id and the expectation uses min and max, so it does not matter
  // which of the two bookmarks was stored first.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(bk_name) FROM (SELECT bk_name FROM bookmarks WHERE id IN "
                                    "(%1, %2) ORDER BY id);")
                         .arg(A)
                         .arg(B)),
            QStringLiteral("renamed %1,renamed %2").arg(std::min(A, B)).arg(std::max(A, B)));
}

}  // namespace
