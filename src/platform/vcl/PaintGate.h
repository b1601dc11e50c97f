#pragma once
// Painting at once (a control's Update or Repaint) flushes the window's surface
// to the screen there and then. Qt changes its windows in steps that deliver
// events on the way: a widget moved into another window destroys its native
// window, which moves the active window, which hands the focused edit its
// focus-out; a paint flushed from that handler meets a surface half torn down
// and crashes. So while Qt delivers the events of such a change, a paint asked
// for at once is queued instead and done as soon as the event loop runs.
class QEvent;
class QRegion;
class QWidget;

// The events Qt sends from inside its own window changes: focus, activation,
// showing, hiding, re-parenting and native windows made or destroyed.
[[nodiscard]] bool IsWindowChangeEvent(const QEvent& aEvent);

// While one lives, this thread is inside the delivery of a window change's event.
// The application raises one around each such event it delivers.
class TWindowChangeScope {
 public:
  TWindowChangeScope();
  ~TWindowChangeScope();
  TWindowChangeScope(const TWindowChangeScope&) = delete;
  TWindowChangeScope& operator=(const TWindowChangeScope&) = delete;
};

// Paints aRegion of aWidget (or all of it) now where that is safe, otherwise as
// soon as the event loop runs.
void PaintNow(QWidget& aWidget, const QRegion& aRegion);
void PaintNow(QWidget& aWidget);
