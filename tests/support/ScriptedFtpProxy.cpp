/*
 * Plays an FTP proxy on loopback in a thread of its own, one client at a time. Run accepts a
 * client, and Serve speaks the proxy's side of the login until it knows the site's port, then
 * connects there and lets Relay copy bytes both ways. What the client sends is gathered in
 * FCommands under FLock, because Commands reads it from another thread. The polls also watch the
 * listener's wake descriptor, through which the destructor ends the thread.
 */
#include "support/ScriptedFtpProxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QMutexLocker>

#include "support/ScriptedFtpServer.h"

namespace {

// The caller owns the descriptor and closes it; -1 when the connection fails.
int ConnectToLoopback(int aPort) {
  const int Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in Address{};
  Address.sin_family = AF_INET;
  Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  Address.sin_port = htons(static_cast<quint16>(aPort));
  if (Fd >= 0 && ::connect(Fd, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) == 0) return Fd;
  if (Fd >= 0) ::close(Fd);
  return -1;
}

// "host:port" of a loopback site: its port, or 0.
int SitePort(const QByteArray& aSite) {
  const qsizetype Colon = aSite.lastIndexOf(':');
  if (Colon < 0 || aSite.left(Colon) != "127.0.0.1") return 0;
  return aSite.mid(Colon + 1).toInt();
}

}  // namespace

TScriptedFtpProxy::TScriptedFtpProxy(const QString& aUser, const QString& aPassword, int aSitePort)
    : FUser(aUser.toUtf8()), FPassword(aPassword.toUtf8()), FSitePort(aSitePort), FListener(4) {
  // Started in the body, once the members Run uses are set up.
  FThread = std::thread([this] { Run(); });
}

TScriptedFtpProxy::~TScriptedFtpProxy() {
  // Must come before the join, which would otherwise last until a poll times out, up to 60 s.
  FListener.Wake();
  if (FThread.joinable()) FThread.join();
}

QByteArray TScriptedFtpProxy::Commands() const {
  QMutexLocker Locker(&FLock);
  return FCommands;
}

void TScriptedFtpProxy::Run() {
  for (;;) {
    pollfd Fds[2] = {{FListener.Fd(), POLLIN, 0}, {FListener.WakeFd(), POLLIN, 0}};
    // The thread also ends when no client comes for 60 s.
    if (FListener.Fd() < 0 || ::poll(Fds, 2, 60000) <= 0 || Fds[1].revents) return;
    const int Client = ::accept4(FListener.Fd(), nullptr, nullptr, SOCK_CLOEXEC);
    if (Client < 0) return;
    Serve(Client);
    ::close(Client);
  }
}

// Bytes after the line stay in aPending for the next call: "USER a\r\nPASS" gives "USER a" and
// keeps "PASS". False on a wake, a closed connection or 30 s of silence.
bool TScriptedFtpProxy::ReadLine(int aFd, QByteArray& aPending, QByteArray& aLine) {
  for (;;) {
    const qsizetype End = aPending.indexOf('\n');
    if (End >= 0) {
      aLine = aPending.left(End);
      aPending.remove(0, End + 1);
      if (aLine.endsWith('\r')) aLine.chop(1);
      return true;
    }
    pollfd Fds[2] = {{aFd, POLLIN, 0}, {FListener.WakeFd(), POLLIN, 0}};
    if (::poll(Fds, 2, 30000) <= 0 || Fds[1].revents) return false;
    char Buffer[4096];
    const ssize_t Count = ::recv(aFd, Buffer, sizeof(Buffer), 0);
    if (Count <= 0) return false;
    aPending.append(Buffer, Count);
  }
}

void TScriptedFtpProxy::Relay(int aClient, int aSite, QByteArray& aPending) {
  // The client may have sent more than the last line read; those bytes go first to keep the order.
  SendAll(aSite, aPending);
  aPending.clear();
  for (;;) {
    pollfd Fds[3] = {{aClient, POLLIN, 0}, {aSite, POLLIN, 0}, {FListener.WakeFd(), POLLIN, 0}};
    if (::poll(Fds, 3, 30000) <= 0 || Fds[2].revents) return;
    for (int I = 0; I < 2; ++I) {
      // A hang-up sets revents too; recv then returns 0 or less and the relay ends.
      if (!Fds[I].revents) continue;
      char Buffer[4096];
      const ssize_t Count = ::recv(Fds[I].fd, Buffer, sizeof(Buffer), 0);
      if (Count <= 0) return;
      if (I == 0) {
        QMutexLocker Locker(&FLock);
        FCommands += QByteArray(Buffer, Count).replace("\r\n", "\n");
      }
      SendAll(I == 0 ? aSite : aClient, QByteArray(Buffer, Count));
    }
  }
}

