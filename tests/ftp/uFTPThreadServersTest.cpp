// The FTP connection thread against real servers on loopback: vsftpd (LIST,
// anonymous, passive and active, explicit and implicit TLS with PROT P) and
// pyftpdlib (MLSD, a user with a password, IPv6, explicit TLS), one suite per
// server and mode, every folder and file command and transfers of every size.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "FtpThreadFixture.h"
#include "i18n/uTranslations.h"
#include "support/FtpServers.h"

namespace {

enum class TServerKind { skVsftpd, skPyftpdlib };

// One row of the suite's parameter table. SetUp turns these values into server options and profile
// settings, so both ends agree on the mode.
struct TMode {
  const char* Name;
  TServerKind Server;
  bool Active;
  int Tls;  // the profile's TLS mode: 0 none, 1 explicit, 2 implicit
  bool Ipv6;
};

// Starts the real server a mode asks for, points the thread's profile at it, and leaves the
// connecting to the test. The base folder and the login depend on the server: vsftpd is used
// anonymously below /upload/, pyftpdlib with a user whose root is writable.
class FtpThreadRoundTrip : public testing::TestWithParam<TMode> {
 protected:
  void SetUp() override {
    const TMode& Mode = GetParam();
    const TTestCertificateSet& Certificates = FtpCertificates();
    if (Mode.Server == TServerKind::skVsftpd) {
      FVsftpd = std::make_unique<TVsftpdServer>(FFolder.path());
      FVsftpd->SetWritable(true);
      // TLS has to be set before Start. The last argument picks implicit TLS, which only the
      // vsftpd modes use.
      if (Mode.Tls != 0) FVsftpd->SetTls(Certificates.Good.CertFile, Certificates.Good.KeyFile, Mode.Tls == 2);
      ASSERT_TRUE(FVsftpd->Start()) << FVsftpd->Error().toStdString();
      FPort = FVsftpd->Port();
      // FBase ends in a slash in both branches, since the test appends folder names to it
      // directly.
      FBase = QStringLiteral("/upload/");
    } else {
      FPyftpdlib = std::make_unique<TPyftpdlibServer>(FFolder.path());
      FPyftpdlib->SetWritable(true);
      FPyftpdlib->SetIpv6(Mode.Ipv6);
      if (Mode.Tls != 0) FPyftpdlib->SetTls(Certificates.Good.CertFile, Certificates.Good.KeyFile);
      ASSERT_TRUE(FPyftpdlib->Start(QStringLiteral("alice"), QStringLiteral("s3cret"))) << FPyftpdlib->Error().toStdString();
      FPort = FPyftpdlib->Port();
      FBase = QStringLiteral("/");
      FUser = QStringLiteral("alice");
      FPassword = QStringLiteral("s3cret");
    }
    ASSERT_TRUE(FFtp.Start());
    FFtp.SetSite(Mode.Ipv6 ? QStringLiteral("::1") : QStringLiteral("127.0.0.1"), FPort, FUser, FPassword);
    // The thread reads these fields under the same lock, so the profile is written while holding
    // it and before any connect is posted.
    const std::lock_guard<std::mutex> Guard(FFtp.Tab.Lock);
    FFtp.Tab.Site.SetPassive(!Mode.Active);
    // The fast track would force passive transfers; active ones announce with PORT.
    FFtp.Tab.Site.SetTryNATFastTrack(false);
    // The extended data commands go together with passive mode here, so an active mode uses the
    // classic PORT form.
    FFtp.Tab.Site.SetUseExtensionDataPort(!Mode.Active);
    FFtp.Tab.Site.SetIPVersion(Mode.Ipv6 ? 1 : 0);
    FFtp.Tab.Site.SetUseTLS(Mode.Tls);
    // 1 asks for protected data connections and is set only when the control connection uses TLS
    // as well.
    FFtp.Tab.Site.SetDataPortProtection(Mode.Tls != 0 ? 1 : 0);
    // The IPv6 site is dialled by address; the test leaf names 127.0.0.1 only.
    FFtp.Tab.CertificateAnswer = false;
  }

