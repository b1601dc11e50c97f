#include "support/LoopbackServer.h"

#include "support/ListeningPorts.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// A server gets this long to listen; nginx and vsftpd take milliseconds, Python a
// few hundred on a loaded machine.
constexpr int kStartTimeoutMs = 20000;
// A server gets this long to end after SIGTERM before it is killed.
constexpr int kStopTimeoutMs = 5000;
// A killed server can do nothing but end; on a machine whose disk is busy the
// kernel may take seconds for that (a file the server closes or removes on the
// way out waits for the file system's journal), and that is no fault of it.
constexpr int kReapTimeoutMs = 30000;
// The longest pause between two looks at whether a server listens yet.
constexpr int kMaxPollMs = 100;
// Attempts on fresh ports when a server dies at start.
constexpr int kStartAttempts = 3;

sockaddr_in Loopback(int aPort) {
  sockaddr_in Address{};
  Address.sin_family = AF_INET;
  Address.sin_port = htons(static_cast<uint16_t>(aPort));
  Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return Address;
}

QString LogTail(const QString& aPath) {
  QFile File(aPath);
  if (!File.open(QIODevice::ReadOnly)) return QString();
  const qint64 Size = File.size();
  if (Size > 4000) File.seek(Size - 4000);
  return QString::fromUtf8(File.readAll());
}

QString PortList(const QList<int>& aPorts) {
  QStringList Texts;
  for (const int Port : aPorts) Texts.append(QString::number(Port));
  return Texts.join(QLatin1Char(','));
}

}  // namespace

int PickFreePort() {
  const int Socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (Socket < 0) return 0;
  sockaddr_in Address = Loopback(0);
  socklen_t Length = sizeof(Address);
  int Port = 0;
  if (::bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) == 0 &&
      ::getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Length) == 0) {
    Port = ntohs(Address.sin_port);
  }
  ::close(Socket);
  return Port;
}

bool PortAccepts(int aPort) {
  const int Socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (Socket < 0) return false;
  const sockaddr_in Address = Loopback(aPort);
  bool Connected = ::connect(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof(Address)) == 0;
  // With nobody listening, a connect whose ephemeral source port happens to be
  // aPort meets itself (a simultaneous open) and succeeds: that is no server.
  sockaddr_in Local{};
  socklen_t Length = sizeof(Local);
  if (Connected && ::getsockname(Socket, reinterpret_cast<sockaddr*>(&Local), &Length) == 0 &&
      ntohs(Local.sin_port) == aPort)
    Connected = false;
  ::close(Socket);
  return Connected;
}

void OpenPathToServers(const QString& aPath) {
  QString Path = QFileInfo(aPath).absoluteFilePath();
  while (Path.size() > 1) {
    struct stat Info {};
    const QByteArray Native = QFile::encodeName(Path);
    if (::stat(Native.constData(), &Info) == 0 && S_ISDIR(Info.st_mode) && (Info.st_mode & S_IXOTH) == 0)
      ::chmod(Native.constData(), (Info.st_mode & 07777) | S_IXOTH | S_IXGRP);
    Path = QFileInfo(Path).absolutePath();
  }
}

bool WriteTextFile(const QString& aPath, const QByteArray& aText) {
  QDir().mkpath(QFileInfo(aPath).absolutePath());
  QFile File(aPath);
  return File.open(QIODevice::WriteOnly | QIODevice::Truncate) && File.write(aText) == aText.size();
}

TLoopbackServer::~TLoopbackServer() { Stop(); }

void TLoopbackServer::Fail(const QString& aWhy) {
  FError = aWhy;
  const QString Tail = LogTail(FLogFile);
  if (!Tail.isEmpty()) FError += QStringLiteral("\n--- server log ---\n") + Tail;
}

