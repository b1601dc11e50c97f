#include "chromium/component/uCEFViewDelegate.h"

#include "chromium/component/uCEFView.h"
#include "chromium/wrappers/uCEFExceptions.h"

namespace {

TCefViewDelegateOwn* DelegateOf(cef_view_delegate_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefViewDelegateOwn>(aSelf);
}

constexpr char CGetPreferredSize[] = "cef_view_delegate_get_preferred_size";
constexpr char CGetMinimumSize[] = "cef_view_delegate_get_minimum_size";
constexpr char CGetMaximumSize[] = "cef_view_delegate_get_maximum_size";
constexpr char COnFocus[] = "cef_view_delegate_on_focus";
constexpr char COnBlur[] = "cef_view_delegate_on_blur";

// The size callbacks answer what the operation left, 0 by 0 when it left it alone.
template <const char* Where, void (ICefViewDelegate::*Ask)(const TRefPtr<ICefView>&, TCefSize&)>
cef_size_t CEF_CALLBACK AskSize(cef_view_delegate_t* aSelf, cef_view_t* aView) {
  return CefCallbackBoundary(Where, cef_size_t{}, [&] {
    const TRefPtr<ICefView> view = TCefViewRef::UnWrap(aView);
    TCefSize size{};
    if (auto* object = DelegateOf(aSelf)) (object->*Ask)(view, size);
    return size;
  });
}

int CEF_CALLBACK cef_view_delegate_get_height_for_width(cef_view_delegate_t* aSelf, cef_view_t* aView, int aWidth) {
  return CefCallbackBoundary("cef_view_delegate_get_height_for_width", 0, [&] {
    const TRefPtr<ICefView> view = TCefViewRef::UnWrap(aView);
    int height = 0;
    if (auto* object = DelegateOf(aSelf)) object->OnGetHeightForWidth(view, aWidth, height);
    return height;
  });
}

void CEF_CALLBACK cef_view_delegate_on_parent_view_changed(cef_view_delegate_t* aSelf, cef_view_t* aView,
                                                           int aAdded, cef_view_t* aParent) {
  CefCallbackBoundary("cef_view_delegate_on_parent_view_changed", [&] {
    const TRefPtr<ICefView> view = TCefViewRef::UnWrap(aView);
    const TRefPtr<ICefView> parent = TCefViewRef::UnWrap(aParent);
    if (auto* object = DelegateOf(aSelf)) object->OnParentViewChanged(view, aAdded != 0, parent);
  });
}

void CEF_CALLBACK cef_view_delegate_on_child_view_changed(cef_view_delegate_t* aSelf, cef_view_t* aView, int aAdded,
                                                          cef_view_t* aChild) {
  CefCallbackBoundary("cef_view_delegate_on_child_view_changed", [&] {
    const TRefPtr<ICefView> view = TCefViewRef::UnWrap(aView);
    const TRefPtr<ICefView> child = TCefViewRef::UnWrap(aChild);
    if (auto* object = DelegateOf(aSelf)) object->OnChildViewChanged(view, aAdded != 0, child);
  });
}

void CEF_CALLBACK cef_view_delegate_on_window_changed(cef_view_delegate_t* aSelf, cef_view_t* aView, int aAdded) {
  CefCallbackBoundary("cef_view_delegate_on_window_changed", [&] {
    const TRefPtr<ICefView> view = TCefViewRef::UnWrap(aView);
    if (auto* object = DelegateOf(aSelf)) object->OnWindowChanged(view, aAdded != 0);
  });
}

void CEF_CALLBACK cef_view_delegate_on_layout_changed(cef_view_delegate_t* aSelf, cef_view_t* aView,
                                                      const cef_rect_t* aNewBounds) {
  CefCallbackBoundary("cef_view_delegate_on_layout_changed", [&] {
    const TRefPtr<ICefView> view = TCefViewRef::UnWrap(aView);
    // A missing rectangle arrives as the zero rectangle.
    const TCefRect bounds = aNewBounds != nullptr ? *aNewBounds : TCefRect{};
    if (auto* object = DelegateOf(aSelf)) object->OnLayoutChanged(view, bounds);
  });
}

template <const char* Where, void (ICefViewDelegate::*Note)(const TRefPtr<ICefView>&)>
void CEF_CALLBACK NoteFocus(cef_view_delegate_t* aSelf, cef_view_t* aView) {
  CefCallbackBoundary(Where, [&] {
    const TRefPtr<ICefView> view = TCefViewRef::UnWrap(aView);
    if (auto* object = DelegateOf(aSelf)) (object->*Note)(view);
  });
}

}  // namespace

