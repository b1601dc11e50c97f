#pragma once
// The arguments of a page's process failing and of a frame being made: the binding
// hands both on without reading them, so they carry only the base interface.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2Types.h"

namespace webview2 {

class ICoreWebView2ProcessFailedEventArgs : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(124);

 protected:
  ~ICoreWebView2ProcessFailedEventArgs() = default;
};

class ICoreWebView2FrameCreatedEventArgs : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(125);

 protected:
  ~ICoreWebView2FrameCreatedEventArgs() = default;
};

}  // namespace webview2
