/*
 * Wraps the runtime's C structure for a browser view: the instance methods call through the
 * structure's function pointers, passing the structure itself first, and turn returned pointers
 * into counted interfaces. The two static methods that create or look up a view call library
 * exports instead, so they need the library loaded and give null without it. Both end in UnWrap,
 * which makes the wrapper.
 */
#include "chromium/component/uCEFBrowserView.h"

#include "chromium/component/uCEFView.h"
#include "chromium/component/uCEFViewsDelegateInterfaces.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFValueInterfaces.h"

TRefPtr<ICefBrowser> TCefBrowserViewRef::GetBrowser() { return TCefBrowserRef::UnWrap(S()->get_browser(S())); }

TRefPtr<ICefView> TCefBrowserViewRef::GetChromeToolbar() { return TCefViewRef::UnWrap(S()->get_chrome_toolbar(S())); }

void TCefBrowserViewRef::SetPreferAccelerators(bool aPreferAccelerators) {
  S()->set_prefer_accelerators(S(), aPreferAccelerators ? 1 : 0);
}

TRefPtr<ICefBrowserView> TCefBrowserViewRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefBrowserViewRef, ICefBrowserView>(aData);
}

TRefPtr<ICefBrowserView> TCefBrowserViewRef::CreateBrowserView(const TRefPtr<ICefClient>& aClient, const QString& aUrl,
                                                               const TCefBrowserSettings& aSettings,
                                                               const TRefPtr<ICefDictionaryValue>& aExtraInfo,
                                                               const TRefPtr<ICefRequestContext>& aRequestContext,
                                                               const TRefPtr<ICefBrowserViewDelegate>& aDelegate) {
  // Tested before any argument is converted: a reference made for the runtime and then not handed
  // over would have nobody to release it.
  if (!aClient || !aDelegate || !CefLibLoaded()) return {};
  // The export gets its address, so this local has to last until the call returns.
  const cef_string_t url = TextToCefString(aUrl);
  // Each structure goes with one reference the runtime takes over; the arguments are
  // made in the export's order.
  cef_client_t* const client = CefGetData<cef_client_t>(aClient);
  cef_dictionary_value_t* const extraInfo = CefGetData<cef_dictionary_value_t>(aExtraInfo);
  cef_request_context_t* const requestContext = CefGetData<cef_request_context_t>(aRequestContext);
  cef_browser_view_delegate_t* const delegate = CefGetData<cef_browser_view_delegate_t>(aDelegate);
  return UnWrap(GCefExports.cef_browser_view_create(client, &url, &aSettings, extraInfo, requestContext, delegate));
}

TRefPtr<ICefBrowserView> TCefBrowserViewRef::GetForBrowser(const TRefPtr<ICefBrowser>& aBrowser) {
  // An export can be called only once the library is loaded, so that test comes before GCefExports
  // is used.
  if (!aBrowser || !CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_browser_view_get_for_browser(CefGetData<cef_browser_t>(aBrowser)));
}
