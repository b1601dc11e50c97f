#pragma once
// The answer of a media sink asked for its device: its address, port and model.
// The Own structure turns the runtime's call into OnMediaSinkDeviceInfo, the
// Custom form hands it to the browser component once.
#include <QString>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class TCefMediaSinkDeviceInfoCallbackOwn : public TCefBaseRefCountedOwn {
 public:
  TCefMediaSinkDeviceInfoCallbackOwn();
  virtual void OnMediaSinkDeviceInfo(const QString&, int, const QString&) {}
};

class TCefCustomMediaSinkDeviceInfoCallback final : public TCefMediaSinkDeviceInfoCallbackOwn {
 public:
  explicit TCefCustomMediaSinkDeviceInfoCallback(TCefEventsCellRef aEvents);
  ~TCefCustomMediaSinkDeviceInfoCallback() override;
  // Only the first call reaches the component; a failure there is reported here.
  void OnMediaSinkDeviceInfo(const QString& aIpAddress, int aPort, const QString& aModelName) override;

 private:
  TCefEventsLink FEvents;
};
