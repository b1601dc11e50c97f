// One cookie of the own HTTP client: the Set-Cookie reader, its completion for the
// request address, the scope test, the Expires dates and the lifetime cap.
#include <gtest/gtest.h>

#include <QString>
#include <optional>

#include "foundation/GlobalLookupListsForTests.h"
#include "foundation/uDateTime.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uPublicSuffixList.h"
#include "foundation/uURI.h"
#include "storage/core/uBrowserCookie.h"
#include "storage/core/uDatabaseThread.h"

namespace {
// Times here are doubles that count days, so one second is 1/86400. The tests multiply it by 5 as
// slack for the time that passes between their own clock reading and the one behind the tested
// value.
constexpr double kSecond = 1.0 / 86400;

class BrowserCookie : public testing::Test {
 protected:
  // The suffix rules are the system's list (no data folder).
  void SetUp() override {
    // This has to come before any cookie is finalized: a Domain attribute is accepted only when
    // suffix rules are loaded, as the last test of the file shows.
    EnsureGlobalLookupLists();
    ASSERT_NE(GlobalPublicSuffixList, nullptr);
    // A list object can exist without rules, so the pointer check above is not enough. Stopping
    // here keeps a missing system list from showing up later as many wrongly refused Domain
    // cookies.
    ASSERT_NE(GlobalPublicSuffixList->Rules(), nullptr);
  }

  // The cookie a response from aAddress sets with aHeader; nothing when refused.
  static std::optional<TBrowserCookie> Received(const char* aAddress, const char* aHeader) {
    // The same address goes to both steps: Parse reads the header, Finalize then fits the cookie
    // to the host and path it came from. A refusal by either gives nullopt, so a row that expects
    // refusal does not tell which step refused.
    TURI uri;
    uri.SetURI(QString::fromUtf8(aAddress));
    TBrowserCookie cookie;
    if (!cookie.Parse(uri, QString::fromUtf8(aHeader)) || !cookie.Finalize(uri)) return std::nullopt;
    return cookie;
  }

  // Asks CheckScope alone, which covers host, path, Secure and expiry together. A false result
  // therefore proves the intended reason only if the address fits the cookie in every other
  // respect.
  static bool SentTo(const TBrowserCookie& aCookie, const char* aAddress) {
    TURI uri;
    uri.SetURI(QString::fromUtf8(aAddress));
    return aCookie.CheckScope(uri);
  }
};
}  // namespace

