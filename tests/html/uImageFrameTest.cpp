// The image frame on synthetic pictures: the lookup tables, compositing, the
// transparency counts, the pixel-format converters, drawing, fitting, tiling,
// and the copies into bitmaps and streams.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <functional>

#include "html/document/uImageFrame.h"
#include "platform/gfx/ImageCodec.h"

namespace {

// The page colour before anything is drawn, so a pixel that differs from it in its colour bytes
// has been drawn on.
constexpr quint32 kWhite = 0xFFFFFFFFu;

// A frame whose every pixel is aFill, of the given kind of transparency.
std::unique_ptr<TImageFrame> MakeFrame(int aWidth, int aHeight, quint32 aFill, int aType, TColor aKey = clNone) {
  // The creation is checked with EXPECT because ASSERT needs a function that returns void. The
  // fill treats the buffer as aWidth * aHeight words without padding between rows. The kind of
  // transparency is only stated here, not derived from the pixels; a test that needs the counts
  // calls UpdateGDI() once its pixels are in place.
  auto Frame = std::make_unique<TImageFrame>();
  EXPECT_TRUE(Frame->CreateBitmap(aWidth, aHeight));
  std::fill(Frame->BufferBits(), Frame->BufferBits() + qsizetype(aWidth) * aHeight, aFill);
  Frame->SetTransparency(aType, aKey);
  return Frame;
}

// Returns a reference so that tests can also write the pixel. Rows lie top first, and the
// coordinates are not checked against the frame's size.
quint32& PixelOf(TImageFrame& aFrame, int aX, int aY) { return aFrame.BufferBits()[qsizetype(aY) * aFrame.Width() + aX]; }

// Opaque pixels that tell where they came from.
quint32 Marked(int aX, int aY) { return 0xFF000000u | (quint32(aX & 0xFF) << 16) | (quint32(aY & 0xFF) << 8) | 0x40; }

// Red holds the column and green the row, so pixel (3, 2) is 0xFF030240. Blue is 0x40 throughout,
// which keeps a marked pixel different from the white page and from the blue key colour.
// Coordinates repeat after 256 pixels.
std::unique_ptr<TImageFrame> MarkedFrame(int aWidth, int aHeight, int aType = IMAGE_TRANSPARENCY_NONE) {
  auto Frame = MakeFrame(aWidth, aHeight, 0, aType);
  for (int Y = 0; Y < aHeight; ++Y)
    for (int X = 0; X < aWidth; ++X) PixelOf(*Frame, X, Y) = Marked(X, Y);
  return Frame;
}

// A white page with its device context.
struct TPage {
  explicit TPage(int aWidth, int aHeight) : Image(aWidth, aHeight, QImage::Format_RGB32), DC(Image) {
    Image.fill(kWhite);
  }
  // Returns the whole word. Callers mask it with 0xFFFFFF, because the top byte of this image
  // format carries no colour.
  quint32 At(int aX, int aY) const { return reinterpret_cast<const quint32*>(Image.constScanLine(aY))[aX]; }
  // The smallest inclusive rectangle around every pixel that is no longer white.
  TRect Changed() const {
    // The box starts inverted, with left and top past the page and right and bottom at -1, so the
    // first changed pixel sets all four edges. An untouched page returns it as it is, and
    // InclusiveRectIsEmpty() recognises that as empty.
    TRect Box{Image.width(), Image.height(), -1, -1};
    for (int Y = 0; Y < Image.height(); ++Y)
      for (int X = 0; X < Image.width(); ++X)
        if ((At(X, Y) & 0xFFFFFFu) != 0xFFFFFFu)
          Box = TRect{std::min(Box.Left, X), std::min(Box.Top, Y), std::max(Box.Right, X), std::max(Box.Bottom, Y)};
    return Box;
  }
  quint8* Bits() { return Image.bits(); }
  // The image must stay declared before the device context: members are initialised in the order
  // of declaration, and the context is built on the image.
  QImage Image;
  gfx::TDeviceContext DC;
};

TEST(ImageFrame, TheTablesPremultiplyAndBlendByTheirFormulas) {
  const TAlphaTable& Premultiply = PreMultiplyTable();
  const TAlphaTable& Blend = BlendTable();
  // Indexed [alpha][colour].
  EXPECT_EQ(Premultiply[128][255], 128);
  EXPECT_EQ(Premultiply[127][1], 0);
  EXPECT_EQ(Premultiply[255][200], 200);
  EXPECT_EQ(Premultiply[0][255], 0);
  // Colour 100 at alpha 128 over 200: 100 + 100.
  EXPECT_EQ(100 + Blend[128][200], 200);
  // The blend table holds what is left of the destination under a source of the given alpha:
  // nothing at 255, the full 200 at 0. The source's premultiplied colour is then added to it.
  EXPECT_EQ(Blend[255][200], 0);
  EXPECT_EQ(Blend[0][200], 200);
}

// The arithmetic form that premultiplies pictures gives the table's value for
// every alpha and colour, in each of the three channels.
TEST(ImageFrame, APixelIsPremultipliedAsTheTableDoesIt) {
  const TAlphaTable& Premultiply = PreMultiplyTable();
  int Differ = 0;
  for (quint32 A = 0; A < 256; ++A)
    for (quint32 C = 0; C < 256; ++C) {
      // The three channels take C, 255 - C and C ^ 0x5A, so each of them runs through all 256
      // colours for every alpha while differing from the others. With C = 255 they are 255, 0 and
      // 165, which also shows a mix-up of channels.
      const quint32 Pixel = (A << 24) | (C << 16) | ((255 - C) << 8) | (C ^ 0x5A);
      const quint32 Expected = (A << 24) | (quint32(Premultiply[A][C]) << 16) |
                               (quint32(Premultiply[A][255 - C]) << 8) | Premultiply[A][C ^ 0x5A];
      // Mismatches are counted, so a wrong formula gives one failure with a number instead of up
      // to 65536 messages.
      Differ += PreMultiplied(Pixel) != Expected;
    }
  EXPECT_EQ(Differ, 0);
}

TEST(ImageFrame, CompositingFollowsTheSourcesKindOfTransparency) {
  struct TCase {
    const char* Name;
    int SourceType;
    quint32 Source;
    quint32 Expected;
    int ExpectedType;
  };
  // The destination holds alpha 0x40 and the colour (200, 100, 0).
  const quint32 Dest = 0x40C86400u;
  // In the first case red is 100 + 100 = 200 (0xC8), green 100 + 50 = 150 (0x96) and blue 100 + 0
  // (0x64), while alpha stays 0x40. A key-colour source writes the three colour bytes only, so
  // 0x11223344 arrives as 0x40223344. An opaque source overwrites the alpha byte too, and it alone
  // changes the destination's kind.
  const TCase Cases[] = {
      {"half alpha blends and keeps the destination's alpha", IMAGE_TRANSPARENCY_ALPHA, 0x80646464u, 0x40C89664u,
       IMAGE_TRANSPARENCY_ALPHA},
      {"full alpha takes all four bytes", IMAGE_TRANSPARENCY_ALPHA, 0xFF123456u, 0xFF123456u, IMAGE_TRANSPARENCY_ALPHA},
      {"no alpha leaves the destination", IMAGE_TRANSPARENCY_ALPHA, 0x00000000u, Dest, IMAGE_TRANSPARENCY_ALPHA},
      {"a key-coloured pixel is left out", IMAGE_TRANSPARENCY_COLORKEY, 0xFF0000FFu, Dest, IMAGE_TRANSPARENCY_ALPHA},
      {"another colour replaces colour only", IMAGE_TRANSPARENCY_COLORKEY, 0x11223344u, 0x40223344u,
       IMAGE_TRANSPARENCY_ALPHA},
      {"an opaque source replaces everything", IMAGE_TRANSPARENCY_NONE, 0x11223344u, 0x11223344u,
       IMAGE_TRANSPARENCY_NONE},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    auto Destination = MakeFrame(2, 2, Dest, IMAGE_TRANSPARENCY_ALPHA);
    // The key colour blue is 0xFF0000 as a colour value.
    auto Source = MakeFrame(2, 2, Case.Source, Case.SourceType, clBlue);
    Destination->MergeImageFrame(Source.get());
    EXPECT_EQ(PixelOf(*Destination, 1, 1), Case.Expected);
    EXPECT_EQ(Destination->TransparencyType(), Case.ExpectedType);
  }
  // A source of another size changes nothing.
  auto Destination = MakeFrame(2, 2, Dest, IMAGE_TRANSPARENCY_ALPHA);
  // An opaque source would overwrite every pixel if it were merged, so an unchanged pixel shows
  // that the differing width of 3 stopped the merge.
  auto Other = MakeFrame(3, 2, 0xFF000000u, IMAGE_TRANSPARENCY_NONE);
  Destination->MergeImageFrame(Other.get());
  EXPECT_EQ(PixelOf(*Destination, 0, 0), Dest);
}

TEST(ImageFrame, TheCountsDecideWhetherTilingGoesThroughTheDrawingLayer) {
  struct TCase {
    int Type;
    int Width;
    int Height;
    bool UseGDI;
  };
  // The sizes bracket the switch for each kind: an alpha frame of 900 pixels is still tiled
  // without the drawing layer and one of 930 goes through it, and for a key colour the same
  // happens between 10000 and 10100 pixels.
  const TCase Cases[] = {{IMAGE_TRANSPARENCY_ALPHA, 30, 30, false},
                         {IMAGE_TRANSPARENCY_ALPHA, 31, 30, true},
                         {IMAGE_TRANSPARENCY_COLORKEY, 100, 100, false},
                         {IMAGE_TRANSPARENCY_COLORKEY, 101, 100, true}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.Type << " " << Case.Width << "x" << Case.Height);
    auto Frame = MakeFrame(Case.Width, Case.Height, 0xFFFF0000u, Case.Type, clBlue);
    // One transparent pixel of each kind.
    PixelOf(*Frame, 0, 0) = Case.Type == IMAGE_TRANSPARENCY_ALPHA ? 0x80400000u : 0xFF0000FFu;
    // The counts are taken from the pixels as they are now, so the transparent pixel has to be
    // written first. Without it the frame would turn opaque and lose the kind under test.
    Frame->UpdateGDI();
    EXPECT_EQ(Frame->TransparencyType(), Case.Type);
    EXPECT_EQ(Frame->UseGDI(), Case.UseGDI);
    EXPECT_TRUE(Frame->HasOpaquePoints());
  }
}

