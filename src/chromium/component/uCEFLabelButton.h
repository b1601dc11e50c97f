/*
 * Declares the wrapper that shows a label button of the runtime as an ICefLabelButton. The
 * overridden operations reach the runtime through S(), while the two static methods produce
 * wrappers, one from an existing structure and one from a newly made button.
 */
#pragma once
// A button with a text and pictures.
#include "chromium/component/uCEFButton.h"

// Named here only inside a reference parameter, so this declaration is enough; the source file
// includes the full interface.
class ICefButtonDelegate;

class TCefLabelButtonRef : public TCefButtonRef, public virtual ICefLabelButton {
 public:
  explicit TCefLabelButtonRef(void* aData) : TCefButtonRef(aData) {}
  TRefPtr<ICefMenuButton> AsMenuButton() override;
  void SetText(const QString& aText) override;
  QString GetText() override;
  void SetImage(TCefButtonState aButtonState, const TRefPtr<ICefImage>& aImage) override;
  TRefPtr<ICefImage> GetImage(TCefButtonState aButtonState) override;
  void SetTextColor(TCefButtonState aForState, TCefColor aColor) override;
  void SetEnabledTextColors(TCefColor aColor) override;
  void SetFontList(const QString& aFontList) override;
  void SetHorizontalAlignment(TCefHorizontalAlignment aAlignment) override;
  void SetMinimumSize(const TCefSize& aSize) override;
  void SetMaximumSize(const TCefSize& aSize) override;

  [[nodiscard]] static TRefPtr<ICefLabelButton> UnWrap(void* aData);
  // A new label button; null for a null delegate or when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefLabelButton> CreateLabelButton(const TRefPtr<ICefButtonDelegate>& aDelegate,
                                                                  const QString& aText);

 private:
  // Views the base's stored pointer as the label button's structure, whose functions take that
  // same pointer as their first argument.
  [[nodiscard]] cef_label_button_t* S() const { return Data<cef_label_button_t>(); }
};
