#pragma once
// The class library's drag and drop between the program's own controls: a
// control starts a drag (BeginDrag), the drag object it makes describes what
// is dragged and may show a picture that follows the pointer; every control
// under the pointer is asked whether it accepts (OnDragOver), the one under
// the released button takes the drop (OnDragDrop), and the source hears the
// end (OnEndDrag). The drag runs inside the program's own event loop: while it
// lasts the pointer's input goes to the drag object's message handler
// (WndProc), whatever window it is over, and Esc cancels. Main thread only.
#include <QPoint>
#include <functional>
#include <memory>

#include "platform/gfx/Bitmap.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ImgList.h"

class TDragObject;
class TWinControl;

enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

// The picture of a drag: one image and the point in it that stays under the
// pointer.
class TDragImageList : public TImageList {
 public:
  using TImageList::TImageList;
  // Adds the bitmap with its aMaskColor pixels left out (clNone: none); the new
  // index or -1.
  int AddMasked(TBitmap& aBitmap, TColor aMaskColor);
  const TPoint& DragHotspot() const { return FHotspot; }
  void SetDragHotspot(const TPoint& aHotspot) { FHotspot = aHotspot; }

 private:
  TPoint FHotspot;
};

class TDragObject : public TObject {
 public:
  ~TDragObject() override;

  // The cursor over a target: crDrag when it accepts, crNoDrop otherwise.
  virtual TCursor GetDragCursor(bool aAccepted, int aX, int aY);
  // The picture that follows the pointer (the object keeps it); nullptr for none.
  virtual TDragImageList* GetDragImages() { return nullptr; }
  // The drag's input: WM_MOUSEMOVE moves the drag, WM_LBUTTONUP drops and
  // ends it, WM_KEYDOWN with Esc cancels it (LParam: the pointer in screen
  // pixels, x low word, y high word).
  virtual void WndProc(TMessage& aMessage);

  // The control under the pointer that was asked last; nullptr when none.
  TWinControl* DragTarget() const { return FDragTarget; }
  // The pointer in screen pixels.
  const TPoint& DragPos() const { return FDragPos; }
  bool Dropped() const { return FDropped; }

 private:
  friend class TDragManager;
  TWinControl* FDragTarget = nullptr;
  TPoint FDragPos;
  bool FDropped = false;
};

// A drag of a control (the one that started it).
class TDragControlObject : public TDragObject {
 public:
  explicit TDragControlObject(TWinControl* aControl) : FControl(aControl) {}
  TWinControl* Control() const { return FControl; }

 private:
  TWinControl* FControl;
};

// The events of a control that takes part in drags. OnStartDrag may hand a
// drag object of its own (the control keeps it and frees it after OnEndDrag);
// without one the drag makes a TDragControlObject. Source is the drag object.
struct TDragEvents {
  std::function<void(TObject* Sender, TDragObject*& DragObject)> OnStartDrag;
  std::function<void(TObject* Sender, TObject* Source, int X, int Y, TDragState State, bool& Accept)> OnDragOver;
  std::function<void(TObject* Sender, TObject* Source, int X, int Y)> OnDragDrop;
  // Target is the control that took the drop, nullptr when none did.
  std::function<void(TObject* Sender, TObject* Target, int X, int Y)> OnEndDrag;
};
// A control going away: the running drag forgets it (a source that goes
// cancels the drag). Called by the control's destructor.
void ForgetDragControl(const TWinControl* aControl);

// Starts a drag of aControl: at once, or once the pointer moved aThreshold
// pixels (-1: the desktop's threshold) from where it is now with the left
// button held. Nothing while another drag runs.
void BeginDrag(TWinControl& aControl, bool aImmediate, int aThreshold = -1);
// Ends the running drag: with aDrop over the target that accepts, else
// without a drop. During the target's OnDragDrop, false makes the drop count
// as refused (the source's OnEndDrag sees no target).
void EndDrag(bool aDrop);
// A drag is pending or running.
bool Dragging();
// The running drag's object; nullptr when none.
TDragObject* ActiveDragObject();

// The pointer in screen pixels as the mouse input being handled gave it last
// (the drag follows the events, so that synthetic input drives it as real
// input does); the desktop's pointer before any input.
TPoint CursorPos();
void NoteCursorPos(const QPoint& aGlobal);
