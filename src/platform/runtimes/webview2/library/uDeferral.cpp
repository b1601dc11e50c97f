/*
 * Holds an event's answer back until its handlers have run and its deferrals are complete. Settle
 * and Complete both end in AnswerWhenDone. They work on one shared state, so whichever comes last
 * gives the answer.
 */
#include "platform/runtimes/webview2/library/uDeferral.h"

#include "platform/runtimes/webview2/library/uValues.h"

namespace webview2::runtime {

void TDeferrals::TState::AnswerWhenDone() {
  if (!settled || open > 0 || answered) return;
  answered = true;
  // Taken out first: the answer may drop the last reference to what holds this state.
  const auto answer = std::move(then);
  if (answer) answer();
}

HRESULT TDeferrals::Take(ICoreWebView2Deferral** aDeferral) {
  if (!aDeferral) return com::E_POINTER;
  *aDeferral = nullptr;
  if (fState->answered) return com::kInvalidState;
  ++fState->open;
  *aDeferral = com::MakeComObject<TDeferral>(fState).Detach();
  RecordCall("ICoreWebView2Deferral", "GetDeferral");
  return com::S_OK;
}

void TDeferrals::Settle(std::function<void()> aThen) {
  if (fState->settled) return;
  fState->settled = true;
  fState->then = std::move(aThen);
  fState->AnswerWhenDone();
}

HRESULT TDeferral::Complete() {
  // A second Complete must not lower the count again: with two deferrals open it would reach 0 and
  // release the answer while the other is still pending.
  if (fCompleted) return com::kInvalidState;
  fCompleted = true;
  --fState->open;
  RecordCall("ICoreWebView2Deferral", "Complete", {{QStringLiteral("open"), fState->open}});
  fState->AnswerWhenDone();
  return com::S_OK;
}

}  // namespace webview2::runtime
