// The downloader threads against real servers on loopback, reporting to the
// service object, whose rows a dispatcher harness keeps: nginx over http and
// https (with the test CA's good, expired, wrong-host and untrusted-root
// certificates), an OpenSSL server that speaks only TLS 1.1, vsftpd and
// pyftpdlib with and without SIZE, local files and data: addresses; stops,
// stalls, cookies and downloads that must never be opened.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <atomic>

#include "DownloadHarness.h"
#include "ManagerTestDoubles.h"
#include "foundation/TestDialogService.h"
#include "foundation/uCertificates.h"
#include "platform/win/Messages.h"
#include "platform/win/Shell.h"
#include "resources/downloads/uFileDownloaderChildThread.h"
#include "service/manager/uDownloadManager.h"
#include "support/ExternalTool.h"
#include "support/FtpServers.h"
#include "support/NginxServer.h"
#include "support/TestCertificates.h"

namespace {

// That is 3145728 bytes. The tests that stop a slow transfer count on it still being under way
// when the stop comes.
constexpr qsizetype kBigSize = 3 * 1024 * 1024;

// The fixed seed yields the same bytes in every run, so a failure can be repeated. The array
// starts uninitialized because the loop writes each byte.
QByteArray RandomBytes(qsizetype aSize) {
  QByteArray Bytes(aSize, Qt::Uninitialized);
  QRandomGenerator Generator(31);
  for (qsizetype I = 0; I < aSize; ++I) Bytes[I] = static_cast<char>(Generator.bounded(256));
  return Bytes;
}

// Remembers on which thread each certificate question was asked.
class TQuestionService final : public TTestDialogService {
 public:
  // Notes the thread, then leaves the recording of the box and the choice of the answer to the
  // base class.
  TMessageBoxResult MessageBox(win::HWND aOwner, const QString& aTitle, const QString& aText, TMessageBoxIcon aIcon,
                               TMessageBoxButtons aButtons) override {
    OnMainThread = OnMainThread && win::IsMainThread();
    return TTestDialogService::MessageBox(aOwner, aTitle, aText, aIcon, aButtons);
  }
  // Starts true and stays true when nothing was asked, so it means something only next to a check
  // that Boxes is not empty.
  bool OnMainThread = true;
};

// `openssl s_server` that offers nothing newer than TLS 1.1.
class TOldTlsServer final : public TLoopbackServer {
 public:
  explicit TOldTlsServer(const QString& aFolder) : FFolder(aFolder) {}
  // Launch asks for one port and hands it to the callback, which can only then complete the
  // command line.
  bool Start(const TServerIdentityFiles& aIdentity) {
    return Launch(1, FFolder + QStringLiteral("/s_server.log"), [&](const QList<int>& aPorts, TCommand& aCommand) {
      aCommand.Program = QStringLiteral("/usr/bin/openssl");
      // Current OpenSSL refuses TLS 1.1 at its usual security level; SECLEVEL=0 lifts that for
      // this server. With -www it answers a request with a status page, so a client that did
      // connect would get a body to save.
      aCommand.Arguments = {QStringLiteral("s_server"), QStringLiteral("-tls1_1"), QStringLiteral("-cipher"),
                            QStringLiteral("DEFAULT:@SECLEVEL=0"), QStringLiteral("-cert"), aIdentity.CertFile,
                            QStringLiteral("-key"), aIdentity.KeyFile, QStringLiteral("-accept"),
                            QStringLiteral("127.0.0.1:%1").arg(aPorts[0]), QStringLiteral("-www")};
      return true;
    });
  }
  // Gives 0 while no port has been assigned, because value() falls back to a default instead of
  // failing on an empty list.
  int Port() const { return Ports().value(0); }

