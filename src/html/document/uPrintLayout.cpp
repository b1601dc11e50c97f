/*
 * Plain arithmetic for printing, with no state kept between calls. CalculatePageBreaks asks
 * PlainPageCount first, to turn away empty input and to size its list, then walks down the content
 * while the caller's search picks each break. The last printed page and the place of a header or
 * footer text are worked out on their own. Rectangles have inclusive edges, so a text of height h
 * ends at its top plus h - 1.
 */
#include "html/document/uPrintLayout.h"

#include <algorithm>
#include <cmath>

int PlainPageCount(float aContentHeight, float aPageHeight) {
  if (aPageHeight <= 0.0f || aContentHeight <= 0.0f) return 0;
  const int pages = static_cast<int>(std::trunc(aContentHeight / aPageHeight));
  // Content 250 high on pages of 100 gives 2 whole pages and a rest of 50, so 3; content 200.01
  // high leaves a rest of 0.01, within the tolerance, so 2.
  return aContentHeight - static_cast<float>(pages) * aPageHeight > kPageHeightTolerance ? pages + 1 : pages;
}

QList<float> CalculatePageBreaks(float aContentHeight, float aPageHeight, float aTop,
                                 const TPageBreakSearch& aSearch) {
  QList<float> breaks;
  if (PlainPageCount(aContentHeight, aPageHeight) == 0) return breaks;
  breaks.reserve(PlainPageCount(aContentHeight, aPageHeight));
  float y = aTop;
  // Every page starts further down than the one before (at most a page further),
  // so the loop ends after at most one page per page height of content.
  while (aContentHeight - (y - aTop) > kPageHeightTolerance) {
    breaks.append(y);
    const float proposed = y + aPageHeight;
    const float adjusted = aSearch ? aSearch(y, proposed) : proposed;
    // A break at or above y would keep the loop on the same page for good, and one past the
    // proposed break would leave content unprinted; both fall back to a full page.
    y = adjusted > y && adjusted <= proposed ? adjusted : proposed;
  }
  return breaks;
}

int LastPrintedPage(int aTotalPages, int aPrintTo) {
  return aPrintTo < 1 ? aTotalPages : std::min(aTotalPages, aPrintTo);
}

bool DocInfoTextRect(int aPosition, const TSize& aExtent, const TSize& aPageSize, const TRect& aMargins,
                     TRect& aRect) {
  if (aPosition < 1 || aPosition > 6) return false;
  const TRect page{0, 0, aPageSize.cx - 1, aPageSize.cy - 1};
  const int w = aExtent.cx;
  const int h = aExtent.cy;
  if (aPosition <= 3) {
    aRect.Top = (aMargins.Top - h) / 2;
    aRect.Bottom = aRect.Top + h - 1;
  } else {
    aRect.Bottom = page.Bottom - (aMargins.Bottom - h) / 2;
    aRect.Top = aRect.Bottom - h + 1;
  }
  switch (aPosition) {
    case 1:
    case 4:
      aRect.Left = aMargins.Left / 2;
      aRect.Right = aRect.Left + w - 1;
      break;
    case 2:
    case 5:
      aRect.Left = (aPageSize.cx - w) / 2;
      aRect.Right = aRect.Left + w - 1;
      break;
    default:
      aRect.Right = page.Right - aMargins.Right / 2;
      aRect.Left = aRect.Right - w + 1;
      break;
  }
  return true;
}
