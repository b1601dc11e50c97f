// The wrapper's navigation (private mode, the Do-Not-Track header, the customised
// home page) and its queries of the control's state.
#include "web/trident/uWebBrowserEx2.h"

using namespace webbrowser;

namespace {

// No history, nothing read from or written to the cache.
constexpr std::int32_t kPrivateNavigation = navNoHistory | navNoReadFromCache | navNoWriteToCache;

// The pointer borrows the string's own buffer, so it is valid only while that string lives
// unchanged.
LPCWSTR Wide(const QString& aText) { return reinterpret_cast<LPCWSTR>(aText.utf16()); }

}  // namespace

// Gives a header for both settings; GoHome uses it only when the setting is on and otherwise sends
// none.
QString TWebBrowserEx2::DoNotTrackHeader() const {
  return FDoNotTrack ? QStringLiteral("DNT: 1\r\n") : QStringLiteral("DNT: 0\r\n");
}

bool TWebBrowserEx2::NavigateToURI(const QString& aURI, const QString& aHeaders, bool aForcedPrivateMode) {
  const auto control = ControlInterface();
  if (!control) return false;
  const TVariant notGiven = TVariant::NotGiven();
  const TVariant headers = aHeaders.isEmpty() ? TVariant::NotGiven() : TVariant::Text(aHeaders);
  // The object's own private mode counts only while it is allowed; a forced call needs neither
  // field.
  const bool privately = (FAllowPrivateMode && FPrivateMode) || aForcedPrivateMode;
  const TVariant flags = privately ? TVariant::I4(kPrivateNavigation) : TVariant::NotGiven();
  // Success means that the control accepted the request, not that the page has loaded.
  return com::Succeeded(control->Navigate(Wide(aURI), &flags, &notGiven, &notGiven, &headers));
}

// Forced private so that the blank page leaves no history entry.
bool TWebBrowserEx2::NavigateToBlank() { return NavigateToURI(QStringLiteral("about:blank"), QString(), true); }

void TWebBrowserEx2::GoHome() {
  if (!FUseCustomizedHome) {
    TCustomWebBrowser::GoHome();
    return;
  }
  (void)NavigateToURI(FCustomizedHome, FDoNotTrack ? DoNotTrackHeader() : QString(), false);
}

bool TWebBrowserEx2::Occupied() {
  const auto control = ControlInterface();
  if (!control) return false;
  TVariant busy;
  // A control that cannot be asked counts as free.
  if (com::Failed(control->Invoke(DISPID_BUSY, DISPATCH_PROPERTYGET, nullptr, 0, &busy))) return false;
  if (busy.AsBool()) return true;
  TVariant state;
  if (com::Failed(control->Invoke(DISPID_READYSTATE, DISPATCH_PROPERTYGET, nullptr, 0, &state))) return false;
  // Not busy is not enough: a page still short of the complete state keeps the browser occupied.
  return state.AsInt() != READYSTATE_COMPLETE;
}

bool TWebBrowserEx2::CanUnload() {
  TVariant answer;
  // When the command cannot be run there is nobody to object, so unloading is allowed.
  if (!ExecEnabled(OLECMDID_ONUNLOAD, OLECMDEXECOPT_DODEFAULT, TVariant::Null(), answer)) return true;
  // A page that gives no answer does not refuse.
  if (answer.Type() != VT_BOOL && answer.Type() != VT_I4) return true;
  return answer.AsBool();
}
