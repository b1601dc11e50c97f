// The web bookmarks' own operations: address checks, completion searches, paths,
// the parent of a bookmark, and favicons stored by the hash of their address.
#include "bookmarks/BookmarksDBTestSupport.h"
#include "platform/win/Messages.h"
#include "storage/core/uTimeoutMutex.h"

namespace {

// A fetched favicon as the cache table reads it.
class TFavIconSource final : public ICacheSource {
 public:
  TFavIconSource(quint64 aHash, QByteArray aData) : FHash(aHash), FData(std::move(aData)) {}
  // The dates are zero and the header values empty because the test looks only at the hash and the
  // bytes.
  TDateTime CacheLastModified() const override { return 0; }
  TDateTime CacheExpires() const override { return 0; }
  TDateTime CacheDate() const override { return 0; }
  TDateTime CacheResponseTime() const override { return 0; }
  TDateTime CacheRequestTime() const override { return 0; }
  qint64 CacheAge() const override { return 0; }
  QString CacheETag() const override { return {}; }
  QString CacheControlRawValue() const override { return {}; }
  QString CacheContentType() const override { return QStringLiteral("image/x-icon"); }
  QString CacheCharSet() const override { return {}; }
  quint64 CacheURIHash() const override { return FHash; }
  // Replaces whatever the buffer held and keeps FData, so the source can be read more than once.
  bool CopyToBuffer(QByteArray& aDstBuffer) override {
    aDstBuffer = FData;
    return true;
  }

