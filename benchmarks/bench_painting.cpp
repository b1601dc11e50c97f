// Every tab strip, splitter and page view paints from a back buffer: a full
// repaint of a full-HD back-buffered panel must cost about what Qt's own
// painting of the same picture costs, and a small invalidation only its area.
// Each is printed beside plain Qt doing the same work.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "ui/controls/uBackBufferPanel.h"

namespace {

// Painting needs no display: the platform is chosen before the first widget exists.
[[maybe_unused]] const bool kOffscreen = qputenv("QT_QPA_PLATFORM", "offscreen");

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

QImage Picture() {
  QImage Image(kWidth, kHeight, QImage::Format_RGB32);
  for (int Y = 0; Y < kHeight; ++Y) {
    auto* Row = reinterpret_cast<QRgb*>(Image.scanLine(Y));
    for (int X = 0; X < kWidth; ++X) Row[X] = qRgb(X & 0xFF, Y & 0xFF, (X ^ Y) & 0xFF);
  }
  return Image;
}

// A window paints only once the platform has shown it.
void WaitExposed(QWidget& aWindow) {
  for (int Round = 0; Round < 1000 && !(aWindow.windowHandle() && aWindow.windowHandle()->isExposed()); ++Round)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TApplication& App() {
  static int Argc = 1;
  static char Name[] = "bench_painting";
  static char* Argv[] = {Name, nullptr};
  static TApplication* const Made = std::make_unique<TApplication>(Argc, Argv).release();
  return *Made;
}

// The program's way: a shown form with a back-buffered panel holding the picture.
struct TPanelWindow {
  std::unique_ptr<TCustomForm> Form;
  TBackBufferPanel* Panel = nullptr;
  TPanelWindow() {
    App();
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, kWidth, kHeight);
    Panel = TComponent::CreateOwned<TBackBufferPanel>(*Form);
    Panel->SetParent(Form.get());
    Panel->SetAlign(alClient);
    QPainter(&Panel->BkgBitmap()->Image()).drawImage(0, 0, Picture());
    Form->Show();
    WaitExposed(*Form->Widget());
    Panel->Repaint();
  }
};

// Qt's own way: a widget that draws the same picture in its paint event.
class TPlainWidget final : public QWidget {
 public:
  TPlainWidget() : FPicture(Picture()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kWidth, kHeight);
  }

 protected:
  void paintEvent(QPaintEvent* aEvent) override {
    QPainter Painter(this);
    Painter.drawImage(aEvent->rect(), FPicture, aEvent->rect());
  }

 private:
  QImage FPicture;
};

void BM_FullRepaint(benchmark::State& aState) {
  TPanelWindow Window;
  for (auto _ : aState) Window.Panel->Repaint();
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_FullRepaint_Peer_QWidget(benchmark::State& aState) {
  App();
  TPlainWidget Widget;
  Widget.show();
  WaitExposed(Widget);
  Widget.repaint();
  for (auto _ : aState) Widget.repaint();
}
BENCHMARK(BM_FullRepaint_Peer_QWidget)->Unit(benchmark::kMillisecond);

void BM_BackBufferPanelSmallInvalidation(benchmark::State& aState) {
  TPanelWindow Window;
  for (auto _ : aState) {
    Window.Panel->InvalidateRect(TRect{860, 530, 1060, 550});
    Window.Panel->Update();
  }
}
BENCHMARK(BM_BackBufferPanelSmallInvalidation)->Unit(benchmark::kMicrosecond);

void BM_BitBltFullHD(benchmark::State& aState) {
  auto Source = gfx::CreateCompatibleDC(nullptr);
  const gfx::HBITMAP SourceBits = gfx::CreateDIBSection(kWidth, kHeight);
  SourceBits->Image() = Picture();
  Source->SelectObject(SourceBits);
  QImage Target(kWidth, kHeight, QImage::Format_RGB32);
  Target.fill(0);
  gfx::TDeviceContext DC(Target);
  for (auto _ : aState) {
    DC.BitBlt(0, 0, kWidth, kHeight, Source.get(), 0, 0, gfx::SRCCOPY);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BitBltFullHD)->Unit(benchmark::kMillisecond);

// What a copy of the same pixels costs at least: row after row of memcpy.
void BM_BitBltFullHD_Peer_memcpy(benchmark::State& aState) {
  const QImage Source = Picture();
  QImage Target(kWidth, kHeight, QImage::Format_RGB32);
  Target.fill(0);
  for (auto _ : aState) {
    for (int Y = 0; Y < kHeight; ++Y) std::memcpy(Target.scanLine(Y), Source.constScanLine(Y), kWidth * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BitBltFullHD_Peer_memcpy)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per iteration for the ratio printed at the end.
}  // namespace
