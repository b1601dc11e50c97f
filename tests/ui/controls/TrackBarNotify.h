#pragma once
// Sends a track bar one custom-draw notification, as its paint does.
#include "platform/vcl/ComCtrls.h"

inline win::LRESULT SendCustomDraw(TTrackBar& aBar, gfx::HDC aDC, win::DWORD aStage, std::uintptr_t aItem = 0,
                                   const TRect& aRect = TRect{}, win::UINT aCode = win::NM_CUSTOMDRAW) {
  win::NMCUSTOMDRAW Draw;
  Draw.hdr = win::NMHDR{aBar.Handle(), 0, aCode};
  Draw.dwDrawStage = aStage;
  Draw.hdc = aDC;
  Draw.rc = aRect;
  Draw.dwItemSpec = aItem;
  return aBar.Perform(win::CN_NOTIFY, 0, reinterpret_cast<win::LPARAM>(&Draw));
}
