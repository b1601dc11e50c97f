/*
 * Turns the callbacks of a CEF browser into lines of text that a test can wait for and compare.
 * The constructor fills the function tables of the client and its three handlers; a callback finds
 * its client again from the struct it is called with, uses up the references passed to it and
 * hands one line to Note. Note appends under FLock and wakes Wait, which searches the same list
 * from the test's thread. CreateRecordedBrowser relies on that path to learn that its browser
 * exists. The destructor lets the kept browser go, then waits for the references it lent out.
 */
#include "CefRecordingClient.h"

#include <chrono>
#include <thread>

#include "CefTestStrings.h"

namespace {

// Valid only for a struct that sits inside a TRecordingHandler, since the cast leads to the object
// around it.
template <class TStruct>
TRecordingClient* ClientOf(TStruct* aHandler) {
  return ObjectOf<TRecordingHandler<TStruct>>(aHandler)->Client;
}

// Uses up the caller's frame reference, so the frame must not be touched afterwards. A sub-frame
// named "ads" gives "ads"; one without a name gives an empty text, which leaves two spaces in the
// note.
QString FrameKind(cef_frame_t* aFrame) {
  if (aFrame == nullptr) return QStringLiteral("(none)");
  const QString kind = aFrame->is_main(aFrame) ? QStringLiteral("main") : TakeText(aFrame->get_name(aFrame));
  Release(aFrame);
  return kind;
}

}  // namespace

TRecordingClient::TRecordingClient() {
  LifeSpan.Client = Load.Client = Display.Client = this;
  LifeSpan.Struct.on_after_created = [](cef_life_span_handler_t* aSelf, cef_browser_t* aBrowser) {
    TRecordingClient* self = ClientOf(aSelf);
    {
      // The lock ends before Note is called, because Note takes the same non-recursive mutex and
      // would deadlock.
      const std::lock_guard lock(self->FLock);
      // The reference that came with aBrowser is kept, so the one held for an earlier browser has
      // to go first.
      Release(self->FBrowser);
      self->FBrowser = aBrowser;
    }
    self->Note(QStringLiteral("on_after_created"));
  };
  LifeSpan.Struct.on_before_close = [](cef_life_span_handler_t* aSelf, cef_browser_t* aBrowser) {
    Release(aBrowser);
    ClientOf(aSelf)->Note(QStringLiteral("on_before_close"));
  };
  Load.Struct.on_loading_state_change = [](cef_load_handler_t* aSelf, cef_browser_t* aBrowser, int aLoading,
                                           int aBack, int aForward) {
    Release(aBrowser);
    ClientOf(aSelf)
        ->Note(QStringLiteral("on_loading_state_change %1 %2 %3").arg(aLoading).arg(aBack).arg(aForward));
  };
  Load.Struct.on_load_start = [](cef_load_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                 cef_transition_type_t aTransition) {
    Release(aBrowser);
    ClientOf(aSelf)
        ->Note(QStringLiteral("on_load_start %1 %2").arg(FrameKind(aFrame)).arg(aTransition, 0, 16));
  };
  Load.Struct.on_load_end = [](cef_load_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                               int aStatus) {
    Release(aBrowser);
    ClientOf(aSelf)->Note(QStringLiteral("on_load_end %1 %2").arg(FrameKind(aFrame)).arg(aStatus));
  };
  Load.Struct.on_load_error = [](cef_load_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                 cef_errorcode_t aCode, const cef_string_t* aText, const cef_string_t* aUrl) {
    Release(aBrowser);
    const QString line = QStringLiteral("on_load_error %1 %2 %3 %4").arg(FrameKind(aFrame)).arg(aCode);
    // Both texts go in with one call, so a "%4" inside the error text is not taken for the place
    // of the URL.
    ClientOf(aSelf)->Note(line.arg(Text(*aText), Text(*aUrl)));
  };
  Display.Struct.on_address_change = [](cef_display_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                        const cef_string_t* aUrl) {
    Release(aBrowser);
    ClientOf(aSelf)
        ->Note(QStringLiteral("on_address_change %1 %2").arg(FrameKind(aFrame), Text(*aUrl)));
  };
  Display.Struct.on_title_change = [](cef_display_handler_t* aSelf, cef_browser_t* aBrowser,
                                      const cef_string_t* aTitle) {
    Release(aBrowser);
    ClientOf(aSelf)->Note(QStringLiteral("on_title_change ") + Text(*aTitle));
  };
  Struct.get_life_span_handler = [](cef_client_t* aSelf) { return ObjectOf<TRecordingClient>(aSelf)->LifeSpan.Give(); };
  Struct.get_load_handler = [](cef_client_t* aSelf) { return ObjectOf<TRecordingClient>(aSelf)->Load.Give(); };
  Struct.get_display_handler = [](cef_client_t* aSelf) { return ObjectOf<TRecordingClient>(aSelf)->Display.Give(); };
  // The message's name, the browser's identifier, the frame, and its first text.
  Struct.on_process_message_received = [](cef_client_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame,
                                          cef_process_id_t aSource, cef_process_message_t* aMessage) {
    cef_list_value_t* arguments = aMessage->get_argument_list(aMessage);
    // The type is asked first: an empty list, or one that starts with a number, notes an empty
    // text.
    const QString first = arguments->get_size(arguments) > 0 && arguments->get_type(arguments, 0) == VTYPE_STRING
                              ? TakeText(arguments->get_string(arguments, 0))
                              : QString();
    Release(arguments);
    const QString line = QStringLiteral("message %1 %2 %3 %4 %5")
                             .arg(TakeText(aMessage->get_name(aMessage)))
                             .arg(aBrowser != nullptr ? aBrowser->get_identifier(aBrowser) : 0)
                             .arg(FrameKind(aFrame))
                             .arg(aSource == PID_RENDERER ? "renderer" : "browser")
                             .arg(first);
    Release(aMessage);
    Release(aBrowser);
    ObjectOf<TRecordingClient>(aSelf)->Note(line);
    return 1;
  };
}

