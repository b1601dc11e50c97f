#pragma once
// What a timer needs of a windowed control it notifies: whether its window exists
// yet (a notification never creates it) and the window's handle. The window layer
// implements it.
#include "platform/win/WinTypes.h"

class IWinControlTarget {
 public:
  virtual ~IWinControlTarget() = default;
  virtual bool HandleAllocated() const = 0;
  virtual win::HWND Handle() const = 0;
};
