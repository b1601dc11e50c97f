#pragma once
// The runtime's callback through which an extension handler answers a request for
// an extension's resource later: with the stream holding it, or not at all.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "platform/runtimes/chromium/capi/cef_extension.h"

class ICefGetExtensionResourceCallback : public virtual ICefBaseRefCounted {
 public:
  // aStream: the runtime's stream reader holding the resource; null passes null.
  virtual void Cont(const TRefPtr<ICefBaseRefCounted>& aStream) = 0;
  virtual void Cancel() = 0;

 protected:
  ~ICefGetExtensionResourceCallback() = default;
};

class TCefGetExtensionResourceCallbackRef : public TCefBaseRefCountedRef,
                                            public virtual ICefGetExtensionResourceCallback {
 public:
  explicit TCefGetExtensionResourceCallbackRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  void Cont(const TRefPtr<ICefBaseRefCounted>& aStream) override;
  void Cancel() override;

  [[nodiscard]] static TRefPtr<ICefGetExtensionResourceCallback> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_get_extension_resource_callback_t* S() const {
    return Data<cef_get_extension_resource_callback_t>();
  }
};
