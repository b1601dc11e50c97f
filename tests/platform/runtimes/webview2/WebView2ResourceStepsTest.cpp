// Resource loads a scenario step plays: raised only when a filter takes the address
// and the resource's kind, and the owner's response (an empty 404, one given later
// through a deferral, or none) noted in the step's record.
#include "platform/runtimes/webview2/WebView2Scenarios.h"

#include "platform/runtimes/com/uComStream.h"
#include "platform/win/Messages.h"

#include <QJsonArray>

namespace webview2test {
namespace {

using TResourceHandler =
    TViewEventHandler<ICoreWebView2WebResourceRequestedEventHandler, ICoreWebView2WebResourceRequestedEventArgs>;

// As a filter's context this takes resources of any kind; the image below is raised through it.
constexpr COREWEBVIEW2_WEB_RESOURCE_CONTEXT kAll = 0;
constexpr COREWEBVIEW2_WEB_RESOURCE_CONTEXT kDocument = 1;
constexpr COREWEBVIEW2_WEB_RESOURCE_CONTEXT kStylesheet = 2;
constexpr COREWEBVIEW2_WEB_RESOURCE_CONTEXT kScript = 3;
constexpr COREWEBVIEW2_WEB_RESOURCE_CONTEXT kImage = 4;

class WebView2ResourceSteps : public WebView2Scenarios {};

// The step belongs to the browser named "first", Step's default. The context is stored as a
// number, the same one the handler reads back.
QJsonObject Load(const char* aUri, COREWEBVIEW2_WEB_RESOURCE_CONTEXT aContext) {
  return Step("web_resource", "requested", {{"uri", aUri}, {"context", aContext}});
}

TEST_F(WebView2ResourceSteps, RequestsReachTheOwnerPerFilterAndContextAndTheResponseSetIsRecorded) {
  QJsonObject late = Load("https://example.test/late.js", kScript);
  // Placed beside the step's arguments, not among them, which is why this step is built apart from
  // the others.
  late.insert(QStringLiteral("wait"), 5000);
  // The order matters: the checks at the end use these positions, 0 and 1 for app.js as script and
  // as document, 2 for the style sheet, 3 for the image and 4 for late.js.
  UseScenario({Load("https://example.test/app.js", kScript), Load("https://example.test/app.js", kDocument),
               Load("https://example.test/style.css", kStylesheet), Load("https://other.test/logo.png", kImage), late});
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  auto environment = Environment();
  // A filter needs both its address pattern and its kind to match, so app.js passes as a script
  // and not as a document. The second filter is open to any kind but bound to one host.
  ASSERT_EQ(browser.webView->AddWebResourceRequestedFilter(Wide(QStringLiteral("*.js")), kScript), com::S_OK);
  ASSERT_EQ(browser.webView->AddWebResourceRequestedFilter(Wide(QStringLiteral("https://other.test/*")), kAll),
            com::S_OK);

  QStringList seen;
  // Declared outside the handler, as the late answer needs both the event's arguments and the
  // deferral after the handler has returned.
  com::TComPtr<ICoreWebView2WebResourceRequestedEventArgs> held;
  com::TComPtr<ICoreWebView2Deferral> deferral;
  auto handler = com::MakeComObject<TResourceHandler>(
      [&](ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs* aArgs) {
        com::TComPtr<ICoreWebView2WebResourceRequest> request;
        EXPECT_EQ(aArgs->get_Request(request.Put()), com::S_OK);
        LPWSTR uri = nullptr;
        EXPECT_EQ(request->get_Uri(&uri), com::S_OK);
        const QString address = com::TakeTaskMemText(uri);
        // Starts at a value that is no context, so a getter that succeeded without writing would
        // show up in seen as -1.
        COREWEBVIEW2_WEB_RESOURCE_CONTEXT context = -1;
        EXPECT_EQ(aArgs->get_ResourceContext(&context), com::S_OK);
        seen.append(address + QLatin1Char(' ') + QString::number(context));
        // Three outcomes: app.js is answered at once, late.js is put off, and the image falls
        // through without a response.
        if (address.endsWith(QLatin1String("app.js"))) {
          // Blocked: an empty 404 in place of the network's answer.
          com::TComPtr<ICoreWebView2WebResourceResponse> response;
          // No content stream is given, which the record must show as 0 content bytes.
          EXPECT_EQ(environment->CreateWebResourceResponse(nullptr, 404, Wide(QStringLiteral("Not Found")),
                                                           Wide(QString()), response.Put()),
                    com::S_OK);
          EXPECT_EQ(aArgs->put_Response(response.Get()), com::S_OK);
        } else if (address.endsWith(QLatin1String("late.js"))) {
          // The arguments are lent for the length of the call; Retain keeps them so the response
          // can be set on them later.
          held = com::TComPtr<ICoreWebView2WebResourceRequestedEventArgs>::Retain(aArgs);
          EXPECT_EQ(aArgs->GetDeferral(deferral.Put()), com::S_OK);
        }
        return com::S_OK;
      });
  EventRegistrationToken token;
  // The filters and the handler are in place before Play, so the first step already finds them.
  ASSERT_EQ(browser.webView->add_WebResourceRequested(handler.Get(), &token), com::S_OK);
  Play(browser.webView);
  // late.js is the last step, so once its deferral is there the requests before it have been seen
  // too.
  ASSERT_TRUE(win::RunUntil([&] { return static_cast<bool>(deferral); }, kPumpMs));
  // Three of the five requests reach the handler; the document and the style sheet are missing
  // because no filter takes them.
  EXPECT_EQ(seen, (QStringList{QStringLiteral("https://example.test/app.js 3"),
                               QStringLiteral("https://other.test/logo.png 4"),
                               QStringLiteral("https://example.test/late.js 3")}));

  // The late answer: a served script, given after the handler returned.
  com::TComPtr<ICoreWebView2WebResourceResponse> served;
  ASSERT_EQ(environment->CreateWebResourceResponse(com::CreateStreamOnBytes("let x = 1;").Get(), 200,
                                                   Wide(QStringLiteral("OK")),
                                                   Wide(QStringLiteral("Content-Type: text/javascript")),
                                                   served.Put()),
            com::S_OK);
  // The response is set before Complete, which marks the end of the owner's answer.
  ASSERT_EQ(held->put_Response(served.Get()), com::S_OK);
  ASSERT_EQ(deferral->Complete(), com::S_OK);
  // Waits for the fifth record and also for its later note, which holds the answer given through
  // the deferral.
  const QJsonArray records = WaitForRecords(5, true);
  ASSERT_EQ(records.size(), 5);
  const auto raised = [&](int aIndex) {
    return records.at(aIndex).toObject().value("out").toObject().value("raised").toBool();
  };
  // Reads the first later note of a step. A missing note or key gives an undefined value, which
  // differs from a recorded null.
  const auto response = [&](int aIndex) {
    return records.at(aIndex).toObject().value("later").toArray().at(0).toObject().value("response");
  };
  EXPECT_TRUE(raised(0));
  EXPECT_FALSE(raised(1)) << "the script filter takes no document";
  EXPECT_FALSE(raised(2)) << "no filter takes the style sheet";
  EXPECT_TRUE(raised(3));
  EXPECT_TRUE(raised(4));
  const QJsonObject blocked = response(0).toObject();
  EXPECT_EQ(blocked.value("status_code").toInt(), 404);
  EXPECT_EQ(blocked.value("reason_phrase").toString(), QStringLiteral("Not Found"));
  EXPECT_EQ(blocked.value("content_bytes").toInt(), 0);
  // isNull is false for an undefined value, so this needs a later note that holds an explicit
  // null.
  EXPECT_TRUE(response(3).isNull()) << "no response set: the network's answer";
  const QJsonObject lateAnswer = response(4).toObject();
  EXPECT_EQ(lateAnswer.value("status_code").toInt(), 200);
  EXPECT_EQ(lateAnswer.value("headers").toString(), QStringLiteral("Content-Type: text/javascript"));
  // The script "let x = 1;" is 10 bytes long.
  EXPECT_EQ(lateAnswer.value("content_bytes").toInt(), 10);

  const QJsonArray filters = CallsTo(QStringLiteral("AddWebResourceRequestedFilter"));
  ASSERT_EQ(filters.size(), 2);
  EXPECT_EQ(filters.at(0).toObject().value("arguments").toObject().value("uri").toString(), QStringLiteral("*.js"));
  EXPECT_EQ(filters.at(0).toObject().value("arguments").toObject().value("resourceContext").toInt(), kScript);
  // One for app.js and one for late.js.
  EXPECT_EQ(CallsTo(QStringLiteral("put_Response")).size(), 2);

  // A filter goes once; a second removal finds none.
  ASSERT_EQ(browser.webView->RemoveWebResourceRequestedFilter(Wide(QStringLiteral("*.js")), kScript), com::S_OK);
  EXPECT_EQ(browser.webView->RemoveWebResourceRequestedFilter(Wide(QStringLiteral("*.js")), kScript),
            com::E_INVALIDARG);
  // Lets go of the event's arguments and the deferral before the controller is closed.
  held.Reset();
  deferral.Reset();
  (void)browser.controller->Close();
}

}  // namespace
}  // namespace webview2test
