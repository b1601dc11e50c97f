/*
 * Paints the classic control parts into a device context from filled strips and single pixels.
 * DrawFrameControl checks the context and rectangle, then passes them to ButtonPart or ScrollPart,
 * which take the kind of part from the low byte of the state and its look from the bits above.
 * Later painting covers earlier, so faces are filled before check marks and arrows are drawn.
 * DrawFocusRect works apart from these: it inverts pixels through a pattern brush and then selects
 * the previous brush again.
 */
#include "platform/gfx/FrameControls.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/gfx/Colors.h"

namespace gfx {
namespace {

void Fill(TDeviceContext& dc, int left, int top, int right, int bottom, int sysColor) {
  // Empty or reversed spans draw nothing, so callers may inset tiny rectangles freely: a box 3
  // pixels wide inset by 2 runs from 2 to 1.
  if (right > left && bottom > top) dc.FillRect(TRect{left, top, right, bottom}, GetSysColorBrush(sysColor));
}

// One ring of an edge: the top and left lines in one colour, the bottom and
// right lines (which own the two corners they share with them) in the other.
void Ring(TDeviceContext& dc, const TRect& r, int topLeft, int bottomRight) {
  if (r.Right <= r.Left || r.Bottom <= r.Top) return;
  Fill(dc, r.Left, r.Top, r.Right - 1, r.Top + 1, topLeft);
  Fill(dc, r.Left, r.Top, r.Left + 1, r.Bottom - 1, topLeft);
  Fill(dc, r.Left, r.Bottom - 1, r.Right, r.Bottom, bottomRight);
  // In a rectangle one pixel wide this strip covers the left one just drawn, so the bottom-right
  // colour wins.
  Fill(dc, r.Right - 1, r.Top, r.Right, r.Bottom, bottomRight);
}

TRect Inset(const TRect& r, int by) { return TRect{r.Left + by, r.Top + by, r.Right - by, r.Bottom - by}; }

TRect CentredSquare(const TRect& r) {
  const int side = std::min(r.Right - r.Left, r.Bottom - r.Top);
  // An odd spare pixel goes to the right or bottom: in a 20 x 13 rectangle the side is 13 and the
  // square starts 7 / 2 = 3 pixels in.
  const int left = r.Left + (r.Right - r.Left - side) / 2;
  const int top = r.Top + (r.Bottom - r.Top - side) / 2;
  return TRect{left, top, left + side, top + side};
}

// Differs from Raised only in the top and left lines: here the highlight is outermost and the
// lighter face shade inside it, there the other way round.
void RaisedSoft(TDeviceContext& dc, const TRect& r) {
  Ring(dc, r, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
  Ring(dc, Inset(r, 1), COLOR_3DLIGHT, COLOR_BTNSHADOW);
}

void Raised(TDeviceContext& dc, const TRect& r) {
  Ring(dc, r, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
  Ring(dc, Inset(r, 1), COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
}

void Sunken(TDeviceContext& dc, const TRect& r) {
  Ring(dc, r, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
  Ring(dc, Inset(r, 1), COLOR_3DDKSHADOW, COLOR_3DLIGHT);
}

// The classic check mark: seven columns of three pixels, down for three columns
// and up for four, scaled by whole pixels to the box.
void CheckMark(TDeviceContext& dc, const TRect& inside, COLORREF color) {
  constexpr std::array<int, 7> kColumnTop = {2, 3, 4, 3, 2, 1, 0};
  const int room = std::min(inside.Right - inside.Left, inside.Bottom - inside.Top);
  // Nine is the mark's seven pixels plus a margin of one on each side. A 13-pixel box has 9 inside
  // its edge, so scale 1; 18 inside gives scale 2 and a mark of 14.
  const int scale = std::max(1, room / 9);
  const int left = inside.Left + (inside.Right - inside.Left - 7 * scale) / 2;
  const int top = inside.Top + (inside.Bottom - inside.Top - 7 * scale) / 2;
  for (int column = 0; column < 7; ++column)
    for (int px = 0; px < scale; ++px)
      for (int py = 0; py < 3 * scale; ++py) {
        const int x = left + column * scale + px;
        const int y = top + kColumnTop[std::size_t(column)] * scale + py;
        // The scale never drops below 1, so in an inside of 5 pixels the mark starts at -1; this
        // test keeps it off the sunken edge.
        if (x >= inside.Left && x < inside.Right && y >= inside.Top && y < inside.Bottom) dc.SetPixel(x, y, color);
      }
}

// The disk of pixels whose centres lie within the circle; its outer ring is the
// disk's pixels that touch the outside (so the ring is one pixel thin, and at
// 12 pixels it is the classic one), the inner ring the next layer. Both are
// shaded dark on the upper left half and light on the lower right.
void RadioButton(TDeviceContext& dc, const TRect& box, UINT state) {
  const int side = box.Right - box.Left;
  const double radius = side / 2.0;
  // Distance of a pixel's centre from the circle's centre. With a side of 12 the radius is 6 and
  // pixels 0 and 11 lie at -5.5 and 5.5, which keeps the disk symmetric.
  auto offset = [radius](int v) { return v + 0.5 - radius; };
  auto inDisk = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < side && y < side && offset(x) * offset(x) + offset(y) * offset(y) <= radius * radius;
  };
  auto outerRing = [&](int x, int y) {
    // Only the four direct neighbours count, and positions beyond the box are outside the disk, so
    // the ring also closes along the box's border.
    return inDisk(x, y) && (!inDisk(x - 1, y) || !inDisk(x + 1, y) || !inDisk(x, y - 1) || !inDisk(x, y + 1));
  };
  auto innerRing = [&](int x, int y) {
    return inDisk(x, y) && !outerRing(x, y) &&
           (outerRing(x - 1, y) || outerRing(x + 1, y) || outerRing(x, y - 1) || outerRing(x, y + 1));
  };
  const int face = (state & (DFCS_INACTIVE | DFCS_PUSHED)) ? COLOR_BTNFACE : COLOR_WINDOW;
  const COLORREF dot = GetSysColor((state & DFCS_INACTIVE) ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT);
  // A side of 12 gives 1.8: centres at (0.5, 1.5) are 1.58 away and belong to the dot, those at
  // (1.5, 1.5) are 2.12 away and do not, which leaves a 4 x 4 dot without its corners.
  const double dotRadius = std::max(1.0, side * 0.15);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      if (!inDisk(x, y)) continue;
      // Pixels exactly on the dividing diagonal have a sum of 0 and take the light shade.
      const bool upperLeft = offset(x) + offset(y) < 0;
      COLORREF color;
      // The rings are tested before the dot, so in a very small box the dot cannot eat into them.
      if (outerRing(x, y))
        color = GetSysColor(upperLeft ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT);
      else if (innerRing(x, y))
        color = GetSysColor(upperLeft ? COLOR_3DDKSHADOW : COLOR_3DLIGHT);
      else if ((state & DFCS_CHECKED) && std::hypot(offset(x), offset(y)) <= dotRadius)
        color = dot;
      else
        color = GetSysColor(face);
      dc.SetPixel(box.Left + x, box.Top + y, color);
    }
}

bool ButtonPart(TDeviceContext& dc, const TRect& r, UINT state) {
  // The low byte is compared as a whole: DFCS_BUTTONCHECK is 0 and could not be tested as a bit.
  if ((state & 0xFF) == DFCS_BUTTONPUSH) {
    if (state & (DFCS_PUSHED | DFCS_CHECKED))
      Sunken(dc, r);
    else
      RaisedSoft(dc, r);
    const TRect face = Inset(r, 2);
    if (!(state & DFCS_TRANSPARENT)) Fill(dc, face.Left, face.Top, face.Right, face.Bottom, COLOR_BTNFACE);
    return true;
  }
  if ((state & 0xFF) != DFCS_BUTTONCHECK && (state & 0xFF) != DFCS_BUTTONRADIO) return false;
  // RadioButton sets only the disk's pixels, so the corners of its square show this fill or, when
  // transparent, what was there before.
  if (!(state & DFCS_TRANSPARENT)) Fill(dc, r.Left, r.Top, r.Right, r.Bottom, COLOR_BTNFACE);
  const TRect box = CentredSquare(r);
  if ((state & 0xFF) == DFCS_BUTTONRADIO) {
    RadioButton(dc, box, state);
    return true;
  }
  Sunken(dc, box);
  const TRect inside = Inset(box, 2);
  Fill(dc, inside.Left, inside.Top, inside.Right, inside.Bottom,
       (state & (DFCS_INACTIVE | DFCS_PUSHED)) ? COLOR_BTNFACE : COLOR_WINDOW);
  if (state & DFCS_CHECKED)
    CheckMark(dc, inside, GetSysColor((state & DFCS_INACTIVE) ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT));
  return true;
}

// A solid triangle pointing in one of four directions, its base 2 x height - 1
// pixels, centred in the button.
void Arrow(TDeviceContext& dc, const TRect& r, UINT kind, int shift, COLORREF color) {
  const int w = r.Right - r.Left;
  const int h = r.Bottom - r.Top;
  // A 16 x 16 button gives 17 / 4 = 4 rows, so a base of 7 pixels, with the centre at column 7 and
  // the first row at 6.
  const int height = std::max(1, (std::min(w, h) + 1) / 4);
  const bool vertical = kind == DFCS_SCROLLUP || kind == DFCS_SCROLLDOWN || kind == DFCS_SCROLLCOMBOBOX;
  const int centre = vertical ? r.Left + (w - 1) / 2 : r.Top + (h - 1) / 2;
  const int start = vertical ? r.Top + (h - height) / 2 : r.Left + (w - height) / 2;
  const bool pointsBack = kind == DFCS_SCROLLUP || kind == DFCS_SCROLLLEFT;
  for (int k = 0; k < height; ++k) {
    // The loop runs from top to bottom or left to right. Up and left arrows therefore start at the
    // tip (half widths 0, 1, 2, 3), the others at the base (3, 2, 1, 0).
    const int half = pointsBack ? k : height - 1 - k;
    for (int j = -half; j <= half; ++j) {
      if (vertical)
        dc.SetPixel(centre + j + shift, start + k + shift, color);
      else
        dc.SetPixel(start + k + shift, centre + j + shift, color);
    }
  }
}

// Three groups of diagonal lines (a light one and two dark ones) from the
// bottom right corner.
void SizeGrip(TDeviceContext& dc, const TRect& r) {
  const int side = std::min(r.Right - r.Left, r.Bottom - r.Top);
  // Distances 1 to 11 hold exactly three groups, 1-3, 5-7 and 9-11, with gaps at 4 and 8. A
  // smaller grip is cut short: a side of 10 stops at 8, after two groups.
  const int reach = std::min(side - 1, 12);
  for (int y = r.Bottom - side; y < r.Bottom; ++y)
    for (int x = r.Right - side; x < r.Right; ++x) {
      const int d = (r.Right - 1 - x) + (r.Bottom - 1 - y);
      if (d < 1 || d >= reach) continue;
      const int phase = d % 4;
      if (phase == 0) continue;
      dc.SetPixel(x, y, GetSysColor(phase == 1 ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
    }
}

bool ScrollPart(TDeviceContext& dc, const TRect& r, UINT state) {
  const UINT kind = state & 0xFF;
  if (kind == DFCS_SCROLLSIZEGRIP) {
    Fill(dc, r.Left, r.Top, r.Right, r.Bottom, COLOR_BTNFACE);
    SizeGrip(dc, r);
    return true;
  }
  // Kinds 0 to 3 are the four arrows and 5 the combo box; 4 and the rest are refused before
  // anything is painted.
  if (kind > DFCS_SCROLLRIGHT && kind != DFCS_SCROLLCOMBOBOX) return false;
  const bool pushed = (state & DFCS_PUSHED) != 0;
  // A pushed button has a single flat ring, so its face starts one pixel in instead of two, and
  // its arrow moves one pixel right and down.
  if (pushed) {
    Ring(dc, r, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
    const TRect face = Inset(r, 1);
    Fill(dc, face.Left, face.Top, face.Right, face.Bottom, COLOR_BTNFACE);
  } else {
    Raised(dc, r);
    const TRect face = Inset(r, 2);
    Fill(dc, face.Left, face.Top, face.Right, face.Bottom, COLOR_BTNFACE);
  }
  const int shift = pushed ? 1 : 0;
  if (state & DFCS_INACTIVE) {
    // The light copy goes first, one pixel further right and down, so that the dark arrow covers
    // it and leaves only a rim; the other order would spoil the arrow.
    Arrow(dc, r, kind, shift + 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    Arrow(dc, r, kind, shift, GetSysColor(COLOR_BTNSHADOW));
  } else {
    Arrow(dc, r, kind, shift, GetSysColor(COLOR_BTNTEXT));
  }
  return true;
}

}  // namespace

bool DrawFrameControl(HDC dc, const TRect& rect, UINT type, UINT state) {
  if (dc == nullptr || dc->Surface() == nullptr) return false;
  // Nothing to draw counts as success, even for an unknown type.
  if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) return true;
  switch (type) {
    case DFC_BUTTON:
      return ButtonPart(*dc, rect, state);
    case DFC_SCROLL:
      return ScrollPart(*dc, rect, state);
    default:
      return false;
  }
}

bool DrawFocusRect(HDC dc, const TRect& rect) {
  if (dc == nullptr || dc->Surface() == nullptr) return false;
  const int w = rect.Right - rect.Left;
  const int h = rect.Bottom - rect.Top;
  if (w <= 0 || h <= 0) return true;
  TBrushPattern checker;
  // Entry i is row i / 8, column i % 8, the layout TGdiBrush::ColorAt reads. PATINVERT is an
  // exclusive or: white flips a pixel, 0 leaves it.
  for (int i = 0; i < 64; ++i) checker[std::size_t(i)] = ((i >> 3) + (i & 7)) % 2 == 0 ? 0xFFFFFF : 0;
  const HBRUSH old = dc->SelectObject(CreatePatternBrush(checker));
  dc->PatBlt(rect.Left, rect.Top, w, 1, PATINVERT);
  // Inverting a line twice would erase it, so a frame one pixel high or wide is drawn once, and
  // the side lines leave out the corners the top and bottom lines have done.
  if (h > 1) dc->PatBlt(rect.Left, rect.Bottom - 1, w, 1, PATINVERT);
  if (h > 2) {
    dc->PatBlt(rect.Left, rect.Top + 1, 1, h - 2, PATINVERT);
    if (w > 1) dc->PatBlt(rect.Right - 1, rect.Top + 1, 1, h - 2, PATINVERT);
  }
  dc->SelectObject(old);
  return true;
}

}  // namespace gfx
