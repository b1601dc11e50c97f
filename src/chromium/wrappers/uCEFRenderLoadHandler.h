#pragma once
// The load handler of a render process: it hands the four load events to the
// global runtime object, which raises its own events there.
#include "chromium/wrappers/uCEFAppLink.h"
#include "chromium/wrappers/uCEFLoadHandler.h"

class TCefApplicationCore;

class TCustomRenderLoadHandler : public TCefLoadHandlerOwn {
 public:
  // aCefApp is not counted: the render-process handler that owns this one
  // clears it (RemoveReferences) before the global object goes.
  explicit TCustomRenderLoadHandler(TCefApplicationCore* aCefApp) : FCefApp(aCefApp) {}
  ~TCustomRenderLoadHandler() override { RemoveReferences(); }
  void OnLoadingStateChange(const TRefPtr<ICefBrowser>& aBrowser, bool aIsLoading, bool aCanGoBack,
                            bool aCanGoForward) override;
  void OnLoadStart(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                   std::uint32_t aTransitionType) override;
  void OnLoadEnd(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame, int aHttpStatusCode) override;
  void OnLoadError(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame, int aErrorCode,
                   const QString& aErrorText, const QString& aFailedUrl) override;
  void RemoveReferences() override { FCefApp.RemoveReferences(); }

 private:
  TCefAppLink FCefApp;
};
