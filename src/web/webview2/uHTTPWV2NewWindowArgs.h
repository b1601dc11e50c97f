#pragma once
// A WebView2 page's new-window request on its way from the tab that asked to the
// tab or popup that shows the window: the request's argument wrapper, which the
// receiver takes once.
#include <memory>

#include "web/common/uPopupFormLinks.h"

class TCoreWebView2NewWindowRequestedEventArgs;

class TWV2NewWindowArgsLink final : public IWV2NewWindowArgsLink {
 public:
  explicit TWV2NewWindowArgsLink(std::unique_ptr<TCoreWebView2NewWindowRequestedEventArgs> aArgs);
  ~TWV2NewWindowArgsLink() override;
  // The wrapper, for the receiver; nullptr once taken.
  [[nodiscard]] std::unique_ptr<TCoreWebView2NewWindowRequestedEventArgs> Take();

 private:
  std::unique_ptr<TCoreWebView2NewWindowRequestedEventArgs> FArgs;
};
