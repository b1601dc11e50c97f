#include "chromium/wrappers/uCEFRenderLoadHandler.h"

#include "chromium/wrappers/uCEFApplicationCore.h"
#include "chromium/wrappers/uCEFExceptions.h"

void TCustomRenderLoadHandler::OnLoadingStateChange(const TRefPtr<ICefBrowser>& aBrowser, bool aIsLoading,
                                                    bool aCanGoBack, bool aCanGoForward) {
  TCefApplicationCore* app = FCefApp.load(std::memory_order_acquire);
  if (app == nullptr) return;
  CefGuarded("TCustomRenderLoadHandler.OnLoadingStateChange",
             [&] { app->Internal_OnLoadingStateChange(aBrowser, aIsLoading, aCanGoBack, aCanGoForward); });
}

void TCustomRenderLoadHandler::OnLoadStart(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                           std::uint32_t aTransitionType) {
  TCefApplicationCore* app = FCefApp.load(std::memory_order_acquire);
  if (app == nullptr) return;
  CefGuarded("TCustomRenderLoadHandler.OnLoadStart",
             [&] { app->Internal_OnLoadStart(aBrowser, aFrame, static_cast<cef_transition_type_t>(aTransitionType)); });
}

void TCustomRenderLoadHandler::OnLoadEnd(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                         int aHttpStatusCode) {
  TCefApplicationCore* app = FCefApp.load(std::memory_order_acquire);
  if (app == nullptr) return;
  CefGuarded("TCustomRenderLoadHandler.OnLoadEnd", [&] { app->Internal_OnLoadEnd(aBrowser, aFrame, aHttpStatusCode); });
}

void TCustomRenderLoadHandler::OnLoadError(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                           int aErrorCode, const QString& aErrorText, const QString& aFailedUrl) {
  TCefApplicationCore* app = FCefApp.load(std::memory_order_acquire);
  if (app == nullptr) return;
  CefGuarded("TCustomRenderLoadHandler.OnLoadError", [&] {
    app->Internal_OnLoadError(aBrowser, aFrame, static_cast<cef_errorcode_t>(aErrorCode), aErrorText, aFailedUrl);
  });
}
