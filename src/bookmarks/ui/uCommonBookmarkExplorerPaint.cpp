// The drawing side of the bookmark explorer: the paint pass into the back
// buffer, its rows, arrows and gripper, and the slide between two lists.
#include <QPainter>
#include <QPolygonF>
#include <climits>
#include <cmath>

#include "bookmarks/uCommonBookmark.h"
#include "bookmarks/ui/uBookmarkItemDrawing.h"
#include "bookmarks/ui/uBookmarkItemsPanel.h"
#include "bookmarks/ui/uCommonBookmarkExplorer.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/Colors.h"

namespace {

QRect ToQRect(const TInclusiveRect& aRect) { return QRect(aRect.Left, aRect.Top, aRect.Width(), aRect.Height()); }

// Shrinks both dimensions by 2 * aBy, so a narrow rectangle can come out empty; FillSelectedBkg
// and DrawArrow test for that after calling it.
TInclusiveRect Inset(const TInclusiveRect& aRect, int aBy) {
  return TInclusiveRect{aRect.Left + aBy, aRect.Top + aBy, aRect.Right - aBy, aRect.Bottom - aBy};
}

// The arrows keep this margin inside their strip whatever the screen's scale.
constexpr int kArrowInset = 4;
// Translation slot of the manager row's caption.
constexpr int kSlotBookmarksManager = 165;

}  // namespace

QFont TCommonBookmarkExplorer::RowFont() const { return FItemFont; }

void TCommonBookmarkExplorer::FillSelectedBkg(QPainter& aPainter, const TInclusiveRect& aDrawingRect,
                                              const TInclusiveRect& aClipRect) {
  const TInclusiveRect R = Inset(aDrawingRect, 1);
  // The fill is the overlap of the inset row and the clip rectangle, which leaves a one-pixel
  // frame of the menu colour around a hot row. Rectangles that don't meet give an empty Fill, and
  // nothing is drawn.
  const TInclusiveRect Fill{std::max(R.Left, aClipRect.Left), std::max(R.Top, aClipRect.Top),
                            std::min(R.Right, aClipRect.Right), std::min(R.Bottom, aClipRect.Bottom)};
  if (!Fill.Empty()) aPainter.fillRect(ToQRect(Fill), ExplorerSysColor(gfx::COLOR_HIGHLIGHT));
}

// Paints in three steps whose order matters: background and top band, then the list, then the
// bottom rows. DrawItems copies the item area out of this buffer, so the menu colour must already
// be there, and it sets FChildCount, which the down arrow needs afterwards.
void TCommonBookmarkExplorer::DrawExplorer(bool aRefreshNow) {
  gfx::TDeviceContext* DC = MemDC();
  if (DC == nullptr) return;
  // Only the panel's part of the large buffer is ever shown.
  DC->PatBlt(0, 0, Width(), Height(), gfx::WHITENESS);
  if (!FInitialized) return;
  const TExplorerLayout L = Layout();
  const bool Floating = !GetDocked();
  DC->PaintWithQPainter([&](QPainter& P) {
    P.fillRect(ToQRect(L.Client), ExplorerSysColor(gfx::COLOR_MENU));
    if (Floating) {
      // A sunken outer edge at the top and left, a raised inner one at the bottom and right.
      P.setPen(ExplorerSysColor(gfx::COLOR_BTNSHADOW));
      // A one-pixel pen makes drawRect cover one pixel more than the given width and height, hence
      // the - 1: a client 200 wide gets its right edge at x = 199.
      P.drawRect(QRect(0, 0, L.Client.Width() - 1, L.Client.Height() - 1));
    }
    DrawRow(P, L.Add, FLastPosition == EXPLORER_POS_ADD, FCanAddItem, FCanAddItem, GetAddItemCaption(),
            FAddBookmarkBitmap);
    DrawPathRow(P, L.Path);
    DrawArrow(P, L.ScrollUp, FLastPosition == EXPLORER_POS_SCROLL_UP, FScrollPos != 0, adUp);
    DrawArrow(P, L.Back, FLastPosition == EXPLORER_POS_BACK, GetRootBookmarkID() != GetParentBookmarkID(), adLeft);
  });
  // DrawItems only ever sets this to true, so it is cleared here first; a folder that can't be
  // listed leaves it false.
  FHasItemChildren = false;
  DrawItems(L);
  DC->PaintWithQPainter([&](QPainter& P) {
    DrawRow(P, L.Manager, FLastPosition == EXPLORER_POS_MANAGER, true, FCanEditItem,
            GlobalTranslations().GetItem(kSlotBookmarksManager), FEdtBookmarkBitmap);
    // Enabled while rows remain below the visible area. With 15 rows of 20 pixels and an area 200
    // high, scroll 80 leaves 220 and enables the arrow; scroll 100 leaves exactly 200 and greys
    // it.
    DrawArrow(P, L.ScrollDown, FLastPosition == EXPLORER_POS_SCROLL_DOWN,
              L.Items.Height() < FChildCount * FItemHeight - FScrollPos, adDown);
    if (Floating) DrawGripper(P, L.Gripper);
  });
  if (aRefreshNow)
    Repaint();
  else
    Invalidate();
}

