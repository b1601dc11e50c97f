#include <gtest/gtest.h>

#include "foundation/uDisplayedURI.h"

using namespace Qt::StringLiterals;

namespace {
struct TShownCase {
  const char16_t* Why;
  QString Address;
  QString Shown;
};
}  // namespace

TEST(DisplayedURI, LookAlikeHostsStayInASCII) {
  const TShownCase cases[] = {
      {u"Cyrillic а among Latin letters", u"http://xn--pple-43d.com/"_s, u"http://xn--pple-43d.com/"_s},
      {u"all-Cyrillic label that reads \"apple\"", u"https://xn--80ak6aa92e.com/login"_s,
       u"https://xn--80ak6aa92e.com/login"_s},
      {u"both look-alikes, label by label", u"http://xn--pple-43d.xn--80ak6aa92e.com/"_s,
       u"http://xn--pple-43d.xn--80ak6aa92e.com/"_s},
      {u"all-Cyrillic \"coco\" under a Latin top-level label", u"http://xn--n1aahb.com/"_s,
       u"http://xn--n1aahb.com/"_s},
      {u"Greek omicrons in \"google\"", u"http://xn--ggle-0nda.com/"_s, u"http://xn--ggle-0nda.com/"_s},
      {u"all-Greek label that reads \"voi\"", u"http://xn--uxahg.com/"_s, u"http://xn--uxahg.com/"_s},
      {u"the engine's Unicode form of a mixed label", u"http://аpple.com/"_s, u"http://xn--pple-43d.com/"_s},
      {u"a percent-encoded Cyrillic а", u"http://%D0%B0pple.com/"_s, u"http://xn--pple-43d.com/"_s},
      {u"Cyrillic mixed with Han is no allowed mix", u"http://xn--pple-43d6911mo4b.jp/"_s,
       u"http://xn--pple-43d6911mo4b.jp/"_s},
      {u"an upper-case look-alike", u"HTTP://XN--PPLE-43D.COM/"_s, u"HTTP://xn--pple-43d.com/"_s},
  };
  for (const TShownCase& c : cases)
    EXPECT_EQ(DisplayedAddress(c.Address), c.Shown) << QString::fromUtf16(c.Why).toStdString();
}

TEST(DisplayedURI, GenuineInternationalHostsShowInUnicode) {
  const TShownCase cases[] = {
      {u"German umlaut", u"http://xn--mnchen-3ya.de/"_s, u"http://münchen.de/"_s},
      {u"all-Cyrillic under a Cyrillic top-level label", u"http://xn--e1afmkfd.xn--p1ai/"_s,
       u"http://пример.рф/"_s},
      {u"Cyrillic \"coco\" under a Cyrillic top-level label", u"http://xn--n1aahb.xn--p1ai/"_s,
       u"http://сосо.рф/"_s},
      {u"Greek under a Greek top-level label", u"http://xn--hxajbheg2az3al.xn--qxam/"_s,
       u"http://παράδειγμα.ελ/"_s},
      {u"Japanese", u"https://xn--wgv71a119e.jp/a?b#c"_s, u"https://日本語.jp/a?b#c"_s},
      {u"Latin with Han", u"http://xn--abc-x68do18h.cn/"_s, u"http://abc中文.cn/"_s},
      {u"Latin with Hiragana", u"http://xn--abc-o73b4fvb9j.jp/"_s, u"http://ひらがなabc.jp/"_s},
      {u"Korean", u"http://xn--3e0b707e.kr:8080/"_s, u"http://한국.kr:8080/"_s},
      {u"already in Unicode", u"http://bücher.test/x"_s, u"http://bücher.test/x"_s},
  };
  for (const TShownCase& c : cases)
    EXPECT_EQ(DisplayedAddress(c.Address), c.Shown) << QString::fromUtf16(c.Why).toStdString();
}

TEST(DisplayedURI, UserInformationIsLeftOut) {
  const TShownCase cases[] = {
      {u"a user part longer than the box", u"http://www.bank.example.com-login-secure-verify@127.0.0.1/"_s,
       u"http://127.0.0.1/"_s},
      {u"user and password, port, path, query and fragment", u"https://me:secret@host.test:8443/p/q?r=1#f"_s,
       u"https://host.test:8443/p/q?r=1#f"_s},
      {u"an \"@\" inside the user part", u"http://a@b.test@evil.test/"_s, u"http://evil.test/"_s},
      {u"a look-alike behind a user part", u"ftp://apple.com@xn--80ak6aa92e.com/"_s,
       u"ftp://xn--80ak6aa92e.com/"_s},
      {u"wrapped in another scheme", u"view-source:http://bank.test@127.0.0.1/"_s,
       u"view-source:http://127.0.0.1/"_s},
      {u"an \"@\" in the path is no user part", u"http://host.test/a@b"_s, u"http://host.test/a@b"_s},
      {u"IPv6 literal", u"http://u@[::1]:8080/"_s, u"http://[::1]:8080/"_s},
  };
  for (const TShownCase& c : cases)
    EXPECT_EQ(DisplayedAddress(c.Address), c.Shown) << QString::fromUtf16(c.Why).toStdString();
}

TEST(DisplayedURI, TextsWithoutAuthorityStayAsTheyAre) {
  for (const QString& text : {u"about:blank"_s, u"mailto:someone@example.test"_s, u"data:text/plain,a@b"_s,
                              u"file:///home/user/a@b.html"_s, u"plain words"_s, QString(), u":x"_s,
                              u"http://"_s})
    EXPECT_EQ(DisplayedAddress(text), text) << text.toStdString();
}

TEST(DisplayedURI, HostsLabelByLabel) {
  EXPECT_EQ(DisplayedHost(u"www.xn--mnchen-3ya.de"_s), u"www.münchen.de"_s);
  EXPECT_EQ(DisplayedHost(u"xn--80ak6aa92e.xn--mnchen-3ya.de"_s), u"xn--80ak6aa92e.münchen.de"_s);
  EXPECT_EQ(DisplayedHost(u"example.test."_s), u"example.test."_s);
  // Punycode that does not decode is shown as it came, never guessed at.
  EXPECT_EQ(DisplayedHost(u"xn--zz.test"_s), u"xn--zz.test"_s);
  // A joiner the IDN rules refuse cannot hide in the shown text.
  EXPECT_EQ(DisplayedHost(u"a\u200Db.test"_s), u"a%E2%80%8Db.test"_s);
}
