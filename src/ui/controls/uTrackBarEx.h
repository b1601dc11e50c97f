#pragma once
// A track bar whose custom drawing is open to its owner: each part (tics,
// channel, thumb) is offered to OnCustomDraw with a canvas bound to the paint's
// device context, and the part's own drawing is skipped unless the handler asks
// for it. Its background erase is off unless EraseBkg is set.
#include <functional>
#include <memory>

#include "platform/gfx/Canvas.h"
#include "platform/vcl/ComCtrls.h"

enum TTrackBarExItem { tbiTics, tbiChannel, tbiThumb };

// The part a custom-draw item number names: tics for TBCD_TICS, thumb for
// TBCD_THUMB, the channel for anything else.
TTrackBarExItem TrackBarItemOf(std::uintptr_t aItemSpec);

class TTrackBarEx;
// State: the custom-draw item state bits (CDIS_*). Leaving DefaultDraw false
// skips the part's own drawing.
using TTBCustomDrawEvent =
    std::function<void(TTrackBarEx* Sender, TTrackBarExItem Item, const TRect& ARect, win::UINT State, bool& DefaultDraw)>;

class TTrackBarEx : public TTrackBar {
 public:
  explicit TTrackBarEx(TComponent* AOwner);
  void AfterConstruction() override;

  // Bound to a device context only while a custom-draw notification runs; in
  // between it draws on nothing. Its font and brush stay across bindings.
  TCanvas* Canvas() const { return FCanvas.get(); }
  bool EraseBkg() const { return FEraseBkg; }
  void SetEraseBkg(bool aValue) { FEraseBkg = aValue; }

  TTBCustomDrawEvent OnCustomDraw;

 protected:
  virtual void CreateCanvas();
  // An item stage of NM_CUSTOMDRAW (LParam: the NMCUSTOMDRAW); sets the answer.
  virtual void CustomDraw(TMessage& aMessage);
  void WndProc(TMessage& aMessage) override;

 private:
  void CNNotify(TMessage& aMessage);
  void WMEraseBkgnd(TMessage& aMessage);

  std::unique_ptr<gfx::TDeviceContext> FNoDC;
  std::unique_ptr<TCanvas> FCanvas;
  bool FEraseBkg = true;
};