void TCommonBookmarkExplorer::DrawRow(QPainter& aPainter, const TInclusiveRect& aRow, bool aHot, bool aHotBkg,
                                      bool aActive, const QString& aCaption, const QImage& aImage) {
  if (aHot && aHotBkg) FillSelectedBkg(aPainter, aRow, aRow);
  // The caption starts after the image column: with an icon width of 16 and a padding of 3 it
  // begins 23 pixels from the row's left edge, whether or not there is an image.
  const TInclusiveRect Text{aRow.Left + FFavIconWidth + 2 * FPadding + 1, aRow.Top + FPadding, aRow.Right - FPadding,
                            aRow.Bottom - FPadding};
  // Inactive wins over hot, so a disabled row stays grey under the mouse.
  const int ColorIndex = !aActive ? gfx::COLOR_GRAYTEXT : aHot ? gfx::COLOR_HIGHLIGHTTEXT : gfx::COLOR_MENUTEXT;
  if (!Text.Empty()) {
    aPainter.save();
    aPainter.setClipRect(ToQRect(Text));
    aPainter.setFont(RowFont());
    aPainter.setPen(ExplorerSysColor(ColorIndex));
    // drawText takes the baseline, not the top, so the font's ascent is added to place the text's
    // top at Text.Top.
    aPainter.drawText(Text.Left, Text.Top + QFontMetrics(RowFont()).ascent(), aCaption);
    aPainter.restore();
  }
  if (aImage.isNull()) return;
  const int Half = aImage.width() / 2;
  const QRect Source(aActive ? 0 : Half, 0, Half, aImage.height());
  // Bottom is inclusive, so the + 1 restores the full height before centring: a row from 0 to 21
  // with an image 16 high gives (21 - 16 + 1) / 2 = 3.
  const int Y = aRow.Top + (aRow.Bottom - aRow.Top - aImage.height() + 1) / 2;
  aPainter.drawImage(QPoint(aRow.Left + FPadding, Y), aImage, Source);
}

void TCommonBookmarkExplorer::DrawPathRow(QPainter& aPainter, const TInclusiveRect& aRow) {
  // Two etched lines: under the top band and at the bottom of the row.
  aPainter.setPen(ExplorerSysColor(gfx::COLOR_BTNSHADOW));
  const int FirstLine = aRow.Top + FSeparatorHeight - 3;
  aPainter.drawLine(aRow.Left, FirstLine, aRow.Right, FirstLine);
  aPainter.drawLine(aRow.Left, aRow.Bottom - 1, aRow.Right, aRow.Bottom - 1);
  const QString Path = SelectedBookmarkPath();
  if (Path.isEmpty()) return;
  const QRect Box(aRow.Left + FPadding, aRow.Top, aRow.Width() - 2 * FPadding, aRow.Height());
  const QFontMetrics Metrics(RowFont());
  aPainter.setFont(RowFont());
  aPainter.setPen(ExplorerSysColor(gfx::COLOR_MENUTEXT));
  // Eliding in the middle keeps both the start of the path and the innermost folder readable when
  // the row is too narrow.
  aPainter.drawText(Box, Qt::AlignCenter | Qt::TextSingleLine, Metrics.elidedText(Path, Qt::ElideMiddle, Box.width()));
}

