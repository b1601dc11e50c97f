// The control password's hash against tor's own, and the torrc the program
// writes as Debian's tor reads it.
#include <gtest/gtest.h>

#include <QFile>

#include "nettools/uTorController.h"
#include "nettools/uTorPassword.h"
#include "support/TorPeer.h"

namespace {

TEST(TorPassword, HashesAsTorDoes) {
  // Passwords of 6, 0 and 234 bytes, so the empty one and a long one are hashed as well.
  for (const QByteArray& Password :
       {QByteArray("secret"), QByteArray(""), QByteArray("a much longer pass phrase ").repeated(9)}) {
    const QByteArray Tor = TTorPeer::HashPassword(Password);
    // 61 characters are the 3 of "16:" and 58 hex digits. The first 16 digits after the prefix are
    // the salt, 8 bytes, which the cut below relies on.
    ASSERT_EQ(Tor.size(), 61) << Tor.constData();
    // Tor's hash carries its random salt: the same salt gives the same hash.
    const QByteArray Salt = QByteArray::fromHex(Tor.mid(3, 16));
    EXPECT_EQ(TorHashPassword(Password, Salt), Tor) << Password.constData();
  }
  // Five bytes are no 8-byte salt: the result is empty instead of a hash that Tor could not match.
  EXPECT_TRUE(TorHashPassword("x", "short").isEmpty());
}

TEST(TorPassword, MakesRandomPasswords) {
  const QString First = MakeTorControlPassword();
  EXPECT_EQ(First.size(), 48);
  EXPECT_NE(First, MakeTorControlPassword());
}

TEST(TorPassword, WritesFourLinesTorAccepts) {
  const QString Password = MakeTorControlPassword();
  const QByteArray Content = TorrcContent(Password);
  // Splitting at the line feed leaves the carriage return at the end of each line, and the final
  // line feed yields a fifth, empty piece.
  const QList<QByteArray> Lines = Content.split('\n');
  ASSERT_EQ(Lines.size(), 5);  // four lines and the empty rest
  EXPECT_EQ(Lines[0], "ControlPort 9051\r");
  EXPECT_TRUE(Lines[1].startsWith("HashedControlPassword 16:"));
  // 22 characters of keyword and blank, 61 of hash and 1 carriage return make 84.
  EXPECT_EQ(Lines[1].size(), QByteArray("HashedControlPassword ").size() + 61 + 1);
  EXPECT_EQ(Lines[2], "ClientOnly 1\r");
  EXPECT_EQ(Lines[3], "AvoidDiskWrites 1\r");
  EXPECT_TRUE(Lines[4].isEmpty());
  EXPECT_FALSE(Content.contains(Password.toUtf8()));
  // The file is a function of the password: the digest names it.
  EXPECT_EQ(TorrcContent(Password), Content);
  // Another password gives another hash and so another file.
  EXPECT_NE(TorrcContent(MakeTorControlPassword()), Content);
  EXPECT_EQ(TorrcDigest(Content).size(), 32);
  EXPECT_EQ(TorrcDigest(Content), TorrcDigest(Content).toUpper());

  // Tor's own configuration check has the last word on the syntax, carriage returns included.
  TTorPeer Peer;
  ASSERT_TRUE(Peer.Error().isEmpty()) << Peer.Error().toStdString();
  const QString Path = Peer.Folder() + QStringLiteral("/torrc");
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write(Content);
  File.close();
  QString Output;
  EXPECT_TRUE(Peer.VerifyConfig(Path, Output)) << Output.toStdString();
}

TEST(TorPassword, RestoresTheProgramsLinesInAnEditedFile) {
  const QByteArray Hash = "16:00";
  const QByteArray Ours = "ControlPort 9051\r\nHashedControlPassword 16:00\r\nClientOnly 1\r\nAvoidDiskWrites 1\r\n";
  // In the third case "controlport" in small letters and the tab-indented HashedControlPassword
  // still count as the program's lines and are dropped. The four proper lines come first, then Log
  // and SocksPort in their old order, with their line feeds turned into CR LF.
  struct TCase {
    const char* Name;
    QByteArray Content;
    QByteArray Expected;
  } Cases[] = {
      {"missing file", "", Ours},
      {"the program's own", Ours, Ours},
      {"changed port and extra lines kept",
       "controlport 9999\nLog notice stdout\n\tHashedControlPassword 16:FF\r\nSocksPort 9150\n",
       Ours + "Log notice stdout\r\nSocksPort 9150\r\n"},
  };
  for (const TCase& Case : Cases) EXPECT_EQ(RestoredTorrc(Case.Content, Hash), Case.Expected) << Case.Name;
}

TEST(TorPassword, ProxySettingsBecomeOneSetConf) {
  // A keyword without a value puts that option back to Tor's default, so settings of an earlier
  // call do not linger. Scheme 0 serves both the first and the second case: the empty server is
  // what means no proxy.
  struct TCase {
    const char* Name;
    int Port, Scheme;
    const char *Server, *User, *Password, *Bridges, *Ports;
    // Of "80, 443 x 70000" only 80 and 443 survive, since x is no number and 70000 exceeds 65535.
    // The quote in the password is escaped, and each bridge line that is not blank becomes a
    // Bridge of its own.
    QByteArray Expected;
  } Cases[] = {
      {"no proxy", 80, 0, "", "", "", "", "",
       "SETCONF HTTPSProxy HTTPSProxyAuthenticator Socks4Proxy Socks5Proxy Socks5ProxyUsername Socks5ProxyPassword "
       "UseBridges Bridge ReachableAddresses"},
      {"https with a login", 3128, 0, "proxy.test", "u", "p\"w", "", "80, 443 x 70000",
       "SETCONF HTTPSProxy=\"proxy.test:3128\" HTTPSProxyAuthenticator=\"u:p\\\"w\" Socks4Proxy Socks5Proxy "
       "Socks5ProxyUsername Socks5ProxyPassword UseBridges Bridge ReachableAddresses=\"*:80,*:443\""},
      {"socks5 with bridges", 1080, 2, "127.0.0.1", "", "", "obfs4 1.2.3.4:5 AB\r\n\r\n5.6.7.8:9", "",
       "SETCONF HTTPSProxy HTTPSProxyAuthenticator Socks4Proxy Socks5Proxy=\"127.0.0.1:1080\" Socks5ProxyUsername "
       "Socks5ProxyPassword UseBridges=1 Bridge=\"obfs4 1.2.3.4:5 AB\" Bridge=\"5.6.7.8:9\" ReachableAddresses"},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(TorProxySetConf(Case.Port, Case.Scheme, QString::fromUtf8(Case.Server), QString::fromUtf8(Case.User),
                              QString::fromUtf8(Case.Password), QString::fromUtf8(Case.Bridges),
                              QString::fromUtf8(Case.Ports)),
              Case.Expected)
        << Case.Name;
}

}  // namespace