TEST(ImageFrame, AFrameWithNothingTransparentBecomesOpaqueAndIsCopied) {
  // The red fill has full alpha and is not the blue key colour, so neither kind finds a
  // transparent pixel.
  for (const int Type : {IMAGE_TRANSPARENCY_ALPHA, IMAGE_TRANSPARENCY_COLORKEY}) {
    auto Frame = MakeFrame(4, 3, 0xFFFF0000u, Type, clBlue);
    Frame->UpdateGDI();
    EXPECT_EQ(Frame->TransparencyType(), IMAGE_TRANSPARENCY_NONE);
    TPage Page(10, 10);
    // Rectangles include their right and bottom edges: columns 2 to 5 and rows 2 to 4 are 4 x 3
    // pixels, the frame's own size, so nothing is scaled.
    Frame->DrawImage(&Page.DC, TRect{2, 2, 5, 4}, TRect{}, false, 1.0f);
    EXPECT_EQ(Page.At(2, 2) & 0xFFFFFFu, 0xFF0000u);
    EXPECT_EQ(Page.Changed(), (TRect{2, 2, 5, 4}));
  }
}

TEST(ImageFrame, AWhollyClearFrameTilesToNothingAndBlendsToAnUnchangedPage) {
  auto Frame = MakeFrame(8, 8, 0, IMAGE_TRANSPARENCY_ALPHA);
  Frame->UpdateGDI();
  EXPECT_FALSE(Frame->HasOpaquePoints());
  // All 8 * 8 pixels are zero words and count as fully transparent.
  EXPECT_EQ(Frame->FullyTransparentPoints(), 64);
  TPage Page(40, 40);
  TPoint Offset{0, 0};
  // Tiling is tried at ratio 1 and at ratio 2, since the ratio helps to choose how a frame is
  // tiled, and neither way may touch the page.
  Frame->TileBitmap(&Page.DC, Page.Image.bytesPerLine(), Page.Image.height(), Page.Bits(), TRect{0, 0, 39, 39}, 1.0f,
                    Offset);
  Frame->TileBitmap(&Page.DC, Page.Image.bytesPerLine(), Page.Image.height(), Page.Bits(), TRect{0, 0, 39, 39}, 2.0f,
                    Offset);
  Frame->DrawImage(&Page.DC, TRect{0, 0, 39, 39}, TRect{}, false, 1.0f);
  EXPECT_TRUE(InclusiveRectIsEmpty(Page.Changed()));
}

