// The cookie manager and its visitor and callbacks: against a manager the test
// plays in the runtime's place, and against the scripted copy's cookie store.
#include <gtest/gtest.h>

#include <QStringList>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFCookieManager.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFTime.h"
#include "support/LogCapture.h"
#include "support/chromium/RecordingChromiumEvents.h"

namespace {

template <class TStruct>
void Release(TStruct* aStructure) {
  if (aStructure != nullptr) aStructure->base.release(&aStructure->base);
}

// What a cookie manager in the runtime's place was handed last.
struct TManagerCall {
  QString Member;
  QString Url;
  QString Name;
  bool UrlIsView = false;
  bool NameIsView = false;
  cef_cookie_t Cookie{};
  QString CookieName;
};

class TRuntimeCookieManager : public TCefBaseRefCountedOwn {
 public:
  TRuntimeCookieManager() : TCefBaseRefCountedOwn(sizeof(cef_cookie_manager_t)) {
    auto* manager = Data<cef_cookie_manager_t>();
    manager->set_cookie = [](cef_cookie_manager_t* aSelf, const cef_string_t* aUrl, const cef_cookie_t* aCookie,
                             cef_set_cookie_callback_t* aCallback) {
      TManagerCall& call = Self(aSelf)->Last;
      call = TManagerCall();
      call.Member = QStringLiteral("set_cookie");
      call.Url = CefStringToText(aUrl);
      call.Cookie = *aCookie;
      call.CookieName = CefStringToText(&aCookie->name);
      if (aCallback != nullptr) aCallback->on_complete(aCallback, 1);
      Release(aCallback);
      return 1;
    };
    manager->delete_cookies = [](cef_cookie_manager_t* aSelf, const cef_string_t* aUrl, const cef_string_t* aName,
                                 cef_delete_cookies_callback_t* aCallback) {
      TManagerCall& call = Self(aSelf)->Last;
      call = TManagerCall();
      call.Member = QStringLiteral("delete_cookies");
      call.Url = CefStringToText(aUrl);
      call.Name = CefStringToText(aName);
      call.UrlIsView = aUrl != nullptr && aUrl->length == 0 && aUrl->str != nullptr;
      call.NameIsView = aName != nullptr && aName->length == 0 && aName->str != nullptr;
      Release(aCallback);
      return 0;
    };
  }
  TManagerCall Last;

