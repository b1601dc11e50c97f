// ircbookmarks.db as an outside reader and the chat client see it: the statements
// and triggers of a new file, its default networks and servers under the identity
// made of the login name, an existing file opened as it is, and the password never
// stored in clear.
#include <QDir>
#include <QFile>

#include "bookmarks/BookmarkKindDBTestSupport.h"
#include "bookmarks/BookmarkProfileDumps.h"
#include "foundation/uStoredPasswords.h"

namespace {

constexpr win::DWORD kPatience = 30000;

// The thread as it runs for a user whose login name has a blank.
class TLabUserIRCBookmarksDBThread : public TIRCBookmarksDBThread {
 public:
  using TIRCBookmarksDBThread::TIRCBookmarksDBThread;

 protected:
  QString LoginUserName() const override { return QStringLiteral("lab user"); }
};

using IRCBookmarksDB = BookmarkKindDBTest<TIRCKind, TLabUserIRCBookmarksDBThread>;

TEST_F(IRCBookmarksDB, NewFileMatchesTheGoldenSchema) {
  ASSERT_TRUE(Start());
  QFile Golden(BookmarksTestData() + QStringLiteral("golden/ircbookmarks.schema"));
  ASSERT_TRUE(Golden.open(QIODevice::ReadOnly));
  const QByteArray Actual = Cli(QStringLiteral(".schema"));
  EXPECT_EQ(Actual.toStdString(), Golden.readAll().toStdString());
  if (HasFailure()) {
    QFile Out(QDir::temp().filePath(QStringLiteral("ircbookmarks.schema.actual")));
    if (Out.open(QIODevice::WriteOnly)) Out.write(Actual);
  }
  EXPECT_EQ(thread->ThreadsInfo(), QStringLiteral("IRCBookmarksDB (%1) - Status: 'IDLE'").arg(thread->ThreadID()));
  EXPECT_EQ(thread->GetMutexName(), QStringLiteral("Quillmere_ircbookmarksdb_mutex"));
}

TEST_F(IRCBookmarksDB, NewFileHoldsEighteenNetworksAndNinetySevenServers) {
  ASSERT_TRUE(Start());
  const int Root = thread->RootBookmarkID();
  EXPECT_EQ(CliValue(QStringLiteral("SELECT ircbk_type, COUNT(*) FROM bookmarks GROUP BY ircbk_type;")),
            QStringLiteral("0|1\n1|18\n2|97"));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT ircbk_name, ircbk_host, ircbk_parent_id, ircbk_position FROM bookmarks "
                                    "WHERE ircbk_type=0;")),
            QStringLiteral("root|root|-1|0"));
  // The folders in their order with stored positions 1 to 18, each with its servers.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(f.ircbk_position || ':' || f.ircbk_name || '=' || (SELECT "
                                    "COUNT(*) FROM bookmarks s WHERE s.ircbk_parent_id=f.id), ',') FROM (SELECT * "
                                    "FROM bookmarks WHERE ircbk_type=1 AND ircbk_parent_id=%1 ORDER BY ircbk_position) "
                                    "f;")
                         .arg(Root)),
            QStringLiteral("1:Freenode=2,2:IRCnet=11,3:QuakeNet=9,4:EFnet=15,5:Undernet=15,6:Ustream=1,7:Rizon=1,"
                           "8:IRC-Hispano=5,9:ChatZona=4,10:DALnet=11,11:EsperNet=3,12:GameSurge=8,13:IRCHighway=1,"
                           "14:SwiftIRC=2,15:OFTC=1,16:SpotChat=3,17:LiberaChat=1,18:Snoonet=4"));
  // Inside each folder the servers stand at 1 upwards, each named after its host.
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks s WHERE s.ircbk_type=2 AND s.ircbk_position <> "
                                  "(SELECT COUNT(*) FROM bookmarks o WHERE o.ircbk_parent_id=s.ircbk_parent_id AND "
                                  "o.id<=s.id);")),
            0);
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(*) FROM bookmarks WHERE ircbk_type=2 AND (ircbk_name<>ircbk_host OR "
                                  "ircbk_host='');")),
            0);
  EXPECT_EQ(CliInt(QStringLiteral("SELECT COUNT(DISTINCT ircbk_host) FROM bookmarks WHERE ircbk_type=2;")), 97);
  // The two servers on the TLS port are reached through TLS, the rest on 6667 without.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(f.ircbk_name || '/' || s.ircbk_position || '/' || "
                                    "s.ircbk_usetls, ',') FROM bookmarks s JOIN bookmarks f ON "
                                    "s.ircbk_parent_id=f.id WHERE s.ircbk_port=6697;")),
            QStringLiteral("IRC-Hispano/5/1,LiberaChat/1/1"));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT DISTINCT ircbk_port || '/' || ircbk_usetls FROM bookmarks WHERE "
                                    "ircbk_type=2 AND ircbk_port<>6697;")),
            QStringLiteral("6667/0"));
}

