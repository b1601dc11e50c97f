#pragma once
// A download as the runtime reports it: its state, figures, times and names.
#include <QString>

#include <cstdint>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "foundation/uRecordTypes.h"
#include "platform/runtimes/chromium/capi/cef_menu_download_dialogs.h"

class ICefDownloadItem : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool IsValid() = 0;
  [[nodiscard]] virtual bool IsInProgress() = 0;
  [[nodiscard]] virtual bool IsComplete() = 0;
  [[nodiscard]] virtual bool IsCanceled() = 0;
  // Bytes per second.
  [[nodiscard]] virtual std::int64_t GetCurrentSpeed() = 0;
  [[nodiscard]] virtual int GetPercentComplete() = 0;
  [[nodiscard]] virtual std::int64_t GetTotalBytes() = 0;
  [[nodiscard]] virtual std::int64_t GetReceivedBytes() = 0;
  // The runtime's records with each field clamped into range first.
  [[nodiscard]] virtual TDateTime GetStartTime() = 0;
  [[nodiscard]] virtual TDateTime GetEndTime() = 0;
  [[nodiscard]] virtual QString GetFullPath() = 0;
  [[nodiscard]] virtual std::uint32_t GetId() = 0;
  [[nodiscard]] virtual QString GetUrl() = 0;
  [[nodiscard]] virtual QString GetOriginalUrl() = 0;
  [[nodiscard]] virtual QString GetSuggestedFileName() = 0;
  [[nodiscard]] virtual QString GetContentDisposition() = 0;
  [[nodiscard]] virtual QString GetMimeType() = 0;

 protected:
  ~ICefDownloadItem() = default;
};

class TCefDownLoadItemRef : public TCefBaseRefCountedRef, public virtual ICefDownloadItem {
 public:
  explicit TCefDownLoadItemRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsValid() override;
  bool IsInProgress() override;
  bool IsComplete() override;
  bool IsCanceled() override;
  std::int64_t GetCurrentSpeed() override;
  int GetPercentComplete() override;
  std::int64_t GetTotalBytes() override;
  std::int64_t GetReceivedBytes() override;
  TDateTime GetStartTime() override;
  TDateTime GetEndTime() override;
  QString GetFullPath() override;
  std::uint32_t GetId() override;
  QString GetUrl() override;
  QString GetOriginalUrl() override;
  QString GetSuggestedFileName() override;
  QString GetContentDisposition() override;
  QString GetMimeType() override;

  [[nodiscard]] static TRefPtr<ICefDownloadItem> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_download_item_t* S() const { return Data<cef_download_item_t>(); }
};
