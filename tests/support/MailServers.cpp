/*
 * Runs three real mail servers for the tests: dovecot for reading mail, a Python SMTP server that
 * checks log-ins, and smtp-sink. Each Start lays out its files under FFolder and hands Launch a
 * callback that turns the picked ports into a command line. Mail flows through the disk: dovecot
 * serves a maildir filled beforehand, while the two SMTP servers store what they receive as files
 * that the accessors read back.
 */
#include "support/MailServers.h"

#include <QDir>
#include <QFile>

#include "support/ExternalTool.h"

namespace {

// A file that is missing or unreadable gives the same empty result as an empty one, so callers
// cannot tell them apart.
QByteArray ReadFile(const QString& aPath) {
  QFile File(aPath);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

}  // namespace

// Everything below the mail folder is made before the chown, because what is added later would not
// belong to nobody. The configuration is written last, when Launch knows the ports.
bool TDovecotServer::Start() {
  const QString Root = FFolder + QStringLiteral("/dovecot");
  QByteArray Users;
  // One line per user in dovecot's passwd-file form; user ann with password pw becomes
  // "ann:{PLAIN}pw".
  for (const auto& [Name, Password] : FUsers) Users += Name.toUtf8() + ":{PLAIN}" + Password.toUtf8() + "\n";
  if (!WriteTextFile(Root + QStringLiteral("/users"), Users)) return false;
  for (qsizetype Index = 0; Index < FMessages.size(); ++Index) {
    // Files are numbered from 1 in list order: the third message (Index 2) of user ann lands in
    // mail/ann/new/3.quill:2, where the empty flag list after "2," marks it as unread.
    const QString Path = QStringLiteral("%1/mail/%2/new/%3.quill:2,").arg(Root, FMessages[Index].first).arg(Index + 1);
    if (!WriteTextFile(Path, FMessages[Index].second)) return false;
    for (const char* Sub : {"cur", "tmp"}) QDir().mkpath(QStringLiteral("%1/mail/%2/%3").arg(Root, FMessages[Index].first, QLatin1String(Sub)));
  }
  // Users without a message have no folders yet; for the others mkpath finds them there and
  // changes nothing.
  for (const auto& [Name, Password] : FUsers) {
    QDir().mkpath(QStringLiteral("%1/mail/%2/new").arg(Root, Name));
    QDir().mkpath(QStringLiteral("%1/mail/%2/cur").arg(Root, Name));
    QDir().mkpath(QStringLiteral("%1/mail/%2/tmp").arg(Root, Name));
  }
  // The mail belongs to the user the mail processes run as.
  const TToolResult Owned = RunTool(QStringLiteral("/bin/chown"), {QStringLiteral("-R"), QStringLiteral("nobody:nogroup"), Root + QStringLiteral("/mail")});
  if (!Owned.finished || Owned.exitCode != 0) {
    Fail(QStringLiteral("cannot hand the maildir to nobody: ") + QString::fromUtf8(Owned.errors));
    return false;
  }
  OpenPathToServers(Root);
  const bool Tls = !FTls.CertFile.isEmpty();
  // The callback runs again for each attempt, so a retry overwrites the configuration with its new
  // ports.
  return Launch(4, Root + QStringLiteral("/dovecot.log"), [&](const QList<int>& aPorts, TCommand& aCommand) {
    // Only a percent sign with a digit is a place for arg, so dovecot's own %u passes through
    // untouched. The ports go in by number, not by place in the text: aPorts[0] is imap (%2), [1]
    // pop3 (%3), [2] imaps (%4) and [3] pop3s (%5).
    QByteArray Config = QStringLiteral(
        "protocols = imap pop3\n"
        "listen = 127.0.0.1\n"
        "base_dir = %1/run\n"
        "state_dir = %1/state\n"
        "log_path = %1/dovecot.log\n"
        "disable_plaintext_auth = no\n"
        "auth_failure_delay = 0\n"
        // Failed log-ins are part of the tests: no growing delay for loopback.
        "login_trusted_networks = 127.0.0.0/8\n"
        "auth_mechanisms = plain login cram-md5 apop\n"
        "mail_location = maildir:%1/mail/%u\n"
        "passdb {\n  driver = passwd-file\n  args = scheme=PLAIN username_format=%u %1/users\n}\n"
        "userdb {\n  driver = static\n  args = uid=nobody gid=nogroup home=%1/mail/%u\n}\n"
        "service imap-login {\n  inet_listener imap {\n    port = %2\n  }\n"
        "  inet_listener imaps {\n    port = %4\n    ssl = yes\n  }\n}\n"
        "service pop3-login {\n  inet_listener pop3 {\n    port = %3\n  }\n"
        "  inet_listener pop3s {\n    port = %5\n    ssl = yes\n  }\n}\n")
                            .arg(Root)
                            .arg(aPorts[0])
                            .arg(aPorts[1])
                            .arg(aPorts[2])
                            .arg(aPorts[3])
                            .toUtf8();
    if (Tls) {
      // The "<" makes dovecot read the value from the named file; without it the path itself would
      // be taken as the certificate or key.
      Config += QStringLiteral("ssl = yes\nssl_cert = <%1\nssl_key = <%2\n").arg(FTls.CertFile, FTls.KeyFile).toUtf8();
    } else {
      // Without TLS the two TLS ports still listen, in clear, so that the port
      // count stays the same; no test dials them.
      Config.replace("    ssl = yes\n", "");
      // Listeners named imaps and pop3s stay closed while ssl is off.
      Config.replace("inet_listener imaps", "inet_listener imap2").replace("inet_listener pop3s", "inet_listener pop3b");
      Config += "ssl = no\n";
    }
    // Comes last, so that a test's setting overrides the same one above.
    Config += FExtraConfig;
    aCommand.Program = QStringLiteral("/usr/sbin/dovecot");
    // With -F dovecot stays in the foreground, which keeps the started process the one that Stop
    // signals and waits for.
    aCommand.Arguments = {QStringLiteral("-F"), QStringLiteral("-c"), Root + QStringLiteral("/dovecot.conf")};
    return WriteTextFile(Root + QStringLiteral("/dovecot.conf"), Config);
  });
}

// With a certificate the first port offers STARTTLS and the second speaks TLS from the first byte;
// without one there is a single clear port. For each message the script writes N.eml, then renames
// the finished envelope to N.env, so once N.env exists both files are complete.
bool TSmtpHelperServer::Start(const QString& aUser, const QString& aPassword) {
  // Takes every message; AUTH is offered (and needed only when a user is given).
  static const char kScript[] = R"PY(
import asyncio, base64, hmac, os, secrets, ssl, sys
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

port, tls_port, folder, user, password, cert, key, refused = sys.argv[1:9]
os.makedirs(folder, exist_ok=True)
count = [0]

class Handler:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if refused and address.lower() == refused.lower():
            return "550 5.1.1 <%s>: Recipient address rejected" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        count[0] += 1
        base = os.path.join(folder, str(count[0]))
        with open(base + ".env.tmp", "wb") as f:
            f.write(envelope.mail_from.encode() + b"\n" + b"".join(r.encode() + b"\n" for r in envelope.rcpt_tos))
        with open(base + ".eml", "wb") as f:
            f.write(envelope.original_content)
        os.rename(base + ".env.tmp", base + ".env")
        return "250 OK stored"

    async def auth_CRAM__MD5(self, server, args):
        challenge = ("<%s@quill.test>" % secrets.token_hex(8)).encode()
        answer = await server.challenge_auth(base64.b64encode(challenge).decode(), encode_to_b64=False)
        if not isinstance(answer, bytes):
            return AuthResult(success=False, handled=False)
        name, _, digest = answer.partition(b" ")
        good = hmac.new(password.encode(), challenge, "md5").hexdigest().encode()
        return AuthResult(success=name == user.encode() and hmac.compare_digest(digest, good), handled=False)

def authenticator(server, session, envelope, mechanism, data):
    ok = isinstance(data, LoginPassword) and data.login == user.encode() and data.password == password.encode()
    return AuthResult(success=ok, handled=False)

context = None
if cert:
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(cert, key)

def factory(starttls):
    kwargs = dict(authenticator=authenticator, auth_require_tls=False, auth_required=bool(user))
    if starttls:
        kwargs["tls_context"] = context
    return lambda: SMTP(Handler(), hostname="quill.test", **kwargs)

async def main():
    loop = asyncio.get_running_loop()
    servers = [await loop.create_server(factory(context is not None), "127.0.0.1", int(port))]
    if context:
        servers.append(await loop.create_server(factory(False), "127.0.0.1", int(tls_port), ssl=context))
    await asyncio.gather(*(s.serve_forever() for s in servers))

asyncio.run(main())
)PY";
  const QString Script = FFolder + QStringLiteral("/smtp_helper.py");
  if (!WriteTextFile(Script, kScript)) return false;
  const bool Tls = !FTls.CertFile.isEmpty();
  return Launch(Tls ? 2 : 1, FFolder + QStringLiteral("/smtp_helper.log"), [&](const QList<int>& aPorts, TCommand& aCommand) {
    aCommand.Program = QStringLiteral("/usr/bin/python3");
    // The script unpacks exactly eight arguments, so unused ones still hold their places: value(1)
    // gives 0 for the missing TLS port, and absent strings are passed empty.
    aCommand.Arguments = {Script, QString::number(aPorts[0]), QString::number(aPorts.value(1)), Messages(), aUser,
                          aPassword, FTls.CertFile, FTls.KeyFile, FRefused};
    return true;
  });
}

