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
  void NoteLaterCall(qsizetype aIndex, const QJsonObject& aCall) override;
  [[nodiscard]] std::optional<TScenarioPage> Page(const QString& aUrl) const override;

  // Every step delivered so far (its member returned), in the order they began.
  [[nodiscard]] QList<TStepRecord> Record() const;
  // Waits until aCount steps are recorded; false after aMs.
  [[nodiscard]] bool WaitForRecords(qsizetype aCount, int aMs) const;

 private:
  void PlayNext(int aBrowser, QList<TScenarioStep> aSteps, qsizetype aNext);
  void Play(int aBrowser, const QList<TScenarioStep>& aSteps, qsizetype aNext);
  // Ends the wait of the step recorded at aIndex (answered or timed out) once.
  void EndWait(qsizetype aIndex, bool aAnswered);

  // A step that waits for a later call on a callback it handed the owner.
  struct TWait {
    int Browser = 0;
    QList<TScenarioStep> Steps;
    qsizetype Next = 0;     // the step after the waiting one
    bool Delivering = true;  // its member still runs: Play decides then
  };

  const TScenario FScenario;
  IStepReceiver& FReceiver;
  IStepThreads& FThreads;
  TBrowserTable FBrowsers;
  mutable std::mutex FLock;  // guards FCreated, FNames, FRecord, FDone, FDoneCount, FWaits
  mutable std::condition_variable FRecorded;
  qsizetype FCreated = 0;
  QHash<int, QString> FNames;  // browser id -> declared name
  QList<TStepRecord> FRecord;
  QList<bool> FDone;  // per record: its member returned
  qsizetype FDoneCount = 0;
  QHash<qsizetype, TWait> FWaits;  // record index -> the steps that wait on it
};

}  // namespace engine
