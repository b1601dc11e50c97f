#include "platform/runtimes/chromium/browser/uCefViewsState.h"

namespace cef::views {

TViews& Views() {
  static TViews gViews;
  return gViews;
}

int ExchangeFocus(int aView) {
  TViews& views = Views();
  const std::lock_guard lock(views.Lock);
  return std::exchange(views.Focused, aView);
}

}  // namespace cef::views
