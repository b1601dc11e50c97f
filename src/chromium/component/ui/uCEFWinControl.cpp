/*
 * Keeps a browser's window fitted to the control that hosts it, and copies its picture into a
 * bitmap. The methods look the child window up afresh through ChildWindowHandle on each call
 * instead of storing it, so they do nothing or report failure while there is no child. Sizing and
 * snapshots then go from that handle to the Qt widget behind it, while destroying and focusing use
 * the handle itself.
 */
#include "chromium/component/ui/uCEFWinControl.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "chromium/component/ui/uCEFWidgetWindowHooks.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/GdiTypes.h"
#include "platform/vcl/VclTypes.h"
#include "platform/win/Messages.h"
#include "platform/win/RuntimeWindows.h"

namespace {

// The dialog code of a browser's host: arrows and characters wanted.
constexpr win::LRESULT CHostDialogCode = win::DLGC_WANTARROWS | win::DLGC_WANTCHARS;

// For these six keys HostMessage reports the key message as not handled; another key, such as Tab,
// gets result 1 and stays with the browser.
[[nodiscard]] bool LeftToTheClassLibrary(int aKey) {
  switch (aKey) {
    case win::VK_RETURN:
    case win::VK_ESCAPE:
    case win::VK_LEFT:
    case win::VK_UP:
    case win::VK_RIGHT:
    case win::VK_DOWN: return true;
    default: return false;
  }
}

}  // namespace

std::unique_ptr<TBitmap> SnapshotOfCefWindow(win::HWND aWindow) {
  QWidget* widget = CefWidgetOfWindow(aWindow);
  if (widget == nullptr || widget->width() <= 0 || widget->height() <= 0) return nullptr;
  // RGB32 has 32 bits to a pixel, like the pf32bit bitmap it is copied into. At a pixel ratio of
  // 2, a 300 by 200 widget is grabbed as 600 by 400 and scaled back below.
  QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (picture.isNull()) return nullptr;
  // The grab comes at the device's pixel ratio; the bitmap holds client pixels.
  if (picture.size() != widget->size()) picture = picture.scaled(widget->size());
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetPixelFormat(pf32bit);
  bitmap->SetSize(widget->width(), widget->height());
  gfx::TDeviceContext source(picture);
  if (!bitmap->Canvas().Handle()->BitBlt(0, 0, widget->width(), widget->height(), &source, 0, 0, gfx::SRCCOPY))
    return nullptr;
  return bitmap;
}

win::HWND TCEFWinControl::ChildWindowHandle() { return HandleAllocated() ? win::FirstChildWindow(Handle()) : 0; }

void TCEFWinControl::UpdateSize() {
  const win::HWND child = ChildWindowHandle();
  if (child == 0) return;
  // A geometry change leaves the widget's place among its siblings as it was.
  if (QWidget* widget = CefWidgetOfWindow(child)) widget->setGeometry(0, 0, ClientWidth(), ClientHeight());
}

void TCEFWinControl::InvalidateChildren() {
  if (!HandleAllocated()) return;
  Invalidate();
  // findChildren searches the whole tree by default, so widgets nested deeper are updated too.
  for (QWidget* child : Widget()->findChildren<QWidget*>()) child->update();
}

bool TCEFWinControl::DestroyChildWindow() {
  const win::HWND child = ChildWindowHandle();
  return child != 0 && win::DestroyWindow(child);
}

bool TCEFWinControl::TakeSnapshot(std::unique_ptr<TBitmap>& aBitmap) {
  if (!aBitmap) return false;
  const win::HWND child = ChildWindowHandle();
  if (child == 0) return false;
  // Taken into a local first, so that a failed snapshot leaves the caller's bitmap as it was.
  std::unique_ptr<TBitmap> snapshot = SnapshotOfCefWindow(child);
  if (!snapshot) return false;
  aBitmap = std::move(snapshot);
  return true;
}

void TCEFWinControl::Resize() {
  TWinControl::Resize();
  UpdateSize();
}

bool TCEFWinControl::HostMessage(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_ERASEBKGND:
      // The browser paints all of it: erasing first would only flicker.
      return ChildWindowHandle() != 0;
    case win::WM_GETDLGCODE:
      aMessage.Result = CHostDialogCode;
      return true;
    case win::CM_WANTSPECIALKEY:
      if (LeftToTheClassLibrary(static_cast<int>(aMessage.WParam))) return false;
      aMessage.Result = 1;
      return true;
    default: return false;
  }
}

void TCEFWinControl::PostFocusToChild(win::WPARAM aWParam) {
  // Posted, not sent: the child gets the focus message later, from its queue.
  if (const win::HWND child = ChildWindowHandle()) (void)win::PostMessage(child, win::WM_SETFOCUS, aWParam, 0);
}
