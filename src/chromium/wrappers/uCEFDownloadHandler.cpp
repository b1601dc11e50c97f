#include "chromium/wrappers/uCEFDownloadHandler.h"

#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFDownloadCallbacks.h"
#include "chromium/wrappers/uCEFDownloadItem.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStrings.h"

// Every static function wraps its arguments before it looks for its object, so
// the references that came with them go back even for a structure that is not ours.
namespace {

[[nodiscard]] TCefDownloadHandlerOwn* HandlerOf(cef_download_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefDownloadHandlerOwn>(aSelf);
}

int CEF_CALLBACK cef_download_handler_can_download(cef_download_handler_t* aSelf, cef_browser_t* aBrowser,
                                                   const cef_string_t* aUrl, const cef_string_t* aRequestMethod) {
  return CefCallbackBoundary("cef_download_handler_can_download", 1, [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    TCefDownloadHandlerOwn* handler = HandlerOf(aSelf);
    if (handler == nullptr) return 1;
    return handler->CanDownload(browser, CefStringToText(aUrl), CefStringToText(aRequestMethod)) ? 1 : 0;
  });
}

void CEF_CALLBACK cef_download_handler_on_before_download(cef_download_handler_t* aSelf, cef_browser_t* aBrowser,
                                                          cef_download_item_t* aDownloadItem,
                                                          const cef_string_t* aSuggestedName,
                                                          cef_before_download_callback_t* aCallback) {
  CefCallbackBoundary("cef_download_handler_on_before_download", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefDownloadItem> item = TCefDownLoadItemRef::UnWrap(aDownloadItem);
    const TRefPtr<ICefBeforeDownloadCallback> callback = TCefBeforeDownloadCallbackRef::UnWrap(aCallback);
    if (TCefDownloadHandlerOwn* handler = HandlerOf(aSelf))
      handler->OnBeforeDownload(browser, item, CefStringToText(aSuggestedName), callback);
  });
}

void CEF_CALLBACK cef_download_handler_on_download_updated(cef_download_handler_t* aSelf, cef_browser_t* aBrowser,
                                                           cef_download_item_t* aDownloadItem,
                                                           cef_download_item_callback_t* aCallback) {
  CefCallbackBoundary("cef_download_handler_on_download_updated", [&] {
    const TRefPtr<ICefBrowser> browser = TCefBrowserRef::UnWrap(aBrowser);
    const TRefPtr<ICefDownloadItem> item = TCefDownLoadItemRef::UnWrap(aDownloadItem);
    const std::shared_ptr<ICefDownloadItemCallback> callback = TCefDownloadItemCallbackRef::UnWrap(aCallback);
    if (TCefDownloadHandlerOwn* handler = HandlerOf(aSelf)) handler->OnDownloadUpdated(browser, item, callback);
  });
}

}  // namespace

TCefDownloadHandlerOwn::TCefDownloadHandlerOwn() : TCefBaseRefCountedOwn(sizeof(cef_download_handler_t)) {
  auto* handler = Data<cef_download_handler_t>();
  handler->can_download = cef_download_handler_can_download;
  handler->on_before_download = cef_download_handler_on_before_download;
  handler->on_download_updated = cef_download_handler_on_download_updated;
}

bool TCefDownloadHandlerOwn::CanDownload(const TRefPtr<ICefBrowser>&, const QString&, const QString&) { return true; }

void TCefDownloadHandlerOwn::OnBeforeDownload(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefDownloadItem>&,
                                              const QString&, const TRefPtr<ICefBeforeDownloadCallback>&) {}

void TCefDownloadHandlerOwn::OnDownloadUpdated(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefDownloadItem>&,
                                               const std::shared_ptr<ICefDownloadItemCallback>&) {}

TCustomDownloadHandler::TCustomDownloadHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}

bool TCustomDownloadHandler::CanDownload(const TRefPtr<ICefBrowser>& aBrowser, const QString& aUrl,
                                         const QString& aRequestMethod) {
  return FEvents.Forward(true, [&](IChromiumEvents& aEvents) {
    return aEvents.DoCanDownload(aBrowser, aUrl, aRequestMethod);
  });
}

void TCustomDownloadHandler::OnBeforeDownload(const TRefPtr<ICefBrowser>& aBrowser,
                                              const TRefPtr<ICefDownloadItem>& aDownloadItem,
                                              const QString& aSuggestedName,
                                              const TRefPtr<ICefBeforeDownloadCallback>& aCallback) {
  FEvents.Forward([&](IChromiumEvents& aEvents) {
    aEvents.DoBeforeDownload(aBrowser, aDownloadItem, aSuggestedName, aCallback);
  });
}

void TCustomDownloadHandler::OnDownloadUpdated(const TRefPtr<ICefBrowser>& aBrowser,
                                               const TRefPtr<ICefDownloadItem>& aDownloadItem,
                                               const std::shared_ptr<ICefDownloadItemCallback>& aCallback) {
  FEvents.Forward([&](IChromiumEvents& aEvents) { aEvents.DoDownloadUpdated(aBrowser, aDownloadItem, aCallback); });
}
