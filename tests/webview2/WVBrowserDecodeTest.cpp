// What the owner gets from the page-reading scripts and the MHTML snapshot: the
// page's text exactly as the page holds it ("+" included), and the "data" member.
#include "webview2/WVBrowserFixture.h"

#include "platform/win/Messages.h"

#include <QJsonArray>
#include <QJsonObject>
#include <optional>

namespace webview2test {
namespace {

constexpr webview2::HRESULT kFail = static_cast<webview2::HRESULT>(0x80004005u);

// What one event call delivered. Equality compares both members, so a case expecting {false, {}}
// also requires the text to be empty.
struct TDecoded {
  bool result = false;
  QString text;
  bool operator==(const TDecoded&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TDecoded for a failed comparison to print the text.
void PrintTo(const TDecoded& aDecoded, std::ostream* aOut) {
  *aOut << (aDecoded.result ? "true, " : "false, ") << aDecoded.text.toStdString();
}

class WVBrowserDecode : public WVBrowserFixture {
 protected:
  void Hear(TWVBrowser& aBrowser) {
    aBrowser.OnRetrieveHTMLCompleted = [this](TWVBrowserBase&, bool aResult, const wvstring& aHTML) {
      fHTML = TDecoded{aResult, aHTML};
    };
    aBrowser.OnRetrieveTextCompleted = [this](TWVBrowserBase&, bool aResult, const wvstring& aText) {
      fText = TDecoded{aResult, aText};
    };
  }
  // The decoded answer of the page's own reading script aScript, run with aID.
  [[nodiscard]] std::optional<TDecoded> Retrieved(const QString& aScript, std::int32_t aID,
                                                  std::optional<TDecoded>& aHeard) {
    // An answer left from an earlier call would end the wait below at once.
    aHeard.reset();
    EXPECT_TRUE(fBrowser->CoreWebView2()->ExecuteScript(aScript, aID, fBrowser.get(),
                                                        &fBrowser->OutstandingCompletions()));
    // After a timeout the slot is still empty, and an empty optional is unequal to a TDecoded, so
    // the caller's comparison fails too.
    EXPECT_TRUE(win::RunUntil([&] { return aHeard.has_value(); }, kPumpMs));
    return aHeard;
  }

  std::optional<TDecoded> fHTML;
  std::optional<TDecoded> fText;
};

// The completion as the runtime's delegate hands it over, for both reading scripts.
TEST_F(WVBrowserDecode, AResultIsTheJsonStringPercentDecodedAsUtf8WithPlusKept) {
  // The case "quotes of the page stay" fixes the order of decoding: the JSON quotes come off
  // first, leaving %22quoted%22, and the percent pairs are decoded after that. The other way round
  // the JSON would hold bare quotes inside a string and not parse. In K%C3%B6ln the bytes C3 B6
  // are the UTF-8 form of U+00F6.
  struct TCase {
    const char* name;
    webview2::HRESULT code;
    QString json;
    TDecoded heard;
  } const cases[] = {
      {"a failed script", kFail, QStringLiteral("\"text\""), {false, {}}},
      {"an empty text", com::S_OK, QStringLiteral("\"\""), {false, {}}},
      {"no value", com::S_OK, QStringLiteral("null"), {false, {}}},
      {"nothing at all", com::S_OK, QString(), {false, {}}},
      {"the quotes go", com::S_OK, QStringLiteral("\"%3Cp%3Ehi%3C/p%3E\""), {true, QStringLiteral("<p>hi</p>")}},
      {"quotes of the page stay", com::S_OK, QStringLiteral("\"%22quoted%22\""), {true, QStringLiteral("\"quoted\"")}},
      {"plus signs stay", com::S_OK, QStringLiteral("\"C++%20and%20a+b\""), {true, QStringLiteral("C++ and a+b")}},
      {"a script", com::S_OK, QStringLiteral("\"if(a+b%3E1)%7Bx++%7D\""), {true, QStringLiteral("if(a+b>1){x++}")}},
      {"UTF-8 sequences", com::S_OK, QStringLiteral("\"K%C3%B6ln%20%E2%82%AC%20%F0%9F%98%80\""),
       {true, QStringLiteral("K\u00f6ln \u20ac \U0001F600")}},
      {"JSON escapes", com::S_OK, QStringLiteral("\"a\\nb\\\"c\\u00e9\""), {true, QStringLiteral("a\nb\"c\u00e9")}},
      {"a stray percent", com::S_OK, QStringLiteral("\"100%\""), {true, QStringLiteral("100%")}},
  };
  TWVBrowser& browser = NewBrowser();
  Hear(browser);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    fHTML.reset();
    fText.reset();
    // QString::utf16 points to an empty text even for a null QString, so the null pointer of
    // "nothing at all" has to be chosen by hand. Otherwise the pointer borrows the buffer of
    // c.json.
    const auto json = reinterpret_cast<webview2::LPCWSTR>(c.json.isNull() ? nullptr : c.json.utf16());
    // The ID picks the event: 10001 ends in OnRetrieveHTMLCompleted, 10002 in
    // OnRetrieveTextCompleted. The runtime gets S_OK even for a failed script; the owner learns of
    // the failure through false.
    EXPECT_EQ(browser.HandleExecuteScriptCompleted(c.code, json, 10001), com::S_OK);
    EXPECT_EQ(browser.HandleExecuteScriptCompleted(c.code, json, 10002), com::S_OK);
    ASSERT_TRUE(fHTML && fText);
    EXPECT_EQ(*fHTML, c.heard) << fHTML->text.toStdString();
    EXPECT_EQ(*fText, c.heard) << fText->text.toStdString();
  }
}

TEST_F(WVBrowserDecode, ASavedPageKeepsItsPlusSignsAndNonAsciiText) {
  const QString html = QStringLiteral(
      "<html><head><script>var n = a+b; n++;</script></head>"
      "<body><p>C++ &amp; a+b \u2013 K\u00f6ln 100%</p></body></html>");
  // Base64 carries the UTF-8 bytes unchanged inside an ASCII URL, so the "%" of "100%" is not
  // taken for the start of a URL escape.
  const QString url = QStringLiteral("data:text/html;base64,") + QString::fromLatin1(html.toUtf8().toBase64());
  ServePages({QJsonObject{{QStringLiteral("url"), url}, {QStringLiteral("title"), QStringLiteral("Saved")}}});
  CreateBrowser();
  Hear(*fBrowser);
  bool loaded = false;
  fBrowser->OnNavigationCompleted = [&](TWVBrowserBase&, webview2::ICoreWebView2*,
                                        webview2::ICoreWebView2NavigationCompletedEventArgs*) { loaded = true; };
  ASSERT_TRUE(fBrowser->CoreWebView2()->Navigate(url));
  ASSERT_TRUE(win::RunUntil([&] { return loaded; }, kPumpMs));

  // encodeURI writes "%" as "%25" but leaves "+" alone, so "100%" travels as "100%25" and "a+b" as
  // itself. A decoder that read "+" as a space would turn "n++" into "n" and two spaces.
  EXPECT_EQ(Retrieved(QStringLiteral("encodeURI(document.documentElement.outerHTML);"), 10001, fHTML),
            (TDecoded{true, html}));
  EXPECT_EQ(Retrieved(QStringLiteral("encodeURI(document.body.textContent);"), 10002, fText),
            (TDecoded{true, QStringLiteral("C++ &amp; a+b \u2013 K\u00f6ln 100%")}));
}

TEST_F(WVBrowserDecode, WithoutItsEventTheScriptStillRunsAndItsAnswerIsDropped) {
  CreateBrowser();
  int general = 0;
  fBrowser->OnExecuteScriptCompleted = [&](TWVBrowserBase&, webview2::HRESULT, const wvstring&, std::int32_t) {
    ++general;
  };
  TWVDelegateList& outstanding = fBrowser->OutstandingCompletions();
  ASSERT_TRUE(fBrowser->CoreWebView2()->ExecuteScript(QStringLiteral("encodeURI(document.documentElement.outerHTML);"),
                                                      10001, fBrowser.get(), &outstanding));
  EXPECT_EQ(ArgumentsOf(QStringLiteral("ExecuteScript")).size(), 1);
  // The runtime lets go of the completion's delegate once it has answered.
  EXPECT_TRUE(win::RunUntil([&] { return outstanding.Outstanding() == 0; }, kPumpMs));
  // Checked after the delegate is gone, because before that a zero could just mean the answer had
  // not come yet. The answer to ID 10001 is not passed on to the general event instead.
  EXPECT_EQ(general, 0);
}

TEST_F(WVBrowserDecode, ExtractJSONDataGivesTheDataMemberAsText) {
  // The result tells whether the member was found, not whether it holds text: an empty "data"
  // gives true, a missing one false.
  struct TCase {
    QString json;
    bool result;
    QString data;
  } const cases[] = {
      {QStringLiteral("{\"data\": \"MIME-Version: 1.0\\r\\n\"}"), true, QStringLiteral("MIME-Version: 1.0\r\n")},
      {QStringLiteral("{\"other\": 1, \"data\": 12}"), true, QStringLiteral("12")},
      {QStringLiteral("{\"data\": \"\"}"), true, QString()},
      {QStringLiteral("{\"other\": \"x\"}"), false, QString()},
      {QString(), false, QString()},
      {QStringLiteral("not json"), false, QString()},
      {QStringLiteral("[\"data\"]"), false, QString()},
  };
  TWVBrowser& browser = NewBrowser();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.json.toStdString());
    // Filled beforehand, so the cases that expect false show that the method empties its output
    // instead of leaving it alone.
    wvstring data = QStringLiteral("left over");
    EXPECT_EQ(browser.ExtractJSONData(c.json, data), c.result);
    EXPECT_EQ(data, c.data);
  }
  std::optional<TDecoded> mhtml;
  browser.OnRetrieveMHTMLCompleted = [&](TWVBrowserBase&, bool aResult, const wvstring& aMHTML) {
    mhtml = TDecoded{aResult, aMHTML};
  };
  const QString answer = QStringLiteral("{\"data\": \"snapshot\"}");
  const auto json = reinterpret_cast<webview2::LPCWSTR>(answer.utf16());
  EXPECT_EQ(browser.HandleCallDevToolsProtocolMethodCompleted(com::S_OK, json, 10000), com::S_OK);
  EXPECT_EQ(mhtml, (TDecoded{true, QStringLiteral("snapshot")}));
  // The JSON is the same as in the successful call, so an empty text here shows that the failure
  // code outweighs a readable answer.
  EXPECT_EQ(browser.HandleCallDevToolsProtocolMethodCompleted(kFail, json, 10000), com::S_OK);
  EXPECT_EQ(mhtml, (TDecoded{false, {}}));
}

}  // namespace
}  // namespace webview2test
