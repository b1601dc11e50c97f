/*
 * Starts ngircd and InspIRCd from files written into the test's folder. Each Start settles the
 * paths, then hands Launch a callback that puts the port numbers into the configuration, writes it
 * with the message of the day, and names the program and its arguments. The callback returns false
 * when a file cannot be written.
 */
#include "support/IrcServers.h"

namespace {

// RFC 7919's ffdhe2048 group: without a DH file ngircd makes its own parameters
// before it listens, which takes a loaded machine longer than a server's start may.
constexpr char kDhParameters[] =
    "-----BEGIN DH PARAMETERS-----\n"
    "MIIBCAKCAQEA//////////+t+FRYortKmq/cViAnPTzx2LnFg84tNpWp4TZBFGQz\n"
    "+8yTnc4kmz75fS/jY2MMddj2gbICrsRhetPfHtXV/WVhJDP1H18GbtCFY2VVPe0a\n"
    "87VXE15/V8k1mE8McODmi3fipona8+/och3xWKE2rec1MKzKT0g6eXq8CrGCsyT7\n"
    "YdEIqUuyyOP7uWrat2DX9GgdT0Kj3jlN9K5W7edjcrsZCwenyO4KbXCeAvzhzffi\n"
    "7MA0BM0oNC9hkXL+nOmFg/+OTxIy7vKBg8P+OxtMb61zO7X8vC7CIAXFjvGDfRaD\n"
    "ssbzSibBsu/6iGtCOGEoXJf//////////wIBAg==\n"
    "-----END DH PARAMETERS-----\n";

}  // namespace

bool TNgircdServer::Start(const TServerIdentityFiles* aTls) {
  const QString Log = FFolder + QStringLiteral("/ngircd.log");
  const QString Config = FFolder + QStringLiteral("/ngircd.conf");
  const QString Motd = FFolder + QStringLiteral("/ngircd.motd");
  const QString DhFile = FFolder + QStringLiteral("/dhparams.pem");
  // ngircd gives up root for nobody (ServerUID below), so the key's path has to be open to more
  // than its owner.
  if (aTls != nullptr) OpenPathToServers(aTls->KeyFile);
  // The second port is asked for only with TLS, so aPorts[1] may be read only under that same
  // condition.
  return Launch(aTls != nullptr ? 2 : 1, Log, [&](const QList<int>& aPorts, TCommand& aCommand) {
    QByteArray Text = "[Global]\nName = irc.test.invalid\nInfo = Quillmere test server\n"
                      "Listen = 127.0.0.1\nPorts = " + QByteArray::number(aPorts[0]) + "\n"
                      "MotdFile = " + Motd.toUtf8() + "\n"
                      "ServerUID = nobody\nServerGID = nogroup\n"
                      // Room for the nicknames a chat tab makes from the login name.
                      "[Limits]\nMaxConnectionsIP = 0\nPingTimeout = 120\nMaxNickLength = 30\n"
                      "[Options]\nDNS = no\nIdent = no\nPAM = no\n";
    if (aTls != nullptr) {
      Text += "[SSL]\nCertFile = " + aTls->CertFile.toUtf8() + "\nKeyFile = " + aTls->KeyFile.toUtf8() +
              "\nDHFile = " + DhFile.toUtf8() + "\nPorts = " + QByteArray::number(aPorts[1]) + "\n";
      if (!WriteTextFile(DhFile, kDhParameters)) return false;
    }
    aCommand.Program = QStringLiteral("/usr/sbin/ngircd");
    // With -n ngircd does not detach and stays the process that was started; -f replaces the
    // system's configuration.
    aCommand.Arguments = {QStringLiteral("-n"), QStringLiteral("-f"), Config};
    return WriteTextFile(Motd, "Welcome to the test server.\nSecond line.\n") && WriteTextFile(Config, Text);
  });
}

bool TInspircdServer::Start() {
  const QString Log = FFolder + QStringLiteral("/inspircd.log");
  const QString Config = FFolder + QStringLiteral("/inspircd.conf");
  return Launch(1, Log, [&](const QList<int>& aPorts, TCommand& aCommand) {
    const QByteArray Folder = FFolder.toUtf8();
    // localmax and globalmax are raised to 100 because the clients all share one address. The log
    // leaves out raw user input and output, and goes to the same file as Log above.
    const QByteArray Text =
        "<server name=\"irc2.test.invalid\" description=\"Quillmere test server\" network=\"Test\">\n"
        "<admin name=\"Tester\" nick=\"tester\" email=\"tester@test.invalid\">\n"
        "<bind address=\"127.0.0.1\" port=\"" + QByteArray::number(aPorts[0]) + "\" type=\"clients\">\n"
        "<connect allow=\"*\" timeout=\"60\" localmax=\"100\" globalmax=\"100\" useident=\"no\" limit=\"100\">\n"
        "<class name=\"Users\" commands=\"*\">\n"
        "<dns timeout=\"1\">\n"
        "<pid file=\"" + Folder + "/inspircd.pid\">\n"
        "<log method=\"file\" type=\"* -USERINPUT -USEROUTPUT\" level=\"default\" target=\"" + Folder +
        "/inspircd.log\">\n"
        "<files motd=\"" + Folder + "/inspircd.motd\">\n"
        "<options allowhalfop=\"no\">\n"
        "<security hidesplits=\"no\">\n"
        "<performance softlimit=\"100\" somaxconn=\"16\">\n"
        "<whowas groupsize=\"10\" maxgroups=\"100\" maxkeep=\"3d\">\n";
    aCommand.Program = QStringLiteral("/usr/sbin/inspircd");
    // InspIRCd refuses to start as root unless --runasroot is given; --nofork keeps it in the
    // foreground.
    aCommand.Arguments = {QStringLiteral("--config=") + Config, QStringLiteral("--nofork"), QStringLiteral("--runasroot")};
    return WriteTextFile(FFolder + QStringLiteral("/inspircd.motd"), "InspIRCd test message of the day.\n") &&
           WriteTextFile(Config, Text);
  });
}
