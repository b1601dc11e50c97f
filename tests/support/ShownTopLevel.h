#pragma once
// The top-level widgets a test sees on screen: the runtimes' menus and dialogs open as
// windows of their own, found by their type and object name.
#include <QApplication>
#include <QList>
#include <QWidget>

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
