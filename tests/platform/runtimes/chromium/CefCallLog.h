#pragma once
// What the runtime called on a test's objects, one line a call, with whether every
// call came on the runtime's UI thread; a test waits for a line to appear.
#include <QString>
#include <QStringList>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/runtimes/chromium/capi/cef_capi.h"

class TCefCallLog {
 public:
  void Note(const QString& aLine) {
    const bool onUi = cef_currently_on(TID_UI) != 0;
    const std::lock_guard lock(FLock);
    FLines.append(aLine);
    FAllOnUi = FAllOnUi && onUi;
    FChanged.notify_all();
  }
  // True once aCount lines starting with aPrefix are noted (within five seconds).
  [[nodiscard]] bool WaitFor(const QString& aPrefix, qsizetype aCount = 1) {
    std::unique_lock lock(FLock);
    // The system clock: the thread sanitizer of GCC 12 does not see steady-clock waits.
    return FChanged.wait_until(lock, std::chrono::system_clock::now() + std::chrono::seconds(5), [&] {
      qsizetype found = 0;
      for (const QString& line : FLines)
        if (line.startsWith(aPrefix)) ++found;
      return found >= aCount;
    });
  }
  [[nodiscard]] QStringList Lines() {
    const std::lock_guard lock(FLock);
    return FLines;
  }
  // The lines starting with aPrefix.
  [[nodiscard]] QStringList Lines(const QString& aPrefix) {
    const std::lock_guard lock(FLock);
    QStringList lines;
    for (const QString& line : FLines)
      if (line.startsWith(aPrefix)) lines.append(line);
    return lines;
  }
  [[nodiscard]] bool AllOnUi() {
    const std::lock_guard lock(FLock);
    return FAllOnUi;
  }

 private:
  std::mutex FLock;  // guards FLines and FAllOnUi
  std::condition_variable FChanged;
  QStringList FLines;
  bool FAllOnUi = true;
};
