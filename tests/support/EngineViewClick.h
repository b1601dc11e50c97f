#pragma once
// A click the user makes on a web-engine view: a press and a release at (aX, aY) on the
// render widget the engine made inside it. Header only: its programs link the engine.
#include <QApplication>
#include <QMouseEvent>
#include <QWebEngineView>

// False, with nothing sent, while the engine has made no render widget in the view yet.
inline bool ClickEngineView(QWebEngineView& aView, int aX, int aY, Qt::MouseButton aButton = Qt::LeftButton) {
  QWidget* render = aView.focusProxy();
  if (render == nullptr) return false;
  for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent click(type, QPointF(aX, aY), render->mapToGlobal(QPointF(aX, aY)), aButton,
                      type == QEvent::MouseButtonPress ? aButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(render, &click);
  }
  return true;
}
