/*
 * Carries the origin of a dragged tab through the drag and supplies its cursor and picture. The
 * picture is drawn through an event on the first request and kept for later ones, so that event
 * has to be set before the picture is asked for. Messages pass through here first, which lets the
 * owner hear of the button release before the base class acts on it.
 */
#include "app/uControlDragObject.h"

#include <exception>

#include "app/uAppLog.h"
#include "platform/gfx/Bitmap.h"

namespace {

// Page types 2 to 10, 15, 16, 18 and 22 to 27: the mail, news and feed
// readers, the network tools, the composers, the media player, FTP, the IRC
// server and the web engines' tabs.
constexpr std::uint32_t kMovablePageTypes = 0x0FC587FC;

}  // namespace

TControlDragObject::TControlDragObject(TWinControl* aControl, int X, int Y, int aFormID, int aPageID, int aPageType,
                                       TColor aColor)
    : TDragControlObject(aControl),
      FX(X),
      FY(Y),
      FFormID(aFormID),
      FPageID(aPageID),
      FPageType(aPageType),
      FColor(aColor) {}

TControlDragObject::~TControlDragObject() {
  if (FDragImages) FDragImages->Clear();
}

// The range test comes before the shift, because shifting a 32-bit value by a negative count or by
// 32 and more is undefined. Type 18 finds its bit set; type 17 finds it clear and stays in its
// window.
bool TControlDragObject::IsMovablePageType(int aPageType) {
  return aPageType >= 0 && aPageType < 32 && ((kMovablePageTypes >> aPageType) & 1u) != 0;
}

TCursor TControlDragObject::GetDragCursor(bool aAccepted, int X, int Y) {
  return TDragControlObject::GetDragCursor(aAccepted || IsMovablePageType(FPageType), X, Y);
}

TDragImageList* TControlDragObject::GetDragImages() {
  if (FDragImages) return FDragImages.get();
  if (!OnGetDragCursorBitmap) return nullptr;
  {
    auto Images = std::make_unique<TDragImageList>(nullptr);
    TBitmap Picture;
    int XOffset = 0;
    int YOffset = 0;
    OnGetDragCursorBitmap(Picture, XOffset, YOffset);
    // A failed drawing is not stored in FDragImages, so the next request tries again.
    if (Picture.Empty() || Images->AddMasked(Picture, Picture.TransparentColor()) < 0) return nullptr;
    // The hotspot is the start point relative to the picture's corner: a drag begun at 130, 12 on
    // a tab whose picture starts at 100, 4 gives 30, 8.
    Images->SetDragHotspot(TPoint{FX - XOffset, FY - YOffset});
    FDragImages = std::move(Images);
  }
  return FDragImages.get();
}

void TControlDragObject::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == win::WM_LBUTTONUP && OnPreDragDone) OnPreDragDone(this);
  TDragControlObject::WndProc(aMessage);
}
