/*
 * Accepts one client, connects to the server on its behalf and copies bytes both ways from a
 * single thread. The constructor starts that thread and the destructor wakes and joins it; in
 * between, FromClient may be called from the test's thread, under the lock.
 */
#include "support/LoopbackTap.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QMutexLocker>

TLoopbackTap::TLoopbackTap(int aServerPort) : FServerPort(aServerPort), FListener(1) {
  // Started in the body, when the lock and the buffer the thread uses exist.
  FThread = std::thread([this] { Run(); });
}

TLoopbackTap::~TLoopbackTap() {
  FListener.Wake();
  if (FThread.joinable()) FThread.join();
}

QByteArray TLoopbackTap::FromClient() const {
  QMutexLocker Locker(&FLock);
  return FFromClient;
}

void TLoopbackTap::Run() {
  pollfd Accept[2] = {{FListener.Fd(), POLLIN, 0}, {FListener.WakeFd(), POLLIN, 0}};
  if (FListener.Fd() < 0 || ::poll(Accept, 2, 30000) <= 0 || Accept[1].revents) return;
  const int Client = ::accept4(FListener.Fd(), nullptr, nullptr, SOCK_CLOEXEC);
  if (Client < 0) return;
  const int Server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in Address{};
  Address.sin_family = AF_INET;
  Address.sin_port = htons(static_cast<uint16_t>(FServerPort));
  Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (Server >= 0 && ::connect(Server, reinterpret_cast<const sockaddr*>(&Address), sizeof(Address)) == 0) {
    for (;;) {
      pollfd Fds[3] = {{Client, POLLIN, 0}, {Server, POLLIN, 0}, {FListener.WakeFd(), POLLIN, 0}};
      // Thirty seconds without traffic, or a wake, ends the relay.
      if (::poll(Fds, 3, 30000) <= 0 || Fds[2].revents) break;
      const bool FromClient = Fds[0].revents != 0;
      char Buffer[16384];
      const ssize_t Count = ::recv(FromClient ? Client : Server, Buffer, sizeof(Buffer), 0);
      if (Count <= 0) break;
      if (FromClient) {
        // Copied before it is sent on: once the server has answered a command, FromClient already
        // holds it.
        QMutexLocker Locker(&FLock);
        FFromClient.append(Buffer, Count);
      }
      if (::send(FromClient ? Server : Client, Buffer, static_cast<size_t>(Count), MSG_NOSIGNAL) != Count) break;
    }
  }
  if (Server >= 0) ::close(Server);
  ::close(Client);
}
