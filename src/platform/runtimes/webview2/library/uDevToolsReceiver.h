#pragma once
// The receiver of one DevTools event of one browser, named when the owner asked for
// it: the handlers of that event, dropped when the browser closes. The events of that
// name the page raises come later, from the owner's loop, once someone subscribes.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2CoreWebViewEvents.h"
#include "platform/runtimes/webview2/library/uDelivery.h"
#include "platform/runtimes/webview2/library/uEventRegistry.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"

#include <QString>

namespace webview2::runtime {

class TDevToolsReceiver final : public com::TComObject<TDevToolsReceiver, ICoreWebView2DevToolsProtocolEventReceiver> {
 public:
  // aView is the sender of the events: the browser that owns the receiver and closes
  // it before it goes.
  TDevToolsReceiver(QString aEventName, std::uint64_t aOwnerThread, ICoreWebView2* aView,
                    qsizetype aEvents);

  [[nodiscard]] const QString& EventName() const { return fEventName; }
  // The browser closed: its handlers go and no new one is taken.
  void Close();

  HRESULT add_DevToolsProtocolEventReceived(ICoreWebView2DevToolsProtocolEventReceivedEventHandler* aHandler,
                                            EventRegistrationToken* aToken) override;
  HRESULT remove_DevToolsProtocolEventReceived(EventRegistrationToken aToken) override;

 private:
  TLiveObject fLive;
  const QString fEventName;
  TDelivery fDelivery;
  ICoreWebView2* const fView;
  qsizetype fEvents;  // how many the page raises at the first subscription
  bool fClosed = false;
  TEventRegistry<ICoreWebView2DevToolsProtocolEventReceivedEventHandler> fReceived;
};

}  // namespace webview2::runtime