 private:
  static TRuntimeCookieManager* Self(cef_cookie_manager_t* aManager) {
    return ObjectAs<TRuntimeCookieManager>(aManager);
  }
};

class CefCookieCallbacks : public TCefBindingFixture {
 protected:
  TRecordingChromiumEvents FComponent;
  TCefEventsCellRef FCell = MakeCefEventsCell(&FComponent);
  TRefPtr<TRuntimeCookieManager> FRuntime = MakeCounted<TRuntimeCookieManager>();
  TRefPtr<ICefCookieManager> FManager = TCefCookieManagerRef::UnWrap(FRuntime->Wrap());
};

// The runtime visits aVisitor with each record and gives its reference back; the
// answers and delete flags, as the runtime read them.
std::vector<std::pair<int, int>> RuntimeVisits(const TRefPtr<ICefCookieVisitor>& aVisitor,
                                               const std::vector<cef_cookie_t>& aCookies) {
  std::vector<std::pair<int, int>> answers;
  auto* structure = CefGetData<cef_cookie_visitor_t>(aVisitor);
  for (std::size_t index = 0; index < aCookies.size(); ++index) {
    int deleteCookie = 7;
    const int result = structure->visit(structure, &aCookies[index], static_cast<int>(index),
                                        static_cast<int>(aCookies.size()), &deleteCookie);
    answers.emplace_back(result, deleteCookie);
  }
  Release(structure);
  return answers;
}

TEST_F(CefCookieCallbacks, TheRecordSitsAtItsOffsetsAndWithoutExpiryTheExpiryIsZeroWhateverTheDate) {
  EXPECT_EQ(sizeof(cef_cookie_t), 216U);
  const std::vector<std::pair<std::size_t, std::size_t>> offsets = {
      {offsetof(cef_cookie_t, name), 0},         {offsetof(cef_cookie_t, value), 24},
      {offsetof(cef_cookie_t, domain), 48},      {offsetof(cef_cookie_t, path), 72},
      {offsetof(cef_cookie_t, secure), 96},      {offsetof(cef_cookie_t, httponly), 100},
      {offsetof(cef_cookie_t, creation), 104},   {offsetof(cef_cookie_t, last_access), 136},
      {offsetof(cef_cookie_t, has_expires), 168}, {offsetof(cef_cookie_t, expires), 172},
      {offsetof(cef_cookie_t, same_site), 204},  {offsetof(cef_cookie_t, priority), 208}};
  for (const auto& [actual, expected] : offsets) EXPECT_EQ(actual, expected);

  const TDateTime day = 46000.5;  // noon of 9 December 2025
  ASSERT_TRUE(FManager->SetCookieProc(QStringLiteral("https://www.example.test/"), QStringLiteral("session"),
                                      QStringLiteral("s1"), QStringLiteral(".example.test"), QStringLiteral("/"),
                                      true, false, false, day, day, day + 30, TCefCookieSameSite::LaxMode, 1,
                                      [](bool) {}));
  const TManagerCall& call = FRuntime->Last;
  EXPECT_EQ(call.Url, QStringLiteral("https://www.example.test/"));
  EXPECT_EQ(call.CookieName, QStringLiteral("session"));
  EXPECT_EQ(call.Cookie.secure, 1);
  EXPECT_EQ(call.Cookie.httponly, 0);
  EXPECT_EQ(call.Cookie.has_expires, 0);
  const cef_time_t zero{};
  EXPECT_EQ(std::memcmp(&call.Cookie.expires, &zero, sizeof zero), 0) << "the date given is not sent";
  EXPECT_EQ(call.Cookie.creation.year, 2025);
  EXPECT_EQ(call.Cookie.creation.hour, 12);
  EXPECT_EQ(call.Cookie.same_site, CEF_COOKIE_SAME_SITE_LAX_MODE);
  EXPECT_EQ(call.Cookie.priority, CEF_COOKIE_PRIORITY_HIGH);

  // With an expiry the date is sent.
  ASSERT_TRUE(FManager->SetCookie(QStringLiteral("https://www.example.test/"), QStringLiteral("s"), QString(),
                                  QString(), QString(), false, true, true, day, day, day + 30,
                                  TCefCookieSameSite::Unspecified, 0, nullptr));
  EXPECT_EQ(FRuntime->Last.Cookie.has_expires, 1);
  EXPECT_EQ(FRuntime->Last.Cookie.expires.year, 2026);
  EXPECT_EQ(FRuntime->Last.Cookie.expires.month, 1);

  // A creation and last access of 0 (none known) go as the runtime's zeroed record.
  ASSERT_TRUE(FManager->SetCookie(QStringLiteral("https://www.example.test/"), QStringLiteral("t"), QString(),
                                  QString(), QString(), false, false, false, 0, 0, 0,
                                  TCefCookieSameSite::Unspecified, 0, nullptr));
  EXPECT_EQ(std::memcmp(&FRuntime->Last.Cookie.creation, &zero, sizeof zero), 0);
  EXPECT_EQ(std::memcmp(&FRuntime->Last.Cookie.last_access, &zero, sizeof zero), 0);
}

TEST_F(CefCookieCallbacks, DeletingWithAnEmptyAddressAndNamePassesTwoEmptyViewsAndTheRuntimesAnswer) {
  EXPECT_FALSE(FManager->DeleteCookies(QString(), QString(), MakeCounted<TCefCustomDeleteCookiesCallback>(FCell)));
  EXPECT_EQ(FRuntime->Last.Member, QStringLiteral("delete_cookies"));
  EXPECT_TRUE(FRuntime->Last.UrlIsView);
  EXPECT_TRUE(FRuntime->Last.NameIsView);
  EXPECT_TRUE(FComponent.Calls().empty());
}

TEST_F(CefCookieCallbacks, AVisitedCookieWithoutExpiryOrKnownTimesReadsZeroAndTheComponentsAnswersGoBackAsOneOrZero) {
  const QString name = QStringLiteral("theme"), value = QStringLiteral("dark");
  cef_cookie_t record{};
  record.name = TextToCefString(name);
  record.value = TextToCefString(value);
  record.httponly = 1;
  record.creation = DateTimeToCefTime(46000.25);
  record.expires = DateTimeToCefTime(46001);  // not read: there is no expiry
  record.same_site = CEF_COOKIE_SAME_SITE_STRICT_MODE;
  record.priority = CEF_COOKIE_PRIORITY_LOW;
  std::vector<TCookie> seen;
  const auto answers = RuntimeVisits(MakeCounted<TCefFastCookieVisitor>([&](const TCookie& aCookie, int aCount,
                                                                            int aTotal, bool& aDelete) {
                                       seen.push_back(aCookie);
                                       aDelete = aCount == 0;
                                       return aCount + 1 < aTotal;
                                     }),
                                     {record, record});
  EXPECT_EQ(answers, (std::vector<std::pair<int, int>>{{1, 1}, {0, 0}}));
  ASSERT_EQ(seen.size(), 2U);
  EXPECT_EQ(seen[0].name, name);
  EXPECT_EQ(seen[0].value, value);
  EXPECT_TRUE(seen[0].httponly);
  EXPECT_FALSE(seen[0].secure);
  EXPECT_FALSE(seen[0].has_expires);
  EXPECT_EQ(seen[0].expires, 0);
  EXPECT_DOUBLE_EQ(seen[0].creation, 46000.25);
  EXPECT_EQ(seen[0].last_access, 0) << "a zeroed record is a time the runtime does not know";
  EXPECT_EQ(seen[0].same_site, TCefCookieSameSite::StrictMode);
  EXPECT_EQ(seen[0].priority, -1);

  // The Own visitor goes on and keeps every cookie.
  EXPECT_EQ(RuntimeVisits(MakeCounted<TCefCookieVisitorOwn>(), {record}),
            (std::vector<std::pair<int, int>>{{1, 0}}));
}

TEST_F(CefCookieCallbacks, AThrowingVisitIsReportedOnceAndTheRuntimeGoesOnWithoutDeleting) {
  TLogCapture log;
  FComponent.SetHook([](const QString& aOperation) {
    if (aOperation == QStringLiteral("DoCookiesVisited")) throw std::runtime_error("visit failed");
  });
  cef_cookie_t record{};
  {
    const auto answers = RuntimeVisits(MakeCounted<TCefCustomCookieVisitor>(FCell, 42), {record, record});
    EXPECT_EQ(answers, (std::vector<std::pair<int, int>>{{1, 0}, {1, 0}}));
  }
  EXPECT_EQ(log.WarningsOf("quill.chromium", QStringLiteral("TCefCustomCookieVisitor.visit error : visit failed")).size(),
            2)
      << "once per cookie it was called for";
  EXPECT_EQ(log.WarningsOf("quill.chromium").size(), 2) << "nothing more reached the runtime's edge";
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoCookiesVisited")), 2) << "the visitor goes on between cookies";
  ASSERT_EQ(FComponent.CountOf(QStringLiteral("DoCookieVisitorDestroyed")), 1);
  EXPECT_EQ(FComponent.Calls().back().Arguments, QStringList({"42"}));
}

TEST_F(CefCookieCallbacks, AVisitorDestroyedAfterItsCellWasClearedAndAOneShotCalledTwiceRaiseNoMore) {
  {
    const TRefPtr<ICefCookieVisitor> visitor = MakeCounted<TCefCustomCookieVisitor>(FCell, 5);
    auto* structure = CefGetData<cef_cookie_visitor_t>(visitor);
    FCell->Clear();
    cef_cookie_t record{};
    int deleteCookie = 1;
    EXPECT_EQ(structure->visit(structure, &record, 0, 1, &deleteCookie), 1);
    EXPECT_EQ(deleteCookie, 0);
    Release(structure);
  }
  EXPECT_TRUE(FComponent.Calls().empty());

  const TCefEventsCellRef cell = MakeCefEventsCell(&FComponent);
  const TRefPtr<ICefSetCookieCallback> set = MakeCounted<TCefCustomSetCookieCallback>(cell, 9);
  auto* setStructure = CefGetData<cef_set_cookie_callback_t>(set);
  setStructure->on_complete(setStructure, 3);
  setStructure->on_complete(setStructure, 0);
  Release(setStructure);
  const TRefPtr<ICefDeleteCookiesCallback> deleted = MakeCounted<TCefCustomDeleteCookiesCallback>(cell);
  auto* deleteStructure = CefGetData<cef_delete_cookies_callback_t>(deleted);
  deleteStructure->on_complete(deleteStructure, 4);
  deleteStructure->on_complete(deleteStructure, 5);
  Release(deleteStructure);
  ASSERT_EQ(FComponent.Calls().size(), 2U);
  EXPECT_EQ(FComponent.Calls()[0].Name, QStringLiteral("DoCookieSet"));
  EXPECT_EQ(FComponent.Calls()[0].Arguments, QStringList({"true", "9"}));
  EXPECT_EQ(FComponent.Calls()[1].Arguments, QStringList({"4"}));

  // A Fast delete callback without a procedure ignores the count.
  const TRefPtr<ICefDeleteCookiesCallback> fast = MakeCounted<TCefFastDeleteCookiesCallback>(nullptr);
  auto* fastStructure = CefGetData<cef_delete_cookies_callback_t>(fast);
  fastStructure->on_complete(fastStructure, 1);
  Release(fastStructure);
}

// A component that deletes the cookie named DeleteName when it visits it.
class TDeletingComponent : public TRecordingChromiumEvents {
 public:
  void DoCookiesVisited(const TCookie& aCookie, int count, int total, int aID, bool& aDeleteCookie,
                        bool& aResult) override {
    TRecordingChromiumEvents::DoCookiesVisited(aCookie, count, total, aID, aDeleteCookie, aResult);
    aDeleteCookie = aCookie.name == DeleteName;
  }
  QString DeleteName;
};

class CefScriptedCookies : public TCefScriptedBindingFixture {};

TEST_F(CefScriptedCookies, SetVisitDeleteAndFlushEachReachTheComponentOnceAndTheVisitorsDeleteTakesEffect) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  TDeletingComponent component;
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  const TRefPtr<ICefCookieManager> manager = TCefCookieManagerRef::Global(nullptr);
  ASSERT_TRUE(manager);
  // Earlier tests of this program may have left cookies in the global store.
  std::atomic<int> cleared{-1};
  ASSERT_TRUE(manager->DeleteCookiesProc(QString(), QString(), [&](int aCount) { cleared = aCount; }));
  ASSERT_TRUE(WaitUntil([&] { return cleared >= 0; }));

