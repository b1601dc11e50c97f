#pragma once
// The callback through which a handler that shows a context menu itself tells
// the runtime which command was chosen, or that none was.
#include <cstdint>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "platform/runtimes/chromium/capi/cef_callbacks.h"

class ICefRunContextMenuCallback : public virtual ICefBaseRefCounted {
 public:
  virtual void Cont(int aCommandId, std::uint32_t aEventFlags) = 0;
  virtual void Cancel() = 0;

 protected:
  ~ICefRunContextMenuCallback() = default;
};

class TCefRunContextMenuCallbackRef : public TCefBaseRefCountedRef, public virtual ICefRunContextMenuCallback {
 public:
  explicit TCefRunContextMenuCallbackRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  void Cont(int aCommandId, std::uint32_t aEventFlags) override;
  void Cancel() override;

  [[nodiscard]] static TRefPtr<ICefRunContextMenuCallback> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_run_context_menu_callback_t* S() const { return Data<cef_run_context_menu_callback_t>(); }
};
