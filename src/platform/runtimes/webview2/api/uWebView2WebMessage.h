#pragma once
// The arguments of a message a page posts to its owner, passed on to the owner unchanged.
#include "platform/runtimes/webview2/api/uWebView2Types.h"

namespace webview2 {

class ICoreWebView2WebMessageReceivedEventArgs : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(150);

 protected:
  ~ICoreWebView2WebMessageReceivedEventArgs() = default;
};

}  // namespace webview2
