/*
 * Keeps the recorder's log, scripted answers and hook, and lets test and callback threads share
 * them under FLock. Record does the work of a call: it logs, picks the answer, then runs the hook
 * unlocked.
 */
#include "support/chromium/RecordingChromiumEvents.h"

void TRecordingChromiumEvents::Answer(const QString& aOperation, const QVariant& aValue) {
  const std::lock_guard lock(FLock);
  FAnswers[aOperation] = aValue;
}

void TRecordingChromiumEvents::SetHook(std::function<void(const QString& aOperation)> aHook) {
  const std::lock_guard lock(FLock);
  FHook = std::move(aHook);
}

std::vector<TChromiumEventCall> TRecordingChromiumEvents::Calls() const {
  const std::lock_guard lock(FLock);
  return FCalls;
}

int TRecordingChromiumEvents::CountOf(const QString& aOperation) const {
  const std::lock_guard lock(FLock);
  int count = 0;
  for (const TChromiumEventCall& call : FCalls) count += call.Name == aOperation ? 1 : 0;
  return count;
}

void TRecordingChromiumEvents::ClearCalls() {
  const std::lock_guard lock(FLock);
  FCalls.clear();
}

QVariant TRecordingChromiumEvents::Record(const QString& aOperation, QStringList aArguments) {
  std::function<void(const QString&)> hook;
  QVariant answer;
  {
    const std::lock_guard lock(FLock);
    FCalls.push_back({aOperation, std::move(aArguments), std::this_thread::get_id()});
    // Hook and answer are copied while locked, so a hook may itself call Answer or SetHook; the
    // change counts from the next call.
    hook = FHook;
    const auto found = FAnswers.find(aOperation);
    if (found != FAnswers.end()) answer = found->second;
  }
  // Outside the lock: a hook may block or throw.
  if (hook) hook(aOperation);
  return answer;
}
