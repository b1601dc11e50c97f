/*
 * Passes flex changes to CEF's C box layout through its function pointers, and wraps a raw layout
 * pointer as an ICefBoxLayout.
 */
#include "chromium/component/uCEFBoxLayout.h"

void TCefBoxLayoutRef::SetFlexForView(const TRefPtr<ICefView>& aView, int aFlex) {
  S()->set_flex_for_view(S(), CefGetData<cef_view_t>(aView), aFlex);
}
void TCefBoxLayoutRef::ClearFlexForView(const TRefPtr<ICefView>& aView) {
  S()->clear_flex_for_view(S(), CefGetData<cef_view_t>(aView));
}

TRefPtr<ICefBoxLayout> TCefBoxLayoutRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefBoxLayoutRef, ICefBoxLayout>(aData);
}
