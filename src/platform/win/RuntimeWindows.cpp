#include "platform/win/RuntimeWindows.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/win/LastError.h"
#include "platform/win/Messages.h"

namespace win {

namespace {

struct TRuntimeWindow {
  QString ClassName;
  QString Title;
  HWND Parent = 0;
};

// Handles only grow, so the map's order is the order of registration.
std::mutex GWindowsLock;  // guards GWindows; taken before the message layer's own lock
std::map<HWND, TRuntimeWindow> GWindows;

// Forgets the windows that have gone; the caller holds GWindowsLock.
void ForgetGoneWindows() {
  std::erase_if(GWindows, [](const auto& aEntry) { return !IsWindow(aEntry.first); });
}

}  // namespace

HWND RegisterRuntimeWindow(const QString& className, const QString& title, HWND parent, TWindowProc proc) {
  if (className.isEmpty()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (parent != 0 && !IsWindow(parent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  if (!proc) proc = [](UINT, WPARAM, LPARAM) -> LRESULT { return 0; };
  const HWND handle = CreateMessageWindow(std::move(proc));
  const std::lock_guard lock(GWindowsLock);
  ForgetGoneWindows();
  GWindows.emplace(handle, TRuntimeWindow{className, title, parent});
  return handle;
}

HWND FindChildWindow(HWND parent, HWND childAfter, const QString& className, const std::optional<QString>& title) {
  const std::lock_guard lock(GWindowsLock);
  ForgetGoneWindows();
  for (auto it = GWindows.upper_bound(childAfter); it != GWindows.end(); ++it) {
    const TRuntimeWindow& window = it->second;
    if (window.Parent == parent && window.ClassName == className && (!title || window.Title == *title))
      return it->first;
  }
  return 0;
}

HWND FirstChildWindow(const HWND parent) {
  const std::lock_guard lock(GWindowsLock);
  ForgetGoneWindows();
  for (const auto& [handle, window] : GWindows)
    if (window.Parent == parent) return handle;
  return 0;
}

QString RuntimeWindowClass(HWND window) {
  const std::lock_guard lock(GWindowsLock);
  const auto found = GWindows.find(window);
  return found != GWindows.end() && IsWindow(window) ? found->second.ClassName : QString();
}

HWND SetParent(HWND child, HWND newParent) {
  HWND previous = 0;
  {
    const std::lock_guard lock(GWindowsLock);
    ForgetGoneWindows();
    const auto found = GWindows.find(child);
    if (found == GWindows.end() || (newParent != 0 && !IsWindow(newParent))) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
    // A window cannot go inside itself: the new parent's chain of registered
    // parents must not pass through it.
    for (HWND above = newParent; above != 0;) {
      if (above == child) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
      }
      const auto next = GWindows.find(above);
      above = next != GWindows.end() ? next->second.Parent : 0;
    }
    previous = std::exchange(found->second.Parent, newParent);
  }
  // Outside the lock: the procedure may ask about windows itself.
  (void)SendMessage(child, WM_RUNTIMEPARENTCHANGED, WPARAM(newParent), LPARAM(previous));
  return previous;
}

}  // namespace win
