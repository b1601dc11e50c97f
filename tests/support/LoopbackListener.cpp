/*
 * Binds a loopback socket to port 0, so that the kernel picks a free port, and reads the choice
 * back with getsockname. The listener class adds a pipe, whose written byte ends a poll in the
 * server's thread.
 */
#include "support/LoopbackListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

int ListenOnLoopback(int& aPort, int aBacklog) {
  const int Fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in Address{};
  Address.sin_family = AF_INET;
  Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t Length = sizeof(Address);
  if (Fd < 0 || ::bind(Fd, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) != 0 || ::listen(Fd, aBacklog) != 0 ||
      ::getsockname(Fd, reinterpret_cast<sockaddr*>(&Address), &Length) != 0) {
    if (Fd >= 0) ::close(Fd);
    return -1;
  }
  aPort = ntohs(Address.sin_port);
  return Fd;
}

TLoopbackListener::TLoopbackListener(int aBacklog) {
  FFd = ListenOnLoopback(FPort, aBacklog);
  if (::pipe2(FWake, O_CLOEXEC) != 0) FWake[0] = FWake[1] = -1;
}

TLoopbackListener::~TLoopbackListener() {
  for (const int Fd : {FFd, FWake[0], FWake[1]})
    if (Fd >= 0) ::close(Fd);
}

void TLoopbackListener::Wake() {
  // Nothing here reads the byte back, so WakeFd stays readable for later polls too.
  if (FWake[1] >= 0) (void)!::write(FWake[1], "x", 1);
}
