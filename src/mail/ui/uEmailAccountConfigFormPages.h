#pragma once
// How the account form and the options dialog are laid out: pages of the tab
// header on the left with the tab body beside them and the OK/Cancel bar below,
// rows of a label and its field on each page, and the small picture buttons
// beside a list.
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"

class TColorComboBox;
class TCustomForm;
class TGenericTabBody;
class TGenericTabHeader;
class TGenericTabPage;

constexpr int kDialogFieldLeft = 170;

struct TDialogPages {
  TGenericTabHeader* Header = nullptr;
  TGenericTabBody* Body = nullptr;
  std::vector<TGenericTabPage*> Pages;
  TPanel* ButtonPnl = nullptr;
  TButton* OkBtn = nullptr;
  TButton* CancelBtn = nullptr;
};
// aCount pages; the OK button is the default one, Cancel the one Escape presses.
TDialogPages MakeDialogPages(TCustomForm& aForm, int aCount, int aButtonBarHeight);

// Rows from the top of a page, one label and its field each.
class TDialogRows {
 public:
  TDialogRows(TCustomForm& aForm, TWinControl& aParent, int aTop = 12) : FForm(aForm), FParent(aParent), FTop(aTop) {}
  TEdit* Edit(TLabel*& aLabel, int aWidth = 240);
  TComboBox* Combo(TLabel*& aLabel, int aWidth = 240);
  TColorComboBox* ColorCombo(TLabel*& aLabel, int aWidth = 160);
  // A label showing a value.
  TLabel* Text(TLabel*& aLabel);
  TCheckBox* Check();
  // A panel as wide as the parent taking aRows rows, and one at the same place.
  TPanel* Panel(int aRows);
  TPanel* PanelOver(const TPanel& aPanel);
  // The aIndex-th picture button right of a row's field.
  TSpeedButton* ButtonAfter(const TLabel& aField, int aIndex);
  void Skip() { FTop += kRowHeight; }

 private:
  static constexpr int kRowHeight = 28;
  TLabel* Label();
  TCustomForm& FForm;
  TWinControl& FParent;
  int FTop;
};

// A 24 by 24 picture button at aLeft, aTop.
TSpeedButton* MakeSideButton(TCustomForm& aForm, TWinControl& aParent, int aLeft, int aTop);
// Each button gets its 16 by 16 picture of the icon library on the button face.
void LoadSideButtonImages(std::initializer_list<std::pair<TSpeedButton*, int>> aButtons);
