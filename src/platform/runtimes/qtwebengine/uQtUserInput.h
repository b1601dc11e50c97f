#pragma once
// Whether the user's input led to a navigation. The engine's navigation type tells a
// link click from a typed address, but a page's script that sets its location can
// arrive as a link click too: only a click or key press that reached the view itself
// (its render widget, made later by the engine) makes the next navigation the user's.
#include <QElapsedTimer>
#include <QObject>

class QWidget;

namespace qtengine {

class TQtUserInput final : public QObject {
 public:
  // Input older than this leads to no navigation any more.
  static constexpr qint64 CWindowMs = 1000;

  // Watches aView and every widget the engine puts inside it; owned by aView.
  explicit TQtUserInput(QWidget& aView);

  // True when input reached the view within the window and no navigation took it since;
  // a navigation takes it.
  [[nodiscard]] bool Take();

 protected:
  bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

 private:
  void Watch(QObject& aObject);

  QElapsedTimer FLast;  // since the last input not taken yet; invalid when none
};

}  // namespace qtengine
