/*
 * Drives the splitter bar by calling its mouse handlers directly. A press picks the control to
 * size and works out the limits, each move turns the pointer's distance from the press into a
 * clamped size, and the release ends the drag. That size goes either to the control itself or to a
 * handler, and CanResize can change or refuse it first. The remaining tests read the bar's memory
 * bitmap, to which grip and background are drawn even when the bar is not on screen.
 */
#include "ui/controls/uGripSplitter.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "platform/vcl/VclTestSupport.h"

namespace {

// Opens the mouse notifications to the tests.
class TTestSplitter : public TGripSplitter {
 public:
  using TGripSplitter::TGripSplitter;
  using TGripSplitter::MouseDown;
  using TGripSplitter::MouseMove;
  using TGripSplitter::MouseUp;
  using TGripSplitter::RefreshGrip;
};

// A parent of the given client size holding the sized control docked on the
// bar's side, the bar next to it and a client-aligned filler.
struct TLayout {
  // Owns the three controls below, so the raw pointers are valid only as long as the layout.
  std::unique_ptr<TWinControl> Parent;
  TWinControl* Sized = nullptr;
  TTestSplitter* Bar = nullptr;

  // The order of parenting places the controls: the sized control docks first, the bar lands next
  // to it on the same side, and the filler takes what is left.
  TLayout(TAlign aAlign, int aWidth, int aHeight, int aSizedExtent) {
    EnsureApplication();
    Parent = TComponent::Create<TWinControl>();
    Parent->SetBounds(0, 0, aWidth, aHeight);
    Sized = TComponent::CreateOwned<TWinControl>(*Parent);
    // The extent is given for both directions; docking then stretches the control along the edge
    // and keeps only the one across it.
    Sized->SetBounds(0, 0, aSizedExtent, aSizedExtent);
    Sized->SetAlign(aAlign);
    Sized->SetParent(Parent.get());
    Bar = TComponent::CreateOwned<TTestSplitter>(*Parent);
    Bar->SetDirection(aAlign == alLeft || aAlign == alRight ? sdVertical : sdHorizontal);
    // A flat bar needs its thickness set, while an upright one keeps its default width, which the
    // limits in the tests count as 3.
    if (aAlign == alTop || aAlign == alBottom) Bar->SetHeight(3);
    Bar->SetAlign(aAlign);
    Bar->SetParent(Parent.get());
    auto* Filler = TComponent::CreateOwned<TWinControl>(*Parent);
    Filler->SetAlign(alClient);
    Filler->SetParent(Parent.get());
  }
};

// Tells whether dragging runs along x, as it does for bars beside a left or right docked control.
bool Upright(TAlign aAlign) { return aAlign == alLeft || aAlign == alRight; }

}  // namespace

TEST(GripSplitter, DragIsClampedToMinAndMaxAndMovesTheSizedControl) {
  struct TRow {
    const char* Name;
    TAlign Align;
    int Drag;  // along the sizing axis, from the press
    int Size;
    // The pointer's distance after clamping, with its sign. For left and top the size is 200 +
    // Split, for right and bottom 200 - Split, so a left drag of 400 is cut to 300 and a bottom
    // drag of 250 to 170.
    int Split;
    int MaxSize;
  };
  // The parent is 533 wide and high: max = 533 - 30 - (200 + 3) + 200 = 500.
  const TRow Rows[] = {
      {"left, far right clamps to the maximum", alLeft, 400, 500, 300, 500},
      {"left, far left clamps to the minimum", alLeft, -250, 30, -170, 500},
      {"left, within limits", alLeft, 50, 250, 50, 500},
      {"right, moving right shrinks", alRight, 50, 150, 50, 500},
      {"right, far left clamps to the maximum", alRight, -400, 500, -300, 500},
      {"top, down grows", alTop, 100, 300, 100, 500},
      {"bottom, far down clamps to the minimum", alBottom, 250, 30, 170, 500},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    TLayout L(Row.Align, 533, 533, 200);
    // Taken before the drag, because right and bottom docked controls must keep their far edge
    // while the near one moves.
    const TRect Before = L.Sized->BoundsRect();
    const int DX = Upright(Row.Align) ? Row.Drag : 0;
    const int DY = Upright(Row.Align) ? 0 : Row.Drag;
    int Stops = 0;
    L.Bar->OnStopSizing = [&](TObject*) { ++Stops; };
    // The press looks up the neighbouring control and computes the maximum, so both can be checked
    // before any movement.
    L.Bar->MouseDown(mbLeft, {}, 1, 1);
    EXPECT_EQ(L.Bar->MaxSize(), Row.MaxSize);
    EXPECT_EQ(L.Bar->Control(), L.Sized);
    // Offsets start from the press at (1, 1), which makes the distance exactly Drag.
    L.Bar->MouseMove({}, 1 + DX, 1 + DY);
    EXPECT_EQ(L.Bar->NewSize(), Row.Size);
    EXPECT_EQ(L.Bar->Split(), Row.Split);
    const TRect After = L.Sized->BoundsRect();
    switch (Row.Align) {
      case alLeft: EXPECT_EQ(After.Right - After.Left, Row.Size); break;
      case alTop: EXPECT_EQ(After.Bottom - After.Top, Row.Size); break;
      case alRight:
        EXPECT_EQ(After.Right - After.Left, Row.Size);
        EXPECT_EQ(After.Right, Before.Right) << "the far edge stays";
        break;
      case alBottom:
        EXPECT_EQ(After.Bottom - After.Top, Row.Size);
        EXPECT_EQ(After.Bottom, Before.Bottom);
        break;
      default: break;
    }
    L.Bar->MouseUp(mbLeft, {}, 1 + DX, 1 + DY);
    EXPECT_EQ(Stops, 1);
    EXPECT_EQ(L.Bar->Control(), nullptr) << "a found control is forgotten after the drag";
  }
}