 private:
  QString FFolder;
};

// Fixture with a real manager whose download rows are kept by the harness. Each test starts just
// the servers it needs, and the files land in a downloads folder below a temporary one.
class Downloads : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    ASSERT_TRUE(QDir().mkpath(Target()));
    SetDialogService(Questions);
    Manager = std::make_unique<TDownloadManager>(&Owner);
    // Installed before any download is added, since the tests add, stop and observe downloads
    // through it. The fixture holds a plain pointer and never deletes it.
    Harness = TDispatcherHarness::Install(*Manager);
    ASSERT_NE(Harness, nullptr);
  }
  void TearDown() override {
    // The manager goes first, while the dialog service and nginx are still there for its threads.
    // Only then is the service taken away and the server stopped.
    Manager.reset();
    SetDialogService(nullptr);
    // Tests that use FTP, local files or the old TLS server never create nginx.
    if (Nginx) {
      EXPECT_TRUE(Nginx->Stop());
    }
  }
  QString Target() const { return Folder.path() + QStringLiteral("/downloads"); }
  QString Saved(const QString& aName) const { return Target() + u'/' + aName; }
  quint16 Download(const QString& aURI, const QString& aName, bool aAutoExecute = false) {
    return Harness->AddDownload(aURI, Target(), aName, aAutoExecute);
  }
  // The read time-out of the downloads from now on, in milliseconds.
  void SetReadTimeOut(int aMs) {
    THTTPConfigInfo Info;
    QStringList Types, Actions;
    // The settings are read whole, changed in one field and written back whole; starting from a
    // blank structure would overwrite the other settings as well.
    Manager->HTTP_GetConfigInfo(Info, Types, Actions);
    Info.ReadTimeOut = aMs;
    Manager->HTTP_SetConfigInfo(Info);
  }
  // nginx with one https port per identity given, serving big.bin and small.txt.
  void StartNginx(const std::vector<const TServerIdentityFiles*>& aSites = {}) {
    Nginx = std::make_unique<TNginxServer>(Folder.path() + QStringLiteral("/nginx"));
    // The order of the list decides the index: the first identity is served at TlsPort(0), the
    // next at TlsPort(1) and so on.
    for (const TServerIdentityFiles* Site : aSites) Nginx->AddTlsSite(*Site);
    ASSERT_TRUE(WriteTextFile(Nginx->DocumentRoot() + QStringLiteral("/big.bin"), Big));
    ASSERT_TRUE(WriteTextFile(Nginx->DocumentRoot() + QStringLiteral("/small.txt"), "a small file\n"));
    ASSERT_TRUE(Nginx->Start()) << Nginx->Error().toStdString();
  }
  void MakeCertificates() {
    ASSERT_TRUE(WriteTestCertificateSet(Folder.path() + QStringLiteral("/certs"), QStringLiteral("localhost"), Certs));
    // Only the root of the good set becomes trusted. The UntrustedRoot identity depends on its own
    // root staying unknown.
    ASSERT_TRUE(AddUserTrustedRoot(Certs.Root->Cert.get()));
  }
  // Uses the name localhost, for which the certificate set was made; a numeric address would add a
  // name mismatch to each case.
  QString Secure(int aSite, const QString& aPath) const {
    return QStringLiteral("https://localhost:%1%2").arg(Nginx->TlsPort(aSite)).arg(aPath);
  }

  QTemporaryDir Folder;
  TPrivateDataFolders Data;
  std::shared_ptr<TQuestionService> Questions = std::make_shared<TQuestionService>();
  // Declared before Manager, which is given its address, so that it also outlives the manager if
  // TearDown does not get to run.
  TMainModuleDouble Owner;
  std::unique_ptr<TDownloadManager> Manager;
  TDispatcherHarness* Harness = nullptr;
  std::unique_ptr<TNginxServer> Nginx;
  TTestCertificateSet Certs;
  // Made anew for each test, but with equal contents thanks to the fixed seed. Tests cut shorter
  // files from it with left().
  const QByteArray Big = RandomBytes(kBigSize);
};

}  // namespace

