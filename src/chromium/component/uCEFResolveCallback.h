#pragma once
// The answer of one host name resolution: the Own structure turns the runtime's
// call into OnResolveCompleted, the Custom form hands it to the browser component
// once.
#include <QStringList>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class TCefResolveCallbackOwn : public TCefBaseRefCountedOwn, public virtual ICefResolveCallback {
 public:
  TCefResolveCallbackOwn();
  void OnResolveCompleted(cef_errorcode_t, const QStringList&) override {}
};

class TCefCustomResolveCallback final : public TCefResolveCallbackOwn {
 public:
  explicit TCefCustomResolveCallback(TCefEventsCellRef aEvents);
  ~TCefCustomResolveCallback() override;
  // Only the first call reaches the component; a failure there is reported here.
  void OnResolveCompleted(cef_errorcode_t aResult, const QStringList& aResolvedIps) override;

 private:
  TCefEventsLink FEvents;
};
