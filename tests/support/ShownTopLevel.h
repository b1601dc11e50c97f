#pragma once
// The top-level widgets a test sees on screen: the runtimes' menus and dialogs open as
// windows of their own, found by their type and object name.
#include <QApplication>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

// The visible top-level widgets of type T, in the application's order.
template <class T>
[[nodiscard]] QList<T*> ShownTopLevels() {
  QList<T*> shown;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* each = qobject_cast<T*>(widget); each != nullptr && each->isVisible()) shown.append(each);
  return shown;
}

// The visible top-level widget of type T named aName, or null.
template <class T>
[[nodiscard]] T* ShownTopLevel(const char* aName) {
  for (T* each : ShownTopLevels<T>())
    if (each->objectName() == QLatin1String(aName)) return each;
  return nullptr;
}

// Answers the first shown top-level widget of type T that aAnswer takes, as the user
// would, while it lives: a runtime waits for a dialog's answer inside the engine's
// signal, so the answer comes from a timer of the dialog's own loop.
template <class T>
class TShownAnswerer {
 public:
  explicit TShownAnswerer(std::function<bool(T&)> aAnswer) {
    QObject::connect(&fTimer, &QTimer::timeout, [this, answer = std::move(aAnswer)] {
      for (T* shown : ShownTopLevels<T>())
        if (answer(*shown)) {
          ++fAnswered;
          return;
        }
    });
    fTimer.start(50);
  }
  [[nodiscard]] int Answered() const { return fAnswered; }

 private:
  QTimer fTimer;
  int fAnswered = 0;
};
