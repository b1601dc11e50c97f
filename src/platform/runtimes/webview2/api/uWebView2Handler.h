#pragma once
// The shape every handler of an event or an asynchronous call shares: one Invoke with
// the event's sender and arguments, or with the call's result. Each handler is still
// an interface of its own name and id, derived from this.
#include "platform/runtimes/webview2/api/uWebView2Types.h"

namespace webview2 {

template <std::uint16_t Number, typename... Args>
class THandlerShape : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(Number);
  virtual HRESULT Invoke(Args... aArgs) = 0;

 protected:
  ~THandlerShape() = default;
};

}  // namespace webview2
