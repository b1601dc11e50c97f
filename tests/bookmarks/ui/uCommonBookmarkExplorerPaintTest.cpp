// The explorer's paint pass and slide, rendered offscreen: the arrows' states,
// the empty folder, the path's ellipsis, the greyed add row, the slide's column
// mapping, and the pictures in docs/controls.
#include <gtest/gtest.h>

#include <QPainter>

#include "bookmarks/ui/ExplorerTestSupport.h"
#include "bookmarks/ui/uBookmarkItemDrawing.h"
#include "platform/gfx/Colors.h"

namespace {

QRgb Sys(int aIndex) { return ExplorerSysColor(aIndex).rgb(); }

// How many pixels of the area have the colour.
int CountColour(const QImage& aImage, const TInclusiveRect& aArea, QRgb aColour) {
  int Count = 0;
  // Both ends belong to the area, so a rectangle from 0 to Width - 1 covers Width columns. The
  // mask drops the alpha byte, leaving only red, green and blue to compare.
  for (int Y = aArea.Top; Y <= aArea.Bottom; ++Y)
    for (int X = aArea.Left; X <= aArea.Right; ++X)
      if ((aImage.pixel(X, Y) & 0xFFFFFF) == (aColour & 0xFFFFFF)) ++Count;
  return Count;
}

// The arrow's colour: grey when disabled, menu text when enabled.
bool ArrowIs(const QImage& aImage, const TInclusiveRect& aArea, int aColourIndex) {
  // One or two matching pixels are not enough to count as an arrow.
  return CountColour(aImage, aArea, Sys(aColourIndex)) > 2;
}

class ExplorerPaint : public ExplorerFixture {
 protected:
  // Compares with the picture in docs/controls, or writes it there when
  // QUILL_WRITE_PICTURES is set.
  void ExpectLikePicture(const QImage& aRender, const char* aName) {
    const QString Path = QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/controls/") + QLatin1String(aName);
    // In writing mode nothing is compared, so such a run says nothing about whether the drawing
    // still matches.
    if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
      ASSERT_TRUE(aRender.save(Path));
      return;
    }
    QImage Golden(Path);
    ASSERT_FALSE(Golden.isNull()) << qPrintable(Path);
    Golden = Golden.convertToFormat(QImage::Format_RGB32);
    // The sizes have to agree before the loop, which reads both images at the same coordinates. A
    // fatal assertion here leaves only this helper, and the calling test goes on.
    ASSERT_EQ(aRender.size(), Golden.size()) << aName;
    // The limit is half a percent of the pixels, in whole numbers: a 200 by 300 picture has 60000,
    // so up to 299 may differ.
    int Different = 0;
    for (int Y = 0; Y < Golden.height(); ++Y)
      for (int X = 0; X < Golden.width(); ++X)
        if ((aRender.pixel(X, Y) & 0xFFFFFF) != (Golden.pixel(X, Y) & 0xFFFFFF)) ++Different;
    // Anti-aliased text may differ by a few pixels between font builds.
    EXPECT_LT(Different, Golden.width() * Golden.height() / 200) << aName;
  }
};

TEST_F(ExplorerPaint, BeforeTheWorkerIsReadyThePanelIsWhite) {
  MakeExplorer(false);
  Explorer->ShowPanel(10, 10);
  // The white panel is only expected before the worker is ready, so the test stops here if the
  // explorer is already initialised.
  ASSERT_FALSE(Explorer->Initialized());
  Explorer->DrawExplorer(false);
  const QImage Image = Render();
  ASSERT_FALSE(Image.isNull());
  EXPECT_EQ(CountColour(Image, TInclusiveRect{0, 0, Image.width() - 1, Image.height() - 1}, qRgb(255, 255, 255)),
            Image.width() * Image.height());
  ExpectLikePicture(Image, "bookmark-explorer-waiting.png");
  // The load asked for before the worker was ready goes out once it is.
  ASSERT_TRUE(RunQtUntil([&] { return Explorer->Initialized(); }, 10000));
  ASSERT_TRUE(WaitLoaded());
  EXPECT_EQ(Explorer->ParentBookmarkID(), RootID());
}