bool TLoopbackServer::Launch(int aPortCount, const QString& aLogFile, const TPrepare& aPrepare, const TReady& aReady) {
  FLogFile = aLogFile;
  FError.clear();
  for (int Attempt = 0; Attempt < kStartAttempts; ++Attempt) {
    FPorts.clear();
    for (int Index = 0; Index < aPortCount; ++Index) {
      int Port = 0;
      // Free on ::1 as well: a client of "localhost" may try that first.
      do {
        Port = PickFreePort();
      } while (Port != 0 && (FPorts.contains(Port) || PortInUse(Port)));
      if (Port == 0) {
        Fail(QStringLiteral("no free port on 127.0.0.1"));
        return false;
      }
      FPorts.append(Port);
    }
    TCommand Command;
    if (!aPrepare(FPorts, Command)) {
      Fail(QStringLiteral("cannot write the server's configuration"));
      return false;
    }
    if (!QFileInfo(Command.Program).isExecutable()) {
      Fail(Command.Program + QStringLiteral(" is not installed (scripts/bootstrap installs it)"));
      return false;
    }
    TChildOptions Options;
    Options.LogFile = aLogFile;
    Options.Environment = Command.Environment;
    if (!FProcess.Start(Command.Program, Command.Arguments, Options)) {
      Fail(Command.Program + QStringLiteral(" does not start"));
      return false;
    }
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    FListening.clear();
    bool Taken = false;
    int Pause = 5;
    QSet<int> Listens;  // the ports seen listening by this server
    for (;;) {
      bool AllListen = true;
      if (aReady) AllListen = aReady(FPorts);
      else
        for (const int Port : FPorts) {
          // Only a listening socket of this server counts (another test program may
          // have taken the port first, and a server may carry on without it), and
          // nothing connects to it: a probe meets a TLS port as a failed handshake.
          if (Listens.contains(Port)) continue;
          if (!PortInUse(Port)) {
            AllListen = false;
            continue;
          }
          switch (PortListener(Port, FProcess.Pid(), FListening)) {
            case TPortListener::Ours: Listens.insert(Port); break;
            case TPortListener::None: AllListen = false; break;
            case TPortListener::Other: Taken = true; break;
            case TPortListener::Unknown: AllListen = AllListen && PortAccepts(Port); break;
          }
          if (Taken) break;
        }
      if (Taken) {
        Fail(Command.Program + QStringLiteral(": another program took one of ports %1 first").arg(PortList(FPorts)));
        // Told at once: the start may yet succeed on other ports, and then Error
        // is read by nobody.
        std::fprintf(stderr, "%s; trying other ports\n", qPrintable(FError.section(QLatin1Char('\n'), 0, 0)));
        (void)Stop();
        break;
      }
      if (AllListen) return true;
      (void)FProcess.Wait(0);
      if (FProcess.Pid() <= 0) {  // it ended
        Fail(Command.Program + QStringLiteral(" ended at start"));
        break;
      }
      if (std::chrono::steady_clock::now() >= Deadline) {
        Fail(Command.Program + QStringLiteral(" does not listen"));
        Stop();
        return false;
      }
      // A slow server is not asked a hundred times a second.
      std::this_thread::sleep_for(std::chrono::milliseconds(Pause));
      Pause = std::min(Pause * 2, kMaxPollMs);
    }
  }
  return false;
}

void TLoopbackServer::AskToEnd() { FProcess.Terminate(); }

bool TLoopbackServer::Stop() {
  if (FProcess.Pid() <= 0) return true;
  AskToEnd();
  if (FProcess.Wait(kStopTimeoutMs) == -1 && FProcess.Pid() > 0) {
    FProcess.Kill();
    FProcess.Wait(kReapTimeoutMs);
  }
  if (FProcess.Pid() > 0) {
    Fail(QStringLiteral("the server did not end"));
    return false;
  }
  for (const int Port : FPorts) {
    // A process it left behind still listens; another test's server that picked
    // the freed port since is none of this one's business.
    const bool Left = FListening.isEmpty() ? PortAccepts(Port) : ListeningSockets(Port).intersects(FListening);
    if (Left) {
      Fail(QStringLiteral("port %1 still accepts connections after the server ended").arg(Port));
      return false;
    }
  }
  return true;
}
