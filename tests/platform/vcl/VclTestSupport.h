#pragma once
// The window layer's application for the tests (offscreen, made once and kept
// to the end of the process), and a wait that keeps the Qt loop running.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <functional>
#include <memory>

#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/QtDialogService.h"

inline TApplication& EnsureApplication() {
  static int argc = 1;
  static char name[] = "quill-tests";
  static char* argv[] = {name, nullptr};
  // Never destroyed: a Qt application torn down by the exit handlers meets Qt's
  // own global objects already gone. The pointer keeps it reachable.
  static TApplication* const app = std::make_unique<TApplication>(argc, argv).release();
  return *app;
}

// Runs the Qt loop until done() holds or aTimeoutMs passed; true when it held.
inline bool RunQtUntil(const std::function<bool()>& done, int aTimeoutMs) {
  QElapsedTimer Timer;
  Timer.start();
  while (!done()) {
    if (Timer.elapsed() > aTimeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// Puts the default modal runner back after a scope.
struct TRunnerScope {
  explicit TRunnerScope(TModalRunner aRunner) { SetModalRunner(std::move(aRunner)); }
  ~TRunnerScope() { SetModalRunner(nullptr); }
  TRunnerScope(const TRunnerScope&) = delete;
  TRunnerScope& operator=(const TRunnerScope&) = delete;
};
