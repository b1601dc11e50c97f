// Every picture a page shows goes through the image frames: premultiplying a decoded
// picture, tiling a small transparent background over a page by hand, and decoding
// an animated GIF into its composited frames must cost about what Qt's own routines
// cost for the same work. Each is printed beside Qt doing it.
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

[[maybe_unused]] const bool kOffscreen = qputenv("QT_QPA_PLATFORM", "offscreen");

constexpr int kSide = 1024;
constexpr int kPageWidth = 1920;
constexpr int kPageHeight = 1080;
constexpr int kTile = 30;

quint32 Straight(int aX, int aY) {
  return (quint32((aX + aY) & 0xFF) << 24) | (quint32(aX & 0xFF) << 16) | (quint32(aY & 0xFF) << 8) | 0x80;
}

void BM_PreMultiplyBitmap(benchmark::State& state) {
  TImageFrame Frame;
  if (!Frame.CreateBitmap(kSide, kSide)) state.SkipWithError("no bitmap");
  for (auto _ : state) {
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
    Image.convertTo(QImage::Format_ARGB32);
    state.ResumeTiming();
  }
}

// A 30 x 30 tile, partly transparent, premultiplied.
std::unique_ptr<TImageFrame> Tile() {
  auto Frame = std::make_unique<TImageFrame>();
  (void)Frame->CreateBitmap(kTile, kTile);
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
  Page.fill(0xFFFFFFFFu);
  for (auto _ : state) {
    TPoint Offset{7, 3};
    Frame->TileBitmap(nullptr, Page.bytesPerLine(), Page.height(), Page.bits(),
                      TRect{0, 0, kPageWidth - 1, kPageHeight - 1}, 1.0f, Offset);
    benchmark::DoNotOptimize(Page.constBits()[100]);
  }
}

void BM_TileIntoPage_Peer_Qt(benchmark::State& state) {
  auto Frame = Tile();
  const QImage Tile(reinterpret_cast<const uchar*>(Frame->BufferBits()), kTile, kTile, kTile * 4,
                    QImage::Format_ARGB32_Premultiplied);
  const QBrush Texture(Tile.copy());
  QImage Page(kPageWidth, kPageHeight, QImage::Format_RGB32);
  Page.fill(0xFFFFFFFFu);
  for (auto _ : state) {
    QPainter Painter(&Page);
    Painter.setBrushOrigin(7, 3);
    Painter.fillRect(QRect(0, 0, kPageWidth, kPageHeight), Texture);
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
    for (QImage Frame = Reader.read(); !Frame.isNull(); Frame = Reader.read()) ++Frames;
    benchmark::DoNotOptimize(Frames);
  }
}

}  // namespace

BENCHMARK(BM_PreMultiplyBitmap)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PreMultiplyBitmap_Peer_Qt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TileIntoPage)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TileIntoPage_Peer_Qt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeAnimatedGIF)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DecodeAnimatedGIF_Peer_Qt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
