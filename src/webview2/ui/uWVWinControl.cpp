#include "webview2/ui/uWVWinControl.h"

#include <QVariant>
#include <QWidget>

#include "platform/runtimes/engine/uWindowResolver.h"
#include "platform/win/RuntimeWindows.h"
#include "webview2/uWVLoaderHost.h"

namespace {

// The widget inside aParent that stands behind aWindow (a runtime's widget names its
// window in a property); null when none of them does.
[[nodiscard]] QWidget* WidgetOfChildWindow(const QWidget& aParent, win::HWND aWindow) {
  for (QWidget* widget : aParent.findChildren<QWidget*>()) {
    const QVariant handle = widget->property(QUILL_WINDOW_HANDLE_PROPERTY);
    if (handle.isValid() && handle.toULongLong() == aWindow) return widget;
  }
  return nullptr;
}

// A control's window stands for the control's widget.
void* WidgetOfControlWindow(quill_window_handle_t aWindow) {
  TWinControl* control = TWinControl::FindControl(aWindow);
  return control != nullptr ? static_cast<void*>(control->Widget()) : nullptr;
}

}  // namespace

TWVWinControl::TWVWinControl(TComponent* AOwner) : TWinControl(AOwner) { SetWVWidgetOfWindow(&WidgetOfControlWindow); }

win::HWND TWVWinControl::ChildWindowHandle() const {
  return HandleAllocated() ? win::FirstChildWindow(Handle()) : 0;
}

void TWVWinControl::InvalidateChildren() {
  if (!HandleAllocated()) return;
  Invalidate();
  for (QWidget* child : Widget()->findChildren<QWidget*>()) child->update();
}

void TWVWinControl::UpdateSize() {
  const win::HWND child = ChildWindowHandle();
  if (child == 0) return;
  // A geometry change leaves the widget's place among its siblings as it was.
  if (QWidget* widget = WidgetOfChildWindow(*Widget(), child)) widget->setGeometry(0, 0, ClientWidth(), ClientHeight());
}

void TWVWinControl::Resize() {
  TWinControl::Resize();
  UpdateSize();
}
