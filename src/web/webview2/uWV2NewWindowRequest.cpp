/*
 * Decides where a page's new window goes and holds the runtime's request until the receiver can
 * answer it. Take moves the arguments out of the link and opens a deferral, Features reads from
 * the held arguments, and Complete writes the answer and then releases both. Every way out passes
 * through Release, so a deferral is completed once.
 */
#include "web/webview2/uWV2NewWindowRequest.h"

#include "web/webview2/uHTTPWV2NewWindowArgs.h"
#include "web/webview2/uWV2DownloadRequest.h"
#include "webview2/uWVCoreWebView2Args.h"
#include "webview2/uWVCoreWebView2Deferral.h"
#include "webview2/uWVCoreWebView2WindowFeatures.h"

namespace {

constexpr int kPopUpBlockerAllowAll = 1;
constexpr int kPopUpBlockerAllowUser = 2;

}  // namespace

TWV2NewWindowTarget WV2NewWindowTarget(int aPopUpBlocker, bool aUserInitiated, bool aPopUpsAsTabs, bool aHasSize,
                                       bool aHasPosition) {
  // Any value other than 1 or 2 blocks, and 2 without a user's gesture blocks as well.
  const bool Allowed =
      aPopUpBlocker == kPopUpBlockerAllowAll || (aPopUpBlocker == kPopUpBlockerAllowUser && aUserInitiated);
  if (!Allowed) return TWV2NewWindowTarget::Blocked;
  // One of size or position is enough for a popup: with popups not opened as tabs, a size alone
  // gives Popup and neither gives Tab.
  return aPopUpsAsTabs || (!aHasSize && !aHasPosition) ? TWV2NewWindowTarget::Tab : TWV2NewWindowTarget::Popup;
}

TWV2NewWindowRequest::TWV2NewWindowRequest() = default;

TWV2NewWindowRequest::~TWV2NewWindowRequest() { Release(); }

void TWV2NewWindowRequest::Take(const std::shared_ptr<IWV2NewWindowArgsLink>& aLink) {
  auto* Link = dynamic_cast<TWV2NewWindowArgsLink*>(aLink.get());
  // A link of another kind is turned away before Release, so a request already held stays
  // untouched.
  if (Link == nullptr) return;
  Release();
  FArgs = Link->Take();
  // The runtime waits for this receiver's browser from now on.
  if (FArgs) FDeferral = std::make_unique<TCoreWebView2Deferral>(FArgs->Deferral().Get());
}

std::unique_ptr<TCoreWebView2WindowFeatures> TWV2NewWindowRequest::Features() const {
  if (!FArgs) return nullptr;
  return std::make_unique<TCoreWebView2WindowFeatures>(FArgs->WindowFeatures().Get());
}

void TWV2NewWindowRequest::Complete(webview2::ICoreWebView2* aView) {
  // The view and the handled mark must be set before Release completes the deferral, because the
  // runtime acts on the arguments at that moment.
  if (FArgs && FDeferral) {
    if (aView != nullptr) FArgs->SetNewWindow(aView);
    FArgs->SetHandled(true);
  }
  // Arguments and deferral go, whatever the runtime makes of the answer.
  Release();
}

void TWV2NewWindowRequest::Release() {
  // The deferral is completed while the arguments still exist, and they are dropped only
  // afterwards. With nothing held, both steps do nothing.
  ReleaseWV2Deferral(FDeferral);
  FArgs.reset();
}
