#include "ui/controls/uMessagePageIcons.h"

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Colors.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uImgLibrary.h"

namespace {

// One channel of a straight-alpha pixel over an opaque background.
quint32 Blend(quint32 aSource, quint32 aBackground, quint32 aAlpha) {
  return (aSource * aAlpha + aBackground * (255 - aAlpha) + 127) / 255;
}

}  // namespace

TColor TImgLibraryMessageIcons::PanelBkgColor() { return TCustomUxTheme::GetPanelBkgColor(); }

TColor TImgLibraryMessageIcons::ListBoxItemBkgColor() { return TCustomUxTheme::GetLisboxItemBkgColor(); }

bool TImgLibraryMessageIcons::LoadIcon(int aIconNumber, TColor aBkgColor, int aWidth, int aHeight,
                                       gfx::TImageData& aImage) {
  TBitmap Icon;
  Icon.SetPixelFormat(pf32bit);
  Icon.SetSize(aWidth, aHeight);
  if (Icon.Empty() || !FLibrary.LoadImage(aIconNumber, &Icon)) return false;
  const TColor Background = ColorToRGB(aBkgColor);
  const quint32 BkgR = Background & 0xFF;
  const quint32 BkgG = (Background >> 8) & 0xFF;
  const quint32 BkgB = (Background >> 16) & 0xFF;
  if (!aImage.Resize(Icon.Width(), Icon.Height())) return false;
  for (int Y = 0; Y < Icon.Height(); ++Y) {
    const std::uint32_t* Line = Icon.ScanLine(Y);
    for (int X = 0; X < Icon.Width(); ++X) {
      const quint32 Pixel = Line[X];
      const quint32 Alpha = Pixel >> 24;
      const quint32 R = Blend((Pixel >> 16) & 0xFF, BkgR, Alpha);
      const quint32 G = Blend((Pixel >> 8) & 0xFF, BkgG, Alpha);
      const quint32 B = Blend(Pixel & 0xFF, BkgB, Alpha);
      aImage.SetPixel(X, Y, 0xFF000000u | (R << 16) | (G << 8) | B);
    }
  }
  return true;
}
