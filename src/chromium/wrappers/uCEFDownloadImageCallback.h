#pragma once
// The callback the browser component gives the runtime with an image download: the
// Own structure, and the Custom form that hands the result to the component once.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFCallbackInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class TCefDownloadImageCallbackOwn : public TCefBaseRefCountedOwn, public virtual ICefDownloadImageCallback {
 protected:
  TCefDownloadImageCallbackOwn();
};

class TCefCustomDownloadImageCallback : public TCefDownloadImageCallbackOwn {
 public:
  explicit TCefCustomDownloadImageCallback(TCefEventsCellRef aEvents);
  // The first call reaches the component, whether it then succeeds or throws; a
  // failure is reported here and goes no further.
  void OnDownloadImageFinished(const QString& aImageUrl, std::int32_t aHttpStatusCode,
                               const TRefPtr<ICefImage>& aImage) override;

 private:
  TCefEventsLink FEvents;
};
