#include <gtest/gtest.h>

#include "foundation/GlobalLookupListsForTests.h"
#include "foundation/uURI.h"
#include "foundation/uURIChecks.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kSchemeTel = 119;

class URIChecks : public testing::Test {
 protected:
  void SetUp() override { EnsureGlobalLookupLists(); }
};
}  // namespace

TEST_F(URIChecks, AddressWithScheme) {
  const struct {
    QString Text;
    int Scheme;
    bool Expected;
  } Rows[] = {
      {u"tel:+1-201-555-0123"_s, kSchemeTel, true},
      {u"tel:+1-201-555-0123"_s, kSchemeHttp, false},
      {u"tel:+1-201-555-0123"_s, kSchemeUnknown, true},
      {u"http://example.org/index.html"_s, kSchemeHttp, true},
      {u"http://example.org/index.html"_s, kSchemeHttps, false},
      {u"mailto:ann@example.org"_s, kSchemeMailTo, true},
      {u"example.org/index.html"_s, kSchemeUnknown, false},
      {u"/index.html"_s, kSchemeUnknown, false},
      {QString(), kSchemeUnknown, false},
      {u"tel:"_s, kSchemeTel, false},
  };
  for (const auto& Row : Rows) {
    EXPECT_EQ(IsURIWithScheme(Row.Text, Row.Scheme), Row.Expected) << Row.Text.toStdString() << " " << Row.Scheme;
  }
}

TEST_F(URIChecks, FullAddress) {
  const struct {
    QString Text;
    bool Expected;
  } Rows[] = {
      {u"example.org"_s, false},
      {u"http://example.org"_s, true},
      {u"http://example.org/a/b"_s, true},
      {u"tel:+1-201-555-0123"_s, true},
      {u"file:///home/ann/a.txt"_s, true},
      {u"/home/ann/a.txt"_s, false},
      {u"http:"_s, false},
      {QString(), false},
  };
  for (const auto& Row : Rows) EXPECT_EQ(IsFullURI(Row.Text), Row.Expected) << Row.Text.toStdString();
}

TEST_F(URIChecks, APlainWebHostIsTheHostTURIGivesAndTheRestIsLeftToTURI) {
  // Taken: the host as TURI decodes it, lower case. Left (empty): what TURI must see.
  const struct {
    QString Text;
    QString Host;
  } Cases[] = {
      {u"https://www.Example.TEST/news?id=1#top"_s, u"www.example.test"_s},
      {u"HTTP://ads.example.test"_s, u"ads.example.test"_s},
      {u"http://a..b.example.test./x"_s, u"a.b.example.test"_s},
      {u"http://cdn-1.example.test:8080/img.png"_s, u"cdn-1.example.test"_s},
      {u"http://host.test:/x"_s, u"host.test"_s},
      {u"https://host.test?q"_s, u"host.test"_s},
      {u"https://host.test#f"_s, u"host.test"_s},
      {u"http://user@host.test/"_s, {}},
      {u"http://host.test:123456/"_s, {}},
      {u"http://host.test:80x/"_s, {}},
      {u"http://b%C3%BCcher.test/"_s, {}},
      {u"http://xn--bcher-kva.test/"_s, {}},
      {u"http://WWW.XN--bcher-kva.test/"_s, {}},
      {u"http://127.0.0.1/"_s, {}},
      {u"http://0x7f.1/"_s, {}},
      {u"http://[::1]/"_s, {}},
      {u"http://b\u00fccher.test/"_s, {}},
      {u"http://under_score.test/"_s, {}},
      {u"http:\\\\host.test\\"_s, {}},
      {u" http://host.test/"_s, {}},
      {u"http://host.test/ "_s, {}},
      {u"http:host.test"_s, {}},
      {u"http://"_s, {}},
      {u"http://./"_s, {}},
      {u"ftp://host.test/"_s, {}},
      {u"httpx://host.test/"_s, {}},
      {u"/relative/path"_s, {}},
  };
  QString Host;
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Text.toStdString());
    EXPECT_EQ(PlainWebHost(Case.Text, Host), !Case.Host.isEmpty());
    if (Case.Host.isEmpty()) continue;
    EXPECT_EQ(Host, Case.Host);
    TURI URI;
    URI.SetURI(Case.Text);
    EXPECT_TRUE(URI.Scheme() == kSchemeHttp || URI.Scheme() == kSchemeHttps);
    EXPECT_EQ(URI.DecodedHost().toLower(), Host);
  }
  // Addresses put together from pieces: wherever the plain path answers, TURI agrees.
  const QStringList Schemes = {u"http:"_s, u"HTTPS:"_s, u"Http:"_s, u"http"_s, u"https:/"_s};
  const QStringList Hosts = {u"a.test"_s, u"A.b-c.TEST."_s, u"..x.test"_s, u"x.1"_s, u"1.x"_s, u"-.test"_s,
                             u"xn--.test"_s, u"a.xn--b"_s, u"host"_s, u""_s};
  const QStringList Tails = {u""_s, u":"_s, u":8"_s, u":99999"_s, u"/p"_s, u"?q=1"_s, u"#f"_s, u"@x"_s, u" "_s};
  int Plain = 0;
  for (const QString& Scheme : Schemes)
    for (const QString& Name : Hosts)
      for (const QString& Tail : Tails) {
        const QString Text = Scheme + u"//"_s + Name + Tail;
        if (!PlainWebHost(Text, Host)) continue;
        ++Plain;
        TURI URI;
        URI.SetURI(Text);
        EXPECT_TRUE(URI.Scheme() == kSchemeHttp || URI.Scheme() == kSchemeHttps) << Text.toStdString();
        EXPECT_EQ(URI.DecodedHost().toLower(), Host) << Text.toStdString();
        ASSERT_TRUE(PlainWebHost(Text, Host, false));
        EXPECT_EQ(URI.Host(), Host) << Text.toStdString();
      }
  EXPECT_GT(Plain, 50);
}
