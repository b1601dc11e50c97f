#pragma once
// The feed tab's tree of folders and subscriptions. After the tree has drawn its
// rows it writes each feed's unread count, in bold, 9 pixels right of the feed's
// name; a count of 0 shows nothing. A feed whose last fetch failed shows that
// failure after it, in red. The owner answers the count and failure of a node.
#include <QString>
#include <functional>

#include "ui/controls/uTreeViewEx.h"

// Tree images: a folder node and a feed node.
inline constexpr int kFeedFolderImage = 0;
inline constexpr int kFeedImage = 1;

class TFeedSelectorTree final : public TTreeViewEx {
 public:
  using TTreeViewEx::TTreeViewEx;

  // The unread count drawn beside a node; 0 draws nothing.
  std::function<quint32(TTreeNode* aNode)> OnGetUnread;
  // The failure drawn beside a node; empty draws nothing.
  std::function<QString(TTreeNode* aNode)> OnGetFailure;

  // The node whose row holds the point (client pixels); nullptr for none.
  TTreeNode* NodeAt(int X, int Y);
  // Where the count of aNode goes: right of its text, to the row's end; false for
  // a node without rectangles.
  bool UnreadRect(TTreeNode* aNode, TRect& aRect);

 protected:
  void PaintWindow(gfx::HDC aDC) override;

 private:
  // Writes aText at the left of aRect, vertically centred; the width written.
  int DrawNote(gfx::HDC aDC, const TRect& aRect, const QString& aText, bool aBold, TColor aColor);
  // Red that reads on the tree's background.
  TColor FailureColor();
};