// The moves ask for 220, 220 again and a value far below the minimum, which becomes 30. The second
// differs only in y, which an upright bar ignores, and the release repeats the last position, so
// two notifications remain.
TEST(GripSplitter, OnUpdateSizeTakesTheSizeAndRepeatsAreDropped) {
  TLayout L(alLeft, 533, 300, 200);
  std::vector<int> Sizes;
  L.Bar->OnUpdateSize = [&](TObject* Sender, int aSize) {
    EXPECT_EQ(Sender, L.Bar);
    Sizes.push_back(aSize);
  };
  L.Bar->MouseDown(mbLeft, {}, 1, 1);
  L.Bar->MouseMove({}, 21, 1);
  L.Bar->MouseMove({}, 21, 5);
  L.Bar->MouseMove({}, -400, 1);
  L.Bar->MouseUp(mbLeft, {}, -400, 1);
  EXPECT_EQ(Sizes, (std::vector<int>{220, 30}));
  EXPECT_EQ(L.Sized->Width(), 200) << "the handler, not the bar, sizes the control";
}

TEST(GripSplitter, OnlyTheLeftButtonDragsAndACustomControlIsKept) {
  TLayout L(alLeft, 533, 300, 200);
  EXPECT_EQ(L.Bar->Widget()->cursor().shape(), Qt::SplitHCursor);
  // Another button starts no drag, so no control is looked up and the move that follows has no
  // effect.
  L.Bar->MouseDown(mbRight, {}, 1, 1);
  EXPECT_EQ(L.Bar->Control(), nullptr);
  L.Bar->MouseMove({}, 100, 1);
  EXPECT_EQ(L.Sized->Width(), 200);

  auto* Other = TComponent::CreateOwned<TWinControl>(*L.Parent);
  Other->SetBounds(0, 0, 80, 80);
  // With a custom control the press uses the given one instead of searching, and the release does
  // not clear it. Other grows by 41 - 1 = 40, from 80 to 120, while the docked neighbour keeps its
  // size.
  L.Bar->SetCustomControl(true);
  L.Bar->SetControl(Other);
  L.Bar->MouseDown(mbLeft, {}, 1, 1);
  L.Bar->MouseMove({}, 41, 1);
  L.Bar->MouseUp(mbLeft, {}, 41, 1);
  EXPECT_EQ(Other->Width(), 120);
  EXPECT_EQ(L.Sized->Width(), 200);
  EXPECT_EQ(L.Bar->Control(), Other);
}

TEST(GripSplitter, CanResizeMayChangeOrVetoTheSize) {
  class TSnapping : public TTestSplitter {
   public:
    using TTestSplitter::TTestSplitter;

   protected:
    // Receives the proposed size by reference: changing it alters what is applied, and returning
    // false drops it altogether.
    bool CanResize(int& aNewSize) override {
      if (aNewSize > 300) return false;
      aNewSize -= aNewSize % 10;
      return true;
    }
  };
  EnsureApplication();
  auto Parent = TComponent::Create<TWinControl>();
  Parent->SetBounds(0, 0, 533, 300);
  auto* Sized = TComponent::CreateOwned<TWinControl>(*Parent);
  Sized->SetBounds(0, 0, 200, 300);
  Sized->SetAlign(alLeft);
  Sized->SetParent(Parent.get());
  auto* Bar = TComponent::CreateOwned<TSnapping>(*Parent);
  Bar->SetAlign(alLeft);
  Bar->SetParent(Parent.get());
  Bar->MouseDown(mbLeft, {}, 1, 1);
  // A distance of 37 proposes 237, which is rounded down to 230.
  Bar->MouseMove({}, 38, 1);
  EXPECT_EQ(Sized->Width(), 230);
  // Proposes a size beyond 300, so CanResize refuses it and the last accepted width stays.
  Bar->MouseMove({}, 200, 1);
  EXPECT_EQ(Sized->Width(), 230) << "a vetoed size is not applied";
}

