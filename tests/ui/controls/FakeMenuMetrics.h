#pragma once
// Menu metrics of the tests' own: a fixed menu-bar button, monitor pixels per
// inch, menu font and, when a test sets one, a system style for menus.
#include <memory>

#include "platform/vcl/Menus.h"

class TFakeMenuMetrics final : public IMenuMetrics {
 public:
  bool ButtonKnown = true;
  TSize Button{19, 19};
  int MonitorPpi = 96;
  const TWinControl* AskedFor = nullptr;
  QString FontName = QStringLiteral("DejaVu Sans");
  int FontSize = 9;
  std::shared_ptr<IStyleServices> SystemStyle;

  bool MenuBarButtonSize(TSize& aSize) override {
    if (ButtonKnown) aSize = Button;
    return ButtonKnown;
  }
  int MonitorPixelsPerInch(const TWinControl* aWindow) override {
    AskedFor = aWindow;
    return MonitorPpi;
  }
  QString MenuFontName() override { return FontName; }
  int MenuFontSize() override { return FontSize; }
  IStyleServices* SystemMenuStyle() override { return SystemStyle.get(); }
};
