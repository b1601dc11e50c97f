#pragma once
// The system colours are one table for the whole program, and the first themed
// paint makes them follow the active style for good. A test that paints themed
// keeps one of these for its life, so that the classic pictures painted after it
// see the colours they were painted with.
#include <array>

#include "platform/gfx/Colors.h"

class TSystemColorsGuard {
 public:
  TSystemColorsGuard() {
    for (int Index = 0; Index < gfx::kSysColorCount; ++Index) FSaved[Index] = gfx::GetSysColor(Index);
  }
  TSystemColorsGuard(const TSystemColorsGuard&) = delete;
  TSystemColorsGuard& operator=(const TSystemColorsGuard&) = delete;
  ~TSystemColorsGuard() {
    for (int Index = 0; Index < gfx::kSysColorCount; ++Index) gfx::SetSysColor(Index, FSaved[Index]);
  }

 private:
  std::array<decltype(gfx::GetSysColor(0)), gfx::kSysColorCount> FSaved{};
};