TEST(ImageFrame, AFrameWithoutHeightHasNoAspectAndFitsToNothing) {
  TImageFrame Frame;
  // A zero height makes the creation fail and leaves the width at 0 too, not at the 100 asked for.
  // The aspect ratio is then 0 instead of a division by zero, and fitting draws nothing.
  EXPECT_FALSE(Frame.CreateBitmap(100, 0));
  EXPECT_EQ(Frame.Width(), 0);
  EXPECT_EQ(Frame.GetAspectRatio(), 0.0f);
  TPage Page(50, 50);
  Frame.FitImageOnRect(&Page.DC, TRect{0, 0, 49, 49});
  EXPECT_TRUE(InclusiveRectIsEmpty(Page.Changed()));
  EXPECT_FLOAT_EQ(MakeFrame(100, 50, 0, 0)->GetAspectRatio(), 2.0f);
}

TEST(ImageFrame, FittingAFrameThatFitsCentresItUnscaled) {
  auto Frame = MarkedFrame(100, 50);
  TPage Page(404, 204);
  Frame->FitImageOnRect(&Page.DC, TRect{0, 0, 403, 203});
  // The rectangle is 404 x 204 and the frame 100 x 50, so the left edge is (404 - 100) / 2 = 152
  // and the top (204 - 50) / 2 = 77. The inclusive far edges are 152 + 99 = 251 and 77 + 49 = 126.
  EXPECT_EQ(Page.Changed(), (TRect{152, 77, 251, 126}));
  for (const TPoint P : {TPoint{0, 0}, TPoint{99, 49}, TPoint{37, 21}})
    EXPECT_EQ(Page.At(152 + P.X, 77 + P.Y) & 0xFFFFFFu, Marked(P.X, P.Y) & 0xFFFFFFu);
  // A frame larger than the rectangle is shrunk to it, keeping its shape.
  TPage Small(54, 54);
  Frame->FitImageOnRect(&Small.DC, TRect{0, 0, 53, 53});
  // In a 54 x 54 rectangle the frame becomes 50 x 25: two columns stay free on either side and the
  // height follows the 2:1 shape. The top is (54 - 25) / 2, rounded down to 14, and the bottom 14
  // + 24 = 38.
  EXPECT_EQ(Small.Changed(), (TRect{2, 14, 51, 38}));
}

TEST(ImageFrame, DrawingStretchesOntoTheRectangleAndClipsBySourcePixels) {
  auto Frame = MarkedFrame(10, 8);
  TPage Page(40, 40);
  // Unclipped, the ratio plays no part: the whole frame covers the rectangle.
  Frame->DrawImage(&Page.DC, TRect{3, 4, 22, 19}, TRect{}, false, 2.0f);
  // The target is 20 x 16, twice the frame in both directions, although the ratio passed is also
  // 2. A ratio that was applied on top would show as a larger box.
  EXPECT_EQ(Page.Changed(), (TRect{3, 4, 22, 19}));

  auto Big = MarkedFrame(20, 20);
  TPage Clipped(30, 30);
  // Frame and target are both 20 x 20, so a source pixel and its page pixel have the same
  // coordinates and the clip can be compared directly with the changed area.
  Big->DrawImage(&Clipped.DC, TRect{0, 0, 19, 19}, TRect{5, 6, 9, 12}, true, 1.0f);
  EXPECT_EQ(Clipped.Changed(), (TRect{5, 6, 9, 12}));
  EXPECT_EQ(Clipped.At(5, 6) & 0xFFFFFFu, Marked(5, 6) & 0xFFFFFFu);
  EXPECT_EQ(Clipped.At(9, 12) & 0xFFFFFFu, Marked(9, 12) & 0xFFFFFFu);
  // Outside the clip nothing is drawn at all.
  TPage Outside(30, 30);
  // The clip starts at 21, past the target's last column and row, 19.
  Big->DrawImage(&Outside.DC, TRect{0, 0, 19, 19}, TRect{21, 21, 25, 25}, true, 1.0f);
  EXPECT_TRUE(InclusiveRectIsEmpty(Outside.Changed()));
}

// Tiles over (10, 7)-(60, 40) of an 80 x 50 page with the given offset.
QImage Tiled(TImageFrame& aFrame, float aRatio, TPoint aOffset) {
  // Every call starts from a fresh white page, so two results can be compared as whole images. The
  // offset is taken by value because TileBitmap() writes its normalised form back, and the callers
  // still need theirs.
  TPage Page(80, 50);
  aFrame.TileBitmap(&Page.DC, Page.Image.bytesPerLine(), Page.Image.height(), Page.Bits(), TRect{10, 7, 60, 40}, aRatio,
                    aOffset);
  return Page.Image;
}

