/*
 * Registers runtime windows through the host's own routine and keeps a list of the successful
 * ones, so a test can inspect them and destroy them at the end. Both registration entries of the
 * resolver lead to one function, which appends to the list under a lock. Readers get a copy of the
 * list, and forgetting empties it before the handles are destroyed.
 */
#include "support/windows/TestWindowResolver.h"

#include <QWidget>
#include <mutex>

#include "platform/runtimes/host/uHostLoops.h"
#include "platform/vcl/Controls.h"
#include "platform/win/Messages.h"

namespace {

std::mutex GRegisteredLock;  // guards GRegistered
QList<TRegisteredWindow> GRegistered;

using TProc = intptr_t (*)(void*, quill_window_handle_t, uint32_t, uintptr_t, intptr_t);

// The program's own registration, and a record of each window made.
quill_window_handle_t RegisterWindowWithProc(const char* aClassName, const char16_t* aTitle,
                                             quill_window_handle_t aParent, TProc aProc, void* aContext) {
  const quill_window_handle_t handle = host::RegisterWindowWithProc(aClassName, aTitle, aParent, aProc, aContext);
  // A refused registration leaves no record, so a listed handle was nonzero when it was added.
  if (handle == 0) return 0;
  const QString title = aTitle != nullptr ? QString::fromUtf16(aTitle) : QString();
  const std::lock_guard lock(GRegisteredLock);
  GRegistered.append({QString::fromLatin1(aClassName), title, aParent, handle});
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
  // A function-local static, so the address a library is given stays valid between tests.
  static const quill_window_resolver_t resolver{&host::IsWindow, &RegisterWindow, &WidgetOf, &RegisterWindowWithProc};
  return resolver;
}

QList<TRegisteredWindow> RegisteredWindows() {
  const std::lock_guard lock(GRegisteredLock);
  return GRegistered;
}

void ForgetRegisteredWindows() {
  QList<TRegisteredWindow> registered;
  {
    // The list is swapped out under the lock and the windows are destroyed after it is let go: the
    // mutex is not recursive, so a destruction that led back to the list would otherwise deadlock.
    const std::lock_guard lock(GRegisteredLock);
    registered.swap(GRegistered);
  }
  for (const TRegisteredWindow& window : registered) (void)win::DestroyWindow(window.Handle);
}
