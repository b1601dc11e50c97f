// ftpbookmarks.db as an outside reader and the FTP clients see it: the statements
// and triggers of a new file, its default sites, the upgrade of an older table,
// folder and path queries, deletes, and every field of a site through inserts,
// updates and save-all, with both passwords never stored in clear.
#include <QDir>
#include <QFile>

#include "bookmarks/BookmarkKindDBTestSupport.h"
#include "bookmarks/BookmarkProfileDumps.h"
#include "foundation/uStoredPasswords.h"
#include "platform/win/UserProtection.h"

namespace {

using FTPBookmarksDB = BookmarkKindDBTest<TFTPKind>;

constexpr win::DWORD kPatience = 30000;

QString ReadGolden(const QString& aName) {
  QFile Golden(BookmarksTestData() + QStringLiteral("golden/") + aName);
  return Golden.open(QIODevice::ReadOnly) ? QString::fromUtf8(Golden.readAll()) : QString();
}

// The column names of the table in their order, as the sqlite3 tool reads them.
QString ColumnsOf(const QByteArray& aTableInfo) {
  QStringList Names;
  for (const QByteArray& Line : aTableInfo.split('\n'))
    if (!Line.isEmpty()) Names << QString::fromUtf8(Line.split('|').value(1));
  return Names.join(QLatin1Char(','));
}

TEST_F(FTPBookmarksDB, NewFileMatchesTheGoldenSchema) {
  ASSERT_TRUE(Start());
  const QString Actual = QString::fromUtf8(Cli(QStringLiteral(".schema")));
  EXPECT_EQ(Actual.toStdString(), ReadGolden(QStringLiteral("ftpbookmarks.schema")).toStdString());
  if (HasFailure()) {
    QFile Out(QDir::temp().filePath(QStringLiteral("ftpbookmarks.schema.actual")));
    if (Out.open(QIODevice::WriteOnly)) Out.write(Actual.toUtf8());
  }
  EXPECT_EQ(thread->ThreadsInfo(), QStringLiteral("FTPBookmarksDB (%1) - Status: 'IDLE'").arg(thread->ThreadID()));
  EXPECT_EQ(thread->GetMutexName(), QStringLiteral("Quillmere_ftpbookmarksdb_mutex"));
  EXPECT_EQ(owner.CountMessages(DB_UPGRADING_MSG), 0);
}

TEST_F(FTPBookmarksDB, NewFileHoldsTheRootAndEightAnonymousSites) {
  ASSERT_TRUE(Start());
  const int Root = thread->RootBookmarkID();
  EXPECT_EQ(CliValue(QStringLiteral("SELECT id, ftpbk_name, ftpbk_host, ftpbk_parent_id, ftpbk_position FROM bookmarks "
                                    "WHERE ftpbk_type=0;")),
            QStringLiteral("%1|root|root|-1|0").arg(Root));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(ftpbk_position || ':' || ftpbk_name, ',') FROM (SELECT * FROM "
                                    "bookmarks WHERE ftpbk_type=2 AND ftpbk_parent_id=%1 ORDER BY ftpbk_position);")
                         .arg(Root)),
            QStringLiteral("1:Artfiles GmbH,2:RedIris,3:Maryland Public Libraries,4:NASA,5:funet,6:University of "
                           "Kaiserslautern,7:Columbia University,8:University of Applied Sciences, Esslingen"));
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks;")), 9);
  EXPECT_EQ(CliValue(QStringLiteral("SELECT DISTINCT ftpbk_username || '|' || ftpbk_port || '|' || ftpbk_passive FROM "
                                    "bookmarks WHERE ftpbk_type=2;")),
            QStringLiteral("anonymous|21|1"));

  // Read back, each site has the new-site defaults and the neutral anonymous
  // password, which the file holds only protected.
  const auto Rows = SelectAll();
  ASSERT_EQ(Rows.size(), 9u);
  TFTPBookmark Expected;
  Expected.SetUsername(QStringLiteral("anonymous"));
  Expected.SetPassword(QStringLiteral("guest@example.invalid"));
  for (const auto& Site : Rows) {
    if (Site->BookmarkType() == BOOKMARK_TYPE_ROOT) continue;
    SCOPED_TRACE(Site->Name().toStdString());
    Expected.SetHost(Site->Host());
    EXPECT_FALSE(Site->Host().isEmpty());
    EXPECT_EQ(DumpSite(*Site), DumpSite(Expected));
  }
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks WHERE ftpbk_password LIKE '%@%';")), 0);
  Stop();
  EXPECT_EQ(GrepCount(QStringLiteral("guest@example.invalid")), 0);
}

