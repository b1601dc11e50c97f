#pragma once
// The arithmetic of printed pages: where each page starts, which pages of a range
// are printed, and where the header and footer texts go.
#include <QList>
#include <functional>

#include "platform/win/Types.h"

// Two heights closer than this (reference units) count as equal: a page exactly
// one page high prints on one page.
constexpr float kPageHeightTolerance = 0.015f;

// Where the layout would rather break a page: given the start of the page and the
// proposed break, it answers a break at or before the proposed one (the proposed
// one when it has no better). Reference units.
using TPageBreakSearch = std::function<float(float aPageTop, float aProposedBreak)>;

// The start of every page of content aContentHeight high, pages aPageHeight high,
// the first starting at aTop; every later page starts where the search puts the
// break after the previous start. A break the search does not move past the page's
// start (a box taller than a page) stays where it was proposed: the box is cut.
// Empty for a page height of 0 or no content.
QList<float> CalculatePageBreaks(float aContentHeight, float aPageHeight, float aTop,
                                 const TPageBreakSearch& aSearch);

// The number of pages that truncate(H / P) and the tolerance give before any break
// is moved; 0 for a page height of 0.
int PlainPageCount(float aContentHeight, float aPageHeight);

// The 1-based number of the last page printed of aTotalPages: all of them for
// aPrintTo below 1, else at most aPrintTo.
int LastPrintedPage(int aTotalPages, int aPrintTo);

// The rectangle (inclusive, device pixels) of a header or footer text of aExtent
// at aPosition on a page of aPageSize with aMargins: centred in its margin band
// vertically, at half the side margin from its side (or centred across the page).
// False for position 0 or one outside 1 to 6.
[[nodiscard]] bool DocInfoTextRect(int aPosition, const TSize& aExtent, const TSize& aPageSize, const TRect& aMargins,
                                   TRect& aRect);
