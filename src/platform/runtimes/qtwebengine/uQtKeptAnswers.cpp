/*
 * Matches questions raised to the owner with the answers that come back, possibly from another
 * thread. Open files a question under a fresh index, the relay raises it with that index, and Note
 * or CancelBrowser finds it again to end it. AskOwner blocks in a nested wait for the result,
 * while AskOwnerLater has the end of the question queue the result to the main thread. A declined
 * question takes the same path as an answered one, marked by a "declined" field that Decoded reads
 * back.
 */
#include "platform/runtimes/qtwebengine/uQtKeptAnswers.h"

#include <QCoreApplication>
#include <atomic>
#include <QList>
#include <QMetaObject>
#include <QVariant>

#include "platform/runtimes/engine/uQueuedCalls.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"

namespace qtengine {

TKeptAnswers::TOpen TKeptAnswers::Open(int aBrowser, std::function<void()> aOnEnd) {
  TOpen open{0, std::make_shared<TNestedAnswer>()};
  const std::lock_guard lock(FLock);
  open.Index = FNext++;
  FOpen.insert(open.Index, {aBrowser, open.Answer, std::move(aOnEnd)});
  return open;
}

void TKeptAnswers::Note(qsizetype aIndex, const QJsonObject& aCall) {
  TQuestion question;
  {
    const std::lock_guard lock(FLock);
    // An unknown index gives an empty question, with neither answer nor OnEnd, so both steps below
    // are skipped.
    question = FOpen.value(aIndex);
    // A question nobody waits on is done once answered.
    if (question.OnEnd) FOpen.remove(aIndex);
  }
  // Run outside the lock, as OnEnd is the caller's code and could come back into this class, whose
  // mutex is not recursive. The answer is set first because OnEnd may lead straight to reading it.
  if (question.Answer) question.Answer->Answer(aCall);
  if (question.OnEnd) question.OnEnd();
}

void TKeptAnswers::Close(qsizetype aIndex) {
  const std::lock_guard lock(FLock);
  FOpen.remove(aIndex);
}

void TKeptAnswers::CancelBrowser(int aBrowser) {
  // Matching questions are moved out under the lock and ended after it is released, for the same
  // reason as in Note.
  QList<TQuestion> cancelled;
  {
    const std::lock_guard lock(FLock);
    for (auto each = FOpen.begin(); each != FOpen.end();) {
      if (each->Browser == aBrowser) {
        cancelled.append(*each);
        each = FOpen.erase(each);
      } else {
        ++each;
      }
    }
  }
  for (const TQuestion& question : cancelled) {
    question.Answer->Cancel();
    if (question.OnEnd) question.OnEnd();
  }
}


namespace {

// The handler's answer 0 (false), or no handler, declines the question.
bool Declined(const engine::TStepRecord& aRecord) {
  // False and 0 decline, true and 1 do not. A missing answer or one that is no number, such as a
  // string, reads as 0 and declines as well.
  return !aRecord.Delivered || (aRecord.Answer.isBool() ? !aRecord.Answer.toBool() : aRecord.Answer.toInt() == 0);
}

QJsonObject DeclinedAnswer(const engine::TStepRecord& aRecord) {
  return {{"declined", true}, {"out", aRecord.Out}};
}

TOwnerAnswer Decoded(const TNestedAnswer& aAnswer, TNestedAnswer::TEnd aEnd) {
  TOwnerAnswer result;
  // A wait that was cancelled or timed out keeps the default result, Ended with both objects
  // empty.
  if (aEnd != TNestedAnswer::TEnd::Answered) return result;
  const QJsonObject value = aAnswer.Value().toJsonObject();
  if (value.value(QLatin1String("declined")).toBool()) {
    result.End = TOwnerAnswer::TEnd::Unhandled;
    result.Out = value.value(QLatin1String("out")).toObject();
  } else {
    result.End = TOwnerAnswer::TEnd::Called;
    result.Call = value;
  }
  return result;
}

}  // namespace

TOwnerAnswer AskOwner(TSignalRelay& aRelay, TKeptAnswers& aAnswers, int aBrowser,
                      const std::shared_ptr<TQtBrowserWindow>& aWindow, const QString& aFamily,
                      const QString& aMember, QJsonObject aArguments, int aTimeoutMs) {
  const TKeptAnswers::TOpen open = aAnswers.Open(aBrowser);
  const auto declined = [answer = open.Answer](const engine::TStepRecord& aRecord) {
    if (Declined(aRecord)) answer->Answer(DeclinedAnswer(aRecord));
  };
  TOwnerAnswer result;
  // When the step cannot be raised nobody would answer, so the wait is skipped and the result
  // stays Ended.
  if (aRelay.Raise(aBrowser, engine::TStepThread::UI, aFamily, aMember, std::move(aArguments), declined,
                   open.Index)) {
    const TNestedAnswer::TEnd end = open.Answer->Wait(aTimeoutMs);
    result = Decoded(*open.Answer, end);
    if (end == TNestedAnswer::TEnd::Cancelled) {
      // The close took the window while it waited: it goes once the engine's question
      // has returned, never under it.
      QMetaObject::invokeMethod(QCoreApplication::instance(), [kept = aWindow]() {}, Qt::QueuedConnection);
    }
  }
  // Needed after a timeout above all: an owner calling late then finds no question under this
  // index, and Note ignores the call.
  aAnswers.Close(open.Index);
  return result;
}

void AskOwnerLater(TSignalRelay& aRelay, TKeptAnswers& aAnswers, int aBrowser, const QString& aFamily,
                   const QString& aMember, QJsonObject aArguments, std::function<void(const TOwnerAnswer&)> aThen) {
  // Whoever ends the question first (the owner's call, a decline, the close) hands
  // the answer to the main thread, once.
  struct TState {
    std::atomic<bool> Ended{false};
    std::shared_ptr<TNestedAnswer> Answer;
    std::function<void(const TOwnerAnswer&)> Then;
  };
  const auto state = std::make_shared<TState>();
  state->Then = std::move(aThen);
  const auto end = [state] {
    // The exchange lets the first caller through: a close that follows a decline finds true here
    // and queues nothing.
    if (state->Ended.exchange(true)) return;
    // Each path that leads here has answered or cancelled first, so the wait of 0 just reads the
    // outcome.
    engine::QueueCall(*QCoreApplication::instance(),
                      [state] { state->Then(Decoded(*state->Answer, state->Answer->Wait(0))); });
  };
  const TKeptAnswers::TOpen open = aAnswers.Open(aBrowser, end);
  // Set before the question is raised, since the decline handler answers through it.
  state->Answer = open.Answer;
  const auto declined = [state, end](const engine::TStepRecord& aRecord) {
    if (!Declined(aRecord)) return;
    state->Answer->Answer(DeclinedAnswer(aRecord));
    end();
  };
  if (!aRelay.Raise(aBrowser, engine::TStepThread::UI, aFamily, aMember, std::move(aArguments), declined,
                    open.Index)) {
    aAnswers.Close(open.Index);
    open.Answer->Cancel();
    end();
  }
}

}  // namespace qtengine
