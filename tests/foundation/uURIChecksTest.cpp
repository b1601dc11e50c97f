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
