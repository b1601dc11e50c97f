#pragma once
// A layout of the runtime's Views framework: how a panel arranges its children.
#include "chromium/component/uCEFViewsInterfaces.h"
#include "chromium/wrappers/uCEFBaseRefCounted.h"

class TCefLayoutRef : public TCefBaseRefCountedRef, public virtual ICefLayout {
 public:
  explicit TCefLayoutRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  TRefPtr<ICefBoxLayout> AsBoxLayout() override;
  TRefPtr<ICefFillLayout> AsFillLayout() override;
  bool IsValid() override;

  [[nodiscard]] static TRefPtr<ICefLayout> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_layout_t* S() const { return Data<cef_layout_t>(); }
};