namespace {

// Rows and columns of the bar's area that hold anything but the background.
struct TInk {
  // Stays -1, like Last, when nothing but background is found.
  int First = -1;
  int Last = -1;
};
// Scans the bar's memory bitmap along its length, by rows for an upright bar and by columns for a
// flat one, and returns the first and last line with ink. White counts as background, so it suits
// only bars whose background colour is white.
TInk InkAlong(TGripSplitter& aBar, bool aRows) {
  TInk Result;
  const QImage& Image = aBar.MemDC()->CurrentBitmap()->Image();
  const int Outer = aRows ? aBar.Height() : aBar.Width();
  const int Inner = aRows ? aBar.Width() : aBar.Height();
  for (int I = 0; I < Outer; ++I)
    for (int J = 0; J < Inner; ++J) {
      const QRgb Pixel = aRows ? Image.pixel(J, I) : Image.pixel(I, J);
      // Compares the colour only; the mask drops the alpha byte.
      if ((Pixel & 0xFFFFFF) == 0xFFFFFF) continue;
      if (Result.First < 0) Result.First = I;
      Result.Last = I;
    }
  return Result;
}

}  // namespace

TEST(GripSplitter, GripSizeFollowsTheBarThickness) {
  struct TRow {
    const char* Name;
    TSplitterDirection Direction;
    int Width;
    int Height;
    // Three dots with two gaps of the same size make five units: 5 * 3 = 15 or 5 * 5 = 25.
    int Length;  // of the three dots along the bar
  };
  const TRow Rows[] = {
      {"upright 3 px: dots of 3", sdVertical, 3, 100, 15},
      {"upright 9 px: dots of 5", sdVertical, 9, 100, 25},
      {"flat 7 px: dots of 5", sdHorizontal, 100, 7, 25},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    EnsureApplication();
    auto Bar = TComponent::Create<TTestSplitter>();
    Bar->SetDirection(Row.Direction);
    Bar->SetBounds(0, 0, Row.Width, Row.Height);
    // Draws the grip into the memory bitmap at once, without a parent or a paint event.
    Bar->ForceRefresh(false);
    const bool Upright = Row.Direction == sdVertical;
    const TInk Ink = InkAlong(*Bar, Upright);
    const int Extent = Upright ? Row.Height : Row.Width;
    // The grip is centred with integer division: (100 - 15) / 2 = 42, so its last line is 42 + 15
    // - 1 = 56.
    const int Start = (Extent - Row.Length) / 2;
    // A dot's outline covers its square inclusive of one edge and exclusive of
    // the other, so the inked span may fall one pixel short at the end.
    EXPECT_EQ(Ink.First, Start);
    EXPECT_NEAR(Ink.Last, Start + Row.Length - 1, 1);
  }
}

TEST(GripSplitter, BackgroundAndUpdatingSize) {
  EnsureApplication();
  struct TRow {
    const char* Name;
    TColor Color;
    gfx::COLORREF Expected;
  };
  const TRow Rows[] = {
      {"black", clBlack, gfx::RGB(0, 0, 0)},
      {"white", clWhite, gfx::RGB(255, 255, 255)},
      {"plain colour", gfx::RGB(0x33, 0x66, 0x99), gfx::RGB(0x33, 0x66, 0x99)},
      {"system colour", clBtnShadow, gfx::GetSysColor(gfx::COLOR_BTNSHADOW)},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    auto Bar = TComponent::Create<TTestSplitter>();
    Bar->SetBkgColor(Row.Color);
    Bar->ClearBackBuffer();
    const QRgb Pixel = Bar->MemDC()->CurrentBitmap()->Image().pixel(0, 0);
    // A COLORREF holds red in its lowest byte and a QRgb holds blue there, so the bytes are taken
    // apart and reordered: 0x996633 becomes 0x336699.
    const QRgb Want = qRgb(Row.Expected & 0xFF, (Row.Expected >> 8) & 0xFF, (Row.Expected >> 16) & 0xFF);
    EXPECT_EQ(Pixel & 0xFFFFFF, Want & 0xFFFFFF);
  }

  auto Bar = TComponent::Create<TTestSplitter>();
  Bar->SetBkgColor(clBlack);
  // Set after the black background, so a redraw would turn the corner black; the bitmap staying
  // white shows that RefreshGrip did nothing.
  Bar->SetUpdatingSize(true);
  Bar->RefreshGrip();
  EXPECT_EQ(Bar->MemDC()->CurrentBitmap()->Image().pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu)
      << "no redraw while the owner is sizing";
}
