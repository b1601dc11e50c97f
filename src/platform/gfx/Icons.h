#pragma once
// Icons as the drawing code knows them: a colour bitmap and a black-and-white
// mask of the same size, drawn by DrawIconEx. A colour bitmap whose fourth
// bytes vary carries its own transparency (straight, not premultiplied); one
// whose fourth bytes are all alike is drawn through the mask, as classic icons
// are: the mask's black pixels take the colour, its white ones keep the
// destination (XORed with the colour).
#include <QImage>
#include <memory>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/GdiObjects.h"

namespace gfx {

struct ICONINFO {
  bool fIcon = true;
  int xHotspot = 0;
  int yHotspot = 0;
  HBITMAP hbmMask;
  HBITMAP hbmColor;
};

class TGdiIcon {
 public:
  TGdiIcon(QImage colour, QImage mask);
  int Width() const { return FColour.width(); }
  int Height() const { return FColour.height(); }
  const QImage& Colour() const { return FColour; }
  const QImage& Mask() const { return FMask; }
  bool HasAlpha() const { return FHasAlpha; }

 private:
  QImage FColour;
  QImage FMask;
  bool FHasAlpha;
};

using HICON = std::shared_ptr<const TGdiIcon>;

// Copies both bitmaps; nullptr without a colour bitmap, or when the mask's size
// differs from it. A missing mask counts as all black (nothing transparent).
HICON CreateIconIndirect(const ICONINFO& info);
// The class library's icon loaded from the bytes of an icon file: its largest
// picture, whose clear pixels the mask marks white. nullptr for anything else.
HICON LoadIconFromData(const QByteArray& data);

constexpr UINT DI_MASK = 0x1;
constexpr UINT DI_IMAGE = 0x2;
constexpr UINT DI_NORMAL = 0x3;

// Draws the icon at (x, y), stretched to cx x cy (0: its own size) by nearest
// pixels. DI_IMAGE alone copies the colour bitmap (fourth bytes included where
// the surface keeps them), DI_MASK alone the mask, DI_NORMAL draws the icon
// with its transparency. A flicker-free brush fills the rectangle first.
bool DrawIconEx(HDC dc, int x, int y, const HICON& icon, int cx, int cy, UINT stepIfAniCur,
                const HBRUSH& flickerFreeBrush, UINT flags);

}  // namespace gfx