TEST_F(Downloads, AnHttpDownloadIsSavedWholeMarkedAsFromTheInternetAndNeverExecutable) {
  StartNginx();
  const quint16 ID = Download(Nginx->Url(QStringLiteral("/big.bin")), QStringLiteral("big.bin"));
  ASSERT_TRUE(Harness->WaitForStatus(ID, DOWNLOAD_ROW_FINISHED)) << Harness->Row(ID).LastError.toStdString();
  // Compares digests with the file nginx serves, so a failure prints two short values instead of
  // megabytes.
  EXPECT_EQ(FileSha256(Saved(QStringLiteral("big.bin"))), FileSha256(Nginx->DocumentRoot() + QStringLiteral("/big.bin")));
  const TDownloaderThreadInfo Row = Harness->Row(ID);
  EXPECT_EQ(Row.WorkCountMax, kBigSize);
  EXPECT_EQ(Row.WorkCount, kBigSize);
  EXPECT_GT(Row.StartTime, 0);
  // Exactly one entry: the end of the download is reported once, with no error or cancel before
  // it.
  EXPECT_EQ(Harness->StatusHistory(ID), std::vector<int>{DOWNLOAD_ROW_FINISHED});
  EXPECT_TRUE(win::IsFromInternet(Saved(QStringLiteral("big.bin"))));
  struct stat Info {};
  ASSERT_EQ(::stat(QFile::encodeName(Saved(QStringLiteral("big.bin"))).constData(), &Info), 0);
  // The mask 0111 covers the execute bits of owner, group and others: 0644 & 0111 is 0, whereas
  // 0755 & 0111 is 0111 and would fail.
  EXPECT_EQ(Info.st_mode & 0111, 0u) << "no execute bit";

  // An error answer is an error row with the server's words, and no file.
  const quint16 Missing = Download(Nginx->Url(QStringLiteral("/missing.bin")), QStringLiteral("missing.bin"));
  ASSERT_TRUE(Harness->WaitForStatus(Missing, DOWNLOAD_ROW_ERROR));
  EXPECT_TRUE(Harness->Row(Missing).LastError.contains(QStringLiteral("404"))) << Harness->Row(Missing).LastError.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Saved(QStringLiteral("missing.bin"))));

  // A gzip-encoded answer is saved decoded; its encoded length is no total.
  const quint16 Packed = Download(Nginx->Url(QStringLiteral("/gzip/small.txt")), QStringLiteral("small.txt"));
  ASSERT_TRUE(Harness->WaitForStatus(Packed, DOWNLOAD_ROW_FINISHED));
  QFile Small(Saved(QStringLiteral("small.txt")));
  ASSERT_TRUE(Small.open(QIODevice::ReadOnly));
  EXPECT_EQ(Small.readAll(), QByteArray("a small file\n"));
  // The total is -1, meaning unknown. The length in the answer counts compressed bytes, and
  // progress measured against it would not match the decoded bytes written.
  EXPECT_EQ(Harness->Row(Packed).WorkCountMax, -1);
}

TEST_F(Downloads, CookiesSetByOneDownloadGoWithTheNext) {
  StartNginx();
  // Cookies are never kept for a numeric host: the downloads go to localhost.
  const QString Local = QStringLiteral("http://localhost:%1").arg(Nginx->HttpPort());
  // The chain of redirects sets one cookie per hop, and its last page answers with the cookies it
  // was sent. The saved file thus shows what the final request carried.
  const quint16 First = Download(Local + QStringLiteral("/redir/one"), QStringLiteral("end.txt"));
  ASSERT_TRUE(Harness->WaitForStatus(First, DOWNLOAD_ROW_FINISHED)) << Harness->Row(First).LastError.toStdString();
  QFile End(Saved(QStringLiteral("end.txt")));
  ASSERT_TRUE(End.open(QIODevice::ReadOnly));
  EXPECT_EQ(End.readAll(), QByteArray("cookie=one=1;two=2")) << "each hop's cookies go with the next hop";

  // This address answers with the request's own headers, which makes the saved file a record of
  // what was sent.
  const quint16 Second = Download(Local + QStringLiteral("/headers"), QStringLiteral("headers.txt"));
  ASSERT_TRUE(Harness->WaitForStatus(Second, DOWNLOAD_ROW_FINISHED));
  QFile Headers(Saved(QStringLiteral("headers.txt")));
  ASSERT_TRUE(Headers.open(QIODevice::ReadOnly));
  const QByteArray Text = Headers.readAll();
  // The second download is a separate row, so the cookies must have been kept somewhere that
  // outlives the first one.
  EXPECT_TRUE(Text.contains("Cookie: one=1;two=2")) << Text.toStdString();
  EXPECT_TRUE(Text.contains("DNT: 1")) << "the setting's default asks not to be tracked";
  EXPECT_FALSE(Text.contains("Referer")) << Text.toStdString();
  // A fresh download asks for the whole file, not for a part to resume from.
  EXPECT_FALSE(Text.contains("Range")) << Text.toStdString();
}

