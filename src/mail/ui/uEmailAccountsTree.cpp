/*
 * Draws the tree first, then passes visible nodes to the callback, so its painting lands on top.
 */
#include "mail/ui/uEmailAccountsTree.h"

void TEmailAccountsTree::PaintWindow(gfx::HDC aDC) {
  TTreeViewEx::PaintWindow(aDC);
  if (!OnAfterPaintItem) return;
  for (TTreeNode* Node : VisibleNodes()) {
    TRect TextRect, RowRect;
    if (CustomGetItemRect(Node, true, TextRect) && CustomGetItemRect(Node, false, RowRect))
      OnAfterPaintItem(aDC, Node, TextRect, RowRect);
  }
}
