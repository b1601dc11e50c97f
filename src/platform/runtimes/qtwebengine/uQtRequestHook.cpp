#include "platform/runtimes/qtwebengine/uQtRequestHook.h"

#include <QJsonObject>
#include <QUrl>
#include <QWebEngineUrlRequestInfo>
#include <memory>

#include "platform/runtimes/qtwebengine/uQtBrowserPage.h"
#include "platform/runtimes/qtwebengine/uQtBrowserWindow.h"
#include "platform/runtimes/qtwebengine/uQtNestedWait.h"
#include "platform/runtimes/qtwebengine/uQtWebEngineBackend.h"

namespace qtengine {
namespace {

// The runtime's answers of before-resource-load.
constexpr int CCancel = 0;
constexpr int CContinueLater = 2;
// The runtime's referrer policy that sends none.
constexpr int CNoReferrer = 7;

// The engine takes an empty Referer as "send none".
void RemoveReferrer(QWebEngineUrlRequestInfo& aInfo) { aInfo.setHttpHeader("Referer", QByteArray()); }

// What the owner left in the request: its headers, its referrer and a new address.
void Apply(QWebEngineUrlRequestInfo& aInfo, const QJsonObject& aRequest) {
  const QJsonObject headers = aRequest.value(QLatin1String("headers")).toObject();
  for (auto each = headers.constBegin(); each != headers.constEnd(); ++each)
    aInfo.setHttpHeader(each.key().toUtf8(), each.value().toString().toUtf8());
  const QString referrer = aRequest.value(QLatin1String("referrer_url")).toString();
  if (aRequest.value(QLatin1String("referrer_policy")).toInt() == CNoReferrer)
    RemoveReferrer(aInfo);
  else if (!referrer.isEmpty())
    aInfo.setHttpHeader("Referer", referrer.toUtf8());
  const QUrl url(aRequest.value(QLatin1String("url")).toString());
  if (url.isValid() && !url.isEmpty() && url != aInfo.requestUrl()) aInfo.redirect(url);
}

}  // namespace

TQtRequestHook::TQtRequestHook(int aBrowser, TSignalRelay& aRelay, TKeptAnswers& aAnswers,
                               std::function<TRequestValues()> aValues,
                               std::function<QByteArray(const QUrl&)> aSentForm, QObject* aParent)
    : QWebEngineUrlRequestInterceptor(aParent),
      FBrowser(aBrowser),
      FRelay(aRelay),
      FAnswers(aAnswers),
      FValues(std::move(aValues)),
      FSentForm(std::move(aSentForm)) {}

void TQtRequestHook::interceptRequest(QWebEngineUrlRequestInfo& aInfo) {
  const TRequestValues values = FValues ? FValues() : TRequestValues();
  if (values.Offline) {
    aInfo.block(true);
    return;
  }
  if (values.DoNotTrack) aInfo.setHttpHeader("DNT", "1");
  // A referrer the owner set does not outlive the context's "none".
  const auto keepValues = [&] {
    if (!values.SendReferrer) RemoveReferrer(aInfo);
  };

  // The handler's answer comes after its member returned; a handler that answers
  // later continues or cancels through the callback it was handed. The page (and
  // this hook with it) can close while the main thread waits: after the waits only
  // the answers, which outlive it, are used.
  TKeptAnswers& answers = FAnswers;
  const TKeptAnswers::TOpen held = answers.Open(FBrowser);
  const auto answered = std::make_shared<TNestedAnswer>();
  const QString url = aInfo.requestUrl().toString();
  const bool navigation = aInfo.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame ||
                          aInfo.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeSubFrame;
  QJsonObject request{{"url", url}, {"method", QString::fromLatin1(aInfo.requestMethod())}};
  if (aInfo.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame && FSentForm)
    if (const QByteArray body = FSentForm(aInfo.requestUrl()); !body.isEmpty() && aInfo.requestMethod() == "POST")
      request.insert(QStringLiteral("post_data"), QString::fromLatin1(body.toBase64()));
  const bool raised = FRelay.Raise(
      FBrowser, engine::TStepThread::IO, QStringLiteral("resource_request"), QStringLiteral("on_before_resource_load"),
      {{"request", request},
       {"is_navigation", navigation ? 1 : 0},
       {"is_download", 0},
       {"request_initiator", aInfo.initiator().toString()}},
      [answered](const engine::TStepRecord& aRecord) {
        answered->Answer(QJsonObject{{"delivered", aRecord.Delivered},
                                     {"answer", aRecord.Answer.toInt(1)},
                                     {"request", aRecord.Out.value(QLatin1String("request"))}});
      },
      held.Index);
  const bool inTime = raised && answered->Wait(CAnswerWaitMs) == TNestedAnswer::TEnd::Answered;
  const QJsonObject record = answered->Value().toJsonObject();
  if (!inTime || !record.value(QLatin1String("delivered")).toBool()) {
    answers.Close(held.Index);
    keepValues();
    return;
  }
  int answer = record.value(QLatin1String("answer")).toInt();
  if (answer == CContinueLater) {
    const bool called = held.Answer->Wait(CHeldWaitMs) == TNestedAnswer::TEnd::Answered;
    answer = called && held.Answer->Value().toJsonObject().value(QLatin1String("call")).toString() == "cont"
                 ? 1
                 : CCancel;
  }
  answers.Close(held.Index);
  if (answer == CCancel) {
    aInfo.block(true);
    return;
  }
  Apply(aInfo, record.value(QLatin1String("request")).toObject());
  keepValues();
}


void TQtWebEngineBackend::ConnectRequests(int aBrowser, TQtBrowserWindow& aWindow) {
  TQtBrowserPage& page = aWindow.Page();
  // The context is read for each request: the owner may move the browser's data on.
  const auto values = [this, aBrowser] {
    const std::optional<engine::TBrowserData> data = FBrowsers.Find(aBrowser);
    return RequestValues(data ? data->RequestContext : 0);
  };
  page.setUrlRequestInterceptor(
      std::make_unique<TQtRequestHook>(
          aBrowser, FRelay, FAnswers, values,
          [this, aBrowser](const QUrl& aUrl) { return FRenderFeed.TakeSentForm(aBrowser, aUrl); }, &page)
          .release());  // owned by the page
  FDownloads.Watch(aBrowser, page);
}

}  // namespace qtengine
