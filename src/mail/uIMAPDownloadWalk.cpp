#include "mail/uIMAPDownloadWalk.h"

#include <utility>

bool RunDownloadWalk(const TIMAPDownloadWalk& aWalk, const TIMAPDownloadHooks& aHooks) {
  if (aWalk.Total > 0) static_cast<void>(aHooks.PostTotal(aWalk.Total));
  bool Failed = false;
  bool RefreshOwed = false;
  qint64 LastHandled = 0;
  qsizetype Handled = 0;
  // The steps whose messages wait in the batch, each with whether it refreshes.
  QList<std::pair<qint64, bool>> Unposted;
  // Runs where the batch was stored; the walk reads RefreshOwed only after
  // AwaitStores.
  const auto Post = [&](const QList<std::pair<qint64, bool>>& aSteps) {
    for (const auto& [Sequence, Refresh] : aSteps)
      // The progress post stands for a refresh still to come.
      RefreshOwed = Refresh ? !aHooks.PostNewMessages(Sequence) : aHooks.PostProgress(Sequence);
  };
  // The store's thread may run Post until AwaitStores has returned, which must
  // happen before this frame goes, also when a step throws.
  struct TAwaitStores {
    const TIMAPDownloadHooks& Hooks;
    bool Awaited = false;
    bool Await() {
      Awaited = true;
      return !Hooks.AwaitStores || Hooks.AwaitStores();
    }
    ~TAwaitStores() {
      if (!Awaited) static_cast<void>(Await());
    }
  } Stores{aHooks};
  const auto Commit = [&] {
    if (aHooks.HandOver) return aHooks.HandOver([&Post, Steps = std::exchange(Unposted, {})] { Post(Steps); });
    const bool Stored = !aHooks.Commit || aHooks.Commit();
    if (Stored) Post(Unposted);
    Unposted.clear();
    return Stored;
  };
  for (qsizetype I = 0; I < aWalk.Entries.size(); ++I) {
    if (Failed || aHooks.Terminated() || aHooks.TakeCancel()) break;
    const qint64 Sequence = aWalk.Entries[I];
    bool Changed = false;
    const bool Ok = aHooks.Step(Sequence, Changed);
    LastHandled = Sequence;
    Handled = I + 1;
    if (!Ok) {
      aHooks.StepFailed();
      Failed = true;
      continue;
    }
    Unposted.append({Sequence, Changed || I == 0});
    // The first message is shown at once.
    const qint64 Next = I + 1 < aWalk.Entries.size() ? aWalk.Entries[I + 1] : -1;
    if ((I == 0 || !aHooks.BatchFull || aHooks.BatchFull(Next)) && !Commit()) Failed = true;
  }
  // What was fetched before a cancel or a failed step is kept.
  if (!Unposted.isEmpty() && !aHooks.Terminated() && !Commit()) Failed = true;
  if (!Stores.Await()) Failed = true;
  if (RefreshOwed) {
    qint64 Value = LastHandled;
    if (aWalk.Final == TIMAPDownloadWalk::fvLength) Value = aWalk.Entries.size();
    if (aWalk.Final == TIMAPDownloadWalk::fvHandled) Value = Handled;
    static_cast<void>(aHooks.PostNewMessages(Value));
  }
  return !Failed && !aHooks.Terminated();
}

TIMAPDownloadWalk RangeWalk(qint64 aFirst, qint64 aLast, qint64 aTotal) {
  TIMAPDownloadWalk Walk;
  for (qint64 Sequence = qMax<qint64>(aFirst, 1); Sequence <= aLast; ++Sequence) Walk.Entries.append(Sequence);
  Walk.Total = aTotal;
  return Walk;
}

TIMAPDownloadWalk SearchWalk(const QList<qint64>& aFound, TIMAPDownloadWalk::TFinal aFinal) {
  TIMAPDownloadWalk Walk;
  Walk.Entries = aFound;
  Walk.Total = aFound.size();
  Walk.Final = aFinal;
  return Walk;
}
