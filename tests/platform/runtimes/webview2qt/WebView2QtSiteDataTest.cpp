// "Storage.clearDataForOrigin" on a real page of the WebView2-style runtime, with the
// parameters the WebView2 tab's "Current web site" items send: each storage type
// clears exactly its store of the page's site, what the engine cannot clear for one
// site is the call's error, and a site of another host keeps everything.
#include "WebView2QtFixture.h"

#include "platform/runtimes/webview2/WebView2TestObjects.h"
#include "support/SiteDataPages.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace webview2qt {
namespace {

using webview2test::Wide;

class WebView2QtSiteData : public WebView2QtTest {
 protected:
  void SetUp() override {
    WebView2QtTest::SetUp();
    ASSERT_TRUE(WriteSiteDataPages(fServer->DocumentRoot()));
  }

  // The browser's title once aDone holds of it (or the page failed).
  [[nodiscard]] static QString TitleOnce(const TQtBrowser& aBrowser, const std::function<bool(const QString&)>& aDone) {
    QString title;
    EXPECT_TRUE(Until([&] {
      title = aBrowser.Title();
      return aDone(title) || title.startsWith(QLatin1String("error"));
    })) << title.toStdString();
    return title;
  }

  static void Store(const TQtBrowser& aBrowser, const QString& aUrl) {
    ASSERT_EQ(aBrowser.webView->Navigate(Wide(aUrl)), com::S_OK);
    ASSERT_EQ(TitleOnce(aBrowser, [](const QString& aTitle) { return aTitle == QLatin1String("stored"); }), "stored");
  }

  // What the site keeps, read by its state page in the browser, which stays there.
  [[nodiscard]] static TSiteKept KeptBy(const TQtBrowser& aBrowser, const QString& aStateUrl) {
    EXPECT_EQ(aBrowser.webView->Navigate(Wide(aStateUrl)), com::S_OK);
    const QString title = TitleOnce(aBrowser, [](const QString& aTitle) { return aTitle.startsWith(u'{'); });
    EXPECT_TRUE(title.startsWith(u'{')) << title.toStdString();
    const TSiteKept kept = SiteKeptOf(title);
    // The next state's title is told from this one.
    (void)Script(aBrowser, QStringLiteral("document.title = 'state'"));
    return kept;
  }

  // The call as the binding builds it.
  [[nodiscard]] static std::pair<HRESULT, QString> Clear(const TQtBrowser& aBrowser, const QString& aOrigin,
                                                         const char* aTypes) {
    return DevTools(aBrowser, QStringLiteral("Storage.clearDataForOrigin"),
                    QStringLiteral("{\"origin\": \"%1\", \"storageTypes\": \"%2\"}").arg(aOrigin, aTypes));
  }
};

TEST_F(WebView2QtSiteData, EachStorageTypeClearsItsStoreOfThePagesSiteAndNothingOfAnother) {
  const TQtBrowser other = Browser();
  ASSERT_TRUE(other.webView);
  Store(other, AtLocalhost(Url("/site.html")));
  const TQtBrowser site = Browser();
  ASSERT_TRUE(site.webView);
  Store(site, Url("/site.html"));
  ASSERT_EQ(KeptBy(site, Url("/state.html")), TSiteKept());

  const struct {
    const char* Types;
    TSiteKept Kept;
    const char* NotCleared;  // null: the call succeeds
  } kRows[] = {
      {"cookies", {false, true, true, true, true, true, true}, nullptr},
      {"local_storage", {true, false, false, true, true, true, true}, nullptr},
      {"indexeddb", {true, true, true, false, true, true, true}, nullptr},
      {"service_workers", {true, true, true, true, true, false, true}, nullptr},
      {"appcache", TSiteKept(), "appcache: the engine has no application cache"},
      {"all", {false, false, false, false, false, false, false}, "websql: the engine cannot list"},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.Types);
    Store(site, Url("/site.html"));
    const auto [result, json] = Clear(site, Url(""), row.Types);
    EXPECT_EQ(result, row.NotCleared == nullptr ? com::S_OK : com::E_FAIL) << json.toStdString();
    if (row.NotCleared != nullptr) {
      const QJsonObject error = QJsonDocument::fromJson(json.toUtf8()).object();
      EXPECT_EQ(error.value("code").toInt(), -32000);
      EXPECT_TRUE(error.value("message").toString().contains(row.NotCleared)) << json.toStdString();
    }
    EXPECT_EQ(KeptBy(site, Url("/state.html")), row.Kept);
    EXPECT_EQ(KeptBy(other, AtLocalhost(Url("/state.html"))), TSiteKept()) << "the other site keeps everything";
  }

  // An origin without a host is refused before anything goes.
  EXPECT_EQ(Clear(site, QStringLiteral("*"), "all").first, com::E_INVALIDARG);
}

}  // namespace
}  // namespace webview2qt
