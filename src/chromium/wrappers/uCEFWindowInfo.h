#pragma once
// Window information records for new browsers; each routine fills the whole record.
// The name is viewed, not copied: it must outlive the record's use.
#include <QString>

#include <cstdint>

#include "platform/runtimes/chromium/capi/cef_records.h"

inline constexpr std::uint32_t CEF_CHILD_WINDOW_STYLE = 0x56010000;  // child, visible, clipping, tab stop
inline constexpr std::uint32_t CEF_POPUP_WINDOW_STYLE = 0x16CF0000;  // overlapped, clipping, visible
inline constexpr int CEF_CW_USEDEFAULT = static_cast<int>(0x80000000u);

// A Windows-shaped rectangle: right and bottom exclusive.
struct TCefWindowRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

void InitWindowInfoAsChild(cef_window_info_t& aInfo, cef_window_handle_t aParent, const TCefWindowRect& aRect,
                           const QString& aName, std::uint32_t aExStyle = 0);
void InitWindowInfoAsPopUp(cef_window_info_t& aInfo, cef_window_handle_t aParent, const QString& aName,
                           std::uint32_t aExStyle = 0);
void InitWindowInfoAsWindowless(cef_window_info_t& aInfo, cef_window_handle_t aParent, const QString& aName,
                                std::uint32_t aExStyle = 0);
