/*
 * Answers the runtime library's window questions from the window layer and remembers the windows
 * it registered. RegisterWindow appends to GRegistered, RegisteredCefWindows copies it and
 * ForgetRegisteredCefWindows empties it. GRegisteredLock guards that list for callers on different
 * threads.
 */
#include "support/cefwindows/CefWindowResolver.h"

#include <QWidget>
#include <mutex>

#include "platform/vcl/Controls.h"
#include "platform/win/Messages.h"

namespace {

std::mutex GRegisteredLock;  // guards GRegistered
QList<TRegisteredCefWindow> GRegistered;

QString TextOf(const cef_string_t* aText) {
  return aText != nullptr && aText->str != nullptr
             ? QString::fromUtf16(reinterpret_cast<const char16_t*>(aText->str), qsizetype(aText->length))
             : QString();
}

int CEF_CALLBACK IsWindow(cef_window_handle_t aWindow) { return win::IsWindow(aWindow) ? 1 : 0; }

cef_window_handle_t CEF_CALLBACK RegisterWindow(const char* aClassName, const cef_string_t* aTitle,
                                                cef_window_handle_t aParent) {
  const cef_window_handle_t handle = win::CreateMessageWindow([](win::UINT, win::WPARAM, win::LPARAM) { return 0; });
  const std::lock_guard lock(GRegisteredLock);
  GRegistered.append({QString::fromLatin1(aClassName), TextOf(aTitle), aParent, handle});
  return handle;
}

// On the main thread, where the layer's controls live.
void* CEF_CALLBACK WidgetOf(cef_window_handle_t aWindow) {
  TWinControl* control = TWinControl::FindControl(aWindow);
  // The cast to QWidget* comes before the change to void*, so a caller that casts back to QWidget*
  // gets the right pointer even if the widget class has other bases.
  return control != nullptr ? static_cast<QWidget*>(control->Widget()) : nullptr;
}

}  // namespace

const quill_cef_window_resolver_t& TestWindowResolver() {
  static const quill_cef_window_resolver_t resolver{&IsWindow, &RegisterWindow, &WidgetOf};
  return resolver;
}

QList<TRegisteredCefWindow> RegisteredCefWindows() {
  const std::lock_guard lock(GRegisteredLock);
  return GRegistered;
}

void ForgetRegisteredCefWindows() {
  QList<TRegisteredCefWindow> registered;
  {
    const std::lock_guard lock(GRegisteredLock);
    // The swap empties the shared list under the lock; the windows are destroyed after it is
    // released.
    registered.swap(GRegistered);
  }
  for (const TRegisteredCefWindow& window : registered) (void)win::DestroyWindow(window.Handle);
}