  // Members are destroyed in reverse order: the thread fixture goes first, then the servers, and
  // the folder they serve last.
  QTemporaryDir FFolder;
  std::unique_ptr<TVsftpdServer> FVsftpd;
  std::unique_ptr<TPyftpdlibServer> FPyftpdlib;
  int FPort = 0;
  QString FBase;
  QString FUser;
  QString FPassword;
  TFtpThreadFixture FFtp;
};

// Runs one session from connect to disconnect. The steps build on each other: the folder made
// first receives the uploads, which are listed, downloaded, renamed and deleted until the folder
// is empty and can be removed. A new step has to leave the names and counts that later steps
// expect.
TEST_P(FtpThreadRoundTrip, EveryCommandAndTransfersArriveWhole) {
  const QString Connecting = GlobalTranslations().GetItem(1265);
  TFtpReply Reply = FFtp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG);
  ASSERT_EQ(Reply.WParam, 1u) << FFtp.Thread->LastErrorMsg().toStdString();
  EXPECT_TRUE(FFtp.Thread->Connected());
  QStringList Log = FFtp.Log();
  ASSERT_FALSE(Log.isEmpty());
  // The connecting line must be the very first one, before anything the server says.
  EXPECT_EQ(Log.first(), Connecting);
  EXPECT_TRUE(AnyLineMatches(Log, QStringLiteral("^Connected"))) << Log.join('|').toStdString();
  EXPECT_TRUE(AnyLineMatches(Log, QStringLiteral("^220|FTP|ftp|pyftpdlib"))) << Log.join('|').toStdString();
  // The good certificate has to pass on its own. CertificateAnswer is false, so a question would
  // also have made the connect fail.
  EXPECT_TRUE(FFtp.Tab.CertificateQuestions.isEmpty());

  // The address names the user and the port, never the password.
  const QString URI = FFtp.Thread->URI();
  EXPECT_TRUE(URI.startsWith(QStringLiteral("ftp://"))) << URI.toStdString();
  EXPECT_TRUE(URI.contains(QStringLiteral(":%1").arg(FPort))) << URI.toStdString();
  if (!FUser.isEmpty()) {
    EXPECT_TRUE(URI.contains(FUser + QLatin1Char('@'))) << URI.toStdString();
  }
  EXPECT_FALSE(URI.contains(QStringLiteral("s3cret"))) << URI.toStdString();

  // A folder, files of every size up into it, listed, and down again.
  const QString Remote = FBase + QStringLiteral("dir one");
  FFtp.SetFolder(Remote, 7);
  ASSERT_EQ(FFtp.Run(FTP_MAKE_DIR_MSG, FTP_MAKE_DIR_DONE_MSG).WParam, 1u) << FFtp.Thread->LastErrorMsg().toStdString();
  QTemporaryDir Source;
  QTemporaryDir Target;
  // The last name holds spaces and two non-ASCII letters in UTF-8. Its literal is split because
  // the c and the a that follow are hex digits and would otherwise be read as part of the escape.
  const QStringList Names = {QStringLiteral("empty.bin"), QStringLiteral("one.bin"), QStringLiteral("big.bin"),
                             QString::fromUtf8("sp\xc3\xa4""ce \xc3\xb1""ame.txt")};
  // Sizes runs parallel to Names by index: nothing, a single byte, 10 MiB to span many buffers,
  // and an odd small size.
  const qint64 Sizes[] = {0, 1, 10 * 1024 * 1024, 4321};
  for (int I = 0; I < Names.size(); ++I) ASSERT_TRUE(WriteRandomFile(Source.filePath(Names[I]), Sizes[I]));
  FFtp.SetSelection(5, Names, Source.path() + QLatin1Char('/'), Remote + QLatin1Char('/'));
  Reply = FFtp.Run(FTP_UPLOAD_MSG, FTP_UPLOAD_DONE_MSG, 5);
  EXPECT_EQ(Reply.WParam, 1u) << FFtp.Thread->LastErrorMsg().toStdString();
  EXPECT_EQ(Reply.LParam, 0);
  // SetSelection numbers its items from 100 by default, so the four files are 100 to 103, and each
  // reports 1 and then 2.
  for (quint32 ID = 100; ID < 104; ++ID) EXPECT_EQ(FFtp.StatusesOf(ID), (std::vector<int>{1, 2})) << ID;

