#include "ui/tabs/uTabFonts.h"

#include "platform/vcl/Controls.h"
#include "platform/vcl/Menus.h"
#include "platform/win/DialogService.h"

gfx::LOGFONTW TabMenuLogFont(int aWeight, int aMaxFaceLength) {
  gfx::LOGFONTW Font;
  IMenuMetrics& Metrics = MenuMetrics();
  // The menu font is given in points; its height is the character height in
  // pixels, negative as the system gives it.
  Font.lfHeight = -MulDiv(Metrics.MenuFontSize(), win::ScreenLogPixelsY(), 72);
  Font.lfWeight = aWeight;
  Font.lfCharSet = gfx::DEFAULT_CHARSET;
  gfx::SetFaceName(Font, Metrics.MenuFontName().left(aMaxFaceLength));
  return Font;
}
