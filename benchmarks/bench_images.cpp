// Every picture a page shows goes through the image frames: premultiplying a decoded
// picture, tiling a small transparent background over a page by hand, and decoding
// an animated GIF into its composited frames, and decoding a still picture of each
// format into an image element's frame must cost about what Qt's own routines cost
// for the same work. Each is printed beside Qt doing it.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <cstring>

#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uImageFrame.h"
#include "html/document/uImageResourceElement.h"

namespace {

// Sets up pairs of benchmarks in which the engine's image code and Qt do the same job on the same
// pixels or encoded bytes. Frames are filled with computed patterns and premultiplied or tiled;
// encoded pictures pass through an image element on one side and a QImageReader on the other.
// Sources are prepared outside the measured time, and the encoded stills are kept in function
// statics that both sides share. This variable's initializer runs before main, so the platform
// choice is in the environment before any Qt application object could read it.
[[maybe_unused]] const bool kOffscreen = qputenv("QT_QPA_PLATFORM", "offscreen");

constexpr int kSide = 1024;
constexpr int kPageWidth = 1920;
constexpr int kPageHeight = 1080;
constexpr int kTile = 30;

// Packs a straight, not premultiplied, ARGB pixel: alpha from X + Y, red from X, green from Y,
// blue fixed at 0x80. Straight(8, 16) gives 0x18081080, whose blue exceeds its alpha, so
// premultiplying really changes it.
quint32 Straight(int aX, int aY) {
  return (quint32((aX + aY) & 0xFF) << 24) | (quint32(aX & 0xFF) << 16) | (quint32(aY & 0xFF) << 8) | 0x80;
}

void BM_PreMultiplyBitmap(benchmark::State& state) {
  TImageFrame Frame;
  // No return is needed: an error raised before the loop makes the range-for run zero passes.
  if (!Frame.CreateBitmap(kSide, kSide)) state.SkipWithError("no bitmap");
  for (auto _ : state) {
    // Premultiplying works in place, so the straight pixels are written again before each pass,
    // with the clock stopped; otherwise later passes would start from pixels already multiplied.
    state.PauseTiming();
    for (int Y = 0; Y < kSide; ++Y)
      for (int X = 0; X < kSide; ++X) Frame.BufferBits()[qsizetype(Y) * kSide + X] = Straight(X, Y);
    state.ResumeTiming();
    Frame.PreMultiplyBitmap();
    benchmark::DoNotOptimize(Frame.BufferBits()[kSide]);
  }
}

void BM_PreMultiplyBitmap_Peer_Qt(benchmark::State& state) {
  QImage Image(kSide, kSide, QImage::Format_ARGB32);
  for (auto _ : state) {
    state.PauseTiming();
    for (int Y = 0; Y < kSide; ++Y)
      for (int X = 0; X < kSide; ++X) reinterpret_cast<quint32*>(Image.scanLine(Y))[X] = Straight(X, Y);
    state.ResumeTiming();
    Image.convertTo(QImage::Format_ARGB32_Premultiplied);
    benchmark::DoNotOptimize(Image.constBits()[kSide]);
    state.PauseTiming();
    // Returns the image to the straight format outside the timing. Without this the next convertTo
    // would find the target format already set and do no work. The rounding lost on the way does
    // not matter, as the next pass refills every pixel.
    Image.convertTo(QImage::Format_ARGB32);
    state.ResumeTiming();
  }
}

// A 30 x 30 tile, partly transparent, premultiplied.
std::unique_ptr<TImageFrame> Tile() {
  auto Frame = std::make_unique<TImageFrame>();
  (void)Frame->CreateBitmap(kTile, kTile);
  // Steps of 8 spread the values over the small tile. Alpha wraps at 256: X + Y = 31 gives 248,
  // while X + Y = 32 gives 0, so a clear diagonal crosses the tile.
  for (int Y = 0; Y < kTile; ++Y)
    for (int X = 0; X < kTile; ++X) Frame->BufferBits()[Y * kTile + X] = Straight(X * 8, Y * 8);
  Frame->PreMultiplyBitmap();
  Frame->SetTransparency(IMAGE_TRANSPARENCY_ALPHA);
  Frame->UpdateGDI();
  return Frame;
}

void BM_TileIntoPage(benchmark::State& state) {
  auto Frame = Tile();
  QImage Page(kPageWidth, kPageHeight, QImage::Format_RGB32);
  // Filled once, before the loop, so later passes draw over what earlier ones left.
  Page.fill(0xFFFFFFFFu);
  for (auto _ : state) {
    // Made anew in each pass, so every pass starts from the same offset whatever the call does
    // with it.
    TPoint Offset{7, 3};
    Frame->TileBitmap(nullptr, Page.bytesPerLine(), Page.height(), Page.bits(),
                      TRect{0, 0, kPageWidth - 1, kPageHeight - 1}, 1.0f, Offset);
    benchmark::DoNotOptimize(Page.constBits()[100]);
  }
}

void BM_TileIntoPage_Peer_Qt(benchmark::State& state) {
  auto Frame = Tile();
  // Wraps the frame's own pixels without copying, 120 bytes a row, so Frame must outlive this
  // image. From here on the local name hides the function Tile called above.
  const QImage Tile(reinterpret_cast<const uchar*>(Frame->BufferBits()), kTile, kTile, kTile * 4,
                    QImage::Format_ARGB32_Premultiplied);
  // The deep copy gives the brush pixels of its own, independent of the frame's buffer.
  const QBrush Texture(Tile.copy());
  QImage Page(kPageWidth, kPageHeight, QImage::Format_RGB32);
  Page.fill(0xFFFFFFFFu);
  for (auto _ : state) {
    QPainter Painter(&Page);
    // Same shift as the engine's Offset. With 30-pixel tiles starting at 7, 3, the page needs 65
    // columns and 37 rows, those at the edges cut.
    Painter.setBrushOrigin(7, 3);
    Painter.fillRect(QRect(0, 0, kPageWidth, kPageHeight), Texture);
    // Ends painting inside the timed pass, so the page is finished before its pixel is read.
    Painter.end();
    benchmark::DoNotOptimize(Page.constBits()[100]);
  }
}

QByteArray AnimatedGIF() {
  QFile File(QStringLiteral(QUILL_SOURCE_DIR "/tests/html/images/anim-dispose1.gif"));
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

void BM_DecodeAnimatedGIF(benchmark::State& state) {
  CreateMimeTypeLists();
  const QByteArray Data = AnimatedGIF();
  for (auto _ : state) {
    // A new element for each pass, so its construction, decoding and destruction are all measured
    // and no decoded frames carry over.
    TImageResourceElement Element(1, true);
    (void)Element.CopyFromBuffer(Data);
    if (!Element.ProcessElementNoInc()) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(Element.FrameCount());
  }
}

void BM_DecodeAnimatedGIF_Peer_Qt(benchmark::State& state) {
  const QByteArray Data = AnimatedGIF();
  for (auto _ : state) {
    QBuffer Buffer;
    Buffer.setData(Data);
    Buffer.open(QIODevice::ReadOnly);
    QImageReader Reader(&Buffer, "gif");
    int Frames = 0;
    // read() moves on to the next frame at each call; a null image, at the end or on failure,
    // stops the count.
    for (QImage Frame = Reader.read(); !Frame.isNull(); Frame = Reader.read()) ++Frames;
    benchmark::DoNotOptimize(Frames);
  }
}

// A photo-sized picture with smooth shading and some grain, so that it packs as a
// real photo does rather than as a flat fill.
QImage Photo(bool aAlpha) {
  constexpr int kWidth = 800;
  constexpr int kHeight = 600;
  QImage Image(kWidth, kHeight, aAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  // The fixed seed makes the grain the same in every run, and the same with or without alpha.
  quint32 Grain = 12345;
  for (int Y = 0; Y < kHeight; ++Y) {
    auto* Line = reinterpret_cast<quint32*>(Image.scanLine(Y));
    for (int X = 0; X < kWidth; ++X) {
      Grain = Grain * 1103515245u + 12345u;
      // Takes bits 16 to 19, as the low bits of such a generator repeat after very few steps. The
      // first pixel gets 12, which makes it 0xFF0C0C0C.
      const quint32 Noise = (Grain >> 16) & 0x0F;
      // Falls from 255 at the left edge to 128 at X = 799 (254 / 2 = 127 taken off), so no pixel
      // is fully transparent.
      const quint32 Alpha = aAlpha ? quint32(255 - (X * 255 / kWidth) / 2) : 255u;
      // The sums peak at 214, 214 and 248, so the masks never wrap a channel and the shading stays
      // smooth.
      Line[X] = (Alpha << 24) | (((X / 4 + Noise) & 0xFF) << 16) | (((Y / 3 + Noise) & 0xFF) << 8) |
                (((X + Y) / 6 + Noise) & 0xFF);
    }
  }
  return Image;
}

QByteArray Encoded(const QImage& aImage, const char* aFormat) {
  QByteArray Data;
  QBuffer Buffer(&Data);
  Buffer.open(QIODevice::WriteOnly);
  // The result is not checked here; both decoding loops refuse empty data instead. 85 is the
  // quality handed to Qt's writer.
  aImage.save(&Buffer, aFormat, 85);
  return Data;
}

// aUseCodec goes to the element's constructor and selects its way of decoding. The callers pass
// the encoded bytes as an argument, so making them is finished before the loop starts.
void DecodeStill(benchmark::State& state, const QByteArray& aData, bool aUseCodec) {
  CreateMimeTypeLists();
  if (aData.isEmpty()) state.SkipWithError("no picture");
  for (auto _ : state) {
    TImageResourceElement Element(1, aUseCodec);
    (void)Element.CopyFromBuffer(aData);
    if (!Element.ProcessElementNoInc()) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(Element.FrameCount());
  }
}

void DecodeStillWithQt(benchmark::State& state, const QByteArray& aData, const char* aFormat) {
  if (aData.isEmpty()) state.SkipWithError("no picture");
  for (auto _ : state) {
    QBuffer Buffer;
    // The data has to be set before open, since an open QBuffer does not accept it.
    Buffer.setData(aData);
    Buffer.open(QIODevice::ReadOnly);
    QImageReader Reader(&Buffer, aFormat);
    const QImage Image = Reader.read();
    if (Image.isNull()) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(Image.constBits());
  }
}

const QByteArray& PNGWithAlpha() {
  // Encoded at the first call and then kept, so the engine and Qt decode identical bytes, also
  // across repetitions.
  static const QByteArray Data = Encoded(Photo(true), "png");
  return Data;
}
const QByteArray& PNGOpaque() {
  static const QByteArray Data = Encoded(Photo(false), "png");
  return Data;
}
const QByteArray& JPEG() {
  static const QByteArray Data = Encoded(Photo(false), "jpeg");
  return Data;
}
const QByteArray& BMP() {
  // Converted to three bytes a pixel first, so the writer is given a picture with no fourth byte.
  static const QByteArray Data = Encoded(Photo(false).convertToFormat(QImage::Format_RGB888), "bmp");
  return Data;
}

void BM_DecodePNG(benchmark::State& state) { DecodeStill(state, PNGWithAlpha(), true); }
void BM_DecodePNG_Peer_Qt(benchmark::State& state) { DecodeStillWithQt(state, PNGWithAlpha(), "png"); }
void BM_DecodePNGOpaque(benchmark::State& state) { DecodeStill(state, PNGOpaque(), true); }
void BM_DecodePNGOpaque_Peer_Qt(benchmark::State& state) { DecodeStillWithQt(state, PNGOpaque(), "png"); }
// JPEG both ways the element reads it: straight through libjpeg and through the
// picture decoder.
void BM_DecodeJPEG(benchmark::State& state) { DecodeStill(state, JPEG(), false); }
void BM_DecodeJPEG_Peer_Qt(benchmark::State& state) { DecodeStillWithQt(state, JPEG(), "jpeg"); }
void BM_DecodeJPEGCodec(benchmark::State& state) { DecodeStill(state, JPEG(), true); }
// The same work as BM_DecodeJPEG_Peer_Qt, registered again so that each of the element's two JPEG
// ways has a Qt row beside it.
void BM_DecodeJPEGCodec_Peer_Qt(benchmark::State& state) { DecodeStillWithQt(state, JPEG(), "jpeg"); }
void BM_DecodeBMP(benchmark::State& state) { DecodeStill(state, BMP(), false); }
void BM_DecodeBMP_Peer_Qt(benchmark::State& state) { DecodeStillWithQt(state, BMP(), "bmp"); }

}  // namespace

// Benchmarks run and print in the order registered, so each engine row should stay directly above
// its peer.
BENCHMARK(BM_PreMultiplyBitmap)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PreMultiplyBitmap_Peer_Qt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TileIntoPage)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TileIntoPage_Peer_Qt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeAnimatedGIF)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeAnimatedGIF_Peer_Qt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodePNG)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodePNG_Peer_Qt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodePNGOpaque)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodePNGOpaque_Peer_Qt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeJPEG)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeJPEG_Peer_Qt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeJPEGCodec)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeJPEGCodec_Peer_Qt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeBMP)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeBMP_Peer_Qt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
