// The FTP connection thread's own rules: replies without a connection or a
// selection, the profile's codes, certificates, hostile and broken peers (the
// scripted server), and uploads that must not land elsewhere or overwrite.
#include <gtest/gtest.h>

#include <sys/xattr.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <thread>

#include "FtpThreadFixture.h"
#include "i18n/uTranslations.h"
#include "support/CertificateOnlyTlsServer.h"
#include "support/FtpServers.h"
#include "support/OpensslServer.h"
#include "support/ScriptedFtpServer.h"
#include "support/TinyproxyServer.h"
#include "platform/win/Messages.h"

namespace {

// Looks up a text by its number in the loaded translations, so the expectations hold in whatever
// language is active.
QString Slot(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

// Each command must still get its reply, or Run would wait until its time-out; only the result in
// it says that nothing was done. The status is checked at both ends, so a refused command must not
// leave the thread busy.
TEST(FtpThread, CommandsWithoutConnectionOrSelectionTouchNothing) {
  TFtpThreadFixture Ftp;
  ASSERT_TRUE(Ftp.Start());
  EXPECT_EQ(Ftp.Thread->Status(), FTP_STATUS_IDLE);
  // A disconnect without a connection: 0 and no log line.
  EXPECT_EQ(Ftp.Run(FTP_DISCONNECT_MSG, FTP_DISCONNECT_DONE_MSG).WParam, 0u);
  // Checked before any other command runs, so a line found here could only come from the
  // disconnect.
  EXPECT_TRUE(Ftp.Log().isEmpty());
  EXPECT_TRUE(Ftp.Thread->URI().isEmpty());
  // Folder commands without a connection: 0, no error text.
  Ftp.SetFolder(QStringLiteral("/pub"), 9);
  // Not connected: the tab is not even asked for the folder.
  TFtpReply Reply = Ftp.Run(FTP_LIST_DIR_MSG, FTP_LIST_DIR_DONE_MSG);
  EXPECT_EQ(Reply.LParam, 0);
  EXPECT_TRUE(Ftp.Thread->LastErrorMsg().isEmpty());
  // A transfer whose WPARAM is not the selection's ID, and one without a selection.
  QTemporaryDir Local;
  Ftp.SetSelection(3, {QStringLiteral("a.txt")}, QStringLiteral("/"), Local.path() + QLatin1Char('/'));
  // The selection has ID 3 but the command carries 4, as if the tab had moved on to another
  // selection in the meantime.
  Reply = Ftp.Run(FTP_DOWNLOAD_MSG, FTP_DOWNLOAD_DONE_MSG, 4);
  EXPECT_EQ(Reply.WParam, 0u);
  // No status at all, not even a failure: the items were never taken up.
  EXPECT_TRUE(Ftp.StatusesOf(100).empty());
  {
    const std::lock_guard<std::mutex> Guard(Ftp.Tab.Lock);
    // Now the ID 3 fits, but GetSelectionInfo returns false, so the refusal comes from the missing
    // selection alone.
    Ftp.Tab.HasSelection = false;
  }
  EXPECT_EQ(Ftp.Run(FTP_UPLOAD_MSG, FTP_UPLOAD_DONE_MSG, 3).WParam, 0u);
  EXPECT_TRUE(Ftp.StatusesOf(100).empty());
  EXPECT_EQ(Ftp.Thread->Status(), FTP_STATUS_IDLE);
}

TEST(FtpThread, AddressesNameThePortOnlyWhenNot21AndNeverThePassword) {
  const struct {
    const char* Host;
    int Port;
    const char* User;
    const char* Expected;
  } kCases[] = {
      {"ftp.example.test", 21, "", "ftp://ftp.example.test"},
      {"ftp.example.test", 2121, "", "ftp://ftp.example.test:2121"},
      {"127.0.0.1", 21, "alice", "ftp://alice@127.0.0.1"},
      {"::1", 990, "bob", "ftp://bob@[::1]:990"},
  };
  TFtpThreadFixture Lists;  // the scheme names
  for (const auto& Case : kCases) {
    // Slashes at the end are cut off before comparing, so the test does not depend on whether
    // MakeURI adds one.
    QString Text = TFTPThread::MakeURI(QString::fromLatin1(Case.Host), Case.Port, QString::fromLatin1(Case.User));
    while (Text.endsWith(QLatin1Char('/'))) Text.chop(1);
    EXPECT_EQ(Text, QString::fromLatin1(Case.Expected)) << Case.Host << " " << Case.Port;
  }
}

TEST(FtpThread, UniqueLocalNamesAndSafeRemoteNames) {
  QTemporaryDir Local;
  // In an empty folder the name is kept unchanged; a number is added only when it is taken.
  EXPECT_EQ(TFTPThread::MakeUniqueLocalName(Local.path(), QStringLiteral("a.txt")), Local.filePath("a.txt"));
  ASSERT_TRUE(WriteFile(Local.filePath("a.txt"), "x"));
  ASSERT_TRUE(WriteFile(Local.filePath("a.txt (1)"), "x"));
  // Both a.txt and a.txt (1) exist, so the count goes on to (2). The number follows the extension,
  // as the names written above do.
  EXPECT_EQ(TFTPThread::MakeUniqueLocalName(Local.path(), QStringLiteral("a.txt")), Local.filePath("a.txt (2)"));
  // A partial download holds its name too.
  ASSERT_TRUE(WriteFile(Local.filePath("a.txt (2).part"), "x"));
  // Only the .part file of number 2 exists, and that is enough to push the result to (3).
  // Otherwise two downloads could write into the same partial file.
  EXPECT_EQ(TFTPThread::MakeUniqueLocalName(Local.path(), QStringLiteral("a.txt")), Local.filePath("a.txt (3)"));

  // A name passes when it can only mean an entry of the folder itself. Separators of both kinds,
  // the two dot names, an empty name and control characters (0x01 and 0x7f here) are refused,
  // while ..x is fine because only the exact dot names have a meaning.
  const struct {
    const char* Name;
    bool Safe;
  } kNames[] = {{"report.txt", true}, {"two words", true}, {"..x", true},   {"", false},
                {".", false},         {"..", false},       {"../evil", false}, {"/etc/x", false},
                {"a/b", false},       {"a\\b", false},     {"bad\x01name", false}, {"del\x7f", false}};
  for (const auto& Case : kNames)
    EXPECT_EQ(TFTPThread::IsSafeRemoteName(QString::fromLatin1(Case.Name)), Case.Safe) << Case.Name;
}

// Sends a list into the thread and back out and compares every field. The copies must be nodes of
// their own, since the source and the result are freed separately at the end.
TEST(FtpThread, ResultListCopiesGoBothWaysAndLeaveTheSourceAlone) {
  // The nodes only point to their parent, so it is declared first and outlives both lists.
  TFileInfoNode Parent(7, nullptr);
  TFtpThreadFixture Ftp;
  ASSERT_TRUE(Ftp.Start());
  TFastList<TFileInfoNode> Source;
  // The values are chosen to show a lost field: 1LL << 40 does not fit in 32 bits, one node
  // carries the folder attribute, and one has Updated set.
  const struct {
    quint32 ID;
    const char* Name;
    qint64 Size;
    quint32 Attr;
    bool Updated;
  } kNodes[] = {{1, "a.txt", 10, 0, false}, {2, "folder", 0, FILE_NODE_FOLDER, true}, {3, "z", 1LL << 40, 0x40, false}};
  for (const auto& Node : kNodes) {
    auto Item = std::make_unique<TFileInfoNode>(Node.ID, &Parent);
    Item->Name = QString::fromLatin1(Node.Name);
    Item->Size = Node.Size;
    // Gives each node its own date, 45001.5 to 45003.5. Halves are exact in binary floating point,
    // so the plain equality check further down is reliable.
    Item->Date = 45000.5 + Node.ID;
    Item->Attr = Node.Attr;
    Item->Updated = Node.Updated;
    // The list holds bare pointers, so ownership passes to it here and ends with ClearAndFree.
    Source.Add(Item.release());
  }
  ASSERT_TRUE(Ftp.Thread->CopyFromResultList(Source));
  // A second copy replaces the first rather than adding to it.
  ASSERT_TRUE(Ftp.Thread->CopyFromResultList(Source));
  TFastList<TFileInfoNode> Back;
  Back.Add(std::make_unique<TFileInfoNode>(99, nullptr).release());  // freed by the copy
  ASSERT_TRUE(Ftp.Thread->CopyToResultList(Back));
  ASSERT_EQ(Back.Count(), 3);
  for (int I = 0; I < 3; ++I) {
    // Different addresses prove that the nodes were copied. If the lists shared them, the two
    // ClearAndFree calls below would free each node twice.
    EXPECT_NE(Back[I], Source[I]);
    EXPECT_EQ(Back[I]->ID(), kNodes[I].ID);
    // The parent is the exception: the copy keeps the pointer to the same node.
    EXPECT_EQ(Back[I]->ParentNode(), &Parent);
    EXPECT_EQ(Back[I]->Name, QString::fromLatin1(kNodes[I].Name));
    EXPECT_EQ(Back[I]->Size, kNodes[I].Size);
    EXPECT_EQ(Back[I]->Date, 45000.5 + kNodes[I].ID);
    EXPECT_EQ(Back[I]->Attr, kNodes[I].Attr);
    EXPECT_EQ(Back[I]->Updated, kNodes[I].Updated);
  }
  // Two copies were taken from the source, and it must still hold its nodes with their contents.
  EXPECT_EQ(Source.Count(), 3);
  EXPECT_EQ(Source[0]->Name, QStringLiteral("a.txt"));
  Back.ClearAndFree();
  Source.ClearAndFree();
  // An empty source empties the thread's list.
  ASSERT_TRUE(Ftp.Thread->CopyFromResultList(Source));
  ASSERT_TRUE(Ftp.Thread->CopyToResultList(Back));
  EXPECT_EQ(Back.Count(), 0);
}

// --- The scripted server ----------------------------------------------------------------

class FtpThreadScripted : public testing::Test {
 protected:
  // Connects with the default profile of the fixture. A test that needs other settings changes
  // them afterwards and connects again, or does not use this helper.
  void Connect(TScriptedFtpServer& aServer) {
    ASSERT_TRUE(FFtp.Start());
    FFtp.SetSite(QStringLiteral("127.0.0.1"), aServer.Port(), QStringLiteral("u"), QStringLiteral("p"));
    ASSERT_EQ(FFtp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 1u) << FFtp.Thread->LastErrorMsg().toStdString();
  }
  // Declared before the thread fixture and so removed after it, which keeps the folder in place
  // while a download may still write there.
  QTemporaryDir FLocal;
  TFtpThreadFixture FFtp;
};

TEST_F(FtpThreadScripted, ListingOfOnlyDotsIsEmpty) {
  TScriptedFtpServer::TBehaviour Behaviour;
  // The server sends two real lines, so an empty result means the thread dropped both dot entries,
  // not that nothing arrived.
  Behaviour.Listing = "drwxr-xr-x 2 0 0 4096 Jan 01  2024 .\r\ndrwxr-xr-x 2 0 0 4096 Jan 01  2024 ..\r\n";
  TScriptedFtpServer Server(Behaviour);
  Connect(Server);
  FFtp.SetFolder(QStringLiteral("/empty"), 4);
  const TFtpReply Reply = FFtp.Run(FTP_LIST_DIR_MSG, FTP_LIST_DIR_DONE_MSG);
  EXPECT_EQ(Reply.WParam, 4u);
  EXPECT_EQ(Reply.LParam, 1);
  EXPECT_TRUE(FFtp.Listing().isEmpty());
  // The dot entries must not be counted either, neither in the number nor in the size.
  EXPECT_EQ(FFtp.Log().last(), QStringLiteral("0 %1 (0 B)").arg(Slot(700)));
}

TEST_F(FtpThreadScripted, HostileNamesAreRefusedAndNothingLandsOutside) {
  TScriptedFtpServer::TBehaviour Behaviour;
  // The server would serve these paths, each being the folder / followed by one of the names
  // below. A refusal can therefore only come from the thread.
  for (const char* Name : {"/good.txt", "/../evil", "//etc/x", "/a/b"}) Behaviour.Files.insert(QString::fromLatin1(Name), "payload");
  TScriptedFtpServer Server(Behaviour);
  Connect(Server);
  const QString Target = FLocal.filePath(QStringLiteral("target"));
  ASSERT_TRUE(QDir().mkpath(Target));
  // Seven items get the IDs 100 to 106 in this order. The first is harmless; the others climb up,
  // are absolute, contain a separator, are empty, hold a control character or are just the two
  // dots.
  FFtp.SetSelection(1, {QStringLiteral("good.txt"), QStringLiteral("../evil"), QStringLiteral("/etc/x"),
                        QStringLiteral("a/b"), QString(), QStringLiteral("bad\x01name"), QStringLiteral("..")},
                    QStringLiteral("/"), Target + QLatin1Char('/'));
  const TFtpReply Reply = FFtp.Run(FTP_DOWNLOAD_MSG, FTP_DOWNLOAD_DONE_MSG, 1);
  // One good file; the six refused ones are failures of the batch.
  EXPECT_EQ(Reply.WParam, 0u);
  EXPECT_EQ(Reply.LParam, 6);
  EXPECT_EQ(FFtp.StatusesOf(100), (std::vector<int>{1, 2}));
  // A single 3 without a 1 before it: these items fail before their transfer begins.
  for (quint32 ID = 101; ID <= 106; ++ID) EXPECT_EQ(FFtp.StatusesOf(ID), std::vector<int>{3}) << ID;
  // Hidden entries are included, so a stray partial file under any name would show up as well.
  EXPECT_EQ(QDir(Target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"good.txt"});
  // Looks one level above the target, where ../evil would have landed.
  EXPECT_EQ(QDir(FLocal.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"target"});
  // The name must not even be sent to the server, so it has to be checked before the command is
  // built.
  EXPECT_FALSE(Server.Commands().contains("evil"));
  // The control character appears as a question mark in the log, so a name from the server cannot
  // put raw control bytes there.
  EXPECT_TRUE(AnyLineMatches(FFtp.Log(), QStringLiteral("^Refused the remote name \"bad\\?name\"")))
      << FFtp.Log().join('|').toStdString();
}

TEST_F(FtpThreadScripted, CutTransferLeavesOnlyThePartialFile) {
  TScriptedFtpServer::TBehaviour Behaviour;
  Behaviour.Files.insert(QStringLiteral("/cut.bin"), QByteArray(200000, 'c'));
  // The server stops after half of the 200000 bytes, so the end of the data connection alone must
  // not count as the end of the file.
  Behaviour.CutAfter = 100000;
  TScriptedFtpServer Server(Behaviour);
  Connect(Server);
  FFtp.SetSelection(2, {QStringLiteral("cut.bin")}, QStringLiteral("/"), FLocal.path() + QLatin1Char('/'));
  const TFtpReply Reply = FFtp.Run(FTP_DOWNLOAD_MSG, FTP_DOWNLOAD_DONE_MSG, 2);
  EXPECT_EQ(Reply.WParam, 0u);
  EXPECT_EQ(Reply.LParam, 1);
  EXPECT_EQ(FFtp.StatusesOf(100), (std::vector<int>{1, 3}));
  EXPECT_FALSE(QFileInfo::exists(FLocal.filePath("cut.bin")));
  // Every byte that came before the cut has to be on disk, exactly 100000 of them.
  EXPECT_EQ(QFileInfo(FLocal.filePath("cut.bin.part")).size(), 100000);
  EXPECT_FALSE(FFtp.Thread->LastErrorMsg().isEmpty());
}

TEST_F(FtpThreadScripted, AbortFromTheTabLeavesOnlyThePartialFile) {
  TScriptedFtpServer::TBehaviour Behaviour;
  Behaviour.Files.insert(QStringLiteral("/slow.bin"), QByteArray(500000, 's'));
  // The server slows down after 200000 of the 500000 bytes, so the transfer is still running when
  // the cancel is noticed.
  Behaviour.ThrottleAfter = 200000;
  TScriptedFtpServer Server(Behaviour);
  Connect(Server);
  FFtp.SetSelection(2, {QStringLiteral("slow.bin")}, QStringLiteral("/"), FLocal.path() + QLatin1Char('/'));
  {
    const std::lock_guard<std::mutex> Guard(FFtp.Tab.Lock);
    // Entered before the command is posted, so there is no race: the thread finds item 100
    // cancelled the first time it asks through CheckCancelledFileStatus.
    FFtp.Tab.CancelAfterWork.insert(100);
  }
  const TFtpReply Reply = FFtp.Run(FTP_DOWNLOAD_MSG, FTP_DOWNLOAD_DONE_MSG, 2);
  EXPECT_EQ(Reply.WParam, 0u);
  // The 1 shows that the file had been started, so the cancel took effect during the transfer and
  // not before it.
  EXPECT_EQ(FFtp.StatusesOf(100), (std::vector<int>{1, 3}));
  EXPECT_FALSE(QFileInfo::exists(FLocal.filePath("slow.bin")));
  EXPECT_TRUE(QFileInfo::exists(FLocal.filePath("slow.bin.part")));
  // The server must be told as well. Merely closing the data connection would leave no ABOR among
  // the commands.
  EXPECT_TRUE(Server.Commands().contains("ABOR"));
  // The control connection stays usable after the abort.
  FFtp.SetFolder(QStringLiteral("/"), 1);
  EXPECT_EQ(FFtp.Run(FTP_CHANGE_DIR_MSG, FTP_CHANGE_DIR_DONE_MSG).LParam, 1) << FFtp.Thread->LastErrorMsg().toStdString();
}

TEST_F(FtpThreadScripted, PassiveReplyNamingAnotherHostGoesToThePeer) {
  TScriptedFtpServer::TBehaviour Behaviour;
  // The address in the comma form of a PASV reply. It is not the address of the scripted server,
  // so a client that followed it would not reach the data port.
  Behaviour.PasvHost = "10,0,0,1";
  Behaviour.Files.insert(QStringLiteral("/f.txt"), "hello");
  TScriptedFtpServer Server(Behaviour);
  Connect(Server);
  {
    const std::lock_guard<std::mutex> Guard(FFtp.Tab.Lock);
    // With the extended command allowed, the reply would carry only a port and no host, and the
    // case under test would never come up.
    FFtp.Tab.Site.SetUseExtensionDataPort(false);
    FFtp.Tab.Site.SetTryNATFastTrack(false);
  }
  // The first connect ran with the old profile, so the thread connects again to pick up the two
  // changes.
  ASSERT_EQ(FFtp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 1u);
  FFtp.SetSelection(2, {QStringLiteral("f.txt")}, QStringLiteral("/"), FLocal.path() + QLatin1Char('/'));
  EXPECT_EQ(FFtp.Run(FTP_DOWNLOAD_MSG, FTP_DOWNLOAD_DONE_MSG, 2).WParam, 1u) << FFtp.Thread->LastErrorMsg().toStdString();
  QFile File(FLocal.filePath("f.txt"));
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  EXPECT_EQ(File.readAll(), "hello");
  EXPECT_TRUE(Server.Commands().contains("PASV"));
  // The log names both addresses: the one the server gave and the one used in its place. The dots
  // are escaped so that they match only dots.
  EXPECT_TRUE(AnyLineMatches(FFtp.Log(), QStringLiteral("named 10\\.0\\.0\\.1.*127\\.0\\.0\\.1")))
      << FFtp.Log().join('|').toStdString();
}

TEST_F(FtpThreadScripted, RefusedAuthNeverSendsThePassword) {
  TScriptedFtpServer::TBehaviour Behaviour;
  Behaviour.RefuseAuth = true;
  TScriptedFtpServer Server(Behaviour);
  ASSERT_TRUE(FFtp.Start());
  FFtp.SetSite(QStringLiteral("127.0.0.1"), Server.Port(), QStringLiteral("u"), QStringLiteral("secret"));
  {
    const std::lock_guard<std::mutex> Guard(FFtp.Tab.Lock);
    // Explicit TLS: the session starts in the clear and is to be upgraded by AUTH, which this
    // server refuses.
    FFtp.Tab.Site.SetUseTLS(1);
  }
  EXPECT_EQ(FFtp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 0u);
  EXPECT_TRUE(Server.Commands().contains("AUTH"));
  // Not even the user name may go out. After a refused AUTH the thread has to give up, not carry
  // on unencrypted.
  EXPECT_FALSE(Server.Commands().contains("USER"));
  EXPECT_FALSE(Server.Commands().contains("secret"));
  EXPECT_FALSE(FFtp.Thread->LastErrorMsg().isEmpty());
  EXPECT_FALSE(FFtp.Thread->Connected());
}

TEST_F(FtpThreadScripted, ArgumentsWithLineBreaksAreRefusedBeforeSending) {
  TScriptedFtpServer Server({});
  Connect(Server);
  // If this were sent as it stands, the server would read two commands, the second one a DELE.
  FFtp.SetFolder(QStringLiteral("/new\r\nDELE /victim"));
  EXPECT_EQ(FFtp.Run(FTP_MAKE_DIR_MSG, FTP_MAKE_DIR_DONE_MSG).WParam, 0u);
  {
    const std::lock_guard<std::mutex> Guard(FFtp.Tab.Lock);
    FFtp.Tab.OldPath = QStringLiteral("/a.txt");
    // Only the new name is bad, and with a bare line feed instead of CR LF.
    FFtp.Tab.NewPath = QStringLiteral("/b.txt\nDELE /victim");
    // The explicit length of 4 keeps the zero byte inside the string; without it the text would
    // end at /x and be harmless.
    FFtp.Tab.FilePaths = QStringList{QString::fromUtf8("/x\0y", 4)};
  }
  EXPECT_EQ(FFtp.Run(FTP_RENAME_FILE_MSG, FTP_RENAME_FILE_DONE_MSG).WParam, 0u);
  EXPECT_EQ(FFtp.Run(FTP_DELETE_FILES_MSG, FTP_DELETE_FILES_DONE_MSG).WParam, 0u);
  EXPECT_FALSE(FFtp.Thread->LastErrorMsg().isEmpty());
  const QByteArray Received = Server.Commands();
  // RNFR is in the list although the old name is fine. Both names must be checked before the first
  // command, or the server would be left waiting for the second half of a rename.
  for (const char* Verb : {"MKD", "RNFR", "RNTO", "DELE"}) EXPECT_FALSE(Received.contains(Verb)) << Verb;
  // The connection is still in order.
  FFtp.SetFolder(QStringLiteral("/"));
  // A change of folder gets its own answer, so no half-sent command or unread reply is left on the
  // line.
  EXPECT_EQ(FFtp.Run(FTP_CHANGE_DIR_MSG, FTP_CHANGE_DIR_DONE_MSG).LParam, 1);
}

TEST_F(FtpThreadScripted, SilentServerLetsTheThreadStopAtOnce) {
  TScriptedFtpServer::TBehaviour Behaviour;
  // The server accepts the connection but never sends its greeting, which keeps the thread waiting
  // in its first read.
  Behaviour.Greet = false;
  TScriptedFtpServer Server(Behaviour);
  ASSERT_TRUE(FFtp.Start());
  FFtp.SetSite(QStringLiteral("127.0.0.1"), Server.Port());
  {
    const std::lock_guard<std::mutex> Guard(FFtp.Tab.Lock);
    // Both time-outs are far above the 2 seconds allowed below, so a quick stop cannot be
    // explained by one of them running out.
    FFtp.Tab.Site.SetReadTimeout(60000);
    FFtp.Tab.Site.SetConnectTimeout(60000);
  }
  // Posted directly because Run would wait for the reply, and here the connect is meant to stay
  // unfinished.
  ASSERT_TRUE(win::PostThreadMessage(FFtp.Thread->ThreadID(), FTP_CONNECT_MSG, 0, 0));
  // Stop must find the thread in the middle of the connect. Waiting for both conditions makes sure
  // that the server has the connection and the thread is still busy with it.
  ASSERT_TRUE(win::RunUntil([&] { return Server.Connections() > 0 && FFtp.Thread->Status() == FTP_STATUS_CONNECTING; }, 10000));
  QElapsedTimer Timer;
  Timer.start();
  FFtp.Stop();
  EXPECT_LT(Timer.elapsed(), 2000);
}

TEST_F(FtpThreadScripted, ProxyKindsCustomAndKeptAcrossConnects) {
  TScriptedFtpServer::TBehaviour Behaviour;
  TScriptedFtpServer Server(Behaviour);
  ASSERT_TRUE(FFtp.Start());
  FFtp.SetSite(QStringLiteral("127.0.0.1"), Server.Port());
  {
    const std::lock_guard<std::mutex> Guard(FFtp.Tab.Lock);
    // Kind 6 is the custom proxy, which the thread turns down with an error text of its own.
    FFtp.Tab.Site.Proxy().ProxyType = 6;
  }
  EXPECT_EQ(FFtp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 0u);
  EXPECT_TRUE(FFtp.Thread->LastErrorMsg().contains(QStringLiteral("custom FTP proxies"))) << FFtp.Thread->LastErrorMsg().toStdString();
  // -1 names no kind: the previous connection's stays.
  {
    const std::lock_guard<std::mutex> Guard(FFtp.Tab.Lock);
    // The same refusal must come again, which shows that the 6 was kept. Had -1 been taken as no
    // proxy, this connect would have succeeded.
    FFtp.Tab.Site.Proxy().ProxyType = -1;
  }
  EXPECT_EQ(FFtp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 0u);
  EXPECT_TRUE(FFtp.Thread->LastErrorMsg().contains(QStringLiteral("custom FTP proxies")));
  // Both attempts were turned down before any connection to the site was opened.
  EXPECT_EQ(Server.Connections(), 0);
  {
    const std::lock_guard<std::mutex> Guard(FFtp.Tab.Lock);
    // An explicit 0 does replace the kept kind, so the thread is not stuck with the refused one.
    FFtp.Tab.Site.Proxy().ProxyType = 0;
  }
  EXPECT_EQ(FFtp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 1u);
}

// --- vsftpd: codes, connections, uploads ---------------------------------------------------

class FtpThreadVsftpd : public testing::Test {
 protected:
  // Leaves the thread started but not connected, so a test can change the profile first. The user
  // stays empty, which means an anonymous login.
  void SetUp() override {
    FServer.SetWritable(true);
    ASSERT_TRUE(FServer.Start()) << FServer.Error().toStdString();
    ASSERT_TRUE(FFtp.Start());
    FFtp.SetSite(QStringLiteral("127.0.0.1"), FServer.Port());
  }
  QTemporaryDir FFolder;
  // Built from the path of FFolder, so FFolder has to stay declared before it.
  TVsftpdServer FServer{FFolder.path()};
  QTemporaryDir FLocal;
  TFtpThreadFixture FFtp;
};

TEST_F(FtpThreadVsftpd, ConnectOnAnOpenConnectionReconnects) {
  ASSERT_EQ(FFtp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 1u);
  // Remembers where the second connect begins in the log, so the lines of the first one do not
  // disturb the comparison.
  const int Before = FFtp.Log().size();
  ASSERT_EQ(FFtp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 1u);
  const QStringList Again = FFtp.Log().mid(Before);
  // Stops here if too few lines came, as the next check compares the first three.
  ASSERT_GE(Again.size(), 3);
  // The two lines of a disconnect come before the connecting line, so the old connection is closed
  // before the new one is begun.
  EXPECT_EQ(Again.mid(0, 3), (QStringList{Slot(1266), Slot(120), Slot(1265)}));
  // Connected and disconnected notices came for both connections.
  int Connected = 0;
  int Disconnected = 0;
  // Goes through all replies received, including those Await passed over, since nothing is ever
  // removed from that list.
  for (const TFtpReply& Reply : FFtp.Tab.Replies()) {
    // The comparison adds 1 for a match and 0 otherwise.
    Connected += Reply.Msg == FTP_CONNECTED_MSG;
    Disconnected += Reply.Msg == FTP_DISCONNECTED_MSG;
  }
  EXPECT_EQ(Connected, 2);
  // One less than the connects, because the second connection is still open.
  EXPECT_EQ(Disconnected, 1);
}

// This server has no TLS, so a successful connect proves that 4 and -1 were treated as no TLS. The
// rounds follow each other without a disconnect, so each one replaces the connection of the round
// before.
TEST_F(FtpThreadVsftpd, OutOfRangeProfileCodesFallBack) {
  const struct {
    const char* What;
    int Tls, Auth, IpVersion;
  } kCases[] = {
      {"TLS mode 0", 0, 0, 0}, {"TLS mode 4", 4, 0, 0}, {"TLS mode -1", -1, 9, 0}, {"IP version 7", 0, 0, 7},
  };
  for (const auto& Case : kCases) {
    {
      const std::lock_guard<std::mutex> Guard(FFtp.Tab.Lock);
      FFtp.Tab.Site.SetUseTLS(Case.Tls);
      FFtp.Tab.Site.SetAUTHCmd(Case.Auth);
      FFtp.Tab.Site.SetIPVersion(Case.IpVersion);
    }
    EXPECT_EQ(FFtp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 1u)
        << Case.What << ": " << FFtp.Thread->LastErrorMsg().toStdString();
  }
}

TEST_F(FtpThreadVsftpd, UploadAfterAFailedChangeLandsInTheSelectedFolder) {
  ASSERT_EQ(FFtp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 1u);
  ASSERT_TRUE(QDir().mkpath(FServer.WritableFolder() + QStringLiteral("/inner")));
  // Qt's permission flags are hex digits for owner, user, group and others, so 0x7777 opens the
  // folder to everyone. The server's own account must be able to enter it and to write there.
  QFile::setPermissions(FServer.WritableFolder() + QStringLiteral("/inner"), QFileDevice::Permissions(0x7777));
  FFtp.SetFolder(QStringLiteral("/upload/inner"));
  ASSERT_EQ(FFtp.Run(FTP_CHANGE_DIR_MSG, FTP_CHANGE_DIR_DONE_MSG).LParam, 1);
  FFtp.SetFolder(QStringLiteral("/no/such/folder"));
  // After this failure the session is still in /upload/inner, the last folder that worked.
  EXPECT_EQ(FFtp.Run(FTP_CHANGE_DIR_MSG, FTP_CHANGE_DIR_DONE_MSG).LParam, 0);
  EXPECT_FALSE(FFtp.Thread->LastErrorMsg().isEmpty());
  ASSERT_TRUE(WriteFile(FLocal.filePath("here.txt"), "here"));
  // The selection names /upload/ as its target, which differs from the folder the session is in.
  FFtp.SetSelection(8, {QStringLiteral("here.txt")}, FLocal.path() + QLatin1Char('/'), QStringLiteral("/upload/"));
  EXPECT_EQ(FFtp.Run(FTP_UPLOAD_MSG, FTP_UPLOAD_DONE_MSG, 8).WParam, 1u) << FFtp.Thread->LastErrorMsg().toStdString();
  EXPECT_TRUE(QFileInfo::exists(FServer.WritableFolder() + QStringLiteral("/here.txt")));
  // An upload by bare name into the current folder would have ended up here.
  EXPECT_FALSE(QFileInfo::exists(FServer.WritableFolder() + QStringLiteral("/inner/here.txt")));
}

TEST_F(FtpThreadVsftpd, UploadOverAnExistingNameAsksFirst) {
  ASSERT_EQ(FFtp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 1u);
  const QString Remote = FServer.WritableFolder() + QStringLiteral("/same.txt");
  ASSERT_TRUE(WriteFile(Remote, "old"));
  // Readable and writable for everyone, so the server itself would not stop an overwrite. That the
  // old content survives is due to the question alone.
  QFile::setPermissions(Remote, QFileDevice::Permissions(0x6666));
  ASSERT_TRUE(WriteFile(FLocal.filePath("same.txt"), "new content"));
  FFtp.SetSelection(9, {QStringLiteral("same.txt")}, FLocal.path() + QLatin1Char('/'), QStringLiteral("/upload/"));
  TFtpReply Reply = FFtp.Run(FTP_UPLOAD_MSG, FTP_UPLOAD_DONE_MSG, 9);
  // The answer is No by default. A file skipped that way does not count as failed, so the batch
  // still reports 1.
  EXPECT_EQ(Reply.WParam, 1u);
  EXPECT_EQ(FFtp.StatusesOf(100), std::vector<int>{FTP_FILE_CANCELLED});
  // Asked exactly once, with the full remote path and not just the file name.
  EXPECT_EQ(FFtp.Tab.OverwriteQuestions, QStringList{"/upload/same.txt"});
  // Hashes the old text directly, in the hex form that Sha256Of returns, to show that the remote
  // file was not touched.
  EXPECT_EQ(Sha256Of(Remote), QCryptographicHash::hash("old", QCryptographicHash::Sha256).toHex());
  {
    const std::lock_guard<std::mutex> Guard(FFtp.Tab.Lock);
    FFtp.Tab.OverwriteAnswer = true;
  }
  // The same file again under a new selection ID, which the command has to carry as well.
  FFtp.SetSelection(10, {QStringLiteral("same.txt")}, FLocal.path() + QLatin1Char('/'), QStringLiteral("/upload/"));
  Reply = FFtp.Run(FTP_UPLOAD_MSG, FTP_UPLOAD_DONE_MSG, 10);
  EXPECT_EQ(Reply.WParam, 1u) << FFtp.Thread->LastErrorMsg().toStdString();
  // The new content is longer than the old, and equal hashes show that it replaced it completely.
  EXPECT_EQ(Sha256Of(Remote), Sha256Of(FLocal.filePath("same.txt")));
}

TEST_F(FtpThreadVsftpd, DownloadBesideEarlierCopiesGetsTheNextNumber) {
  ASSERT_TRUE(WriteFile(FServer.Root() + QStringLiteral("/a.txt"), "fresh"));
  ASSERT_EQ(FFtp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 1u);
  // The local files are put there after the connect and before the download; what matters is only
  // that they exist when the thread picks a name.
  ASSERT_TRUE(WriteFile(FLocal.filePath("a.txt"), "one"));
  ASSERT_TRUE(WriteFile(FLocal.filePath("a.txt (1)"), "two"));
  FFtp.SetSelection(11, {QStringLiteral("a.txt")}, QStringLiteral("/"), FLocal.path() + QLatin1Char('/'));
  EXPECT_EQ(FFtp.Run(FTP_DOWNLOAD_MSG, FTP_DOWNLOAD_DONE_MSG, 11).WParam, 1u) << FFtp.Thread->LastErrorMsg().toStdString();
  // With a.txt and a.txt (1) taken, the download goes to (2), by the same rule as
  // MakeUniqueLocalName.
  QFile Copy(FLocal.filePath("a.txt (2)"));
  ASSERT_TRUE(Copy.open(QIODevice::ReadOnly));
  EXPECT_EQ(Copy.readAll(), "fresh");
  // The origin goes with the file, without a password.
  char Origin[512] = {};
  // Not every file system stores user attributes, and getxattr then returns -1. So the content is
  // checked only where the attribute could be written.
  const ssize_t Length = ::getxattr(QFile::encodeName(Copy.fileName()).constData(), "user.xdg.origin.url", Origin, sizeof(Origin));
  if (Length > 0) {
    // The value has no terminating zero, so it is compared by its length. The port is part of it
    // because the server does not listen on 21.
    EXPECT_EQ(QByteArray(Origin, Length), "ftp://127.0.0.1:" + QByteArray::number(FServer.Port()) + "/a.txt");
  }
}

// --- Certificates -----------------------------------------------------------------------

struct TCertCase {
  const char* Name;
  bool Implicit;
};

// Runs each test twice, with explicit and with implicit TLS. The server is started by the test
// itself, because every case brings its own certificate.
class FtpThreadCertificates : public testing::TestWithParam<TCertCase> {
 protected:
  // A vsftpd with that identity; the thread's profile set for its TLS mode.
  bool StartServer(const TServerIdentityFiles& aIdentity) {
    FServer = std::make_unique<TVsftpdServer>(FFolder.path());
    FServer->SetTls(aIdentity.CertFile, aIdentity.KeyFile, GetParam().Implicit);
    if (!FServer->Start()) {
      // ASSERT macros return without a value and cannot be used in a function returning bool, so
      // the failure is recorded by hand and the caller asserts on the result.
      ADD_FAILURE() << FServer->Error().toStdString();
      return false;
    }
    return true;
  }
  // Needs a running server, since it takes the port from it; StartServer has to come first.
  void Prepare(TFtpThreadFixture& aFtp, const QString& aHost = QStringLiteral("127.0.0.1")) {
    ASSERT_TRUE(aFtp.Start());
    aFtp.SetSite(aHost, FServer->Port());
    const std::lock_guard<std::mutex> Guard(aFtp.Tab.Lock);
    aFtp.Tab.Site.SetUseTLS(GetParam().Implicit ? 2 : 1);
    // Data connections are protected as well, so the certificate is also met on listings and
    // transfers.
    aFtp.Tab.Site.SetDataPortProtection(1);
  }
  QTemporaryDir FFolder;
  std::unique_ptr<TVsftpdServer> FServer;
};

TEST_P(FtpThreadCertificates, DoubtfulLeavesAreAskedAndNoRefuses) {
  const TTestCertificateSet& Set = FtpCertificates();
  // One row per certificate. Only the good one connects without a question; the others are
  // doubtful, and with the default answer No they have to end the connect. The partial wildcard
  // row dials localhost by name, as a wildcard can match names but not an address.
  const struct {
    const char* What;
    const TServerIdentityFiles* Identity;
    const char* Host;
    bool Asked;
    const char* Text;  // a line the question holds
  } kCases[] = {
      {"good", &Set.Good, "127.0.0.1", false, ""},
      {"expired", &Set.Expired, "127.0.0.1", true, ""},
      {"wrong host", &Set.WrongHost, "127.0.0.1", true, ""},
      {"untrusted root", &Set.UntrustedRoot, "127.0.0.1", true, ""},
      {"self-signed", &SelfSignedIdentity(), "127.0.0.1", true, "This certificate is self-signed."},
      {"partial wildcard", &PartialWildcardIdentity(), "localhost", true, ""},
  };
  for (const auto& Case : kCases) {
    SCOPED_TRACE(Case.What);
    ASSERT_TRUE(StartServer(*Case.Identity));
    TFtpThreadFixture Ftp;
    Prepare(Ftp, QString::fromLatin1(Case.Host));
    const TFtpReply Reply = Ftp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG);
    EXPECT_EQ(Reply.WParam, Case.Asked ? 0u : 1u) << Ftp.Thread->LastErrorMsg().toStdString();
    // Exactly one question for each doubtful certificate, even if several things about it were
    // wrong.
    EXPECT_EQ(Ftp.Tab.CertificateQuestions.size(), Case.Asked ? 1 : 0);
    if (Case.Asked) {
      EXPECT_TRUE(Ftp.Tab.CertificateQuestions.value(0).startsWith(Slot(6)));
      // An empty Text is contained in every string, so this line says something only for the
      // self-signed row.
      EXPECT_TRUE(Ftp.Tab.CertificateQuestions.value(0).contains(QString::fromLatin1(Case.Text)));
    }
    // The thread is stopped before its server goes away, and the server before the next round
    // starts another one in the same folder.
    Ftp.Stop();
    ASSERT_TRUE(FServer->Stop());
  }
}

TEST_P(FtpThreadCertificates, YesIsRememberedForThatHostAndPortInEveryTab) {
  ASSERT_TRUE(StartServer(SelfSignedIdentity()));
  // Both tabs get this one list, so what the first accepts is known to the second.
  auto Accepted = std::make_shared<TAcceptedCertificates>();
  TFtpThreadFixture First(Accepted);
  Prepare(First);
  {
    const std::lock_guard<std::mutex> Guard(First.Tab.Lock);
    First.Tab.CertificateAnswer = true;
  }
  ASSERT_EQ(First.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 1u) << First.Thread->LastErrorMsg().toStdString();
  EXPECT_EQ(First.Tab.CertificateQuestions.size(), 1);
  TFtpThreadFixture Second(Accepted);
  Prepare(Second);
  // The second tab keeps its default answer No. It can connect only because the triple of
  // certificate, host and port is found in the shared list.
  EXPECT_EQ(Second.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 1u) << Second.Thread->LastErrorMsg().toStdString();
  EXPECT_TRUE(Second.Tab.CertificateQuestions.isEmpty());
  // A transfer under PROT P passes the same judgement.
  Second.SetFolder(QStringLiteral("/"));
  EXPECT_EQ(Second.Run(FTP_LIST_DIR_MSG, FTP_LIST_DIR_DONE_MSG).LParam, 1) << Second.Thread->LastErrorMsg().toStdString();
}

TEST_P(FtpThreadCertificates, AuthCodeAboveFourUsesTheAutomaticChoice) {
  ASSERT_TRUE(StartServer(FtpCertificates().Good));
  TFtpThreadFixture Ftp;
  Prepare(Ftp);
  {
    const std::lock_guard<std::mutex> Guard(Ftp.Tab.Lock);
    // 9 lies outside the known AUTH codes. Unlike in the profile test above, a server with TLS
    // answers here, so the fallback has to lead to a working handshake.
    Ftp.Tab.Site.SetAUTHCmd(9);
  }
  EXPECT_EQ(Ftp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 1u) << Ftp.Thread->LastErrorMsg().toStdString();
}

TEST_P(FtpThreadCertificates, AChainThatCannotBeBuiltIsRefusedWithoutAQuestion) {
  // No FTP server loads such a leaf, so a server that stops after showing it stands in.
  const TTestCert Leaf = MakeUnbuildableChainLeaf(QStringLiteral("localhost"));
  ASSERT_TRUE(Leaf.Cert);
  const bool Implicit = GetParam().Implicit;
  // With implicit TLS the server speaks TLS at once and needs no script. With explicit TLS it
  // first greets, declines FEAT and accepts AUTH TLS, which is just enough to bring the client to
  // the handshake.
  TCertificateOnlyTlsServer Server({Leaf.Cert.get()}, Implicit ? QByteArray() : QByteArray("220 ready\r\n"),
                                   Implicit ? QList<TScriptStep>()
                                            : QList<TScriptStep>{{"FEAT", "502 no\r\n"}, {"AUTH TLS", "234 go on\r\n"}});
  TFtpThreadFixture Ftp;
  ASSERT_TRUE(Ftp.Start());
  Ftp.SetSite(QStringLiteral("127.0.0.1"), Server.Port(), QStringLiteral("u"), QStringLiteral("secret"));
  {
    const std::lock_guard<std::mutex> Guard(Ftp.Tab.Lock);
    Ftp.Tab.Site.SetUseTLS(Implicit ? 2 : 1);
    // Even a tab that would say Yes is never asked.
    Ftp.Tab.CertificateAnswer = true;
  }
  EXPECT_EQ(Ftp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 0u);
  // Confirms that the handshake got as far as the certificate; otherwise a refusal for some
  // earlier reason would pass for the right one.
  EXPECT_TRUE(Server.CertificateSent()) << Server.Received().constData();
  EXPECT_TRUE(Ftp.Tab.CertificateQuestions.isEmpty());
  // Refused by the judgement, not left to fail further on in the handshake.
  EXPECT_TRUE(Ftp.Thread->LastErrorMsg().contains(QStringLiteral("certificate was refused")))
      << Ftp.Thread->LastErrorMsg().toStdString();
  EXPECT_FALSE(Ftp.Thread->Connected());
  // The login comes after the handshake, so a refused certificate must keep the password from
  // being sent.
  EXPECT_FALSE(Server.Received().contains("secret"));
}

INSTANTIATE_TEST_SUITE_P(Modes, FtpThreadCertificates,
                         testing::Values(TCertCase{"Explicit", false}, TCertCase{"Implicit", true}),
                         [](const testing::TestParamInfo<TCertCase>& aInfo) { return std::string(aInfo.param.Name); });

// A server limited to TLS 1.1 with a good certificate: the protocol version is the only thing the
// client can object to.
TEST(FtpThreadTls, OldProtocolServerIsRefused) {
  QTemporaryDir Folder;
  TOpensslServer Server(Folder.path());
  // OpenSSL allows TLS 1.1 only at security level 0, so the server is lowered to that. Without it
  // the server itself would fail the handshake, and the test would say nothing about the client.
  ASSERT_TRUE(Server.Start(FtpCertificates().Good, {QStringLiteral("-tls1_1"), QStringLiteral("-cipher"),
                                                    QStringLiteral("DEFAULT:@SECLEVEL=0")}))
      << Server.Error().toStdString();
  TFtpThreadFixture Ftp;
  ASSERT_TRUE(Ftp.Start());
  Ftp.SetSite(QStringLiteral("127.0.0.1"), Server.Port());
  {
    const std::lock_guard<std::mutex> Guard(Ftp.Tab.Lock);
    // Mode 2 starts with the handshake, which suits a plain TLS server that knows no FTP.
    Ftp.Tab.Site.SetUseTLS(2);
  }
  EXPECT_EQ(Ftp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 0u);
  EXPECT_FALSE(Ftp.Thread->LastErrorMsg().isEmpty());
  // An old protocol is no matter for the user to decide, so no question may appear.
  EXPECT_TRUE(Ftp.Tab.CertificateQuestions.isEmpty());
}

// --- pyftpdlib: links, and a tunnel through an HTTP proxy ------------------------------------

TEST(FtpThreadPyftpdlib, LinksListAsWhatTheyPointTo) {
  QTemporaryDir Folder;
  TPyftpdlibServer Server(Folder.path());
  ASSERT_TRUE(QDir().mkpath(Server.Root() + QStringLiteral("/real folder")));
  ASSERT_TRUE(WriteFile(Server.Root() + QStringLiteral("/real.txt"), "12345"));
  ASSERT_TRUE(QFile::link(Server.Root() + QStringLiteral("/real folder"), Server.Root() + QStringLiteral("/folder link")));
  ASSERT_TRUE(QFile::link(Server.Root() + QStringLiteral("/real.txt"), Server.Root() + QStringLiteral("/file link")));
  ASSERT_TRUE(Server.Start(QStringLiteral("bob"), QStringLiteral("pw"))) << Server.Error().toStdString();
  TFtpThreadFixture Ftp;
  ASSERT_TRUE(Ftp.Start());
  Ftp.SetSite(QStringLiteral("127.0.0.1"), Server.Port(), QStringLiteral("bob"), QStringLiteral("pw"));
  ASSERT_EQ(Ftp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 1u) << Ftp.Thread->LastErrorMsg().toStdString();
  Ftp.SetFolder(QStringLiteral("/"));
  ASSERT_EQ(Ftp.Run(FTP_LIST_DIR_MSG, FTP_LIST_DIR_DONE_MSG).LParam, 1) << Ftp.Thread->LastErrorMsg().toStdString();
  const QMap<QString, qint64> Listed = Ftp.Listing();
  // The listing map gives folders the size -1, and the default of -2 would mean that the entry is
  // missing.
  EXPECT_EQ(Listed.value(QStringLiteral("folder link"), -2), -1);  // a folder
  EXPECT_EQ(Listed.value(QStringLiteral("real folder"), -2), -1);
  // The size of the target's content, 12345, and not the length of the path stored in the link.
  EXPECT_EQ(Listed.value(QStringLiteral("file link"), -2), 5);
  EXPECT_EQ(Listed.value(QStringLiteral("real.txt"), -2), 5);
  // Four entries are listed but the log counts two: only files are counted, and a link to a folder
  // is treated as a folder.
  EXPECT_TRUE(Ftp.Log().last().startsWith(QStringLiteral("2 "))) << Ftp.Log().last().toStdString();
  // A wrong password fails the connect with the server's words.
  Ftp.SetSite(QStringLiteral("127.0.0.1"), Server.Port(), QStringLiteral("bob"), QStringLiteral("wrong"));
  // The earlier connection is still open and is replaced by this attempt, which fails at the
  // login.
  EXPECT_EQ(Ftp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 0u);
  EXPECT_FALSE(Ftp.Thread->LastErrorMsg().isEmpty());
}

// Sends the control connection and the data connection of a download through a proxy that wants
// its own login. Site and proxy have different users, so mixing up the two logins would make the
// connect fail.
TEST(FtpThreadPyftpdlib, HttpProxyTunnelsEveryConnection) {
  QTemporaryDir Folder;
  TPyftpdlibServer Server(Folder.path());
  ASSERT_TRUE(WriteFile(Server.Root() + QStringLiteral("/through.txt"), "tunnelled"));
  ASSERT_TRUE(Server.Start(QStringLiteral("bob"), QStringLiteral("pw"))) << Server.Error().toStdString();
  TTinyproxyServer Proxy(Folder.path());
  ASSERT_TRUE(Proxy.Start(QStringLiteral("proxyuser"), QStringLiteral("proxypw"))) << Proxy.Error().toStdString();
  TFtpThreadFixture Ftp;
  ASSERT_TRUE(Ftp.Start());
  Ftp.SetSite(QStringLiteral("127.0.0.1"), Server.Port(), QStringLiteral("bob"), QStringLiteral("pw"));
  {
    const std::lock_guard<std::mutex> Guard(Ftp.Tab.Lock);
    // Kind 7 is the HTTP proxy, set apart from the login kinds 1 to 5, which speak FTP to the
    // proxy.
    Ftp.Tab.Site.Proxy().ProxyType = 7;
    Ftp.Tab.Site.Proxy().Host = QStringLiteral("127.0.0.1");
    Ftp.Tab.Site.Proxy().Port = Proxy.Port();
    Ftp.Tab.Site.Proxy().Username = QStringLiteral("proxyuser");
    Ftp.Tab.Site.Proxy().Password = QStringLiteral("proxypw");
  }
  ASSERT_EQ(Ftp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 1u) << Ftp.Thread->LastErrorMsg().toStdString();
  QTemporaryDir Local;
  Ftp.SetSelection(1, {QStringLiteral("through.txt")}, QStringLiteral("/"), Local.path() + QLatin1Char('/'));
  EXPECT_EQ(Ftp.Run(FTP_DOWNLOAD_MSG, FTP_DOWNLOAD_DONE_MSG, 1).WParam, 1u) << Ftp.Thread->LastErrorMsg().toStdString();
  // Equal hashes show that the data connection, too, delivered the whole file with this profile.
  EXPECT_EQ(Sha256Of(Local.filePath("through.txt")), Sha256Of(Server.Root() + QStringLiteral("/through.txt")));
}

}  // namespace
