#include "chromium/component/uCEFView.h"

#include <typeinfo>

#include "chromium/component/uCEFBrowserView.h"
#include "chromium/component/uCEFButton.h"
#include "chromium/component/uCEFLabelButton.h"
#include "chromium/component/uCEFMenuButton.h"
#include "chromium/component/uCEFPanel.h"
#include "chromium/component/uCEFScrollView.h"
#include "chromium/component/uCEFTextfield.h"
#include "chromium/component/uCEFViewDelegate.h"
#include "chromium/component/uCEFWindow.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

template <class TRef>
bool BuildIfCallerIs(const TCefViewRef& aCaller, void* aData, TRefPtr<ICefView>& aBuilt) {
  if (typeid(aCaller) != typeid(TRef)) return false;
  aBuilt = TCefBaseRefCountedRef::UnWrap<TRef, ICefView>(aData);
  return true;
}

// The view found from aCaller (parent, view by id) is built as an object of the
// caller's own run-time class and handed out as a plain view.
TRefPtr<ICefView> SameClassAs(const TCefViewRef* aCaller, cef_view_t* aData) {
  if (aData == nullptr) return {};
  TRefPtr<ICefView> built;
  if (BuildIfCallerIs<TCefBrowserViewRef>(*aCaller, aData, built) ||
      BuildIfCallerIs<TCefButtonRef>(*aCaller, aData, built) ||
      BuildIfCallerIs<TCefLabelButtonRef>(*aCaller, aData, built) ||
      BuildIfCallerIs<TCefMenuButtonRef>(*aCaller, aData, built) ||
      BuildIfCallerIs<TCefPanelRef>(*aCaller, aData, built) || BuildIfCallerIs<TCefWindowRef>(*aCaller, aData, built) ||
      BuildIfCallerIs<TCefScrollViewRef>(*aCaller, aData, built) ||
      BuildIfCallerIs<TCefTextfieldRef>(*aCaller, aData, built))
    return built;
  return TCefBaseRefCountedRef::UnWrap<TCefViewRef, ICefView>(aData);
}

}  // namespace

TRefPtr<ICefBrowserView> TCefViewRef::AsBrowserView() { return TCefBrowserViewRef::UnWrap(S()->as_browser_view(S())); }

TRefPtr<ICefButton> TCefViewRef::AsButton() { return TCefButtonRef::UnWrap(S()->as_button(S())); }

TRefPtr<ICefPanel> TCefViewRef::AsPanel() { return TCefPanelRef::UnWrap(S()->as_panel(S())); }

TRefPtr<ICefScrollView> TCefViewRef::AsScrollView() { return TCefScrollViewRef::UnWrap(S()->as_scroll_view(S())); }

TRefPtr<ICefTextfield> TCefViewRef::AsTextfield() { return TCefTextfieldRef::UnWrap(S()->as_textfield(S())); }

QString TCefViewRef::GetTypeString() { return CefUserFreeStringToText(S()->get_type_string(S())); }

QString TCefViewRef::ToStringEx(bool aIncludeChildren) {
  return CefUserFreeStringToText(S()->to_string(S(), aIncludeChildren ? 1 : 0));
}

bool TCefViewRef::IsValid() { return S()->is_valid(S()) != 0; }

bool TCefViewRef::IsAttached() { return S()->is_attached(S()) != 0; }

bool TCefViewRef::IsSame(const TRefPtr<ICefView>& aThat) {
  return S()->is_same(S(), CefGetData<cef_view_t>(aThat)) != 0;
}

TRefPtr<ICefViewDelegate> TCefViewRef::GetDelegate() { return TCefViewDelegateRef::UnWrap(S()->get_delegate(S())); }

TRefPtr<ICefWindow> TCefViewRef::GetWindow() { return TCefWindowRef::UnWrap(S()->get_window(S())); }

int TCefViewRef::GetID() { return S()->get_id(S()); }

void TCefViewRef::SetID(int aId) { S()->set_id(S(), aId); }

int TCefViewRef::GetGroupID() { return S()->get_group_id(S()); }

void TCefViewRef::SetGroupID(int aGroupId) { S()->set_group_id(S(), aGroupId); }

