#pragma once
// The browsers fixture for the wrappers' tests: version offers set per test, the
// runtime objects a browser component wraps made straight from the stand-in, and the
// call log read per runtime object.
#include "platform/runtimes/webview2/WebView2Browsers.h"
#include "platform/runtimes/webview2/api/uWebView2Test.h"
#include "webview2/WVFakeLoader.h"
#include "webview2/WVRecordingEvents.h"

#include <QJsonObject>
#include <QStringList>

namespace webview2test {

class WVWrapperBrowsers : public WebView2Browsers {
 protected:
  // Objects of aKind made from now on answer versions 1 to aHighest but aMissing.
  static void OfferVersions(webview2::TVersionedKind aKind, int aHighest, int aMissing = 0);
  // The members called on aObject (an interface name such as "ICoreWebView2Settings")
  // since the log was last cleared, oldest first.
  [[nodiscard]] QStringList Calls(const QString& aObject) const;
  // The arguments of the last call of aMember on aObject; empty when there was none.
  [[nodiscard]] QJsonObject LastArguments(const QString& aObject, const QString& aMember) const;
  // A visual-hosting controller in the parent control; nullptr when none was made.
  [[nodiscard]] com::TComPtr<ICoreWebView2CompositionController> CompositionController();

  TFakeGlobalLoader fLoader;
  TCallRecord fRecord;
  TRecordingBrowserEvents fBrowserEvents{fRecord};
};

}  // namespace webview2test
