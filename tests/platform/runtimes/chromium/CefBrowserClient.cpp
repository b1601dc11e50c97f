/*
 * Fills the callback slots of a CEF client and its three handlers with captureless lambdas that
 * write each call into one shared log. The runtime asks the client for a handler, calls the
 * handler's slot, and the lambda finds its object from the raw struct pointer and goes through
 * Owner to Note. Callbacks and the test thread meet in the log, the two thread flags and the kept
 * browser, all guarded by Lock. A test waits on the log with WaitFor and has to give the kept
 * browser back through LetBrowserGo or the destructor.
 */
#include "CefBrowserClient.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "CefTestStrings.h"

TLifeSpan::TLifeSpan() {
  Struct.on_after_created = [](cef_life_span_handler_t* aSelf, cef_browser_t* aBrowser) {
    TBrowserClient* owner = ObjectOf<TLifeSpan>(aSelf)->Owner;
    // Null is passed for the browser so that Note does not release it: this reference is kept in
    // Browser. Note has to return before the lock is taken here, because it locks the same
    // non-recursive mutex.
    owner->Note(QStringLiteral("on_after_created"), nullptr);
    const std::lock_guard lock(owner->Lock);
    owner->Browser = aBrowser;
  };
  Struct.do_close = [](cef_life_span_handler_t* aSelf, cef_browser_t* aBrowser) {
    TBrowserClient* owner = ObjectOf<TLifeSpan>(aSelf)->Owner;
    owner->Note(QStringLiteral("do_close"), aBrowser);
    return owner->DoCloseAnswer;
  };
  Struct.on_before_close = [](cef_life_span_handler_t* aSelf, cef_browser_t* aBrowser) {
    ObjectOf<TLifeSpan>(aSelf)->Owner->Note(QStringLiteral("on_before_close"), aBrowser);
  };
}

TLoad::TLoad() {
  Struct.on_loading_state_change = [](cef_load_handler_t* aSelf, cef_browser_t* aBrowser, int aLoading, int,
                                      int) {
    ObjectOf<TLoad>(aSelf)->Owner->Note(QStringLiteral("on_loading_state_change %1").arg(aLoading), aBrowser);
  };
  Struct.on_load_start = [](cef_load_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                            cef_transition_type_t) {
    // The frame is asked before Note is called, since Note gives its reference back.
    const bool main = aFrame != nullptr && aFrame->is_main(aFrame);
    ObjectOf<TLoad>(aSelf)->Owner->Note(QStringLiteral("on_load_start %1").arg(main ? "main" : "?"), aBrowser,
                                        aFrame);
  };
  Struct.on_load_end = [](cef_load_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame, int aStatus) {
    ObjectOf<TLoad>(aSelf)->Owner->Note(QStringLiteral("on_load_end %1").arg(aStatus), aBrowser, aFrame);
  };
}

TDisplay::TDisplay() {
  Struct.on_address_change = [](cef_display_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                const cef_string_t* aUrl) {
    ObjectOf<TDisplay>(aSelf)->Owner->Note(QStringLiteral("on_address_change ") + Text(*aUrl), aBrowser, aFrame);
  };
  Struct.on_title_change = [](cef_display_handler_t* aSelf, cef_browser_t* aBrowser, const cef_string_t* aTitle) {
    ObjectOf<TDisplay>(aSelf)->Owner->Note(QStringLiteral("on_title_change ") + Text(*aTitle), aBrowser);
  };
}

TBrowserClient::TBrowserClient() {
  // The handlers are members of the client, so these plain pointers stay valid as long as the
  // handlers do. They must be set before a callback arrives.
  LifeSpan.Owner = this;
  Load.Owner = this;
  Display.Owner = this;
  Struct.get_life_span_handler = [](cef_client_t* aSelf) { return ObjectOf<TBrowserClient>(aSelf)->LifeSpan.Give(); };
  Struct.get_load_handler = [](cef_client_t* aSelf) { return ObjectOf<TBrowserClient>(aSelf)->Load.Give(); };
  Struct.get_display_handler = [](cef_client_t* aSelf) { return ObjectOf<TBrowserClient>(aSelf)->Display.Give(); };
}

TBrowserClient::~TBrowserClient() { LetBrowserGo(); }

void TBrowserClient::Note(const QString& aCall, cef_browser_t* aBrowser, cef_frame_t* aFrame) {
  const bool onUi = cef_currently_on(TID_UI) != 0;
  const bool onTest = ThisThreadId() == TestThread;
  // References go back before the call is logged, so a test woken by the entry can already count
  // them as returned. It also keeps foreign release code outside the lock.
  if (aFrame != nullptr) aFrame->base.release(&aFrame->base);
  if (aBrowser != nullptr) aBrowser->base.release(&aBrowser->base);
  {
    const std::lock_guard lock(Lock);
    Calls << aCall;
    // Both flags only ever turn false: one callback on the wrong thread is remembered to the end.
    AllOnUi = AllOnUi && onUi;
    NoneOnTestThread = NoneOnTestThread && !onTest;
  }
  Changed.notify_all();
}

bool TBrowserClient::WaitFor(const QString& aCall) {
  std::unique_lock lock(Lock);
  return Changed.wait_for(lock, std::chrono::seconds(5), [&] {
    // Matches by prefix over the whole log, so "on_load_end" finds "on_load_end 200", and a call
    // noted before the wait began ends it at once.
    return std::any_of(Calls.cbegin(), Calls.cend(), [&](const QString& c) { return c.startsWith(aCall); });
  });
}

QStringList TBrowserClient::NotedCalls() {
  const std::lock_guard lock(Lock);
  return Calls;
}

void TBrowserClient::LetBrowserGo() {
  cef_browser_t* browser = nullptr;
  {
    const std::lock_guard lock(Lock);
    // Taking the pointer out under the lock makes a second call, such as the destructor's, find
    // null and release nothing.
    browser = std::exchange(Browser, nullptr);
  }
  if (browser != nullptr) browser->base.release(&browser->base);
}
