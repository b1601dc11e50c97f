/*
 * Prepares a private data folder and a control port for tor, builds the options that point tor at
 * them, and talks to its control port over a plain socket. The constructor records the first
 * obstacle in FError and stops there. VerifyConfig and HashPassword run tor as a short-lived tool,
 * while Ask needs a tor already listening on the chosen port.
 */
#include "support/TorPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "support/ExternalTool.h"
#include "support/LoopbackServer.h"

namespace {

// Reads until a reply's last line ("NNN " ...) has arrived, or the time is up.
QStringList ReadReply(int aFd, QByteArray& aBuffer) {
  QStringList Lines;
  // Each round waits at most 100 ms, so a silent peer is given up after about 10 seconds.
  for (int Round = 0; Round < 100; ++Round) {
    qsizetype End;
    while ((End = aBuffer.indexOf("\r\n")) >= 0) {
      const QByteArray Line = aBuffer.left(End);
      // Bytes after the reply's last line stay in aBuffer for the next call, which is why Ask uses
      // one buffer for both replies.
      aBuffer.remove(0, End + 2);
      Lines << QString::fromUtf8(Line);
      // "250 OK" has a blank at index 3 and ends the reply; "250-version" has a dash there and
      // reading goes on. Lines starting with 6 are asynchronous events: they are collected but
      // never end a reply.
      if (Line.size() >= 4 && Line.at(3) == ' ' && !Line.startsWith('6')) return Lines;
    }
    pollfd Fd{aFd, POLLIN, 0};
    if (poll(&Fd, 1, 100) <= 0) continue;
    char Chunk[4096];
    const ssize_t Count = recv(aFd, Chunk, sizeof Chunk, 0);
    if (Count <= 0) return {};
    aBuffer.append(Chunk, Count);
  }
  return {};
}

}  // namespace

TTorPeer::TTorPeer() {
  if (TorPath().isEmpty()) {
    FError = QStringLiteral("tor is not installed (scripts/bootstrap installs it)");
    return;
  }
  if (!FDir.isValid()) {
    FError = QStringLiteral("no temporary folder");
    return;
  }
  QDir(FDir.path()).mkdir(QStringLiteral("data"));
  // Leaves the data folder open to its owner alone, whatever the umask gave it.
  QFile::setPermissions(FDir.path() + QStringLiteral("/data"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  FControlPort = PickFreePort();
  if (FControlPort <= 0) FError = QStringLiteral("no free port");
}

QString TTorPeer::TorPath() {
  // The system folders come first because /usr/sbin is often not in an ordinary user's PATH; the
  // PATH is searched only when they hold no tor.
  const QString Path =
      QStandardPaths::findExecutable(QStringLiteral("tor"), {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")});
  return Path.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("tor")) : Path;
}

QStringList TTorPeer::Arguments() const {
  return {QStringLiteral("--ControlPort"), QStringLiteral("127.0.0.1:%1").arg(FControlPort),
          QStringLiteral("--SocksPort"), QStringLiteral("0"),
          QStringLiteral("--DataDirectory"), FDir.path() + QStringLiteral("/data"),
          QStringLiteral("--DisableNetwork"), QStringLiteral("1"),
          QStringLiteral("--Log"), QStringLiteral("notice file %1/tor.log").arg(FDir.path())};
}

bool TTorPeer::VerifyConfig(const QString& aTorrc, QString& aOutput) const {
  QStringList Arguments{QStringLiteral("--verify-config"), QStringLiteral("-f"), aTorrc};
  // The local list hides the method of the same name, hence this->.
  Arguments << this->Arguments();
  const TToolResult Result = RunTool(TorPath(), Arguments);
  aOutput = QString::fromUtf8(Result.output + Result.errors);
  return Result.finished && Result.exitCode == 0;
}

QByteArray TTorPeer::HashPassword(const QByteArray& aPassword) {
  const TToolResult Result =
      RunTool(TorPath(), {QStringLiteral("--quiet"), QStringLiteral("--hash-password"), QString::fromUtf8(aPassword)});
  // Takes the last line, so anything printed before the hash is dropped. Without output the split
  // still yields one empty item, and the result is empty.
  return Result.output.trimmed().split('\n').last().trimmed();
}

QStringList TTorPeer::Ask(const QByteArray& aPassword, const QByteArray& aCommand) const {
  const int Fd = socket(AF_INET, SOCK_STREAM, 0);
  if (Fd < 0) return {};
  sockaddr_in Address{};
  Address.sin_family = AF_INET;
  Address.sin_port = htons(static_cast<quint16>(FControlPort));
  Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  QStringList Lines;
  if (::connect(Fd, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) == 0) {
    QByteArray Buffer;
    const QByteArray Auth = "AUTHENTICATE \"" + aPassword + "\"\r\n";
    const QByteArray Command = aCommand + "\r\n";
    // The command goes out only after the first reply line starts with 250. A failure at any step
    // leaves Lines empty and still reaches the close below.
    if (send(Fd, Auth.constData(), Auth.size(), MSG_NOSIGNAL) == Auth.size() &&
        ReadReply(Fd, Buffer).value(0).startsWith(QStringLiteral("250")) &&
        send(Fd, Command.constData(), Command.size(), MSG_NOSIGNAL) == Command.size())
      Lines = ReadReply(Fd, Buffer);
  }
  close(Fd);
  return Lines;
}
