/*
 * Checks a panel that draws into a memory buffer and paints from it: how the buffer grows and
 * trims, what a snapshot copies, how erasing is answered, and what happens while another thread
 * holds the buffer's mutex. The tests draw straight into the memory context, then read the result
 * back through buffer rows, a snapshot or a grab of the widget. A template over the panel class
 * supplies the starting buffer size and counts clears, so the plain and the mutex panel share it.
 */
#include "ui/controls/uBackBufferPanel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"
#include "ui/controls/uBackBufferPanelMutex.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// A panel whose starting buffer size the test chooses, counting its clears.
template <class TBase>
class TSizedPanel : public TBase {
 public:
  // The base is built before the two sizes are stored, so its constructor cannot reach them
  // through the overrides below; they count only once the panel is complete.
  TSizedPanel(TComponent* AOwner, int aMaxWidth, int aMaxHeight)
      : TBase(AOwner), FMaxWidth(aMaxWidth), FMaxHeight(aMaxHeight) {}
  int Clears = 0;
  void ClearBackBuffer() override {
    ++Clears;
    TBase::ClearBackBuffer();
  }
  using TBase::Perform;

 protected:
  int GetMaxBufferWidth() override { return FMaxWidth; }
  int GetMaxBufferHeight() override { return FMaxHeight; }

 private:
  int FMaxWidth;
  int FMaxHeight;
};
using TPanel = TSizedPanel<TBackBufferPanel>;

// aY counts from the top, as in the control, while BufferRow counts from the bottom.
void Ink(TBackBufferPanel& aPanel, int aX, int aY, gfx::COLORREF aColor) { aPanel.MemDC()->SetPixel(aX, aY, aColor); }

}  // namespace

TEST(BackBufferPanel, BufferSizesFollowResizesAndTrims) {
  EnsureApplication();
  struct TStep {
    const char* Name;
    int Width;
    int Height;
    bool Trim;
    int DCWidth;
    int DCHeight;
    bool Cleared;
  };
  // The steps build on each other, so their order matters. From 300 by 200, a control of 350 by
  // 150 exceeds only the width: it becomes 350 + 100 = 450 and the height stays 200. A height of
  // 260 then exceeds 200 and gives 360, with the width still 450.
  const TStep Steps[] = {
      {"starts at its maximum", 0, 0, false, 640, 480, true},
      {"trimmed to the control", 300, 200, true, 300, 200, true},
      {"a second trim does nothing", 300, 200, true, 300, 200, false},
      {"wider: grows by 100, height kept", 350, 150, false, 450, 200, true},
      {"shrinking never shrinks", 100, 50, false, 450, 200, false},
      {"taller only", 100, 260, false, 450, 360, true},
      {"trim after shrinking is exact", 100, 260, true, 100, 260, true},
  };
  auto Panel = TComponent::Create<TPanel>(640, 480);
  // Starts at zero rather than at the panel's count, so a clear made during creation counts for
  // the first step.
  int Clears = 0;
  for (const TStep& Step : Steps) {
    SCOPED_TRACE(Step.Name);
    Panel->SetBounds(0, 0, Step.Width, Step.Height);
    if (Step.Trim) Panel->TrimDC();
    EXPECT_EQ(Panel->DCWidth(), Step.DCWidth);
    EXPECT_EQ(Panel->DCHeight(), Step.DCHeight);
    // Four bytes a pixel with no padding: 640 pixels make 2560 bytes.
    EXPECT_EQ(Panel->ScanlineSize(), Step.DCWidth * 4);
    EXPECT_EQ(Panel->Clears > Clears, Step.Cleared);
    Clears = Panel->Clears;
    ASSERT_NE(Panel->MemDC(), nullptr);
    // The first pixel of row 0 is the bottom left corner and the last pixel of the last row the
    // top right one, so two opposite corners must be white.
    EXPECT_EQ(*Panel->BufferRow(0), kWhite);
    EXPECT_EQ(Panel->BufferRow(Step.DCHeight - 1)[Step.DCWidth - 1], kWhite);
    Ink(*Panel, 0, 0, gfx::RGB(1, 2, 3));
  }
  // Rows count from the bottom, as in a bottom-up bitmap.
  Ink(*Panel, 5, 0, gfx::RGB(0x11, 0x22, 0x33));
  // The last trim left a height of 260, so the control's top line is row 259 and row 260 is
  // already out of range. The value read has alpha in the high byte, then red, green and blue.
  EXPECT_EQ(Panel->BufferRow(Panel->DCHeight() - 1)[5], 0xFF112233u);
  EXPECT_EQ(Panel->BufferRow(Panel->DCHeight()), nullptr);
}

