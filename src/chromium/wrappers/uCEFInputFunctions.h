#pragma once
// Mouse, keyboard and drag-and-drop flags between the window layer and the runtime,
// cursors, colours, DPI and the host's version.
#include <QPoint>

#include <Qt>
#include <cstdint>

#include "platform/runtimes/chromium/capi/cef_base.h"
#include "platform/runtimes/chromium/capi/cef_enums.h"

// The mouse message's key flags.
inline constexpr std::uint32_t MK_LBUTTON = 0x0001;
inline constexpr std::uint32_t MK_RBUTTON = 0x0002;
inline constexpr std::uint32_t MK_SHIFT = 0x0004;
inline constexpr std::uint32_t MK_CONTROL = 0x0008;
inline constexpr std::uint32_t MK_MBUTTON = 0x0010;
// The runtime's event flags.
inline constexpr std::uint32_t EVENTFLAG_CAPS_LOCK_ON = 1;
inline constexpr std::uint32_t EVENTFLAG_SHIFT_DOWN = 2;
inline constexpr std::uint32_t EVENTFLAG_CONTROL_DOWN = 4;
inline constexpr std::uint32_t EVENTFLAG_ALT_DOWN = 8;
inline constexpr std::uint32_t EVENTFLAG_LEFT_MOUSE_BUTTON = 16;
inline constexpr std::uint32_t EVENTFLAG_MIDDLE_MOUSE_BUTTON = 32;
inline constexpr std::uint32_t EVENTFLAG_RIGHT_MOUSE_BUTTON = 64;
inline constexpr std::uint32_t EVENTFLAG_NUM_LOCK_ON = 256;
// The drop effects of a drag.
inline constexpr std::uint32_t DROPEFFECT_NONE = 0;
inline constexpr std::uint32_t DROPEFFECT_COPY = 1;
inline constexpr std::uint32_t DROPEFFECT_MOVE = 2;
inline constexpr std::uint32_t DROPEFFECT_LINK = 4;

// The key flags, plus Alt, Num Lock and Caps Lock from the keyboard's state.
[[nodiscard]] std::uint32_t MouseKeyFlagsToEventFlags(std::uint32_t aKeyFlags);
[[nodiscard]] std::uint32_t DropEffectToDragOperations(std::uint32_t aDropEffect);
[[nodiscard]] std::uint32_t DragOperationsToDropEffect(std::uint32_t aDragOperations);

[[nodiscard]] int GetScreenDPI();
[[nodiscard]] double GetDeviceScaleFactor();
[[nodiscard]] QPoint DeviceToLogicalPoint(QPoint aPoint, double aScale);
[[nodiscard]] int DeviceToLogical(int aValue, double aScale);
// The host's Windows version (win::HostVersion); false when its query fails.
[[nodiscard]] bool GetWindowsMajorMinorVersion(std::uint32_t& aMajor, std::uint32_t& aMinor);
// 0 and false for a null window or one the window layer does not know.
[[nodiscard]] bool GetDPIForHandle(cef_window_handle_t aWindow, std::uint32_t& aDPI);
[[nodiscard]] bool WindowHandleIsValid(cef_window_handle_t aWindow);
void ClearWindowHandle(cef_window_handle_t& aWindow);
[[nodiscard]] constexpr cef_color_t MakeARGBColor(std::uint8_t aAlpha, std::uint8_t aRed, std::uint8_t aGreen,
                                                  std::uint8_t aBlue) {
  return cef_color_t{aAlpha} << 24 | cef_color_t{aRed} << 16 | cef_color_t{aGreen} << 8 | aBlue;
}
// The window layer's cursor for a runtime cursor type; Qt::BlankCursor for none,
// the arrow for every type without one of its own.
[[nodiscard]] Qt::CursorShape CursorFromCefCursorType(cef_cursor_type_t aType);
