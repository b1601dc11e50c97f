// A page loads a resource (its document, a script, an image, ...): when one of the
// owner's filters takes the address and the resource's kind, the owner may answer with
// a response of its own, now or later through a deferral; the answer is noted in the
// step's record.
#include "platform/runtimes/webview2/library/uCoreWebView.h"
#include "platform/runtimes/webview2/library/uWebResource.h"

#include <QRegularExpression>

namespace webview2::runtime {
namespace {

// The resource kind a filter for every kind names.
constexpr COREWEBVIEW2_WEB_RESOURCE_CONTEXT kAllContexts = 0;

// A filter's address: "*" stands for any run of characters, everything else for itself.
[[nodiscard]] bool FilterTakes(const QString& aPattern, const QString& aUri) {
  QString expression = QRegularExpression::escape(aPattern);
  expression.replace(QLatin1String("\\*"), QLatin1String(".*"));
  const QRegularExpression filter(QRegularExpression::anchoredPattern(expression),
                                  QRegularExpression::DotMatchesEverythingOption);
  return filter.match(aUri).hasMatch();
}

[[nodiscard]] QJsonValue ResponseRecord(ICoreWebView2WebResourceResponse* aResponse) {
  if (!aResponse) return QJsonValue();
  const auto* response = dynamic_cast<const TWebResourceResponse*>(aResponse);
  if (!response) return QStringLiteral("foreign");
  const TResponseData& data = response->Data();
  std::uint64_t size = 0;
  if (data.content) (void)data.content->GetSize(&size);
  return QJsonObject{{QStringLiteral("status_code"), data.statusCode},
                     {QStringLiteral("reason_phrase"), data.reasonPhrase},
                     {QStringLiteral("headers"), data.headers},
                     {QStringLiteral("content_bytes"), static_cast<qint64>(size)}};
}

}  // namespace

bool TCoreWebView::FiltersTake(const QString& aUri, COREWEBVIEW2_WEB_RESOURCE_CONTEXT aContext) const {
  return std::any_of(fResourceFilters.cbegin(), fResourceFilters.cend(), [&](const auto& aFilter) {
    return (aFilter.second == kAllContexts || aFilter.second == aContext) && FilterTakes(aFilter.first, aUri);
  });
}

// {"uri", "method", "headers", "context"}. "raised" in the record's out says whether a
// filter took the request; the later note gives the response the owner set ("response":
// null for the network's own answer).
bool TCoreWebView::StepWebResource(TStepCall& aCall) {
  const QJsonObject& arguments = aCall.Arguments();
  const QString uri = arguments.value(QLatin1String("uri")).toString();
  if (fClosed || uri.isEmpty()) return false;
  const COREWEBVIEW2_WEB_RESOURCE_CONTEXT context = arguments.value(QLatin1String("context")).toInt(1);
  const bool taken = FiltersTake(uri, context);
  aCall.Out(QStringLiteral("raised"), taken);
  if (!taken) return true;
  const auto args = com::MakeComObject<TWebResourceRequestedArgs>(
      TRequestData{uri, arguments.value(QLatin1String("method")).toString(QStringLiteral("GET")),
                   arguments.value(QLatin1String("headers")).toString(), {}},
      context);
  fWebResourceRequested.Raise(
      [&](ICoreWebView2WebResourceRequestedEventHandler* aHandler) { (void)aHandler->Invoke(this, args.Get()); });
  aCall.Out(QStringLiteral("open_deferrals"), args->Deferrals().Open());
  TWebResourceRequestedArgs* const answered = args.Get();
  AwaitAnswer(com::TComPtr<IUnknown>::Retain(static_cast<ICoreWebView2WebResourceRequestedEventArgs*>(args.Get())),
              args->Deferrals(), [answered, later = aCall.Later()] {
                later({{QStringLiteral("callback"), QStringLiteral("deferral")},
                       {QStringLiteral("call"), QStringLiteral("answered")},
                       {QStringLiteral("response"), ResponseRecord(answered->Response())}});
              });
  return true;
}

}  // namespace webview2::runtime
