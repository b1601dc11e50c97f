#include "support/ScriptedServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QMutexLocker>
#include <QRegularExpression>

TScriptedServer::TScriptedServer(const QByteArray& aGreeting, const QList<TScriptStep>& aSteps)
    : FGreeting(aGreeting), FSteps(aSteps), FListener(1) {
  FThread = std::thread([this] { Run(); });
}

TScriptedServer::~TScriptedServer() {
  FListener.Wake();
  if (FThread.joinable()) FThread.join();
}

QByteArray TScriptedServer::Received() const {
  QMutexLocker Locker(&FLock);
  // A copy of its own: the server thread appends in Qt's uninstrumented code, where
  // the thread sanitizer cannot see a shared buffer's count order its free after
  // the caller's last read.
  return QByteArray(FReceived.constData(), FReceived.size());
}

bool TScriptedServer::Finished() const {
  QMutexLocker Locker(&FLock);
  return FFinished;
}

void TScriptedServer::Run() {
  // Waits for the descriptor or the end; false on the end.
  const auto Wait = [this](int aFd) {
    pollfd Fds[2] = {{aFd, POLLIN, 0}, {FListener.WakeFd(), POLLIN, 0}};
    return ::poll(Fds, 2, 30000) > 0 && !Fds[1].revents;
  };
  if (FListener.Fd() < 0 || !Wait(FListener.Fd())) return;
  const int Client = ::accept4(FListener.Fd(), nullptr, nullptr, SOCK_CLOEXEC);
  if (Client < 0) return;
  const auto Send = [Client](const QByteArray& aData) { (void)!::send(Client, aData.constData(), aData.size(), MSG_NOSIGNAL); };
  Send(FGreeting);
  QByteArray Pending;
  for (const TScriptStep& Step : FSteps) {
    const QRegularExpression Pattern(QRegularExpression::anchoredPattern(QString::fromLatin1(Step.Expect)));
    bool Matched = false;
    while (!Matched) {
      const qsizetype End = Pending.indexOf('\n');
      if (End < 0) {
        if (!Wait(Client)) break;
        char Buffer[4096];
        const ssize_t Count = ::recv(Client, Buffer, sizeof(Buffer), 0);
        if (Count <= 0) break;
        Pending.append(Buffer, Count);
        QMutexLocker Locker(&FLock);
        FReceived.append(Buffer, Count);
        continue;
      }
      QByteArray Line = Pending.left(End);
      Pending.remove(0, End + 1);
      if (Line.endsWith('\r')) Line.chop(1);
      Matched = Pattern.match(QString::fromLatin1(Line)).hasMatch();
    }
    if (!Matched) break;
    if (&Step == &FSteps.back()) {
      QMutexLocker Locker(&FLock);
      FFinished = true;
    }
    Send(Step.Reply);
  }
  // Keeps what the client still sends (a QUIT) before closing.
  ::shutdown(Client, SHUT_WR);
  while (Wait(Client)) {
    char Buffer[4096];
    const ssize_t Count = ::recv(Client, Buffer, sizeof(Buffer), 0);
    if (Count <= 0) break;
    QMutexLocker Locker(&FLock);
    FReceived.append(Buffer, Count);
  }
  ::close(Client);
}
