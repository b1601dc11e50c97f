#include "platform/runtimes/engine/uScriptedBackend.h"

#include <chrono>
#include <utility>

#include "platform/runtimes/engine/uEngineLog.h"
#include "platform/runtimes/engine/uEngineWait.h"

namespace engine {

TScriptedBackend::TScriptedBackend(TScenario aScenario, IStepReceiver& aReceiver, IStepThreads& aThreads)
    : FScenario(std::move(aScenario)), FReceiver(aReceiver), FThreads(aThreads) {}

int TScriptedBackend::CreateBrowser(const QString& aUrl, int aOpenerId) {
  std::unique_lock lock(FLock);
  const qsizetype index = FCreated++;
  lock.unlock();
  // Browsers past those the scenario declares are plain: a main frame, no steps.
  const TScenarioBrowser declared = index < FScenario.Browsers.size() ? FScenario.Browsers.at(index)
                                                                      : TScenarioBrowser{};
  const int id = FBrowsers.Add(aUrl, aOpenerId, declared.Frames);
  (void)FBrowsers.Change(id, [&](TBrowserData& aData) { aData.RenderHost = declared.RenderHost; });
  lock.lock();
  if (!declared.Name.isEmpty()) FNames.insert(id, declared.Name);
  return id;
}

void TScriptedBackend::BrowserStarted(int aBrowser) {
  QString name;
  {
    const std::lock_guard lock(FLock);
    name = FNames.value(aBrowser);
  }
  if (!name.isEmpty()) PlayNext(aBrowser, FScenario.StepsOf(name), 0);
}

void TScriptedBackend::BrowserClosed(int aBrowser) {
  FBrowsers.Remove(aBrowser);
  const std::lock_guard lock(FLock);
  FNames.remove(aBrowser);
}

void TScriptedBackend::PlayNext(int aBrowser, QList<TScenarioStep> aSteps, qsizetype aNext) {
  if (aNext >= aSteps.size()) return;
  const TStepThread thread = aSteps.at(aNext).Thread;
  std::weak_ptr<TScriptedBackend> weak = weak_from_this();
  const bool posted = FThreads.Post(thread, [weak, aBrowser, steps = std::move(aSteps), aNext] {
    if (const auto self = weak.lock()) self->Play(aBrowser, steps, aNext);
  });
  if (!posted) qCInfo(lcRuntimeEngine) << "the scenario's steps end with the runtime's threads";
}

void TScriptedBackend::Play(int aBrowser, const QList<TScenarioStep>& aSteps, qsizetype aNext) {
  // A browser whose close is done gets nothing more.
  const auto browser = FBrowsers.Find(aBrowser);
  if (!browser || browser->Close == TCloseState::Closed) return;
  const TScenarioStep& step = aSteps.at(aNext);
  TStepRecord record;
  record.Browser = aBrowser;
  record.Family = step.Family;
  record.Member = step.Member;
  record.Delivered = FReceiver.Deliver(aBrowser, step, record);
  if (!record.Delivered)
    qCWarning(lcRuntimeEngine) << "scenario step not delivered:" << step.Family << step.Member;
  record.AnswerMatched = step.Answer.isUndefined() || step.Answer == record.Answer;
  {
    const std::lock_guard lock(FLock);
    FRecord.append(record);
  }
  FRecorded.notify_all();
  PlayNext(aBrowser, aSteps, aNext + 1);
}

std::optional<TScenarioPage> TScriptedBackend::Page(const QString& aUrl) const {
  const TScenarioPage* page = FScenario.PageAt(aUrl);
  return page != nullptr ? std::optional(*page) : std::nullopt;
}

QList<TStepRecord> TScriptedBackend::Record() const {
  const std::lock_guard lock(FLock);
  // A copy of its own: one sharing FRecord's data would be detached by its reader while
  // a runtime thread appends to FRecord.
  return QList<TStepRecord>(FRecord.cbegin(), FRecord.cend());
}

bool TScriptedBackend::WaitForRecords(qsizetype aCount, int aMs) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(aMs);
  std::unique_lock lock(FLock);
  while (FRecord.size() < aCount)
    if (WaitUntil(FRecorded, lock, deadline) == std::cv_status::timeout) return FRecord.size() >= aCount;
  return true;
}

}  // namespace engine
