#pragma once
// A WebView2 page's new window, as a tab and a popup window decide and receive it.
// The opener decides by the popup blocker and the window features; the receiver
// holds the request and its deferral from the moment it is handed the request until
// its own browser exists, then hands that browser over, or, when it has none, answers
// the request as it stands. Main thread.
#include <memory>

#include "platform/runtimes/webview2/api/uWebView2CoreWebView.h"

class IWV2NewWindowArgsLink;
class TCoreWebView2Deferral;
class TCoreWebView2NewWindowRequestedEventArgs;
class TCoreWebView2WindowFeatures;

// Where a page's new window goes.
enum class TWV2NewWindowTarget { Blocked, Tab, Popup };

// The popup blocker (0 blocks every window, 1 lets all through, 2 lets through those
// a user's gesture opened), then a tab when popups open as tabs or the page gave
// neither size nor position, else a popup window.
[[nodiscard]] TWV2NewWindowTarget WV2NewWindowTarget(int aPopUpBlocker, bool aUserInitiated, bool aPopUpsAsTabs,
                                                     bool aHasSize, bool aHasPosition);

class TWV2NewWindowRequest {
 public:
  TWV2NewWindowRequest();
  TWV2NewWindowRequest(const TWV2NewWindowRequest&) = delete;
  TWV2NewWindowRequest& operator=(const TWV2NewWindowRequest&) = delete;
  // A request still held is answered as it stands.
  ~TWV2NewWindowRequest();

  // Takes the request out of aLink and its deferral at once; one held before is answered.
  void Take(const std::shared_ptr<IWV2NewWindowArgsLink>& aLink);
  [[nodiscard]] bool Held() const { return static_cast<bool>(FArgs); }
  // The window features the page asked for; nullptr when none is held.
  [[nodiscard]] std::unique_ptr<TCoreWebView2WindowFeatures> Features() const;
  // aView (nullptr: none) shows the new window: the request is handled and completed,
  // and request and deferral are let go.
  void Complete(webview2::ICoreWebView2* aView);
  // Completes an open deferral without an answer and lets go of the request.
  void Release();

 private:
  std::unique_ptr<TCoreWebView2NewWindowRequestedEventArgs> FArgs;
  std::unique_ptr<TCoreWebView2Deferral> FDeferral;
};
