/*
 * Answers false to each request and logs only the first, using an atomic flag that threads can
 * share.
 */
#include "ui/dialogs/uDefaultPrograms.h"

#include <atomic>

#include "ui/controls/uUiLog.h"

bool LaunchDefaultProgramsUI(const QString& aAppName) {
  static std::atomic<bool> Logged{false};
  if (!Logged.exchange(true))
    qCInfo(lcUi) << "No default-programs window on this desktop; asked for" << aAppName;
  return false;
}
