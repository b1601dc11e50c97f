#pragma once
// Carries what the engine tells on the main thread over to the runtime's UI and IO
// threads, where the runtime's callbacks run: each engine signal becomes one delivered
// step there. It also keeps how long each hop from signal to callback took.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/runtimes/engine/uBrowserBackend.h"

namespace qtengine {

class TSignalRelay {
 public:
  // What a delivered step gave, on the step's thread.
  using TAfter = std::function<void(const engine::TStepRecord&)>;

  // The receiver and the threads outlive the relay's steps.
  TSignalRelay(engine::IStepReceiver& aReceiver, engine::IStepThreads& aThreads);

  // Posts the callback; false when the thread takes no more tasks (the runtime stops).
  // aIndex: the step's place in the record, where calls on the callbacks it hands the
  // owner report (-1: none).
  bool Raise(int aBrowser, engine::TStepThread aThread, const QString& aFamily, const QString& aMember,
             QJsonObject aArguments, TAfter aAfter = {}, qsizetype aIndex = -1);
  // Runs a task of the backend's own (a visitor's answer) on a runtime thread.
  bool Run(engine::TStepThread aThread, std::function<void()> aTask) { return FThreads.Post(aThread, std::move(aTask), 0); }
  // The hops kept so far (at most CMaxHops, the latest), in microseconds.
  [[nodiscard]] QList<qint64> HopsMicroseconds() const;
  static constexpr qsizetype CMaxHops = 4096;

 private:
  struct THops {
    mutable std::mutex Lock;  // guards Values
    QList<qint64> Values;
  };

  engine::IStepReceiver& FReceiver;
  engine::IStepThreads& FThreads;
  // Shared with the posted tasks, which may run after the relay is gone.
  std::shared_ptr<THops> FHops = std::make_shared<THops>();
};

}  // namespace qtengine