TEST_F(BrowserCookie, SetCookieValuesAreReadOrRefused) {
  // Each row is one response. Refused rows leave the expected fields blank because the loop stops
  // before comparing them. Where Path is missing or ignored, the expected path is the request path
  // cut at its last slash: "/a/b" gives "/a", "/a/b/page" gives "/a/b", and a bare host gives "/".
  const struct {
    const char* name;
    const char* address;
    const char* header;
    // False means the whole cookie is dropped. An ignored attribute is a different outcome: the
    // cookie is accepted, and the fields show the defaults taken from the address.
    bool accepted;
    const char* cookieName;
    const char* value;
    const char* domain;
    // True when no Domain took effect, because it was absent or ignored, and also for an IP host
    // that names itself. A Domain equal to a host name still gives false, so that cookie reaches
    // subdomains too.
    bool hostOnly;
    const char* path;
  } rows[] = {
      {"empty value", "http://www.example.test/", "", false, "", "", "", false, ""},
      {"no equals sign", "http://www.example.test/", "justaname; Path=/", false, "", "", "", false, ""},
      {"empty name", "http://www.example.test/", " =value", false, "", "", "", false, ""},
      {"empty value after equals", "http://www.example.test/a/b", "id=", true, "id", "", "www.example.test", true,
       "/a"},
      {"value keeps later equals signs and quotes", "http://www.example.test/", " id = \"b=c\" ; Path=/x", true, "id",
       "\"b=c\"", "www.example.test", true, "/x"},
      {"Domain with dot and capitals", "http://www.example.test/", "id=1; Domain=.EXAMPLE.Test", true, "id", "1",
       "example.test", false, "/"},
      {"Domain with several leading dots", "http://www.example.test/", "id=1; domain=..example.test", true, "id", "1",
       "example.test", false, "/"},
      {"Domain equal to the host", "http://www.example.test/", "id=1; Domain=www.example.test", true, "id", "1",
       "www.example.test", false, "/"},
      {"Domain of another site", "http://www.example.test/", "id=1; Domain=other.test", false, "", "", "", false, ""},
      {"Domain only a tail of a label", "http://www.myexample.test/", "id=1; Domain=example.test", false, "", "", "",
       false, ""},
      {"Domain below the host", "http://example.test/", "id=1; Domain=www.example.test", false, "", "", "", false, ""},
      {"Domain of digits and dots is ignored", "http://www.example.test/", "id=1; Domain=1.2.3.4", true, "id", "1",
       "www.example.test", true, "/"},
      {"IP host without Domain", "http://192.168.1.1/", "id=1", true, "id", "1", "192.168.1.1", true, "/"},
      {"IP host with its own address as Domain", "http://192.168.1.1/", "id=1; Domain=192.168.1.1", true, "id", "1",
       "192.168.1.1", true, "/"},
      {"host of four labels that is no address", "http://09.1.1.1/", "id=1", false, "", "", "", false, ""},
      {"Domain naming a listed suffix", "http://www.example.co.uk/", "id=1; Domain=co.uk", false, "", "", "", false,
       ""},
      {"Domain naming a top-level domain", "http://example.com/", "id=1; Domain=.COM", false, "", "", "", false, ""},
      {"Domain one below a listed suffix", "http://www.example.co.uk/", "id=1; Domain=example.co.uk", true, "id", "1",
       "example.co.uk", false, "/"},
      {"Domain one below a wildcard suffix", "http://www.foo.ck/", "id=1; Domain=foo.ck", false, "", "", "", false,
       ""},
      {"Domain named by an exception rule", "http://www.ck/", "id=1; Domain=www.ck", true, "id", "1", "www.ck", false,
       "/"},
      {"Unicode Domain in the host's ASCII form", "http://www.xn--bcher-kva.test/", "id=1; Domain=b\xc3\xbc" "cher.test",
       true, "id", "1", "xn--bcher-kva.test", false, "/"},
      {"Unicode spelling of a listed suffix", "http://shop.xn--55qx5d.cn/",
       "id=1; Domain=\xe5\x85\xac\xe5\x8f\xb8.cn", false, "", "", "", false, ""},
      {"an address without any path sets the root", "http://www.example.test", "id=1", true, "id", "1",
       "www.example.test", true, "/"},
      {"Path without a slash is ignored", "http://www.example.test/a/b/page", "id=1; Path=docs", true, "id", "1",
       "www.example.test", true, "/a/b"},
      {"Path with a character outside the range is ignored", "http://www.example.test/a/page", "id=1; Path=/x~y", true,
       "id", "1", "www.example.test", true, "/a"},
      {"the later Path wins", "http://www.example.test/", "id=1; Path=/one; Path=/two", true, "id", "1",
       "www.example.test", true, "/two"},
      {"unknown attributes are ignored", "http://www.example.test/", "id=1; SameSite=Lax; Priority=High; x", true, "id",
       "1", "www.example.test", true, "/"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<TBrowserCookie> cookie = Received(row.address, row.header);
    // An ASSERT ends the whole test, so rows after a wrong acceptance do not run; the trace above
    // names the row that stopped it.
    ASSERT_EQ(cookie.has_value(), row.accepted);
    // Reached without a cookie only when the row expected a refusal, so there is nothing left to
    // compare.
    if (!cookie) continue;
    EXPECT_EQ(cookie->Name, QString::fromUtf8(row.cookieName));
    EXPECT_EQ(cookie->Value, QString::fromUtf8(row.value));
    EXPECT_EQ(cookie->Domain, QString::fromUtf8(row.domain));
    EXPECT_EQ(cookie->HostOnly, row.hostOnly);
    EXPECT_EQ(cookie->Path, QString::fromUtf8(row.path));
  }
}

TEST_F(BrowserCookie, FlagsAndLifetimes) {
  // Read before the headers are parsed, so an expiry computed from Max-Age lies slightly after now
  // plus the lifetime. The tolerance below absorbs that gap.
  const double now = NowUTC();
  // The mixed spelling of the two flags shows that attribute names are matched without regard to
  // case.
  const std::optional<TBrowserCookie> session = Received("http://www.example.test/", "s=1; SECURE; httponly");
  ASSERT_TRUE(session);
  EXPECT_TRUE(session->Secure);
  EXPECT_TRUE(session->HTTPonly);
  EXPECT_FALSE(session->Persistent);
  // A session cookie carries 0 here, which as a day count would be far in the past. Persistent
  // must be consulted before Expires is read as a date.
  EXPECT_EQ(session->Expires, 0);
  EXPECT_EQ(session->MaxAge, kCookieNoMaxAge);

  // Max-Age wins over Expires in either order.
  for (const char* header : {"m=1; Max-Age=3600; Expires=Wed, 01 Jan 2031 00:00:00 GMT",
                             "m=1; Expires=Wed, 01 Jan 2031 00:00:00 GMT; Max-Age=3600"}) {
    SCOPED_TRACE(header);
    const std::optional<TBrowserCookie> cookie = Received("http://www.example.test/", header);
    ASSERT_TRUE(cookie);
    EXPECT_TRUE(cookie->Persistent);
    // 3600 seconds are 1/24 of a day. The 2031 date would miss this value by far more than five
    // seconds unless the clock stood an hour before it, so the match shows that Max-Age was used.
    EXPECT_NEAR(cookie->Expires, now + 3600 * kSecond, 5 * kSecond);
  }
  // Zero or a negative Max-Age ends the cookie before now.
  for (const char* header : {"m=; Max-Age=0", "m=; Max-Age=-5"}) {
    SCOPED_TRACE(header);
    const std::optional<TBrowserCookie> cookie = Received("http://www.example.test/", header);
    ASSERT_TRUE(cookie);
    EXPECT_TRUE(cookie->Persistent);
    // The clock is read again after parsing and the comparison is strict: an expiry equal to the
    // present moment would not do.
    EXPECT_LT(cookie->Expires, NowUTC());
    // Host and path fit, so only the expiry can keep the cookie back.
    EXPECT_FALSE(SentTo(*cookie, "http://www.example.test/"));
  }
  // A Max-Age that is no 32-bit number is ignored, and so is an Expires in another
  // form: the cookie stays a session cookie.
  for (const char* header : {"m=1; Max-Age=abc", "m=1; Max-Age=2147483648", "m=1; Max-Age=12345678901",
                             "m=1; Max-Age=+5", "m=1; Expires=2031-01-01T00:00:00Z"}) {
    SCOPED_TRACE(header);
    const std::optional<TBrowserCookie> cookie = Received("http://www.example.test/", header);
    // A lifetime attribute that cannot be read must not cost the cookie itself; only the attribute
    // is dropped.
    ASSERT_TRUE(cookie);
    // 2147483648 is one more than the largest signed 32-bit number. "+5" would fit the range but
    // is turned down for its sign, while the minus of "-5" above is accepted.
    EXPECT_FALSE(cookie->Persistent);
  }
  const std::optional<TBrowserCookie> longest = Received("http://www.example.test/", "m=1; Max-Age=-2147483648");
  ASSERT_TRUE(longest);
  EXPECT_EQ(longest->MaxAge, kCookieNoMaxAge);  // the smallest value reads as "none given"
}

TEST_F(BrowserCookie, ExpiresIsReadInTheTwoDateFormsEndingInGmt) {
  // Two-digit years are split between 69 and 70: 70 becomes 1970 and 94 becomes 1994, but 69
  // becomes 2069. The dash form takes two or four digits and also a one-digit day, which the space
  // form refuses.
  const struct {
    const char* text;
    const char* date;  // nullptr: refused
  } rows[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", "1994-11-06 08:49:37"},
      {"sun, 06 nov 1994 08:49:37 gmt", "1994-11-06 08:49:37"},
      {"Sunday, 06-Nov-94 08:49:37 GMT", "1994-11-06 08:49:37"},
      {"Sunday, 06-Nov-1994 08:49:37 GMT", "1994-11-06 08:49:37"},
      {"Sun, 6-Nov-94 08:49:37 GMT", "1994-11-06 08:49:37"},
      {"Thu, 01 Jan 70 00:00:00 GMT", "1970-01-01 00:00:00"},
      {"Sat, 01 Jan 69 00:00:00 GMT", "2069-01-01 00:00:00"},
      {"Wed, 29 Feb 2028 23:59:59 GMT", "2028-02-29 23:59:59"},
      {"Sun, 6 Nov 1994 08:49:37 GMT", nullptr},      // one-digit day in the space form
      {"06 Nov 1994 08:49:37 GMT", nullptr},          // no weekday
      {"Sun Nov  6 08:49:37 1994", nullptr},          // month before day, year last
      {"Sun, 06 Nov 1994 08:49:37 UTC", nullptr},     // not "gmt"
      {"Sun, 06 Nov 1994 08:49:37", nullptr},         // no zone
      {"Xyz, 06 Nov 1994 08:49:37 GMT", nullptr},     // no weekday name
      {"Sun, 31 Apr 2024 00:00:00 GMT", nullptr},     // no such day
      {"Sun, 06 Nov 1994 24:00:00 GMT", nullptr},     // hour 24
      {"Sun, 06 Nov 1994 08:49:60 GMT", nullptr},     // second 60
      {"Sun, 06 Nov 1994 8:49:37 GMT", nullptr},      // one-digit hour
      {"Sun, 06 Nov 1600 08:49:37 GMT", nullptr},     // four digits must pass 1600
      {"Sun, 06 Nov 994 08:49:37 GMT", nullptr},      // three-digit year
      {"Sun, 06 Noe 1994 08:49:37 GMT", nullptr},     // no month
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    // A start value no row expects, so the check in the refused branch can see whether the parser
    // wrote to its output.
    double value = -1;
    const bool read = ParseCookieExpires(QString::fromUtf8(row.text), value);
    ASSERT_EQ(read, row.date != nullptr);
    if (read) {
      // Compared as text to the second, which avoids testing a fraction of a day for exact
      // equality.
      EXPECT_EQ(TDatabaseThread::DateTimeToDBText(value), QString::fromUtf8(row.date));
    } else {
      EXPECT_EQ(value, -1);
    }
  }
}

// The cookies are received first and then held against many addresses, so each row varies the
// request and not the header.
TEST_F(BrowserCookie, ScopeDecidesWhichRequestsGetTheCookie) {
  const std::optional<TBrowserCookie> hostOnly = Received("http://www.example.test/", "h=1");
  const std::optional<TBrowserCookie> domain = Received("http://www.example.test/", "d=1; Domain=example.test");
  const std::optional<TBrowserCookie> secure = Received("https://www.example.test/", "s=1; Secure");
  const std::optional<TBrowserCookie> docs = Received("http://www.example.test/", "p=1; Path=/docs");
  const std::optional<TBrowserCookie> expired =
      Received("http://www.example.test/", "e=1; Expires=Thu, 01 Jan 1970 00:00:01 GMT");
  const std::optional<TBrowserCookie> address = Received("http://192.168.1.1/", "a=1");
  // Must precede the table: its rows dereference these optionals, which is undefined for an empty
  // one. It also shows that a cookie whose date has passed is still read and finalized; it is held
  // back only when a request asks for it.
  ASSERT_TRUE(hostOnly && domain && secure && docs && expired && address);
  const struct {
    // Refers into the optionals above, so they have to outlive the table.
    const TBrowserCookie& cookie;
    const char* address;
    bool sent;
  } rows[] = {
      {*hostOnly, "http://www.example.test/page", true},
      {*hostOnly, "http://sub.www.example.test/page", false},
      {*domain, "http://sub.www.example.test/page", true},
      {*domain, "http://example.test/page", true},
      {*domain, "http://badexample.test/page", false},
      {*domain, "http://other.test/page", false},
      {*secure, "http://www.example.test/", false},
      {*secure, "https://www.example.test/", true},
      {*docs, "http://www.example.test/docs/page", true},
      {*docs, "http://www.example.test/docs/api/page", true},
      {*docs, "http://www.example.test/DOCS/page", true},  // the path test ignores case
      {*docs, "http://www.example.test/docs2/page", false},
      {*docs, "http://www.example.test/docs", false},  // its folder is the root
      {*docs, "http://www.example.test/page", false},
      {*expired, "http://www.example.test/", false},
      {*address, "http://192.168.1.1/admin", true},
      {*address, "http://192.168.1.10/", false},
      {*address, "http://1.192.168.1.1/", false},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(SentTo(row.cookie, row.address), row.sent) << row.cookie.Name.toStdString() << " " << row.address;
  }
  // Without Path a cookie goes back to the other pages of its folder.
  const std::optional<TBrowserCookie> folder = Received("http://www.example.test/a/b/page", "f=1");
  ASSERT_TRUE(folder);
  EXPECT_TRUE(SentTo(*folder, "http://www.example.test/a/b/other"));
  // The cookie took "/a/b" from the page that set it, and the folder of "/a/other" is "/a", one
  // level above.
  EXPECT_FALSE(SentTo(*folder, "http://www.example.test/a/other"));
}

TEST_F(BrowserCookie, TheLifetimeCapShortensOnlyLongerLives) {
  const double now = NowUTC();
  const struct {
    // Counted in days, like Expires.
    qint32 cap;
    double expected;
  } rows[] = {{30, now + 30}, {kCookieNoLifetimeCap, now + 365}, {400, now + 365}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.cap);
    TBrowserCookie cookie;
    // Set directly and not through a header, so the cap is tested apart from the reading of
    // lifetimes.
    cookie.Expires = now + 365;
    cookie.CheckMaxLifetime(row.cap);
    EXPECT_NEAR(cookie.Expires, row.expected, 5 * kSecond);
  }
}

TEST_F(BrowserCookie, WithoutSuffixRulesNoDomainCookieIsTaken) {
  // The list is read once for the process; here it is replaced by one without rules.
  FreeGlobalLookupLists();
  // Has to be set before the lists are built again, since the file is looked for at that point.
  // The path names no existing file, so the new list ends up without rules.
  SetSystemPublicSuffixFile(QStringLiteral("/nonexistent-quill-test-data/effective_tld_names.dat"));
  EnsureGlobalLookupLists();
  // Taken back as soon as the list is built. The list in use stays without rules, as the next
  // check shows.
  SetSystemPublicSuffixFile(QString());
  // The scope test gets a cookie from this same header and address, so the refusal here comes from
  // the missing rules alone. Without them nothing can tell whether a Domain is a public suffix.
  EXPECT_FALSE(Received("http://www.example.test/", "d=1; Domain=example.test"));
  // A host-only cookie names no wider domain and so needs no rules.
  EXPECT_TRUE(Received("http://www.example.test/", "h=1"));
  // The list without rules has to go first, because a list that exists is not read again.
  // Otherwise later tests in this process would stop in SetUp or lose their Domain cookies.
  FreeGlobalLookupLists();
  EnsureGlobalLookupLists();
}
