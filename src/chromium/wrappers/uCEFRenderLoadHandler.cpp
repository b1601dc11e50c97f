#include "chromium/wrappers/uCEFRenderLoadHandler.h"

#include "chromium/wrappers/uCEFApplicationCore.h"

void TCustomRenderLoadHandler::OnLoadingStateChange(const TRefPtr<ICefBrowser>& aBrowser, bool aIsLoading,
                                                    bool aCanGoBack, bool aCanGoForward) {
  FCefApp.Forward("TCustomRenderLoadHandler.OnLoadingStateChange", [&](auto& aApp) {
    aApp.Internal_OnLoadingStateChange(aBrowser, aIsLoading, aCanGoBack, aCanGoForward);
  });
}

void TCustomRenderLoadHandler::OnLoadStart(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                           std::uint32_t aTransitionType) {
  FCefApp.Forward("TCustomRenderLoadHandler.OnLoadStart", [&](auto& aApp) {
    aApp.Internal_OnLoadStart(aBrowser, aFrame, static_cast<cef_transition_type_t>(aTransitionType));
  });
}

void TCustomRenderLoadHandler::OnLoadEnd(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                         int aHttpStatusCode) {
  FCefApp.Forward("TCustomRenderLoadHandler.OnLoadEnd", [&](auto& aApp) {
    aApp.Internal_OnLoadEnd(aBrowser, aFrame, aHttpStatusCode);
  });
}

void TCustomRenderLoadHandler::OnLoadError(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                           int aErrorCode, const QString& aErrorText, const QString& aFailedUrl) {
  FCefApp.Forward("TCustomRenderLoadHandler.OnLoadError", [&](auto& aApp) {
    aApp.Internal_OnLoadError(aBrowser, aFrame, static_cast<cef_errorcode_t>(aErrorCode), aErrorText, aFailedUrl);
  });
}
