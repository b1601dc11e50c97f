/*
 * Passes panel calls to the runtime structure behind S(). Views going in are reduced to their raw
 * structures by CefGetData, and views, layouts and windows coming out are wrapped by the UnWrap of
 * their own class. The list of children and the current layout live in the runtime, and no copy is
 * kept here that could fall out of step.
 */
#include "chromium/component/uCEFPanel.h"

#include "chromium/component/uCEFBoxLayout.h"
#include "chromium/component/uCEFFillLayout.h"
#include "chromium/component/uCEFLayout.h"
#include "chromium/component/uCEFView.h"
#include "chromium/component/uCEFViewsDelegateInterfaces.h"
#include "chromium/component/uCEFWindow.h"
#include "chromium/wrappers/uCEFLibFunctions.h"

TRefPtr<ICefWindow> TCefPanelRef::AsWindow() { return TCefWindowRef::UnWrap(S()->as_window(S())); }

TRefPtr<ICefFillLayout> TCefPanelRef::SetToFillLayout() {
  return TCefFillLayoutRef::UnWrap(S()->set_to_fill_layout(S()));
}

TRefPtr<ICefBoxLayout> TCefPanelRef::SetToBoxLayout(const TCefBoxLayoutSettings& aSettings) {
  return TCefBoxLayoutRef::UnWrap(S()->set_to_box_layout(S(), &aSettings));
}

TRefPtr<ICefLayout> TCefPanelRef::GetLayout() { return TCefLayoutRef::UnWrap(S()->get_layout(S())); }

void TCefPanelRef::Layout() { S()->layout(S()); }

void TCefPanelRef::AddChildView(const TRefPtr<ICefView>& aView) {
  S()->add_child_view(S(), CefGetData<cef_view_t>(aView));
}

// The index is passed on without a range test, here as in ReorderChildView and GetChildViewAt.
void TCefPanelRef::AddChildViewAt(const TRefPtr<ICefView>& aView, int aIndex) {
  S()->add_child_view_at(S(), CefGetData<cef_view_t>(aView), aIndex);
}

void TCefPanelRef::ReorderChildView(const TRefPtr<ICefView>& aView, int aIndex) {
  S()->reorder_child_view(S(), CefGetData<cef_view_t>(aView), aIndex);
}

void TCefPanelRef::RemoveChildView(const TRefPtr<ICefView>& aView) {
  S()->remove_child_view(S(), CefGetData<cef_view_t>(aView));
}

void TCefPanelRef::RemoveAllChildViews() { S()->remove_all_child_views(S()); }

// The count is unsigned while the index parameters are int, so a loop over the children has to
// convert one of them.
std::size_t TCefPanelRef::GetChildViewCount() { return S()->get_child_view_count(S()); }

TRefPtr<ICefView> TCefPanelRef::GetChildViewAt(int aIndex) {
  return TCefViewRef::UnWrap(S()->get_child_view_at(S(), aIndex));
}

TRefPtr<ICefPanel> TCefPanelRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefPanelRef, ICefPanel>(aData);
}

TRefPtr<ICefPanel> TCefPanelRef::CreatePanel(const TRefPtr<ICefPanelDelegate>& aDelegate) {
  // Without the library the creating export must not be called, so this test stays ahead of it.
  if (!aDelegate || !CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_panel_create(CefGetData<cef_panel_delegate_t>(aDelegate)));
}