TRecordingClient::~TRecordingClient() {
  LetBrowserGo();
  // The runtime notes a browser's close before it gives the client back: the client
  // stays until every reference it handed out has come back (or a while has passed).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // One reference is the object's own, so a count above one means that someone else still holds
  // it. The handlers are members and die with the client, hence their counts matter as much as its
  // own.
  const auto lent = [this] {
    return Refs.load() > 1 || LifeSpan.Refs.load() > 1 || Load.Refs.load() > 1 || Display.Refs.load() > 1;
  };
  while (lent() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void TRecordingClient::Note(const QString& aCall) {
  std::function<void(const QString&)> hook;
  {
    const std::lock_guard lock(FLock);
    FCalls << aCall;
    // The hook is copied under the lock and run outside it, so it may itself call Calls, Browser
    // or SetOnNote. Waiters are woken before it runs, so Wait can return while the hook is still
    // busy.
    hook = FOnNote;
  }
  FChanged.notify_all();
  if (hook) hook(aCall);
}

// A Note that has already copied the old hook may still run it after this returns.
void TRecordingClient::SetOnNote(std::function<void(const QString&)> aHook) {
  const std::lock_guard lock(FLock);
  FOnNote = std::move(aHook);
}

bool TRecordingClient::Wait(const QString& aPrefix, int aMs, qsizetype aFrom, void (*aPump)()) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(aMs);
  std::unique_lock lock(FLock);
  while (true) {
    // The list is searched before the time is checked, so a line noted earlier counts and a wait
    // of 0 ms still looks once. To wait for a second event of a kind, pass the size of Calls()
    // taken before it as aFrom.
    for (qsizetype i = aFrom; i < FCalls.size(); ++i)
      if (FCalls.at(i).startsWith(aPrefix)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    if (aPump != nullptr) {
      // The pump may run callbacks that end in Note, which needs this lock. Without a pump the
      // thread sleeps in slices of 20 ms, so the deadline is looked at again even if nothing is
      // noted.
      lock.unlock();
      aPump();
      lock.lock();
    } else {
      (void)FChanged.wait_for(lock, std::chrono::milliseconds(20));
    }
  }
}

QStringList TRecordingClient::Calls() {
  const std::lock_guard lock(FLock);
  return FCalls;
}

cef_browser_t* TRecordingClient::Browser() {
  const std::lock_guard lock(FLock);
  // The reference is added under the lock, so LetBrowserGo on another thread cannot drop the last
  // one in between.
  if (FBrowser != nullptr) FBrowser->base.add_ref(&FBrowser->base);
  return FBrowser;
}

void TRecordingClient::LetBrowserGo() {
  cef_browser_t* browser = nullptr;
  {
    const std::lock_guard lock(FLock);
    // Only the pointer is swapped under the lock; the release comes after it, so a callback it
    // sets off can note its line. A second call finds null.
    browser = std::exchange(FBrowser, nullptr);
  }
  Release(browser);
}

cef_browser_t* CreateRecordedBrowser(TRecordingClient& aClient, const QString& aUrl, const cef_window_info_t* aWindow,
                                     cef_dictionary_value_t* aExtra, void (*aPump)()) {
  const cef_string_t url = View(aUrl);
  cef_browser_settings_t settings{};
  settings.size = sizeof settings;
  // A result of 1 means the request was accepted, not that the browser is there: that arrives
  // through on_after_created, which is waited for next.
  if (cef_browser_host_create_browser(aWindow, aClient.Give(), &url, &settings, aExtra, nullptr) != 1) return nullptr;
  return aClient.Wait("on_after_created", 5000, 0, aPump) ? aClient.Browser() : nullptr;
}

QString EntryLine(cef_navigation_entry_t* aEntry) {
  // The year alone decides between "done" and "pending"; a zeroed time, as of an entry not
  // completed, reads "pending".
  cef_time_t completed = aEntry->get_completion_time(aEntry);
  const QString line = QString("%1 %2 %3 %4 %5 %6")
                           .arg(TakeText(aEntry->get_url(aEntry)), TakeText(aEntry->get_title(aEntry)))
                           .arg(aEntry->get_http_status_code(aEntry))
                           .arg(aEntry->get_transition_type(aEntry), 0, 16)
                           .arg(aEntry->has_post_data(aEntry))
                           .arg(completed.year >= 2026 ? "done" : "pending");
  Release(aEntry);
  return line;
}

TEntryVisitor::TEntryVisitor() {
  Struct.visit = [](cef_navigation_entry_visitor_t* aSelf, cef_navigation_entry_t* aEntry, int aCurrent, int aIndex,
                    int aTotal) {
    auto* self = ObjectOf<TEntryVisitor>(aSelf);
    // The current entry at index 0 of 3 starts with "0/3* ". EntryLine uses up the entry's
    // reference.
    self->Lines << QString("%1/%2%3 %4").arg(aIndex).arg(aTotal).arg(aCurrent ? "*" : "").arg(EntryLine(aEntry));
    // The line is added before the count is compared, so StopAfter 1 stops at the first entry, and
    // 0 still notes one.
    return self->Lines.size() < self->StopAfter ? 1 : 0;
  };
}
