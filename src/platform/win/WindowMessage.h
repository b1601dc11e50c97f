#pragma once
// A message as a window procedure sees it; the handler sets Result.
#include "platform/win/WinTypes.h"

struct TMessage {
  win::UINT Msg = 0;
  win::WPARAM WParam = 0;
  win::LPARAM LParam = 0;
  win::LRESULT Result = 0;
};
