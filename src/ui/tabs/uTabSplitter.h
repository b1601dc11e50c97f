#pragma once
// The grip splitter between a tab header and its tab body. While all tabs fit it
// sizes the header like any splitter; when they overflow, its owner switches it
// to a thin scroll bar whose thumb shows and moves the header's scroll position
// as a percentage. Keeping header and splitter in step is the owner's task: it
// sets the sizes, ShowScrollBar and ScrollPosPct from the header, and copies
// ScrollPosPct back to the header on OnChange.
#include <memory>

#include "ui/controls/uGripSplitter.h"
#include "ui/tabs/uTabScrollBar.h"

class TTabSplitter : public TGripSplitter {
 public:
  explicit TTabSplitter(TComponent* AOwner);
  ~TTabSplitter() override;
  // The grip splitter's construction, then the scroll bar.
  void AfterConstruction() override;

  TTabScrollBar* ScrollBar() const { return FScrollBar.get(); }
  bool ShowScrollBar() const { return FShowScrollBar; }
  // Takes effect at the next ForceRefresh.
  void SetShowScrollBar(bool aValue) { FShowScrollBar = aValue; }
  bool IsHot() const { return FIsHot; }
  // The length of all visible tabs of the header.
  int TotalTabSize() const { return FTotalTabSize; }
  virtual void SetTotalTabSize(int aValue);
  // The length the header can show.
  int AvlblTabSize() const { return FAvlblTabSize; }
  void SetAvlblTabSize(int aValue) { FAvlblTabSize = aValue; }
  // The scroll bar's position, rounded; 0 without one.
  virtual int ScrollPosPct() const;
  // Held within 0 to 100 by the scroll bar, which raises OnChange.
  virtual void SetScrollPosPct(int aValue);
  // tpTop without a scroll bar.
  TTabPosition TabPosition() const;
  // Turns the bar and the splitter upright for left and right strips.
  virtual void SetTabPosition(TTabPosition aValue);
  // The grip's flag and the scroll bar's.
  void SetUseThemes(bool aValue);
  void Recalculate();
  // Clears the buffer and draws the scroll bar into it, unless a size is
  // being updated.
  void DrawScrollBar();

  // Raised, with the splitter as sender, whenever the scroll bar's position is set.
  TNotifyEvent OnChange;

 protected:
  void GripMouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void GripMouseMove(TShiftState aShift, int aX, int aY) override;
  void GripMouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void UpdateCursor() override;
  void RefreshGrip() override;
  void Resize() override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  bool ScrollBarShown() const { return FShowScrollBar && FScrollBar; }

  std::unique_ptr<TTabScrollBar> FScrollBar;
  bool FShowScrollBar = false;
  bool FIsHot = false;
  int FTotalTabSize = 0;
  int FAvlblTabSize = 0;
};
