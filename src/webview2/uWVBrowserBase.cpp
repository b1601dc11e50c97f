#include "webview2/uWVBrowserBase.h"

#include "webview2/uWVMiscFunctions.h"

namespace {

[[nodiscard]] bool AllowedInProfileName(QChar aChar) {
  const char16_t code = aChar.unicode();
  if (code > 0x7F) return false;
  if ((code >= u'0' && code <= u'9') || (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z')) return true;
  return QStringView(u" #$()+-.@_~").contains(aChar);
}

}  // namespace

TWVBrowserBase::TWVBrowserBase() : TargetCompatibleBrowserVersion(ExpectedRuntimeVersionText()) {
  FClearBrowsingDataCompletedHandler =
      com::MakeComObject<TCoreWebView2ClearBrowsingDataCompletedHandler>(static_cast<IWVBrowserEvents*>(this));
}

TWVBrowserBase::~TWVBrowserBase() {
  // First cut every link the runtime may still call through: a completion that
  // arrives after this reaches nobody.
  FOutstanding.DetachAll();
  FCoreWebView2PrintSettings.reset();
  FCoreWebView2Settings.reset();
  FCoreWebView2Environment.reset();
  FCoreWebView2.reset();
  FCoreWebView2Controller.reset();
  FCoreWebView2CompositionController.reset();
  // A menu entry the runtime still holds may be picked later: its handler no longer
  // reaches this component.
  DestroyMenuItemHandler();
  // The runtime may still hold the clearing delegate from a call that never ended.
  FClearBrowsingDataCompletedHandler->Detach();
  FClearBrowsingDataCompletedHandler.Reset();
}

bool TWVBrowserBase::Initialized() const {
  const auto ready = [](const auto& aWrapper) { return aWrapper && aWrapper->Initialized(); };
  return ready(FCoreWebView2Environment) && ready(FCoreWebView2) && ready(FCoreWebView2Settings) &&
         ready(FCoreWebView2Controller) && (!FUseCompositionController || ready(FCoreWebView2CompositionController));
}

wvstring TWVBrowserBase::UserDataFolder() const {
  return Initialized() ? FCoreWebView2Environment->UserDataFolder() : FUserDataFolder;
}

void TWVBrowserBase::SetProfileName(const wvstring& aValue) {
  wvstring name;
  name.reserve(aValue.size());
  for (const QChar character : aValue) {
    if (AllowedInProfileName(character)) name.append(character);
  }
  name.truncate(kWVMaxProfileNameLength);
  while (name.endsWith(u'.') || name.endsWith(u' ')) name.chop(1);
  FProfileName = name;
}

webview2::RECT TWVBrowserBase::Bounds() const {
  return Initialized() ? FCoreWebView2Controller->Bounds() : webview2::RECT{};
}

void TWVBrowserBase::SetBounds(const webview2::RECT& aValue) {
  if (Initialized()) FCoreWebView2Controller->SetBounds(aValue);
}

bool TWVBrowserBase::IsVisible() const { return Initialized() && FCoreWebView2Controller->IsVisible(); }

void TWVBrowserBase::SetIsVisible(bool aValue) {
  if (Initialized()) FCoreWebView2Controller->SetIsVisible(aValue);
}

bool TWVBrowserBase::SetFocus() {
  return Initialized() && FCoreWebView2Controller->MoveFocus(webview2::COREWEBVIEW2_MOVE_FOCUS_REASON_PROGRAMMATIC);
}
