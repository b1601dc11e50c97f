/*
 * Translates input and display facts between the window layer and the runtime: mouse and drag
 * flags, DPI and scale, window handles and cursor shapes. Flags pass through two constant tables
 * and one mapping function that reads them in either direction. What the arguments do not tell,
 * such as lock keys and DPI, is asked of the host services, and the code has a fallback for when
 * there are none. No state is kept here between calls.
 */
#include "chromium/wrappers/uCEFInputFunctions.h"

#include <cmath>

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFHostServices.h"
#include "platform/win/HostVersion.h"

namespace {

// 96 dots per inch is the Windows density for a scale of 100 percent, so it serves both as the
// fallback and as the divisor of the scale factor.
constexpr int CDefaultDPI = 96;

// One row of a flag table: From is the window layer's bit, To the runtime's bit for the same
// thing.
struct TFlagPair {
  std::uint32_t From;
  std::uint32_t To;
};

// The two sides give the same bits different meanings, so flags must not be passed on unmapped: 4
// is Shift in a mouse message but Control for the runtime.
constexpr TFlagPair CMouseKeys[] = {{MK_LBUTTON, EVENTFLAG_LEFT_MOUSE_BUTTON},
                                    {MK_RBUTTON, EVENTFLAG_RIGHT_MOUSE_BUTTON},
                                    {MK_SHIFT, EVENTFLAG_SHIFT_DOWN},
                                    {MK_CONTROL, EVENTFLAG_CONTROL_DOWN},
                                    {MK_MBUTTON, EVENTFLAG_MIDDLE_MOUSE_BUTTON}};
constexpr TFlagPair CDropEffects[] = {{DROPEFFECT_COPY, DRAG_OPERATION_COPY},
                                      {DROPEFFECT_MOVE, DRAG_OPERATION_MOVE},
                                      {DROPEFFECT_LINK, DRAG_OPERATION_LINK}};

// Tests each row on its own and collects the partner bits; aReverse swaps the columns. MK_LBUTTON
// with MK_SHIFT (1 | 4 = 5) becomes 16 | 2 = 18. Bits without a row are dropped, and 0 gives 0.
template <size_t N>
std::uint32_t MapFlags(std::uint32_t aFlags, const TFlagPair (&aPairs)[N], bool aReverse) {
  std::uint32_t result = 0;
  for (const TFlagPair& pair : aPairs) {
    if ((aFlags & (aReverse ? pair.To : pair.From)) != 0) result |= aReverse ? pair.From : pair.To;
  }
  return result;
}

}  // namespace

std::uint32_t MouseKeyFlagsToEventFlags(std::uint32_t aKeyFlags) {
  std::uint32_t result = MapFlags(aKeyFlags, CMouseKeys, false);
  // A mouse message has no bits for Alt and the lock keys. They are read from the keyboard at the
  // time of this call, and stay clear when there is no host.
  if (const ICefHostServices* host = CefHostServices()) {
    const TCefKeyboardState keys = host->KeyboardState();
    if (keys.AltDown) result |= EVENTFLAG_ALT_DOWN;
    if (keys.NumLockOn) result |= EVENTFLAG_NUM_LOCK_ON;
    if (keys.CapsLockOn) result |= EVENTFLAG_CAPS_LOCK_ON;
  }
  return result;
}

std::uint32_t DropEffectToDragOperations(std::uint32_t aDropEffect) { return MapFlags(aDropEffect, CDropEffects, false); }

std::uint32_t DragOperationsToDropEffect(std::uint32_t aDragOperations) {
  return MapFlags(aDragOperations, CDropEffects, true);
}

int GetScreenDPI() {
  const ICefHostServices* host = CefHostServices();
  const int dpi = host != nullptr ? host->ScreenLogicalDPI() : 0;
  // Covers both a missing host and an answer of zero or less, so the result is above zero.
  return dpi > 0 ? dpi : CDefaultDPI;
}

