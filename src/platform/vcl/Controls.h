#pragma once
// The class library's windowed control over a Qt widget: a parent it is shown
// in (separate from its owner), bounds in pixels of the parent's client area,
// the class library's alignment with margins and padding (our own, not Qt's
// layouts: the program's controls depend on exact bounds), visibility,
// enabling, focus, mouse and key events, painting through a device context, and
// a window handle that the message layer can post and send to. Everything here
// runs on the main thread; only Handle() and HandleAllocated() may be asked
// from other threads once the handle exists.
#include <QPoint>
#include <QRegion>
#include <QString>
#include <atomic>
#include <memory>
#include <vector>

#include "platform/gfx/Colors.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/vcl/Component.h"
#include "platform/win/Types.h"
#include "platform/win/UITypes.h"
#include "platform/win/WinControlTarget.h"

class QWidget;
class TControlWidget;
class TCustomForm;
struct TDragEvents;

// Mouse buttons held and the second press of a double click, beside the
// keys of the shift state.
constexpr TShiftStateFlag ssLeft = static_cast<TShiftStateFlag>(0x08);
constexpr TShiftStateFlag ssRight = static_cast<TShiftStateFlag>(0x10);
constexpr TShiftStateFlag ssMiddle = static_cast<TShiftStateFlag>(0x20);
constexpr TShiftStateFlag ssDouble = static_cast<TShiftStateFlag>(0x40);

struct PAINTSTRUCT {
  gfx::HDC hdc = nullptr;
  TRect rcPaint;  // device rectangle: Right and Bottom exclusive
};

class TWinControl : public TComponent, public IWinControlTarget {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  // --- Window handle: a message window whose messages reach WndProc on the main
  // thread. Asking for it on the main thread makes it; other threads get 0 until
  // it exists.
  bool HandleAllocated() const override;
  win::HWND Handle() const override;
  // Runs the window procedure directly.
  win::LRESULT Perform(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  // The live control whose handle this is; nullptr for any other value.
  static TWinControl* FindControl(win::HWND aHandle);
  // Sends a message to every live control (a style change, for instance).
  static void BroadcastToAll(win::UINT aMsg, win::WPARAM aWParam = 0, win::LPARAM aLParam = 0);
  // The control a widget belongs to (the widget itself, or an inner widget of
  // a control); nullptr for widgets of no control.
  static TWinControl* ControlOfWidget(const QWidget* aWidget);

  // --- Parent and children
  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* aParent);
  int ControlCount() const { return static_cast<int>(FControls.size()); }
  TWinControl* Controls(int aIndex) const;

  // --- Bounds, in pixels of the parent's client area (of the screen for a form).
  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // The client area is the whole control: frames are drawn inside, and a
  // form's frame belongs to the window manager, outside its bounds.
  int ClientWidth() const { return FWidth; }
  int ClientHeight() const { return FHeight; }
  void SetClientWidth(int aValue) { SetWidth(aValue); }
  void SetClientHeight(int aValue) { SetHeight(aValue); }
  // Right and Bottom exclusive, as the class library gives them.
  TRect BoundsRect() const { return TRect{FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
  TRect ClientRect() const { return TRect{0, 0, FWidth, FHeight}; }
  // Keeps the size within the constraints.
  void SetBounds(int aLeft, int aTop, int aWidth, int aHeight);
  void SetLeft(int aValue) { SetBounds(aValue, FTop, FWidth, FHeight); }
  void SetTop(int aValue) { SetBounds(FLeft, aValue, FWidth, FHeight); }
  void SetWidth(int aValue) { SetBounds(FLeft, FTop, aValue, FHeight); }
  void SetHeight(int aValue) { SetBounds(FLeft, FTop, FWidth, aValue); }
  TPoint ClientToScreen(const TPoint& aPoint) const;

  // --- Alignment
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign aAlign);
  const TMargins& Margins() const { return FMargins; }
  void SetMargins(const TMargins& aMargins);
  bool AlignWithMargins() const { return FAlignWithMargins; }
  void SetAlignWithMargins(bool aValue);
  const TPadding& Padding() const { return FPadding; }
  void SetPadding(const TPadding& aPadding);
  // A control that is not aligned keeps its distance to the anchored sides
  // of its parent as the parent's size changes.
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors aAnchors);
  const TSizeConstraints& Constraints() const { return FConstraints; }
  void SetConstraints(const TSizeConstraints& aConstraints);
  // Nested calls; the children are aligned again when the last one ends.
  void DisableAlign() { ++FAlignLevel; }
  void EnableAlign();
  void Realign();