TEST(ImageFrame, TilingFromAnOffsetBeforeTheRectangleEqualsTheOffsetMovedByWholeTiles) {
  struct TCase {
    const char* Name;
    int Width;
    int Height;
    int Type;
    float Ratio;
  };
  // Size, kind and ratio together select the way of tiling. A 7 x 5 frame has 35 pixels, far below
  // the switch, and the 40 x 30 alpha frame has 1200, above it.
  const TCase Cases[] = {
      {"opaque, pattern brush", 7, 5, IMAGE_TRANSPARENCY_NONE, 1.0f},
      {"opaque, scaled brush", 7, 5, IMAGE_TRANSPARENCY_NONE, 2.0f},
      {"small alpha, into the buffer", 7, 5, IMAGE_TRANSPARENCY_ALPHA, 1.0f},
      {"large alpha, through the drawing layer", 40, 30, IMAGE_TRANSPARENCY_ALPHA, 1.0f},
      {"small key colour, into the buffer", 7, 5, IMAGE_TRANSPARENCY_COLORKEY, 1.0f},
      {"key colour at ratio 2, through the drawing layer", 7, 5, IMAGE_TRANSPARENCY_COLORKEY, 2.0f},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    auto Frame = MarkedFrame(Case.Width, Case.Height, Case.Type);
    // One pixel that is transparent in the frame's own way.
    if (Case.Type != IMAGE_TRANSPARENCY_NONE)
      PixelOf(*Frame, 1, 1) = Case.Type == IMAGE_TRANSPARENCY_COLORKEY ? 0xFF0000FFu : 0u;
    // MarkedFrame() leaves the key colour at clNone, so blue has to be set before UpdateGDI()
    // looks for key-coloured pixels.
    if (Case.Type == IMAGE_TRANSPARENCY_COLORKEY) Frame->SetTransparency(IMAGE_TRANSPARENCY_COLORKEY, clBlue);
    Frame->UpdateGDI();
    // A frame that had turned opaque would be tiled another way, and the case would no longer test
    // what its name says.
    ASSERT_EQ(Frame->TransparencyType(), Case.Type);
    // The size of one tile on the page, not in the frame: at ratio 2 a 7 x 5 frame repeats every
    // 14 x 10 pixels.
    const int W = Case.Ratio == 1.0f ? Case.Width : Case.Width * 2;
    const int H = Case.Ratio == 1.0f ? Case.Height : Case.Height * 2;
    // Two offsets lie before the rectangle's corner at (10, 7) and one lies beyond its far corner
    // at (60, 40). Each is moved by whole tiles both ways: for 7 x 5 tiles, (4, 3) becomes (-24,
    // -22) and (25, 13).
    for (const TPoint Offset : {TPoint{-3, -2}, TPoint{4, 3}, TPoint{63, 45}}) {
      const QImage Expected = Tiled(*Frame, Case.Ratio, Offset);
      EXPECT_EQ(Tiled(*Frame, Case.Ratio, TPoint{Offset.X - 4 * W, Offset.Y - 5 * H}), Expected);
      EXPECT_EQ(Tiled(*Frame, Case.Ratio, TPoint{Offset.X + 3 * W, Offset.Y + 2 * H}), Expected);
      // The corner check below takes one page pixel for one frame pixel, which holds only at ratio
      // 1.
      if (Case.Ratio != 1.0f) continue;
      // The rectangle's corner shows the frame pixel the offset puts there.
      const int X = ((10 - Offset.X) % W + W) % W;
      // The % operator keeps the sign of its left side, so the tile size is added and the
      // remainder taken again. With offset 45 and height 5, (7 - 45) % 5 is -3, which becomes row
      // 2.
      const int Y = ((7 - Offset.Y) % H + H) % H;
      const quint32 Corner = reinterpret_cast<const quint32*>(Expected.constScanLine(7))[10] & 0xFFFFFFu;
      const bool Clear = Case.Type != IMAGE_TRANSPARENCY_NONE && X == 1 && Y == 1;
      EXPECT_EQ(Corner, Clear ? 0xFFFFFFu : Marked(X, Y) & 0xFFFFFFu);
      // Nothing lands outside the rectangle.
      EXPECT_EQ(reinterpret_cast<const quint32*>(Expected.constScanLine(6))[10] & 0xFFFFFFu, 0xFFFFFFu);
      EXPECT_EQ(reinterpret_cast<const quint32*>(Expected.constScanLine(41))[60] & 0xFFFFFFu, 0xFFFFFFu);
    }
  }
}

TEST(ImageFrame, TilingIntoThePageBufferWritesOnlyInsideTheBuffer) {
  auto Frame = MarkedFrame(7, 5, IMAGE_TRANSPARENCY_ALPHA);
  PixelOf(*Frame, 0, 0) = 0;
  Frame->UpdateGDI();
  // The call below passes no device context, so it must take the way that writes straight into the
  // buffer.
  ASSERT_FALSE(Frame->UseGDI());
  // A 20 x 10 buffer between guard words.
  constexpr int W = 20;
  constexpr int H = 10;
  // The buffer's 200 pixels have 32 guard words before and after them, so a write past either end
  // changes a known value.
  std::vector<quint32> Memory(W * H + 64, 0xA5A5A5A5u);
  quint32* Buffer = Memory.data() + 32;
  std::fill(Buffer, Buffer + W * H, kWhite);
  TPoint Offset{-1, -1};
  // The rectangle reaches past the buffer on all four sides. The offset is also a result: it comes
  // back as the distance from the rectangle's corner within one tile, (-1 + 5) % 7 = 4 and (-1 +
  // 6) % 5 = 0.
  Frame->TileBitmap(nullptr, W * 4, H, reinterpret_cast<quint8*>(Buffer), TRect{-5, -6, 30, 30}, 1.0f, Offset);
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(Memory[static_cast<size_t>(i)], 0xA5A5A5A5u);
    EXPECT_EQ(Memory[static_cast<size_t>(32 + W * H + i)], 0xA5A5A5A5u);
  }
  // The phase is that of the whole rectangle: pixel (0, 0) shows frame pixel (1, 1).
  EXPECT_EQ(Buffer[0], Marked(1, 1));
  // Page pixel (19, 9) shows frame pixel (20 % 7, 10 % 5) = (6, 0), so the pattern runs on
  // unbroken to the last row.
  EXPECT_EQ(Buffer[W * H - 1], Marked((W - 1 + 1) % 7, (H - 1 + 1) % 5));
  // The offset comes back normalised against the rectangle.
  EXPECT_EQ(Offset, (TPoint{4, 0}));
}