 private:
  quint64 FHash;
  QByteArray FData;
};

using BookmarksDBThreadOps = BookmarksDBTest;

TEST_F(BookmarksDBThreadOps, CheckURIIsExact) {
  struct TCase {
    const char* URI;
    bool Found;
  };
  // Only the first spelling is the stored one. The others differ in letter case, lack the final
  // slash or end in "%", which would match under LIKE, so they show a literal comparison. An empty
  // address finds nothing.
  const TCase Cases[] = {{"https://www.sqlite.org/", true},
                         {"https://www.SQLite.org/", false},
                         {"https://www.sqlite.org", false},
                         {"https://www.sqlite.org/%", false},
                         {"", false}};
  for (const TCase& Case : Cases) EXPECT_EQ(thread->CheckURI(QString::fromLatin1(Case.URI)), Case.Found) << Case.URI;
}

TEST_F(BookmarksDBThreadOps, AutoCompleteFindsBookmarksByNameOrAddress) {
  // "mail" is in this bookmark's name but not in its address; the next one has it only in its
  // address. Each therefore proves one half of the search.
  thread->StoreBookmark(QStringLiteral("https://post.test/inbox"), QStringLiteral("My Mail"), BOOKMARK_TYPE_BOOKMARK,
                        -1, 0, 0, 0);
  thread->StoreBookmark(QStringLiteral("https://webmail.test/"), QStringLiteral("Letters"), BOOKMARK_TYPE_BOOKMARK, -1,
                        0, 0, 0);
  // StoreBookmark only queues, so the search has to wait for the refresh that follows the write.
  ASSERT_TRUE(win::RunUntil([&] { return owner.CountMessages(DM_REFRESH_DOCKED_BOOKMARKS_MSG) > 0; }, 30000));
  TBookmark Folder;
  Folder.SetBookmarkType(BOOKMARK_TYPE_FOLDER);
  // The folder's name contains the search text as well, yet it must stay out of the results.
  Folder.SetName(QStringLiteral("Mail folder"));
  Folder.SetParentID(thread->RootBookmarkID());
  ASSERT_TRUE(thread->InsertBookmark(Folder));

  struct TCase {
    const char* Text;
    int Reply;
    QStringList Names;
  };
  // The reply is 1 when something was found and 0 otherwise; text of blanks alone counts as
  // nothing found, not as a match for all rows.
  const TCase Cases[] = {
      {"mail", 1, {QStringLiteral("My Mail"), QStringLiteral("Letters")}},
      {"   ", 0, {}},
      {"no such thing", 0, {}},
  };
  int SearchID = 0;
  for (const TCase& Case : Cases) {
    TBookmarkACData Query;
    Query.SearchID = ++SearchID;
    Query.SearchStr = QString::fromLatin1(Case.Text);
    // A search takes three steps: leave the query with the thread, post the message with the
    // window and the search id, then fetch the results under that id once the reply has come. The
    // reply carries the id back, so an answer can be matched to its question.
    ASSERT_TRUE(thread->CopyFromACData(Query));
    const TRecordedMessage Reply = [&] {
      // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a lambda
      // that returns a message.
      EXPECT_TRUE(win::PostThreadMessage(thread->ThreadID(), BOOKMARKS_SEARCH_AC_MSG,
                                         static_cast<win::WPARAM>(window.Handle()), SearchID));
      return window.AwaitMessage(BOOKMARKS_AC_DONE_MSG, 30000);
    }();
    EXPECT_EQ(static_cast<int>(Reply.WParam), Case.Reply) << Case.Text;
    EXPECT_EQ(static_cast<int>(Reply.LParam), SearchID) << Case.Text;
    TFastList<TBookmark> Results;
    // The thread's results are copied into a list the caller supplies, so Results must outlive the
    // call, and the caller frees the rows afterwards.
    Query.SearchRslt = &Results;
    // Fetching succeeds for a search without hits too; the list is then just empty.
    ASSERT_TRUE(thread->CopyToACData(Query));
    QStringList Names;
    for (int I = 0; I < Results.Count(); ++I) Names << Results[I]->Name();
    EXPECT_EQ(Names, Case.Names) << Case.Text;
    Results.ClearAndFree();
  }
}

TEST_F(BookmarksDBThreadOps, OnlyTheLatestSearchRuns) {
  TMutex Hold(thread->GetMutexName());
  // Both queries must be in before the thread handles the first message; otherwise search 1 would
  // run normally and reply 1.
  Hold.Acquire();
  for (int ID : {1, 2}) {
    TBookmarkACData Query;
    Query.SearchID = ID;
    Query.SearchStr = QStringLiteral("ebay");
    // The second query takes the place of the first. When the message for search 1 is handled its
    // id is no longer the latest, so it is answered with 0 and not run.
    ASSERT_TRUE(thread->CopyFromACData(Query));
    ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), BOOKMARKS_SEARCH_AC_MSG,
                                       static_cast<win::WPARAM>(window.Handle()), ID));
  }
  Hold.Release();
  const TRecordedMessage First = window.AwaitMessage(BOOKMARKS_AC_DONE_MSG, 30000);
  const TRecordedMessage Second = window.AwaitMessage(BOOKMARKS_AC_DONE_MSG, 30000);
  EXPECT_EQ(First.WParam, 0u);
  EXPECT_EQ(First.LParam, 1);
  EXPECT_EQ(Second.WParam, 1u);
  EXPECT_EQ(Second.LParam, 2);
  TFastList<TBookmark> Results;
  TBookmarkACData Stale;
  Stale.SearchID = 1;
  Stale.SearchRslt = &Results;
  // Results are handed out only under the id of the latest search, so a late caller cannot take
  // search 2's rows for its own.
  EXPECT_FALSE(thread->CopyToACData(Stale));
  TBookmarkACData Latest;
  Latest.SearchID = 2;
  Latest.SearchRslt = &Results;
  ASSERT_TRUE(thread->CopyToACData(Latest));
  EXPECT_EQ(Results.Count(), 12);  // the national sites; their folder is never a result
  Results.ClearAndFree();
}

