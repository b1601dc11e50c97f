/*
 * Scrolls by moving the child controls themselves, with FPosition recording how far they have been
 * shifted up. The wheel, WM_VSCROLL, a resize and SetVertScrollPosition all end in ScrollTo, which
 * clamps the target and moves the children by the difference. The bar is no control of its own:
 * PaintWindow draws it, and MouseDown turns a click on it into a WM_VSCROLL message.
 */
#include "platform/vcl/ScrollBox.h"

#include <QWidget>
#include <algorithm>

#include "platform/win/DialogService.h"
#include "platform/vcl/PaintHelpers.h"

namespace {

constexpr int kWheelDelta = 120;
// Pixels one notch of the wheel and one arrow press move.
constexpr int kLine = 24;

}  // namespace

TScrollBox::TScrollBox(TComponent* AOwner) : TWinControl(AOwner) { SetBounds(0, 0, 185, 41); }

int TScrollBox::ScrollBarWidth() {
  TSize Size;
  Size = win::ScrollBarSize();
  // Falls back to 17 pixels when no usable width is reported.
  return Size.cx > 0 ? Size.cx : 17;
}

int TScrollBox::VertScrollRange() const {
  int Bottom = 0;
  for (int Index = 0; Index < ControlCount(); ++Index) {
    const TWinControl* Child = Controls(Index);
    // Adding FPosition undoes the scrolling: a child 20 high and laid out at 100 stands at 60
    // after scrolling by 40, and 60 + 20 + 40 still gives 120.
    if (Child->Visible()) Bottom = std::max(Bottom, Child->Top() + Child->Height() + FPosition);
  }
  return Bottom;
}

bool TScrollBox::VertScrollBarVisible() const { return VertScrollRange() > Height(); }

void TScrollBox::SetVertScrollPosition(int aValue) { ScrollTo(aValue); }

void TScrollBox::ScrollTo(int aPosition) {
  // Children needing 500 in a box of 200 allow 0 to 300; when they fit, the inner maximum leaves
  // only 0.
  const int Position = std::clamp(aPosition, 0, std::max(VertScrollRange() - Height(), 0));
  const int Delta = Position - FPosition;
  if (Delta == 0) return;
  FPosition = Position;
  DisableAlign();
  // Hidden children move too, so that one shown later stands in its right place.
  for (int Index = 0; Index < ControlCount(); ++Index) {
    TWinControl* Child = Controls(Index);
    Child->SetTop(Child->Top() - Delta);
  }
  EnableAlign();
  Invalidate();
}

void TScrollBox::Resize() {
  TWinControl::Resize();
  // A taller box may need less scrolling.
  ScrollTo(FPosition);
}

void TScrollBox::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_SETREDRAW:
      FRedraw = aMessage.WParam != 0;
      Widget()->setUpdatesEnabled(FRedraw);
      if (FRedraw) Invalidate();
      return;
    case win::WM_MOUSEWHEEL:
      // The high word is signed: a notch of 120 scrolls up 24 pixels, one of -120 down.
      // Multiplying before dividing keeps partial notches, so 30 moves 6 pixels.
      ScrollTo(FPosition - static_cast<std::int16_t>(win::HIWORD(aMessage.WParam)) * kLine / kWheelDelta);
      aMessage.Result = 1;
      return;
    case win::WM_VSCROLL:
      switch (static_cast<int>(win::LOWORD(aMessage.WParam))) {
        case win::SB_LINEUP: ScrollTo(FPosition - kLine); break;
        case win::SB_LINEDOWN: ScrollTo(FPosition + kLine); break;
        case win::SB_PAGEUP: ScrollTo(FPosition - Height()); break;
        case win::SB_PAGEDOWN: ScrollTo(FPosition + Height()); break;
        case win::SB_TOP: ScrollTo(0); break;
        // The range lies beyond the last position; ScrollTo clamps it.
        case win::SB_BOTTOM: ScrollTo(VertScrollRange()); break;
        default: break;
      }
      aMessage.Result = 0;
      return;
    default: break;
  }
  TWinControl::WndProc(aMessage);
}

void TScrollBox::PaintWindow(gfx::HDC aDC) {
  vclpaint::Fill(aDC, ClientRect(), Color());
  if (VertScrollBarVisible())
    vclpaint::ScrollBar(aDC, TRect{Width() - ScrollBarWidth(), 0, Width(), Height()}, true, FPosition, Height(),
                        VertScrollRange());
}

void TScrollBox::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (aButton == mbLeft && VertScrollBarVisible() && aX >= Width() - ScrollBarWidth()) {
    // The arrows are as tall as the bar is wide. With a height of 200 and a width of 17, 0 to 16
    // is line up, 17 to 99 page up, 100 to 182 page down and the rest line down.
    const int Arrow = ScrollBarWidth();
    const int Code = aY < Arrow                ? win::SB_LINEUP
                     : aY >= Height() - Arrow ? win::SB_LINEDOWN
                     : aY < Height() / 2      ? win::SB_PAGEUP
                                              : win::SB_PAGEDOWN;
    Perform(win::WM_VSCROLL, static_cast<win::WPARAM>(Code), 0);
  }
  TWinControl::MouseDown(aButton, aShift, aX, aY);
}
