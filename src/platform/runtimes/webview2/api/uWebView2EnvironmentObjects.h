#pragma once
// Objects the environment makes that the binding only passes on: a pointer's
// description for composition input and the list of the runtime's processes.
#include "platform/runtimes/webview2/api/uWebView2Types.h"

namespace webview2 {

class ICoreWebView2PointerInfo : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(122);

 protected:
  ~ICoreWebView2PointerInfo() = default;
};

class ICoreWebView2ProcessInfoCollection : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(123);

 protected:
  ~ICoreWebView2ProcessInfoCollection() = default;
};

}  // namespace webview2