  const QString url = QStringLiteral("https://www.example.test/shop/cart");
  ASSERT_TRUE(manager->SetCookie(url, QStringLiteral("session"), QStringLiteral("s1"), QString(), QStringLiteral("/shop"),
                                 true, false, false, 0, 0, 0, TCefCookieSameSite::Unspecified, 0,
                                 MakeCounted<TCefCustomSetCookieCallback>(cell, 11)));
  ASSERT_TRUE(manager->SetCookie(url, QStringLiteral("theme"), QStringLiteral("dark"), QString(), QStringLiteral("/shop"),
                                 false, false, false, 0, 0, 0, TCefCookieSameSite::Unspecified, 0, nullptr));
  ASSERT_TRUE(WaitUntil([&] { return component.CountOf(QStringLiteral("DoCookieSet")) == 1; }));

  component.DeleteName = QStringLiteral("theme");
  ASSERT_TRUE(manager->VisitAllCookies(MakeCounted<TCefCustomCookieVisitor>(cell, 12)));
  ASSERT_TRUE(WaitUntil([&] { return component.CountOf(QStringLiteral("DoCookieVisitorDestroyed")) == 1; }));
  component.DeleteName.clear();
  QStringList left;
  ASSERT_TRUE(manager->VisitUrlCookiesProc(url, true, [&](const TCookie& aCookie, int, int, bool&) {
    left << aCookie.name + (aCookie.has_expires ? QStringLiteral(" expires") : QString());
    return true;
  }));
  ASSERT_TRUE(manager->DeleteCookies(url, QStringLiteral("session"), MakeCounted<TCefCustomDeleteCookiesCallback>(cell)));
  ASSERT_TRUE(WaitUntil([&] { return component.CountOf(QStringLiteral("DoCookiesDeleted")) == 1; }));
  ASSERT_TRUE(manager->FlushStore(MakeCounted<TCefFlushStoreCompletionCallback>(cell)));
  ASSERT_TRUE(WaitUntil([&] { return component.CountOf(QStringLiteral("DoCookiesFlushed")) == 1; }));

  std::thread::id ui;
  ASSERT_TRUE(RunOnCefUi([&] { ui = std::this_thread::get_id(); }));
  QStringList events;
  for (const TChromiumEventCall& call : component.Calls()) {
    events << call.Name + QLatin1Char(' ') + call.Arguments.join(QLatin1Char(' '));
    // The visitor goes with its last reference, which may be the caller's.
    if (call.Name != QStringLiteral("DoCookieVisitorDestroyed")) {
      EXPECT_EQ(call.Thread, ui) << call.Name.toStdString();
    }
  }
  EXPECT_EQ(events, QStringList({"DoCookieSet true 11", "DoCookiesVisited session=s1 0 2 12 false true",
                                 "DoCookiesVisited theme=dark 1 2 12 false true", "DoCookieVisitorDestroyed 12",
                                 "DoCookiesDeleted 1", "DoCookiesFlushed "}));
  EXPECT_EQ(left, QStringList({"session"})) << "the visitor's delete removed theme";
  cell->Clear();
  GCefExports.cef_shutdown();
}

}  // namespace
