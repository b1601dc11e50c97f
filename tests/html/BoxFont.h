#pragma once
// The box font of the layout tests: the GUI application that measuring needs, and
// the font registered with it, once per test program.
#include "platform/gfx/GfxTestSupport.h"
#include "uLayoutDump.h"

inline void EnsureBoxFont() {
  EnsureGuiApplication();
  ASSERT_TRUE(RegisterBoxFont());
}