  // The folder set for the make command is still in place, because the tab does not clear it when
  // read. The listing therefore answers with folder ID 7.
  Reply = FFtp.Run(FTP_LIST_DIR_MSG, FTP_LIST_DIR_DONE_MSG);
  EXPECT_EQ(Reply.WParam, 7u);
  ASSERT_EQ(Reply.LParam, 1) << FFtp.Thread->LastErrorMsg().toStdString();
  const QMap<QString, qint64> Listed = FFtp.Listing();
  ASSERT_EQ(Listed.size(), 4) << QStringList(Listed.keys()).join('|').toStdString();
  // The default of -2 marks a missing name. Neither 0 nor -1 would do, as 0 is the size of
  // empty.bin and -1 stands for a folder.
  for (int I = 0; I < Names.size(); ++I) EXPECT_EQ(Listed.value(Names[I], -2), Sizes[I]) << Names[I].toStdString();
  EXPECT_TRUE(FFtp.Log().last().startsWith(QStringLiteral("4 "))) << FFtp.Log().last().toStdString();

  FFtp.SetSelection(6, Names, Remote + QLatin1Char('/'), Target.path() + QLatin1Char('/'), 200);
  Reply = FFtp.Run(FTP_DOWNLOAD_MSG, FTP_DOWNLOAD_DONE_MSG, 6);
  EXPECT_EQ(Reply.WParam, 1u) << FFtp.Thread->LastErrorMsg().toStdString();
  // The log ends with how the batch ended.
  EXPECT_EQ(FFtp.Log().last(),
            QStringLiteral("%1 %2, 0 failed").arg(Names.size()).arg(GlobalTranslations().GetItem(700)));
  for (int I = 0; I < Names.size(); ++I) {
    const QString Local = Target.filePath(Names[I]);
    EXPECT_EQ(Sha256Of(Local), Sha256Of(Source.filePath(Names[I]))) << Names[I].toStdString();
    struct stat Facts {};
    ASSERT_EQ(::stat(QFile::encodeName(Local).constData(), &Facts), 0) << Names[I].toStdString();
    // The mask 07777 drops the file type bits from st_mode, so only the permission bits are
    // compared.
    EXPECT_EQ(Facts.st_mode & 07777, 0644u) << Names[I].toStdString();
    EXPECT_FALSE(QFileInfo::exists(Local + QStringLiteral(".part")));
  }

  // Renames and deletes by full paths.
  {
    const std::lock_guard<std::mutex> Guard(FFtp.Tab.Lock);
    FFtp.Tab.OldPath = Remote + QStringLiteral("/one.bin");
    FFtp.Tab.NewPath = Remote + QStringLiteral("/uno.bin");
  }
  EXPECT_EQ(FFtp.Run(FTP_RENAME_FILE_MSG, FTP_RENAME_FILE_DONE_MSG).WParam, 1u) << FFtp.Thread->LastErrorMsg().toStdString();
  {
    const std::lock_guard<std::mutex> Guard(FFtp.Tab.Lock);
    // The list has to name uno.bin, as one.bin was renamed just before. All four files must go, or
    // the folder could not be listed as empty and removed later.
    for (const QString& Name : {QStringLiteral("uno.bin"), QStringLiteral("empty.bin"), QStringLiteral("big.bin"), Names[3]})
      FFtp.Tab.FilePaths << Remote + QLatin1Char('/') + Name;
  }
  EXPECT_EQ(FFtp.Run(FTP_DELETE_FILES_MSG, FTP_DELETE_FILES_DONE_MSG).WParam, 1u) << FFtp.Thread->LastErrorMsg().toStdString();
  const QString Renamed = FBase + QStringLiteral("dir two");
  {
    const std::lock_guard<std::mutex> Guard(FFtp.Tab.Lock);
    FFtp.Tab.OldPath = Remote;
    FFtp.Tab.NewPath = Renamed;
  }
  // The 77 sent with the command comes back in WPARAM, and success is told by LPARAM. The file
  // rename above reports success in WPARAM instead.
  Reply = FFtp.Run(FTP_RENAME_DIR_MSG, FTP_RENAME_DIR_DONE_MSG, 77);
  EXPECT_EQ(Reply.WParam, 77u);
  EXPECT_EQ(Reply.LParam, 1) << FFtp.Thread->LastErrorMsg().toStdString();

