#pragma once
// The custom-draw notification that the track bar and the tree view send their
// owners (CN_NOTIFY, LParam: an NMCUSTOMDRAW): stages, answers, item states and
// the track bar's parts, with the Windows values the program's handlers test.
#include <cstdint>

#include "platform/gfx/DeviceContext.h"
#include "platform/win/Types.h"
#include "platform/win/WinTypes.h"

namespace win {

constexpr UINT NM_CUSTOMDRAW = static_cast<UINT>(-12);
constexpr DWORD CDDS_PREPAINT = 0x00001;
constexpr DWORD CDDS_POSTPAINT = 0x00002;
constexpr DWORD CDDS_ITEM = 0x10000;
constexpr DWORD CDDS_ITEMPREPAINT = CDDS_ITEM | CDDS_PREPAINT;
constexpr DWORD CDDS_ITEMPOSTPAINT = CDDS_ITEM | CDDS_POSTPAINT;
constexpr LRESULT CDRF_DODEFAULT = 0x00;
constexpr LRESULT CDRF_SKIPDEFAULT = 0x04;
constexpr LRESULT CDRF_NOTIFYPOSTPAINT = 0x10;
constexpr LRESULT CDRF_NOTIFYITEMDRAW = 0x20;
constexpr UINT CDIS_SELECTED = 0x01;
constexpr UINT CDIS_DISABLED = 0x04;
constexpr UINT CDIS_FOCUS = 0x10;
constexpr UINT CDIS_HOT = 0x40;
constexpr std::uintptr_t TBCD_TICS = 1;
constexpr std::uintptr_t TBCD_THUMB = 2;
constexpr std::uintptr_t TBCD_CHANNEL = 3;

// Head of every CN_NOTIFY record (LParam points to it).
struct NMHDR {
  HWND hwndFrom = 0;
  std::uintptr_t idFrom = 0;
  UINT code = 0;
};

// Rectangles are Windows rectangles (Right and Bottom exclusive); a tree view's
// dwItemSpec is the item's handle.
struct NMCUSTOMDRAW {
  NMHDR hdr;
  DWORD dwDrawStage = 0;
  gfx::HDC hdc = nullptr;
  TRect rc;
  std::uintptr_t dwItemSpec = 0;
  UINT uItemState = 0;
  LPARAM lItemlParam = 0;
};

}  // namespace win
