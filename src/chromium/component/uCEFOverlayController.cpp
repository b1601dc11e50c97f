/*
 * Turns each interface call into a call through the runtime structure's function table, with the
 * structure itself as first argument. Truth values cross as ints, geometry goes in by address and
 * comes back by value, and a returned view or window is wrapped by its own class. Nothing is
 * cached, so each getter asks the runtime again.
 */
#include "chromium/component/uCEFOverlayController.h"

#include "chromium/component/uCEFView.h"
#include "chromium/component/uCEFWindow.h"

// None of the other methods asks this before calling the runtime, so a caller that may hold a
// destroyed overlay has to.
bool TCefOverlayControllerRef::IsValid() { return S()->is_valid(S()) != 0; }
bool TCefOverlayControllerRef::IsSame(const TRefPtr<ICefOverlayController>& aThat) {
  // The runtime compares the structures, not the wrapper addresses, so two different wrappers can
  // still be the same overlay.
  return S()->is_same(S(), CefGetData<cef_overlay_controller_t>(aThat)) != 0;
}
TRefPtr<ICefView> TCefOverlayControllerRef::GetContentsView() {
  return TCefViewRef::UnWrap(S()->get_contents_view(S()));
}
TRefPtr<ICefWindow> TCefOverlayControllerRef::GetWindow() { return TCefWindowRef::UnWrap(S()->get_window(S())); }
TCefDockingMode TCefOverlayControllerRef::GetDockingMode() { return S()->get_docking_mode(S()); }
// Only the runtime's overlay is told to go; this wrapper and its pointer remain.
void TCefOverlayControllerRef::DestroyOverlay() { S()->destroy(S()); }
void TCefOverlayControllerRef::SetBounds(const TCefRect& aBounds) { S()->set_bounds(S(), &aBounds); }
TCefRect TCefOverlayControllerRef::GetBounds() { return S()->get_bounds(S()); }
TCefRect TCefOverlayControllerRef::GetBoundsInScreen() { return S()->get_bounds_in_screen(S()); }
void TCefOverlayControllerRef::SetSize(const TCefSize& aSize) { S()->set_size(S(), &aSize); }
TCefSize TCefOverlayControllerRef::GetSize() { return S()->get_size(S()); }
void TCefOverlayControllerRef::SetPosition(const TCefPoint& aPosition) { S()->set_position(S(), &aPosition); }
TCefPoint TCefOverlayControllerRef::GetPosition() { return S()->get_position(S()); }
void TCefOverlayControllerRef::SetInsets(const TCefInsets& aInsets) { S()->set_insets(S(), &aInsets); }
TCefInsets TCefOverlayControllerRef::GetInsets() { return S()->get_insets(S()); }
void TCefOverlayControllerRef::SizeToPreferredSize() { S()->size_to_preferred_size(S()); }
void TCefOverlayControllerRef::SetVisible(bool aVisible) { S()->set_visible(S(), aVisible ? 1 : 0); }
bool TCefOverlayControllerRef::IsVisible() { return S()->is_visible(S()) != 0; }
bool TCefOverlayControllerRef::IsDrawn() { return S()->is_drawn(S()) != 0; }

TRefPtr<ICefOverlayController> TCefOverlayControllerRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefOverlayControllerRef, ICefOverlayController>(aData);
}
