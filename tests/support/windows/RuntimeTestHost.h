#pragma once
// The host side a runtime's tests give the program's copy of it while a test runs: the
// test's message loops, the test window resolver, and a shown panel to embed in.
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclTestSupport.h"
#include "support/comhost/ComTestLoops.h"
#include "support/windows/TestWindowResolver.h"

#include <memory>

// Hands aLibrary the resolver and aLoops; the 800 by 600 panel, shown.
template <class TLibrary>
[[nodiscard]] std::unique_ptr<TPanel> AttachRuntimeTestHost(const TLibrary& aLibrary, TComTestLoops& aLoops) {
  aLibrary.setWindowResolver(&TestWindowResolver());
  aLibrary.setMessageLoops(&aLoops);
  auto parent = std::make_unique<TPanel>(nullptr);
  parent->SetBounds(0, 0, 800, 600);
  parent->Widget()->show();
  return parent;
}

// Once the test's pages are closed: lets them go from the loop, then takes the loops and
// the resolver back and forgets the windows the test registered.
template <class TLibrary>
void DetachRuntimeTestHost(const TLibrary& aLibrary) {
  (void)RunQtUntil([] { return false; }, 50);
  aLibrary.setMessageLoops(nullptr);
  aLibrary.setWindowResolver(nullptr);
  ForgetRegisteredWindows();
}
