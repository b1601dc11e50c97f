#pragma once
// Hears a browser's DevTools traffic: every raw message, method results, events
// and the agent coming and going. The Own structure turns the runtime's calls into
// operations; the Custom form hands them to the component. Message bytes pass as
// the runtime gave them, valid only during the call.
#include <QString>

#include <cstddef>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFBrowserHostInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class ICefBrowser;

class TCEFDevToolsMessageObserverOwn : public TCefBaseRefCountedOwn, public virtual ICefDevToolsMessageObserver {
 public:
  TCEFDevToolsMessageObserverOwn();
  // aHandled (false on entry) set to true keeps the message from the other observers.
  virtual void OnDevToolsMessage(const TRefPtr<ICefBrowser>&, const void*, std::size_t, bool&) {}
  virtual void OnDevToolsMethodResult(const TRefPtr<ICefBrowser>&, int, bool, const void*, std::size_t) {}
  virtual void OnDevToolsEvent(const TRefPtr<ICefBrowser>&, const QString&, const void*, std::size_t) {}
  virtual void OnDevToolsAgentAttached(const TRefPtr<ICefBrowser>&) {}
  virtual void OnDevToolsAgentDetached(const TRefPtr<ICefBrowser>&) {}
};

// A failure in the component is reported under the operation's name and goes no
// further.
class TCustomDevToolsMessageObserver final : public TCEFDevToolsMessageObserverOwn {
 public:
  explicit TCustomDevToolsMessageObserver(TCefEventsCellRef aEvents);
  ~TCustomDevToolsMessageObserver() override;
  void OnDevToolsMessage(const TRefPtr<ICefBrowser>& aBrowser, const void* aMessage, std::size_t aMessageSize,
                         bool& aHandled) override;
  void OnDevToolsMethodResult(const TRefPtr<ICefBrowser>& aBrowser, int aMessageId, bool aSuccess,
                              const void* aResult, std::size_t aResultSize) override;
  void OnDevToolsEvent(const TRefPtr<ICefBrowser>& aBrowser, const QString& aMethod, const void* aParams,
                       std::size_t aParamsSize) override;
  void OnDevToolsAgentAttached(const TRefPtr<ICefBrowser>& aBrowser) override;
  void OnDevToolsAgentDetached(const TRefPtr<ICefBrowser>& aBrowser) override;
  // The component let the observer go: later calls reach nobody.
  void RemoveReferences() { FEvents.RemoveReferences(); }

 private:
  TCefEventsLink FEvents;
};
