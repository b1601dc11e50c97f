#pragma once
// The menu item of the program's menus: it measures itself by the system
// style's menu parts (or, without them, by the classic rules scaled to the
// pixels per inch of the menu's monitor) and draws in the screen's menu font
// size. The own HTML engine derives its select-box item from it.
#include "platform/vcl/Menus.h"

class TMenuItemEx : public TMenuItem {
 public:
  using TMenuItem::TMenuItem;

  void AdvancedDrawItem(TCanvas& ACanvas, const TRect& ARect, TOwnerDrawState State, bool TopLevel) override;
  void MeasureItem(TCanvas& ACanvas, int& Width, int& Height) override;

  // Pixels per inch the item is measured for: those of the monitor of the
  // menu's window on hosts from 6.3 on, else the screen's.
  int GetMenuItemPPI() const;

 protected:
  void ThemedMeasureItem(TCanvas& ACanvas, int& Width, int& Height, bool TopLevel, int Ppi);
  // Draws (with DT_CALCRECT: measures into Rect) the caption as the system
  // style draws menu text.
  void DoDrawThemedText(TCanvas& ACanvas, const QString& ACaption, TRect& Rect, bool Selected, gfx::UINT Flags);

 private:
  bool IsTopLevel() const;
  // The caption followed directly by the short cut's text.
  QString MeasuredText() const;
};