TEST_F(ExplorerPaint, TheArrowsAreGreyWhereTheyCannotMove) {
  const int Folder = FolderWithRows(40);
  MakeExplorer();
  ShowAndWait();
  Explorer->SetPathForTest(QStringLiteral("\\"));
  QImage Image = Render();
  // Taken once and used for the later renders too, so the arrows must keep their places when the
  // folder or the scroll position changes.
  TExplorerLayout L = Explorer->Layout();
  EXPECT_TRUE(ArrowIs(Image, L.Back, gfx::COLOR_GRAYTEXT)) << "the root is shown";
  EXPECT_TRUE(ArrowIs(Image, L.ScrollUp, gfx::COLOR_GRAYTEXT)) << "at the top";
  ExpectLikePicture(Image, "bookmark-explorer-root.png");

  ShowFolder(Folder);
  // With 40 rows, five steps down leave rows hidden above and below, so both scroll arrows have to
  // be enabled.
  ASSERT_TRUE(Explorer->ScrollItemsDown(5));
  Image = Render();
  EXPECT_TRUE(ArrowIs(Image, L.Back, gfx::COLOR_MENUTEXT));
  EXPECT_TRUE(ArrowIs(Image, L.ScrollUp, gfx::COLOR_MENUTEXT));
  EXPECT_TRUE(ArrowIs(Image, L.ScrollDown, gfx::COLOR_MENUTEXT));
  ExpectLikePicture(Image, "bookmark-explorer-scrolled.png");
  // ScrollItemsDown returns false once it cannot move any further, which ends the loop at the
  // bottom of the list.
  while (Explorer->ScrollItemsDown(4)) {
  }
  Image = Render();
  EXPECT_TRUE(ArrowIs(Image, L.ScrollDown, gfx::COLOR_GRAYTEXT)) << "the last row shows";
}

TEST_F(ExplorerPaint, AnEmptyFolderShowsTheBackgroundAndEnteringItWithSlidingLeavesThePanelIdle) {
  // Added before the explorer is made, so the first load of the root already contains it.
  const int Empty = AddFolder(RootID(), QStringLiteral("Empty"));
  MakeExplorer();
  ShowAndWait();
  Explorer->SetAnimationSpeed(1);
  // Click the empty folder's row (the last one of the root).
  const int Index = Explorer->ChildCount() - 1;
  const TExplorerLayout L = Explorer->Layout();
  // Rows are stacked from the top of the list, and the extra 2 lands inside the row and not on its
  // edge. With index 3 and a row height of 20, Y is 62 below the top. This holds only while the
  // list is not scrolled.
  const int Y = L.Items.Top + Index * Explorer->ItemHeight() + 2;
  Explorer->MouseMove({}, L.Items.Left + 5, Y);
  // The mouse move selects the row. Checking it before the click makes sure that the click opens
  // the new folder and not a neighbour.
  ASSERT_EQ(Explorer->SelectedBookmarkID(), Empty);
  Explorer->MouseDown(mbLeft, {}, L.Items.Left + 5, Y);
  ASSERT_TRUE(WaitLoaded());
  EXPECT_EQ(Explorer->ParentBookmarkID(), Empty);
  // Sliding is switched on, yet there are no rows to bring in. The panel still has to come back to
  // idle, or the click on the back arrow below could not be relied on.
  EXPECT_EQ(Explorer->GetAnimationStatus(), besIdle);
  EXPECT_EQ(Explorer->ChildCount(), 0);
  const QImage Image = Render();
  // Every pixel of the list area has the menu background, so no row, text or highlight is left
  // over from the root.
  EXPECT_EQ(CountColour(Image, L.Items, Sys(gfx::COLOR_MENU)), L.Items.Width() * L.Items.Height());
  EXPECT_TRUE(ArrowIs(Image, L.ScrollUp, gfx::COLOR_GRAYTEXT));
  EXPECT_TRUE(ArrowIs(Image, L.ScrollDown, gfx::COLOR_GRAYTEXT));
  // Responsive: the back arrow takes it back to the root.
  Explorer->MouseDown(mbLeft, {}, (L.Back.Left + L.Back.Right) / 2, (L.Back.Top + L.Back.Bottom) / 2);
  ASSERT_TRUE(WaitLoaded());
  EXPECT_EQ(Explorer->ParentBookmarkID(), RootID());
}

