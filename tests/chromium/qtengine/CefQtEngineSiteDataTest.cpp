// The current site's stores through the browser component on the program's copy of
// the runtime library, as the Chromium tab's "Current web site" items ask for them: a
// real page stores one of each, and ClearDataForOrigin with each storage type clears
// exactly that store of the page's site; its method result fails for a type the
// engine cannot clear, and for all of them, which leave what the engine cannot clear.
#include <QList>
#include <memory>
#include <mutex>

#include "CefQtEngineFixture.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "support/SiteDataPages.h"

namespace {

// The method results the component raised, from the runtime's UI thread.
struct TResults {
  std::mutex Lock;  // guards Successes
  QList<bool> Successes;
};

TEST_F(CefQtEngineTest, ClearDataForOriginClearsExactlyTheStoreItNamesOfThePagesSite) {
  ASSERT_TRUE(WriteSiteDataPages(FServer->DocumentRoot()));
  TChromium& chromium = *FForm->Chromium();
  const auto results = std::make_shared<TResults>();
  chromium.OnDevToolsMethodResult = [results](TChromiumCore&, TCefBrowserArg, int, bool aSuccess,
                                              const TRefPtr<ICefValue>&) {
    const std::lock_guard lock(results->Lock);
    results->Successes.append(aSuccess);
  };
  const auto lastTitle = [&] {
    const QList<TComponentEvent> titles = FEvents->Of("title");
    return titles.isEmpty() ? QString() : titles.last().Detail;
  };
  ASSERT_TRUE(OpenAndWait(Url("/site.html")));
  ASSERT_TRUE(AwaitTitle("stored")) << lastTitle().toStdString();

  const struct {
    TCefClearDataStorageTypes Type;
    TSiteKept Kept;
    bool Success;
  } kRows[] = {
      {cdstCookies, {false, true, true, true, true, true, true}, true},
      {cdstLocalStorage, {true, false, false, true, true, true, true}, true},
      {cdstIndexeddb, {true, true, true, false, true, true, true}, true},
      {cdstCacheStorage, {true, true, true, true, false, true, true}, true},
      {cdstAppCache, TSiteKept(), false},
      {cdstAll, {false, false, false, false, false, false, false}, false},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(static_cast<int>(row.Type));
    chromium.LoadURL(Url("/site.html"));
    ASSERT_TRUE(AwaitTitle("stored")) << lastTitle().toStdString();
    qsizetype asked = 0;
    {
      const std::lock_guard lock(results->Lock);
      asked = results->Successes.size();
    }
    chromium.ClearDataForOrigin(Url(""), row.Type);
    ASSERT_TRUE(ServeUntil([&] {
      const std::lock_guard lock(results->Lock);
      return results->Successes.size() > asked;
    }));
    {
      const std::lock_guard lock(results->Lock);
      EXPECT_EQ(results->Successes.value(asked), row.Success);
    }
    chromium.LoadURL(Url("/state.html"));
    ASSERT_TRUE(ServeUntil([&] { return lastTitle().startsWith(u'{'); })) << lastTitle().toStdString();
    EXPECT_EQ(SiteKeptOf(lastTitle()), row.Kept);
  }
}

}  // namespace
