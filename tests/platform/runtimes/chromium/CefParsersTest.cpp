// URL parts, media types, and the base64 and URI codecs.
#include <gtest/gtest.h>

#include "CefTestStrings.h"
#include "platform/runtimes/chromium/capi/cef_capi.h"
#include "support/CefLedgerFixture.h"

namespace {

class CefParsers : public TCefLedgerFixture {};

// The parts of one parse, cleared at the end.
struct TParts {
  cef_urlparts_t FParts{};
  ~TParts() {
    for (cef_string_t* s : {&FParts.url, &FParts.scheme, &FParts.username, &FParts.password, &FParts.host,
                            &FParts.port, &FParts.origin, &FParts.path, &FParts.query, &FParts.fragment}) {
      cef_string_utf16_clear(s);
    }
  }
};

TEST_F(CefParsers, ParseUrlSplitsEveryPart) {
  const QString url = "HTTPS://user:pw@Example.COM:8443/a%20b/c?q=1&r=2#frag";
  const cef_string_t view = View(url);
  TParts parts;
  ASSERT_EQ(cef_parse_url(&view, &parts.FParts), 1);
  EXPECT_EQ(Text(parts.FParts.scheme), "https");
  EXPECT_EQ(Text(parts.FParts.username), "user");
  EXPECT_EQ(Text(parts.FParts.password), "pw");
  EXPECT_EQ(Text(parts.FParts.host), "example.com");
  EXPECT_EQ(Text(parts.FParts.port), "8443");
  EXPECT_EQ(Text(parts.FParts.origin), "https://example.com:8443/");
  EXPECT_EQ(Text(parts.FParts.path), "/a%20b/c");
  EXPECT_EQ(Text(parts.FParts.query), "q=1&r=2");
  EXPECT_EQ(Text(parts.FParts.fragment), "frag");
  EXPECT_EQ(Text(parts.FParts.url), "https://user:pw@example.com:8443/a%20b/c?q=1&r=2#frag");
}

TEST_F(CefParsers, ParseUrlRefusesWhatIsNoUrl) {
  for (const QString& bad : {QString(), QString("no scheme here"), QString("http://"), QString("http://a b/"),
                             QString("http://[::1/"), QString("https://") + QString(3 * 1024 * 1024, 'a')}) {
    const cef_string_t view = View(bad);
    TParts parts;
    EXPECT_EQ(cef_parse_url(&view, &parts.FParts), 0) << bad.left(40).toStdString();
  }
}

TEST_F(CefParsers, CreateUrlFromPartsOrWholeAddress) {
  const QString scheme = "http", host = "example.org", port = "8080", path = "/x y", query = "a=b";
  TParts parts;
  parts.FParts.scheme = View(scheme);
  parts.FParts.host = View(host);
  parts.FParts.port = View(port);
  parts.FParts.path = View(path);
  parts.FParts.query = View(query);
  cef_string_t url{};
  ASSERT_EQ(cef_create_url(&parts.FParts, &url), 1);
  EXPECT_EQ(Text(url), "http://example.org:8080/x%20y?a=b");
  const QString badPort = "99999";
  parts.FParts.port = View(badPort);
  EXPECT_EQ(cef_create_url(&parts.FParts, &url), 0);
  cef_string_utf16_clear(&url);
  parts.FParts = {};  // the views belong to the texts above
}

TEST_F(CefParsers, SecurityDisplayShowsSchemeHostAndPort) {
  struct {
    QString FUrl;
    QString FShown;
  } const rows[] = {
      {"https://user:pw@www.example.com:444/path?q#f", "https://www.example.com:444"},
      {"http://example.com/", "http://example.com"},
      {"about:blank", "about:blank"},
      {"not a url", ""},
  };
  for (const auto& row : rows) {
    const cef_string_t view = View(row.FUrl);
    EXPECT_EQ(TakeText(cef_format_url_for_security_display(&view)), row.FShown) << row.FUrl.toStdString();
  }
}

TEST_F(CefParsers, MediaTypesOfExtensionsAndBack) {
  const QString png = "png", dotted = ".PNG", unknown = "no-such-extension";
  const cef_string_t vpng = View(png), vdotted = View(dotted), vunknown = View(unknown);
  EXPECT_EQ(TakeText(cef_get_mime_type(&vpng)), "image/png");
  EXPECT_EQ(TakeText(cef_get_mime_type(&vdotted)), "image/png");
  EXPECT_EQ(cef_get_mime_type(&vunknown), nullptr);
  for (const QString& bad : {QString::fromLatin1("f\0.h", 4), QString("a b"), QString(300, 'x'), QString("x/y")}) {
    const cef_string_t vbad = View(bad);
    EXPECT_EQ(cef_get_mime_type(&vbad), nullptr) << bad.size();
  }
  const QString jpeg = "image/jpeg";
  const cef_string_t vjpeg = View(jpeg);
  cef_string_list_t list = cef_string_list_alloc();
  cef_get_extensions_for_mime_type(&vjpeg, list);
  const QStringList extensions = TakeItems(list);
  EXPECT_TRUE(extensions.contains("jpg")) << extensions.join(',').toStdString();
  EXPECT_TRUE(extensions.contains("jpeg"));
}

TEST_F(CefParsers, Base64RoundTripsAndRefusesFaults) {
  const QByteArray bytes = QString::fromUtf8("h\xc3\xa9llo \xe2\x82\xac").toUtf8() + QByteArray("\0\xff", 2);
  const QString encoded = TakeText(cef_base64encode(bytes.constData(), static_cast<size_t>(bytes.size())));
  EXPECT_EQ(encoded, QString::fromLatin1(bytes.toBase64()));
  const cef_string_t view = View(encoded);
  cef_binary_value_t* decoded = cef_base64decode(&view);
  ASSERT_NE(decoded, nullptr);
  QByteArray back(static_cast<qsizetype>(decoded->get_size(decoded)), '\0');
  decoded->get_data(decoded, back.data(), static_cast<size_t>(back.size()), 0);
  EXPECT_EQ(back, bytes);
  Release(decoded);
  for (const QString& bad : {QString("@@@@"), QString("ab=c"), QString(), QString::fromUtf8("\xc3\xa9")}) {
    const cef_string_t vbad = View(bad);
    EXPECT_EQ(cef_base64decode(&vbad), nullptr) << bad.toStdString();
  }
}

TEST_F(CefParsers, UriCodecRoundTripsNonAscii) {
  const QString text = QString::fromUtf8("a b&c=d/\xc3\xa9\xe2\x82\xac");
  const cef_string_t view = View(text);
  const QString plain = TakeText(cef_uriencode(&view, 0));
  EXPECT_EQ(plain, "a%20b%26c%3Dd%2F%C3%A9%E2%82%AC");
  const QString plus = TakeText(cef_uriencode(&view, 1));
  EXPECT_EQ(plus, "a+b%26c%3Dd%2F%C3%A9%E2%82%AC");
  const auto rulesAll = static_cast<cef_uri_unescape_rule_t>(UU_NORMAL | UU_SPACES | UU_PATH_SEPARATORS |
                                                             UU_URL_SPECIAL_CHARS_EXCEPT_PATH_SEPARATORS |
                                                             UU_REPLACE_PLUS_WITH_SPACE);
  const cef_string_t vplain = View(plain), vplus = View(plus);
  EXPECT_EQ(TakeText(cef_uridecode(&vplain, 1, rulesAll)), text);
  EXPECT_EQ(TakeText(cef_uridecode(&vplus, 1, rulesAll)), text);
}

TEST_F(CefParsers, UriDecodeFollowsItsRules) {
  struct {
    const char* FName;
    QString FIn;
    int FRules;
    int FUtf8;
    QString FOut;
  } const rows[] = {
      {"none leaves it", "a%20b", UU_NONE, 1, "a%20b"},
      {"normal keeps spaces", "a%20b%41", UU_NORMAL, 1, "a%20bA"},
      {"spaces", "a%20b", UU_NORMAL | UU_SPACES, 1, "a b"},
      {"separators stay", "a%2Fb", UU_NORMAL, 1, "a%2Fb"},
      {"separators", "a%2Fb", UU_NORMAL | UU_PATH_SEPARATORS, 1, "a/b"},
      {"control stays", "%0A", UU_NORMAL, 1, "%0A"},
      {"plus", "a+b", UU_NORMAL | UU_REPLACE_PLUS_WITH_SPACE, 1, "a b"},
      {"plus kept", "a+b", UU_NORMAL, 1, "a+b"},
      {"broken escape", "%zz%4", UU_NORMAL, 1, "%zz%4"},
      {"invalid UTF-8 stays escaped", "%C3%28", UU_NORMAL, 1, "%C3%28"},
      {"Latin-1", "%E9", UU_NORMAL, 0, QString::fromUtf8("\xc3\xa9")},
  };
  for (const auto& row : rows) {
    const cef_string_t view = View(row.FIn);
    EXPECT_EQ(TakeText(cef_uridecode(&view, row.FUtf8, static_cast<cef_uri_unescape_rule_t>(row.FRules))), row.FOut)
        << row.FName;
  }
}

}  // namespace
