#pragma once
// Deferrals: an event's handler takes one from the arguments to give its answer
// after it has returned, and the runtime goes on only once every deferral taken is
// complete. Used on the thread that owns the event's object.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2EventArgs.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"

#include <functional>
#include <memory>

namespace webview2::runtime {

// The deferrals of one event's arguments and what the runtime does once the answer
// is final.
class TDeferrals {
 public:
  // A new open deferral; 0x8007139F once the answer has been given.
  [[nodiscard]] HRESULT Take(ICoreWebView2Deferral** aDeferral);
  // The handlers have run: aThen runs once every deferral taken is complete, at once
  // when none is open. A second call changes nothing.
  void Settle(std::function<void()> aThen);
  [[nodiscard]] int Open() const { return fState->open; }
  [[nodiscard]] bool Answered() const { return fState->answered; }

  struct TState {
    int open = 0;
    bool settled = false;
    bool answered = false;
    std::function<void()> then;

    // Gives the answer when the handlers have run and no deferral is open.
    void AnswerWhenDone();
  };

 private:
  const std::shared_ptr<TState> fState = std::make_shared<TState>();
};

// Event arguments that may be answered later: what the runtime (and a test) reads
// to see whether the answer has come.
class TDeferringArgs {
 public:
  virtual ~TDeferringArgs() = default;
  [[nodiscard]] TDeferrals& Deferrals() { return fDeferrals; }

 private:
  TDeferrals fDeferrals;
};

class TDeferral final : public com::TComObject<TDeferral, ICoreWebView2Deferral> {
 public:
  explicit TDeferral(std::shared_ptr<TDeferrals::TState> aState) : fState(std::move(aState)) {}

  HRESULT Complete() override;

 private:
  TLiveObject fLive;
  const std::shared_ptr<TDeferrals::TState> fState;
  bool fCompleted = false;
};

}  // namespace webview2::runtime