TEST_F(FTPBookmarksDB, AnOlderTableGainsTheTwentyColumnsWithTheOlderReleasesValues) {
  const QString AllColumns = ReadGolden(QStringLiteral("ftpbookmarks.schema"))
                                 .section(QStringLiteral("CREATE TABLE bookmarks ("), 1)
                                 .section(QLatin1Char(')'), 0, 0)
                                 .replace(QStringLiteral(" INTEGER PRIMARY KEY"), QString())
                                 .replace(QStringLiteral(" INTEGER"), QString())
                                 .replace(QStringLiteral(" TEXT"), QString());
  struct TCase {
    const char* Name;
    QString Before;  // SQL run on the older file before the thread opens it
  };
  const TCase Cases[] = {
      {"nineteen columns", {}},
      // A release that stopped half-way through the upgrade left its first columns.
      {"three new columns already added",
       QStringLiteral("ALTER TABLE bookmarks ADD COLUMN ftpbk_useccc INTEGER; ALTER TABLE bookmarks ADD COLUMN "
                      "ftpbk_passiveusecontrolhost INTEGER; ALTER TABLE bookmarks ADD COLUMN ftpbk_dataportprotection "
                      "INTEGER;")},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Stop();
    QFile::remove(File());
    Seed(QStringLiteral("data/ftpbookmarks-19columns.sql"));
    if (!Case.Before.isEmpty()) Cli(Case.Before);
    owner.ClearMessages();
    ASSERT_TRUE(Start());
    EXPECT_EQ(owner.CountMessages(DB_UPGRADING_MSG), 1);
    EXPECT_EQ(ColumnsOf(Cli(QStringLiteral("PRAGMA table_info(bookmarks);"))), AllColumns);
    EXPECT_EQ(thread->RootBookmarkID(), 1);

    const std::unique_ptr<TFTPBookmark> Site = Row(3);
    ASSERT_NE(Site, nullptr);
    EXPECT_EQ(DumpCommon(*Site).section(QLatin1Char('|'), 0, 4), QStringLiteral("3|2|Old mirror|2|1"));
    // The older columns as they were; listen 10 s, read 60 s, MLSD and HOST on and
    // 0 or nothing in the other new columns.
    EXPECT_EQ(DumpSite(*Site), QStringLiteral("ftp.old.example.test|alice||acct-7|/pub/old||2|2121|0|0|0|0|0|0|"
                                              "10000|0|0|60000|0|0|0|0|0|0|1|0|1|0|"
                                              "proxy.old.example.test|bob||8021|4"));
  }
}

TEST_F(FTPBookmarksDB, AFailedUpgradeFailsTheOpenAndLeavesTheOlderTable) {
  Seed(QStringLiteral("data/ftpbookmarks-19columns.sql"));
  // Anything that stops the upgrade half-way: here the rows refuse their new values.
  Cli(QStringLiteral("CREATE TRIGGER refuse_upgrade BEFORE UPDATE ON bookmarks BEGIN SELECT RAISE(ABORT, 'refused'); "
                     "END;"));
  EXPECT_FALSE(Start());
  EXPECT_EQ(owner.StatusOf(DM_STATUS_FTPBOOKMARKSDB_READY), 0);
  EXPECT_EQ(thread->Status(), THREAD_STATUS_ERROR);
  // Not one column was added: rows are never read by shifted positions.
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('bookmarks');")), 19);
  TFTPBookmark Folder;
  bool Replaced = true;
  EXPECT_FALSE(thread->SelectParentBookmark(2, Folder, Replaced));
  QString Path = QStringLiteral("stale");
  EXPECT_FALSE(thread->GetFullBookmarkPath(3, Path));
  EXPECT_TRUE(Path.isEmpty());
}

