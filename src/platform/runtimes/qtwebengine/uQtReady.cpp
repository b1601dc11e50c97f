#include "platform/runtimes/qtwebengine/uQtReady.h"

#include <QCoreApplication>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/runtimes/engine/uQueuedCalls.h"

namespace qtengine {
namespace {

std::mutex GWaitingLock;  // guards GWaiting and GRoutineAdded
std::vector<std::function<void()>> GWaiting;
bool GRoutineAdded = false;

void Post(std::function<void()> aWork) { engine::QueueCall(*QCoreApplication::instance(), std::move(aWork)); }

// Qt calls it as each application object is made (there is one in the program).
void PostWaiting() {
  std::vector<std::function<void()>> waiting;
  {
    const std::lock_guard lock(GWaitingLock);
    waiting.swap(GWaiting);
  }
  for (std::function<void()>& work : waiting) Post(std::move(work));
}

}  // namespace

void RunWhenLoopRuns(std::function<void()> aWork) {
  if (QCoreApplication::instance() != nullptr) {
    Post(std::move(aWork));
    return;
  }
  bool add = false;
  {
    const std::lock_guard lock(GWaitingLock);
    GWaiting.push_back(std::move(aWork));
    add = !std::exchange(GRoutineAdded, true);
  }
  if (add) qAddPreRoutine(&PostWaiting);
}

}  // namespace qtengine
