/*
 * Runs vsftpd and pyftpdlib on loopback as servers for FTP tests. Each constructor makes the
 * served folder and the setters only store options. Start then turns those options into a
 * configuration file or a Python command line, inside the callback it hands to Launch, which
 * supplies the port. An option set after Start therefore does not reach the server already
 * running.
 */
#include "support/FtpServers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

TVsftpdServer::TVsftpdServer(const QString& aFolder) : FFolder(aFolder) {
  QDir().mkpath(Root());
  // The anonymous user reads below its root after vsftpd has changed into it.
  QFile::setPermissions(Root(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                    QFileDevice::ExeOther);
}

bool TVsftpdServer::Start() {
  const QString Log = FFolder + QStringLiteral("/vsftpd.log");
  return Launch(1, Log, [&](const QList<int>& aPorts, TCommand& aCommand) {
    // vsftpd's jail for its unprivileged helper: an empty folder that only root owns.
    const QString Empty = FFolder + QStringLiteral("/vsftpd-empty");
    // The mode is set in a step of its own because the umask also shapes what mkpath creates.
    // Nobody gets write permission, not even the owner.
    QDir().mkpath(Empty);
    QFile::setPermissions(Empty, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                     QFileDevice::ExeOther);
    // With background=NO vsftpd stays the process that was started instead of detaching. With
    // use_localtime=NO its listings give times in GMT, whatever the machine's time zone.
    QByteArray Config = "listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\nlisten_port=" +
                        QByteArray::number(aPorts[0]) +
                        "\nbackground=NO\nanonymous_enable=YES\nlocal_enable=NO\nwrite_enable=NO\n"
                        "anon_root=" + Root().toUtf8() +
                        "\npasv_enable=YES\npasv_address=127.0.0.1\nseccomp_sandbox=NO\n"
                        "secure_chroot_dir=" + Empty.toUtf8() +
                        "\nxferlog_enable=NO\nvsftpd_log_file=" + Log.toUtf8() +
                        "\ndual_log_enable=NO\nsyslog_enable=NO\nuse_localtime=NO\n";
    // At 0 the line is left out, and vsftpd's own default is no limit.
    if (FRate > 0) Config += "anon_max_rate=" + QByteArray::number(FRate) + "\n";
    if (FWritable) {
      QDir().mkpath(WritableFolder());
      // Anonymous sessions run under an account that need not own this folder, so uploading
      // depends on the write permission for others.
      QFile::setPermissions(WritableFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                                  QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
      // This is the master switch: while it says NO, vsftpd refuses uploads, new folders and
      // deletions whatever the anon_ options say.
      Config.replace("write_enable=NO", "write_enable=YES");
      // A umask of 022 turns the usual 0666 of a new file into 0644. Others can then read an
      // upload, which vsftpd by default demands before an anonymous user may download it.
      Config += "anon_upload_enable=YES\nanon_mkdir_write_enable=YES\nanon_other_write_enable=YES\nanon_umask=022\n";
    }
    if (!FCertFile.isEmpty()) {
      // TLS is offered but not forced, so plain log-ins still work beside it. With
      // require_ssl_reuse a client has to resume the control connection's TLS session on each
      // protected data connection, or the transfer fails.
      Config += "ssl_enable=YES\nallow_anon_ssl=YES\nforce_anon_logins_ssl=NO\nforce_anon_data_ssl=NO\n"
                "ssl_tlsv1=YES\nssl_sslv2=NO\nssl_sslv3=NO\nssl_ciphers=HIGH\nrequire_ssl_reuse=YES\n"
                "rsa_cert_file=" + FCertFile.toUtf8() + "\nrsa_private_key_file=" + FKeyFile.toUtf8() + "\n";
      if (FImplicit) Config += "implicit_ssl=YES\n";
    }
    aCommand.Program = QStringLiteral("/usr/sbin/vsftpd");
    aCommand.Arguments = {FFolder + QStringLiteral("/vsftpd.conf")};
    // vsftpd refuses every log-in in a process that was made to load a library more
    // (the address-sanitizer runs preload the GL driver into every process).
    aCommand.Environment = {QStringLiteral("LD_PRELOAD=")};
    // Written last, when every option has been added; a failed write is passed on as false.
    return WriteTextFile(FFolder + QStringLiteral("/vsftpd.conf"), Config);
  });
}

TPyftpdlibServer::TPyftpdlibServer(const QString& aFolder) : FFolder(aFolder) { QDir().mkpath(Root()); }

namespace {

// Whether something accepts connections on [::1]:aPort.
bool Ipv6PortAccepts(int aPort) {
  const int Fd = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (Fd < 0) return false;
  sockaddr_in6 Address{};
  Address.sin6_family = AF_INET6;
  Address.sin6_addr = in6addr_loopback;
  Address.sin6_port = htons(static_cast<quint16>(aPort));
  // A successful connect is the whole test: nothing is sent or read, and the server sees a client
  // that leaves at once.
  const bool Accepted = ::connect(Fd, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) == 0;
  ::close(Fd);
  return Accepted;
}

}  // namespace

bool TPyftpdlibServer::Start(const QString& aUser, const QString& aPassword) {
  TReady Ready;
  if (FIpv6) Ready = [](const QList<int>& aPorts) { return Ipv6PortAccepts(aPorts[0]); };
  return Launch(1, FFolder + QStringLiteral("/pyftpdlib.log"), [&](const QList<int>& aPorts, TCommand& aCommand) {
    // Debian's Python with its packages, whatever python3 comes first on PATH.
    aCommand.Program = QStringLiteral("/usr/bin/python3");
    // This case is tested first, so with writing, IPv6 or TLS chosen, the options that drop SIZE
    // or MDTM have no effect. The certificate and key are passed even when empty, which keeps the
    // script's argument positions fixed; an empty certificate selects the plain handler.
    if (FWritable || FIpv6 || !FCertFile.isEmpty()) {
      // A user who may write, on either loopback, optionally under required TLS.
      aCommand.Arguments = {QStringLiteral("-c"), QStringLiteral(R"(import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
host, port, root, user, password, cert, key = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6], sys.argv[7]
authorizer = DummyAuthorizer()
if user:
    authorizer.add_user(user, password, root, perm='elradfmwMT')
else:
    authorizer.add_anonymous(root, perm='elradfmwMT')
handler = FTPHandler
if cert:
    from pyftpdlib.handlers import TLS_FTPHandler
    handler = TLS_FTPHandler
    handler.certfile = cert
    handler.keyfile = key
    handler.tls_control_required = True
    handler.tls_data_required = True
handler.authorizer = authorizer
FTPServer((host, port), handler).serve_forever()
)"),
                            FIpv6 ? QStringLiteral("::1") : QStringLiteral("127.0.0.1"), QString::number(aPorts[0]),
                            Root(), aUser, aPassword, FCertFile, FKeyFile};
      return true;
    }
    // The names to drop travel as one comma-separated argument. With only SIZE dropped it is
    // "SIZE,", which the script splits into "SIZE" and an empty name that matches no command. The
    // filtered table belongs to the subclass, so the library's own handler is left as it was.
    if (FWithoutSize || FWithoutMdtm) {
      // The stock handler without the commands named among those it understands.
      aCommand.Arguments = {QStringLiteral("-c"), QStringLiteral(R"(import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer
port, root, user, password = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
missing = sys.argv[5].split(',')
class Handler(FTPHandler):
    proto_cmds = {k: v for k, v in FTPHandler.proto_cmds.items() if k not in missing}
authorizer = DummyAuthorizer()
if user:
    authorizer.add_user(user, password, root)
else:
    authorizer.add_anonymous(root)
Handler.authorizer = authorizer
FTPServer(('127.0.0.1', port), Handler).serve_forever()
)"),
                            QString::number(aPorts[0]), Root(), aUser, aPassword,
                            QStringList{FWithoutSize ? QStringLiteral("SIZE") : QString(),
                                        FWithoutMdtm ? QStringLiteral("MDTM") : QString()}
                                .join(QLatin1Char(','))};
      return true;
    }
    // The plain case needs no script: pyftpdlib's own command line serves the folder, read-only
    // because no write option is given.
    aCommand.Arguments = {QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"),
                          QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(aPorts[0]),
                          QStringLiteral("-d"), Root()};
    // Without -u the module serves anonymous log-ins, so a password given with an empty user name
    // is ignored.
    if (!aUser.isEmpty()) aCommand.Arguments << QStringLiteral("-u") << aUser << QStringLiteral("-P") << aPassword;
    return true;
  }, Ready);
}
