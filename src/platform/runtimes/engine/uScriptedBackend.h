#pragma once
// The backend that plays a scenario: the n-th browser created gets the n-th declared
// browser's frames and, once started, its steps, one after another, each on its own
// thread, each answer recorded.
#include <QHash>
#include <QList>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/runtimes/engine/uBrowserBackend.h"

namespace engine {

class TScriptedBackend : public IBrowserBackend, public std::enable_shared_from_this<TScriptedBackend> {
 public:
  // The receiver and the threads outlive the backend's steps (the runtime stops its
  // threads before it lets them go).
  TScriptedBackend(TScenario aScenario, IStepReceiver& aReceiver, IStepThreads& aThreads);

  [[nodiscard]] int CreateBrowser(const QString& aUrl, int aOpenerId) override;
  void BrowserStarted(int aBrowser) override;
  void BrowserClosed(int aBrowser) override;
  [[nodiscard]] TBrowserTable& Browsers() override { return FBrowsers; }
  [[nodiscard]] std::optional<TScenarioPage> Page(const QString& aUrl) const override;

  // Every step delivered so far, in the order they ran.
  [[nodiscard]] QList<TStepRecord> Record() const;
  // Waits until aCount steps are recorded; false after aMs.
  [[nodiscard]] bool WaitForRecords(qsizetype aCount, int aMs) const;

 private:
  void PlayNext(int aBrowser, QList<TScenarioStep> aSteps, qsizetype aNext);
  void Play(int aBrowser, const QList<TScenarioStep>& aSteps, qsizetype aNext);

  const TScenario FScenario;
  IStepReceiver& FReceiver;
  IStepThreads& FThreads;
  TBrowserTable FBrowsers;
  mutable std::mutex FLock;  // guards FCreated, FNames, FRecord
  mutable std::condition_variable FRecorded;
  qsizetype FCreated = 0;
  QHash<int, QString> FNames;  // browser id -> declared name
  QList<TStepRecord> FRecord;
};

}  // namespace engine
