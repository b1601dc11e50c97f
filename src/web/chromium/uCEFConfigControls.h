#pragma once
// The few controls the Chromium settings dialog needs beyond the class
// library's: a group box of radio buttons with one item index, a list box with
// a check box on every row, and a gesture preview that plays a point list.
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

#include "platform/vcl/ListControls.h"
#include "platform/vcl/RadioButton.h"

class TRadioGroup : public TGroupBox {
 public:
  explicit TRadioGroup(TComponent* AOwner);

  // One radio button per item, stacked under the caption.
  void SetItems(const QStringList& aItems);
  // Replaces one item's text in place; nothing outside the items.
  void SetItemText(int aIndex, const QString& aText);
  QStringList Items() const;
  int ItemCount() const { return static_cast<int>(FButtons.size()); }
  // -1: none checked.
  int ItemIndex() const;
  // Checks that item alone (-1: none) and raises OnClick when the choice changed.
  void SetItemIndex(int aIndex);
  TRadioButton* Button(int aIndex) const;

 protected:
  void Resize() override;

 private:
  void PlaceButtons();

  std::vector<TRadioButton*> FButtons;
  int FLastIndex = -1;
};

class TCheckListBox : public TListBox {
 public:
  explicit TCheckListBox(TComponent* AOwner);

  bool Checked(int aIndex) const;
  void SetChecked(int aIndex, bool aValue);
  // Unchecks every row.
  void ClearChecks();
  // Space or a click on the box toggles the row.
  void Toggle(int aIndex);

 protected:
  void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void KeyPress(QChar& aKey) override;

 private:
  std::vector<bool> FChecks;
};

class TGesturePreview : public TWinControl {
 public:
  explicit TGesturePreview(TComponent* AOwner);

  // The gesture shown: its points in a 100 by 100 box.
  void SetGesture(int aGestureID, const std::vector<TPoint>& aPoints);
  int GestureID() const { return FGestureID; }
  const std::vector<TPoint>& Points() const { return FPoints; }
  // Draws the path point by point from its start, then holds it.
  void StartAnimation();
  bool Animating() const { return FTimer.isActive(); }
  // How many points are drawn so far.
  int Step() const { return FStep; }

 protected:
  void PaintWindow(gfx::HDC aDC) override;

 private:
  void Advance();

  QTimer FTimer;
  std::vector<TPoint> FPoints;
  int FGestureID = 0;
  int FStep = 0;
};
