#pragma once
// The DevTools calls a scripted page answers: the answer a scenario set for a method,
// else the page's own answer to each of the nine methods a binding calls (a snapshot,
// the document and its HTML, the history, and empty answers for the commands; clearing
// an origin's stores answers as the engine's page does); any other method fails the
// way the protocol refuses a method it does not know.
#include "platform/runtimes/engine/uBrowserData.h"
#include "platform/runtimes/engine/uSiteStores.h"
#include "platform/runtimes/webview2/library/uCookies.h"
#include "platform/runtimes/webview2/library/uScenarioAnswers.h"
#include "platform/runtimes/webview2/library/uScriptSteps.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>

namespace webview2::runtime {

// The code a call of a method the page does not know completes with.
inline constexpr HRESULT kUnknownDevToolsMethod = com::E_INVALIDARG;

struct TDevToolsResult {
  HRESULT error = 0;
  QString json;
};

// The answer to aMethod with aParameters on the page; what the call does to the
// page's data happens here too (clearing an origin's cookies from aCookies: a scripted
// page keeps no other store of a site).
[[nodiscard]] TDevToolsResult CallDevToolsMethod(const TBrowserAnswers& aAnswers, const QString& aMethod,
                                                 const QJsonObject& aParameters, const TPageContent& aPage,
                                                 const engine::TBrowserData& aHistory, TCookieJar& aCookies);

// What "Storage.clearDataForOrigin" asks of the page.
struct TOriginClearing {
  QUrl origin;
  engine::TSiteStoresAsked asked;
};
// The origin and storage types of the parameters; false, with the answer the call
// gets, for an origin without a host or storage types the engine does not know.
[[nodiscard]] bool ReadOriginClearing(const QJsonObject& aParameters, TOriginClearing& aClearing,
                                      TDevToolsResult& aRefusal);
// The answer once the page is done: an error naming each store not cleared (aFailures
// and what the engine leaves), else success.
[[nodiscard]] TDevToolsResult OriginClearingResult(const TOriginClearing& aClearing, const QStringList& aFailures);

// The parameters' text as an object (empty for an empty text); false when it is none.
[[nodiscard]] bool ReadDevToolsParameters(const QString& aJson, QJsonObject& aParameters);

}  // namespace webview2::runtime
