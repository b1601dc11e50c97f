// Where loading an address leads through a scenario's pages and their redirects, and
// the call log a scripted runtime keeps.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/runtimes/engine/uCallLog.h"
#include "platform/runtimes/engine/uScenario.h"
#include "platform/runtimes/engine/uScenarioPages.h"

namespace {

using engine::TPageLoadEnd;

// Checks with EXPECT because googletest's ASSERT macros return without a value and cannot be used
// in a function that returns one. A refused list is thus reported, and the test goes on with
// whatever pages holds.
QList<engine::TScenarioPage> Pages(const char* aJson) {
  QList<engine::TScenarioPage> pages;
  QString error;
  EXPECT_TRUE(engine::ReadScenarioPages(QJsonDocument::fromJson(aJson).array(), pages, error)) << error.toStdString();
  return pages;
}

TEST(PageLoad, FollowsRedirectsToThePageShownAndGivesUpOnLoopsAndUnknownAddresses) {
  const auto pages = Pages(R"([
      {"url": "https://a.test/", "redirect": "https://b.test/", "status": 301},
      {"url": "https://b.test/", "title": "B", "status": 200},
      {"url": "https://loop.test/", "redirect": "https://loop.test/", "status": 302},
      {"url": "https://lost.test/", "redirect": "https://nowhere.test/", "status": 302}])");
  const engine::TPageLoad redirected = engine::PlanPageLoad(pages, QStringLiteral("https://a.test/"));
  EXPECT_EQ(redirected.End, TPageLoadEnd::Shown);
  // Addresses lists each address on the way, the one asked for included, while Page is the one at
  // which the redirects ended.
  EXPECT_EQ(redirected.Addresses, (QList<QString>{"https://a.test/", "https://b.test/"}));
  EXPECT_EQ(redirected.Page.Title, "B");

  const engine::TPageLoad looping = engine::PlanPageLoad(pages, QStringLiteral("https://loop.test/"));
  EXPECT_EQ(looping.End, TPageLoadEnd::TooManyRedirects);
  // The page redirects to itself, so only the bound ends the walk: the starting address plus one
  // for each redirect followed.
  EXPECT_EQ(looping.Addresses.size(), engine::CMaxRedirects + 1);

  const engine::TPageLoad lost = engine::PlanPageLoad(pages, QStringLiteral("https://lost.test/"));
  EXPECT_EQ(lost.End, TPageLoadEnd::NoSuchPage);
  // The target that has no page is listed too, after the address that led to it, so the list shows
  // where the load got lost.
  EXPECT_EQ(lost.Addresses.size(), 2);
  // Without pages even the first address is unknown. This ends like a redirect into nowhere and
  // needs no separate result.
  EXPECT_EQ(engine::PlanPageLoad({}, QStringLiteral("https://x.test/")).End, TPageLoadEnd::NoSuchPage);

  QList<engine::TScenarioPage> refused;
  QString error;
  // One character over the bound. The page's own address is good, so only the redirect can cause
  // the refusal.
  const QString tooLong(engine::CMaxScenarioUrlLength + 1, u'x');
  EXPECT_FALSE(engine::ReadScenarioPages(QJsonArray{QJsonObject{{"url", "https://c.test/"}, {"redirect", tooLong}}},
                                         refused, error));
  EXPECT_TRUE(error.contains("redirect"));
}

TEST(PageLoad, APageKeepsItsFramesAndABadFrameListIsRefused) {
  const auto pages = Pages(R"([{"url": "https://f.test/", "frames": ["https://f.test/a", "https://f.test/b"]}])");
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(pages.first().Frames, (QList<QString>{"https://f.test/a", "https://f.test/b"}));
  QJsonArray tooMany;
  // Counts up to and including the bound, which makes one frame too many although each address is
  // fine.
  for (int i = 0; i <= engine::CMaxScenarioFrames; ++i) tooMany.append(QStringLiteral("https://f.test/%1").arg(i));
  // Four ways to be wrong: a plain string where a list belongs, a list that is too long, an empty
  // address, and a number in place of an address.
  for (const QJsonValue& frames : {QJsonValue(QStringLiteral("https://f.test/a")), QJsonValue(tooMany),
                                   QJsonValue(QJsonArray{QString()}), QJsonValue(QJsonArray{3})}) {
    QList<engine::TScenarioPage> refused;
    QString error;
    EXPECT_FALSE(engine::ReadScenarioPages(
        QJsonArray{QJsonObject{{"url", "https://f.test/"}, {"frames", frames}}}, refused, error));
    EXPECT_TRUE(error.contains("frame")) << error.toStdString();
    // The page's address is valid, yet the page must not be kept without its frames: one bad list
    // refuses the whole read.
    EXPECT_TRUE(refused.isEmpty());
  }
}

TEST(CallLog, KeepsCallsInOrderWithTheirArgumentsUntilCleared) {
  engine::TCallLog log;
  log.Record(QStringLiteral("ICoreWebView2"), QStringLiteral("Navigate"), {{"uri", "https://a.test/"}});
  log.Record(QStringLiteral("ICoreWebView2"), QStringLiteral("Stop"));
  // Taken before Clear, so the checks on order and arguments work on this array and the log is
  // asked again afterwards.
  const QJsonArray calls = log.Calls();
  ASSERT_EQ(calls.size(), 2);
  EXPECT_EQ(calls.at(0)["member"], "Navigate");
  EXPECT_EQ(calls.at(0)["arguments"]["uri"], "https://a.test/");
  // A call recorded without arguments has no such key at all, so a reader of the log must not
  // expect an empty object there.
  EXPECT_FALSE(calls.at(1).toObject().contains("arguments"));
  log.Clear();
  EXPECT_TRUE(log.Calls().isEmpty());
}

}  // namespace
