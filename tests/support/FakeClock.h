#pragma once
// A clock of day counts (days since 1899-12-30, the time as the fraction) that
// stands still until the test moves it, for code that takes its clock as a
// function. Read from any thread.
#include <atomic>
#include <functional>

class TFakeClock {
 public:
  // Some day at 12:00:00.
  static constexpr double kNoon = 45000.5;
  static constexpr double kSecond = 1.0 / 86400.0;

  explicit TFakeClock(double aNow = kNoon) : FNow(aNow) {}
  TFakeClock(const TFakeClock&) = delete;
  TFakeClock& operator=(const TFakeClock&) = delete;

  double Now() const { return FNow.load(); }
  void Set(double aNow) { FNow.store(aNow); }
  void AdvanceSeconds(double aSeconds) { Set(Now() + aSeconds * kSecond); }
  // Reads this clock, which must outlive what the function is given to.
  std::function<double()> Function() const {
    return [this] { return Now(); };
  }

 private:
  std::atomic<double> FNow;
};

// For code that takes a plain function pointer: one clock for the process and
// the function that reads it.
TFakeClock& ProcessFakeClock();
double ProcessFakeNow();
