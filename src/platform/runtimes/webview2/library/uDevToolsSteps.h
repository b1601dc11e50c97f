#pragma once
// The DevTools calls a scripted page answers: the answer a scenario set for a method,
// else the page's own answer to each of the nine methods a binding calls (a snapshot,
// the document and its HTML, the history, and empty answers for the commands); any
// other method fails the way the protocol refuses a method it does not know.
#include "platform/runtimes/engine/uBrowserData.h"
#include "platform/runtimes/webview2/library/uCookies.h"
#include "platform/runtimes/webview2/library/uScenarioAnswers.h"
#include "platform/runtimes/webview2/library/uScriptSteps.h"

#include <QJsonObject>
#include <QString>

namespace webview2::runtime {

// The code a call of a method the page does not know completes with.
inline constexpr HRESULT kUnknownDevToolsMethod = com::E_INVALIDARG;

struct TDevToolsResult {
  HRESULT error = 0;
  QString json;
};

// The answer to aMethod with aParameters on the page; what the call does to the
// page's data happens here too (clearing an origin's cookies from aCookies).
[[nodiscard]] TDevToolsResult CallDevToolsMethod(const TBrowserAnswers& aAnswers, const QString& aMethod,
                                                 const QJsonObject& aParameters, const TPageContent& aPage,
                                                 const engine::TBrowserData& aHistory, TCookieJar& aCookies);

// The parameters' text as an object (empty for an empty text); false when it is none.
[[nodiscard]] bool ReadDevToolsParameters(const QString& aJson, QJsonObject& aParameters);

}  // namespace webview2::runtime
