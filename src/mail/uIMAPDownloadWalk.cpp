#include "mail/uIMAPDownloadWalk.h"

bool RunDownloadWalk(const TIMAPDownloadWalk& aWalk, const TIMAPDownloadHooks& aHooks) {
  if (aWalk.Total > 0) static_cast<void>(aHooks.PostTotal(aWalk.Total));
  bool Failed = false;
  bool RefreshOwed = false;
  qint64 LastHandled = 0;
  qsizetype Handled = 0;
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
    } else if (Changed || I == 0) {
      RefreshOwed = !aHooks.PostNewMessages(Sequence);
    } else {
      // The progress post stands for a refresh still to come.
      RefreshOwed = aHooks.PostProgress(Sequence);
    }
  }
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
