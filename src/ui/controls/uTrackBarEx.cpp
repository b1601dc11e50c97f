/*
 * Takes two messages away from the base track bar: notifications and background erases. A
 * custom-draw notification puts a canvas on the paint's device context into FCanvas; its item
 * stages then go to CustomDraw, which raises OnCustomDraw and turns the handler's answer into the
 * result Windows reads. Afterwards the unbound canvas on FNoDC returns, carrying the font and
 * brush on to the next notification.
 */
#include "ui/controls/uTrackBarEx.h"

#include <utility>

#include "foundation/uDisplayMetrics.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/StyleServices.h"

TTrackBarExItem TrackBarItemOf(std::uintptr_t aItemSpec) {
  if (aItemSpec == win::TBCD_TICS) return tbiTics;
  if (aItemSpec == win::TBCD_THUMB) return tbiThumb;
  return tbiChannel;
}

TTrackBarEx::TTrackBarEx(TComponent* AOwner) : TTrackBar(AOwner) {}

// CreateCanvas is virtual, and a constructor would not reach a derived class's override, so the
// call waits until here.
void TTrackBarEx::AfterConstruction() {
  TTrackBar::AfterConstruction();
  CreateCanvas();
}

// FNoDC comes first because the canvas is built on it; declared before FCanvas, it is also
// destroyed after it.
void TTrackBarEx::CreateCanvas() {
  FNoDC = std::make_unique<gfx::TDeviceContext>();
  FCanvas = std::make_unique<TCanvas>(*FNoDC);
}

void TTrackBarEx::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::CN_NOTIFY: CNNotify(aMessage); return;
    case win::WM_ERASEBKGND: WMEraseBkgnd(aMessage); return;
    default: TTrackBar::WndProc(aMessage);
  }
}

void TTrackBarEx::CNNotify(TMessage& aMessage) {
  auto* Draw = reinterpret_cast<win::NMCUSTOMDRAW*>(aMessage.LParam);
  if (Draw == nullptr || Draw->hdr.code != win::NM_CUSTOMDRAW || !FCanvas || Draw->hdc == nullptr) return;
  TCanvasLock Lock(*FCanvas);
  // The canvas draws on the notification's context for its length, keeping
  // the font and brush the owner gave it.
  auto Bound = std::make_unique<TCanvas>(*Draw->hdc);
  Bound->Font().Assign(FCanvas->Font());
  Bound->Brush() = FCanvas->Brush();
  // The unbound canvas is parked here, not destroyed, so that it can be put back below.
  std::unique_ptr<TCanvas> Unbound = std::exchange(FCanvas, std::move(Bound));
  // A stage without the item bit concerns the whole control; the answer there makes Windows send a
  // notification for each part.
  if (Draw->dwDrawStage & win::CDDS_ITEM)
    CustomDraw(aMessage);
  else
    aMessage.Result = win::CDRF_NOTIFYITEMDRAW;
  // Whatever the handler changed in the font and brush is copied back, or it would be lost with
  // the bound canvas.
  Unbound->Font().Assign(FCanvas->Font());
  Unbound->Brush() = FCanvas->Brush();
  FCanvas = std::move(Unbound);
}

void TTrackBarEx::CustomDraw(TMessage& aMessage) {
  aMessage.Result = win::CDRF_DODEFAULT;
  const auto* Draw = reinterpret_cast<const win::NMCUSTOMDRAW*>(aMessage.LParam);
  if (Draw->dwDrawStage != win::CDDS_ITEMPREPAINT || !OnCustomDraw) return;
  // Starts false, so a handler that leaves it untouched takes over the part's drawing entirely.
  bool DefaultDraw = false;
  OnCustomDraw(this, TrackBarItemOf(Draw->dwItemSpec), Draw->rc, Draw->uItemState, DefaultDraw);
  if (!DefaultDraw) aMessage.Result = win::CDRF_SKIPDEFAULT;
}

void TTrackBarEx::WMEraseBkgnd(TMessage& aMessage) {
  aMessage.Result = 1;
  auto* DC = reinterpret_cast<gfx::HDC>(aMessage.WParam);
  if (!FEraseBkg || DC == nullptr) return;
  if (AreStylesEnabled()) {
    TRect Area = ClientRect();
    // The focus rectangle sits on the outermost pixels; it is not painted over.
    if (Focused()) Area = TRect{Area.Left + 1, Area.Top + 1, Area.Right - 1, Area.Bottom - 1};
    StyleServices()->DrawParentBackground(Handle(), DC, &Area);
  } else if (!DoubleBuffered() || aMessage.WParam == static_cast<win::WPARAM>(aMessage.LParam)) {
    // A double-buffered control gets here only when both message parameters carry the same value.
    DC->FillRect(ClientRect(), gfx::CreateSolidBrush(ColorToRGB(Color())));
  }
}
