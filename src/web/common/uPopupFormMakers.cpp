/*
 * Keeps one maker function per popup engine in a static table and serves a shared factory that
 * looks the maker up at each call, so a later registration takes effect at once.
 */
#include "web/common/uPopupFormMakers.h"

#include <array>

namespace {

// Filled while the program loads, read on the main thread afterwards.
std::array<TPopupFormMaker, 3>& Makers() {
  // Being local to the function, the table is built on first use, so registrations from other
  // modules' static initializers find it ready, with null entries.
  static std::array<TPopupFormMaker, 3> Registered{};
  return Registered;
}

TCustomForm* Make(TPopupEngine aEngine, TComponent& aOwner) {
  // The enum value is the index, so a new engine needs a larger array.
  const TPopupFormMaker Maker = Makers()[static_cast<std::size_t>(aEngine)];
  return Maker != nullptr ? Maker(aOwner) : nullptr;
}

class TRegisteredPopupForms final : public IPopupFormFactory {
 public:
  TCustomForm* CreateCEFPopup(TComponent& aOwner) override { return Make(TPopupEngine::Chromium, aOwner); }
  TCustomForm* CreateIEPopup(TComponent& aOwner) override { return Make(TPopupEngine::Legacy, aOwner); }
  TCustomForm* CreateWV2Popup(TComponent& aOwner) override { return Make(TPopupEngine::WebView2, aOwner); }
};

}  // namespace

void RegisterPopupFormMaker(TPopupEngine aEngine, TPopupFormMaker aMaker) {
  Makers()[static_cast<std::size_t>(aEngine)] = aMaker;
}

IPopupFormFactory& RegisteredPopupForms() {
  static TRegisteredPopupForms Factory;
  return Factory;
}
