// The call log while a scenario plays: every answer the owner writes into the
// runtime's event arguments is logged with its value, beside its navigations, filter
// registrations and deferral completions.
#include "platform/runtimes/webview2/WebView2Scenarios.h"

#include "platform/win/Messages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <algorithm>

namespace webview2test {
namespace {

class WebView2CallLogSteps : public WebView2Scenarios {};

template <typename Handler, typename Args>
using THandler = TViewEventHandler<Handler, Args>;

// Five handlers each write an answer into their event's arguments: four are raised by the
// scenario's steps, the fifth by the test's own Navigate. Once all have run, the log is read and
// searched for each of those answers and for the calls the test made itself.
TEST_F(WebView2CallLogSteps, TheOwnersAnswersAreLoggedWithTheirArguments) {
  const QString file = fFolder.filePath(QStringLiteral("file.bin"));
  UseScenario({Step("new_window", "requested", {{"uri", "https://example.test/popup"}}),
               Step("download", "starting", {{"uri", "https://example.test/file.bin"}, {"content", "x"}}),
               Step("web_resource", "requested", {{"uri", "https://example.test/x.js"}, {"context", 3}}),
               Step("context_menu", "requested")});
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  auto environment = Environment();
  // Each registration overwrites the one token. That is enough here because the test removes no
  // handler.
  EventRegistrationToken token;
  // Returning the setter's result passes a failure back to the runtime as the handler's own
  // result. Handlers that make several calls check the earlier ones with EXPECT, since only the
  // last can be returned.
  auto starting = com::MakeComObject<
      THandler<ICoreWebView2NavigationStartingEventHandler, ICoreWebView2NavigationStartingEventArgs>>(
      [](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs* aArgs) { return aArgs->put_Cancel(1); });
  auto window = com::MakeComObject<
      THandler<ICoreWebView2NewWindowRequestedEventHandler, ICoreWebView2NewWindowRequestedEventArgs>>(
      [](ICoreWebView2*, ICoreWebView2NewWindowRequestedEventArgs* aArgs) { return aArgs->put_Handled(1); });
  auto download = com::MakeComObject<
      THandler<ICoreWebView2DownloadStartingEventHandler, ICoreWebView2DownloadStartingEventArgs>>(
      [&](ICoreWebView2*, ICoreWebView2DownloadStartingEventArgs* aArgs) {
        EXPECT_EQ(aArgs->put_ResultFilePath(Wide(file)), com::S_OK);
        return aArgs->put_Cancel(1);
      });
  auto resource = com::MakeComObject<
      THandler<ICoreWebView2WebResourceRequestedEventHandler, ICoreWebView2WebResourceRequestedEventArgs>>(
      [&](ICoreWebView2*, ICoreWebView2WebResourceRequestedEventArgs* aArgs) {
        // The order matters: the deferral is taken first, the response is set while it is open,
        // and Complete comes last to end the wait for an answer.
        com::TComPtr<ICoreWebView2Deferral> deferral;
        EXPECT_EQ(aArgs->GetDeferral(deferral.Put()), com::S_OK);
        com::TComPtr<ICoreWebView2WebResourceResponse> response;
        EXPECT_EQ(environment->CreateWebResourceResponse(nullptr, 404, Wide(QStringLiteral("Not Found")),
                                                         Wide(QString()), response.Put()),
                  com::S_OK);
        EXPECT_EQ(aArgs->put_Response(response.Get()), com::S_OK);
        return deferral->Complete();
      });
  auto menu = com::MakeComObject<
      THandler<ICoreWebView2ContextMenuRequestedEventHandler, ICoreWebView2ContextMenuRequestedEventArgs>>(
      [](ICoreWebView2*, ICoreWebView2ContextMenuRequestedEventArgs* aArgs) {
        EXPECT_EQ(aArgs->put_Handled(1), com::S_OK);
        return aArgs->put_SelectedCommandId(3);
      });
  // All handlers are in place before Navigate and Play, so no event can pass unheard.
  ASSERT_EQ(browser.webView->add_NavigationStarting(starting.Get(), &token), com::S_OK);
  ASSERT_EQ(browser.webView->add_NewWindowRequested(window.Get(), &token), com::S_OK);
  ASSERT_EQ(As<ICoreWebView2_4>(browser.webView)->add_DownloadStarting(download.Get(), &token), com::S_OK);
  ASSERT_EQ(browser.webView->add_WebResourceRequested(resource.Get(), &token), com::S_OK);
  ASSERT_EQ(As<ICoreWebView2_11>(browser.webView)->add_ContextMenuRequested(menu.Get(), &token), com::S_OK);
  // WebView2 raises WebResourceRequested only for addresses that match a filter; without this one
  // the resource handler would not run.
  ASSERT_EQ(browser.webView->AddWebResourceRequestedFilter(Wide(QStringLiteral("*")), 0), com::S_OK);
  ASSERT_EQ(browser.webView->Navigate(Wide(QStringLiteral("https://example.test/"))), com::S_OK);
  Play(browser.webView);
  (void)WaitForRecords(4, true);
  // The navigation is no step of the scenario, so its handler is awaited separately from the four
  // records. The log must not be read before both waits are over.
  ASSERT_TRUE(win::RunUntil([&] { return starting->Calls() == 1; }, kPumpMs));

  const QJsonArray log = CallLog();
  // Looks for at least one entry with this object, member and arguments; order and repeats do not
  // matter. A missing argument reads as undefined and so differs from the value asked for. Types
  // count too: put_Cancel(1) has to be logged as true, as a JSON number 1 would not match.
  const auto logged = [&](const char* aObject, const char* aMember, const QJsonObject& aArguments) {
    for (const QJsonValue& call : log) {
      const QJsonObject entry = call.toObject();
      if (entry.value("object").toString() != QLatin1String(aObject) ||
          entry.value("member").toString() != QLatin1String(aMember))
        continue;
      // Each argument named is there with its value (the entry may carry more).
      const QJsonObject arguments = entry.value("arguments").toObject();
      // With no arguments named, all_of holds over the empty list, so object and member alone
      // decide.
      const QStringList keys = aArguments.keys();
      if (std::all_of(keys.cbegin(), keys.cend(),
                      [&](const QString& aKey) { return arguments.value(aKey) == aArguments.value(aKey); }))
        return true;
    }
    return false;
  };
  // The whole log as text, printed if the first expectation fails.
  const QString all = QString::fromUtf8(QJsonDocument(log).toJson(QJsonDocument::Compact));
  EXPECT_TRUE(logged("ICoreWebView2", "Navigate", {{"uri", "https://example.test/"}})) << all.toStdString();
  EXPECT_TRUE(logged("ICoreWebView2", "AddWebResourceRequestedFilter", {{"uri", "*"}, {"resourceContext", 0}}));
  EXPECT_TRUE(logged("ICoreWebView2NavigationStartingEventArgs", "put_Cancel", {{"value", true}}));
  EXPECT_TRUE(logged("ICoreWebView2NewWindowRequestedEventArgs", "put_Handled", {{"value", true}}));
  EXPECT_TRUE(logged("ICoreWebView2DownloadStartingEventArgs", "put_ResultFilePath", {{"value", file}}));
  EXPECT_TRUE(logged("ICoreWebView2DownloadStartingEventArgs", "put_Cancel", {{"value", true}}));
  // The response is logged by its parts: the 404 and "Not Found" given to
  // CreateWebResourceResponse must show up in the entry for put_Response.
  EXPECT_TRUE(logged("ICoreWebView2WebResourceRequestedEventArgs", "put_Response",
                     {{"given", true}, {"statusCode", 404}, {"reasonPhrase", "Not Found"}}));
  // GetDeferral is called on the event's arguments but is looked up under the deferral's
  // interface.
  EXPECT_TRUE(logged("ICoreWebView2Deferral", "GetDeferral", {}));
  // One deferral was taken and this call completes it, so 0 are left open.
  EXPECT_TRUE(logged("ICoreWebView2Deferral", "Complete", {{"open", 0}}));
  EXPECT_TRUE(logged("ICoreWebView2ContextMenuRequestedEventArgs", "put_Handled", {{"value", true}}));
  EXPECT_TRUE(logged("ICoreWebView2ContextMenuRequestedEventArgs", "put_SelectedCommandId", {{"value", 3}}));
  (void)browser.controller->Close();
}

}  // namespace
}  // namespace webview2test
