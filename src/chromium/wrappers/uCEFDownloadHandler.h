#pragma once
// The download handler: whether a page's download may happen, where it is saved,
// and how it goes. The Own object lets every download happen and ignores the
// rest; the Custom one forwards each call to the browser component.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class TCefDownloadHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefDownloadHandler {
 public:
  TCefDownloadHandlerOwn();
  bool CanDownload(const TRefPtr<ICefBrowser>& aBrowser, const QString& aUrl, const QString& aRequestMethod) override;
  void OnBeforeDownload(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDownloadItem>& aDownloadItem,
                        const QString& aSuggestedName, const TRefPtr<ICefBeforeDownloadCallback>& aCallback) override;
  void OnDownloadUpdated(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDownloadItem>& aDownloadItem,
                         const std::shared_ptr<ICefDownloadItemCallback>& aCallback) override;
  void RemoveReferences() override {}
};

// The Own answers once the component is gone or RemoveReferences ran. Nothing is
// caught here: the static functions report at the runtime's edge.
class TCustomDownloadHandler : public TCefDownloadHandlerOwn {
 public:
  explicit TCustomDownloadHandler(TCefEventsCellRef aEvents);
  bool CanDownload(const TRefPtr<ICefBrowser>& aBrowser, const QString& aUrl, const QString& aRequestMethod) override;
  void OnBeforeDownload(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDownloadItem>& aDownloadItem,
                        const QString& aSuggestedName, const TRefPtr<ICefBeforeDownloadCallback>& aCallback) override;
  void OnDownloadUpdated(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDownloadItem>& aDownloadItem,
                         const std::shared_ptr<ICefDownloadItemCallback>& aCallback) override;
  void RemoveReferences() override { FEvents.RemoveReferences(); }

 private:
  TCefEventsLink FEvents;
};
