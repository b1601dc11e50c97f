#include "platform/win/SessionEnd.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <csignal>

#include "platform/win/PlatformLog.h"

namespace win {

namespace {
// The pipe the handler writes to; -1 while no watch is installed. A signal
// handler may only write, so it reaches the event loop this way.
std::atomic<int> gWriteEnd{-1};
int gReadEnd = -1;

void OnSignal(int) {
  const int Fd = gWriteEnd.load();
  if (Fd < 0) return;
  const char Byte = 1;
  // A full pipe already holds an unread notice; one is enough.
  (void)!write(Fd, &Byte, 1);
}
}  // namespace

std::unique_ptr<TSessionEndWatch> TSessionEndWatch::Install(std::function<void()> aOnSessionEnd) {
  if (gWriteEnd.load() >= 0) return nullptr;
  int Fds[2];
  if (pipe2(Fds, O_CLOEXEC | O_NONBLOCK) != 0) return nullptr;
  gReadEnd = Fds[0];
  gWriteEnd = Fds[1];
  auto Watch = std::make_unique<TSessionEndWatch>(PassKey{}, std::move(aOnSessionEnd));
  struct sigaction Action {};
  Action.sa_handler = OnSignal;
  sigemptyset(&Action.sa_mask);
  Action.sa_flags = SA_RESTART;
  if (sigaction(SIGTERM, &Action, nullptr) != 0 || sigaction(SIGINT, &Action, nullptr) != 0) {
    qCWarning(lcPlatform, "session end: SIGTERM or SIGINT cannot be caught");
    signal(SIGTERM, SIG_DFL);
    return nullptr;
  }
  return Watch;
}

TSessionEndWatch::TSessionEndWatch(PassKey, std::function<void()> aOnSessionEnd)
    : FOnSessionEnd(std::move(aOnSessionEnd)), FNotifier(std::make_unique<QSocketNotifier>(gReadEnd, QSocketNotifier::Read)) {
  QObject::connect(FNotifier.get(), &QSocketNotifier::activated, FNotifier.get(), [this] {
    char Bytes[16];
    bool Signalled = false;
    while (read(gReadEnd, Bytes, sizeof Bytes) > 0) Signalled = true;
    if (Signalled && FOnSessionEnd) FOnSessionEnd();
  });
}

TSessionEndWatch::~TSessionEndWatch() {
  signal(SIGTERM, SIG_DFL);
  signal(SIGINT, SIG_DFL);
  FNotifier.reset();
  const int WriteEnd = gWriteEnd.exchange(-1);
  close(WriteEnd);
  close(gReadEnd);
  gReadEnd = -1;
}

}  // namespace win