TEST(BackBufferPanel, WithoutSizeThereIsNoBufferSnapshotOrPaint) {
  EnsureApplication();
  auto Panel = TComponent::Create<TPanel>(0, 0);
  EXPECT_EQ(Panel->MemDC(), nullptr);
  // One positive side is not enough: with a width of 0 and a height of 40 there is still no
  // buffer.
  Panel->SetBounds(0, 0, 0, 40);
  Panel->TrimDC();
  EXPECT_EQ(Panel->MemDC(), nullptr);
  EXPECT_EQ(Panel->BufferRow(0), nullptr);
  std::unique_ptr<TBitmap> Snapshot;
  EXPECT_FALSE(Panel->TakeSnapshot(Snapshot));
  EXPECT_EQ(Snapshot, nullptr);
  // A later positive size gives it one.
  Panel->SetBounds(0, 0, 30, 40);
  ASSERT_NE(Panel->MemDC(), nullptr);
  // The width rises from 0 to 30 and gets the spare 100; the height gets none, 40 having been the
  // control's height at the trim above.
  EXPECT_EQ(Panel->DCWidth(), 130);
  EXPECT_EQ(Panel->DCHeight(), 40);
}

TEST(BackBufferPanel, SnapshotCopiesTheControlSizedTopLeftPart) {
  EnsureApplication();
  auto Panel = TComponent::Create<TPanel>(2000, 1200);
  Panel->SetBounds(0, 0, 120, 80);
  // The buffer keeps its larger starting size, so the snapshot has to take its size from the
  // control, not from the buffer.
  ASSERT_EQ(Panel->DCWidth(), 2000);
  Ink(*Panel, 0, 0, gfx::RGB(200, 0, 0));
  Ink(*Panel, 119, 79, gfx::RGB(0, 200, 0));
  Ink(*Panel, 120, 79, gfx::RGB(0, 0, 200));  // outside the control
  // Passes in a bitmap of the wrong size, to show that the caller ends up with one of 120 by 80
  // whatever it held before.
  auto Snapshot = std::make_unique<TBitmap>();
  Snapshot->SetSize(5, 5);
  ASSERT_TRUE(Panel->TakeSnapshot(Snapshot));
  ASSERT_NE(Snapshot, nullptr);
  EXPECT_EQ(Snapshot->Width(), 120);
  EXPECT_EQ(Snapshot->Height(), 80);
  EXPECT_EQ(Snapshot->PixelFormat(), pf32bit);
  EXPECT_EQ(gfx::ColorOfPixel(Snapshot->ScanLine(0)[0]), gfx::RGB(200, 0, 0));
  EXPECT_EQ(gfx::ColorOfPixel(Snapshot->ScanLine(79)[119]), gfx::RGB(0, 200, 0));
}

TEST(BackBufferPanel, EraseWithoutEraseBkgDrawsNothingAndCountsAsErased) {
  EnsureApplication();
  auto Panel = TComponent::Create<TPanel>(50, 50);
  Panel->SetBounds(0, 0, 20, 20);
  QImage Image(20, 20, QImage::Format_RGB32);
  Image.fill(0xFF123456);
  gfx::TDeviceContext DC(Image);
  EXPECT_FALSE(Panel->EraseBkg());
  // The device context travels in the WPARAM. The answer is 1, meaning erased, with and without
  // EraseBkg, so only the pixel tells whether anything was drawn.
  EXPECT_EQ(Panel->Perform(win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(&DC), 0), 1);
  EXPECT_EQ(Image.pixel(5, 5), 0xFF123456u);
  Panel->SetEraseBkg(true);
  Panel->SetColor(clRed);
  EXPECT_EQ(Panel->Perform(win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(&DC), 0), 1);
  EXPECT_EQ(Image.pixel(5, 5), 0xFFFF0000u);
}