  // --- State
  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool aValue);
  // Visible here and in every parent, and on screen.
  bool Showing() const;
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool aValue);
  TColor Color() const { return FColor; }
  void SetColor(TColor aColor);
  unsigned ControlStyle() const { return FControlStyle; }
  void SetControlStyle(unsigned aStyle) { FControlStyle = aStyle; }
  bool DoubleBuffered() const { return FDoubleBuffered; }
  void SetDoubleBuffered(bool aValue) { FDoubleBuffered = aValue; }
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool aValue);
  // Place among the parent's children in the order Tab moves the focus; -1
  // without a parent. A new child comes last; a value past the end moves it
  // to the end.
  int TabOrder() const;
  void SetTabOrder(int aValue);
  // Every control inside this one in tab order, depth first.
  void GetTabOrderList(std::vector<TWinControl*>& aList) const;
  // The control after (or before) aCurrent among the controls inside this
  // one that can take the focus and are tab stops, round to the start;
  // nullptr when there is none.
  TWinControl* FindNextControl(TWinControl* aCurrent, bool aGoForward) const;
  bool CanFocus() const;
  bool Focused() const;
  void SetFocus();

  // --- Hints: the tooltip text shown over the control while ShowHint is set.
  const QString& Hint() const { return FHint; }
  void SetHint(const QString& aValue);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool aValue);
  // Takes a hint that is showing now off the screen (a new one for another
  // place follows when the mouse moves).
  static void CancelHint();

  // --- Painting: Invalidate asks for a paint later, Update paints what is
  // invalid now (only that), Repaint does both.
  void Invalidate();
  void InvalidateRect(const TRect& aWindowsRect);
  void Update();
  void Repaint();
  // What is invalid and not painted yet, in client pixels.
  QRegion InvalidRegion() const { return FInvalid; }

  // Scales bounds, margins and padding by aM / aD, then the children.
  virtual void ChangeScale(int aM, int aD, bool aIsDpiChange);

  // The widget that shows the control (for the window layer and its tests).
  QWidget* Widget() const;

  // Runs an input message as a window's message loop does: the application's
  // message filter first, then the dialog keys of the parent form, then the
  // window procedure; a key press's characters follow as WM_CHAR messages. The
  // control may be gone afterwards: false when it is.
  static bool DeliverInput(TWinControl& aControl, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam,
                           const QString& aChars = QString());

  // The events of drag and drop (DragDrop.h), made on first use.
  TDragEvents& DragEvents();
  bool HasDragEvents() const { return FDragEvents != nullptr; }

  // --- Events
  TNotifyEvent OnResize, OnClick, OnDblClick, OnMouseEnter, OnMouseLeave, OnEnter, OnExit;
  std::function<void(TObject*, TMouseButton, TShiftState, int, int)> OnMouseDown, OnMouseUp;
  std::function<void(TObject*, TShiftState, int, int)> OnMouseMove;
  std::function<void(TObject*, TShiftState, int, const TPoint&, bool&)> OnMouseWheel;
  std::function<void(TObject*, int&, TShiftState)> OnKeyDown, OnKeyUp;
  std::function<void(TObject*, QChar&)> OnKeyPress;

 protected:
  // Messages: WM_PAINT, WM_ERASEBKGND (WParam: the device context), the mouse
  // and key messages of the control's input (raising the events below), the
  // class library's CM_ messages and whatever is posted or sent to the handle.
  virtual void WndProc(TMessage& aMessage);
  // The default handling of mouse and key messages: true when aMessage was
  // one of them.
  bool DefaultInputMessage(TMessage& aMessage);
  // Within a WM_PAINT: the device context of the paint and the rectangle to
  // paint; nullptr outside one. A paint handler that never calls it leaves the
  // area invalid, and it is painted again later.
  gfx::HDC BeginPaint(PAINTSTRUCT& aPaint);
  void EndPaint(const PAINTSTRUCT& aPaint);
  // Default painting: the client area in Color.
  virtual void PaintWindow(gfx::HDC aDC);

  virtual void Resize();
  virtual void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY);
  virtual void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY);
  virtual void MouseMove(TShiftState aShift, int aX, int aY);
  virtual bool DoMouseWheel(TShiftState aShift, int aWheelDelta, const TPoint& aMousePos);
  virtual void KeyDown(int& aKey, TShiftState aShift);
  virtual void KeyUp(int& aKey, TShiftState aShift);
  virtual void KeyPress(QChar& aKey);
  virtual void Click();
  virtual void DblClick();
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void DoEnter();
  virtual void DoExit();
  // The window's own size changed (a form resized by the user).
  void WindowResized(int aWidth, int aHeight);
  // A top-level window moved (by the user or the window manager): it hears
  // WM_MOVE with its new client origin in LParam (x low word, y high word). The
  // window system tells only where a window went, so WM_MOVING never comes.
  void WindowMoved(int aLeft, int aTop);
  // Applies the constraints to a size.
  void ConstrainSize(int& aWidth, int& aHeight) const;
  // A window whose frame the user cannot drag to another size (code still
  // can, and a maximised one takes the screen).
  void SetFixedWindowSize(bool aValue);
  // The window's bounds were changed outside the program (the window manager
  // maximised it, say): the control takes them, resizes and realigns.
  void WindowBoundsChanged(int aLeft, int aTop, int aWidth, int aHeight);

  bool IsAligning() const { return FAligning; }

 private:
  friend class TControlWidget;
  void AlignControls();
  void AnchorControls();
  // Remembers the distances the anchors keep (after the bounds were set from
  // outside an alignment).
  void UpdateAnchorRules();
  void RemoveControl(TWinControl* aControl);
  // The size limits a window's frame allows, from the constraints or the
  // fixed size.
  void ApplyWindowSizeLimits();
  // Runs a Qt paint of aRegion (bounded by aRect): erase, then WM_PAINT; false
  // when the handler left the area invalid.
  bool PaintFromWidget(gfx::HDC aDC, const TRect& aRect, const QRegion& aRegion);
  win::LRESULT HandleWindowMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);

  std::unique_ptr<TControlWidget> FWidget;
  std::unique_ptr<TDragEvents> FDragEvents;
  mutable std::atomic<win::HWND> FHandle{0};
  TWinControl* FParent = nullptr;
  std::vector<TWinControl*> FControls;
  std::vector<TWinControl*> FTabList;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  TAlign FAlign = alNone;
  TMargins FMargins;
  bool FAlignWithMargins = false;
  TPadding FPadding;
  TAnchors FAnchors = akLeft | akTop;
  TSizeConstraints FConstraints;
  // The bounds and the parent's client size the anchors measure from.
  TRect FAnchorBounds;
  int FAnchorParentWidth = 0;
  int FAnchorParentHeight = 0;
  int FAlignLevel = 0;
  bool FAligning = false;
  bool FVisible = true;
  bool FEnabled = true;
  bool FTabStop = false;
  bool FDoubleBuffered = false;
  QString FHint;
  bool FShowHint = false;
  TColor FColor = clBtnFace;
  unsigned FControlStyle = csAcceptsControls;
  gfx::HDC FPaintDC = nullptr;
  TRect FPaintRect;
  bool FPaintValidated = false;
  QRegion FInvalid;
  // A left press began a click that its release completes.
  bool FClicked = false;
  bool FFixedWindowSize = false;
};

// The form a control sits in (the top of its parents); nullptr when none.
TCustomForm* GetParentForm(const TWinControl* aControl);
// Shift, Ctrl and Alt as a key message gives them: the first two from the key
// state, Alt from the key data.
TShiftState KeyDataToShiftState(win::LPARAM aKeyData);

// value * aNumerator / aDenominator rounded to the nearest (halves away from
// zero); -1 when the denominator is 0.
int MulDiv(int aValue, int aNumerator, int aDenominator);
// A size given for 96 pixels per inch, scaled to the screen's; a screen that
// cannot be asked counts as 96.
int ScaleToScreen(int aValue);
