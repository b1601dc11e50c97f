#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

// Pins the process's local time zone (a TZ text) for one test and restores the
// one before when it goes.
class TPinnedTimeZone {
 public:
  explicit TPinnedTimeZone(const char* aZone) : FSaved(qgetenv("TZ")), FHadZone(qEnvironmentVariableIsSet("TZ")) {
    qputenv("TZ", aZone);
    tzset();
  }
  TPinnedTimeZone(const TPinnedTimeZone&) = delete;
  TPinnedTimeZone& operator=(const TPinnedTimeZone&) = delete;
  ~TPinnedTimeZone() {
    if (FHadZone) qputenv("TZ", FSaved);
    else qunsetenv("TZ");
    tzset();
  }

 private:
  QByteArray FSaved;
  bool FHadZone;
};
