/*
 * Records when a press, double click, key or touch last reached a view or a widget inside it, and
 * hands that moment out once, to the first Take that follows.
 */
#include "platform/runtimes/qtwebengine/uQtUserInput.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>

namespace qtengine {

TQtUserInput::TQtUserInput(QWidget& aView) : QObject(&aView) { Watch(aView); }

void TQtUserInput::Watch(QObject& aObject) {
  aObject.installEventFilter(this);
  for (QObject* child : aObject.children())
    if (child->isWidgetType()) Watch(*child);
}

bool TQtUserInput::Take() {
  const bool recent = FLast.isValid() && FLast.elapsed() <= CWindowMs;
  FLast.invalidate();
  return recent;
}

bool TQtUserInput::eventFilter(QObject* aWatched, QEvent* aEvent) {
  switch (aEvent->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
      FLast.start();
      break;
    case QEvent::ChildAdded:
      // A new widget is searched for child widgets as well; installing the filter twice on one
      // object leaves a single entry.
      if (QObject* child = static_cast<QChildEvent*>(aEvent)->child(); child != nullptr && child->isWidgetType())
        Watch(*child);
      break;
    default:
      break;
  }
  return QObject::eventFilter(aWatched, aEvent);
}

}  // namespace qtengine
