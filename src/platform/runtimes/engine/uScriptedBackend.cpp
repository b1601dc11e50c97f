/*
 * Plays a scripted scenario against an owner's callbacks and keeps a record of each step. Once a
 * browser has started, its steps form a chain: PlayNext posts one step to its thread, Play
 * delivers it and records the answer, and only then is the next one posted. A step with a wait
 * time parks the rest of the chain in FWaits until NoteLaterCall or a timer reaches EndWait, which
 * resumes it. FLock guards the bookkeeping these threads share and is released before the receiver
 * is called or a step is posted.
 */
#include "platform/runtimes/engine/uScriptedBackend.h"

#include <chrono>
#include <utility>

#include "platform/runtimes/engine/uEngineLog.h"
#include "platform/runtimes/engine/uEngineWait.h"

namespace engine {

TScriptedBackend::TScriptedBackend(TScenario aScenario, IStepReceiver& aReceiver, IStepThreads& aThreads)
    : FScenario(std::move(aScenario)), FReceiver(aReceiver), FThreads(aThreads) {}

// The creation order picks the declaration: the third call gets the browser at index 2. The index
// is taken under the lock so that two threads creating at once never share one.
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
  // The name is what BrowserStarted looks up, so it must be stored before the browser is reported
  // started; an unnamed browser plays no steps.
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

// A posted step holds only a weak pointer, so it does nothing once the backend is gone. This needs
// the backend to be owned by a shared_ptr; otherwise the weak pointer is empty and no step runs.
void TScriptedBackend::PlayNext(int aBrowser, QList<TScenarioStep> aSteps, qsizetype aNext) {
  if (aNext >= aSteps.size()) return;
  // Read before the list is moved into the closure below.
  const TStepThread thread = aSteps.at(aNext).Thread;
  std::weak_ptr<TScriptedBackend> weak = weak_from_this();
  const bool posted = FThreads.Post(
      thread,
      [weak, aBrowser, steps = std::move(aSteps), aNext] {
        if (const auto self = weak.lock()) self->Play(aBrowser, steps, aNext);
      },
      0);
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
  {
    // The record's place is taken first: the owner may call a kept callback while
    // the member still runs, or from another thread right after.
    const std::lock_guard lock(FLock);
    // FRecord only grows, so this index stays valid as the step's key in FRecord, FDone and
    // FWaits.
    record.Index = FRecord.size();
    FRecord.append(record);
    FDone.append(false);
    if (step.WaitMs > 0) FWaits.insert(record.Index, TWait{aBrowser, aSteps, aNext + 1});
  }
  // Called without FLock, because a callback made from inside the member comes back through
  // NoteLaterCall, which takes that lock.
  record.Delivered = FReceiver.Deliver(aBrowser, step, record);
  if (!record.Delivered)
    qCWarning(lcRuntimeEngine) << "scenario step not delivered:" << step.Family << step.Member;
  record.AnswerMatched = step.Answer.isUndefined() || step.Answer == record.Answer;
  bool waits = false;
  {
    const std::lock_guard lock(FLock);
    TStepRecord& kept = FRecord[record.Index];
    // The local record knows nothing of calls noted meanwhile, and the assignment below would wipe
    // them out.
    record.Later = kept.Later;  // calls made while the member ran
    kept = record;
    FDone[record.Index] = true;
    ++FDoneCount;
    const auto found = FWaits.find(record.Index);
    waits = found != FWaits.end();
    // An undelivered step can expect no call, and one already called has its answer, so neither
    // waits. Otherwise clearing Delivering hands the decision to EndWait.
    if (waits && (!record.Delivered || !record.Later.isEmpty())) {
      FWaits.erase(found);
      waits = false;
    } else if (waits) {
      found->Delivering = false;
    }
  }
  FRecorded.notify_all();
  if (!waits) {
    PlayNext(aBrowser, aSteps, aNext + 1);
    return;
  }
  std::weak_ptr<TScriptedBackend> weak = weak_from_this();
  const qsizetype index = record.Index;
  // If a later call ends the wait first, the timer finds no entry in FWaits and does nothing.
  if (!FThreads.Post(
          step.Thread,
          [weak, index] {
            if (const auto self = weak.lock()) self->EndWait(index, false);
          },
          step.WaitMs))
    qCInfo(lcRuntimeEngine) << "the scenario's steps end with the runtime's threads";
}

void TScriptedBackend::NoteLaterCall(qsizetype aIndex, const QJsonObject& aCall) {
  {
    const std::lock_guard lock(FLock);
    if (aIndex < 0 || aIndex >= FRecord.size()) return;
    FRecord[aIndex].Later.append(aCall);
  }
  FRecorded.notify_all();
  EndWait(aIndex, true);
}

void TScriptedBackend::EndWait(qsizetype aIndex, bool aAnswered) {
  TWait wait;
  {
    const std::lock_guard lock(FLock);
    // A wait ends once: by the first later call or by its time running out.
    const auto found = FWaits.constFind(aIndex);
    if (found == FWaits.constEnd()) return;
    // The call is already in Later, where Play will see it when the member returns; resuming here
    // as well would play the following steps twice.
    if (found->Delivering) return;
    wait = *found;
    FWaits.erase(found);
    if (!aAnswered) FRecord[aIndex].Unanswered = true;
  }
  if (!aAnswered) qCWarning(lcRuntimeEngine) << "a scenario step waited in vain for the owner's answer";
  FRecorded.notify_all();
  PlayNext(wait.Browser, std::move(wait.Steps), wait.Next);
}

std::optional<TScenarioPage> TScriptedBackend::Page(const QString& aUrl) const {
  const TScenarioPage* page = FScenario.PageAt(aUrl);
  return page != nullptr ? std::optional(*page) : std::nullopt;
}

QList<TStepRecord> TScriptedBackend::Record() const {
  const std::lock_guard lock(FLock);
  QList<TStepRecord> done;
  for (qsizetype i = 0; i < FRecord.size(); ++i)
    if (FDone.at(i)) done.append(FRecord.at(i));
  return done;
}

bool TScriptedBackend::WaitForRecords(qsizetype aCount, int aMs) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(aMs);
  std::unique_lock lock(FLock);
  // A count already reached returns at once, and a wake-up for anything else goes back to waiting
  // for the same deadline.
  while (FDoneCount < aCount)
    if (WaitUntil(FRecorded, lock, deadline) == std::cv_status::timeout) return FDoneCount >= aCount;
  return true;
}

}  // namespace engine
