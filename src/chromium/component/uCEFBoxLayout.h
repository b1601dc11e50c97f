#pragma once
// A layout that places a panel's children in one row or column, each with its flex.
#include "chromium/component/uCEFLayout.h"

class TCefBoxLayoutRef : public TCefLayoutRef, public virtual ICefBoxLayout {
 public:
  explicit TCefBoxLayoutRef(void* aData) : TCefLayoutRef(aData) {}
  void SetFlexForView(const TRefPtr<ICefView>& aView, int aFlex) override;
  void ClearFlexForView(const TRefPtr<ICefView>& aView) override;

  [[nodiscard]] static TRefPtr<ICefBoxLayout> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_box_layout_t* S() const { return Data<cef_box_layout_t>(); }
};
