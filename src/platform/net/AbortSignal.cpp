#include "platform/net/AbortSignal.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace net {

TAbortSignal::TAbortSignal() : FEventFd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

TAbortSignal::~TAbortSignal() {
  if (FEventFd >= 0) ::close(FEventFd);
}

void TAbortSignal::Raise() {
  // The flag first: a waiter checks it before it polls, so a wake-up that lands
  // between its check and its poll is still seen through the descriptor.
  FRaised.store(true);
  if (FEventFd >= 0) {
    const eventfd_t One = 1;
    (void)!::write(FEventFd, &One, sizeof(One));
  }
}

void TAbortSignal::Reset() {
  FRaised.store(false);
  if (FEventFd >= 0) {
    eventfd_t Count = 0;
    (void)!::read(FEventFd, &Count, sizeof(Count));
  }
}

TWaitResult WaitFor(int aFd, short aEvents, int aTimeoutMs, const TAbortSignal& aAbort) {
  using TClock = std::chrono::steady_clock;
  const auto Deadline = TClock::now() + std::chrono::milliseconds(aTimeoutMs < 0 ? 0 : aTimeoutMs);
  for (;;) {
    if (aAbort.Raised()) return TWaitResult::wrAborted;
    int Wait = -1;
    if (aTimeoutMs >= 0) {
      const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - TClock::now()).count();
      if (Left <= 0) return TWaitResult::wrTimeout;
      Wait = static_cast<int>(Left);
    }
    pollfd Fds[2] = {{aFd, aEvents, 0}, {aAbort.WakeFd(), POLLIN, 0}};
    const int Count = ::poll(Fds, aAbort.WakeFd() >= 0 ? 2 : 1, Wait);
    if (Count < 0) {
      if (errno == EINTR) continue;
      return TWaitResult::wrFailed;
    }
    if (Count == 0) continue;  // the deadline check above ends the wait
    if (aAbort.Raised() || Fds[1].revents) return TWaitResult::wrAborted;
    // An error or hang-up is "ready": the next call on the descriptor reports it.
    if (Fds[0].revents) return TWaitResult::wrReady;
  }
}

}  // namespace net