TEST_F(Downloads, AStopMidTransferCancelsTheRowAndLeavesNoPartialFile) {
  StartNginx();
  const quint16 ID = Download(Nginx->Url(QStringLiteral("/slow/big.bin")), QStringLiteral("slow.bin"));
  // Waiting for the first counted bytes makes sure that the stop meets a transfer in progress and
  // that the part file has been created.
  ASSERT_TRUE(win::RunUntil([&] { return Harness->Row(ID).WorkCount > 0; }, 20000));
  // Until it is whole the download has only its part file.
  EXPECT_TRUE(QFileInfo::exists(Saved(QStringLiteral("slow.bin.download"))));
  EXPECT_FALSE(QFileInfo::exists(Saved(QStringLiteral("slow.bin"))));
  Harness->StopDownload(ID);
  ASSERT_TRUE(Harness->WaitForStatus(ID, DOWNLOAD_ROW_CANCELLED, 5000));
  // Both names are checked: a stop must neither leave the part file behind nor rename it to the
  // final name.
  EXPECT_FALSE(QFileInfo::exists(Saved(QStringLiteral("slow.bin"))));
  EXPECT_FALSE(QFileInfo::exists(Saved(QStringLiteral("slow.bin.download"))));
}

TEST_F(Downloads, AServerThatStallsMidBodyFailsWithinTheReadTimeOut) {
  StartNginx();
  // Set before the download is added, so that the download starts with the short limit.
  SetReadTimeOut(1000);
  QElapsedTimer Clock;
  Clock.start();
  const quint16 ID = Download(Nginx->Url(QStringLiteral("/stall")), QStringLiteral("stall.txt"));
  ASSERT_TRUE(Harness->WaitForStatus(ID, DOWNLOAD_ROW_ERROR, 10000));
  // One second of time-out plus room for a busy machine. The wait above allows ten seconds, so a
  // late failure is told apart from none at all.
  EXPECT_LT(Clock.elapsed(), 5000);
  EXPECT_FALSE(QFileInfo::exists(Saved(QStringLiteral("stall.txt.download")))) << "no half file is kept";
  EXPECT_FALSE(QFileInfo::exists(Saved(QStringLiteral("stall.txt"))));
  // The text opens with the separator: nothing stands in front of it, and the reason follows.
  EXPECT_TRUE(Harness->Row(ID).LastError.startsWith(QStringLiteral(" - "))) << Harness->Row(ID).LastError.toStdString();
  EXPECT_EQ(Harness->StatusHistory(ID), std::vector<int>{DOWNLOAD_ROW_ERROR}) << "reported once, at once";
}

