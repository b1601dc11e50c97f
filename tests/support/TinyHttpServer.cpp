/*
 * Accepts connections on one thread and serves each on another, reading up to the blank line that
 * ends the headers and sending back the handler's bytes. Both kinds of thread also poll the
 * listener's wake descriptor, which is how the destructor interrupts their waits.
 */
#include "support/TinyHttpServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// A request larger than this is not one of the tests'.
constexpr qsizetype kMaxRequest = 64 * 1024;
constexpr int kWaitMs = 30000;
}  // namespace

TTinyHttpServer::TTinyHttpServer(THandler aHandler) : FHandler(std::move(aHandler)), FListener(16) {
  FThread = std::thread([this] { Listen(); });
}

TTinyHttpServer::~TTinyHttpServer() {
  FListener.Wake();
  // Listen is joined before the swap, so no connection can be added afterwards. A handler that
  // still blocks holds up the joins below, so a test must release it first.
  if (FThread.joinable()) FThread.join();
  std::vector<std::thread> Connections;
  {
    const std::lock_guard Guard(FLock);
    Connections.swap(FConnections);
  }
  for (std::thread& Connection : Connections) Connection.join();
}

QByteArray TTinyHttpServer::Answer(const QByteArray& aBody, const QByteArray& aType) {
  return "HTTP/1.1 200 OK\r\nContent-Type: " + aType + "\r\nContent-Length: " + QByteArray::number(aBody.size()) +
         "\r\nConnection: close\r\n\r\n" + aBody;
}

void TTinyHttpServer::Listen() {
  while (FListener.Fd() >= 0) {
    pollfd Fds[2] = {{FListener.Fd(), POLLIN, 0}, {FListener.WakeFd(), POLLIN, 0}};
    if (::poll(Fds, 2, -1) <= 0 || Fds[1].revents) return;
    const int Client = ::accept4(FListener.Fd(), nullptr, nullptr, SOCK_CLOEXEC);
    if (Client < 0) continue;
    const std::lock_guard Guard(FLock);
    FConnections.emplace_back([this, Client] { Serve(Client); });
  }
}

void TTinyHttpServer::Serve(int aSocket) {
  QByteArray Request;
  while (!Request.contains("\r\n\r\n") && Request.size() < kMaxRequest) {
    pollfd Fds[2] = {{aSocket, POLLIN, 0}, {FListener.WakeFd(), POLLIN, 0}};
    if (::poll(Fds, 2, kWaitMs) <= 0 || Fds[1].revents) break;
    char Buffer[4096];
    const ssize_t Count = ::recv(aSocket, Buffer, sizeof(Buffer), 0);
    if (Count <= 0) break;
    Request.append(Buffer, Count);
  }
  // A whole first line is enough: a request cut short after it still gets its answer.
  if (Request.contains("\r\n")) {
    const QByteArray Reply = FHandler(Request.left(Request.indexOf("\r\n")));
    // MSG_NOSIGNAL turns a client that has gone into a failed send instead of a SIGPIPE that would
    // end the test program.
    if (::send(aSocket, Reply.constData(), Reply.size(), MSG_NOSIGNAL) == Reply.size()) ++FAnswered;
  }
  ::close(aSocket);
}