// Partly clear tiles of several widths (a row of four-pixel groups, a narrow one
// repeated along the row, a wide one with a remainder) over a page of every byte value,
// small and big enough to be tiled in bands of rows: each pixel is the table's blend
// of the frame pixel the offset puts there, the page keeps its alpha byte, and a clear
// frame pixel leaves the page as it is.
TEST(ImageFrame, TilingAPartlyClearFrameBlendsEachPixelAsTheTableDoes) {
  const TAlphaTable& Blend = BlendTable();
  const TPoint Start{5, -3};
  const struct {
    TPoint Size;
    TPoint PageSize;
  } Cases[] = {{{16, 16}, {250, 48}}, {{3, 7}, {250, 48}}, {{37, 11}, {250, 48}},
               {{16, 16}, {700, 500}}, {{3, 7}, {700, 500}}, {{37, 11}, {700, 500}}};
  for (const auto& Case : Cases) {
    const TPoint Size = Case.Size;
    const int PageWidth = Case.PageSize.X;
    const int PageHeight = Case.PageSize.Y;
    const TRect Rect{3, 2, PageWidth - 4, PageHeight - 3};
    SCOPED_TRACE(testing::Message() << Size.X << " x " << Size.Y << " over " << PageWidth << " x " << PageHeight);
    auto Frame = MakeFrame(Size.X, Size.Y, 0, IMAGE_TRANSPARENCY_ALPHA);
    for (int Y = 0; Y < Size.Y; ++Y)
      for (int X = 0; X < Size.X; ++X) {
        const quint32 I = quint32(Y * Size.X + X);
        // The 16 x 16 frame uses its 256 pixel numbers as alpha, so every alpha occurs once. In
        // the others the factor 53 is odd and spreads the values: the 407 pixels of 37 x 11 also
        // meet every alpha, the 21 of 3 x 7 a mixed sample.
        const quint32 A = Size.X == 16 ? I : (I * 53 + 7) & 0xFFu;
        // Mostly premultiplied, with some colour above its alpha (and a clear pixel with colour).
        const quint32 C = (I % 5 == 0) ? (A ^ 0xFFu) : (A * ((I * 29) & 0xFFu)) / 255;
        // Pixel 0 of the 16 x 16 frame has alpha 0 but red 255. It must leave the page untouched,
        // so a blend that only adds colours would be caught here.
        PixelOf(*Frame, X, Y) = (A << 24) | (C << 16) | (((A + 256 - C / 2) & 0xFFu) << 8) | (C / 3);
      }
    Frame->UpdateGDI();
    ASSERT_FALSE(Frame->UseGDI());
    ASSERT_TRUE(Frame->HasOpaquePoints());
    std::vector<quint32> Page(size_t(PageWidth) * PageHeight);
    for (int Y = 0; Y < PageHeight; ++Y)
      for (int X = 0; X < PageWidth; ++X)
        Page[size_t(Y * PageWidth + X)] = (quint32(X * 3 + Y) << 24) | (quint32(X & 0xFF) << 16) |
                                          (quint32((255 - X) & 0xFF) << 8) | quint32((X * 7 + Y * 13) & 0xFF);
    // Tiling changes the page in place, and the expected value needs the pixel that was there
    // before.
    const std::vector<quint32> Before = Page;
    // Works on a copy because the call rewrites its offset, while the check below still needs the
    // original phase.
    TPoint Offset = Start;
    Frame->TileBitmap(nullptr, PageWidth * 4, PageHeight, reinterpret_cast<quint8*>(Page.data()), Rect, 1.0f, Offset);
    int Differ = 0;
    for (int Y = 0; Y < PageHeight; ++Y)
      for (int X = 0; X < PageWidth; ++X) {
        const quint32 D = Before[size_t(Y * PageWidth + X)];
        quint32 Expected = D;
        const bool Inside = X >= Rect.Left && X <= Rect.Right && Y >= Rect.Top && Y <= Rect.Bottom;
        // The remainder is made positive, as the offset may lie on either side. For a 16 x 16
        // frame the rectangle's corner (3, 2) gives (3 - 5) % 16 = -2, so column 14, and row (2 +
        // 3) % 16 = 5.
        const quint32 S = PixelOf(*Frame, ((X - Start.X) % Size.X + Size.X) % Size.X,
                                  ((Y - Start.Y) % Size.Y + Size.Y) % Size.Y);
        const quint32 A = S >> 24;
        if (Inside && A != 0) {
          Expected = D & 0xFF000000u;
          // Only the three colour bytes are blended. A colour above its alpha can push the sum
          // past 255, and it then wraps within its own byte: alpha 5 with colour 250 over 255
          // gives 250 + 250 = 500, stored as 244, with no carry into the next channel.
          for (int Shift = 0; Shift < 24; Shift += 8)
            Expected |= ((((S >> Shift) & 0xFFu) + Blend[A][(D >> Shift) & 0xFFu]) & 0xFFu) << Shift;
        }
        // The counter rises for every wrong pixel, but only the first three are described, which
        // keeps the output short on a page of 350000 pixels.
        if (Page[size_t(Y * PageWidth + X)] != Expected && ++Differ <= 3)
          ADD_FAILURE() << "at " << X << ", " << Y << ": " << std::hex << Page[size_t(Y * PageWidth + X)]
                        << " instead of " << Expected;
      }
    EXPECT_EQ(Differ, 0);
  }
}

