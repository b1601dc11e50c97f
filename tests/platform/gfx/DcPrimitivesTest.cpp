// Alpha blending, text out with rectangles and widths, icons, clip rectangles,
// viewport and window origins, and a window's context that draws straight
// into a shared surface.
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/GfxTestSupport.h"
#include "platform/gfx/Icons.h"

namespace {

using namespace gfx;

// A memory context over a 1 x 1 bitmap holding one raw 32-bit pixel.
struct TOnePixel {
  explicit TOnePixel(std::uint32_t aPixel) : dc(CreateCompatibleDC(nullptr)), bitmap(CreateDIBSection(1, 1)) {
    dc->SelectObject(bitmap);
    *bitmap->BottomUpRow(0) = aPixel;
  }
  std::unique_ptr<TDeviceContext> dc;
  HBITMAP bitmap;
};

TEST(DcPrimitivesTest, AlphaBlendTable) {
  struct Row {
    const char* name;
    std::uint32_t source;  // 0xAARRGGBB, premultiplied where per-pixel
    std::uint8_t constant;
    std::uint8_t format;
    std::uint32_t destination;
    std::uint32_t expected;
  };
  const Row rows[] = {
      {"opaque source replaces", 0xFF102030, 255, AC_SRC_ALPHA, 0xFFC0C0C0, 0xFF102030},
      {"transparent source keeps", 0x00000000, 255, AC_SRC_ALPHA, 0xFFC0C0C0, 0xFFC0C0C0},
      // 0x40 + 0xC0 x 127 / 255 = 0x40 + 0x60 (95.6 rounds up)
      {"half alpha over grey", 0x80404040, 255, AC_SRC_ALPHA, 0xFFC0C0C0, 0xFFA0A0A0},
      {"constant half, no source alpha", 0xFF000000, 128, 0, 0xFFFFFFFF, 0xFF7F7F7F},
      // source scaled to 0x40 alpha and 0x20 grey, then 0x20 + 0xFF x 0xBF / 255
      {"constant and per-pixel together", 0x80404040, 128, AC_SRC_ALPHA, 0xFFFFFFFF, 0xFFDFDFDF},
      {"zero constant changes nothing", 0xFF102030, 0, 0, 0xFF405060, 0xFF405060},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TOnePixel source(row.source);
    TOnePixel target(row.destination);
    BLENDFUNCTION blend;
    blend.SourceConstantAlpha = row.constant;
    blend.AlphaFormat = row.format;
    ASSERT_TRUE(target.dc->AlphaBlend(0, 0, 1, 1, source.dc.get(), 0, 0, 1, 1, blend));
    EXPECT_EQ(*target.bitmap->BottomUpRow(0) & 0xFFFFFFu, row.expected & 0xFFFFFFu);
    EXPECT_EQ(*target.bitmap->BottomUpRow(0) >> 24, row.expected >> 24) << "a bitmap keeps the blended alpha";
  }
}

TEST(DcPrimitivesTest, AlphaBlendStretchesByNearestPixelsAndRefusesBadSources) {
  auto source = CreateCompatibleDC(nullptr);
  const HBITMAP bits = CreateDIBSection(2, 1);
  source->SelectObject(bits);
  reinterpret_cast<std::uint32_t*>(bits->Image().scanLine(0))[0] = 0xFFFF0000;
  reinterpret_cast<std::uint32_t*>(bits->Image().scanLine(0))[1] = 0x00000000;
  QImage image = MakeSurface(4, 1, RGB(0, 0, 255));
  TDeviceContext dc(image);
  dc.SetStretchBltMode(HALFTONE);  // ignored: blending always picks pixels
  BLENDFUNCTION blend;
  blend.AlphaFormat = AC_SRC_ALPHA;
  ASSERT_TRUE(dc.AlphaBlend(0, 0, 4, 1, source.get(), 0, 0, 2, 1, blend));
  EXPECT_EQ(InkMap(image, RGB(255, 0, 0)), "##..");
  EXPECT_EQ(image.pixel(0, 0) >> 24, 0xFFu) << "an image keeps opaque pixels";
  EXPECT_FALSE(dc.AlphaBlend(0, 0, 2, 1, source.get(), 1, 0, 2, 1, blend)) << "source beyond its bitmap";
  blend.BlendOp = 1;
  EXPECT_FALSE(dc.AlphaBlend(0, 0, 1, 1, source.get(), 0, 0, 1, 1, blend));
}

TEST(DcPrimitivesTest, ExtTextOutFillsClipsAndPlacesCharactersByWidths) {
  EnsureGuiApplication();
  constexpr COLORREF kBack = RGB(255, 255, 255);
  constexpr COLORREF kFill = RGB(0, 200, 0);
  QImage image = MakeSurface(120, 40, kBack);
  TDeviceContext dc(image);
  LOGFONTW lf;
  lf.lfHeight = -20;
  lf.lfQuality = NONANTIALIASED_QUALITY;
  SetFaceName(lf, QStringLiteral("DejaVu Sans Mono"));
  dc.SelectObject(CreateFontIndirectW(lf));
  dc.SetBkMode(TRANSPARENT);
  dc.SetBkColor(kFill);

  // Opaque: the rectangle takes the background colour even in transparent mode.
  const TRect box{10, 5, 50, 30};
  ASSERT_TRUE(dc.ExtTextOutW(0, 0, ETO_OPAQUE, &box, QString(), nullptr));
  EXPECT_EQ(ChangedBounds(image, kBack), box);

  // Clipped: text drawn from the left edge stays inside the rectangle.
  image.fill(PixelOf(kBack));
  ASSERT_TRUE(dc.ExtTextOutW(0, 0, ETO_CLIPPED, &box, QStringLiteral("MMMMMMMM"), nullptr));
  const TRect ink = ChangedBounds(image, kBack);
  EXPECT_GE(ink.Left, box.Left);
  EXPECT_LE(ink.Right, box.Right);
  EXPECT_FALSE(dc.ExtTextOutW(0, 0, ETO_CLIPPED, nullptr, QStringLiteral("M"), nullptr));

  // Widths: the second character starts where the array says, not at the
  // font's advance.
  image.fill(PixelOf(kBack));
  const int widths[] = {40, 40};
  ASSERT_TRUE(dc.ExtTextOutW(0, 0, 0, nullptr, QStringLiteral("II"), widths));
  QImage right = image.copy(40, 0, 80, 40);
  const int advance = QFontMetrics(dc.CurrentFont()->Font()).horizontalAdvance(QLatin1Char('I'));
  EXPECT_NE(ChangedBounds(image.copy(0, 0, 40, 40), kBack), (TRect{0, 0, 0, 0}));
  EXPECT_EQ(ChangedBounds(right, kBack).Left, ChangedBounds(image.copy(0, 0, 40, 40), kBack).Left)
      << "both characters sit alike within their 40-pixel cells";
  EXPECT_GT(40, advance);
}

// A 2 x 2 icon: opaque red, half-transparent green, transparent, opaque blue.
HICON MakeAlphaIcon() {
  ICONINFO info;
  info.hbmColor = CreateDIBSection(2, 2);
  auto* top = reinterpret_cast<std::uint32_t*>(info.hbmColor->Image().scanLine(0));
  auto* bottom = reinterpret_cast<std::uint32_t*>(info.hbmColor->Image().scanLine(1));
  top[0] = 0xFFFF0000;
  top[1] = 0x8000FF00;
  bottom[0] = 0x00FFFFFF;
  bottom[1] = 0xFF0000FF;
  return CreateIconIndirect(info);
}

TEST(DcPrimitivesTest, DrawIconExTable) {
  constexpr COLORREF kBack = RGB(255, 255, 255);
  const HICON alpha = MakeAlphaIcon();
  ASSERT_TRUE(alpha && alpha->HasAlpha());

  // A classic icon: colour black where the mask is white.
  ICONINFO info;
  info.hbmColor = CreateDIBSection(2, 1);
  info.hbmMask = CreateDIBSection(2, 1);
  reinterpret_cast<std::uint32_t*>(info.hbmColor->Image().scanLine(0))[0] = 0xFF0000FF;
  reinterpret_cast<std::uint32_t*>(info.hbmMask->Image().scanLine(0))[1] = 0xFFFFFFFF;
  const HICON classic = CreateIconIndirect(info);
  ASSERT_TRUE(classic && !classic->HasAlpha());

  struct Row {
    const char* name;
    HICON icon;
    UINT flags;
    int size;
    std::vector<COLORREF> expected;  // row by row
  };
  const Row rows[] = {
      {"alpha icon blends", alpha, DI_NORMAL, 0,
       {RGB(255, 0, 0), RGB(127, 255, 127), kBack, RGB(0, 0, 255)}},
      {"image alone copies", alpha, DI_IMAGE, 0,
       {RGB(255, 0, 0), RGB(0, 255, 0), RGB(255, 255, 255), RGB(0, 0, 255)}},
      {"classic icon through its mask", classic, DI_NORMAL, 0, {RGB(0, 0, 255), kBack}},
      {"mask alone", classic, DI_MASK, 0, {RGB(0, 0, 0), RGB(255, 255, 255)}},
      {"stretched to 4", classic, DI_NORMAL, 4,
       {RGB(0, 0, 255), RGB(0, 0, 255), kBack, kBack, RGB(0, 0, 255), RGB(0, 0, 255), kBack, kBack}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int w = row.size > 0 ? row.size : row.icon->Width();
    const int h = row.size > 0 ? 2 : row.icon->Height();
    QImage image = MakeSurface(w + 2, h + 2, kBack);
    TDeviceContext dc(image);
    ASSERT_TRUE(DrawIconEx(&dc, 1, 1, row.icon, row.size, row.size > 0 ? 2 : 0, 0, nullptr, row.flags));
    std::vector<COLORREF> got;
    for (int y = 1; y <= h; ++y)
      for (int x = 1; x <= w; ++x) got.push_back(PixelAt(image, x, y));
    EXPECT_EQ(got, row.expected);
    EXPECT_EQ(PixelAt(image, 0, 0), kBack);
  }

  // Drawing the image alone into a bitmap keeps the icon's alpha there.
  auto frame = CreateCompatibleDC(nullptr);
  const HBITMAP frameBits = CreateDIBSection(2, 2);
  frame->SelectObject(frameBits);
  ASSERT_TRUE(DrawIconEx(frame.get(), 0, 0, alpha, 0, 0, 0, nullptr, DI_IMAGE));
  EXPECT_EQ(reinterpret_cast<std::uint32_t*>(frameBits->Image().scanLine(0))[1], 0x8000FF00u);
  EXPECT_FALSE(DrawIconEx(frame.get(), 0, 0, nullptr, 0, 0, 0, nullptr, DI_NORMAL));
}

TEST(DcPrimitivesTest, ClipRectanglesIntersectAndExclude) {
  QImage image = MakeSurface(6, 4, 0);
  TDeviceContext dc(image);
  dc.SelectObject(CreateSolidBrush(RGB(255, 255, 255)));
  EXPECT_EQ(dc.IntersectClipRect(1, 0, 5, 4), SIMPLEREGION);
  EXPECT_EQ(dc.ExcludeClipRect(2, 1, 4, 3), COMPLEXREGION);
  TRect box;
  EXPECT_EQ(dc.GetClipBox(box), COMPLEXREGION);
  EXPECT_EQ(box, (TRect{1, 0, 5, 4}));
  dc.PatBlt(0, 0, 6, 4, PATCOPY);
  EXPECT_EQ(InkMap(image, RGB(255, 255, 255)), ".####.|.#..#.|.#..#.|.####.");
  EXPECT_EQ(dc.IntersectClipRect(2, 1, 4, 3), NULLREGION);
  EXPECT_EQ(dc.GetClipBox(box), NULLREGION);

  // Without a clip region, excluding starts from the whole surface.
  dc.SelectClipRgn(nullptr);
  image.fill(0);
  EXPECT_EQ(dc.ExcludeClipRect(0, 0, 5, 4), SIMPLEREGION);
  dc.PatBlt(0, 0, 6, 4, PATCOPY);
  EXPECT_EQ(InkMap(image, RGB(255, 255, 255)), ".....#|.....#|.....#|.....#");
}

TEST(DcPrimitivesTest, OriginsMoveLogicalCoordinatesButNotClipRegions) {
  QImage image = MakeSurface(8, 4, 0);
  TDeviceContext dc(image);
  dc.SelectObject(CreateSolidBrush(RGB(255, 255, 255)));
  TPoint previous{9, 9};
  EXPECT_TRUE(dc.SetViewportOrgEx(5, 1, &previous));
  EXPECT_EQ(previous, (TPoint{0, 0}));
  EXPECT_TRUE(dc.SetWindowOrgEx(2, 0));
  // Logical (2, 0) lands on device (5, 1).
  dc.PatBlt(2, 0, 2, 2, PATCOPY);
  EXPECT_EQ(InkMap(image, RGB(255, 255, 255)), "........|.....##.|.....##.|........");
  EXPECT_EQ(dc.GetPixel(3, 1), RGB(255, 255, 255));
  TRect box;
  dc.GetClipBox(box);
  EXPECT_EQ(box, (TRect{-3, -1, 5, 3})) << "the surface in logical coordinates";

  // A selected region stays in device pixels; a clip rectangle is logical.
  image.fill(0);
  dc.SelectClipRgn(CreateRectRgnIndirect(TRect{0, 0, 6, 4}));
  dc.PatBlt(-3, -1, 8, 4, PATCOPY);
  EXPECT_EQ(InkMap(image, RGB(255, 255, 255)), "######..|######..|######..|######..");
  image.fill(0);
  dc.SelectClipRgn(nullptr);
  dc.IntersectClipRect(0, 0, 1, 1);
  dc.PatBlt(-3, -1, 8, 4, PATCOPY);
  EXPECT_EQ(InkMap(image, RGB(255, 255, 255)), "........|...#....|........|........");

  // Lines and blits follow the origins too; SaveDC keeps them.
  const int saved = dc.SaveDC();
  dc.SetViewportOrgEx(0, 0);
  dc.SetWindowOrgEx(0, 0);
  TPoint origin;
  ASSERT_TRUE(dc.RestoreDC(saved));
  dc.GetViewportOrgEx(origin);
  EXPECT_EQ(origin, (TPoint{5, 1}));
}

TEST(DcPrimitivesTest, WindowContextDrawsOnlyInsideItsPaintRegionAndKeepsPixelsOpaque) {
  // A window at (10, 5) of a shared surface, painting its area (2, 1)-(6, 3).
  QImage shared(30, 15, QImage::Format_ARGB32_Premultiplied);
  shared.fill(0xFF000000u);
  TDeviceContext dc(shared, QPoint(10, 5), QRegion(12, 6, 4, 2));
  dc.SelectObject(CreateSolidBrush(RGB(255, 255, 255)));
  dc.SelectClipRgn(nullptr);  // removes the selected clip only
  dc.PatBlt(0, 0, 30, 15, PATCOPY);
  EXPECT_EQ(ChangedBounds(shared, 0), (TRect{12, 6, 16, 8}));
  EXPECT_EQ(dc.GetPixel(2, 1), RGB(255, 255, 255));
  EXPECT_EQ(dc.GetPixel(1, 1), CLR_INVALID) << "outside the paint region";

  // A copy from a bitmap whose pixels carry no alpha still lands opaque.
  TOnePixel source(0x00123456);
  ASSERT_TRUE(dc.BitBlt(3, 1, 1, 1, source.dc.get(), 0, 0, SRCCOPY));
  EXPECT_EQ(shared.pixel(13, 6), 0xFF123456u);
  // Between bitmaps the fourth byte travels with the pixel.
  TOnePixel target(0xFF000000);
  ASSERT_TRUE(target.dc->BitBlt(0, 0, 1, 1, source.dc.get(), 0, 0, SRCCOPY));
  EXPECT_EQ(*target.bitmap->BottomUpRow(0), 0x00123456u);
}

}  // namespace
