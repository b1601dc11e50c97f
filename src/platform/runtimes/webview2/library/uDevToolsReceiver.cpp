#include "platform/runtimes/webview2/library/uDevToolsReceiver.h"

#include "platform/runtimes/webview2/library/uValues.h"

namespace webview2::runtime {

void TDevToolsReceiver::Close() {
  fClosed = true;
  fReceived.Clear();
}

HRESULT TDevToolsReceiver::add_DevToolsProtocolEventReceived(
    ICoreWebView2DevToolsProtocolEventReceivedEventHandler* aHandler, EventRegistrationToken* aToken) {
  if (fClosed) return com::kInvalidState;
  const HRESULT result = fReceived.Add(aHandler, aToken);
  if (com::Succeeded(result))
    RecordCall("ICoreWebView2DevToolsProtocolEventReceiver", "add_DevToolsProtocolEventReceived",
               {{QStringLiteral("eventName"), fEventName}});
  return result;
}

HRESULT TDevToolsReceiver::remove_DevToolsProtocolEventReceived(EventRegistrationToken aToken) {
  return fReceived.Remove(aToken);
}

}  // namespace webview2::runtime
