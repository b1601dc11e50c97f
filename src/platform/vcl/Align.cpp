// The class library's alignment: inside the client area less the padding,
// top-aligned children stack down from the top (in the order of their tops),
// bottom-aligned ones up from the bottom (lowest first), then left- and
// right-aligned ones share the height that is left, and client-aligned ones take
// the rest. A child aligned with margins keeps them free around itself. Hidden
// children take no room. Children that are not aligned then follow their
// anchors.
#include <algorithm>

#include "platform/vcl/Controls.h"

void TWinControl::AlignControls() {
  int L = FPadding.Left;
  int T = FPadding.Top;
  int R = ClientWidth() - FPadding.Right;
  int B = ClientHeight() - FPadding.Bottom;
  for (const TAlign Kind : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<TWinControl*> List;
    for (TWinControl* Child : FControls)
      if (Child->FVisible && Child->FAlign == Kind) List.push_back(Child);
    // Ties keep the order in which the children were inserted.
    std::stable_sort(List.begin(), List.end(), [Kind](const TWinControl* a, const TWinControl* b) {
      switch (Kind) {
        case alTop: return a->FTop < b->FTop;
        case alBottom: return a->FTop + a->FHeight > b->FTop + b->FHeight;
        case alLeft: return a->FLeft < b->FLeft;
        case alRight: return a->FLeft + a->FWidth > b->FLeft + b->FWidth;
        default: return false;
      }
    });
    for (TWinControl* Child : List) {
      const TMargins M = Child->FAlignWithMargins ? Child->FMargins : TMargins{0, 0, 0, 0};
      const int Across = std::max(R - L - M.Left - M.Right, 0);
      const int Down = std::max(B - T - M.Top - M.Bottom, 0);
      switch (Kind) {
        case alTop:
          Child->SetBounds(L + M.Left, T + M.Top, Across, Child->FHeight);
          T += Child->FHeight + M.Top + M.Bottom;
          break;
        case alBottom:
          Child->SetBounds(L + M.Left, B - M.Bottom - Child->FHeight, Across, Child->FHeight);
          B -= Child->FHeight + M.Top + M.Bottom;
          break;
        case alLeft:
          Child->SetBounds(L + M.Left, T + M.Top, Child->FWidth, Down);
          L += Child->FWidth + M.Left + M.Right;
          break;
        case alRight:
          Child->SetBounds(R - M.Right - Child->FWidth, T + M.Top, Child->FWidth, Down);
          R -= Child->FWidth + M.Left + M.Right;
          break;
        default:
          Child->SetBounds(L + M.Left, T + M.Top, Across, Down);
          break;
      }
    }
  }
  AnchorControls();
}

// Each side a child is anchored to keeps its distance to that side of the
// client area as measured when the child was last placed; a child anchored to
// both sides of an axis stretches, one anchored to neither keeps its centre.
void TWinControl::AnchorControls() {
  for (TWinControl* Child : FControls) {
    if (Child->FAlign != alNone || Child->FAnchors == (akLeft | akTop)) continue;
    const int GrowX = ClientWidth() - Child->FAnchorParentWidth;
    const int GrowY = ClientHeight() - Child->FAnchorParentHeight;
    const TRect& B = Child->FAnchorBounds;
    const auto Follow = [](int aFrom, int aSize, int aGrow, bool aNear, bool aFar, int& aPos, int& aNewSize) {
      aPos = aFrom;
      aNewSize = aSize;
      if (aNear && aFar)
        aNewSize = aSize + aGrow;
      else if (aFar)
        aPos = aFrom + aGrow;
      else if (!aNear)
        aPos = aFrom + aGrow / 2;
    };
    int Left, Width, Top, Height;
    Follow(B.Left, B.Right - B.Left, GrowX, Child->FAnchors & akLeft, Child->FAnchors & akRight, Left, Width);
    Follow(B.Top, B.Bottom - B.Top, GrowY, Child->FAnchors & akTop, Child->FAnchors & akBottom, Top, Height);
    Child->SetBounds(Left, Top, Width, Height);
  }
}