  // Into the folder and up again, then removed (from its parent).
  FFtp.SetFolder(Renamed, 8);
  Reply = FFtp.Run(FTP_CHANGE_DIR_MSG, FTP_CHANGE_DIR_DONE_MSG);
  EXPECT_EQ(Reply.WParam, 8u);
  EXPECT_EQ(Reply.LParam, 1) << FFtp.Thread->LastErrorMsg().toStdString();
  Reply = FFtp.Run(FTP_LIST_DIR_MSG, FTP_LIST_DIR_DONE_MSG);
  EXPECT_EQ(Reply.LParam, 1);
  // Empty only because the deletes above worked and the rename carried the folder along as it was.
  EXPECT_TRUE(FFtp.Listing().isEmpty());
  EXPECT_TRUE(FFtp.Log().last().startsWith(QStringLiteral("0 "))) << FFtp.Log().last().toStdString();
  // Uses the folder set for the change above, so it removes the directory the session has just
  // entered.
  EXPECT_EQ(FFtp.Run(FTP_REMOVE_DIR_MSG, FTP_REMOVE_DIR_DONE_MSG).WParam, 1u) << FFtp.Thread->LastErrorMsg().toStdString();
  Reply = FFtp.Run(FTP_CHANGE_DIR_UP_MSG, FTP_CHANGE_DIR_UP_DONE_MSG);
  EXPECT_EQ(Reply.LParam, 1);
  FFtp.SetFolder(FBase);
  EXPECT_EQ(FFtp.Run(FTP_LIST_DIR_MSG, FTP_LIST_DIR_DONE_MSG).LParam, 1);
  // Looks from the parent, so the removal is confirmed by a fresh listing and not just by the
  // reply.
  EXPECT_FALSE(FFtp.Listing().contains(QStringLiteral("dir two")));

  Reply = FFtp.Run(FTP_DISCONNECT_MSG, FTP_DISCONNECT_DONE_MSG);
  EXPECT_EQ(Reply.WParam, 1u);
  EXPECT_FALSE(FFtp.Thread->Connected());
  EXPECT_TRUE(FFtp.Thread->URI().isEmpty());
  Log = FFtp.Log();
  // The log must end with these two lines in this order; the reconnect test expects the same pair
  // ahead of a new connect.
  EXPECT_EQ(Log.mid(Log.size() - 2),
            (QStringList{GlobalTranslations().GetItem(1266), GlobalTranslations().GetItem(120)}));
}

// The last argument names each instance after its mode. The names must be unique and free of
// spaces and punctuation, as GoogleTest builds the test names from them.
INSTANTIATE_TEST_SUITE_P(
    Servers, FtpThreadRoundTrip,
    testing::Values(TMode{"VsftpdPassive", TServerKind::skVsftpd, false, 0, false},
                    TMode{"VsftpdActive", TServerKind::skVsftpd, true, 0, false},
                    TMode{"VsftpdExplicitTlsProtP", TServerKind::skVsftpd, false, 1, false},
                    TMode{"VsftpdImplicitTls", TServerKind::skVsftpd, false, 2, false},
                    TMode{"VsftpdActiveExplicitTls", TServerKind::skVsftpd, true, 1, false},
                    TMode{"PyftpdlibPassive", TServerKind::skPyftpdlib, false, 0, false},
                    TMode{"PyftpdlibActive", TServerKind::skPyftpdlib, true, 0, false},
                    TMode{"PyftpdlibIpv6", TServerKind::skPyftpdlib, false, 0, true},
                    TMode{"PyftpdlibExplicitTls", TServerKind::skPyftpdlib, false, 1, false}),
    [](const testing::TestParamInfo<TMode>& aInfo) { return std::string(aInfo.param.Name); });

}  // namespace
