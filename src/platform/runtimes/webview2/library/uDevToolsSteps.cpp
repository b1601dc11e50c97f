/*
 * Answers DevTools calls for a scripted page, as an HRESULT paired with JSON text.
 * ReadDevToolsParameters turns the parameters' text into the object that CallDevToolsMethod takes;
 * that method looks for a scenario's answer first and then builds the page's own. Clearing an
 * origin goes through ReadOriginClearing, which gives either the request or a refusal, and
 * OriginClearingResult, which words the outcome. No result is kept between calls, and of what
 * CallDevToolsMethod is given only the cookie jar can change.
 */
#include "platform/runtimes/webview2/library/uDevToolsSteps.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <mutex>

namespace webview2::runtime {

namespace {

// Fills an MHTML document with the page as its single part. The four values go in by one arg call,
// which replaces the markers in a single pass: a title or HTML that itself contains %1 stays as it
// is, where chained calls would fill it in.
[[nodiscard]] QJsonObject Snapshot(const TPageContent& aPage) {
  constexpr char kBoundary[] = "----MultipartBoundary--quill--";
  const QString mhtml =
      QStringLiteral(
          "From: <Saved by the browser>\r\nSnapshot-Content-Location: %1\r\nSubject: %2\r\nMIME-Version: 1.0\r\n"
          "Content-Type: multipart/related;\r\n\ttype=\"text/html\";\r\n\tboundary=\"%3\"\r\n\r\n"
          "--%3\r\nContent-Type: text/html\r\nContent-ID: <frame-main>\r\nContent-Transfer-Encoding: binary\r\n"
          "Content-Location: %1\r\n\r\n%4\r\n\r\n--%3--\r\n")
          .arg(aPage.url, aPage.title, QLatin1String(kBoundary), aPage.html);
  return {{QStringLiteral("data"), mhtml}};
}

[[nodiscard]] QJsonObject Document(const TPageContent& aPage) {
  return {{QStringLiteral("root"),
           QJsonObject{{QStringLiteral("nodeId"), 1},
                       {QStringLiteral("backendNodeId"), 1},
                       {QStringLiteral("nodeType"), 9},
                       {QStringLiteral("nodeName"), QStringLiteral("#document")},
                       {QStringLiteral("localName"), QString()},
                       {QStringLiteral("nodeValue"), QString()},
                       {QStringLiteral("childNodeCount"), 1},
                       {QStringLiteral("documentURL"), aPage.url},
                       {QStringLiteral("baseURL"), aPage.url}}}};
}

// Ids count from 1 while currentIndex counts from 0: with three entries and Current at 2, the ids
// are 1, 2 and 3 and the current entry is the one with id 3. A negative Current is reported as 0.
[[nodiscard]] QJsonObject History(const engine::TBrowserData& aHistory) {
  QJsonArray entries;
  for (qsizetype i = 0; i < aHistory.History.size(); ++i) {
    const engine::TNavigationEntry& entry = aHistory.History.at(i);
    entries.append(QJsonObject{{QStringLiteral("id"), i + 1},
                               {QStringLiteral("url"), entry.Url},
                               {QStringLiteral("userTypedURL"), entry.Url},
                               {QStringLiteral("title"), entry.Title},
                               {QStringLiteral("transitionType"), QStringLiteral("typed")}});
  }
  return {{QStringLiteral("currentIndex"), qMax<qsizetype>(aHistory.Current, 0)},
          {QStringLiteral("entries"), entries}};
}

[[nodiscard]] QString ObjectText(const QJsonObject& aObject) {
  return QString::fromUtf8(QJsonDocument(aObject).toJson(QJsonDocument::Compact));
}

}  // namespace

bool ReadOriginClearing(const QJsonObject& aParameters, TOriginClearing& aClearing, TDevToolsResult& aRefusal) {
  aClearing = {};
  aClearing.origin = QUrl(aParameters.value(QLatin1String("origin")).toString(), QUrl::StrictMode);
  QString error;
  // Both failures leave their text in error and fall to the refusal below. A file URL with an
  // empty host is refused here, before its storage types are read.
  if (!aClearing.origin.isValid() || aClearing.origin.host().isEmpty())
    error = QStringLiteral("Invalid origin");
  else if (engine::ReadSiteStores(aParameters.value(QLatin1String("storageTypes")).toString(), aClearing.asked, error))
    return true;
  aRefusal = {com::E_INVALIDARG, ObjectText({{QStringLiteral("code"), -32602}, {QStringLiteral("message"), error}})};
  return false;
}

TDevToolsResult OriginClearingResult(const TOriginClearing& aClearing, const QStringList& aFailures) {
  // Stores that failed and stores the engine leaves count the same: one failure "a" and one left
  // "b" give "Not cleared: a; b", and even a single left store makes the call fail.
  const QStringList notCleared = aFailures + aClearing.asked.Left;
  if (notCleared.isEmpty()) return {com::S_OK, QStringLiteral("{}")};
  return {com::E_FAIL, ObjectText({{QStringLiteral("code"), -32000},
                                   {QStringLiteral("message"),
                                    QStringLiteral("Not cleared: ") + notCleared.join(QLatin1String("; "))}})};
}

bool ReadDevToolsParameters(const QString& aJson, QJsonObject& aParameters) {
  aParameters = {};
  // Blank text means no parameters and succeeds, while "[]" is valid JSON but no object and fails
  // below; aParameters is then left empty.
  if (aJson.trimmed().isEmpty()) return true;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(aJson.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return false;
  aParameters = document.object();
  return true;
}

TDevToolsResult CallDevToolsMethod(const TBrowserAnswers& aAnswers, const QString& aMethod,
                                   const QJsonObject& aParameters, const TPageContent& aPage,
                                   const engine::TBrowserData& aHistory, TCookieJar& aCookies) {
  TOriginClearing clearing;
  TDevToolsResult refusal;
  const bool clearsOrigin = aMethod == QLatin1String("Storage.clearDataForOrigin");
  const bool clearable = clearsOrigin && ReadOriginClearing(aParameters, clearing, refusal);
  // Done before the scenario's answer is looked up, so the deletion is asked for even when that
  // answer is an error. A refused request deletes nothing.
  if (clearable && clearing.asked.Clear.contains(engine::TSiteStore::Cookies))
    (void)aCookies.Delete(clearing.origin, QString());
  // A scenario's answer wins over all that follows, including the refusal of a bad origin.
  if (const auto canned = aAnswers.DevToolsMethod(aMethod)) return {canned->error, JsonText(canned->value)};
  if (clearsOrigin) return clearable ? OriginClearingResult(clearing, {}) : refusal;
  // Commands that answer with nothing but their success.
  static const QStringList commands{QStringLiteral("Network.clearBrowserCache"),
                                    QStringLiteral("Network.emulateNetworkConditions"),
                                    QStringLiteral("Security.setIgnoreCertificateErrors"),
                                    QStringLiteral("Input.dispatchKeyEvent")};
  if (commands.contains(aMethod)) return {com::S_OK, QStringLiteral("{}")};
  if (aMethod == QLatin1String("Page.captureSnapshot")) return {com::S_OK, ObjectText(Snapshot(aPage))};
  if (aMethod == QLatin1String("DOM.getDocument")) return {com::S_OK, ObjectText(Document(aPage))};
  if (aMethod == QLatin1String("DOM.getOuterHTML"))
    return {com::S_OK, ObjectText({{QStringLiteral("outerHTML"), aPage.html}})};
  if (aMethod == QLatin1String("Page.getNavigationHistory")) return {com::S_OK, ObjectText(History(aHistory))};
  return {kUnknownDevToolsMethod,
          ObjectText({{QStringLiteral("code"), -32601},
                      {QStringLiteral("message"), QStringLiteral("'%1' wasn't found").arg(aMethod)}})};
}

}  // namespace webview2::runtime
