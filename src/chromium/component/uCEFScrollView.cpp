/*
 * Forwards scroll view calls to the runtime structure behind S(), so the content view and the
 * scrollbar state are read anew at each call.
 */
#include "chromium/component/uCEFScrollView.h"

#include "chromium/component/uCEFView.h"
#include "chromium/component/uCEFViewsDelegateInterfaces.h"
#include "chromium/wrappers/uCEFLibFunctions.h"

void TCefScrollViewRef::SetContentView(const TRefPtr<ICefView>& aView) {
  S()->set_content_view(S(), CefGetData<cef_view_t>(aView));
}

TRefPtr<ICefView> TCefScrollViewRef::GetContentView() { return TCefViewRef::UnWrap(S()->get_content_view(S())); }

TCefRect TCefScrollViewRef::GetVisibleContentRect() { return S()->get_visible_content_rect(S()); }

bool TCefScrollViewRef::HasHorizontalScrollbar() { return S()->has_horizontal_scrollbar(S()) != 0; }

// The runtime's number is returned without first asking HasHorizontalScrollbar; the vertical pair
// works the same way.
int TCefScrollViewRef::GetHorizontalScrollbarHeight() { return S()->get_horizontal_scrollbar_height(S()); }

bool TCefScrollViewRef::HasVerticalScrollbar() { return S()->has_vertical_scrollbar(S()) != 0; }

int TCefScrollViewRef::GetVerticalScrollbarWidth() { return S()->get_vertical_scrollbar_width(S()); }

TRefPtr<ICefScrollView> TCefScrollViewRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefScrollViewRef, ICefScrollView>(aData);
}

TRefPtr<ICefScrollView> TCefScrollViewRef::CreateScrollView(const TRefPtr<ICefViewDelegate>& aDelegate) {
  // Both conditions are tested before the export is reached, since the delegate's structure is its
  // argument and the function exists only with the library loaded.
  if (!aDelegate || !CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_scroll_view_create(CefGetData<cef_view_delegate_t>(aDelegate)));
}
