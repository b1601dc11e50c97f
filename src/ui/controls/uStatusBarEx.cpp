/*
 * Adds the tooltip bit to the window style the base class has filled in.
 */
#include "ui/controls/uStatusBarEx.h"

void TStatusBarEx::CreateParams(TCreateParams& aParams) {
  TStatusBar::CreateParams(aParams);
  aParams.Style |= win::SBARS_TOOLTIPS;
}
