/*
 * Keeps the handlers of one named DevTools event and raises the page's events to them from the
 * owner's loop. The first subscription that succeeds posts one task for each of fEvents and leaves
 * the count at 0, so later ones post nothing. Close sets fClosed, which both new subscriptions and
 * tasks already posted test.
 */
#include "platform/runtimes/webview2/library/uDevToolsReceiver.h"

#include "platform/runtimes/webview2/library/uNavigationArgs.h"
#include "platform/runtimes/webview2/library/uValues.h"

namespace webview2::runtime {

TDevToolsReceiver::TDevToolsReceiver(QString aEventName, std::uint64_t aOwnerThread, ICoreWebView2* aView,
                                     qsizetype aEvents)
    : fEventName(std::move(aEventName)), fDelivery(aOwnerThread), fView(aView), fEvents(aEvents) {}

void TDevToolsReceiver::Close() {
  fClosed = true;
  fReceived.Clear();
}

HRESULT TDevToolsReceiver::add_DevToolsProtocolEventReceived(
    ICoreWebView2DevToolsProtocolEventReceivedEventHandler* aHandler, EventRegistrationToken* aToken) {
  if (fClosed) return com::kInvalidState;
  // A failed registration returns before the count is touched, so the events wait for a
  // subscription that succeeds.
  const HRESULT result = fReceived.Add(aHandler, aToken);
  if (com::Failed(result)) return result;
  RecordCall("ICoreWebView2DevToolsProtocolEventReceiver", "add_DevToolsProtocolEventReceived",
             {{QStringLiteral("eventName"), fEventName}});
  // The first subscription lets the page's events of this name go, each to every
  // handler subscribed by the time it is raised.
  for (; fEvents > 0; --fEvents) {
    (void)fDelivery.Later(this, [this] {
      // The browser may close between the post and this run, and fView, a plain pointer, must not
      // be used after that.
      if (fClosed) return;
      const auto args = com::MakeComObject<TOpaqueArgs<ICoreWebView2DevToolsProtocolEventReceivedEventArgs>>();
      fReceived.Raise([&](ICoreWebView2DevToolsProtocolEventReceivedEventHandler* aHandler) {
        (void)aHandler->Invoke(fView, args.Get());
      });
    });
  }
  return result;
}

HRESULT TDevToolsReceiver::remove_DevToolsProtocolEventReceived(EventRegistrationToken aToken) {
  RecordCall("ICoreWebView2DevToolsProtocolEventReceiver", "remove_DevToolsProtocolEventReceived",
             {{QStringLiteral("eventName"), fEventName}});
  return fReceived.Remove(aToken);
}

}  // namespace webview2::runtime
