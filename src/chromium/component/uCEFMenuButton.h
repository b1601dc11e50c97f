#pragma once
// A label button that opens a menu.
#include "chromium/component/uCEFLabelButton.h"

class ICefMenuButtonDelegate;

class TCefMenuButtonRef : public TCefLabelButtonRef, public virtual ICefMenuButton {
 public:
  explicit TCefMenuButtonRef(void* aData) : TCefLabelButtonRef(aData) {}
  void ShowMenu(const TRefPtr<ICefMenuModel>& aMenuModel, const TCefPoint& aScreenPoint,
                TCefMenuAnchorPosition aAnchorPosition) override;
  void TriggerMenu() override;

  [[nodiscard]] static TRefPtr<ICefMenuButton> UnWrap(void* aData);
  // A new menu button; null for a null delegate or when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefMenuButton> CreateMenuButton(const TRefPtr<ICefMenuButtonDelegate>& aDelegate,
                                                                const QString& aText);

 private:
  [[nodiscard]] cef_menu_button_t* S() const { return Data<cef_menu_button_t>(); }
};
