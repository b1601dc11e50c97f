#include "support/LoopbackListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

TLoopbackListener::TLoopbackListener(int aBacklog) {
  FFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in Address{};
  Address.sin_family = AF_INET;
  Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t Length = sizeof(Address);
  if (FFd >= 0 && ::bind(FFd, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) == 0 &&
      ::listen(FFd, aBacklog) == 0 && ::getsockname(FFd, reinterpret_cast<sockaddr*>(&Address), &Length) == 0)
    FPort = ntohs(Address.sin_port);
  if (::pipe2(FWake, O_CLOEXEC) != 0) FWake[0] = FWake[1] = -1;
}

TLoopbackListener::~TLoopbackListener() {
  for (const int Fd : {FFd, FWake[0], FWake[1]})
    if (Fd >= 0) ::close(Fd);
}

void TLoopbackListener::Wake() {
  if (FWake[1] >= 0) (void)!::write(FWake[1], "x", 1);
}
