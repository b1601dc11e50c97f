#pragma once
// A drop-down list of twenty named colours, each drawn with a swatch of its
// colour before its translated name. The list is filled, and the selection
// applied, once the box has its window; before that Selected answers the
// value last set.
#include "platform/vcl/ComboBox.h"

class TColorComboBox : public TCustomComboBox {
 public:
  explicit TColorComboBox(TComponent* AOwner);

  // Fills the list with the twenty colours (later, when the window does not
  // exist yet).
  void PopulateList();
  TColor GetColor(int Index) const { return static_cast<TColor>(ItemObject(Index)); }
  QString GetColorName(int Index) const { return ItemText(Index); }
  // An item has the same red, green and blue bytes.
  bool KnownColor(TColor aColor) const { return ColorSearch(aColor) >= 0; }

  // Without a window, the value last set; with one, the current item's colour,
  // or the system colour of index 0 (0xFF000000) when no item is current.
  TColor Selected() const;
  void SetSelected(TColor aColor);
  // The swatch colours shown for clDefault and clNone.
  TColor DefaultColorColor() const { return FDefaultColorColor; }
  void SetDefaultColorColor(TColor aValue);
  TColor NoneColorColor() const { return FNoneColorColor; }
  void SetNoneColorColor(TColor aValue);

 protected:
  void CreateWnd() override;
  void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;

 private:
  // The last item with the same low 24 bits, -1 when none.
  int ColorSearch(TColor aColor) const;

  bool FNeedToPopulate = false;
  bool FNeedToSetSelected = false;
  TColor FDefaultColorColor = clBlack;
  TColor FNoneColorColor = clBlack;
  TColor FSelectedColor = clBlack;
};
