#include "chromium/component/uCEFWindow.h"

#include "chromium/component/uCEFDisplay.h"
#include "chromium/component/uCEFOverlayController.h"
#include "chromium/component/uCEFViewsDelegateInterfaces.h"
#include "chromium/wrappers/uCEFImage.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFMenuModel.h"
#include "chromium/wrappers/uCEFStrings.h"

void TCefWindowRef::Show() { S()->show(S()); }

void TCefWindowRef::Hide() { S()->hide(S()); }

void TCefWindowRef::CenterWindow(const TCefSize& aSize) { S()->center_window(S(), &aSize); }

void TCefWindowRef::Close() { S()->close(S()); }

bool TCefWindowRef::IsClosed() { return S()->is_closed(S()) != 0; }

void TCefWindowRef::Activate() { S()->activate(S()); }

void TCefWindowRef::Deactivate() { S()->deactivate(S()); }

bool TCefWindowRef::IsActive() { return S()->is_active(S()) != 0; }

void TCefWindowRef::BringToTop() { S()->bring_to_top(S()); }

void TCefWindowRef::SetAlwaysOnTop(bool aOnTop) { S()->set_always_on_top(S(), aOnTop ? 1 : 0); }

bool TCefWindowRef::IsAlwaysOnTop() { return S()->is_always_on_top(S()) != 0; }

void TCefWindowRef::Maximize() { S()->maximize(S()); }

void TCefWindowRef::Minimize() { S()->minimize(S()); }

void TCefWindowRef::Restore() { S()->restore(S()); }

void TCefWindowRef::SetFullscreen(bool aFullscreen) { S()->set_fullscreen(S(), aFullscreen ? 1 : 0); }

bool TCefWindowRef::IsMaximized() { return S()->is_maximized(S()) != 0; }

bool TCefWindowRef::IsMinimized() { return S()->is_minimized(S()) != 0; }

bool TCefWindowRef::IsFullscreen() { return S()->is_fullscreen(S()) != 0; }

void TCefWindowRef::SetTitle(const QString& aTitle) {
  const cef_string_t title = TextToCefString(aTitle);
  S()->set_title(S(), &title);
}

QString TCefWindowRef::GetTitle() { return CefUserFreeStringToText(S()->get_title(S())); }

void TCefWindowRef::SetWindowIcon(const TRefPtr<ICefImage>& aImage) {
  S()->set_window_icon(S(), CefGetData<cef_image_t>(aImage));
}

TRefPtr<ICefImage> TCefWindowRef::GetWindowIcon() { return TCefImageRef::UnWrap(S()->get_window_icon(S())); }

void TCefWindowRef::SetWindowAppIcon(const TRefPtr<ICefImage>& aImage) {
  S()->set_window_app_icon(S(), CefGetData<cef_image_t>(aImage));
}

TRefPtr<ICefImage> TCefWindowRef::GetWindowAppIcon() { return TCefImageRef::UnWrap(S()->get_window_app_icon(S())); }

TRefPtr<ICefOverlayController> TCefWindowRef::AddOverlayView(const TRefPtr<ICefView>& aView,
                                                             TCefDockingMode aDockingMode) {
  return TCefOverlayControllerRef::UnWrap(S()->add_overlay_view(S(), CefGetData<cef_view_t>(aView), aDockingMode));
}

void TCefWindowRef::ShowMenu(const TRefPtr<ICefMenuModel>& aMenuModel, const TCefPoint& aScreenPoint,
                             TCefMenuAnchorPosition aAnchorPosition) {
  S()->show_menu(S(), CefGetData<cef_menu_model_t>(aMenuModel), &aScreenPoint, aAnchorPosition);
}

void TCefWindowRef::CancelMenu() { S()->cancel_menu(S()); }

TRefPtr<ICefDisplay> TCefWindowRef::GetDisplay() { return TCefDisplayRef::UnWrap(S()->get_display(S())); }

TCefRect TCefWindowRef::GetClientAreaBoundsInScreen() { return S()->get_client_area_bounds_in_screen(S()); }

void TCefWindowRef::SetDraggableRegions(std::size_t aRegionsCount, const TCefDraggableRegion* aRegions) {
  S()->set_draggable_regions(S(), aRegionsCount, aRegions);
}

TCefWindowHandle TCefWindowRef::GetWindowHandle() { return S()->get_window_handle(S()); }

void TCefWindowRef::SendKeyPress(int aKeyCode, std::uint32_t aEventFlags) {
  S()->send_key_press(S(), aKeyCode, aEventFlags);
}

void TCefWindowRef::SendMouseMove(int aScreenX, int aScreenY) { S()->send_mouse_move(S(), aScreenX, aScreenY); }

void TCefWindowRef::SendMouseEvents(TCefMouseButtonType aButton, bool aMouseDown, bool aMouseUp) {
  S()->send_mouse_events(S(), aButton, aMouseDown ? 1 : 0, aMouseUp ? 1 : 0);
}

void TCefWindowRef::SetAccelerator(int aCommandId, int aKeyCode, bool aShiftPressed, bool aCtrlPressed,
                                   bool aAltPressed) {
  S()->set_accelerator(S(), aCommandId, aKeyCode, aShiftPressed ? 1 : 0, aCtrlPressed ? 1 : 0, aAltPressed ? 1 : 0);
}

void TCefWindowRef::RemoveAccelerator(int aCommandId) { S()->remove_accelerator(S(), aCommandId); }

void TCefWindowRef::RemoveAllAccelerators() { S()->remove_all_accelerators(S()); }

TRefPtr<ICefWindow> TCefWindowRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefWindowRef, ICefWindow>(aData);
}

TRefPtr<ICefWindow> TCefWindowRef::CreateTopLevel(const TRefPtr<ICefWindowDelegate>& aDelegate) {
  if (!aDelegate || !CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_window_create_top_level(CefGetData<cef_window_delegate_t>(aDelegate)));
}
