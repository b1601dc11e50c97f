#pragma once
// The class library's combo box: a closed box showing the current item (or, in
// the drop-down style, an edit the user types into) with a drop-down button, and
// a list that drops down under it. Items are texts, each with an object value beside it. Owner-drawn
// styles paint every item (in the box and in the list) through DrawItem; the
// others write the item's text. The window is made when the box first gets a
// parent (CreateWnd), as the class library makes it; what waits for the window
// hooks in there. A choice by the user raises OnChange, then OnSelect; one by
// code raises nothing. Main thread only.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"

// csDropDown takes typed text besides the list's items (a typed text leaves no
// current item); the other styles only offer the list.
enum TComboBoxStyle { csDropDownList, csOwnerDrawFixed, csDropDown };

class TComboPopup;
class TEdit;

class TCustomComboBox : public TWinControl {
 public:
  explicit TCustomComboBox(TComponent* AOwner);
  ~TCustomComboBox() override;
  // A box placed in a parent gets its window.
  void SetParent(TWinControl* aParent) override;

  // --- Items
  int ItemCount() const { return static_cast<int>(FItems.size()); }
  QString ItemText(int aIndex) const;
  std::intptr_t ItemObject(int aIndex) const;
  int AddItem(const QString& aText, std::intptr_t aObject = 0);
  void DeleteItem(int aIndex);
  void ClearItems();
  const QStringList& Items() const { return FItems; }
  // Between the two calls changes of the items draw nothing (nested).
  void BeginItemsUpdate() { ++FItemsUpdate; }
  void EndItemsUpdate();

  // -1: no current item.
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int aIndex);
  // The current item's text, empty without one; in the drop-down style the
  // edit's text, typed or chosen.
  QString Text() const;
  // The drop-down style's edit text, raising nothing; the other styles ignore it.
  void SetText(const QString& aValue);

  TComboBoxStyle Style() const { return FStyle; }
  void SetStyle(TComboBoxStyle aValue);
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int aValue);
  int DropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int aValue) { FDropDownCount = std::max(aValue, 1); }
  TFont& Font() { return FFont; }
  // The canvas of the item being drawn; outside item drawing, one to measure
  // text with in the box's font.
  TCanvas& Canvas();

  bool WindowCreated() const { return FWindowCreated; }
  bool DroppedDown() const;
  void SetDroppedDown(bool aValue);

  // Paints one item (owner-drawn styles) on Canvas().
  std::function<void(TWinControl* Control, int Index, const TRect& Rect, TOwnerDrawState State)> OnDrawItem;
  TNotifyEvent OnChange, OnSelect, OnDropDown, OnCloseUp;

  // Paints item aIndex into aDC as the list shows it (the drop-down list draws
  // its rows with it).
  void PaintItem(gfx::HDC aDC, int aIndex, const TRect& aRect, TOwnerDrawState aState);

 protected:
  // Makes the window; descendants add what waits for it after the inherited one.
  virtual void CreateWnd();
  // The owner-drawn styles call OnDrawItem, the others write the text; the
  // canvas brush and font colour are set for the item's state already.
  virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
  virtual void Change();
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void KeyDown(int& aKey, TShiftState aShift) override;
  void Resize() override;

 private:
  friend class TComboPopup;
  // The user chose an item (from the list or by key).
  void ChooseByUser(int aIndex);
  int ButtonWidth() const;
  // The drop-down style's edit over the text area.
  void MakeEdit();
  void PlaceEdit();
  void SetEditText(const QString& aValue);

  QStringList FItems;
  std::vector<std::intptr_t> FObjects;
  int FItemIndex = -1;
  TComboBoxStyle FStyle = csDropDownList;
  int FItemHeight = 16;
  int FDropDownCount = 8;
  int FItemsUpdate = 0;
  bool FWindowCreated = false;
  TFont FFont;
  QImage FMeasureSurface{1, 1, QImage::Format_RGB32};
  std::unique_ptr<gfx::TDeviceContext> FMeasureDC;
  std::unique_ptr<TCanvas> FMeasureCanvas;
  std::unique_ptr<TCanvas> FItemCanvas;
  std::unique_ptr<TComboPopup> FPopup;
  TEdit* FEdit = nullptr;  // owned by the box; drop-down style only
  bool FSettingEditText = false;
};

class TComboBox : public TCustomComboBox {
 public:
  using TCustomComboBox::TCustomComboBox;
};
