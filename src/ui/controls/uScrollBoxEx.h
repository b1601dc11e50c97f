#pragma once
// A scroll box that keeps its child panels as wide as its client area and
// stacks the visible ones one under the other (the header block of a message
// viewer, the vCard views).
#include "platform/win/DialogService.h"
#include "platform/vcl/ScrollBox.h"

// Posted to the box by a child panel that changed its own height: the box
// stacks its panels again.
constexpr win::UINT SBX_RESTACK_PANELS = 33280;  // 0x8200

class TScrollBoxEx : public TScrollBox {
 public:
  explicit TScrollBoxEx(TComponent* AOwner);
  void AfterConstruction() override;

  const TSize& ScrollBarSize() const { return FScrollBarSize; }
  bool UseThemes() const { return FUseThemes; }
  void SetUseThemes(bool aValue) { FUseThemes = aValue; }
  bool Modified() const { return FModified; }
  void SetModified(bool aValue) { DoSetModified(aValue); }
  // The lowest bottom of a visible child panel that is not HiddenPanel; 0
  // when there is none.
  int MaxPanelBottom() const;

  // Every child gets the client width (less a vertical scroll bar that shows).
  void ResizeChildControls();
  // The first child keeps its top; each later visible child goes right under
  // the visible one before it.
  void SetChildPanelsTop();
  // Every child panel's Reset, last first; then the panels are stacked again.
  void ResetChildPanels();
  // Frees every child control, last first.
  void DestroyChildPanels();
  void BeginUpdate();
  void EndUpdate();

 protected:
  virtual void DoSetModified(bool aValue) { FModified = aValue; }
  void WndProc(TMessage& aMessage) override;
  void Resize() override;

 private:
  TSize FScrollBarSize;
  bool FUseThemes;
  bool FModified = false;
};
