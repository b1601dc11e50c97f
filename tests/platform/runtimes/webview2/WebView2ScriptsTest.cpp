/*
 * Tests what a page gives back to its host: answers to scripts and replies to web messages. A
 * scenario holds canned answers per browser, and where none fits, the page's own answer is
 * expected. Results and replies arrive from the message loop, so the tests make a call, pump, and
 * then compare. The call log is read at the end of two tests to show that calls were noted whether
 * or not they were answered.
 */
#include "platform/runtimes/webview2/WebView2Answers.h"

#include <QUrl>

namespace webview2test {
namespace {

using TMessageHandler =
    TViewEventHandler<ICoreWebView2WebMessageReceivedEventHandler, ICoreWebView2WebMessageReceivedEventArgs>;
using TStartingHandler =
    TViewEventHandler<ICoreWebView2NavigationStartingEventHandler, ICoreWebView2NavigationStartingEventArgs>;

// E_FAIL as an unsigned literal, cast because HRESULT is signed. The scenario below carries the
// same code as a positive double, 2147500037, since JSON numbers have no HRESULT type.
constexpr HRESULT kScriptFailure = static_cast<HRESULT>(0x80004005u);

class WebView2Scripts : public WebView2Answers {};

TEST_F(WebView2Scripts, ScriptsGetTheirCannedAnswerTheBrowsersDefaultOrNullLaterFromTheLoop) {
  // The fourth step names no script and so serves as the first browser's default. The last
  // argument of a step is the answer; the step for "broken(" gives an error code instead.
  UseScenario({AnswerStep("first", "script", "execute_script", {{QStringLiteral("script"), QStringLiteral("1 + 1")}},
                          2),
              AnswerStep("first", "script", "execute_script",
                         {{QStringLiteral("script"), QStringLiteral("document.title")}}, QStringLiteral("Canned")),
              AnswerStep("first", "script", "execute_script",
                         {{QStringLiteral("script"), QStringLiteral("broken(")},
                          {QStringLiteral("error"), static_cast<double>(0x80004005u)}}),
              AnswerStep("first", "script", "execute_script", {}, QJsonObject{{QStringLiteral("any"), true}}),
              AnswerStep("second", "script", "execute_script",
                         {{QStringLiteral("script"), QStringLiteral("1 + 1")}}, QJsonArray{3, QStringLiteral("x")})},
              {}, 2);
  // The order of creation ties a browser to its scenario name, so the first one made plays "first"
  // and the next plays "second".
  TBrowser first = Browser();
  TBrowser second = Browser();
  TBrowser third = Browser();  // past the scenario's browsers: the page's own answers
  ASSERT_TRUE(first.webView && second.webView && third.webView);

  struct TCase {
    TBrowser* browser;
    const char* script;
    HRESULT error;
    // The answer as compact JSON text: a string keeps its quotes, and no result reads as "null".
    const char* json;
  } const cases[] = {
      {&first, "1 + 1", com::S_OK, "2"},
      {&first, "document.title", com::S_OK, "\"Canned\""},
      {&first, "broken(", kScriptFailure, "null"},
      {&first, "anything else", com::S_OK, "{\"any\":true}"},
      {&second, "1 + 1", com::S_OK, "[3,\"x\"]"},
      {&second, "anything else", com::S_OK, "null"},
      {&third, "1 + 1", com::S_OK, "null"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.script);
    // The same script gives different results per browser: "1 + 1" is 2 in the first, an array in
    // the second and null in the third.
    const TTextAnswer answer = Script(*c.browser->webView, QLatin1String(c.script));
    EXPECT_EQ(answer.error, c.error);
    EXPECT_EQ(answer.json, QLatin1String(c.json));
  }
  // Without a handler the script still runs; a null script is refused.
  EXPECT_EQ(first.webView->ExecuteScript(Wide(QStringLiteral("1 + 1")), nullptr), com::S_OK);
  EXPECT_EQ(first.webView->ExecuteScript(nullptr, nullptr), com::E_INVALIDARG);
  const QJsonArray log = CallLog();
  // Counts "document.title" because it ran a single time, while "1 + 1" was sent to three browsers
  // and once more without a handler.
  const auto logged = std::count_if(log.cbegin(), log.cend(), [](const QJsonValue& aCall) {
    return aCall[QLatin1String("member")] == QLatin1String("ExecuteScript") &&
           aCall[QLatin1String("arguments")][QLatin1String("javaScript")] == QLatin1String("document.title");
  });
  EXPECT_EQ(logged, 1);
}

TEST_F(WebView2Scripts, TheFixedScriptsAnswerWithThePagesHtmlAndTextAndReloadIt) {
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  // The text has a plus, a percent sign, an ampersand and blanks, the characters where URI
  // encodings are most easily mixed up.
  const QString html =
      QStringLiteral("<html><head><title>Sums</title></head><body><p>C++ &amp; a+b = 100%</p></body></html>");
  Load(*browser.webView, [&] { return browser.webView->NavigateToString(Wide(html)); });

  // The answers are JSON texts of encodeURI's result: "+" stays, "%" and blanks are encoded.
  const auto decoded = [](const TTextAnswer& aAnswer) {
    EXPECT_EQ(aAnswer.error, com::S_OK);
    EXPECT_TRUE(aAnswer.json.startsWith(QLatin1Char('"'))) << aAnswer.json.toStdString();
    // Drops the two quotes: a JSON text of 8 characters leaves the 6 between them. Nothing else
    // needs unescaping, because encodeURI turns quotes and backslashes into percent codes.
    const QString encoded = aAnswer.json.mid(1, aAnswer.json.size() - 2);
    EXPECT_FALSE(encoded.contains(QLatin1Char(' ')));
    // Percent decoding leaves "+" alone instead of reading it as a blank, so "C++" survives.
    return QUrl::fromPercentEncoding(encoded.toUtf8());
  };
  const TTextAnswer outer = Script(*browser.webView, QStringLiteral("encodeURI(document.documentElement.outerHTML);"));
  EXPECT_EQ(decoded(outer), html);
  // Looks at the raw answer, since the decoded text would be the same if the plus signs had been
  // encoded.
  EXPECT_TRUE(outer.json.contains(QLatin1String("C++"))) << outer.json.toStdString();
  const TTextAnswer text = Script(*browser.webView, QStringLiteral("encodeURI(document.body.textContent);"));
  EXPECT_EQ(decoded(text), QStringLiteral("C++ &amp; a+b = 100%"));
  EXPECT_EQ(Script(*browser.webView, QStringLiteral("window.print();")).json, QStringLiteral("null"));

  // A page served by address has a document made from its title.
  ServePages({QJsonObject{{QStringLiteral("url"), QStringLiteral("https://example.test/")},
                          {QStringLiteral("title"), QStringLiteral("A <b> page")}}});
  Load(*browser.webView, [&] { return browser.webView->Navigate(Wide(QStringLiteral("https://example.test/"))); });
  const QString page =
      decoded(Script(*browser.webView, QStringLiteral("encodeURI(document.documentElement.outerHTML);")));
  // The angle brackets of the title come back as entities, so the title cannot open an element in
  // the page made from it.
  EXPECT_TRUE(page.contains(QLatin1String("<title>A &lt;b&gt; page</title>"))) << page.toStdString();

  // Registered after both loads, so the count covers the reload alone.
  int starts = 0;
  auto starting = com::MakeComObject<TStartingHandler>([&](ICoreWebView2*, ICoreWebView2NavigationStartingEventArgs*) {
    ++starts;
    return com::S_OK;
  });
  EventRegistrationToken token;
  ASSERT_EQ(browser.webView->add_NavigationStarting(starting.Get(), &token), com::S_OK);
  EXPECT_EQ(Script(*browser.webView, QStringLiteral("location.reload(true);")).json, QStringLiteral("null"));
  // The script itself answers null; the reload shows as a navigation that starts from the loop.
  EXPECT_TRUE(win::RunUntil([&] { return starts == 1; }, kPumpMs));
}

TEST_F(WebView2Scripts, APageRepliesToTheMessagesItsScenarioAnswersAndTakesAnyOther) {
  // Two answered messages, one an object and one a string. They are matched as JSON values, so the
  // blank after the colon in the posted text makes no difference.
  UseScenario({AnswerStep("first", "web_message", "reply",
                         {{QStringLiteral("message"), QJsonObject{{QStringLiteral("ask"), QStringLiteral("ping")}}}}),
              AnswerStep("first", "web_message", "reply", {{QStringLiteral("message"), QStringLiteral("hello")}})});
  TBrowser browser = Browser();
  ASSERT_TRUE(browser.webView);
  int received = 0;
  auto handler = com::MakeComObject<TMessageHandler>([&](ICoreWebView2* aSender,
                                                         ICoreWebView2WebMessageReceivedEventArgs* aArgs) {
    EXPECT_EQ(aSender, browser.webView.Get());
    EXPECT_NE(aArgs, nullptr);
    ++received;
    return com::S_OK;
  });
  EventRegistrationToken token;
  ASSERT_EQ(browser.webView->add_WebMessageReceived(handler.Get(), &token), com::S_OK);

  struct TCase {
    bool json;
    const char* message;
    HRESULT result;
    // How many replies the message must bring: 1 when the scenario answers it, 0 when it is taken
    // without a reply or refused.
    int replies;
  } const cases[] = {
      {true, "{\"ask\": \"ping\"}", com::S_OK, 1},
      {false, "hello", com::S_OK, 1},
      {true, "\"hello\"", com::S_OK, 1},  // the same message, as JSON
      {false, "something else", com::S_OK, 0},
      {true, "{\"ask\": \"other\"}", com::S_OK, 0},
      {true, "{not json", com::E_INVALIDARG, 0},
      {true, "1 2", com::E_INVALIDARG, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.message);
    // The counter runs on through the cases, so each is judged by its growth: the third starts at
    // 2 and must end at 3.
    const int before = received;
    const QString message = QLatin1String(c.message);
    EXPECT_EQ(c.json ? browser.webView->PostWebMessageAsJson(Wide(message))
                     : browser.webView->PostWebMessageAsString(Wide(message)),
              c.result);
    // Checked before any pumping, so a reply raised during the post itself would be caught here.
    EXPECT_EQ(received, before) << "replied inside the call";
    (void)win::RunUntil([&] { return received == before + c.replies; }, kPumpMs);
    // Nothing more comes after the replies.
    (void)win::ProcessMessages();
    // When no reply is due the wait above ends at once, so it is the extra pass over the messages
    // that would bring in an unwanted one.
    EXPECT_EQ(received, before + c.replies);
  }
  EXPECT_EQ(browser.webView->PostWebMessageAsString(nullptr), com::E_INVALIDARG);
  const QJsonArray log = CallLog();
  // A message the scenario has no reply for is still written to the call log.
  EXPECT_TRUE(std::any_of(log.cbegin(), log.cend(), [](const QJsonValue& aCall) {
    return aCall[QLatin1String("member")] == QLatin1String("PostWebMessageAsString") &&
           aCall[QLatin1String("arguments")][QLatin1String("webMessageAsString")] == QLatin1String("something else");
  }));
}

}  // namespace
}  // namespace webview2test
