#pragma once
// The questions the engine is waiting on while the owner holds their callbacks: each
// raised question gets a place in the backend's record, and the owner's call on the
// callback it was handed (from any thread, now or later) answers the main thread's
// nested wait for it. A browser closing ends its questions' waits unanswered.
#include <QHash>
#include <QJsonObject>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/runtimes/qtwebengine/uQtNestedWait.h"
#include "platform/runtimes/qtwebengine/uQtSignalRelay.h"

namespace qtengine {

class TQtBrowserWindow;

class TKeptAnswers {
 public:
  struct TOpen {
    qsizetype Index = -1;  // the place the question's step gets in the record
    std::shared_ptr<TNestedAnswer> Answer;
  };

  // A new question of aBrowser; its answer is the owner's call as a QJsonObject.
  // aOnEnd (if any) runs, on the thread that ends it, once it is answered or cancelled.
  [[nodiscard]] TOpen Open(int aBrowser, std::function<void()> aOnEnd = {});
  // The owner called a callback of question aIndex; calls on a question answered,
  // closed or never opened are ignored.
  void Note(qsizetype aIndex, const QJsonObject& aCall);
  // The question is done with (its wait returned).
  void Close(qsizetype aIndex);
  // Ends the waits of every open question of aBrowser without an answer.
  void CancelBrowser(int aBrowser);

 private:
  struct TQuestion {
    int Browser = 0;
    std::shared_ptr<TNestedAnswer> Answer;
    std::function<void()> OnEnd;
  };

  std::mutex FLock;  // guards FNext and FOpen
  // Far above the places the runtime's own records use, so that no call on another
  // step's callback answers one of these.
  qsizetype FNext = qsizetype(1) << 40;
  QHash<qsizetype, TQuestion> FOpen;
};

// What the owner answered a question the engine asks synchronously.
struct TOwnerAnswer {
  enum class TEnd {
    Called,     // the owner called the callback: Call holds the call's fields
    Unhandled,  // the owner's handler declined (or there is none): Out holds its out-parameters
    Ended,      // no answer: the browser closed, the wait timed out or the runtime stops
  };
  TEnd End = TEnd::Ended;
  QJsonObject Call;
  QJsonObject Out;
};

// Raises family.member on the runtime's UI thread with a callback that reports into a
// new question of aAnswers, and waits on the main thread (serving its events) up to
// aTimeoutMs for the owner's call. A handler answering 0 (false) declines. The window
// outlives a close during the wait until the engine's question has returned.
[[nodiscard]] TOwnerAnswer AskOwner(TSignalRelay& aRelay, TKeptAnswers& aAnswers, int aBrowser,
                                    const std::shared_ptr<TQtBrowserWindow>& aWindow, const QString& aFamily,
                                    const QString& aMember, QJsonObject aArguments, int aTimeoutMs);

// As AskOwner, without waiting (for a question the engine lets wait): aThen runs once
// on the main thread with the answer.
void AskOwnerLater(TSignalRelay& aRelay, TKeptAnswers& aAnswers, int aBrowser, const QString& aFamily,
                   const QString& aMember, QJsonObject aArguments, std::function<void(const TOwnerAnswer&)> aThen);

}  // namespace qtengine
