#include "support/windows/TestWindowResolver.h"

#include <QWidget>
#include <memory>
#include <mutex>

#include "platform/vcl/Controls.h"
#include "platform/win/Messages.h"
#include "platform/win/RuntimeWindows.h"

namespace {

std::mutex GRegisteredLock;  // guards GRegistered
QList<TRegisteredWindow> GRegistered;

int IsWindow(quill_window_handle_t aWindow) { return win::IsWindow(aWindow) ? 1 : 0; }

using TProc = intptr_t (*)(void*, quill_window_handle_t, uint32_t, uintptr_t, intptr_t);

quill_window_handle_t RegisterWindowWithProc(const char* aClassName, const char16_t* aTitle,
                                             quill_window_handle_t aParent, TProc aProc, void* aContext) {
  const QString className = QString::fromLatin1(aClassName);
  const QString title = aTitle != nullptr ? QString::fromUtf16(aTitle) : QString();
  // The handle is known only once the window exists; the procedure gets it from here.
  auto self = std::make_shared<quill_window_handle_t>(0);
  win::TWindowProc proc;
  if (aProc != nullptr)
    proc = [aProc, aContext, self](win::UINT aMessage, win::WPARAM aWParam, win::LPARAM aLParam) -> win::LRESULT {
      return aProc(aContext, *self, aMessage, aWParam, aLParam);
    };
  const quill_window_handle_t handle = win::RegisterRuntimeWindow(className, title, aParent, std::move(proc));
  *self = handle;
  if (handle == 0) return 0;
  const std::lock_guard lock(GRegisteredLock);
  GRegistered.append({className, title, aParent, handle});
  return handle;
}

quill_window_handle_t RegisterWindow(const char* aClassName, const char16_t* aTitle, quill_window_handle_t aParent) {
  return RegisterWindowWithProc(aClassName, aTitle, aParent, nullptr, nullptr);
}

// On the main thread, where the layer's controls live.
void* WidgetOf(quill_window_handle_t aWindow) {
  TWinControl* control = TWinControl::FindControl(aWindow);
  return control != nullptr ? static_cast<QWidget*>(control->Widget()) : nullptr;
}

}  // namespace

const quill_window_resolver_t& TestWindowResolver() {
  static const quill_window_resolver_t resolver{&IsWindow, &RegisterWindow, &WidgetOf, &RegisterWindowWithProc};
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
