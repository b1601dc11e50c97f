#pragma once
// The windows an embedded browser runtime makes, known to the window layer by their
// class name and title the way Windows knows them, so that the program can find a
// browser's child windows (its render window, say) by class as it would there.
#include <QString>
#include <optional>

#include "platform/win/Messages.h"
#include "platform/win/WinTypes.h"

namespace win {

// A message window of the calling thread standing for a runtime's window (the
// runtime's own widgets do the drawing; the handle answers every message with 0),
// registered under its class name and title as a child of parent (0: a top-level
// window). 0 (ERROR_INVALID_PARAMETER) for an empty class name, 0
// (ERROR_INVALID_WINDOW_HANDLE) for a parent that is not a live window. The window
// goes with DestroyWindow or its thread. With a procedure, the messages sent to the
// window go to it (a runtime that handles commands sent to its windows).
HWND RegisterRuntimeWindow(const QString& className, const QString& title, HWND parent, TWindowProc proc = {});

// FindWindowEx's child search over the registered windows: the first live child of
// parent (0: the top-level ones) registered after childAfter (0: from the first),
// whose class name is className and, when a title is given, whose title is that
// one (exact, case-sensitive); 0 when there is none.
HWND FindChildWindow(HWND parent, HWND childAfter, const QString& className,
                     const std::optional<QString>& title = std::nullopt);

// GetWindow(GW_CHILD) over the registered windows: the first live child of parent
// (in registration order); 0 when it has none.
HWND FirstChildWindow(HWND parent);
// The class name a registered window was given; empty for every other handle.
QString RuntimeWindowClass(HWND window);

// Sent to a registered window when SetParent gave it another parent (wParam the new
// parent, lParam the old one). Windows tells a re-parented child nothing because
// the system moves the window itself; here the runtime's widget has to move, so its
// procedure is told.
inline constexpr UINT WM_RUNTIMEPARENTCHANGED = WM_APP + 0x3F01;

// SetParent over the registered windows: child becomes a child of newParent (0: a
// top-level window); the message above then goes to child. The previous parent, or
// 0: ERROR_INVALID_WINDOW_HANDLE when child is no live registered window or
// newParent no live window, ERROR_INVALID_PARAMETER when newParent is child or
// lies inside it.
HWND SetParent(HWND child, HWND newParent);

}  // namespace win