TEST_F(IRCBookmarksDB, EveryDefaultServerCarriesTheIdentityOfTheLoginName) {
  ASSERT_TRUE(Start());
  int Servers = 0;
  for (const auto& Entry : SelectAll()) {
    if (Entry->BookmarkType() != BOOKMARK_TYPE_BOOKMARK) continue;
    ++Servers;
    SCOPED_TRACE(Entry->Host().toStdString());
    TIRCBookmark Expected;
    Expected.SetHost(Entry->Host());
    Expected.SetUsername(QStringLiteral("lab user"));
    Expected.SetNickname(QStringLiteral("Quillmere_lab_user"));
    Expected.SetAltNickname(QStringLiteral("l4b_us3r"));
    Expected.SetRealname(QStringLiteral("Quillmere_lab_user"));
    Expected.SetPort(Entry->Port());
    Expected.SetUseTLS(Entry->Port() == 6697);
    EXPECT_EQ(DumpServer(*Entry), DumpServer(Expected));
  }
  EXPECT_EQ(Servers, 97);
}

TEST_F(IRCBookmarksDB, AnExistingFileIsOpenedWithoutAnyChange) {
  Seed(QStringLiteral("data/ircbookmarks-existing.sql"));
  const QByteArray Before = Cli(QStringLiteral(".dump bookmarks"));
  ASSERT_TRUE(Start());
  EXPECT_EQ(thread->RootBookmarkID(), 1);
  EXPECT_EQ(owner.CountMessages(DB_UPGRADING_MSG), 0);
  Stop();
  EXPECT_EQ(Cli(QStringLiteral(".dump bookmarks")).toStdString(), Before.toStdString());
}

TEST_F(IRCBookmarksDB, AnEmptyNetworkOpensWithoutChildrenAndServersReadBackWhole) {
  Seed(QStringLiteral("data/ircbookmarks-existing.sql"));
  ASSERT_TRUE(Start());
  TIRCBookmark Folder;
  bool Replaced = true;
  ASSERT_TRUE(thread->SelectParentBookmark(7, Folder, Replaced));
  EXPECT_FALSE(Replaced);
  EXPECT_EQ(Folder.Name(), QStringLiteral("Empty network"));
  EXPECT_EQ(Folder.Children().Count(), 0);

  ASSERT_TRUE(thread->SelectParentBookmark(5, Folder, Replaced));
  ASSERT_EQ(Folder.Children().Count(), 1);
  EXPECT_EQ(DumpServer(*dynamic_cast<TIRCBookmark*>(Folder.Children()[0])),
            QStringLiteral("irc.home.example.test|me||menick|m3n1ck|Me|7000|4|1"));
  QString Path;
  ASSERT_TRUE(thread->GetFullBookmarkPath(6, Path));
  EXPECT_EQ(Path, QStringLiteral("\\Home network\\Home\\"));
}

TEST_F(IRCBookmarksDB, APasswordReadsBackAlthoughTheColumnNeverHoldsIt) {
  ASSERT_TRUE(Start());
  const int Freenode = IDOf(QStringLiteral("Freenode"), QStringLiteral("ircbk_"));
  TIRCBookmark Server;
  FillServer(Server, 1);
  Server.SetName(QStringLiteral("Mine"));
  Server.SetParentID(Freenode);
  thread->StoreBookmark(Server);
  int ID = 0;
  ASSERT_TRUE(
      win::RunUntil([&] { return (ID = IDOf(QStringLiteral("Mine"), QStringLiteral("ircbk_"))) > 0; }, kPatience));
  const std::unique_ptr<TIRCBookmark> Stored = Row(ID);
  ASSERT_NE(Stored, nullptr);
  EXPECT_EQ(DumpServer(*Stored), DumpServer(Server));
  EXPECT_EQ(Stored->ParentID(), Freenode);
  EXPECT_EQ(Stored->Position(), 3);

  const QString Column = CliValue(QStringLiteral("SELECT ircbk_password FROM bookmarks WHERE id=%1;").arg(ID));
  EXPECT_NE(Column, Server.Password());
  EXPECT_EQ(DecryptStoredPassword(Column), Server.Password());
  // A folder has no host: it is neither queued nor updated.
  TIRCBookmark Folder;
  Folder.SetBookmarkType(BOOKMARK_TYPE_FOLDER);
  Folder.SetName(QStringLiteral("New network"));
  thread->StoreBookmark(Folder);
  EXPECT_EQ(thread->PendingBookmarkCount(), 0);
  Folder.SetID(Freenode);
  EXPECT_FALSE(thread->AsyncBookmarkUpdate(Folder, window.Handle()));
  Stop();
  EXPECT_EQ(GrepCount(QStringLiteral("server-secret-1")), 0);
}

}  // namespace
