#include "support/windows/TestWindowResolver.h"

#include <QWidget>
#include <mutex>

#include "platform/vcl/Controls.h"
#include "platform/win/Messages.h"
#include "platform/win/RuntimeWindows.h"

namespace {

std::mutex GRegisteredLock;  // guards GRegistered
QList<TRegisteredWindow> GRegistered;

int IsWindow(quill_window_handle_t aWindow) { return win::IsWindow(aWindow) ? 1 : 0; }

quill_window_handle_t RegisterWindow(const char* aClassName, const char16_t* aTitle, quill_window_handle_t aParent) {
  const QString className = QString::fromLatin1(aClassName);
  const QString title = aTitle != nullptr ? QString::fromUtf16(aTitle) : QString();
  const quill_window_handle_t handle = win::RegisterRuntimeWindow(className, title, aParent);
  if (handle == 0) return 0;
  const std::lock_guard lock(GRegisteredLock);
  GRegistered.append({className, title, aParent, handle});
  return handle;
}

// On the main thread, where the layer's controls live.
void* WidgetOf(quill_window_handle_t aWindow) {
  TWinControl* control = TWinControl::FindControl(aWindow);
  return control != nullptr ? static_cast<QWidget*>(control->Widget()) : nullptr;
}

}  // namespace

const quill_window_resolver_t& TestWindowResolver() {
  static const quill_window_resolver_t resolver{&IsWindow, &RegisterWindow, &WidgetOf};
  return resolver;
}

QList<TRegisteredWindow> RegisteredWindows() {
  const std::lock_guard lock(GRegisteredLock);
  return GRegistered;
}

void ForgetRegisteredWindows() {
  QList<TRegisteredWindow> registered;
  {
    const std::lock_guard lock(GRegisteredLock);
    registered.swap(GRegistered);
  }
  for (const TRegisteredWindow& window : registered) (void)win::DestroyWindow(window.Handle);
}
