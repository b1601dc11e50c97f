#include "platform/runtimes/qtwebengine/uQtSignalRelay.h"

namespace qtengine {

TSignalRelay::TSignalRelay(engine::IStepReceiver& aReceiver, engine::IStepThreads& aThreads)
    : FReceiver(aReceiver), FThreads(aThreads) {}

bool TSignalRelay::Raise(int aBrowser, engine::TStepThread aThread, const QString& aFamily, const QString& aMember,
                         QJsonObject aArguments, TAfter aAfter, qsizetype aIndex) {
  engine::TScenarioStep step;
  step.Thread = aThread;
  step.Family = aFamily;
  step.Member = aMember;
  step.Arguments = std::move(aArguments);
  const auto raised = std::chrono::steady_clock::now();
  engine::IStepReceiver* receiver = &FReceiver;
  return FThreads.Post(
      aThread,
      [receiver, aBrowser, aIndex, step = std::move(step), after = std::move(aAfter), hops = FHops, raised]() {
        const auto hop = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - raised);
        {
          const std::lock_guard lock(hops->Lock);
          if (hops->Values.size() >= CMaxHops) hops->Values.removeFirst();
          hops->Values.append(hop.count());
        }
        engine::TStepRecord record;
        record.Browser = aBrowser;
        record.Family = step.Family;
        record.Member = step.Member;
        record.Index = aIndex;
        record.Delivered = receiver->Deliver(aBrowser, step, record);
        if (after) after(record);
      },
      0);
}

QList<qint64> TSignalRelay::HopsMicroseconds() const {
  const std::lock_guard lock(FHops->Lock);
  return FHops->Values;
}

}  // namespace qtengine
