// Shows a real window with back-buffered panels and the custom scroll bar and
// saves a screenshot of it taken from the screen (docs/window-panel.png). Run it
// under a display, for instance xvfb-run -a -s "-screen 0 1280x800x24".
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWidget>
#include <cstdio>

#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "ui/controls/uBackBufferPanel.h"
#include "ui/uCustomScrollBar.h"
#include "ui/uDrawFunctions.h"
#include "ui/uDrawSupport.h"

namespace {

// A document view: lines of text in its back buffer and a themed scroll bar
// drawn at its right edge.
class TDocumentPanel final : public TBackBufferPanel {
 public:
  using TBackBufferPanel::TBackBufferPanel;

  // Redraws the whole view into the back buffer and then asks for a repaint. Without a buffer it
  // does nothing.
  void Render() {
    gfx::HDC dc = MemDC();
    if (dc == nullptr) return;
    const int barWidth = 17;
    // The rectangle includes its last pixel. At a width of 400 the text ground covers 0 to 382 and
    // the bar 383 to 399, which is 17 pixels.
    FillRectColor(dc, TRect{0, 0, Width() - barWidth - 1, Height() - 1}, gfx::RGB(255, 255, 255));
    const int first = static_cast<int>(FBar.Position());
    // Rows are 18 pixels apart. A height of 100 gives six, since 5 * 18 + 8 = 98 is below it and
    // 116 is not; the last row may be cut off.
    for (int line = 0; line * 18 + 8 < Height(); ++line) {
      const TRect row{10, 6 + line * 18, Width() - barWidth - 8, 6 + line * 18 + 16};
      // The stripe follows the document line, not the screen row, so it moves with its text when
      // scrolled.
      if ((first + line) % 2 == 1) FillRectColor(dc, TRect{0, row.Top, Width() - barWidth - 1, row.Bottom}, gfx::RGB(244, 247, 252));
      SelectFontIntoDC(dc, gfx::RGB(30, 30, 30), 0, 12, QStringLiteral("Tahoma"), false, false);
      DrawTextTransparent(dc, QStringLiteral("Line %1 of the document, drawn into the back buffer").arg(first + line + 1),
                          InclusiveRectToExclusive(row), gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_NOPREFIX);
    }
    FBar.Draw(TRect{Width() - barWidth, 0, Width() - 1, Height() - 1}, dc, false);
    Invalidate();
  }

  // Changes made through this reference appear in the buffer at the next Render().
  TCustomScrollBar& Bar() { return FBar; }

 protected:
  // The base class handles the new size first; the content is then redrawn because its layout
  // depends on width and height.
  void Resize() override {
    TBackBufferPanel::Resize();
    Render();
  }

 private:
  TCustomScrollBar FBar;
};

// A header strip with a gradient and a caption, also back-buffered.
class TBannerPanel final : public TBackBufferPanel {
 public:
  using TBackBufferPanel::TBackBufferPanel;

 protected:
  // The banner is drawn only here, as nothing but its size can change the picture.
  void Resize() override {
    TBackBufferPanel::Resize();
    gfx::HDC dc = MemDC();
    if (dc == nullptr) return;
    FillGradientHorz(dc, ClientRect(), gfx::RGB(40, 90, 160), gfx::RGB(120, 170, 230));
    SelectFontIntoDC(dc, gfx::RGB(255, 255, 255), 0, 16, QStringLiteral("Tahoma"), false, true);
    DrawTextTransparent(dc, QStringLiteral("Back-buffered panels and a custom scroll bar"),
                        TRect{12, 0, Width() - 12, Height()}, gfx::DT_SINGLELINE | gfx::DT_VCENTER);
    Invalidate();
  }
};

}  // namespace

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/window-panel.png");

  auto form = TComponent::Create<TCustomForm>();
  form->SetCaption(QStringLiteral("Quillmere window layer"));
  form->SetBounds(100, 100, 520, 340);
  // The form owns both panels, so the plain pointers stay valid as long as it does.
  auto* banner = TComponent::CreateOwned<TBannerPanel>(*form);
  banner->SetHeight(40);
  banner->SetAlign(alTop);
  banner->SetParent(form.get());
  auto* document = TComponent::CreateOwned<TDocumentPanel>(*form);
  document->SetMargins(TMargins{6, 6, 6, 6});
  document->SetAlignWithMargins(true);
  document->SetAlign(alClient);
  document->SetParent(form.get());
  document->Bar().SetUseThemes(true);
  document->Bar().SetMaxPos(2000);
  document->Bar().SetLargeChange(200);
  document->Bar().SetPosition(600);
  document->Bar().Recalculate();
  // Draws again now that the bar has its range and position; a drawing made by an earlier resize
  // would show the old ones.
  document->Render();
  form->Show();

  // The window system needs time to map and paint the window, so events are handled for 800 ms
  // before the screen is read.
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 800) QApplication::processEvents(QEventLoop::AllEvents, 20);
  QScreen* screen = form->Widget()->screen();
  // This reads the screen itself, so whatever covers the window is in the picture too. With no
  // screen the pixmap stays null and the run ends with 1.
  const QPixmap shot = screen ? screen->grabWindow(form->Widget()->winId()) : QPixmap();
  if (shot.isNull() || !shot.save(output)) {
    std::fprintf(stderr, "window-panel: cannot grab or write %s\n", qPrintable(output));
    return 1;
  }
  std::printf("window-panel: wrote %s (%dx%d)\n", qPrintable(output), shot.width(), shot.height());
  return 0;
}
