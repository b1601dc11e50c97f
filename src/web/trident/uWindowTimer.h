#pragma once
// A window timer: once its interval has passed it posts WM_TIMER with its id to the
// window, whose procedure takes it from the message loop like any other message;
// it runs until it is destroyed (killed). Main thread only.
#include <QTimer>

#include "platform/win/Messages.h"

namespace trident {

class TWindowTimer {
 public:
  TWindowTimer(win::HWND aWindow, win::WPARAM aId, int aIntervalMs) {
    fTimer.setInterval(aIntervalMs);
    QObject::connect(&fTimer, &QTimer::timeout, [aWindow, aId] { (void)win::PostMessage(aWindow, win::WM_TIMER, aId, 0); });
    fTimer.start();
  }

 private:
  QTimer fTimer;
};

}  // namespace trident
