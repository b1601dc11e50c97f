#pragma once
// The download loop every synchronisation mode shares: it walks a list of message
// sequence numbers (a range, or what a SEARCH found), runs the per-message step on
// each, and tells the e-mail tab the total, the progress and when to reload its
// list. The tab must see the first message at once and every message that changed
// its list; messages that changed nothing only move the progress bar, and one
// refresh at the end covers them. A step may leave its message to a batch: the
// posts of the batch's steps go out, in their order, once the batch is stored
// (which may be later, on the store's own thread, while the walk goes on).
#include <QList>
#include <functional>

struct TIMAPDownloadWalk {
  QList<qint64> Entries;  // sequence numbers, in order
  qint64 Total = 0;       // posted as the total when above 0
  // What the final refresh carries: the list's length (the SEARCH of a new-message
  // or sync-period download), the number of entries handled (a custom SEARCH) or
  // the last sequence number handled (a range).
  enum TFinal : quint8 { fvLength, fvHandled, fvLastSequence };
  TFinal Final = fvLastSequence;
};

struct TIMAPDownloadHooks {
  std::function<bool()> Terminated;
  // True once: the user cancelled the download.
  std::function<bool()> TakeCancel;
  // The per-message step: success, and whether the tab's list changed.
  std::function<bool(qint64 aSequence, bool& aChanged)> Step;
  // A step failed: its server reply goes to the error text.
  std::function<void()> StepFailed;
  // Whether the steps since the last commit make a batch to store before the step
  // of aNext (-1: none follows); null stores after each step.
  std::function<bool(qint64 aNext)> BatchFull;
  // Stores what the steps since the last commit left; false when that failed. Null
  // when each step stores its own message.
  std::function<bool()> Commit;
  // In place of Commit: hands what the steps since the last commit left to a store
  // that works while the walk goes on, with the posts of those steps (aAfterStore)
  // to run once it is stored and never when it is not; false once an earlier store
  // failed. AwaitStores must then be given too: it returns once everything handed
  // is stored and posted, false when a store failed.
  std::function<bool(std::function<void()> aAfterStore)> HandOver;
  std::function<bool()> AwaitStores;
  // The posts; each answers whether the message was posted.
  std::function<bool(qint64 aTotal)> PostTotal;
  std::function<bool(qint64 aValue)> PostNewMessages;
  std::function<bool(qint64 aSequence)> PostProgress;
};

// True when no step failed and the thread was not terminated; a cancel stops the
// walk after the current message and still answers true.
bool RunDownloadWalk(const TIMAPDownloadWalk& aWalk, const TIMAPDownloadHooks& aHooks);

// The range aFirst to aLast (nothing when aFirst > aLast), with aTotal as its total.
TIMAPDownloadWalk RangeWalk(qint64 aFirst, qint64 aLast, qint64 aTotal);
// A SEARCH result, its length the total; aFinal as the walk says.
TIMAPDownloadWalk SearchWalk(const QList<qint64>& aFound, TIMAPDownloadWalk::TFinal aFinal);
