#include "ui/uDrawScrollBars.h"

#include "platform/gfx/FrameControls.h"
#include "ui/uDrawFaces.h"
#include "ui/uDrawSupport.h"

namespace {

void ScrollBar(bool vertical, const TRect& clipRect, const TRect& firstButton, const TRect& secondButton,
               const TRect& thumb, gfx::HDC dc, bool clipped, bool focused, bool hot, bool disabled) {
  if (dc == nullptr) return;
  const TClipScope clip(dc, clipRect, clipped);
  const TRect first = InclusiveRectToExclusive(firstButton);
  const TRect second = InclusiveRectToExclusive(secondButton);
  FillBtnFaceRect(TRect{first.Left, first.Top, second.Right, second.Bottom}, dc);
  const gfx::UINT state =
      (disabled ? gfx::DFCS_INACTIVE : (focused || hot) ? gfx::DFCS_HOT : 0) | gfx::DFCS_TRANSPARENT;
  if (!vertical || !InclusiveRectIsEmpty(firstButton))
    gfx::DrawFrameControl(dc, first, gfx::DFC_SCROLL, (vertical ? gfx::DFCS_SCROLLUP : gfx::DFCS_SCROLLLEFT) | state);
  if (!vertical || !InclusiveRectIsEmpty(secondButton))
    gfx::DrawFrameControl(dc, second, gfx::DFC_SCROLL,
                          (vertical ? gfx::DFCS_SCROLLDOWN : gfx::DFCS_SCROLLRIGHT) | state);
  gfx::DrawFrameControl(dc, InclusiveRectToExclusive(thumb), gfx::DFC_BUTTON, gfx::DFCS_BUTTONPUSH | state);
}

}  // namespace

void DrawClassicVertScrollBar(const TRect& clipRect, const TRect& firstButton, const TRect& secondButton,
                              const TRect& thumb, gfx::HDC dc, bool clipped, bool focused, bool hot, bool disabled) {
  ScrollBar(true, clipRect, firstButton, secondButton, thumb, dc, clipped, focused, hot, disabled);
}

void DrawClassicHorzScrollBar(const TRect& clipRect, const TRect& firstButton, const TRect& secondButton,
                              const TRect& thumb, gfx::HDC dc, bool clipped, bool focused, bool hot, bool disabled) {
  ScrollBar(false, clipRect, firstButton, secondButton, thumb, dc, clipped, focused, hot, disabled);
}