TEST_F(BookmarksDBThreadOps, FullPathAndParentOfAVanishedFolder) {
  const int Root = thread->RootBookmarkID();
  TBookmark X;
  X.SetURI(QStringLiteral("https://x.test/"));
  X.SetName(QStringLiteral("x"));
  X.SetParentID(Root);
  ASSERT_TRUE(thread->InsertBookmark(X));
  const int Ebay = CliInt(QStringLiteral("SELECT id FROM bookmarks WHERE bk_name='eBay';"));
  const int Spain = CliInt(QStringLiteral("SELECT id FROM bookmarks WHERE bk_name='eBay Spain';"));
  struct TCase {
    int ID;
    bool Found;
    const char* Path;
  };
  // A path begins and ends with a backslash and has one between names; the root adds no name, so
  // its path is a single backslash.
  const TCase Cases[] = {{X.ID(), true, "\\x\\"},
                         {Ebay, true, "\\Shopping\\eBay\\"},
                         {Spain, true, "\\Shopping\\eBay\\eBay Spain\\"},
                         {Root, true, "\\"},
                         {999999, false, ""}};
  for (const TCase& Case : Cases) {
    // The old text shows that an unknown id empties the path as well as returning false.
    QString Path = QStringLiteral("old");
    EXPECT_EQ(thread->GetFullBookmarkPath(Case.ID, Path), Case.Found) << Case.Path;
    EXPECT_EQ(Path, QString::fromLatin1(Case.Path));
  }

  TBookmark Parent;
  // Starts as true so that the check for false proves the call sets it.
  bool Replaced = true;
  ASSERT_TRUE(thread->SelectParentBookmark(Ebay, Parent, Replaced));
  EXPECT_FALSE(Replaced);
  EXPECT_EQ(Parent.Name(), QStringLiteral("eBay"));
  EXPECT_EQ(Parent.Children().Count(), 12);
  ASSERT_TRUE(thread->SyncBookmarkDeletion(Ebay));
  // The same Parent is used again with its 12 children still in it. The 18 below shows that the
  // call replaces them and does not add to them.
  ASSERT_TRUE(thread->SelectParentBookmark(Ebay, Parent, Replaced));
  EXPECT_TRUE(Replaced);
  EXPECT_EQ(Parent.ID(), Root);
  // The 17 default entries at the root plus x. The deleted folder lay under Shopping, so its
  // removal does not change this count.
  EXPECT_EQ(Parent.Children().Count(), 18);
}

TEST_F(BookmarksDBThreadOps, StoredFavIconShowsOnEveryBookmarkOfItsAddress) {
  const QString Page = QStringLiteral("https://www.sqlite.org/");
  // A second bookmark of the same page, in another folder.
  const int Search = CliInt(QStringLiteral("SELECT id FROM bookmarks WHERE bk_name='Search engines';"));
  TBookmark Again;
  Again.SetURI(Page);
  Again.SetName(QStringLiteral("again"));
  Again.SetParentID(Search);
  ASSERT_TRUE(thread->InsertBookmark(Again));

  const quint64 Hash = 0xF00DFACE12345678ULL;  // the top bit set: a negative pattern in the column
  const QByteArray Icon = QByteArray::fromHex("89504e470d0a1a0a") + QByteArray(40, 'i');
  // The source is handed over by address and lives on the stack; the test waits for the queue to
  // empty before it ends.
  TFavIconSource Source(Hash, Icon);
  thread->StoreResourceElement(&Source);
  // The picture is stored under its hash, and this call gives that hash to the bookmarks of the
  // page. Both are needed before a row can show the icon.
  thread->UpdateFavIconHash(Page, Hash);
  ASSERT_TRUE(win::RunUntil([&] { return owner.CountMessages(DM_FAVICONS_UPDATED_MSG) > 0; }, 30000));
  // The icon message tells only that the hashes were written. The picture has its own queue, and
  // reading before that is empty could give a row with a hash but no icon.
  ASSERT_TRUE(win::RunUntil([&] { return thread->PendingResourceCount() == 0 && !thread->HasPendingResources(); },
                            30000));

  std::vector<std::unique_ptr<TBookmark>> Rows = SelectAll();
  int WithIcon = 0;
  for (const auto& Row : Rows) {
    if (Row->URI() != Page) continue;
    EXPECT_EQ(Row->IconHash(), Hash);
    EXPECT_EQ(Row->FavIcon(), Icon);
    // Dates count in days and the default rows have 0, so a value above 1 means the row was dated
    // anew.
    EXPECT_GT(Row->LastModified(), 1.0);
    ++WithIcon;
  }
  // The 4 below is made up of these two bookmarks, the Search engines folder that holds the
  // second, and the root.
  EXPECT_EQ(WithIcon, 2);
  // Their folders up to the root were re-dated with them.
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks WHERE bk_last_modified<>'1899-12-30 00:00:00';")),
            4);
}

}  // namespace
