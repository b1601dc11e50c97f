/*
 * Holds the process's one fake clock, made on first use at noon.
 */
#include "support/FakeClock.h"

TFakeClock& ProcessFakeClock() {
  static TFakeClock Clock;
  return Clock;
}

double ProcessFakeNow() { return ProcessFakeClock().Now(); }