// The window test: a form with aligned back-buffered panels lays out and each
// repaints from its buffer.
TEST(BackBufferPanel, AlignedPanelsOnAFormRepaintThroughTheBuffer) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 300, 200);
  struct TRow {
    TAlign Align;
    gfx::COLORREF Color;
    QRect Expected;
  };
  // Worked out for 300 by 200 with margins of 2. Top and bottom panels take 30 + 4 = 34 rows each,
  // so the middle starts at 34 + 2 = 36 and is 200 - 68 - 4 = 128 high. Left and right take 40 + 4
  // = 44 columns each, so the client panel starts at 46 and is 300 - 88 - 4 = 208 wide.
  const TRow Rows[] = {
      {alTop, gfx::RGB(220, 60, 60), QRect(2, 2, 296, 30)},     {alBottom, gfx::RGB(60, 160, 60), QRect(2, 168, 296, 30)},
      {alLeft, gfx::RGB(60, 60, 220), QRect(2, 36, 40, 128)},   {alRight, gfx::RGB(200, 160, 40), QRect(258, 36, 40, 128)},
      {alClient, gfx::RGB(120, 60, 160), QRect(46, 36, 208, 128)},
  };
  std::vector<TPanel*> Panels;
  for (const TRow& Row : Rows) {
    auto* Panel = TComponent::CreateOwned<TPanel>(*Form, 400, 300);
    Panel->SetBounds(0, 0, 40, 30);
    Panel->SetMargins(TMargins{2, 2, 2, 2});
    Panel->SetAlignWithMargins(true);
    Panel->SetAlign(Row.Align);
    Panel->SetParent(Form.get());
    Panels.push_back(Panel);
  }
  Form->Show();
  for (std::size_t i = 0; i < Panels.size(); ++i) {
    TPanel& Panel = *Panels[i];
    EXPECT_EQ(Panel.Widget()->geometry(), Rows[i].Expected);
    // The colour goes only into the buffer and not into the panel's Color, so it can reach the
    // grab below only if the paint copies the buffer.
    Panel.MemDC()->FillRect(Panel.ClientRect(), gfx::CreateSolidBrush(Rows[i].Color));
    Panel.Invalidate();
  }
  const QImage Shot = Form->Widget()->grab().toImage();
  for (std::size_t i = 0; i < Panels.size(); ++i) {
    const QPoint Centre = Rows[i].Expected.center();
    EXPECT_EQ(gfx::ColorOfPixel(Shot.pixel(Centre)), Rows[i].Color) << i;
  }
}

TEST(BackBufferPanelMutex, HeldMutexSkipsPaintUntilItIsFree) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 60, 60);
  auto* Panel = TComponent::CreateOwned<TSizedPanel<TBackBufferPanelMutex>>(*Form, 100, 100);
  Panel->SetBounds(0, 0, 40, 40);
  Panel->SetParent(Form.get());
  Form->Show();
  ASSERT_NE(Panel->BkgMutex(), nullptr);
  // Filled before the other thread takes the mutex, so the same content can be looked for once it
  // is free again.
  Panel->MemDC()->FillRect(Panel->ClientRect(), gfx::CreateSolidBrush(gfx::RGB(0, 128, 255)));

  std::atomic<bool> Held{false};
  std::atomic<bool> Release{false};
  std::thread Holder([&] {
    // Held by a second thread, so that the calls on the test's thread meet a mutex somebody else
    // owns. The test goes on only after Held is set; otherwise its snapshot could get there first
    // and succeed.
    Panel->BkgMutex()->Wait(win::INFINITE);
    Held = true;
    while (!Release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Panel->BkgMutex()->Release();
  });
  while (!Held) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  QElapsedTimer Timer;
  Timer.start();
  std::unique_ptr<TBitmap> Snapshot;
  // Only EXPECT is used until the join: a failing ASSERT would return at once and destroy a
  // joinable std::thread, which ends the whole program.
  EXPECT_FALSE(Panel->TakeSnapshot(Snapshot));
  // Allows the measured wait to fall up to 5 ms short of the full time.
  EXPECT_GE(Timer.elapsed(), TBackBufferPanelMutex::kBufferWaitMs - 5);
  EXPECT_EQ(Snapshot, nullptr);
  // The paint waits as long, paints nothing and leaves the area to a later paint.
  Timer.restart();
  Panel->Widget()->grab();
  EXPECT_GE(Timer.elapsed(), TBackBufferPanelMutex::kBufferWaitMs - 5);
  Release = true;
  // After the join the mutex has surely been released, so the snapshot and paint below need not
  // race for it.
  Holder.join();
  ASSERT_TRUE(Panel->TakeSnapshot(Snapshot));
  EXPECT_EQ(gfx::ColorOfPixel(Snapshot->ScanLine(10)[10]), gfx::RGB(0, 128, 255));
  const QImage Shot = Panel->Widget()->grab().toImage();
  EXPECT_EQ(gfx::ColorOfPixel(Shot.pixel(10, 10)), gfx::RGB(0, 128, 255));
}
