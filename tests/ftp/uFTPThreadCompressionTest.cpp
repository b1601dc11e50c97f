// Compressed transfers (MODE Z) of the FTP connection thread against the scripted
// server, which packs and unpacks with zlib on its side: listings, downloads and
// uploads arrive whole, MODE Z is only sent where FEAT offers it, and a damaged
// packed download never gets its final name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "FtpThreadFixture.h"
#include "support/ScriptedFtpServer.h"

namespace {

// Text that packs well, then random bytes that do not.
QByteArray MixedContent(qsizetype aSize) {
  QByteArray Data;
  while (Data.size() < aSize / 2) Data += "line of a listing-like text file, packed well by zlib\n";
  // The loop overshoots by up to one line, so the text is trimmed to exactly half. For 700 * 1024
  // that gives 358400 bytes of text and 358400 random ones.
  Data.resize(aSize / 2);
  QByteArray Random(aSize - Data.size(), Qt::Uninitialized);
  // The fixed seed yields the same bytes on every run, so a failure can be repeated.
  QRandomGenerator Generator(93);
  for (char& Byte : Random) Byte = static_cast<char>(Generator.bounded(256));
  return Data + Random;
}

QByteArray ReadAll(const QString& aPath) {
  QFile File(aPath);
  // A file that cannot be opened and an empty one look alike here, which is why the test below
  // checks the existence of the empty download separately.
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

void Connect(TFtpThreadFixture& aFtp, const TScriptedFtpServer& aServer) {
  ASSERT_TRUE(aFtp.Start());
  aFtp.SetSite(QStringLiteral("127.0.0.1"), aServer.Port(), QStringLiteral("u"), QStringLiteral("p"));
  ASSERT_EQ(aFtp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 1u) << aFtp.Thread->LastErrorMsg().toStdString();
}

TEST(FtpThreadCompression, ListingsAndTransfersArriveWholeWithAndWithoutModeZ) {
  const QByteArray Big = MixedContent(700 * 1024);
  for (const bool Offered : {true, false}) {
    SCOPED_TRACE(Offered ? "MODE Z offered" : "MODE Z not offered");
    TScriptedFtpServer::TBehaviour Behaviour;
    Behaviour.OfferModeZ = Offered;
    // The listing is plain text, independent of Files, so its 716800 has to be kept equal to the
    // size of Big, 700 * 1024.
    Behaviour.Listing =
        "-rw-r--r-- 1 0 0 716800 Jan 01  2024 big.bin\r\n"
        "-rw-r--r-- 1 0 0 0 Jan 01  2024 empty\r\n"
        "drwxr-xr-x 2 0 0 4096 Jan 01  2024 sub\r\n";
    Behaviour.Files.insert(QStringLiteral("/pub/big.bin"), Big);
    Behaviour.Files.insert(QStringLiteral("/pub/empty"), QByteArray(""));
    TScriptedFtpServer Server(Behaviour);
    TFtpThreadFixture Ftp;
    Connect(Ftp, Server);

    Ftp.SetFolder(QStringLiteral("/pub"), 5);
    ASSERT_EQ(Ftp.Run(FTP_LIST_DIR_MSG, FTP_LIST_DIR_DONE_MSG).LParam, 1) << Ftp.Thread->LastErrorMsg().toStdString();
    const QMap<QString, qint64> Listed = Ftp.Listing();
    // QMap returns its keys sorted, so the expected names are in alphabetical order, not in the
    // order of the listing.
    EXPECT_EQ(Listed.keys(), (QStringList{"big.bin", "empty", "sub"}));
    EXPECT_EQ(Listed.value(QStringLiteral("big.bin")), 716800);

    QTemporaryDir Local;
    Ftp.SetSelection(7, {QStringLiteral("big.bin"), QStringLiteral("empty")}, QStringLiteral("/pub/"),
                     Local.path() + QLatin1Char('/'));
    // The 7 has to match the ID given to SetSelection; with another number the transfer would be
    // turned down.
    const TFtpReply Down = Ftp.Run(FTP_DOWNLOAD_MSG, FTP_DOWNLOAD_DONE_MSG, 7);
    EXPECT_EQ(Down.WParam, 1u) << Ftp.Thread->LastErrorMsg().toStdString();
    EXPECT_EQ(ReadAll(Local.filePath("big.bin")), Big);
    EXPECT_TRUE(QFileInfo::exists(Local.filePath("empty")));
    EXPECT_EQ(QFileInfo(Local.filePath("empty")).size(), 0);

    // Uploads: the server unpacks what it gets and keeps it.
    const QString Sources = Local.filePath(QStringLiteral("up"));
    ASSERT_TRUE(QDir().mkpath(Sources));
    ASSERT_TRUE(WriteFile(Sources + QStringLiteral("/up.bin"), Big));
    ASSERT_TRUE(WriteFile(Sources + QStringLiteral("/none"), QByteArray()));
    Ftp.SetSelection(8, {QStringLiteral("up.bin"), QStringLiteral("none")}, Sources + QLatin1Char('/'),
                     QStringLiteral("/incoming/"), 200);
    const TFtpReply Up = Ftp.Run(FTP_UPLOAD_MSG, FTP_UPLOAD_DONE_MSG, 8);
    EXPECT_EQ(Up.WParam, 1u) << Ftp.Thread->LastErrorMsg().toStdString();
    EXPECT_EQ(Server.Stored(QStringLiteral("/incoming/up.bin")), Big);
    const QByteArray Empty = Server.Stored(QStringLiteral("/incoming/none"));
    // Null and empty are told apart: the zero-byte upload must have reached the server, not merely
    // read back as nothing.
    EXPECT_FALSE(Empty.isNull());
    EXPECT_TRUE(Empty.isEmpty());

    // Checked in both rounds, so the round without the offer proves that the same content also
    // travels unpacked.
    EXPECT_EQ(Server.Commands().contains("MODE Z"), Offered);
  }
}

// Each case spoils the packed stream in its own way: bytes changed inside, the second half
// missing, or extra bytes after a complete stream. The thread must treat all three as a failed
// file, including the last, where the whole content could be unpacked before the surplus shows up.
TEST(FtpThreadCompression, DamagedPackedDownloadsLeaveOnlyThePartialFile) {
  const struct {
    const char* Name;
    std::function<QByteArray(const QByteArray&)> Spoil;
  } kCases[] = {
      {"damaged", [](const QByteArray& aPacked) {
         QByteArray Bad = aPacked;
         // Starting at 2 spares the two-byte zlib header, so the damage at 2, 9, 16 and so on hits
         // the packed data and is not noticed from the header alone.
         for (qsizetype I = 2; I < Bad.size(); I += 7) Bad[I] = static_cast<char>(Bad[I] ^ 0x5A);
         return Bad;
       }},
      {"cut short", [](const QByteArray& aPacked) { return aPacked.left(aPacked.size() / 2); }},
      {"followed by more", [](const QByteArray& aPacked) { return aPacked + "trailing"; }},
  };
  for (const auto& Case : kCases) {
    SCOPED_TRACE(Case.Name);
    TScriptedFtpServer::TBehaviour Behaviour;
    Behaviour.OfferModeZ = true;
    Behaviour.Files.insert(QStringLiteral("/f.bin"), MixedContent(300 * 1024));
    Behaviour.SpoilCompressed = Case.Spoil;
    TScriptedFtpServer Server(Behaviour);
    TFtpThreadFixture Ftp;
    Connect(Ftp, Server);
    QTemporaryDir Local;
    Ftp.SetSelection(3, {QStringLiteral("f.bin")}, QStringLiteral("/"), Local.path() + QLatin1Char('/'));
    const TFtpReply Reply = Ftp.Run(FTP_DOWNLOAD_MSG, FTP_DOWNLOAD_DONE_MSG, 3);
    // A batch with a failure answers WPARAM 0 and carries the number of failed files in LPARAM,
    // here the single one.
    EXPECT_EQ(Reply.WParam, 0u);
    EXPECT_EQ(Reply.LParam, 1);
    // A whole transfer reports 1 and then 2; this one begins the same way but ends with 3.
    EXPECT_EQ(Ftp.StatusesOf(100), (std::vector<int>{1, 3}));
    EXPECT_FALSE(QFileInfo::exists(Local.filePath("f.bin")));
    // What did arrive stays under the .part name, so nobody can mistake it for a finished
    // download.
    EXPECT_TRUE(QFileInfo::exists(Local.filePath("f.bin.part")));
    EXPECT_TRUE(Ftp.Thread->LastErrorMsg().contains(QStringLiteral("compressed"))) << Ftp.Thread->LastErrorMsg().toStdString();
    // The control connection stays usable.
    Ftp.SetFolder(QStringLiteral("/"));
    EXPECT_EQ(Ftp.Run(FTP_CHANGE_DIR_MSG, FTP_CHANGE_DIR_DONE_MSG).LParam, 1);
  }
}

}  // namespace