TCefViewDelegateOwn::TCefViewDelegateOwn(std::size_t aSize) : TCefBaseRefCountedOwn(aSize) {
  auto* data = Data<cef_view_delegate_t>();
  data->get_preferred_size = AskSize<CGetPreferredSize, &ICefViewDelegate::OnGetPreferredSize>;
  data->get_minimum_size = AskSize<CGetMinimumSize, &ICefViewDelegate::OnGetMinimumSize>;
  data->get_maximum_size = AskSize<CGetMaximumSize, &ICefViewDelegate::OnGetMaximumSize>;
  data->get_height_for_width = cef_view_delegate_get_height_for_width;
  data->on_parent_view_changed = cef_view_delegate_on_parent_view_changed;
  data->on_child_view_changed = cef_view_delegate_on_child_view_changed;
  data->on_window_changed = cef_view_delegate_on_window_changed;
  data->on_layout_changed = cef_view_delegate_on_layout_changed;
  data->on_focus = NoteFocus<COnFocus, &ICefViewDelegate::OnFocus>;
  data->on_blur = NoteFocus<COnBlur, &ICefViewDelegate::OnBlur>;
}

// The runtime's delegate gets each view with a reference of its own; a missing
// member answers nothing and leaves the result as it was.
void TCefViewDelegateRef::OnGetPreferredSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) {
  if (S()->get_preferred_size != nullptr) aResult = S()->get_preferred_size(S(), CefGetData<cef_view_t>(aView));
}
void TCefViewDelegateRef::OnGetMinimumSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) {
  if (S()->get_minimum_size != nullptr) aResult = S()->get_minimum_size(S(), CefGetData<cef_view_t>(aView));
}
void TCefViewDelegateRef::OnGetMaximumSize(const TRefPtr<ICefView>& aView, TCefSize& aResult) {
  if (S()->get_maximum_size != nullptr) aResult = S()->get_maximum_size(S(), CefGetData<cef_view_t>(aView));
}
void TCefViewDelegateRef::OnGetHeightForWidth(const TRefPtr<ICefView>& aView, int aWidth, int& aResult) {
  if (S()->get_height_for_width != nullptr)
    aResult = S()->get_height_for_width(S(), CefGetData<cef_view_t>(aView), aWidth);
}
void TCefViewDelegateRef::OnParentViewChanged(const TRefPtr<ICefView>& aView, bool aAdded,
                                              const TRefPtr<ICefView>& aParent) {
  if (S()->on_parent_view_changed != nullptr)
    S()->on_parent_view_changed(S(), CefGetData<cef_view_t>(aView), aAdded ? 1 : 0, CefGetData<cef_view_t>(aParent));
}
void TCefViewDelegateRef::OnChildViewChanged(const TRefPtr<ICefView>& aView, bool aAdded,
                                             const TRefPtr<ICefView>& aChild) {
  if (S()->on_child_view_changed != nullptr)
    S()->on_child_view_changed(S(), CefGetData<cef_view_t>(aView), aAdded ? 1 : 0, CefGetData<cef_view_t>(aChild));
}
void TCefViewDelegateRef::OnWindowChanged(const TRefPtr<ICefView>& aView, bool aAdded) {
  if (S()->on_window_changed != nullptr) S()->on_window_changed(S(), CefGetData<cef_view_t>(aView), aAdded ? 1 : 0);
}
void TCefViewDelegateRef::OnLayoutChanged(const TRefPtr<ICefView>& aView, const TCefRect& aNewBounds) {
  if (S()->on_layout_changed != nullptr) S()->on_layout_changed(S(), CefGetData<cef_view_t>(aView), &aNewBounds);
}
void TCefViewDelegateRef::OnFocus(const TRefPtr<ICefView>& aView) {
  if (S()->on_focus != nullptr) S()->on_focus(S(), CefGetData<cef_view_t>(aView));
}
void TCefViewDelegateRef::OnBlur(const TRefPtr<ICefView>& aView) {
  if (S()->on_blur != nullptr) S()->on_blur(S(), CefGetData<cef_view_t>(aView));
}

TRefPtr<ICefViewDelegate> TCefViewDelegateRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefViewDelegateRef, ICefViewDelegate>(aData);
}
