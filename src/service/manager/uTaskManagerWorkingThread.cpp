#include "service/manager/uTaskManagerWorkingThread.h"

#include "resources/elements/uResourceElement.h"
#include "resources/elements/uTaskManagerChildThread.h"
#include "service/manager/uManagerThreads.h"
#include "service/manager/uWorkingThreadOwner.h"

TTaskManagerWorkingThread::TTaskManagerWorkingThread(IWorkingThreadOwner* aOwner) : TManagerWorkingThread(aOwner) {}

TTaskManagerWorkingThread::~TTaskManagerWorkingThread() { EndThreadAndChildren(); }

unsigned TTaskManagerWorkingThread::ReadyBit() const {
  return ManagedThreadRow(TManagedThread::TaskManagerWorking).ReadyBit;
}

int TTaskManagerWorkingThread::PoolSize() { return FOwner->MaxResourceTasks(); }

std::unique_ptr<TChildThread> TTaskManagerWorkingThread::NewChildThread(quint32 aThreadCount) {
  return std::make_unique<TTaskManagerChildThread>(FOwner->ResourceManagerLink(), aThreadCount);
}

bool TTaskManagerWorkingThread::LinkElement(TChildThread& aChild, TResourceElement* aElement) {
  aElement->SetTaskThread(&static_cast<TTaskManagerChildThread&>(aChild));
  return true;
}

bool TTaskManagerWorkingThread::AddResource(TResourceElement* aResourceObject) {
  if (aResourceObject == nullptr) return false;
  const TCSGuard Guard(&ThreadListCS);
  if (!Guard || ChildrenEnding()) return false;
  if (static_cast<int>(FThreadList.size()) < FOwner->MaxResourceTasks()) return CreateChildThread(aResourceObject);

  // From the newest to the oldest: remaining ties keep the newer child.
  TChildThread* Best = nullptr;
  TChildLoad BestLoad;
  for (auto It = FThreadList.rbegin(); It != FThreadList.rend(); ++It) {
    TChildThread* Child = (*It)->Thread();
    const TChildLoad Load = LoadOf(*Child);
    if (Best == nullptr || ChallengerReplaces(Load, BestLoad)) {
      Best = Child;
      BestLoad = Load;
    }
  }
  if (Best == nullptr || Best->Terminated() || ChildrenEnding()) return false;
  QueueOn(*Best, aResourceObject);
  return true;
}

QString TTaskManagerWorkingThread::GetInfo() {
  return QStringLiteral("TaskManagerWorkingThread (") + QString::number(ThreadID()) + QLatin1Char(')') +
         TManagerWorkingThread::GetInfo() + QStringLiteral("\r\n");
}