void TScriptedFtpProxy::Serve(int aClient) {
  const auto Reply = [aClient](const QByteArray& aLine) { SendAll(aClient, aLine + "\r\n"); };
  Reply("220 scripted FTP proxy");
  QByteArray Pending;
  QByteArray Line;
  bool ProxyUserGiven = false;
  bool LoggedIn = false;  // the proxy's own login went through
  QByteArray SiteUser;    // from "USER user@host"
  QByteArray PassSuffix;  // "@proxypass" expected on PASS (combined kind)
  int Target = 0;
  bool Greeted = false;   // SITE and OPEN answer for the site themselves
  // Target stays 0 until a site is accepted, so a refused login leaves the client free to try
  // again.
  while (Target == 0) {
    if (!ReadLine(aClient, Pending, Line)) return;
    {
      QMutexLocker Locker(&FLock);
      FCommands += Line + "\n";
    }
    const qsizetype Space = Line.indexOf(' ');
    const QByteArray Verb = (Space < 0 ? Line : Line.left(Space)).toUpper();
    const QByteArray Argument = Space < 0 ? QByteArray() : Line.mid(Space + 1);
    if (Verb == "USER" && Argument.contains('@')) {
      // user@host, or user@proxyuser@host with the proxy's password after the site's.
      const QList<QByteArray> Parts = Argument.split('@');
      Target = SitePort(Parts.last());
      SiteUser = Parts.first();
      if (Parts.size() == 3) {
        if (Parts[1] != FUser) Target = 0;
        PassSuffix = "@" + FPassword;
      } else if (!LoggedIn && !FUser.isEmpty()) {
        // Without a proxy user in the address, the client must have logged in to the proxy before,
        // unless the proxy has no user.
        Target = 0;
      }
      if (Target == 0) Reply("530 no such site, or no proxy login");
    } else if (Verb == "USER") {
      ProxyUserGiven = Argument == FUser;
      if (LoggedIn) {
        // The transparent kind: the site's own login after the proxy's.
        Target = FSitePort;
        SiteUser = Argument;
      } else {
        Reply("331 proxy password please");
      }
    } else if (Verb == "PASS") {
      LoggedIn = ProxyUserGiven && Argument == FPassword;
      Reply(LoggedIn ? "230 proxy login accepted" : "530 proxy login refused");
    } else if ((Verb == "SITE" || Verb == "OPEN") && LoggedIn) {
      Target = SitePort(Argument);
      Greeted = Target != 0;
      if (Target == 0) Reply("530 no such site");
    } else {
      Reply("530 log in to the proxy first");
    }
  }
  const int Site = ConnectToLoopback(Target);
  if (Site < 0) {
    Reply("421 the site cannot be reached");
    return;
  }
  QByteArray SitePending;
  QByteArray SiteLine;
  // The site's greeting: passed on for SITE and OPEN, else taken by the proxy.
  do {
    // Reads to the last line of the greeting: "220-Hello" goes on, "220 Ready" ends it, having a
    // space after the code.
    if (!ReadLine(Site, SitePending, SiteLine)) {
      ::close(Site);
      return;
    }
  } while (SiteLine.size() < 4 || SiteLine[3] != ' ');
  if (Greeted) {
    Reply(SiteLine);
  } else {
    // The USER line with the site's user alone; its answer goes to the client.
    SendAll(Site, "USER " + SiteUser + "\r\n");
    // The answer must reach the client before its PASS is awaited, since it sends the password
    // only in reply.
    if (ReadLine(Site, SitePending, SiteLine)) Reply(SiteLine);
    if (!PassSuffix.isEmpty()) {
      if (!ReadLine(aClient, Pending, Line)) {
        ::close(Site);
        return;
      }
      {
        QMutexLocker Locker(&FLock);
        FCommands += Line + "\n";
      }
      // With the suffix "@secret", "PASS pw@secret" reaches the site as "PASS pw".
      if (!Line.endsWith(PassSuffix)) {
        Reply("530 proxy login refused");
        ::close(Site);
        return;
      }
      Line.chop(PassSuffix.size());
      SendAll(Site, Line + "\r\n");
    }
  }
  // Bytes the site sent beyond the last line read; Relay reads only the sockets and would miss
  // them.
  SendAll(aClient, SitePending);
  Relay(aClient, Site, Pending);
  ::close(Site);
}
