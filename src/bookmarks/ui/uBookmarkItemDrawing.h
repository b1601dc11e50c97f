#pragma once
// One bookmark entry painted as a row of a bookmark menu: the folder picture with
// an arrow at the right for folders; the favicon of a web bookmark, or the file
// picture, for the others; the name in the row font. Rectangles are inclusive.
#include <QFont>
#include <QImage>

#include "bookmarks/ui/uCommonBookmarkExplorer.h"

class QPainter;
class TCommonBookmark;

struct TBookmarkItemLook {
  const QImage* FolderPicture = nullptr;
  const QImage* FilePicture = nullptr;
  QFont Font;
  bool Selected = false;
};

// Nothing for the root. aRect is the row, aClip what may be painted.
void DrawBookmarkItem(const TCommonBookmark& aItem, QPainter& aPainter, const TInclusiveRect& aRect,
                      const TInclusiveRect& aClip, const TBookmarkItemLook& aLook);
// The 16 x 16 picture of the row at aRect's top-left, clipped to aClip.
void DrawBookmarkItemImage(const TCommonBookmark& aItem, QPainter& aPainter, const TInclusiveRect& aRect,
                           const TInclusiveRect& aClip, const QImage* aPicture);
// The system colours the explorer draws with.
QColor ExplorerSysColor(int aIndex);