// A one-frame decoded picture of raw rows.
std::unique_ptr<gfx::TCodecImage> RawPicture(int aWidth, int aHeight, quint32 aFormat, const QByteArray& aRows,
                                             qsizetype aStride, const std::vector<quint32>& aPalette = {},
                                             quint32 aFlags = 0) {
  // Stride is the distance in bytes from one row to the next, and the palette matters only to the
  // indexed formats. The frame's area covers the whole picture.
  gfx::TCodecImage::TFrame Frame;
  Frame.Pixels = aRows;
  Frame.Stride = aStride;
  Frame.Palette.Entries = aPalette;
  Frame.Palette.Flags = aFlags;
  Frame.Area = TRect{0, 0, aWidth, aHeight};
  std::vector<gfx::TCodecImage::TFrame> Frames;
  Frames.push_back(std::move(Frame));
  return std::make_unique<gfx::TCodecImage>(aWidth, aHeight, aFormat, std::move(Frames), QByteArray());
}

TEST(ImageFrame, EachPixelFormatIsConvertedToPremultipliedWords) {
  struct TCase {
    const char* Name;
    quint32 Format;
    QByteArray Row;  // two pixels, padded to 4 bytes
    std::vector<quint32> Palette;
    quint32 Flags;
    quint32 First;
    quint32 Second;
    int Type;
  };
  // Rows are given as bytes in memory order, lowest byte first. 0x40 is binary 01000000, so the
  // 1-bit pixels take entries 0 and 1, and 0x80FFFFFF is premultiplied to 0x80808080. Grey 0x8000
  // becomes 0x7F, which is 32768 * 255 / 65535 cut down, not the upper byte 0x80. In ARGB 1555,
  // 0xFC00 has its alpha bit set and gives red, while 0x7C00 lacks it and gives a zero word. The
  // plain 32-bit format keeps its fourth byte, yet the frame counts as opaque.
  const TCase Cases[] = {
      {"1 bit, palette with alpha", gfx::PixelFormat1bppIndexed, QByteArray("\x40\0\0\0", 4),
       {0xFF112233u, 0x80FFFFFFu}, gfx::PaletteFlagsHasAlpha, 0xFF112233u, 0x80808080u, IMAGE_TRANSPARENCY_ALPHA},
      {"4 bits, high nibble first", gfx::PixelFormat4bppIndexed, QByteArray("\x12\0\0\0", 4),
       {0xFF000001u, 0xFF000002u, 0xFF000003u}, 0, 0xFF000002u, 0xFF000003u, IMAGE_TRANSPARENCY_NONE},
      {"8 bits, an index past the palette is clear", gfx::PixelFormat8bppIndexed, QByteArray("\x01\x07\0\0", 4),
       {0xFF000000u, 0x40404040u}, gfx::PaletteFlagsHasAlpha, 0x40101010u, 0u, IMAGE_TRANSPARENCY_ALPHA},
      {"16-bit grey", gfx::PixelFormat16bppGrayScale, QByteArray("\xFF\xFF\x00\x80", 4), {}, 0, 0xFFFFFFFFu,
       0xFF7F7F7Fu, IMAGE_TRANSPARENCY_NONE},
      {"RGB 555", gfx::PixelFormat16bppRGB555, QByteArray("\xFF\x7F\x1F\x00", 4), {}, 0, 0xFFFFFFFFu, 0xFF0000FFu,
       IMAGE_TRANSPARENCY_NONE},
      {"RGB 565", gfx::PixelFormat16bppRGB565, QByteArray("\x00\xF8\xE0\x07", 4), {}, 0, 0xFFFF0000u, 0xFF00FF00u,
       IMAGE_TRANSPARENCY_NONE},
      {"ARGB 1555", gfx::PixelFormat16bppARGB1555, QByteArray("\x00\xFC\x00\x7C", 4), {}, 0, 0xFFFF0000u, 0u,
       IMAGE_TRANSPARENCY_ALPHA},
      {"24 bits, blue first", gfx::PixelFormat24bppRGB, QByteArray("\x10\x20\x30\x40\x50\x60\0\0", 8), {}, 0,
       0xFF302010u, 0xFF605040u, IMAGE_TRANSPARENCY_NONE},
      {"32 bits, fourth byte kept", gfx::PixelFormat32bppRGB, QByteArray("\x78\x56\x34\x12\x01\x02\x03\x04", 8), {}, 0,
       0x12345678u, 0x04030201u, IMAGE_TRANSPARENCY_NONE},
      {"32 bits straight alpha", gfx::PixelFormat32bppARGB, QByteArray("\x00\x00\xFF\x80\x00\x00\x00\x00", 8), {}, 0,
       0x80800000u, 0u, IMAGE_TRANSPARENCY_ALPHA},
      {"32 bits premultiplied", gfx::PixelFormat32bppPARGB, QByteArray("\x00\x00\x80\x80\x01\x02\x03\x04", 8), {}, 0,
       0x80800000u, 0x04030201u, IMAGE_TRANSPARENCY_ALPHA},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // A single row needs no real stride, so the row's own length, padding included, serves as one.
    auto Picture = RawPicture(2, 1, Case.Format, Case.Row, Case.Row.size(), Case.Palette, Case.Flags);
    TImageFrame Frame;
    ASSERT_TRUE(Frame.CreateBitmap(2, 1));
    ASSERT_TRUE(Frame.CopyBufferBits(Picture.get(), Case.Format, 2, 1));
    EXPECT_EQ(Frame.BufferBits()[0], Case.First) << std::hex << Frame.BufferBits()[0];
    EXPECT_EQ(Frame.BufferBits()[1], Case.Second) << std::hex << Frame.BufferBits()[1];
    EXPECT_EQ(Frame.TransparencyType(), Case.Type);
  }
}

