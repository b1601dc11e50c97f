/*
 * Hands the empty area to the base header's painting only while styles are off.
 */
#include "ui/controls/uHeaderControlEx.h"

#include "foundation/uDisplayMetrics.h"

void THeaderControlEx::DrawEmptyArea(const TRect& aRect) {
  if (AreStylesEnabled()) return;
  THeaderControl::DrawEmptyArea(aRect);
}
