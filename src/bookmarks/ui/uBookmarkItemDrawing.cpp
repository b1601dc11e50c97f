/*
 * Paints one row of a bookmark explorer: highlight, icon, name and, for folders, an arrow.
 * DrawBookmarkItem lays the parts out inside the row's rectangle and cuts each to the clip area;
 * DrawBookmarkItemImage chooses between a bookmark's own icon and the general picture. Rectangles
 * include their right and bottom edges, so a 16 pixel icon ends at its start + 15. Painter
 * settings such as clip and pen are saved and restored around each part.
 */
#include "bookmarks/ui/uBookmarkItemDrawing.h"

#include <QPainter>
#include <QPolygonF>

#include "bookmarks/uBookmark.h"
#include "platform/gfx/Colors.h"
#include "platform/vcl/Controls.h"

namespace {

QRect ToQRect(const TInclusiveRect& aRect) { return QRect(aRect.Left, aRect.Top, aRect.Width(), aRect.Height()); }

// Rectangles that do not overlap give a left edge beyond the right or a top below the bottom, so
// callers test Empty() before drawing.
TInclusiveRect Intersect(const TInclusiveRect& A, const TInclusiveRect& B) {
  return TInclusiveRect{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
                        std::min(A.Bottom, B.Bottom)};
}

void DrawPicture(QPainter& aPainter, const TInclusiveRect& aRect, const TInclusiveRect& aClip, const QImage& aImage) {
  const TInclusiveRect Visible = Intersect(aRect, aClip);
  if (Visible.Empty() || aImage.isNull()) return;
  aPainter.save();
  aPainter.setClipRect(ToQRect(Visible));
  // The image is scaled to the whole of aRect and only cut by the clip, so a half-visible icon is
  // not squeezed into the visible part.
  aPainter.drawImage(ToQRect(aRect), aImage);
  aPainter.restore();
}

}  // namespace

QColor ExplorerSysColor(int aIndex) {
  // A COLORREF holds red in its lowest byte, unlike Qt's packed colours, so the channels are taken
  // out one by one.
  const gfx::COLORREF C = gfx::GetSysColor(aIndex);
  return QColor(gfx::GetRValue(C), gfx::GetGValue(C), gfx::GetBValue(C));
}

void DrawBookmarkItemImage(const TCommonBookmark& aItem, QPainter& aPainter, const TInclusiveRect& aRect,
                           const TInclusiveRect& aClip, const QImage* aPicture) {
  if (const auto* Web = dynamic_cast<const TBookmark*>(&aItem); Web != nullptr && Web->HasFavIcon()) {
    const QImage Icon = QImage::fromData(Web->FavIcon());
    // Icon data that cannot be decoded falls through to the general picture, as does a bookmark of
    // another kind.
    if (!Icon.isNull()) {
      DrawPicture(aPainter, aRect, aClip, Icon);
      return;
    }
  }
  if (aPicture != nullptr) DrawPicture(aPainter, aRect, aClip, *aPicture);
}

void DrawBookmarkItem(const TCommonBookmark& aItem, QPainter& aPainter, const TInclusiveRect& aRect,
                      const TInclusiveRect& aClip, const TBookmarkItemLook& aLook) {
  if (aItem.BookmarkType() == BOOKMARK_TYPE_ROOT) return;
  const int Px4 = ScaleToScreen(4);
  const int Px8 = ScaleToScreen(8);
  const int Px16 = ScaleToScreen(16);
  if (aLook.Selected) {
    const TInclusiveRect Fill =
        Intersect(TInclusiveRect{aRect.Left + 1, aRect.Top + 1, aRect.Right - 1, aRect.Bottom - 1}, aClip);
    if (!Fill.Empty()) aPainter.fillRect(ToQRect(Fill), ExplorerSysColor(gfx::COLOR_HIGHLIGHT));
  }
  TInclusiveRect Icon;
  Icon.Left = aRect.Left + Px4;
  // Centres the icon between margins of 4. Unscaled, a row from 0 to 31 gives 4 + (31 - 8 - 16 +
  // 1) / 2 = 8, so the icon covers 8 to 23.
  Icon.Top = aRect.Top + Px4 + (aRect.Bottom - aRect.Top - Px8 - Px16 + 1) / 2;
  Icon.Right = Icon.Left + Px16 - 1;
  Icon.Bottom = Icon.Top + Px16 - 1;
  const bool Folder = aItem.BookmarkType() == BOOKMARK_TYPE_FOLDER;
  int TextRight = aRect.Right - Px4;
  if (Folder) {
    if (aLook.FolderPicture != nullptr) DrawPicture(aPainter, Icon, aClip, *aLook.FolderPicture);
    // Keeps the name clear of the arrow at the right edge of a folder row.
    TextRight -= Px16;
  } else {
    DrawBookmarkItemImage(aItem, aPainter, Icon, aClip, aLook.FilePicture);
  }
  const QColor TextColor =
      ExplorerSysColor(aLook.Selected ? gfx::COLOR_HIGHLIGHTTEXT : gfx::COLOR_MENUTEXT);
  const TInclusiveRect Text{Icon.Left + Px16 + Px8 - 1, std::max(aClip.Top, Icon.Top), TextRight,
                            std::min(aRect.Bottom - Px4, aClip.Bottom)};
  if (!Text.Empty()) {
    aPainter.save();
    aPainter.setClipRect(ToQRect(Text));
    aPainter.setFont(aLook.Font);
    aPainter.setPen(TextColor);
    const QFontMetrics Metrics(aLook.Font);
    // drawText expects the baseline, so the font's ascent is added to the top margin.
    aPainter.drawText(Text.Left, aRect.Top + Px4 + Metrics.ascent(), aItem.Name());
    aPainter.restore();
  }
  if (Folder) {
    // A right-pointing arrow in the menu text colour.
    const TInclusiveRect Arrow = Intersect(TInclusiveRect{aRect.Right - 1 - Px16, aRect.Top + Px4, aRect.Right - 1,
                                                          Icon.Bottom},
                                           aClip);
    if (Arrow.Empty()) return;
    const double CX = (aRect.Right - 1 - Px16 + aRect.Right - 1) / 2.0;
    const double CY = (aRect.Top + Px4 + Icon.Bottom) / 2.0;
    const double H = Px4;
    aPainter.save();
    aPainter.setClipRect(ToQRect(Arrow));
    aPainter.setRenderHint(QPainter::Antialiasing);
    aPainter.setPen(Qt::NoPen);
    aPainter.setBrush(ExplorerSysColor(gfx::COLOR_MENUTEXT));
    // H / 2 to each side and H up and down: unscaled, in a row with its right edge at 199, CX is
    // 190, so the base stands at 188 and the tip at 192.
    aPainter.drawPolygon(QPolygonF({QPointF(CX - H / 2, CY - H), QPointF(CX - H / 2, CY + H), QPointF(CX + H / 2, CY)}));
    aPainter.restore();
  }
}