TEST_F(Downloads, AProgramIsNeverOpenedEvenWhenTheEntryAsksForIt) {
  StartNginx();
  ASSERT_TRUE(WriteTextFile(Nginx->DocumentRoot() + QStringLiteral("/setup.sh"), "#!/bin/sh\necho hello\n"));
  // The opener script appends its arguments to this file. The file is never created beforehand, so
  // its mere existence proves that the opener ran.
  const QString Record = Folder.path() + QStringLiteral("/opened.txt");
  ASSERT_TRUE(WriteTextFile(Folder.path() + QStringLiteral("/opener.sh"),
                            "#!/bin/sh\necho \"$@\" >> " + Record.toUtf8() + "\n"));
  // The script needs the execute permission, or a failed launch would look just like a download
  // that was not opened.
  QFile::setPermissions(Folder.path() + QStringLiteral("/opener.sh"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  win::SetShellOpener({Folder.path() + QStringLiteral("/opener.sh")});
  // The last argument asks for the file to be opened when done; the finished row shows that the
  // download itself is not refused.
  const quint16 ID = Download(Nginx->Url(QStringLiteral("/setup.sh")), QStringLiteral("setup.sh"), true);
  ASSERT_TRUE(Harness->WaitForStatus(ID, DOWNLOAD_ROW_FINISHED));
  // Opening could follow the finished status, so a little time passes before its absence is taken
  // as proof.
  win::RunUntil([] { return false; }, 300);
  // The opener is a setting outside the fixture and would otherwise carry over into later tests.
  win::SetShellOpener({});
  EXPECT_FALSE(QFileInfo::exists(Record)) << "the shell was asked to open something";
  EXPECT_TRUE(Questions->Boxes.empty());
}

TEST_F(Downloads, CertificateProblemsAreAskedOnceOnTheMainThreadAndAnAcceptanceHoldsForItsServerOnly) {
  MakeCertificates();
  // Sites 0 and 1 present the same expired certificate on two ports.
  StartNginx({&Certs.Good, &Certs.Expired, &Certs.Expired, &Certs.WrongHost, &Certs.UntrustedRoot});

  const quint16 Good = Download(Secure(0, QStringLiteral("/small.txt")), QStringLiteral("good.txt"));
  ASSERT_TRUE(Harness->WaitForStatus(Good, DOWNLOAD_ROW_FINISHED)) << Harness->Row(Good).LastError.toStdString();
  EXPECT_TRUE(Questions->Boxes.empty()) << "a good certificate never asks";

  // No: an error row and no file, one question each.
  Questions->BoxAnswer = TMessageBoxResult::No;
  // The numbers follow the list given to StartNginx: 1 is expired, 3 has the wrong host, 4 an
  // untrusted root. Site 2 is left out because its first question is needed at the end.
  for (int Site : {1, 3, 4}) {
    const int Before = static_cast<int>(Questions->Boxes.size());
    const QString Name = QStringLiteral("refused%1.txt").arg(Site);
    const quint16 ID = Download(Secure(Site, QStringLiteral("/small.txt")), Name);
    ASSERT_TRUE(Harness->WaitForStatus(ID, DOWNLOAD_ROW_ERROR)) << Site;
    EXPECT_FALSE(QFileInfo::exists(Saved(Name))) << Site;
    // Must stop the test on failure, since the checks below read back(), which is undefined on an
    // empty list.
    ASSERT_EQ(static_cast<int>(Questions->Boxes.size()), Before + 1) << Site;
    // No is the default button, so a hasty key press refuses the certificate.
    EXPECT_EQ(Questions->Boxes.back().Buttons, TMessageBoxButtons::YesNoDefaultNo);
    EXPECT_EQ(Questions->Boxes.back().Icon, TMessageBoxIcon::Warning);
    EXPECT_TRUE(Questions->Boxes.back().Text.startsWith(QStringLiteral("There is a problem with the certificate.")));
  }
  EXPECT_TRUE(Questions->OnMainThread);

  // Yes once: that server's certificate is silent from then on, not another port's.
  Questions->BoxAnswer = TMessageBoxResult::Yes;
  // Three at this point, one for each refused site. The first download from site 1 makes it 4, the
  // second adds nothing, and site 2 makes it 5.
  const int Asked = static_cast<int>(Questions->Boxes.size());
  // Site 1 was refused above and is asked about again here: a No holds for one download and is not
  // remembered.
  const quint16 Accepted = Download(Secure(1, QStringLiteral("/small.txt")), QStringLiteral("a.txt"));
  ASSERT_TRUE(Harness->WaitForStatus(Accepted, DOWNLOAD_ROW_FINISHED));
  const quint16 Again = Download(Secure(1, QStringLiteral("/big.bin")), QStringLiteral("b.bin"));
  ASSERT_TRUE(Harness->WaitForStatus(Again, DOWNLOAD_ROW_FINISHED));
  EXPECT_EQ(static_cast<int>(Questions->Boxes.size()), Asked + 1);
  const quint16 OtherPort = Download(Secure(2, QStringLiteral("/small.txt")), QStringLiteral("c.txt"));
  ASSERT_TRUE(Harness->WaitForStatus(OtherPort, DOWNLOAD_ROW_FINISHED));
  EXPECT_EQ(static_cast<int>(Questions->Boxes.size()), Asked + 2) << "the same certificate on another port asks";
}

TEST_F(Downloads, APeerThatSpeaksOnlyTls11IsRefusedThoughOpenSslConnectsToIt) {
  MakeCertificates();
  TOldTlsServer Old(Folder.path());
  ASSERT_TRUE(Old.Start(Certs.Good)) << Old.Error().toStdString();
  // A control: the openssl client, with its limits lowered likewise, does reach the server. The
  // failure below is then due to the version and not to a dead server. The line with Q ends the
  // client's session.
  const TToolResult Client =
      RunTool(QStringLiteral("/usr/bin/openssl"),
              {QStringLiteral("s_client"), QStringLiteral("-tls1_1"), QStringLiteral("-cipher"),
               QStringLiteral("DEFAULT:@SECLEVEL=0"), QStringLiteral("-connect"),
               QStringLiteral("127.0.0.1:%1").arg(Old.Port())},
              "Q\n");
  EXPECT_TRUE(Client.output.contains("TLSv1.1")) << Client.output.toStdString() << Client.errors.toStdString();

  // Host name and certificate are both good, which leaves the protocol version as the reason for
  // the refusal.
  const quint16 ID = Download(QStringLiteral("https://localhost:%1/").arg(Old.Port()), QStringLiteral("old.html"));
  ASSERT_TRUE(Harness->WaitForStatus(ID, DOWNLOAD_ROW_ERROR)) << Harness->Row(ID).LastError.toStdString();
  EXPECT_TRUE(Questions->Boxes.empty()) << "refused before any certificate question";
  EXPECT_FALSE(QFileInfo::exists(Saved(QStringLiteral("old.html"))));
  EXPECT_TRUE(Old.Stop());
}

TEST_F(Downloads, FtpTakesTheSizeFromSizeOrFromTheListingsExactNameOrLeavesItUnknown) {
  TVsftpdServer Vsftpd(Folder.path());
  ASSERT_TRUE(WriteTextFile(Vsftpd.Root() + QStringLiteral("/pub.bin"), Big.left(300000)));
  ASSERT_TRUE(Vsftpd.Start()) << Vsftpd.Error().toStdString();
  TPyftpdlibServer Plain(Folder.path() + QStringLiteral("/plain"));
  TPyftpdlibServer NoSize(Folder.path() + QStringLiteral("/nosize"));
  // This server does not offer SIZE, so the total has to be found in the directory listing.
  NoSize.SetWithoutSize(true);
  for (TPyftpdlibServer* Server : {&Plain, &NoSize}) {
    // The blank in the folder name is written %20 in the addresses below, so the path has to be
    // decoded before it is sent to the server.
    ASSERT_TRUE(QDir().mkpath(Server->Root() + QStringLiteral("/sub dir")));
    ASSERT_TRUE(WriteTextFile(Server->Root() + QStringLiteral("/sub dir/data.bin"), Big.left(123456)));
    // Differs from data.bin in case alone and holds 5 bytes. A match that ignored case could
    // report 5 as the total instead of 123456.
    ASSERT_TRUE(WriteTextFile(Server->Root() + QStringLiteral("/sub dir/Data.BIN"), "other"));
    ASSERT_TRUE(Server->Start()) << Server->Error().toStdString();
  }
  struct TCase {
    QString Address;
    qint64 Size;
    QByteArray Bytes;
  };
  // Three ways to the size: vsftpd's answer to SIZE, pyftpdlib's answer to SIZE, and the listing
  // of a server without it.
  const std::vector<TCase> Cases = {
      {QStringLiteral("ftp://127.0.0.1:%1/pub.bin").arg(Vsftpd.Port()), 300000, Big.left(300000)},
      {QStringLiteral("ftp://127.0.0.1:%1/sub%20dir/data.bin").arg(Plain.Port()), 123456, Big.left(123456)},
      {QStringLiteral("ftp://127.0.0.1:%1/sub%20dir/data.bin").arg(NoSize.Port()), 123456, Big.left(123456)},
  };
  int Index = 0;
  for (const TCase& Case : Cases) {
    // The counter gives each case its own file, ftp0.bin to ftp2.bin, so that no case can pass on
    // the bytes of an earlier one.
    const QString Name = QStringLiteral("ftp%1.bin").arg(Index++);
    const quint16 ID = Download(Case.Address, Name);
    ASSERT_TRUE(Harness->WaitForStatus(ID, DOWNLOAD_ROW_FINISHED)) << Case.Address.toStdString() << " "
                                                                   << Harness->Row(ID).LastError.toStdString();
    EXPECT_EQ(Harness->Row(ID).WorkCountMax, Case.Size) << Case.Address.toStdString();
    // The local variable hides the fixture's method of the same name, hence the call through this.
    QFile Saved(this->Saved(Name));
    ASSERT_TRUE(Saved.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE, because EXPECT_EQ would print hundreds of thousands of bytes on
    // a mismatch.
    EXPECT_TRUE(Saved.readAll() == Case.Bytes) << Case.Address.toStdString();
  }

  // Without SIZE and without an entry of exactly that name the total stays unknown.
  ASSERT_TRUE(WriteTextFile(NoSize.Root() + QStringLiteral("/link-target.bin"), "x"));
  // A listing shows a symbolic link as its name, an arrow and its target, so no entry reads
  // exactly alias.bin, although the file can be fetched.
  ASSERT_TRUE(QFile::link(NoSize.Root() + QStringLiteral("/link-target.bin"), NoSize.Root() + QStringLiteral("/alias.bin")));
  const quint16 Unknown = Download(QStringLiteral("ftp://127.0.0.1:%1/alias.bin").arg(NoSize.Port()), QStringLiteral("alias.bin"));
  ASSERT_TRUE(Harness->WaitForStatus(Unknown, DOWNLOAD_ROW_FINISHED)) << Harness->Row(Unknown).LastError.toStdString();
  // An unknown total does not hinder the transfer: the row still finishes and keeps -1.
  EXPECT_EQ(Harness->Row(Unknown).WorkCountMax, -1);

  // An FTP proxy method the network layer does not speak fails with its words.
  THTTPConfigInfo Info;
  QStringList Types, Actions;
  Manager->HTTP_GetConfigInfo(Info, Types, Actions);
  // These settings apply to downloads added from here on, which is why this case comes after the
  // ones that need a direct connection.
  Info.UseProxySettings = true;
  Info.Server = QStringLiteral("127.0.0.1");
  Info.Port = 1;
  Info.FTP_ProxyType = 2;  // SITE
  Manager->HTTP_SetConfigInfo(Info);
  const quint16 Proxied = Download(QStringLiteral("ftp://127.0.0.1:%1/pub.bin").arg(Vsftpd.Port()), QStringLiteral("p.bin"));
  ASSERT_TRUE(Harness->WaitForStatus(Proxied, DOWNLOAD_ROW_ERROR));
  // The wording matters: a failed connection to port 1 would give an error row too, but not this
  // text.
  EXPECT_TRUE(Harness->Row(Proxied).LastError.contains(QStringLiteral("proxy method 2 is not supported")))
      << Harness->Row(Proxied).LastError.toStdString();
  EXPECT_TRUE(Vsftpd.Stop());
  EXPECT_TRUE(Plain.Stop());
  EXPECT_TRUE(NoSize.Stop());
}

TEST_F(Downloads, LocalFilesAreCopiedInPiecesAndDataAddressesWriteTheirDecodedBytes) {
  const QString Source = Folder.path() + QStringLiteral("/source.bin");
  ASSERT_TRUE(WriteTextFile(Source, Big.left(300000)));
  const quint16 Local = Download(QUrl::fromLocalFile(Source).toString(), QStringLiteral("copy.bin"));
  ASSERT_TRUE(Harness->WaitForStatus(Local, DOWNLOAD_ROW_FINISHED)) << Harness->Row(Local).LastError.toStdString();
  // The count rises in pieces of 131072 bytes: 131072, then 262144, then the remaining 37856 bytes
  // bring it to 300000.
  EXPECT_EQ(Harness->WorkHistory(Local), (std::vector<qint64>{131072, 262144, 300000}));
  EXPECT_EQ(Harness->Row(Local).WorkCountMax, 300000);
  EXPECT_EQ(FileSha256(Saved(QStringLiteral("copy.bin"))), FileSha256(Source));

  // A tiny PNG (1 x 1, red) as a base64 data address.
  const QByteArray Png = QByteArray::fromBase64(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
  // Encoded again from the decoded bytes, so Png is both the source of the address and the
  // expected file content.
  const quint16 Data = Download(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(Png.toBase64()),
                                QStringLiteral("pixel.png"));
  ASSERT_TRUE(Harness->WaitForStatus(Data, DOWNLOAD_ROW_FINISHED));
  QFile Pixel(Saved(QStringLiteral("pixel.png")));
  ASSERT_TRUE(Pixel.open(QIODevice::ReadOnly));
  EXPECT_TRUE(Pixel.readAll() == Png);
  // The base64 text is about a third longer than the image, so a total taken from the address
  // would be too large.
  EXPECT_EQ(Harness->Row(Data).WorkCountMax, Png.size()) << "counted in bytes";
  EXPECT_EQ(Harness->Row(Data).WorkCount, Png.size());

  // Nothing follows the comma. The download counts as finished, yet no file is created and the
  // total remains -1.
  const quint16 Empty = Download(QStringLiteral("data:text/plain,"), QStringLiteral("empty.txt"));
  ASSERT_TRUE(Harness->WaitForStatus(Empty, DOWNLOAD_ROW_FINISHED));
  EXPECT_FALSE(QFileInfo::exists(Saved(QStringLiteral("empty.txt"))));
  EXPECT_EQ(Harness->Row(Empty).WorkCountMax, -1);

  // An address that names nothing to fetch ends as an error row instead of waiting forever.
  const quint16 Other = Download(QStringLiteral("mailto:ann@example.test"), QStringLiteral("mail.txt"));
  ASSERT_TRUE(Harness->WaitForStatus(Other, DOWNLOAD_ROW_ERROR));
}

TEST_F(Downloads, ManyDownloadsWithRandomStopsAllEndAndLeaveNoPartialFiles) {
  StartNginx();
  // The fixed seed repeats the choice of downloads and pauses in every run, though the thread
  // timing still varies.
  QRandomGenerator Dice(7);
  // Each entry holds the row's ID and whether it is a slow download.
  std::vector<std::pair<quint16, bool>> Started;
  for (int I = 0; I < 12; ++I) {
    // Numbers 0, 3, 6 and 9 are fast and must finish; the other eight are slow and must end
    // cancelled.
    const bool Slow = I % 3 != 0;
    const QString Name = QStringLiteral("many%1.bin").arg(I);
    Started.emplace_back(Download(Nginx->Url(Slow ? QStringLiteral("/slow/big.bin") : QStringLiteral("/big.bin")), Name),
                         Slow);
  }
  for (const auto& [ID, Slow] : Started) {
    // The dice are thrown for slow downloads only, so roughly half of them are stopped early,
    // after a pause of 0 to 199.
    if (Slow && Dice.bounded(2) == 0) {
      win::RunUntil([] { return false; }, static_cast<win::DWORD>(Dice.bounded(200)));
      Harness->StopDownload(ID);
    }
  }
  // The fast ones must complete even though their neighbours are being stopped around them.
  for (const auto& [ID, Slow] : Started) {
    if (!Slow) {
      EXPECT_TRUE(Harness->WaitForStatus(ID, DOWNLOAD_ROW_FINISHED, 60000)) << ID;
    }
  }
  for (const auto& [ID, Slow] : Started) {
    // A row stopped above may not have reached its cancelled status yet and is then stopped a
    // second time, which must do no harm.
    if (Slow && Harness->RowStatus(ID) != DOWNLOAD_ROW_CANCELLED) Harness->StopDownload(ID);
  }
  // Walks by index because the file names were built from it.
  for (std::size_t I = 0; I < Started.size(); ++I) {
    if (!Started[I].second) continue;
    // Cancelled is the one accepted end, so the slow transfers have to outlast both loops above;
    // one that finished first would fail here.
    ASSERT_TRUE(Harness->WaitForStatus(Started[I].first, DOWNLOAD_ROW_CANCELLED, 20000)) << I;
    EXPECT_FALSE(QFileInfo::exists(Saved(QStringLiteral("many%1.bin").arg(I))));
    EXPECT_FALSE(QFileInfo::exists(Saved(QStringLiteral("many%1.bin.download").arg(I))));
  }
}