TEST_F(ExplorerPaint, ALongPathKeepsItsBeginningAndEnd) {
  MakeExplorer();
  ShowAndWait();
  const QString Long = QStringLiteral("\\Beginning") + QString(40, QChar('x')) + QStringLiteral("\\TheEnd");
  const QFontMetrics Metrics(Explorer->ItemFont());
  // Eight pixels less than the row, in line with the four-pixel inset that the areas below use at
  // each end.
  const int Width = Explorer->Layout().Path.Width() - 8;
  // The test works out this text itself with Qt's middle elision. What the panel really draws is
  // checked further down, by its pixels.
  const QString Shown = Metrics.elidedText(Long, Qt::ElideMiddle, Width);
  EXPECT_TRUE(Shown.startsWith(QStringLiteral("\\Beg")));
  EXPECT_TRUE(Shown.endsWith(QStringLiteral("TheEnd")));
  EXPECT_TRUE(Shown.contains(QChar(0x2026)));
  // Drawn: the path row holds text at both ends.
  Explorer->SetPathForTest(Long);
  Explorer->DrawExplorer(false);
  const QImage Image = Render();
  const TInclusiveRect Path = Explorer->Layout().Path;
  const TInclusiveRect LeftEnd{Path.Left + 4, Path.Top + 4, Path.Left + 30, Path.Bottom - 4};
  // Each area is 27 pixels wide and leaves out the middle of the row. A path shortened at its end
  // could still fill the left area, so the right one is checked separately.
  const TInclusiveRect RightEnd{Path.Right - 30, Path.Top + 4, Path.Right - 4, Path.Bottom - 4};
  EXPECT_GT(CountColour(Image, LeftEnd, Sys(gfx::COLOR_MENUTEXT)), 0);
  EXPECT_GT(CountColour(Image, RightEnd, Sys(gfx::COLOR_MENUTEXT)), 0);
}

TEST_F(ExplorerPaint, TheAddRowIsGreyWhileItCannotAdd) {
  MakeExplorer();
  ShowAndWait();
  const TExplorerLayout L = Explorer->Layout();
  // Moves the mouse to the middle of the add row and draws again, so both states are compared
  // under the same hover.
  const auto Hover = [&] {
    Explorer->MouseMove({}, (L.Add.Left + L.Add.Right) / 2, (L.Add.Top + L.Add.Bottom) / 2);
    Explorer->DrawExplorer(false);
    return Render();
  };
  QImage Image = Hover();
  EXPECT_GT(CountColour(Image, L.Add, Sys(gfx::COLOR_GRAYTEXT)), 0);
  EXPECT_EQ(CountColour(Image, L.Add, Sys(gfx::COLOR_HIGHLIGHT)), 0) << "no highlight while inactive";
  // Only this flag changes between the two renders, so the highlight must come from it.
  Explorer->SetCanAddItem(true);
  Image = Hover();
  EXPECT_GT(CountColour(Image, L.Add, Sys(gfx::COLOR_HIGHLIGHT)), 0);
}

