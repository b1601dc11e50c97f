#pragma once
// Hears the runtime's media router: the devices (sinks) it found, the casts
// (routes) it runs, their states and their messages. The Own structure turns the
// runtime's calls into operations; the Custom form hands them to the component.
#include <QString>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFChromiumEvents.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "chromium/wrappers/uCEFTypes.h"

class TCefMediaObserverOwn : public TCefBaseRefCountedOwn {
 public:
  TCefMediaObserverOwn();
  virtual void OnSinks(const TCefMediaSinkArray&) {}
  virtual void OnRoutes(const TCefMediaRouteArray&) {}
  virtual void OnRouteStateChanged(const TRefPtr<ICefMediaRoute>&, TCefMediaRouteConnectionState) {}
  virtual void OnRouteMessageReceived(const TRefPtr<ICefMediaRoute>&, const QString&) {}
};

// A failure in the component is reported under the operation's name and goes no
// further.
class TCustomMediaObserver final : public TCefMediaObserverOwn {
 public:
  explicit TCustomMediaObserver(TCefEventsCellRef aEvents);
  ~TCustomMediaObserver() override;
  void OnSinks(const TCefMediaSinkArray& aSinks) override;
  void OnRoutes(const TCefMediaRouteArray& aRoutes) override;
  void OnRouteStateChanged(const TRefPtr<ICefMediaRoute>& aRoute, TCefMediaRouteConnectionState aState) override;
  void OnRouteMessageReceived(const TRefPtr<ICefMediaRoute>& aRoute, const QString& aMessage) override;
  // The component let the observer go: later calls reach nobody.
  void RemoveReferences() { FEvents.RemoveReferences(); }

 private:
  TCefEventsLink FEvents;
};