TEST_F(FTPBookmarksDB, FoldersAndPathsOfRowsThatAreThereOrWent) {
  Seed(QStringLiteral("data/ftpbookmarks-19columns.sql"));
  // An empty folder beside the one with the old site.
  Cli(QStringLiteral("INSERT INTO bookmarks (ftpbk_type, ftpbk_name, ftpbk_parent_id, ftpbk_position) VALUES (1, "
                     "'Empty', 1, 0);"));
  ASSERT_TRUE(Start());
  const int Empty = IDOf(QStringLiteral("Empty"), QStringLiteral("ftpbk_"));

  TFTPBookmark Folder;
  bool Replaced = true;
  ASSERT_TRUE(thread->SelectParentBookmark(Empty, Folder, Replaced));
  EXPECT_FALSE(Replaced);
  EXPECT_EQ(Folder.Name(), QStringLiteral("Empty"));
  EXPECT_EQ(Folder.Children().Count(), 0);

  ASSERT_TRUE(thread->SelectParentBookmark(2, Folder, Replaced));
  EXPECT_FALSE(Replaced);
  ASSERT_EQ(Folder.Children().Count(), 1);
  EXPECT_EQ(dynamic_cast<TFTPBookmark*>(Folder.Children()[0])->Host(), QStringLiteral("ftp.old.example.test"));

  // A folder that went is replaced by the root with its children.
  ASSERT_TRUE(thread->SelectParentBookmark(4242, Folder, Replaced));
  EXPECT_TRUE(Replaced);
  EXPECT_EQ(Folder.ID(), 1);
  EXPECT_EQ(Folder.Host(), QStringLiteral("root"));
  EXPECT_EQ(Folder.Children().Count(), 2);

  struct TCase {
    int ID;
    bool Result;
    QString Path;
  };
  for (const TCase& Case : {TCase{1, true, QStringLiteral("\\")}, TCase{2, true, QStringLiteral("\\Work\\")},
                            TCase{3, true, QStringLiteral("\\Work\\Old mirror\\")},
                            TCase{Empty, true, QStringLiteral("\\Empty\\")}, TCase{4242, false, QString()}}) {
    QString Path = QStringLiteral("stale");
    EXPECT_EQ(thread->GetFullBookmarkPath(Case.ID, Path), Case.Result) << Case.ID;
    EXPECT_EQ(Path, Case.Path) << Case.ID;
  }
}

TEST_F(FTPBookmarksDB, DeletingAFolderTakesItsSubtreeAndNoIdBelowOneDeletes) {
  Seed(QStringLiteral("data/ftpbookmarks-19columns.sql"));
  ASSERT_TRUE(Start());
  EXPECT_FALSE(thread->SyncBookmarkDeletion(0));
  EXPECT_FALSE(thread->SyncBookmarkDeletion(-3));
  EXPECT_EQ(Request(BOOKMARKS_DELETE_MSG, BOOKMARKS_DELETED_MSG, 0), 0);
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks;")), 3);

  EXPECT_EQ(Request(BOOKMARKS_DELETE_MSG, BOOKMARKS_DELETED_MSG, 2), 1);
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(id) FROM bookmarks;")), QStringLiteral("1"));
  // Without a window nothing answers.
  ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), BOOKMARKS_DELETE_MSG, 0, 77));
  // The root alone is left; its select-all answers after the delete was served.
  EXPECT_EQ(Request(BOOKMARKS_SELECT_ALL_MSG, BOOKMARKS_SELECTED_MSG), 1);
  EXPECT_EQ(window.CountOf(BOOKMARKS_DELETED_MSG), 0);
}

TEST_F(FTPBookmarksDB, EveryFieldOfASiteGoesInIsUpdatedAndComesBackWithProtectedPasswords) {
  ASSERT_TRUE(Start());
  TFTPBookmark Site;
  FillSite(Site, 1);
  Site.SetName(QStringLiteral("Everything"));
  Site.SetParentID(-1);  // the root
  thread->StoreBookmark(Site);
  int ID = 0;
  ASSERT_TRUE(win::RunUntil([&] { return (ID = IDOf(QStringLiteral("Everything"), QStringLiteral("ftpbk_"))) > 0; },
                            kPatience));
  std::unique_ptr<TFTPBookmark> Stored = Row(ID);
  ASSERT_NE(Stored, nullptr);
  EXPECT_EQ(DumpSite(*Stored), DumpSite(Site));
  EXPECT_EQ(Stored->ParentID(), thread->RootBookmarkID());
  EXPECT_EQ(Stored->Position(), 9);

  // Two updates sent before the thread serves the first: both land, in order.
  TFTPBookmark First;
  First.CopyBookmark(Stored.get());
  FillSite(First, 2);
  TFTPBookmark Second;
  Second.CopyBookmark(Stored.get());
  FillSite(Second, 3);
  Second.SetName(QStringLiteral("Renamed"));
  ASSERT_TRUE(thread->AsyncBookmarkUpdate(First, window.Handle()));
  ASSERT_TRUE(thread->AsyncBookmarkUpdate(Second, window.Handle()));
  EXPECT_EQ(window.Await(BOOKMARKS_UPDATED_MSG, kPatience), 1);
  EXPECT_EQ(window.Await(BOOKMARKS_UPDATED_MSG, kPatience), 1);
  Stored = Row(ID);
  ASSERT_NE(Stored, nullptr);
  EXPECT_EQ(Stored->Name(), QStringLiteral("Renamed"));
  EXPECT_EQ(DumpSite(*Stored), DumpSite(Second));

  // Neither password column holds a clear text, nor does any page of the file.
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks WHERE ftpbk_password LIKE '%secret%' OR "
                                  "ftpbk_proxypassword LIKE '%secret%';")),
            0);
  const QString ProxyColumn =
      CliValue(QStringLiteral("SELECT ftpbk_proxypassword FROM bookmarks WHERE id=%1;").arg(ID));
  EXPECT_EQ(DecryptStoredPassword(ProxyColumn), QStringLiteral("proxy-secret-3"));
  Stop();
  for (const QString& Secret : {QStringLiteral("site-secret-"), QStringLiteral("proxy-secret-")})
    EXPECT_EQ(GrepCount(Secret), 0) << Secret.toStdString();
}

