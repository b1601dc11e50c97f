#include "platform/runtimes/webview2/library/uControllerOptions.h"

#include "platform/runtimes/webview2/library/uValues.h"

#include <algorithm>

namespace webview2::runtime {

namespace {
constexpr char kObject[] = "ICoreWebView2ControllerOptions";
}  // namespace

bool IsProfileName(const QString& aName) {
  return aName.size() <= 64 && std::all_of(aName.cbegin(), aName.cend(), [](QChar aChar) {
           return (aChar.isLetterOrNumber() && aChar.unicode() < 128) || aChar == u'-' || aChar == u'_';
         });
}

HRESULT TControllerOptions::get_ProfileName(LPWSTR* aValue) { return GiveText(fProfileName, aValue); }

HRESULT TControllerOptions::put_ProfileName(LPCWSTR aValue) {
  // The name becomes a folder under the user data folder: nothing may lead out of it.
  const QString name = TextOf(aValue);
  if (!IsProfileName(name)) return com::E_INVALIDARG;
  fProfileName = name;
  RecordCall(kObject, "put_ProfileName", {{QStringLiteral("value"), name}});
  return com::S_OK;
}

HRESULT TControllerOptions::get_IsInPrivateModeEnabled(BOOL* aValue) { return GiveFlag(fPrivate, aValue); }

HRESULT TControllerOptions::put_IsInPrivateModeEnabled(BOOL aValue) {
  return PutFlag(kObject, "put_IsInPrivateModeEnabled", fPrivate, aValue);
}

}  // namespace webview2::runtime
