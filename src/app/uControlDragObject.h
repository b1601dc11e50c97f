#pragma once
// The drag object of a tab dragged out of a tabbed window: which window and
// page it comes from, the page's type and the tab's colour, the point where the
// drag started in the strip's pixels (the picture keeps it under the pointer),
// and the picture of the tab, drawn on first request by the strip.
#include <functional>
#include <memory>

#include "platform/vcl/DragDrop.h"

class TBitmap;

// Draws the tab into aBitmap; the offsets get where the picture's top-left
// corner lies in the strip's client pixels.
using TGetDragCursorBitmapEvent = std::function<void(TBitmap& aBitmap, int& XOffset, int& YOffset)>;

class TControlDragObject final : public TDragControlObject {
 public:
  TControlDragObject(TWinControl* aControl, int X, int Y, int aFormID, int aPageID, int aPageType, TColor aColor);
  ~TControlDragObject() override;
  // A tab of the page's type may leave its window.
  static bool IsMovablePageType(int aPageType);

  // A movable tab shows the accepting cursor everywhere: released anywhere it
  // opens a window of its own.
  TCursor GetDragCursor(bool aAccepted, int X, int Y) override;
  // Built on first request through OnGetDragCursorBitmap; nullptr without it
  // or when drawing failed.
  TDragImageList* GetDragImages() override;
  // The release tells OnPreDragDone before the drag ends.
  void WndProc(TMessage& aMessage) override;

  TGetDragCursorBitmapEvent OnGetDragCursorBitmap;
  TNotifyEvent OnPreDragDone;

  int FormID() const { return FFormID; }
  void SetFormID(int aValue) { FFormID = aValue; }
  int PageID() const { return FPageID; }
  void SetPageID(int aValue) { FPageID = aValue; }
  int PageType() const { return FPageType; }
  void SetPageType(int aValue) { FPageType = aValue; }
  TColor Color() const { return FColor; }
  void SetColor(TColor aValue) { FColor = aValue; }

 private:
  std::unique_ptr<TDragImageList> FDragImages;
  int FX;
  int FY;
  int FFormID;
  int FPageID;
  int FPageType;
  TColor FColor;
};
