#pragma once
// Lets the Qt event loop drive the main thread's message queue: work arriving for
// the main thread posts one event to a main-thread object, which pumps the queue.
#include <QObject>

namespace win {

class TQtMessagePump final : public QObject {
  Q_OBJECT
 public:
  // Call on the main thread after the application object exists.
  TQtMessagePump();
  ~TQtMessagePump() override;

 protected:
  bool event(QEvent* e) override;
};

}  // namespace win
