/*
 * Forwards menu button calls to the function table of the runtime structure that S() yields, and
 * creates new buttons through the library's export, whose raw result UnWrap turns into an
 * interface reference.
 */
#include "chromium/component/uCEFMenuButton.h"

#include "chromium/component/uCEFViewsDelegateInterfaces.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFMenuModel.h"
#include "chromium/wrappers/uCEFStrings.h"
void TCefMenuButtonRef::ShowMenu(const TRefPtr<ICefMenuModel>& aMenuModel, const TCefPoint& aScreenPoint,
                                 TCefMenuAnchorPosition aAnchorPosition) {
  S()->show_menu(S(), CefGetData<cef_menu_model_t>(aMenuModel), &aScreenPoint, aAnchorPosition);
}

void TCefMenuButtonRef::TriggerMenu() { S()->trigger_menu(S()); }

TRefPtr<ICefMenuButton> TCefMenuButtonRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefMenuButtonRef, ICefMenuButton>(aData);
}

TRefPtr<ICefMenuButton> TCefMenuButtonRef::CreateMenuButton(const TRefPtr<ICefMenuButtonDelegate>& aDelegate,
                                                            const QString& aText) {
  // The library test has to come before the use of GCefExports, because the export is called below
  // without a check of its own.
  if (!aDelegate || !CefLibLoaded()) return {};
  const cef_string_t text = TextToCefString(aText);
  return UnWrap(GCefExports.cef_menu_button_create(CefGetData<cef_menu_button_delegate_t>(aDelegate), &text));
}
