// The cookies of a real page through the browser component on the program's copy of
// the runtime library: visited with their domain, path, HTTP-only flag and expiry (the
// engine's date; creation and last access, which the engine does not tell, as 0),
// deleted by address and name with the count reported.
#include <QDateTime>
#include <QHash>
#include <QStringList>
#include <memory>
#include <mutex>

#include "CefQtEngineFixture.h"
#include "chromium/component/ui/uCEFChromium.h"
#include "foundation/uDateTime.h"

namespace {

// What the component's cookie events reported, from the runtime's UI thread.
struct TCookieReports {
  std::mutex Lock;  // guards the members below
  QStringList Visited;  // "name domain path http-only has-expires"
  QHash<QString, TCookie> Last;  // by name, as visited last
  bool VisitDone = false;
  int Deleted = -1;
};

TEST_F(CefQtEngineTest, ThePagesCookiesAreVisitedWithTheirFlagsAndTimesAndDeletedByNameWithTheCount) {
  TChromium& chromium = *FForm->Chromium();
  const auto reports = std::make_shared<TCookieReports>();
  chromium.OnCookiesVisited = [reports](TChromiumCore&, const TCookie& aCookie, int, int, int, bool&, bool& aResult) {
    const std::lock_guard lock(reports->Lock);
    reports->Visited.append(QStringLiteral("%1 %2 %3 %4 %5")
                                .arg(aCookie.name, aCookie.domain, aCookie.path)
                                .arg(aCookie.httponly)
                                .arg(aCookie.has_expires));
    reports->Last.insert(aCookie.name, aCookie);
    aResult = true;
  };
  chromium.OnCookieVisitorDestroyed = [reports](TChromiumCore&, int) {
    const std::lock_guard lock(reports->Lock);
    reports->VisitDone = true;
  };
  chromium.OnCookiesDeleted = [reports](TChromiumCore&, int aCount) {
    const std::lock_guard lock(reports->Lock);
    reports->Deleted = aCount;
  };
  // One visit after another until it reports aExpected (the engine tells of a page's
  // cookies a little after its load).
  const auto visitUntil = [&](const QStringList& aExpected) {
    QStringList last;
    bool pending = false;
    const bool seen = ServeUntil([&] {
      {
        const std::lock_guard lock(reports->Lock);
        if (pending && !reports->VisitDone) return false;
        last = reports->Visited;
        last.sort();
        if (pending && last == aExpected) return true;
        reports->Visited.clear();
        reports->VisitDone = false;
      }
      pending = true;
      EXPECT_TRUE(chromium.VisitAllCookies());
      return false;
    });
    EXPECT_TRUE(seen) << last.join(" | ").toStdString();
  };

  const TDateTime before = UTCDateTimeFromQDateTime(QDateTime::currentDateTimeUtc().addSecs(3600 - 60));
  ASSERT_TRUE(OpenAndWait(Url("/cookie-page")));
  ASSERT_TRUE(AwaitTitle("set"));
  visitUntil({"session 127.0.0.1 / 1 1", "visible 127.0.0.1 / 0 1"});
  const TDateTime after = UTCDateTimeFromQDateTime(QDateTime::currentDateTimeUtc().addSecs(3600 + 60));
  {
    const std::lock_guard lock(reports->Lock);
    // Both live an hour: the server's and the script's.
    for (const char* const name : {"session", "visible"}) {
      const TCookie cookie = reports->Last.value(QLatin1String(name));
      EXPECT_GT(cookie.expires, before) << name;
      EXPECT_LT(cookie.expires, after) << name;
      EXPECT_EQ(cookie.creation, 0) << name;
      EXPECT_EQ(cookie.last_access, 0) << name;
    }
  }

  EXPECT_TRUE(chromium.DeleteCookies(Url("/"), "visible"));
  EXPECT_TRUE(ServeUntil([&] {
    const std::lock_guard lock(reports->Lock);
    return reports->Deleted == 1;
  }));
  visitUntil({"session 127.0.0.1 / 1 1"});
}

}  // namespace
