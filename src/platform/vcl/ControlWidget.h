#pragma once
// The Qt widget behind a windowed control: it turns Qt's paint, mouse, key,
// focus and resize events into the control's messages and handlers. It paints
// opaque without Qt erasing first, as the program's controls paint their whole
// area themselves.
#include <QImage>
#include <QWidget>

class TWinControl;

class TControlWidget final : public QWidget {
 public:
  explicit TControlWidget(TWinControl& aControl);

 protected:
  void paintEvent(QPaintEvent* aEvent) override;
  void resizeEvent(QResizeEvent* aEvent) override;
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

 private:
  TWinControl& FControl;
  // What the control painted last; Qt gets it from here.
  QImage FSurface;
};

// The virtual-key code of a Qt key; 0 for keys the program does not know.
int VirtualKeyOf(int aQtKey);