TEST(ImageFrame, AOneBitPictureTakesItsLeftmostPixelFromTheHighestBit) {
  // Only the top bit of 0x80 is set, so pixel 0 takes palette entry 1, white, and the other seven
  // take entry 0, black. A reader starting at the lowest bit would put the white pixel last.
  auto Picture = RawPicture(8, 1, gfx::PixelFormat1bppIndexed, QByteArray("\x80\0\0\0", 4), 4,
                            {0xFF000000u, 0xFFFFFFFFu});
  TImageFrame Frame;
  ASSERT_TRUE(Frame.CreateBitmap(8, 1));
  ASSERT_TRUE(Frame.CopyBufferBits(Picture.get(), gfx::PixelFormat1bppIndexed, 8, 1));
  EXPECT_EQ(Frame.BufferBits()[0], 0xFFFFFFFFu);
  for (int X = 1; X < 8; ++X) EXPECT_EQ(Frame.BufferBits()[X], 0xFF000000u) << X;
  EXPECT_EQ(Frame.TransparencyType(), IMAGE_TRANSPARENCY_NONE);
}

TEST(ImageFrame, RowsAreReadTopFirstAndAnotherFormatOrSizeFails) {
  TImageFrame Frame;
  ASSERT_TRUE(Frame.CreateBitmap(2, 2));
  // Rows kept bottom-up (negative stride) read top row first.
  QByteArray BottomUp("\x02\0\0\xFF\x02\0\0\xFF\x01\0\0\xFF\x01\0\0\xFF", 16);
  gfx::TCodecImage::TFrame Raw;
  Raw.Pixels = BottomUp;
  // Each row is 2 pixels of 4 bytes. With the stride negative, the last 8 bytes in memory are the
  // top row, so the first frame pixel is 0xFF000001 although the bytes begin with 0xFF000002.
  Raw.Stride = -8;
  std::vector<gfx::TCodecImage::TFrame> Frames;
  Frames.push_back(Raw);
  gfx::TCodecImage Picture(2, 2, gfx::PixelFormat32bppRGB, std::move(Frames), QByteArray());
  ASSERT_TRUE(Frame.CopyBufferBits(&Picture, gfx::PixelFormat32bppRGB, 2, 2));
  EXPECT_EQ(Frame.BufferBits()[0], 0xFF000001u);
  EXPECT_EQ(Frame.BufferBits()[3], 0xFF000002u);
  // The format and size passed must be those of the picture; nothing is converted or cropped to
  // make them fit.
  EXPECT_FALSE(Frame.CopyBufferBits(&Picture, gfx::PixelFormat32bppARGB, 2, 2));
  EXPECT_FALSE(Frame.CopyBufferBits(&Picture, gfx::PixelFormat32bppRGB, 3, 2));
  // Here the format passed and the picture's own agree, so the failure comes from the format
  // having no converter.
  auto Unlisted = RawPicture(2, 2, 0x00123456u, QByteArray(16, '\0'), 8);
  EXPECT_FALSE(Frame.CopyBufferBits(Unlisted.get(), 0x00123456u, 2, 2));
}

TEST(ImageFrame, LoadingABufferPremultipliesOrKeysAsAsked) {
  const quint32 Straight[2] = {0x80FF0000u, 0xFF00FF00u};
  TImageFrame Frame;
  ASSERT_TRUE(Frame.CreateBitmap(2, 1));
  Frame.LoadFromBuffer(reinterpret_cast<const quint8*>(Straight), IMAGE_ALPHA_STRAIGHT, false, clNone);
  EXPECT_EQ(Frame.BufferBits()[0], 0x80800000u);
  EXPECT_EQ(Frame.TransparencyType(), IMAGE_TRANSPARENCY_ALPHA);
  // Words declared premultiplied are taken as they stand, even where red 0xFF exceeds alpha 0x80.
  // The first call turned the same word into 0x80800000.
  Frame.LoadFromBuffer(reinterpret_cast<const quint8*>(Straight), IMAGE_ALPHA_PREMULTIPLIED, false, clNone);
  EXPECT_EQ(Frame.BufferBits()[0], 0x80FF0000u);
  Frame.LoadFromBuffer(reinterpret_cast<const quint8*>(Straight), 0, true, clLime);
  EXPECT_EQ(Frame.TransparencyType(), IMAGE_TRANSPARENCY_COLORKEY);
  EXPECT_EQ(Frame.TransparentColor(), clLime);
  // A null buffer is ignored completely: the key-colour kind set by the previous call remains
  // although this call asks for none.
  Frame.LoadFromBuffer(nullptr, 0, false, clNone);
  EXPECT_EQ(Frame.TransparencyType(), IMAGE_TRANSPARENCY_COLORKEY);
}

TEST(ImageFrame, SavingIntoABitmapOfAnotherSizeOrDepthLeavesItAlone) {
  auto Frame = MarkedFrame(2, 2, IMAGE_TRANSPARENCY_ALPHA);
  const auto Filled = [](int aWidth, int aHeight, TPixelFormat aFormat) {
    auto Bitmap = std::make_unique<TBitmap>();
    Bitmap->SetPixelFormat(aFormat);
    Bitmap->SetSize(aWidth, aHeight);
    for (int Y = 0; Y < aHeight; ++Y) std::fill(Bitmap->ScanLine(Y), Bitmap->ScanLine(Y) + aWidth, 0x12345678u);
    return Bitmap;
  };
  // One bitmap has the wrong width and two have the right size but another pixel format. For each
  // of them both the pixels and the alpha format have to stay as they were.
  std::unique_ptr<TBitmap> Others[] = {Filled(3, 2, pf32bit), Filled(2, 2, pf1bit), Filled(2, 2, pfDevice)};
  for (auto& Bitmap : Others) {
    Frame->SaveToBitmap(Bitmap.get());
    EXPECT_EQ(Bitmap->ScanLine(0)[0], 0x12345678u);
    EXPECT_EQ(Bitmap->AlphaFormat(), afIgnored);
  }
  auto Same = Filled(2, 2, pf32bit);
  Frame->SaveToBitmap(Same.get());
  EXPECT_EQ(Same->ScanLine(1)[1], Marked(1, 1));
  EXPECT_EQ(Same->AlphaFormat(), afDefined);
  auto Keyed = MakeFrame(2, 2, 0xFF00FF00u, IMAGE_TRANSPARENCY_COLORKEY, clRed);
  // The bitmap from the alpha case is used again, so a key-colour frame has to set the transparent
  // flag and colour on a bitmap that already has settings.
  Keyed->SaveToBitmap(Same.get());
  EXPECT_TRUE(Same->Transparent());
  EXPECT_EQ(Same->TransparentColor(), clRed);
}

