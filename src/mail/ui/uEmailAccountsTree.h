#pragma once
// The account tree of the e-mail tab: the toolkit's tree with a pass after the
// rows are drawn, in which the tab paints each visible node's counts and an IMAP
// account's connect button to the right of the caption.
#include <functional>

#include "ui/controls/uTreeViewEx.h"

class TEmailAccountsTree final : public TTreeViewEx {
 public:
  using TTreeViewEx::TTreeViewEx;

  // For each visible node after the rows are drawn: its caption's and its row's
  // rectangle.
  std::function<void(gfx::HDC aDC, TTreeNode* aNode, const TRect& aTextRect, const TRect& aRowRect)> OnAfterPaintItem;

 protected:
  void PaintWindow(gfx::HDC aDC) override;
};
