#pragma once
// The Qt widget behind a windowed control: it turns Qt's paint, mouse, key,
// focus and resize events into the control's messages, each through the
// control's window procedure. It paints opaque without Qt erasing first, as
// the program's controls paint their whole area themselves, and it paints
// straight into the window's surface where Qt paints into an image.
#include <QSize>
#include <QWidget>

#include "platform/win/WinTypes.h"

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class TWinControl;

class TControlWidget final : public QWidget {
 public:
  explicit TControlWidget(TWinControl& aControl);

  TWinControl& Control() const { return FControl; }

 protected:
  void paintEvent(QPaintEvent* aEvent) override;
  void resizeEvent(QResizeEvent* aEvent) override;
  void moveEvent(QMoveEvent* aEvent) override;
  void mousePressEvent(QMouseEvent* aEvent) override;
  void mouseReleaseEvent(QMouseEvent* aEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* aEvent) override;
  void mouseMoveEvent(QMouseEvent* aEvent) override;
  void wheelEvent(QWheelEvent* aEvent) override;
  void keyPressEvent(QKeyEvent* aEvent) override;
  void keyReleaseEvent(QKeyEvent* aEvent) override;
  void enterEvent(QEnterEvent* aEvent) override;
  void leaveEvent(QEvent* aEvent) override;
  void focusInEvent(QFocusEvent* aEvent) override;
  void focusOutEvent(QFocusEvent* aEvent) override;
  void closeEvent(QCloseEvent* aEvent) override;
  void changeEvent(QEvent* aEvent) override;
  // Files dropped on a window that takes drops (DragAcceptFiles) reach its
  // window procedure as WM_DROPFILES.
  void dragEnterEvent(QDragEnterEvent* aEvent) override;
  void dragMoveEvent(QDragMoveEvent* aEvent) override;
  void dropEvent(QDropEvent* aEvent) override;
  // Tab is a key like any other here: the form moves the focus in its own
  // tab order.
  bool focusNextPrevChild(bool aNext) override;

 private:
  void Mouse(const QMouseEvent& aEvent);
  // Windows activates a window before it hands it the press that activates it;
  // Qt activates it afterwards. A window that enables its controls on activation
  // would lose that press to their parent: the window is activated first here,
  // and the control now under the pointer (a child of this one), when it takes
  // input, is the press's receiver. Null when the press stays with this widget.
  QWidget* ActivateBeforePress(const QMouseEvent& aEvent);

  TWinControl& FControl;
  // The size at which the control last painted: a paint it skips at another
  // size would show whatever the window's surface held, so the area is filled.
  QSize FPaintedSize;
};

// The messages of Qt input events, for every control's widget (its inner Qt
// widgets included): the mouse message of a press, release, double click or
// move (WParam: buttons and keys held, LParam: the position), and the key
// message of a key event (WM_SYSKEYDOWN/UP while Alt is held without Ctrl).
win::UINT MouseMessageOf(const QMouseEvent& aEvent, win::WPARAM& aWParam, win::LPARAM& aLParam);
win::UINT KeyMessageOf(const QKeyEvent& aEvent, bool aUp, win::WPARAM& aWParam, win::LPARAM& aLParam);
// WM_MOUSEWHEEL of a wheel event: WParam the delta in its high word over the buttons
// and keys held, LParam the position on the screen.
win::UINT WheelMessageOf(const QWheelEvent& aEvent, win::WPARAM& aWParam, win::LPARAM& aLParam);