// The cast keeps the fraction: 144 DPI gives 1.5, where integer division would give 1.
double GetDeviceScaleFactor() { return GetScreenDPI() / static_cast<double>(CDefaultDPI); }

// Rounds down, not towards zero, so that positions left of or above the origin keep even steps: at
// scale 1.5, -1 becomes -1 and 1 becomes 0. aScale must be above zero.
int DeviceToLogical(int aValue, double aScale) { return static_cast<int>(std::floor(aValue / aScale)); }

QPoint DeviceToLogicalPoint(QPoint aPoint, double aScale) {
  return {DeviceToLogical(aPoint.x(), aScale), DeviceToLogical(aPoint.y(), aScale)};
}

bool GetWindowsMajorMinorVersion(std::uint32_t& aMajor, std::uint32_t& aMinor) {
  return CefGuarded("GetWindowsMajorMinorVersion", false, [&] {
    const win::THostVersion version = win::HostVersion();
    // Returns before either out value is written, so the caller's variables keep what they held.
    if (version.QueryFails) return false;
    aMajor = version.MajorVersion;
    aMinor = version.MinorVersion;
    return true;
  });
}

bool GetDPIForHandle(cef_window_handle_t aWindow, std::uint32_t& aDPI) {
  return CefGuarded("GetDPIForHandle", false, [&] {
    aDPI = 0;
    const ICefHostServices* host = CefHostServices();
    if (aWindow == 0 || host == nullptr) return false;
    const int dpi = host->DPIForWindow(aWindow);
    // Checked before the cast, since a negative answer would turn into a huge unsigned DPI.
    aDPI = dpi > 0 ? static_cast<std::uint32_t>(dpi) : 0;
    return aDPI != 0;
  });
}

// Tests for null only; it does not ask whether the window still exists.
bool WindowHandleIsValid(cef_window_handle_t aWindow) { return aWindow != 0; }

void ClearWindowHandle(cef_window_handle_t& aWindow) { aWindow = 0; }

Qt::CursorShape CursorFromCefCursorType(cef_cursor_type_t aType) {
  switch (aType) {
    case CT_POINTER: return Qt::ArrowCursor;
    case CT_CROSS: return Qt::CrossCursor;
    case CT_HAND: return Qt::PointingHandCursor;
    case CT_IBEAM: return Qt::IBeamCursor;
    case CT_WAIT: return Qt::WaitCursor;
    case CT_HELP: return Qt::WhatsThisCursor;
    case CT_EASTRESIZE:
    case CT_WESTRESIZE:
    case CT_EASTWESTRESIZE: return Qt::SizeHorCursor;
    case CT_NORTHRESIZE:
    case CT_SOUTHRESIZE:
    case CT_NORTHSOUTHRESIZE: return Qt::SizeVerCursor;
    // Qt's SizeBDiagCursor runs from bottom left to top right, so both of these corners share it;
    // SizeFDiagCursor below is the other diagonal.
    case CT_NORTHEASTRESIZE:
    case CT_SOUTHWESTRESIZE:
    case CT_NORTHEASTSOUTHWESTRESIZE: return Qt::SizeBDiagCursor;
    case CT_NORTHWESTRESIZE:
    case CT_SOUTHEASTRESIZE:
    case CT_NORTHWESTSOUTHEASTRESIZE: return Qt::SizeFDiagCursor;
    case CT_COLUMNRESIZE: return Qt::SplitHCursor;
    case CT_ROWRESIZE: return Qt::SplitVCursor;
    case CT_MOVE: return Qt::SizeAllCursor;
    case CT_PROGRESS: return Qt::BusyCursor;
    case CT_NODROP:
    case CT_NOTALLOWED: return Qt::ForbiddenCursor;
    case CT_NONE: return Qt::BlankCursor;
    case CT_GRAB:
    case CT_GRABBING: return Qt::DragMoveCursor;
    default: return Qt::ArrowCursor;
  }
}