// Draws a filled triangle centred in the largest square that fits the inset strip. The hot
// background depends on aHot alone, so a disabled arrow still lights up under the mouse; aEnabled
// changes just the triangle's colour.
void TCommonBookmarkExplorer::DrawArrow(QPainter& aPainter, const TInclusiveRect& aRect, bool aHot, bool aEnabled,
                                        TArrowDirection aDirection) {
  if (aHot) FillSelectedBkg(aPainter, aRect, aRect);
  const TInclusiveRect R = Inset(aRect, kArrowInset);
  if (R.Empty()) return;
  const int Side = std::min(R.Width(), R.Height());
  const double Left = R.Left + (R.Width() - Side) / 2;
  const double Top = R.Top + (R.Height() - Side) / 2;
  // The triangle on a square ten times the size, drawn back at its own size with
  // anti-aliasing instead of being shrunk from the large one.
  const int S = 10 * Side + 1;
  // For a Side of 8, S is 81, Length 40 and Gap 20. An up arrow then has its base at y = 59 from x
  // = 0 to 80 and its tip at (40, 20); divided by ten, it is 8 pixels wide and about 4 high.
  const int Length = std::max(S / 2, 10);
  const int Gap = (S - Length) / 2;
  QPolygonF Shape;
  switch (aDirection) {
    case adLeft: Shape << QPointF(Gap + Length - 1, 0) << QPointF(Gap + Length - 1, S - 1) << QPointF(Gap, Length); break;
    case adRight: Shape << QPointF(Gap, 0) << QPointF(Gap, S - 1) << QPointF(Gap + Length - 1, Length); break;
    case adUp: Shape << QPointF(0, Gap + Length - 1) << QPointF(S - 1, Gap + Length - 1) << QPointF(Length, Gap); break;
    case adDown: Shape << QPointF(0, Gap) << QPointF(S - 1, Gap) << QPointF(Length, Gap + Length - 1); break;
  }
  QPolygonF Scaled;
  for (const QPointF& Point : Shape) Scaled << QPointF(Left + Point.x() / 10.0, Top + Point.y() / 10.0);
  aPainter.save();
  aPainter.setRenderHint(QPainter::Antialiasing);
  aPainter.setPen(Qt::NoPen);
  aPainter.setBrush(ExplorerSysColor(aEnabled ? gfx::COLOR_MENUTEXT : gfx::COLOR_GRAYTEXT));
  aPainter.drawPolygon(Scaled);
  aPainter.restore();
}

void TCommonBookmarkExplorer::DrawGripper(QPainter& aPainter, const TInclusiveRect& aRect) {
  if (!AllowResize()) return;
  const TInclusiveRect R = Inset(aRect, 1);
  const int W = R.Width();
  aPainter.setPen(ExplorerSysColor(gfx::COLOR_GRAYTEXT));
  // Parallel strokes every 3 pixels, from the bottom edge up to the right edge, at 45 degrees when
  // the area is square. With W = 13 they start at offsets 3, 6, 9 and 12, getting shorter towards
  // the corner.
  for (int D = 3; D < W; D += 3) aPainter.drawLine(R.Left + D, R.Bottom, R.Left + W, R.Top + D - 1);
}

// Draws the rows into the new-items buffer rather than the panel's, so that a slide can place the
// finished list at any offset. The result reaches the back buffer through AnimationStep or
// ShowNewItems.
void TCommonBookmarkExplorer::DrawItems(const TExplorerLayout& aLayout) {
  // Held until the method returns, because Shown and its children are read throughout the loop. If
  // the lock isn't obtained, FChildCount keeps its last value.
  TCSGuard Guard(BookmarkCS.get());
  if (!Guard) return;
  TCommonBookmark* Shown = nullptr;
  if (!GetShownBookmark(Shown) || Shown == nullptr || !Shown->HasChildren()) {
    FChildCount = 0;
    EndSlide();
    return;
  }
  FChildCount = Shown->Children().Count();
  // Copies the freshly filled background into the buffer, which wipes the rows of the previous
  // paint before new ones are drawn over it.
  if (!FillNewItems()) {
    EndSlide();
    return;
  }
  const TInclusiveRect& Items = aLayout.Items;
  const int W = Items.Width();
  const int H = Items.Height();
  TBookmarkItemLook Look;
  Look.FolderPicture = &FFolderPicture;
  Look.FilePicture = &FFilePicture;
  Look.Font = RowFont();
  FNewItemsBackBuffer->MemDC()->PaintWithQPainter([&](QPainter& P) {
    for (int i = 0; i < FChildCount; ++i) {
      // Y0 and Y1 are panel coordinates; Items.Top is subtracted again when drawing into the
      // buffer. With Items.Top 60, scroll 30 and rows of 20, row 0 spans 30 to 49 and is skipped,
      // while row 1 spans 50 to 69 and lands at -10 to 9, partly cut off.
      const int Y0 = Items.Top - FScrollPos + i * FItemHeight;
      const int Y1 = Y0 + FItemHeight - 1;
      const TCommonBookmark* Child = Shown->Children()[i];
      if (Child == nullptr) continue;
      // Tested before the visibility check, so bookmarks scrolled out of view count too.
      if (Child->BookmarkType() == BOOKMARK_TYPE_BOOKMARK) FHasItemChildren = true;
      if (Y1 < Items.Top || Y0 > Items.Bottom) continue;
      // Position 9 selects row 2; codes below the first row give a negative number and match no
      // row.
      Look.Selected = i == FLastPosition - EXPLORER_POS_FIRST_ROW;
      DrawBookmarkItem(*Child, P, TInclusiveRect{0, Y0 - Items.Top, W, Y1 - Items.Top}, TInclusiveRect{0, 0, W, H},
                       Look);
    }
  });
  if (AnimateItems())
    (void)AnimationStep();
  else
    (void)ShowNewItems();
}