// Numbers start at 1 in order of arrival; a message not stored yet gives an empty array.
QByteArray TSmtpHelperServer::Message(int aNumber) const {
  return ReadFile(QStringLiteral("%1/%2.eml").arg(Messages()).arg(aNumber));
}

// The sender comes first, then each accepted recipient. "a@x\nb@y\n" loses its last newline and
// splits into two entries; with the newline kept, a third, empty one would follow.
QList<QByteArray> TSmtpHelperServer::Envelope(int aNumber) const {
  QByteArray Text = ReadFile(QStringLiteral("%1/%2.env").arg(Messages()).arg(aNumber));
  if (Text.endsWith('\n')) Text.chop(1);
  return Text.isEmpty() ? QList<QByteArray>() : Text.split('\n');
}

bool TSmtpSinkServer::Start() {
  const QString Dumps = FFolder + QStringLiteral("/sink");
  QDir().mkpath(Dumps);
  OpenPathToServers(Dumps);
  // smtp-sink drops a session it cannot dump, and it dumps as the -u user.
  (void)RunTool(QStringLiteral("/bin/chown"), {QStringLiteral("nobody"), Dumps});
  return Launch(1, FFolder + QStringLiteral("/smtp-sink.log"), [&](const QList<int>& aPorts, TCommand& aCommand) {
    aCommand.Program = QStringLiteral("/usr/sbin/smtp-sink");
    // The dump name is a template: smtp-sink expands %M to the minute and appends a suffix of its
    // own, giving each message its own file. The closing 10 is the listen backlog.
    aCommand.Arguments = {QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("-d"),
                          Dumps + QStringLiteral("/%M."), QStringLiteral("127.0.0.1:%1").arg(aPorts[0]),
                          QStringLiteral("10")};
    return true;
  });
}

// Sorted by file name, which need not be the order in which the messages arrived.
QList<QByteArray> TSmtpSinkServer::Dumps() const {
  QList<QByteArray> Result;
  const QDir Folder(FFolder + QStringLiteral("/sink"));
  for (const QString& Name : Folder.entryList(QDir::Files, QDir::Name)) Result.append(ReadFile(Folder.filePath(Name)));
  return Result;
}
