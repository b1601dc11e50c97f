#include "news/ui/uFeedSelectorTree.h"

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/Font.h"

TTreeNode* TFeedSelectorTree::NodeAt(int X, int Y) {
  for (TTreeNode* Node : VisibleNodes()) {
    TRect Row;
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
  Row.Left = Text.Right + 10;
  aRect = Row;
  return true;
}

void TFeedSelectorTree::PaintWindow(gfx::HDC aDC) {
  TTreeViewEx::PaintWindow(aDC);
  if (!OnGetUnread) return;
  for (TTreeNode* Node : VisibleNodes()) {
    if (Node->ImageIndex() != kFeedImage) continue;
    const quint32 Count = OnGetUnread(Node);
    TRect Rect;
    if (Count == 0 || !UnreadRect(Node, Rect) || Rect.Top >= ClientHeight()) continue;
    DrawUnreadCount(aDC, Rect, Count);
  }
}

void TFeedSelectorTree::DrawUnreadCount(gfx::HDC aDC, const TRect& aRect, quint32 aCount) {
  TFont Bold;
  Bold.Assign(Font());
  Bold.SetStyle(fsBold);
  const int Saved = aDC->SaveDC();
  aDC->IntersectClipRect(aRect.Left, aRect.Top, aRect.Right, aRect.Bottom);
  aDC->SelectObject(Bold.Handle());
  aDC->SetTextColor(ColorToRGB(Font().Color()));
  aDC->SetBkMode(gfx::TRANSPARENT);
  const QString Text = QLatin1Char('(') + QString::number(aCount) + QLatin1Char(')');
  gfx::TEXTMETRICW Metrics;
  const int Top = aDC->GetTextMetricsW(Metrics)
                      ? aRect.Top + (aRect.Bottom - aRect.Top - Metrics.tmHeight + 1) / 2
                      : aRect.Top + 1;
  aDC->TextOutW(aRect.Left, Top, Text);
  aDC->RestoreDC(Saved);
}