TEST_F(FTPBookmarksDB, FoldersAreNeitherQueuedNorUpdated) {
  ASSERT_TRUE(Start());
  TFTPBookmark Folder;
  Folder.SetBookmarkType(BOOKMARK_TYPE_FOLDER);
  Folder.SetName(QStringLiteral("No host"));
  thread->StoreBookmark(Folder);
  EXPECT_EQ(thread->PendingBookmarkCount(), 0);
  Folder.SetID(thread->RootBookmarkID());
  EXPECT_FALSE(thread->AsyncBookmarkUpdate(Folder, window.Handle()));
  EXPECT_EQ(Request(BOOKMARKS_SELECT_ALL_MSG, BOOKMARKS_SELECTED_MSG), 1);
  EXPECT_EQ(window.CountOf(BOOKMARKS_UPDATED_MSG), 0);
}

TEST_F(FTPBookmarksDB, APasswordThatCannotBeProtectedIsNeverStored) {
  ASSERT_TRUE(Start());
  const int Before = CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks;"));
  // The user's key cannot be made: the key file's place is taken by a folder. The
  // key's folder (the one above) is made private, so it must be the test's own
  // folder and never the system's temporary folder.
  win::SetUserProtectionKeyFile(folder.Root() + QStringLiteral("/data"));
  TFTPBookmark Site;
  FillSite(Site, 4);
  Site.SetName(QStringLiteral("Unprotectable"));
  Site.SetParentID(-1);
  thread->StoreBookmark(Site);
  ASSERT_TRUE(win::RunUntil([&] { return owner.CountMessages(DM_REFRESH_DOCKED_BOOKMARKS_MSG) > 0; }, kPatience));
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks;")), Before);

  std::unique_ptr<TFTPBookmark> Default = Row(IDOf(QStringLiteral("NASA"), QStringLiteral("ftpbk_")));
  ASSERT_NE(Default, nullptr);
  Default->Proxy().Password = QStringLiteral("proxy-secret-4");
  ASSERT_TRUE(thread->AsyncBookmarkUpdate(*Default, window.Handle()));
  EXPECT_EQ(window.Await(BOOKMARKS_UPDATED_MSG, kPatience), 0);
  win::SetUserProtectionKeyFile(folder.Root() + QStringLiteral("/user.key"));
  Stop();
  EXPECT_EQ(GrepCount(QStringLiteral("-secret-4")), 0);
}

TEST_F(FTPBookmarksDB, SaveAllWritesEverySiteFieldUnderItsNewFolder) {
  ASSERT_TRUE(Start());
  const int Root = thread->RootBookmarkID();
  TBookmarkList Tree;
  auto Folder = std::make_unique<TFTPBookmark>();
  Folder->SetID(500);
  Folder->SetBookmarkType(BOOKMARK_TYPE_FOLDER);
  Folder->SetName(QStringLiteral("Mirrors"));
  Folder->SetParentID(Root);
  auto Site = std::make_unique<TFTPBookmark>();
  FillSite(*Site, 5);
  Site->SetID(501);
  Site->SetName(QStringLiteral("Inside"));
  Site->SetParentID(500);
  Tree.Add(Folder.get());
  Tree.Add(Site.get());
  ASSERT_TRUE(thread->SaveAllResults(window.Handle(), Tree));
  Tree.Clear();
  EXPECT_EQ(window.Await(BOOKMARKS_SAVED_MSG, kPatience), 1);

  const auto Rows = SelectAll();
  ASSERT_EQ(Rows.size(), 3u);
  EXPECT_EQ(Rows[0]->ID(), Root);
  EXPECT_EQ(Rows[1]->Name(), QStringLiteral("Mirrors"));
  EXPECT_EQ(Rows[2]->ParentID(), Rows[1]->ID());
  EXPECT_EQ(DumpSite(*Rows[2]), DumpSite(*Site));
  QString Path;
  ASSERT_TRUE(thread->GetFullBookmarkPath(Rows[2]->ID(), Path));
  EXPECT_EQ(Path, QStringLiteral("\\Mirrors\\Inside\\"));
}

}  // namespace
