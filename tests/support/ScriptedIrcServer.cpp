/*
 * Runs one IRC session at a time on its own thread while the test's thread pushes bytes, waits for
 * lines and ends connections. Run polls either the listener or the current client, cuts what
 * arrives into lines and passes each to HandleLine, which records it and writes the answers. Nick
 * and registration state start afresh with each connection, while recorded lines and refused
 * nicknames last as long as the server. FLock covers this shared state, and FChanged wakes a
 * waiting test after a new line, a registration or a change of connection.
 */
#include "support/ScriptedIrcServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace {

const QByteArray kServer = ":irc.test.invalid ";

}  // namespace

TScriptedIrcServer::TScriptedIrcServer(bool aSilent) : FSilent(aSilent), FListener(4) {
  FThread = std::thread([this] { Run(); });
}

TScriptedIrcServer::~TScriptedIrcServer() {
  FListener.Wake();
  if (FThread.joinable()) FThread.join();
  // Closed only after the join, since the thread may still use FClient until then.
  if (FClient >= 0) ::close(FClient);
}

void TScriptedIrcServer::RefuseNick(const QByteArray& aNick) {
  const std::lock_guard<std::mutex> Lock(FLock);
  FRefused.insert(aNick);
}

QList<QByteArray> TScriptedIrcServer::Lines() const {
  const std::lock_guard<std::mutex> Lock(FLock);
  return FLines;
}

bool TScriptedIrcServer::WaitForLine(const QByteArray& aLine, int aTimeoutMs) const {
  std::unique_lock<std::mutex> Lock(FLock);
  // Looks through the whole record, so a line that came before the call, even on an earlier
  // connection, counts at once.
  return FChanged.wait_for(Lock, std::chrono::milliseconds(aTimeoutMs), [&] { return FLines.contains(aLine); });
}

bool TScriptedIrcServer::WaitForRegistration(int aTimeoutMs) const {
  std::unique_lock<std::mutex> Lock(FLock);
  return FChanged.wait_for(Lock, std::chrono::milliseconds(aTimeoutMs), [&] { return FRegistered; });
}

int TScriptedIrcServer::Connections() const {
  const std::lock_guard<std::mutex> Lock(FLock);
  return FConnections;
}

void TScriptedIrcServer::Send(const QByteArray& aBytes) {
  const std::lock_guard<std::mutex> Lock(FLock);
  SendLocked(aBytes);
}

// The caller holds FLock. It is not recursive, so HandleLine, which runs under it, must come here
// and not through Send.
void TScriptedIrcServer::SendLocked(const QByteArray& aBytes) {
  qsizetype Done = 0;
  while (FClient >= 0 && Done < aBytes.size()) {
    const ssize_t Count = ::send(FClient, aBytes.constData() + Done, aBytes.size() - Done, MSG_NOSIGNAL);
    if (Count <= 0) break;
    Done += Count;
  }
}

void TScriptedIrcServer::CloseClient() {
  const std::lock_guard<std::mutex> Lock(FLock);
  // Only shuts the socket down: the server thread then sees the end in recv, closes the descriptor
  // and resets FClient, so the descriptor is not closed while that thread polls it.
  if (FClient >= 0) ::shutdown(FClient, SHUT_RDWR);
}

void TScriptedIrcServer::HandleLine(const QByteArray& aLine) {
  FLines.append(aLine);
  FChanged.notify_all();
  if (FSilent) return;
  const QList<QByteArray> Words = aLine.split(' ');
  const QByteArray Command = Words.value(0).toUpper();
  const QByteArray Arg = Words.value(1).startsWith(':') ? Words.value(1).mid(1) : Words.value(1);
  if (Command == "PING") {
    SendLocked(kServer + "PONG irc.test.invalid :" + Arg + "\r\n");
  } else if (Command == "NICK") {
    if (FRefused.contains(Arg)) {
      // Before a nick is accepted the reply names "*": refusing bob gives "433 * bob". FNick stays
      // as it was, so registration waits for another NICK.
      SendLocked(kServer + "433 " + (FNick.isEmpty() ? QByteArray("*") : FNick) + " " + Arg +
                 " :Nickname is already in use\r\n");
    } else if (FRegistered) {
      // Sent before FNick changes, as the prefix must carry the old nick.
      SendLocked(":" + FNick + "!user@127.0.0.1 NICK :" + Arg + "\r\n");
      FNick = Arg;
    } else {
      FNick = Arg;
    }
  }
  if (Command == "USER") FUserSeen = true;
  // USER and NICK may come in either order; whichever completes the pair sets off the burst, once
  // per connection.
  if ((Command == "USER" || Command == "NICK") && FUserSeen && !FNick.isEmpty() && !FRegistered) {
    const QByteArray To = " " + FNick + " ";
    SendLocked(kServer + "001" + To + ":Welcome to the test network " + FNick + "\r\n" +
               kServer + "002" + To + ":Your host is irc.test.invalid\r\n" +
               kServer + "003" + To + ":This server was created today\r\n" +
               kServer + "004" + To + "irc.test.invalid scripted-1 iow ovimnst\r\n" +
               kServer + "005" + To + "CHANTYPES=#& PREFIX=(ov)@+ :are supported by this server\r\n" +
               kServer + "375" + To + ":- irc.test.invalid Message of the day -\r\n" +
               kServer + "372" + To + ":- first line\r\n" +
               kServer + "372" + To + ":- second line\r\n" +
               kServer + "376" + To + ":End of MOTD command\r\n");
    FRegistered = true;
    FChanged.notify_all();
  }
  if (Command == "QUIT") ::shutdown(FClient, SHUT_RDWR);
}

void TScriptedIrcServer::Run() {
  QByteArray Pending;
  for (;;) {
    int Client = -1;
    {
      const std::lock_guard<std::mutex> Lock(FLock);
      Client = FClient;
    }
    // While a client is connected the listener is not polled, so further connections wait in its
    // backlog.
    pollfd Fds[2] = {{Client >= 0 ? Client : FListener.Fd(), POLLIN, 0}, {FListener.WakeFd(), POLLIN, 0}};
    if (::poll(Fds, 2, -1) <= 0 || Fds[1].revents != 0) return;
    if (Client < 0) {
      const int Accepted = ::accept4(FListener.Fd(), nullptr, nullptr, SOCK_CLOEXEC);
      if (Accepted < 0) continue;
      const std::lock_guard<std::mutex> Lock(FLock);
      FClient = Accepted;
      ++FConnections;
      FNick.clear();
      FUserSeen = false;
      FRegistered = false;
      Pending.clear();
      FChanged.notify_all();
      continue;
    }
    char Chunk[16384];
    const ssize_t Count = ::recv(Client, Chunk, sizeof(Chunk), 0);
    const std::lock_guard<std::mutex> Lock(FLock);
    if (Count <= 0) {
      ::close(FClient);
      FClient = -1;
      FChanged.notify_all();
      continue;
    }
    Pending.append(Chunk, Count);
    for (qsizetype End = Pending.indexOf('\n'); End >= 0; End = Pending.indexOf('\n')) {
      QByteArray Line = Pending.left(End);
      Pending.remove(0, End + 1);
      if (Line.endsWith('\r')) Line.chop(1);
      HandleLine(Line);
    }
  }
}