TEST(ImageFrame, FlipsAndTurnsPlaceEveryPixel) {
  // A 3 x 2 frame: W = 3, H = 2.
  auto Frame = MarkedFrame(3, 2);
  using TMap = std::function<TPoint(int X, int Y)>;
  // Each case pairs a member function with the expected size of its result and a map from a frame
  // pixel to its place in that result.
  struct TCase {
    const char* Name;
    void (TImageFrame::*Operation)(std::unique_ptr<TBitmap>&) const;
    int Width;
    int Height;
    TMap Map;
  };
  // Quarter turns swap width and height. Anticlockwise, (X, Y) goes to (Y, 2 - X), which takes the
  // top-right pixel (2, 0) to the top left. Clockwise, it goes to (1 - Y, X), which takes the
  // top-left pixel (0, 0) to the top right at (1, 0).
  const TCase Cases[] = {
      {"none", &TImageFrame::Rotate0ToBitmap, 3, 2, [](int X, int Y) { return TPoint{X, Y}; }},
      {"vertical flip", &TImageFrame::VerticalFlipToBitmap, 3, 2, [](int X, int Y) { return TPoint{X, 1 - Y}; }},
      {"horizontal flip", &TImageFrame::HorizontalFlipToBitmap, 3, 2, [](int X, int Y) { return TPoint{2 - X, Y}; }},
      {"half turn", &TImageFrame::Rotate180ToBitmap, 3, 2, [](int X, int Y) { return TPoint{2 - X, 1 - Y}; }},
      {"quarter turn anticlockwise", &TImageFrame::Rotate90ToBitmap, 2, 3, [](int X, int Y) { return TPoint{Y, 2 - X}; }},
      {"quarter turn clockwise", &TImageFrame::Rotate270ToBitmap, 2, 3, [](int X, int Y) { return TPoint{1 - Y, X}; }},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    auto Result = std::make_unique<TBitmap>();
    (Frame.get()->*Case.Operation)(Result);
    ASSERT_EQ(Result->Width(), Case.Width);
    ASSERT_EQ(Result->Height(), Case.Height);
    EXPECT_EQ(Result->PixelFormat(), pf32bit);
    // The loops run over the frame, not the result. Each map sends the six frame pixels to six
    // different places, so the whole result is covered.
    for (int Y = 0; Y < 2; ++Y)
      for (int X = 0; X < 3; ++X) {
        const TPoint To = Case.Map(X, Y);
        EXPECT_EQ(Result->ScanLine(To.Y)[To.X], Marked(X, Y));
      }
  }
  // The quarter turn puts the frame's top-left pixel at the bottom left.
  std::unique_ptr<TBitmap> Turned;
  // The pointer is null here, unlike in the loop above: the operation takes it by reference and
  // makes the bitmap itself.
  Frame->Rotate90ToBitmap(Turned);
  EXPECT_EQ(Turned->ScanLine(2)[0], Marked(0, 0));
  // An opaque frame's turns fix the transparency off; its flips leave it as made.
  EXPECT_EQ(Turned->TransparentMode(), tmFixed);
  EXPECT_EQ(Turned->TransparentColor(), clNone);
  std::unique_ptr<TBitmap> Flipped;
  Frame->VerticalFlipToBitmap(Flipped);
  EXPECT_EQ(Flipped->TransparentMode(), tmAuto);
}

TEST(ImageFrame, TheRawPixelStreamRunsBottomRowFirst) {
  auto Frame = MarkedFrame(2, 3);
  QBuffer Stream;
  ASSERT_TRUE(Stream.open(QIODevice::ReadWrite));
  Frame->SaveBufferBitsToStream(&Stream);
  // The stream is left at its start, so a caller can read the pixels without seeking first.
  EXPECT_EQ(Stream.pos(), 0);
  const QByteArray Bytes = Stream.data();
  ASSERT_EQ(Bytes.size(), 24);
  const auto* Words = reinterpret_cast<const quint32*>(Bytes.constData());
  // Rows go out from the bottom up, but each row still runs left to right: word 0 is the left
  // pixel of row 2, and word 5, the last, is the right pixel of row 0.
  EXPECT_EQ(Words[0], Marked(0, 2));
  EXPECT_EQ(Words[5], Marked(1, 0));
}

TEST(ImageFrame, CopyingTakesTheSourcesKindAndPixels) {
  auto Source = MarkedFrame(4, 4, IMAGE_TRANSPARENCY_ALPHA);
  PixelOf(*Source, 0, 0) = 0;
  Source->UpdateGDI();
  TImageFrame Copy;
  // Only the source had UpdateGDI() called, yet the copy knows its kind, its one clear pixel and
  // its way of tiling at once.
  ASSERT_TRUE(Copy.CopyFromImageFrame(Source.get()));
  EXPECT_EQ(Copy.TransparencyType(), IMAGE_TRANSPARENCY_ALPHA);
  EXPECT_EQ(Copy.FullyTransparentPoints(), 1);
  EXPECT_FALSE(Copy.UseGDI());
  EXPECT_EQ(PixelOf(Copy, 3, 2), Marked(3, 2));
  TImageFrame Empty;
  // A source without a bitmap is refused in the same way as a null pointer, and the result has to
  // be checked.
  EXPECT_FALSE(Copy.CopyFromImageFrame(&Empty));
  EXPECT_FALSE(Copy.CopyFromImageFrame(nullptr));
}

}  // namespace