TRefPtr<ICefView> TCefViewRef::GetParentView() { return SameClassAs(this, S()->get_parent_view(S())); }

TRefPtr<ICefView> TCefViewRef::GetViewForID(int aId) { return SameClassAs(this, S()->get_view_for_id(S(), aId)); }

void TCefViewRef::SetBounds(const TCefRect& aBounds) { S()->set_bounds(S(), &aBounds); }

TCefRect TCefViewRef::GetBounds() { return S()->get_bounds(S()); }

TCefRect TCefViewRef::GetBoundsInScreen() { return S()->get_bounds_in_screen(S()); }

void TCefViewRef::SetSize(const TCefSize& aSize) { S()->set_size(S(), &aSize); }

TCefSize TCefViewRef::GetSize() { return S()->get_size(S()); }

void TCefViewRef::SetPosition(const TCefPoint& aPosition) { S()->set_position(S(), &aPosition); }

TCefPoint TCefViewRef::GetPosition() { return S()->get_position(S()); }

void TCefViewRef::SetInsets(const TCefInsets& aInsets) { S()->set_insets(S(), &aInsets); }

TCefInsets TCefViewRef::GetInsets() { return S()->get_insets(S()); }

TCefSize TCefViewRef::GetPreferredSize() { return S()->get_preferred_size(S()); }

void TCefViewRef::SizeToPreferredSize() { S()->size_to_preferred_size(S()); }

TCefSize TCefViewRef::GetMinimumSize() { return S()->get_minimum_size(S()); }

TCefSize TCefViewRef::GetMaximumSize() { return S()->get_maximum_size(S()); }

int TCefViewRef::GetHeightForWidth(int aWidth) { return S()->get_height_for_width(S(), aWidth); }

void TCefViewRef::InvalidateLayout() { S()->invalidate_layout(S()); }

void TCefViewRef::SetVisible(bool aVisible) { S()->set_visible(S(), aVisible ? 1 : 0); }

bool TCefViewRef::IsVisible() { return S()->is_visible(S()) != 0; }

bool TCefViewRef::IsDrawn() { return S()->is_drawn(S()) != 0; }

void TCefViewRef::SetEnabled(bool aEnabled) { S()->set_enabled(S(), aEnabled ? 1 : 0); }

bool TCefViewRef::IsEnabled() { return S()->is_enabled(S()) != 0; }

void TCefViewRef::SetFocusable(bool aFocusable) { S()->set_focusable(S(), aFocusable ? 1 : 0); }

bool TCefViewRef::IsFocusable() { return S()->is_focusable(S()) != 0; }

bool TCefViewRef::IsAccessibilityFocusable() { return S()->is_accessibility_focusable(S()) != 0; }

void TCefViewRef::RequestFocus() { S()->request_focus(S()); }

void TCefViewRef::SetBackgroundColor(TCefColor aColor) { S()->set_background_color(S(), aColor); }

TCefColor TCefViewRef::GetBackgroundColor() { return S()->get_background_color(S()); }

bool TCefViewRef::ConvertPointToScreen(TCefPoint& aPoint) { return S()->convert_point_to_screen(S(), &aPoint) != 0; }

bool TCefViewRef::ConvertPointFromScreen(TCefPoint& aPoint) {
  return S()->convert_point_from_screen(S(), &aPoint) != 0;
}

bool TCefViewRef::ConvertPointToWindow(TCefPoint& aPoint) { return S()->convert_point_to_window(S(), &aPoint) != 0; }

bool TCefViewRef::ConvertPointFromWindow(TCefPoint& aPoint) {
  return S()->convert_point_from_window(S(), &aPoint) != 0;
}

bool TCefViewRef::ConvertPointToView(const TRefPtr<ICefView>& aView, TCefPoint& aPoint) {
  return S()->convert_point_to_view(S(), CefGetData<cef_view_t>(aView), &aPoint) != 0;
}

bool TCefViewRef::ConvertPointFromView(const TRefPtr<ICefView>& aView, TCefPoint& aPoint) {
  return S()->convert_point_from_view(S(), CefGetData<cef_view_t>(aView), &aPoint) != 0;
}

TRefPtr<ICefView> TCefViewRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefViewRef, ICefView>(aData);
}
