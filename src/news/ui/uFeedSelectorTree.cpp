/*
 * Draws each feed's unread count and last failure over the rows the base tree has painted, and
 * finds the node under a point. Painting asks the owner's callbacks for both values, UnreadRect
 * for the space and DrawNote for the output.
 */
#include "news/ui/uFeedSelectorTree.h"

#include "platform/gfx/ColorContrast.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Font.h"

namespace {

// Between the unread count and a failure after it.
constexpr int kNoteGap = 6;
// RGB(192, 0, 0) on light backgrounds, RGB(255, 128, 128) on dark ones.
constexpr TColor kDarkRed = 0x0000C0;
// A TColor has red in its lowest byte: FF is red, the two 80s are green and blue.
constexpr TColor kLightRed = 0x8080FF;

}  // namespace

TTreeNode* TFeedSelectorTree::NodeAt(int X, int Y) {
  for (TTreeNode* Node : VisibleNodes()) {
    TRect Row;
    // Right and bottom edges are excluded, so a point between two rows belongs to one of them
    // only.
    if (CustomGetItemRect(Node, false, Row) && X >= Row.Left && X < Row.Right && Y >= Row.Top && Y < Row.Bottom)
      return Node;
  }
  return nullptr;
}

bool TFeedSelectorTree::UnreadRect(TTreeNode* aNode, TRect& aRect) {
  TRect Text, Row;
  if (!CustomGetItemRect(aNode, true, Text) || !CustomGetItemRect(aNode, false, Row)) return false;
  // Both as inclusive rectangles, the count starting 9 pixels right of the text's
  // true right edge.
  Text.Right -= 1;
  Row.Right -= 1;
  Row.Bottom -= 1;
  // A text ending at 100 was reduced to 99, and 10 more gives 109.
  Row.Left = Text.Right + 10;
  aRect = Row;
  return true;
}

void TFeedSelectorTree::PaintWindow(gfx::HDC aDC) {
  // The base class paints first; otherwise its rows would cover the notes.
  TTreeViewEx::PaintWindow(aDC);
  if (!OnGetUnread && !OnGetFailure) return;
  for (TTreeNode* Node : VisibleNodes()) {
    if (Node->ImageIndex() != kFeedImage) continue;
    const quint32 Count = OnGetUnread ? OnGetUnread(Node) : 0;
    const QString Failure = OnGetFailure ? OnGetFailure(Node) : QString();
    TRect Rect;
    // Rect is filled only when there is something to write, and rows starting below the client
    // area are skipped.
    if ((Count == 0 && Failure.isEmpty()) || !UnreadRect(Node, Rect) || Rect.Top >= ClientHeight()) continue;
    if (Count != 0)
      Rect.Left += DrawNote(aDC, Rect, QLatin1Char('(') + QString::number(Count) + QLatin1Char(')'), true,
                            Font().Color()) + kNoteGap;
    // Follows the count: with the count at 109 and 20 pixels wide, the failure starts at 135.
    // Without a count it starts at 109.
    if (!Failure.isEmpty()) DrawNote(aDC, Rect, Failure, false, FailureColor());
  }
}

int TFeedSelectorTree::DrawNote(gfx::HDC aDC, const TRect& aRect, const QString& aText, bool aBold, TColor aColor) {
  TFont Note;
  Note.Assign(Font());
  if (aBold) Note.SetStyle(fsBold);
  // Clip, font and colours changed below are undone by RestoreDC, which also takes Note's font out
  // of the context before Note is destroyed.
  const int Saved = aDC->SaveDC();
  aDC->IntersectClipRect(aRect.Left, aRect.Top, aRect.Right, aRect.Bottom);
  aDC->SelectObject(Note.Handle());
  aDC->SetTextColor(ColorToRGB(aColor));
  aDC->SetBkMode(gfx::TRANSPARENT);
  gfx::TEXTMETRICW Metrics;
  // The bottom is inclusive, hence the 1: a row from 20 to 39 with text 13 high gives 20 + 7 / 2 =
  // 23.
  const int Top = aDC->GetTextMetricsW(Metrics)
                      ? aRect.Top + (aRect.Bottom - aRect.Top - Metrics.tmHeight + 1) / 2
                      : aRect.Top + 1;
  aDC->TextOutW(aRect.Left, Top, aText);
  gfx::SIZE Extent{};
  // The width of the whole text, even where the clip cut it off.
  const int Width = aDC->GetTextExtentPoint32W(aText, Extent) ? Extent.cx : 0;
  aDC->RestoreDC(Saved);
  return Width;
}

TColor TFeedSelectorTree::FailureColor() {
  // Dark red is kept if it contrasts enough with the background; otherwise light red is taken
  // without a test of its own.
  return gfx::ContrastRatio(kDarkRed, Color()) >= gfx::kReadableContrast ? kDarkRed : kLightRed;
}
