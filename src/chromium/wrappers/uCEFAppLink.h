#pragma once
// A process handler's hold on the global runtime object: not counted, read once per
// call and cut with one store by RemoveReferences. Each forward runs inside the
// binding's guard and is reported under its name.
#include <atomic>

#include "chromium/wrappers/uCEFExceptions.h"

class TCefApplicationCore;

class TCefAppLink {
 public:
  explicit TCefAppLink(TCefApplicationCore* aCefApp) : FCefApp(aCefApp) {}

  // aForward(app); nothing once cut.
  template <class TForward>
  void Forward(const char* aWhere, TForward&& aForward) {
    TCefApplicationCore* app = FCefApp.load(std::memory_order_acquire);
    if (app != nullptr) CefGuarded(aWhere, [&] { aForward(*app); });
  }
  // aForward(app) gives the answer; aDefault once cut or after a failure.
  template <class TResult, class TForward>
  TResult Forward(const char* aWhere, TResult aDefault, TForward&& aForward) {
    TCefApplicationCore* app = FCefApp.load(std::memory_order_acquire);
    if (app == nullptr) return aDefault;
    return CefGuarded(aWhere, aDefault, [&] { return aForward(*app); });
  }
  void RemoveReferences() { FCefApp.store(nullptr, std::memory_order_release); }

 private:
  std::atomic<TCefApplicationCore*> FCefApp;
};
