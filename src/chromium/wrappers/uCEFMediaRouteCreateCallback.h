#pragma once
// The end of a route creation, which the runtime reports once: the Own structure
// and the Custom form that tells the browser component.
#include <QString>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "platform/runtimes/chromium/capi/cef_callbacks.h"

class ICefMediaRoute;

class ICefMediaRouteCreateCallback : public virtual ICefBaseRefCounted {
 public:
  virtual void OnMediaRouteCreateFinished(int aResult, const QString& aError, const TRefPtr<ICefMediaRoute>& aRoute) = 0;

 protected:
  ~ICefMediaRouteCreateCallback() = default;
};

class TCefMediaRouteCreateCallbackOwn : public TCefBaseRefCountedOwn, public virtual ICefMediaRouteCreateCallback {
 public:
  TCefMediaRouteCreateCallbackOwn();
  void OnMediaRouteCreateFinished(int, const QString&, const TRefPtr<ICefMediaRoute>&) override {}
};

// Delivers once: a second call, or one after the component went, does nothing.
class TCefCustomMediaRouteCreateCallback : public TCefMediaRouteCreateCallbackOwn {
 public:
  explicit TCefCustomMediaRouteCreateCallback(TCefEventsCellRef aEvents)
      : FEvents(std::move(aEvents), TCefEventsLink::TCalls::Once) {}
  void OnMediaRouteCreateFinished(int aResult, const QString& aError, const TRefPtr<ICefMediaRoute>& aRoute) override;

 private:
  TCefEventsLink FEvents;
};