// --- The slide --------------------------------------------------------------------

bool TCommonBookmarkExplorer::CaptureOldItems() {
  return FOldItemsBackBuffer != nullptr && FOldItemsBackBuffer->CopyFromBackBuffer(MemDC(), Layout().Items);
}

bool TCommonBookmarkExplorer::FillNewItems() {
  return FNewItemsBackBuffer != nullptr && FNewItemsBackBuffer->CopyFromBackBuffer(MemDC(), Layout().Items);
}

bool TCommonBookmarkExplorer::ShowNewItems() {
  return FNewItemsBackBuffer != nullptr && FNewItemsBackBuffer->CopyToBackBuffer(MemDC(), Layout().Items);
}

void TCommonBookmarkExplorer::ResizeItemBuffers() {
  const TInclusiveRect Items = Layout().Items;
  if (Items.Empty()) return;
  for (TBookmarkItemsPanel* Buffer : {FNewItemsBackBuffer, FOldItemsBackBuffer})
    if (Buffer != nullptr) Buffer->ResizeBuffer(Items);
}

// Must run while the back buffer still shows the folder being left, since the capture takes its
// pixels from there. The next paint then draws step 0, which is the old list alone.
void TCommonBookmarkExplorer::StartSlide(TBEAnimationStatus aDirection) {
  (void)CaptureOldItems();
  TCSGuard Guard(AnimationCS.get());
  if (!Guard) return;
  FAnimCurrStep = 0;
  FAnimationStatus = aDirection;
}

void TCommonBookmarkExplorer::EndSlide() {
  TCSGuard Guard(AnimationCS.get());
  if (!Guard) return;
  FAnimationStatus = besIdle;
  FAnimCurrStep = 0;
}

// Draws one frame of the slide per paint and asks the timer for the next. Returns true for each
// frame drawn, including the one that finishes the slide, and false when idle.
bool TCommonBookmarkExplorer::AnimationStep() {
  const TBEAnimationStatus Status = GetAnimationStatus();
  if (Status == besIdle) {
    EndSlide();
    (void)ShowNewItems();
    return false;
  }
  if (FNewItemsBackBuffer == nullptr || FOldItemsBackBuffer == nullptr) return false;
  const int Steps = AnimationSteps();
  const int Step = AnimCurrStep();
  // Also catches a step count of zero, so the division below can't be by zero. With 4 steps, calls
  // 0 to 3 draw mixed frames and the fifth shows the new list in full.
  if (Step >= Steps) {
    EndSlide();
    (void)ShowNewItems();
    ResetHoverTracking();
    // No pixel of the panel has these coordinates, so the hover record restarts away from any row
    // of the new list.
    TrackHover(INT_MAX, INT_MAX);
    return true;
  }
  const TInclusiveRect Items = Layout().Items;
  const int W = Items.Width();
  // Computed in float because Step / Steps in integers would be 0 until the end. Step 1 of 4 on a
  // width of 200 gives D = 50.
  const float Product = static_cast<float>(Step) / static_cast<float>(Steps) * static_cast<float>(W);
  const int D = static_cast<int>(std::lround(Product));
  gfx::TDeviceContext* DC = MemDC();
  // D is the width of the new list already visible, and the two parts always add up to W. For W =
  // 200 and D = 50, going forwards puts the old list's columns 50 to 199 on the left and the new
  // list's first 50 on the right; going backwards puts the new list's last 50 on the left and the
  // old list's first 150 after them.
  if (Status == besGoingForwards) {
    // The old list leaves to the left, the new one comes in from the right.
    (void)FOldItemsBackBuffer->CopyToBackBuffer(DC, {Items.Left, Items.Top, Items.Left + W - D - 1, Items.Bottom},
                                                TPoint{D, 0});
    (void)FNewItemsBackBuffer->CopyToBackBuffer(DC, {Items.Right - D + 1, Items.Top, Items.Right, Items.Bottom},
                                                TPoint{0, 0});
  } else {
    (void)FNewItemsBackBuffer->CopyToBackBuffer(DC, {Items.Left, Items.Top, Items.Left + D - 1, Items.Bottom},
                                                TPoint{W - D, 0});
    (void)FOldItemsBackBuffer->CopyToBackBuffer(DC, {Items.Left + D, Items.Top, Items.Right, Items.Bottom},
                                                TPoint{0, 0});
  }
  {
    // The inner scope releases AnimationCS before the timer is pulsed.
    TCSGuard Guard(AnimationCS.get());
    if (Guard) ++FAnimCurrStep;
  }
  if (FAnimationTimer) (void)FAnimationTimer->StartPulse();
  return true;
}