TEST_F(ExplorerPaint, ASlideMovesTheColumnsStepByStep) {
  const int Folder = FolderWithRows(3);
  MakeExplorer();
  ShowAndWait();
  ShowFolder(Folder);
  const TExplorerLayout L = Explorer->Layout();
  const TInclusiveRect& Items = L.Items;
  const int W = Items.Width();
  // Paints a whole buffer in one colour, in the buffer's own coordinates starting at 0, so each
  // pixel on the panel shows which list it came from.
  const auto Fill = [&](TBookmarkItemsPanel* aBuffer, QRgb aColour) {
    aBuffer->MemDC()->PaintWithQPainter([&](QPainter& P) { P.fillRect(QRect(0, 0, W, Items.Height()), aColour); });
  };
  const QRgb Old = qRgb(255, 0, 0);
  const QRgb New = qRgb(0, 0, 255);
  for (const int Level : {1, 5}) {
    for (const TBEAnimationStatus Direction : {besGoingForwards, besGoingBackwards}) {
      SCOPED_TRACE(testing::Message() << "level " << Level << " direction " << Direction);
      Explorer->SetAnimationSpeed(Level);
      const int Steps = Explorer->AnimationSteps();
      // Level 1 slides in 10 steps and level 5 in 2, so the loop covers a fine and a coarse
      // division of the width.
      EXPECT_EQ(Steps, Level == 1 ? 10 : 2);
      Explorer->StartSlide(Direction);
      // The fills follow StartSlide, so anything the start puts into the buffers is painted over.
      Fill(Explorer->OldItems(), Old);
      Fill(Explorer->NewItems(), New);
      for (int K = 0; K < Steps; ++K) {
        ASSERT_TRUE(Explorer->AnimationStep());
        // Frame K shows K / Steps of the new list, rounded to whole pixels. With a width of 200
        // and 10 steps, frame 3 shows 60 columns of it. Frame 0 shows none.
        const int D = static_cast<int>(std::lround(static_cast<float>(K) / Steps * W));
        const QImage Image = Render();
        const int Row = Items.Top + 2;
        // Forwards the new list comes in from the right, backwards from the left.
        const int NewLeft = Direction == besGoingForwards ? Items.Right - D + 1 : Items.Left;
        // With Left 0, Right 199 and D 60, the new list covers 140 to 199 forwards and 0 to 59
        // backwards. When D is 0 the right end lies before the left one, so no column counts as
        // new.
        const int NewRight = NewLeft + D - 1;
        for (int X = Items.Left; X <= Items.Right; ++X) {
          const bool InNew = X >= NewLeft && X <= NewRight;
          ASSERT_EQ(Image.pixel(X, Row) & 0xFFFFFF, (InNew ? New : Old) & 0xFFFFFF) << "step " << K << " x " << X;
        }
      }
      // The counter reaches Steps while the slide is still running. One more call paints the new
      // list over the full width and sets the status to idle, so ten steps take eleven calls.
      EXPECT_EQ(Explorer->AnimCurrStep(), Steps);
      ASSERT_TRUE(Explorer->AnimationStep()) << "the last frame";
      EXPECT_EQ(Explorer->GetAnimationStatus(), besIdle);
      EXPECT_EQ(Render().pixel(Items.Left + W / 2, Items.Top + 2) & 0xFFFFFF, New & 0xFFFFFF);
    }
  }
}

TEST_F(ExplorerPaint, AMidSlideFrameAsPicture) {
  const int Folder = FolderWithRows(8);
  MakeExplorer();
  ShowAndWait();
  Explorer->SetPathForTest(QStringLiteral("\\"));
  Explorer->DrawExplorer(false);
  // Level 1 gives ten steps, so five painted frames stop in the middle. At level 5 the slide would
  // already be over.
  Explorer->SetAnimationSpeed(1);
  Explorer->StartSlide(besGoingForwards);
  Explorer->NavigateToFolderForTest(Folder);
  ASSERT_TRUE(WaitLoaded());
  // The load painted frame 0; four more steps come from the pulses.
  for (int K = 0; K < 4; ++K) {
    win::PostMessage(Explorer->Handle(), EVENT_THREAD_PULSE_MSG, 0, 0);
    // Lets the panel handle this pulse before the next one is posted, so each pulse advances the
    // slide by one step.
    Pump(20);
  }
  // The counter is one ahead of the frame on screen: frame 4 of 10 was painted last, so the new
  // list covers about two fifths of the width in the picture.
  EXPECT_EQ(Explorer->AnimCurrStep(), 5);
  ExpectLikePicture(Render(), "bookmark-explorer-sliding.png");
}

}  // namespace
