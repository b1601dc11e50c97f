#pragma once
// The class library's standard scroll bar: a windowed control over Qt's scroll bar,
// which does the input (arrows, track, thumb drag, wheel), painted by the style
// services so that the active style's colours show on it. Its range counts as the
// class library counts it: positions run from Min to Max - PageSize + 1, so a page
// of PageSize fits between Min and Max. Main thread only.
#include "platform/vcl/Controls.h"

class TStyledScrollBarWidget;

class TScrollBar : public TWinControl {
 public:
  enum class TKind { Horizontal, Vertical };

  explicit TScrollBar(TComponent* AOwner);
  ~TScrollBar() override;

  TKind Kind() const { return FKind; }
  void SetKind(TKind aValue);
  int Min() const { return FMin; }
  int Max() const { return FMax; }
  int Position() const { return FPosition; }
  int PageSize() const { return FPageSize; }
  // The position kept inside the range; OnChange when it moved.
  void SetPosition(int aValue);
  // A page larger than the range is refused (false, nothing changed).
  [[nodiscard]] bool SetPageSize(int aValue);
  // A maximum below the minimum, or one that leaves no room for the page, is
  // refused (false, nothing changed); the position is kept inside the new range,
  // OnChange when it moved.
  [[nodiscard]] bool SetParams(int aPosition, int aMin, int aMax);
  [[nodiscard]] bool SetMax(int aValue) { return SetParams(FPosition, FMin, aValue); }
  int SmallChange() const { return FSmallChange; }
  void SetSmallChange(int aValue);
  int LargeChange() const { return FLargeChange; }
  void SetLargeChange(int aValue);
  // The bar's own sunken 3D edge; a bar laid into a container of its own has none.
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool aValue) { FCtl3D = aValue; }

  // Qt's scroll bar inside (for the window layer's tests).
  QWidget* BarWidget() const;

  // The position changed, by the user or by code.
  TNotifyEvent OnChange;

 protected:
  void Resize() override;
  void WndProc(TMessage& aMessage) override;

 private:
  friend class TStyledScrollBarWidget;
  // The Qt bar takes the range, page and position.
  void Apply();
  void PositionFromBar(int aValue);

  // Qt owns it as a child of the control's widget; it is freed with the control.
  TStyledScrollBarWidget* FBar;
  TKind FKind = TKind::Horizontal;
  int FMin = 0;
  int FMax = 100;
  int FPosition = 0;
  int FPageSize = 0;
  int FSmallChange = 1;
  int FLargeChange = 1;
  bool FCtl3D = true;
  bool FApplying = false;
};
