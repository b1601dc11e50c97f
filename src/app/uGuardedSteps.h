#pragma once
// The catch boundary around one step of a teardown, a handler or a start-up
// chain whose failure must not stop the steps after it: the failure is logged
// once, as "<owner>: <step> failed: <reason>", and the caller goes on. Each file
// of the program's top names its owner once:
//
//   constexpr TGuardedSteps Guarded{"main module"};
//   Guarded("the teardown", [this] { ... });
#include <exception>

#include "app/uAppLog.h"

class TGuardedSteps {
 public:
  explicit constexpr TGuardedSteps(const char* aOwner) : FOwner(aOwner) {}
  template <class TStep>
  void operator()(const char* aWhat, TStep&& aStep) const {
    (void)Guard(aWhat, aStep);
  }
  // The same, telling whether the step ran to its end.
  template <class TStep>
  [[nodiscard]] bool Guard(const char* aWhat, TStep&& aStep) const {
    try {
      aStep();
      return true;
    } catch (const std::exception& E) {
      qCWarning(lcApp, "%s: %s failed: %s", FOwner, aWhat, E.what());
      return false;
    }
  }

 private:
  const char* FOwner;
};
