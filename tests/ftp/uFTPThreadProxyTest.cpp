// The login proxy kinds of an FTP site through a scripted proxy in front of the
// scripted server: the proxy takes its own login and is told the site the kind's
// way, the site sees only its own user and password, and listings and downloads
// work through it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "FtpThreadFixture.h"
#include "support/ScriptedFtpProxy.h"
#include "support/ScriptedFtpServer.h"

namespace {

// The login lines the proxy received (USER, PASS, SITE, OPEN), in order.
QStringList LoginLines(const QByteArray& aCommands) {
  QStringList Lines;
  for (const QByteArray& Line : aCommands.split('\n')) {
    const QByteArray Verb = Line.left(4).toUpper();
    if (Verb == "USER" || Verb == "PASS" || Verb == "SITE" || Verb == "OPEN") Lines << QString::fromUtf8(Line);
  }
  return Lines;
}

void SetProxy(TFtpThreadFixture& aFtp, int aPort, const QString& aPassword, int aKind) {
  const std::lock_guard<std::mutex> Guard(aFtp.Tab.Lock);
  TFTPProxySettings& Proxy = aFtp.Tab.Site.Proxy();
  Proxy.Host = QStringLiteral("127.0.0.1");
  Proxy.Port = aPort;
  Proxy.Username = QStringLiteral("puser");
  Proxy.Password = aPassword;
  Proxy.ProxyType = aKind;
}

TEST(FtpThreadProxy, EveryLoginKindReachesTheSiteWithItsOwnLogin) {
  const struct {
    int Kind;
    const char* Lines;  // what the proxy receives; %1 stands for the site's "host:port"
  } kCases[] = {
      {1, "USER puser|PASS ppass|USER u@%1|PASS p"},
      {2, "USER puser|PASS ppass|SITE %1|USER u|PASS p"},
      {3, "USER puser|PASS ppass|OPEN %1|USER u|PASS p"},
      {4, "USER u@puser@%1|PASS p@ppass"},
      {5, "USER puser|PASS ppass|USER u|PASS p"},
  };
  for (const auto& Case : kCases) {
    SCOPED_TRACE(testing::Message() << "proxy kind " << Case.Kind);
    TScriptedFtpServer::TBehaviour Behaviour;
    Behaviour.OfferModeZ = true;
    Behaviour.Listing = "-rw-r--r-- 1 0 0 5 Jan 01  2024 f.txt\r\n";
    Behaviour.Files.insert(QStringLiteral("/f.txt"), "hello");
    TScriptedFtpServer Site(Behaviour);
    TScriptedFtpProxy Proxy(QStringLiteral("puser"), QStringLiteral("ppass"), Site.Port());
    TFtpThreadFixture Ftp;
    ASSERT_TRUE(Ftp.Start());
    Ftp.SetSite(QStringLiteral("127.0.0.1"), Site.Port(), QStringLiteral("u"), QStringLiteral("p"));
    SetProxy(Ftp, Proxy.Port(), QStringLiteral("ppass"), Case.Kind);
    ASSERT_EQ(Ftp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 1u) << Ftp.Thread->LastErrorMsg().toStdString();

    const QString SiteAddress = QStringLiteral("127.0.0.1:%1").arg(Site.Port());
    const QStringList Expected = QString::fromLatin1(Case.Lines).replace(QStringLiteral("%1"), SiteAddress).split(QLatin1Char('|'));
    EXPECT_EQ(LoginLines(Proxy.Commands()).mid(0, Expected.size()), Expected);
    const QByteArray AtSite = Site.Commands();
    EXPECT_TRUE(AtSite.contains("USER u\n")) << AtSite.toStdString();
    EXPECT_TRUE(AtSite.contains("PASS p\n"));
    EXPECT_FALSE(AtSite.contains("puser"));
    EXPECT_FALSE(AtSite.contains("ppass"));
    // The site's features, asked after the login, not the proxy's.
    EXPECT_TRUE(AtSite.contains("MODE Z"));

    Ftp.SetFolder(QStringLiteral("/"));
    ASSERT_EQ(Ftp.Run(FTP_LIST_DIR_MSG, FTP_LIST_DIR_DONE_MSG).LParam, 1) << Ftp.Thread->LastErrorMsg().toStdString();
    EXPECT_EQ(Ftp.Listing().keys(), QStringList{"f.txt"});
    QTemporaryDir Local;
    Ftp.SetSelection(2, {QStringLiteral("f.txt")}, QStringLiteral("/"), Local.path() + QLatin1Char('/'));
    EXPECT_EQ(Ftp.Run(FTP_DOWNLOAD_MSG, FTP_DOWNLOAD_DONE_MSG, 2).WParam, 1u) << Ftp.Thread->LastErrorMsg().toStdString();
    QFile File(Local.filePath("f.txt"));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readAll(), "hello");
  }
}

TEST(FtpThreadProxy, RefusedProxyLoginNeverReachesTheSite) {
  for (const int Kind : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(testing::Message() << "proxy kind " << Kind);
    TScriptedFtpServer Site({});
    TScriptedFtpProxy Proxy(QStringLiteral("puser"), QStringLiteral("ppass"), Site.Port());
    TFtpThreadFixture Ftp;
    ASSERT_TRUE(Ftp.Start());
    Ftp.SetSite(QStringLiteral("127.0.0.1"), Site.Port(), QStringLiteral("u"), QStringLiteral("p"));
    SetProxy(Ftp, Proxy.Port(), QStringLiteral("wrong"), Kind);
    EXPECT_EQ(Ftp.Run(FTP_CONNECT_MSG, FTP_CONNECT_DONE_MSG).WParam, 0u);
    EXPECT_FALSE(Ftp.Thread->LastErrorMsg().isEmpty());
    EXPECT_FALSE(Ftp.Thread->Connected());
    // The combined kind's site sees the user line before the proxy can judge the
    // password; every other kind stops at the proxy.
    if (Kind != 4) {
      EXPECT_EQ(Site.Connections(), 0);
    }
    EXPECT_FALSE(Site.Commands().contains("PASS"));
  }
}

}  // namespace
