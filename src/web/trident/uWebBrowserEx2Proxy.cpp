// The proxy of the URL layer, for every legacy browser of the process. The proxy's
// user and password are handed over as bytes and kept nowhere else: they reach no
// log and no text shown.
#include <QByteArray>

#include "foundation/uCodePages.h"
#include "platform/runtimes/webbrowser/api/uUrlLayer.h"
#include "web/trident/uWebBrowserEx2.h"
#include "web/trident/uWebBrowserRuntime.h"

using namespace webbrowser;

namespace {

constexpr int kCodePage1252 = 1252;

TUrlMkSetSessionOption SetSessionOption() {
  return reinterpret_cast<TUrlMkSetSessionOption>(trident::WebBrowserExport(kUrlMkSetSessionOptionName));
}

// A credential in code page 1252 for the option; nothing for an empty text or one
// that does not convert.
void SetCredential(TUrlMkSetSessionOption aSetOption, std::uint32_t aOption, const QString& aValue) {
  QByteArray bytes;
  if (aValue.isEmpty() || !WideToBytes(aValue, kCodePage1252, bytes, 0)) return;
  (void)aSetOption(aOption, bytes.constData(), static_cast<std::uint32_t>(bytes.size()), 0);
  bytes.fill('\0');
}

}  // namespace

bool TWebBrowserEx2::UseProxy(const QString& aAddress, int aPort, const QString& aUsername,
                              const QString& aPassword, const QString& aByPassList) {
  if (aAddress.isEmpty() || aPort <= 0) return false;
  const TUrlMkSetSessionOption setOption = SetSessionOption();
  if (!setOption) return false;
  SetCredential(setOption, INTERNET_OPTION_PROXY_USERNAME, aUsername);
  SetCredential(setOption, INTERNET_OPTION_PROXY_PASSWORD, aPassword);
  QByteArray proxy;
  if (!WideToBytes(aAddress + QLatin1Char(':') + QString::number(aPort), kCodePage1252, proxy, 0)) return false;
  QByteArray bypass;
  if (!aByPassList.isEmpty() && !WideToBytes(aByPassList, kCodePage1252, bypass, 0)) bypass.clear();
  const INTERNET_PROXY_INFO info{INTERNET_OPEN_TYPE_PROXY, proxy.constData(), bypass.constData()};
  return com::Succeeded(setOption(INTERNET_OPTION_PROXY, &info, sizeof info, 0));
}

void TWebBrowserEx2::ResetProxySettings() {
  const TUrlMkSetSessionOption setOption = SetSessionOption();
  if (!setOption) return;
  (void)setOption(INTERNET_OPTION_SETTINGS_CHANGED, nullptr, 0, 0);
  (void)setOption(INTERNET_OPTION_REFRESH, nullptr, 0, 0);
}
