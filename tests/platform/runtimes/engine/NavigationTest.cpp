// A browser's history as navigation moves in it, and the pages a scenario serves.
#include <gtest/gtest.h>

#include "platform/runtimes/engine/uNavigation.h"
#include "platform/runtimes/engine/uScenario.h"

namespace {

// Only the address is set, since the history tests tell their entries apart by it. The other
// fields keep their defaults.
engine::TNavigationEntry Entry(const QString& aUrl) {
  engine::TNavigationEntry entry;
  entry.Url = aUrl;
  return entry;
}

QStringList Urls(const engine::TBrowserData& aData) {
  QStringList urls;
  for (const engine::TNavigationEntry& entry : aData.History) urls << entry.Url;
  return urls;
}

TEST(Navigation, ANewPageDropsTheEntriesAheadAndBackAndForwardStopAtTheEnds) {
  engine::TBrowserData data;
  EXPECT_FALSE(engine::CurrentEntry(data));
  // With no entry there is nothing to move from, so the move gives an empty result instead of an
  // index.
  EXPECT_FALSE(engine::MoveInHistory(data, -1)) << "no history yet";
  for (const char* url : {"a", "b", "c"}) engine::CommitEntry(data, Entry(url));
  EXPECT_TRUE(data.CanGoBack);
  EXPECT_FALSE(data.CanGoForward);
  // After three commits the current index is 2, and two steps back lead to index 0, the first
  // entry.
  EXPECT_EQ(engine::MoveInHistory(data, -2)->Url, "a");
  EXPECT_FALSE(data.CanGoBack);
  EXPECT_TRUE(data.CanGoForward);
  // A refused move must leave the position alone. The next line checks that "a" is still current.
  EXPECT_FALSE(engine::MoveInHistory(data, -1)) << "past the first";
  EXPECT_EQ(engine::CurrentEntry(data)->Url, "a");
  EXPECT_EQ(engine::MoveInHistory(data, 1)->Url, "b");
  // From "b" at index 1 two steps would lead to index 3, while the last entry is at 2. The move is
  // refused, not cut down to the last entry.
  EXPECT_FALSE(engine::MoveInHistory(data, 2)) << "past the last";
  // Committed while "b" is current, so "c" ahead of it goes and "d" takes its place at index 2.
  engine::CommitEntry(data, Entry("d"));
  EXPECT_EQ(Urls(data), QStringList({"a", "b", "d"}));
  EXPECT_EQ(data.Current, 2);
  EXPECT_FALSE(data.CanGoForward);
}

TEST(Navigation, TheHistoryKeepsItsBoundDroppingTheOldest) {
  engine::TBrowserData data;
  // The loop includes the bound and so commits one entry too many, numbered from 0. Entry "0" has
  // to go, which leaves "1" first and the number equal to the bound current.
  for (qsizetype i = 0; i <= engine::CMaxHistoryEntries; ++i) engine::CommitEntry(data, Entry(QString::number(i)));
  EXPECT_EQ(data.History.size(), engine::CMaxHistoryEntries);
  EXPECT_EQ(data.History.first().Url, "1");
  EXPECT_EQ(engine::CurrentEntry(data)->Url, QString::number(engine::CMaxHistoryEntries));
}

TEST(Navigation, AScenarioServesItsPagesAndRefusesBadOnes) {
  engine::TScenario scenario;
  QString error;
  ASSERT_TRUE(engine::ParseScenario(R"({"browsers": [{"name": "b", "render_host": true}], "steps": [],
    "pages": [{"url": "https://a.test/", "title": "A", "document": {"type": "document"}},
              {"url": "https://b.test/", "status": 404}]})",
                                    scenario, error))
      << error.toStdString();
  EXPECT_TRUE(scenario.Browsers.first().RenderHost);
  ASSERT_NE(scenario.PageAt("https://a.test/"), nullptr);
  EXPECT_EQ(scenario.PageAt("https://a.test/")->Title, "A");
  // The page names no status, so this is the default for a page that is served.
  EXPECT_EQ(scenario.PageAt("https://a.test/")->HttpStatus, 200);
  EXPECT_FALSE(scenario.PageAt("https://a.test/")->Document.isEmpty());
  EXPECT_EQ(scenario.PageAt("https://b.test/")->HttpStatus, 404);
  // An address without a page gives a null pointer, which callers must check before they use the
  // page.
  EXPECT_EQ(scenario.PageAt("https://c.test/"), nullptr);

  // Ends right before the value of "pages". Each case adds its own value and the loop adds the
  // closing brace, so the pages are the only thing that can be wrong.
  const QByteArray head = R"({"browsers": [{"name": "b"}], "steps": [], "pages": )";
  const struct {
    QByteArray Pages;
    const char* Fault;
  } cases[] = {
      {"{}", "\"pages\" must be a list"},
      {R"([{"title": "x"}])", "page 1: no usable address"},
      {R"([{"url": "u"}, {"url": "u"}])", "page 2: the address \"u\" twice"},
      {R"([{"url": "u", "status": 42}])", "page 1: no HTTP status"},
      {R"([{"url": "u", "document": "<p>"}])", "page 1: \"document\" is not an object"},
      {"[{\"url\": \"" + QByteArray(engine::CMaxScenarioUrlLength + 1, 'u') + "\"}]", "page 1: no usable address"},
  };
  for (const auto& c : cases) {
    // The scenario still holds the pages read above when the first case runs, so the emptiness
    // checked below shows that a refusal clears older content as well. Page numbers in the faults
    // count from 1.
    EXPECT_FALSE(engine::ParseScenario(head + c.Pages + "}", scenario, error)) << c.Fault;
    EXPECT_TRUE(error.contains(QLatin1String(c.Fault))) << error.toStdString() << " / " << c.Fault;
    EXPECT_TRUE(scenario.Pages.isEmpty() && scenario.Browsers.isEmpty()) << c.Fault;
  }
}

}  // namespace
