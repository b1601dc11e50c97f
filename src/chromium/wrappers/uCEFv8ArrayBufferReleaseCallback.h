#pragma once
// The callback an array buffer value carries, as the runtime hands it back.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFv8Interfaces.h"

class TCefv8ArrayBufferReleaseCallbackRef : public TCefBaseRefCountedRef,
                                            public virtual ICefv8ArrayBufferReleaseCallback {
 public:
  explicit TCefv8ArrayBufferReleaseCallbackRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  void ReleaseBuffer(void* aBuffer) override;

  [[nodiscard]] static TRefPtr<ICefv8ArrayBufferReleaseCallback> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_v8array_buffer_release_callback_t* S() const {
    return Data<cef_v8array_buffer_release_callback_t>();
  }
};
