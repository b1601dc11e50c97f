#pragma once
// Event arguments made through the scripted runtime's test export, as the runtime
// raises them, and the state of their answer.
#include "platform/runtimes/webview2/WebView2TestExports.h"
#include "platform/runtimes/webview2/WebView2TestObjects.h"

#include <gtest/gtest.h>

namespace webview2test {

template <typename I>
[[nodiscard]] com::TComPtr<I> MakeEventArgs(TEventArgsKind aKind, const QString& aUri) {
  const auto make = RuntimeExport<TQuillWebView2TestMakeEventArgs>(kQuillWebView2TestMakeEventArgsName);
  com::TComPtr<IUnknown> made;
  if (!make || make(static_cast<std::int32_t>(aKind), Wide(aUri), made.Put()) != com::S_OK) return {};
  return made.template As<I>();
}

struct TAnswerState {
  std::int32_t open = -1;
  bool answered = false;
};

[[nodiscard]] inline TAnswerState AnswerState(IUnknown* aArgs) {
  const auto state = RuntimeExport<TQuillWebView2TestEventArgsState>(kQuillWebView2TestEventArgsStateName);
  TAnswerState read;
  BOOL answered = 0;
  EXPECT_EQ(state ? state(aArgs, &read.open, &answered) : com::E_FAIL, com::S_OK);
  read.answered = answered != 0;
  return read;
}

// The handlers have run.
inline void Settle(IUnknown* aArgs) {
  const auto settle = RuntimeExport<TQuillWebView2TestSettleEventArgs>(kQuillWebView2TestSettleEventArgsName);
  EXPECT_EQ(settle ? settle(aArgs) : com::E_FAIL, com::S_OK);
}

}  // namespace webview2test
