#pragma once
// The splitter bar between two docked controls: it paints a grip of raised dots
// in its middle and, while the user drags it with the left button, resizes the
// neighbouring control live (or hands each new size to its owner through
// OnUpdateSize).
#include <cstdint>
#include <functional>

#include "ui/controls/uBackBufferPanel.h"

enum TSplitterDirection { sdHorizontal, sdVertical };

using TUpdateSizeEvent = std::function<void(TObject* Sender, int aNewControlSize)>;

class TGripSplitter : public TBackBufferPanel {
 public:
  explicit TGripSplitter(TComponent* AOwner);
  void AfterConstruction() override;

  TWinControl* Control() const { return FControl; }
  void SetControl(TWinControl* aValue) { FControl = aValue; }
  int MinSize() const { return FMinSize; }
  void SetMinSize(int aValue) { FMinSize = aValue < 0 ? 0 : aValue; }
  TSplitterDirection Direction() const { return FDirection; }
  virtual void SetDirection(TSplitterDirection aValue);
  TColor BkgColor() const { return FBkgColor; }
  void SetBkgColor(TColor aValue) { FBkgColor = aValue; }
  std::uint8_t Dots() const { return FDots; }
  void SetDots(std::uint8_t aValue) { FDots = aValue; }
  bool CustomControl() const { return FCustomControl; }
  void SetCustomControl(bool aValue) { FCustomControl = aValue; }
  bool UpdatingSize() const { return FUpdatingSize; }
  void SetUpdatingSize(bool aValue) { FUpdatingSize = aValue; }

  // The drag's state, for owners and descendants that look at it.
  int MaxSize() const { return FMaxSize; }
  int NewSize() const { return FNewSize; }
  int Split() const { return FSplit; }

  // Redraws the grip into the buffer, then shows it now or later.
  void ForceRefresh(bool aImmediate);
  void ClearBackBuffer() override;

  TUpdateSizeEvent OnUpdateSize;
  TNotifyEvent OnStopSizing;

 protected:
  virtual void GripMouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY);
  virtual void GripMouseMove(TShiftState aShift, int aX, int aY);
  virtual void GripMouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY);
  // Descendants may veto a size (false) or change it.
  virtual bool CanResize(int& aNewSize);
  virtual void FillBackground();
  virtual void UpdateCursor();
  virtual void DrawVerticalGrip();
  virtual void DrawHorizontalGrip();
  virtual void RefreshGrip();

  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseMove(TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void Resize() override;

 private:
  TWinControl* FindSizedControl() const;
  void ComputeNewSize(int aX, int aY, int& aSize, int& aSplit) const;
  void ApplyNewSize();
  void EndSizing();
  // FDots raised dots, each on a square of side aSide, the first at (aX, aY),
  // each next one (aStepX, aStepY) further on; the arcs' radial points lie
  // aReach away from each square's corner.
  void DrawDots(int aX, int aY, int aSide, int aStepX, int aStepY, int aReach);

  TWinControl* FControl = nullptr;
  TPoint FDownPos;
  int FMinSize = 30;
  int FMaxSize = 0;
  int FNewSize = 0;
  int FSplit = 0;
  int FOldSize = -1;
  TSplitterDirection FDirection = sdVertical;
  TColor FBkgColor = clWhite;
  std::uint8_t FDots = 3;
  bool FDirChanged = false;
  bool FCustomControl = false;
  bool FUpdatingSize = false;
  // Mouse moves carry no button state here, so the press is remembered.
  bool FLeftDown = false;
};
