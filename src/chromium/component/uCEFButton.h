/*
 * Declares the counted wrapper that adds a button's operations to those of a view and keeps no
 * fields of its own.
 */
#pragma once
// A button of the runtime's Views framework.
#include "chromium/component/uCEFView.h"

class TCefButtonRef : public TCefViewRef, public virtual ICefButton {
 public:
  explicit TCefButtonRef(void* aData) : TCefViewRef(aData) {}
  TRefPtr<ICefLabelButton> AsLabelButton() override;
  void SetState(TCefButtonState aState) override;
  TCefButtonState GetState() override;
  void SetInkDropEnabled(bool aEnabled) override;
  void SetTooltipText(const QString& aTooltipText) override;
  void SetAccessibleName(const QString& aName) override;

  [[nodiscard]] static TRefPtr<ICefButton> UnWrap(void* aData);

 private:
  // Reads the pointer held by the base as a button's structure.
  [[nodiscard]] cef_button_t* S() const { return Data<cef_button_t>(); }
};
