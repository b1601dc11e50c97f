#pragma once
// The runtime's two callbacks of a download: where to save it (answered during the
// event or later on the main thread), and cancelling, pausing or resuming it while
// it runs. The second is held the way the download list holds it, as the
// foundation's ICefDownloadItemCallback, and may be called from any thread.
#include <QString>

#include <memory>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "foundation/uChromiumTypes.h"
#include "platform/runtimes/chromium/capi/cef_callbacks.h"

class ICefBeforeDownloadCallback : public virtual ICefBaseRefCounted {
 public:
  // aDownloadPath goes to the runtime as it is; the caller chose it.
  virtual void Cont(const QString& aDownloadPath, bool aShowDialog) = 0;

 protected:
  ~ICefBeforeDownloadCallback() = default;
};

class TCefBeforeDownloadCallbackRef : public TCefBaseRefCountedRef, public virtual ICefBeforeDownloadCallback {
 public:
  explicit TCefBeforeDownloadCallbackRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  void Cont(const QString& aDownloadPath, bool aShowDialog) override;

  [[nodiscard]] static TRefPtr<ICefBeforeDownloadCallback> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_before_download_callback_t* S() const { return Data<cef_before_download_callback_t>(); }
};

class TCefDownloadItemCallbackRef : public TCefBaseRefCountedRef, public ICefDownloadItemCallback {
 public:
  explicit TCefDownloadItemCallbackRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  void Cancel() override;
  void Pause() override;
  void Resume() override;

  // The runtime's callback as its holders keep it: the shared pointer holds the
  // wrapper's reference, which its last owner gives back. Null for null.
  [[nodiscard]] static std::shared_ptr<ICefDownloadItemCallback> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_download_item_callback_t* S() const { return Data<cef_download_item_callback_t>(); }
};
