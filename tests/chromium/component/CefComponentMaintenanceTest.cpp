// The DevTools methods as the scripted runtime's agent received them, and the cookie
// and request-context operations with the events their callbacks raise.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <iterator>

#include "chromium/component/CefComponentEventLog.h"
#include "chromium/component/CefComponentFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"

namespace {

// Runs a TChromiumCore against the scripted runtime and compares two records: the calls the
// runtime received, read through ScriptedRecordedCalls, and the events the component raised, kept
// in a TComponentEventLog. The call record keeps growing, so a test empties it with
// ForgetScriptedRecordedCalls before the step it measures. LogMaintenance assigns the component's
// handlers anew, so a fresh log takes over from the one before it. Each test creates its browser
// with CreateAndWait and closes it at the end, with some operations tried beforehand to see them
// refused or merely stored.
class CefComponentMaintenance : public TCefComponentFixture {
 protected:
  // The base fixture is set up before the scenario is loaded. A failed ASSERT here makes gtest
  // skip the test body, so no test runs against a missing scenario.
  void SetUp() override {
    TCefComponentFixture::SetUp();
    ASSERT_TRUE(LoadComponentScenario("empty.json"));
  }
};

// The DevTools calls the agent received: {method, params} each, oldest first.
QJsonArray DevToolsCalls() {
  // Calls to other members are skipped and the recorded order is kept, so comparing the result
  // also checks the sequence of the calls.
  QJsonArray calls;
  for (const QJsonValue& call : ScriptedRecordedCalls()) {
    const QJsonObject fields = call.toObject();
    if (fields.value("member").toString() != QLatin1String("execute_dev_tools_method")) continue;
    const QJsonArray arguments = fields.value("arguments").toArray();
    // This has to be an EXPECT: the ASSERT macros return without a value, which a function
    // returning QJsonArray does not allow.
    EXPECT_EQ(arguments.at(0), QJsonValue(0)) << "the runtime numbers the call";
    calls.append(QJsonObject{{"method", arguments.at(1)}, {"params", arguments.at(2)}});
  }
  return calls;
}

// Builds the same two keys as DevToolsCalls, so whole arrays can be compared and a surplus or
// missing parameter fails the test.
QJsonObject Call(const char* aMethod, const QJsonValue& aParams) { return {{"method", aMethod}, {"params", aParams}}; }

TEST_F(CefComponentMaintenance, DevToolsMethodsReachTheAgentWithTheirParameters) {
  TChromiumCore core;
  ForgetScriptedRecordedCalls();
  core.SetOffline(true);
  EXPECT_TRUE(core.Offline()) << "stored without a browser";
  core.ClearCache();
  ASSERT_TRUE(CreateAndWait(core));
  // The absence of a call cannot be waited for, so the loop is pumped for a short while to let a
  // late one show itself.
  PumpFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(DevToolsCalls().isEmpty()) << "nothing was sent before the browser, nor later for it";

  core.SetOffline(true);  // unchanged: nothing
  core.SetOffline(false);
  core.SetOffline(true);
  // The stored state is already true, so the three calls above amount to two changes: true sends
  // nothing, false sends conditions(false), and true again sends conditions(true).
  const auto conditions = [](bool aOffline) {
    return Call("Network.emulateNetworkConditions",
                QJsonObject{{"offline", aOffline}, {"latency", 0}, {"downloadThroughput", 0}, {"uploadThroughput", 0}});
  };
  EXPECT_EQ(DevToolsCalls(), QJsonArray({conditions(false), conditions(true)}));

  ForgetScriptedRecordedCalls();
  // With the user agent alone, the parameters hold no acceptLanguage or platform key at all,
  // rather than empty ones. The second call supplies all three.
  core.SetUserAgentOverride(QStringLiteral("Quillmere/1.0"));
  core.SetUserAgentOverride(QStringLiteral("Quillmere/2.0"), QStringLiteral("de-DE"), QStringLiteral("Linux"));
  core.ClearCache();
  EXPECT_EQ(DevToolsCalls(),
            QJsonArray({Call("Emulation.setUserAgentOverride", QJsonObject{{"userAgent", "Quillmere/1.0"}}),
                        Call("Emulation.setUserAgentOverride",
                             QJsonObject{{"userAgent", "Quillmere/2.0"}, {"acceptLanguage", "de-DE"},
                                         {"platform", "Linux"}}),
                        Call("Network.clearBrowserCache", QJsonValue::Null)}));

  // The first member is a plain int so that the table can hold 42, which stands for a value
  // without a text of its own and has to come out as "all".
  const std::pair<int, const char*> types[] = {
      {cdstAppCache, "appcache"},         {cdstCookies, "cookies"},         {cdstFileSystems, "file_systems"},
      {cdstIndexeddb, "indexeddb"},       {cdstLocalStorage, "local_storage"}, {cdstShaderCache, "shader_cache"},
      {cdstWebsql, "websql"},             {cdstServiceWorkers, "service_workers"},
      {cdstCacheStorage, "cache_storage"}, {cdstAll, "all"},                {42, "all"},
  };
  for (const auto& [type, text] : types) {
    SCOPED_TRACE(text);
    // Emptied on each pass, so the expected array holds just the call for this row.
    ForgetScriptedRecordedCalls();
    core.ClearDataForOrigin(QStringLiteral("https://www.example.test"), static_cast<TCefClearDataStorageTypes>(type));
    EXPECT_EQ(DevToolsCalls(), QJsonArray({Call("Storage.clearDataForOrigin",
                                                QJsonObject{{"origin", "https://www.example.test"},
                                                            {"storageTypes", text}})}));
  }
  EXPECT_TRUE(CloseAndWait(core));
}

// Counts the maintenance events and their arguments.
void LogMaintenance(TChromiumCore& aCore, TComponentEventLog& aLog) {
  // The handlers keep aLog by reference, so the log has to live for as long as the component can
  // still raise one of these events.
  aCore.OnCookiesDeleted = [&](TChromiumCore&, int aCount) { aLog.Add("OnCookiesDeleted", QString::number(aCount)); };
  aCore.OnCookieSet = [&](TChromiumCore&, bool aSuccess, int aID) {
    // The bool is formatted as a number: success with id 5 becomes "1 5".
    aLog.Add("OnCookieSet", QStringLiteral("%1 %2").arg(aSuccess).arg(aID));
  };
  aCore.OnCookiesVisited = [&](TChromiumCore&, const TCookie& aCookie, int aCount, int aTotal, int aID, bool&,
                               bool&) {
    // The two-string arg fills %1 and %2 in one step, so a percent sign in the name cannot catch
    // the value. The numbers then fill the rest, giving for example "a=v 0/2 #7".
    aLog.Add("OnCookiesVisited", QStringLiteral("%1=%2 %3/%4 #%5")
                                     .arg(aCookie.name, aCookie.value)
                                     .arg(aCount)
                                     .arg(aTotal)
                                     .arg(aID));
  };
  aCore.OnCookieVisitorDestroyed = [&](TChromiumCore&, int aID) {
    aLog.Add("OnCookieVisitorDestroyed", QString::number(aID));
  };
  aCore.OnCookiesFlushed = [&](TChromiumCore&) { aLog.Add("OnCookiesFlushed"); };
  aCore.OnCertificateExceptionsCleared = [&](TChromiumCore&) { aLog.Add("OnCertificateExceptionsCleared"); };
  aCore.OnHttpAuthCredentialsCleared = [&](TChromiumCore&) { aLog.Add("OnHttpAuthCredentialsCleared"); };
  aCore.OnAllConnectionsClosed = [&](TChromiumCore&) { aLog.Add("OnAllConnectionsClosed"); };
}

// The log's entries after aCount arrived and a moment more (for any extra).
[[nodiscard]] QStringList Settled(const TComponentEventLog& aLog, qsizetype aCount) {
  // A timeout is reported but does not end the function, so the caller's comparison still shows
  // which entries did arrive. aCount is a minimum: every entry is returned, including those that
  // come during the extra pumping.
  EXPECT_TRUE(PumpUntil([&] { return aLog.Names().size() >= aCount; }));
  PumpFor(std::chrono::milliseconds(100));
  QStringList entries;
  for (const TComponentEvent& event : aLog.Events())
    entries << (event.Detail.isEmpty() ? event.Name : event.Name + QLatin1Char(' ') + event.Detail);
  return entries;
}

// Cookies made here differ in name, immediacy and id alone, so a difference in the events comes
// from one of these.
bool SetTestCookie(TChromiumCore& aCore, const char* aName, bool aImmediately, int aID) {
  return aCore.SetCookie(QStringLiteral("https://www.example.test/"), QString::fromUtf8(aName), QStringLiteral("v"),
                         QString(), QStringLiteral("/"), false, false, false, 0, 0, 0, TCefCookieSameSite::Unspecified,
                         0, aImmediately, aID);
}

TEST_F(CefComponentMaintenance, CookieOperationsRaiseTheirEventsOnlyWhenNotImmediate) {
  TChromiumCore core;
  TComponentEventLog log;
  LogMaintenance(core, log);
  // The refused calls must leave no trace either: the first log check below finds no event from
  // them, and the first visit finds no cookie "early".
  EXPECT_FALSE(SetTestCookie(core, "early", true, 0)) << "not initialised";
  EXPECT_FALSE(core.VisitAllCookies(1));
  EXPECT_FALSE(core.DeleteCookies());
  EXPECT_FALSE(core.FlushCookieStore(false));
  ASSERT_TRUE(CreateAndWait(core));

  ASSERT_TRUE(SetTestCookie(core, "a", true, 0));
  ASSERT_TRUE(SetTestCookie(core, "b", false, 5));
  EXPECT_EQ(Settled(log, 1), QStringList({"OnCookieSet 1 5"})) << "once, with its id; none for the immediate one";

  // Cookie "a" raised no event but was stored, as this visit shows. The position counts from 0
  // while the total is 2, and the visitor's end comes after its last cookie.
  TComponentEventLog visits;
  LogMaintenance(core, visits);
  ASSERT_TRUE(core.VisitAllCookies(7));
  EXPECT_EQ(Settled(visits, 3),
            QStringList({"OnCookiesVisited a=v 0/2 #7", "OnCookiesVisited b=v 1/2 #7", "OnCookieVisitorDestroyed 7"}));

  // An address's cookies: the HTTP-only one only when asked for.
  ASSERT_TRUE(core.SetCookie(QStringLiteral("https://www.example.test/"), QStringLiteral("h"), QStringLiteral("v"),
                             QString(), QStringLiteral("/"), false, true, false, 0, 0, 0,
                             TCefCookieSameSite::Unspecified, 0, true, 0));
  // The two visits are started back to back and told apart by their ids. Visit 8 yields two
  // cookies and its end, visit 9 three cookies and its end, hence the seven entries waited for.
  TComponentEventLog urlVisits;
  LogMaintenance(core, urlVisits);
  ASSERT_TRUE(core.VisitURLCookies(QStringLiteral("https://www.example.test/"), false, 8));
  ASSERT_TRUE(core.VisitURLCookies(QStringLiteral("https://www.example.test/"), true, 9));
  EXPECT_EQ(Settled(urlVisits, 7),
            QStringList({"OnCookiesVisited a=v 0/2 #8", "OnCookiesVisited b=v 1/2 #8", "OnCookieVisitorDestroyed 8",
                         "OnCookiesVisited a=v 0/3 #9", "OnCookiesVisited b=v 1/3 #9", "OnCookiesVisited h=v 2/3 #9",
                         "OnCookieVisitorDestroyed 9"}));

  TComponentEventLog deletions;
  LogMaintenance(core, deletions);
  // The first deletion is immediate and raises nothing. The second names neither address nor
  // cookie and removes what remains, so the single event counts 2; a count of 3 would mean that
  // "a" had survived.
  ASSERT_TRUE(core.DeleteCookies(QStringLiteral("https://www.example.test/"), QStringLiteral("a"), true));
  ASSERT_TRUE(core.DeleteCookies(QString(), QString(), false));
  EXPECT_EQ(Settled(deletions, 1), QStringList({"OnCookiesDeleted 2"})) << "b and h were left to delete";

  TComponentEventLog flushes;
  LogMaintenance(core, flushes);
  ForgetScriptedRecordedCalls();
  ASSERT_TRUE(core.FlushCookieStore(true));
  ASSERT_TRUE(core.FlushCookieStore(false));
  EXPECT_EQ(Settled(flushes, 1), QStringList({"OnCookiesFlushed"}));
  // The recorded argument tells whether a callback was passed, so it is the reverse of
  // aImmediately: FlushCookieStore(true) is recorded as false, and FlushCookieStore(false) as
  // true.
  QJsonArray flushCalls;
  for (const QJsonValue& call : ScriptedRecordedCalls())
    if (call.toObject().value("member") == QLatin1String("flush_store"))
      flushCalls.append(call.toObject().value("arguments"));
  EXPECT_EQ(flushCalls, QJsonArray({QJsonArray{false}, QJsonArray{true}})) << "both reached the runtime";
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentMaintenance, ContextMaintenanceIsAlwaysAskedAndTellsOnlyWhenNotImmediate) {
  TChromiumCore core;
  EXPECT_FALSE(core.ClearCertificateExceptions(false)) << "not initialised";
  ASSERT_TRUE(CreateAndWait(core));
  struct TRow {
    const char* Member;
    // The three operations share one signature, so a member pointer lets the loop put each through
    // the same checks.
    bool (TChromiumCore::*Operation)(bool);
    const char* Event;
  };
  const TRow rows[] = {
      {"clear_certificate_exceptions", &TChromiumCore::ClearCertificateExceptions, "OnCertificateExceptionsCleared"},
      {"clear_http_auth_credentials", &TChromiumCore::ClearHttpAuthCredentials, "OnHttpAuthCredentialsCleared"},
      {"close_all_connections", &TChromiumCore::CloseAllConnections, "OnAllConnectionsClosed"},
  };
  // The logs live outside the loop because the component's handlers still refer to a row's log
  // until the next row replaces them, and to the last one while the browser closes.
  TComponentEventLog logs[std::size(rows)];
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const TRow& row = rows[i];
    TComponentEventLog& log = logs[i];
    SCOPED_TRACE(row.Member);
    LogMaintenance(core, log);
    ForgetScriptedRecordedCalls();
    // The immediate call goes first. Had it raised an event too, Settled would return two entries
    // and the comparison below would fail.
    EXPECT_TRUE((core.*row.Operation)(true));
    EXPECT_TRUE((core.*row.Operation)(false));
    EXPECT_EQ(Settled(log, 1), QStringList({row.Event}));
    QJsonArray calls;
    for (const QJsonValue& call : ScriptedRecordedCalls())
      if (call.toObject().value("member") == QLatin1String(row.Member))
        calls.append(call.toObject().value("arguments"));
    EXPECT_EQ(calls, QJsonArray({QJsonArray{false}, QJsonArray{true}})) << "the callback only when not immediate";
  }
  EXPECT_TRUE(CloseAndWait(core));
}

}  // namespace
