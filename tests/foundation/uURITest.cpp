#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "foundation/uFormDataSet.h"
#include "foundation/uTextHelpers.h"
#include "foundation/uURI.h"
#include "foundation/GlobalLookupListsForTests.h"
#include "support/ExternalTool.h"

namespace {
class URITest : public testing::Test {
 protected:
  void SetUp() override { EnsureGlobalLookupLists(); }
};

QString Q(const char* aText) { return QString::fromUtf8(aText); }

QString Bracketed(const QStringList* aList) {
  QString result;
  if (aList == nullptr) return result;
  for (const QString& item : *aList) result += u'<' + item + u'>';
  return result;
}

// Every present component, one word each: the form a reviewer reads a parse in.
QString Dump(const TURI& aURI) {
  QStringList words;
  if (aURI.HasScheme()) words << QStringLiteral("scheme:%1:%2").arg(aURI.Scheme()).arg(aURI.SchemeStr());
  if (aURI.HasUsername()) words << QStringLiteral("user:") + aURI.Username();
  if (aURI.HasPassword()) words << QStringLiteral("pass:") + aURI.Password();
  if (aURI.HasHost()) words << QStringLiteral("host:") + Bracketed(aURI.Labels());
  if (aURI.HasPort()) words << QStringLiteral("port:%1").arg(aURI.Port());
  if (aURI.HasPath()) words << QStringLiteral("path:") + (aURI.AbsPath() ? QStringLiteral("/") : QString()) +
                                   Bracketed(aURI.Segments());
  if (aURI.HasQuery()) words << QStringLiteral("query:") + aURI.Query();
  if (aURI.HasFragment()) words << QStringLiteral("frag:") + aURI.Fragment();
  return words.join(u' ');
}

QString Parsed(const QString& aText) {
  TURI uri;
  uri.SetURI(aText);
  return Dump(uri);
}

QString Merged(const QString& aReference, const QString& aBase) {
  TURI base;
  base.SetURI(aBase);
  TURI reference;
  reference.SetURI(aReference);
  reference.MergeBaseURI(&base);
  return reference.URI();
}

QString ShaOfTool(const QString& aText) {
  const TToolResult tool = RunTool(QStringLiteral("/usr/bin/sha256sum"), {}, aText.toLatin1());
  EXPECT_TRUE(tool.finished && tool.exitCode == 0) << tool.errors.constData();
  return QString::fromLatin1(tool.output.left(64)).toUpper();
}
}  // namespace

TEST_F(URITest, ParsesEachComponentAsWritten) {
  const struct {
    const char* name;
    const char* input;
    const char* dump;
  } rows[] = {
      {"every component, dot segments removed, label case kept",
       "HTTP://User:Pw@Site.TEST:8080/a/./b/../c?x=1#top",
       "scheme:43:http user:User pass:Pw host:<Site><TEST> port:8080 path:/<a><c> query:x=1 frag:top"},
      {"a slash before any colon means no scheme", "www.site.test/path", "path:<www.site.test><path>"},
      {"an unknown scheme keeps its text", "localhost:8080", "scheme:146:localhost path:<8080>"},
      {"nothing after // is no authority", "http://", "scheme:43:http path:/<>"},
      {"port 0 is ignored, the authority stays", "http://host:0/", "scheme:43:http host:<host> path:/<>"},
      {"a port above 65535 is ignored", "http://host:70000/", "scheme:43:http host:<host> path:/<>"},
      {"an empty port is the default port", "http://host:/x", "scheme:43:http host:<host> path:/<x>"},
      {"a port with a letter makes the address invalid", "http://host:8a/x", "scheme:43:http"},
      {"a user name alone", "http://user@host/", "scheme:43:http user:user host:<host> path:/<>"},
      {"an empty password makes the address invalid", "http://user:@host/", "scheme:43:http"},
      {"an empty user name makes the address invalid", "http://@host/", "scheme:43:http"},
      {"bad user information keeps neither user nor host", "http://foo:<bad>@x/", "scheme:43:http"},
      {"an IPv6 literal with a port", "http://[::1]:8080/", "scheme:43:http host:<[::1]> port:8080 path:/<>"},
      {"text after the bracket is ignored", "http://[::1]x/", "scheme:43:http host:<[::1]> path:/<>"},
      {"escaped UTF-8 in a label stays escaped", "http://b%C3%BCcher.test/",
       "scheme:43:http host:<b%C3%BCcher><test> path:/<>"},
      {"a Unicode label takes its ASCII form", "http://bücher.test/", "scheme:43:http host:<xn--bcher-kva><test> path:/<>"},
      {"a label the IDN rules refuse makes the address invalid", "http://ü_x.test/", "scheme:43:http"},
      {"so does a full stop the rules refuse inside a label", "http://www.foo。bar.com/", "scheme:43:http"},
      {"and a noncharacter", "http://attacker\uFDD0.bank.com/", "scheme:43:http"},
      {"an empty authority is no authority", "http:///x", "scheme:43:http path:/<x>"},
      {"empty labels are dropped", "http://a..b./", "scheme:43:http host:<a><b> path:/<>"},
      {"escapes in a segment: %2F, %25 and %00 stay escaped", "http://h/a%2fb%41%00c%5C%25",
       "scheme:43:http host:<h> path:/<a%2FbA%00c%5C%25>"},
      {"an escaped slash is no segment boundary for dot segments", "http://h/a/..%2f..%2fb",
       "scheme:43:http host:<h> path:/<a><..%2F..%2Fb>"},
      {"an escape that is not hexadecimal goes whole", "http://h/x%zzy", "scheme:43:http host:<h> path:/<xy>"},
      {"a character outside the path set is escaped", "http://h/a b/é", "scheme:43:http host:<h> path:/<a%20b><%E9>"},
      {"file addresses always have a host", "file:///C:/dir/a.txt", "scheme:31:file host: path:/<C:><dir><a.txt>"},
      {"a drive after file:// is part of the path", "file://C:/dir/a.txt", "scheme:31:file host: path:/<C:><dir><a.txt>"},
      {"file dot segments stay: the host comes after that step", "file:///C:/a/../b",
       "scheme:31:file host: path:/<C:><a><..><b>"},
      {"a query alone has an empty path", "?q", "path: query:q"},
      {"a fragment alone has an empty path", "#f", "path: frag:f"},
      {"a query runs up to the fragment", "http://h?a=1#x?y", "scheme:43:http host:<h> path: query:a=1 frag:x?y"},
      {"empty query and fragment are present", "http://h/?#", "scheme:43:http host:<h> path:/<> query: frag:"},
      {"empty segments inside the path collapse", "http://h/a//b/", "scheme:43:http host:<h> path:/<a><b><>"},
      {"relative dot segments stay without a host", "a/../b", "path:<a><..><b>"},
      {"a network-path reference", "//g", "host:<g>"},
      {"a scheme without anything after it", "http:", "scheme:43:http"},
      {"mailto keeps its address as path", "mailto:joe@site.test", "scheme:68:mailto path:<joe@site.test>"},
      {"the text is trimmed of controls and spaces", "\x01 http://h/x \t\n", "scheme:43:http host:<h> path:/<x>"},
      {"a scheme with characters outside its set is no scheme", "ht_tp://h/", "path:<ht_tp:><h><>"},
      {"user information with escapes is taken as written", "ftp://a%20b:c%3A@h/",
       "scheme:34:ftp user:a%20b pass:c%3A host:<h> path:/<>"},
      {"escaped host characters are decoded", "http://%41b.test/", "scheme:43:http host:<Ab><test> path:/<>"},
      {"but not those that would split or end the host", "http://evil.com%252egood%2Etest%3A80/",
       "scheme:43:http host:<evil><com%252egood%2Etest%3A80> path:/<>"},
  };
  for (const auto& row : rows) EXPECT_EQ(Parsed(Q(row.input)), Q(row.dump)) << row.name;
}

// Addresses from pages, mails and feeds: the text rebuilt from the parse names the same
// thing, carries no raw control character, and reads back to itself.
TEST_F(URITest, HostileAddressesRebuildToWhatTheyName) {
  const struct {
    const char* name;
    QString input;
    const char* rebuilt;
  } rows[] = {
      {"an empty port", Q("http://host:/x"), "http://host/x"},
      {"CR LF in the query, NUL in the fragment", QString::fromUtf16(u"http://h/p?b\r\nSet-Cookie: x=1#f\0g\x7F", 34),
       "http://h/p?b%0D%0ASet-Cookie: x=1#f%00g%7F"},
      {"controls in a data: payload", Q("data:,a\tb\nc"), "data:,a%09b%0Ac"},
      {"encoded slashes stay in their segment", Q("http://h/a/..%2f..%2fb"), "http://h/a/..%2F..%2Fb"},
      {"an encoded percent stays encoded", Q("http://h/a/%252e%252e/b"), "http://h/a/%252e%252e/b"},
      {"an encoded full stop in a host", Q("http://evil.com%252egood.com/"), "http://evil.com%252egood.com/"},
      {"an encoded colon in a host", Q("http://a%3A80/"), "http://a%3A80/"},
      {"a refused label", Q("http://www.foo。bar.com/x"), "http:"},
      {"refused user information", Q("http://foo:<bad>@x/"), "http:"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TURI uri;
    uri.SetURI(row.input);
    EXPECT_EQ(uri.URI().toStdString(), row.rebuilt);
    TURI again;
    again.SetURI(uri.URI());
    EXPECT_EQ(again.URI(), uri.URI());
  }
}

// What the address box and the status bar show: the decoded form names the host that
// was parsed, no "%00" vanishes from a host or path, and a broken escape spoils a host.
TEST_F(URITest, AddressesNeverShowAnotherHost) {
  const struct {
    const char* name;
    const char* input;
    const char* base;
    const char* uri;
    const char* decoded;
    const char* host;
    const char* filePath;
    bool ipv4;
  } rows[] = {
      {"an escaped slash in the user name", "http://good.com%2f@evil.com/", "", "http://good.com%2f@evil.com/",
       "http://good.com%2f@evil.com/", "evil.com", "", false},
      {"an escaped at sign in the password", "http://u:good.com%40x@evil.com/", "", "http://u:good.com%40x@evil.com/",
       "http://u:good.com%40x@evil.com/", "evil.com", "", false},
      {"a NUL escape in a host", "http://evil.com%00.good.com/", "", "http:", "http:", "", "", false},
      {"a raw control character in a host", "http://evil.com\x01.good.com/", "", "http:", "http:", "", "", false},
      {"an invalid escape in a host", "http://%zzgood.com/", "", "http:", "http:", "", "", false},
      {"a cut escape at a host's end", "http://good.com%2/", "", "http:", "http:", "", "", false},
      {"an ACE label that does not decode keeps its slashes escaped", "http://xn--x%2f%2fgood.com/", "",
       "http://xn--x%2f%2fgood.com/", "http://xn--x%2f%2fgood.com/", "xn--x%2f%2fgood.com", "", false},
      {"a NUL escape in a file path", "file:///etc/passwd%00.txt", "", "file:///etc/passwd%00.txt",
       "file:///etc/passwd%00.txt", "", "", false},
      {"hexadecimal and a filling last part", "http://0x7f.1/", "", "http://127.0.0.1/", "http://127.0.0.1/",
       "127.0.0.1", "", true},
      {"one decimal number", "http://2130706433:8080/", "", "http://127.0.0.1:8080/", "http://127.0.0.1:8080/",
       "127.0.0.1", "", true},
      {"octal parts", "http://0177.0.0.01/", "", "http://127.0.0.1/", "http://127.0.0.1/", "127.0.0.1", "", true},
      {"a number too large stays a name", "http://1.2.3.256/", "", "http://1.2.3.256/", "http://1.2.3.256/",
       "1.2.3.256", "", false},
      {"a bad octal digit stays a name", "http://09.1.1.1/", "", "http://09.1.1.1/", "http://09.1.1.1/", "09.1.1.1",
       "", false},
      {"a reference against an unknown scheme", "x", "custom-scheme://host/dir/page", "custom-scheme://host/dir/x",
       "custom-scheme://host/dir/x", "host", "", false},
      {"another unknown scheme is not merged", "other:x", "custom-scheme://host/dir/page", "other:x", "other:x", "",
       "", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TURI uri;
    uri.SetURI(Q(row.input));
    if (*row.base != 0) {
      TURI base;
      base.SetURI(Q(row.base));
      uri.MergeBaseURI(&base);
    }
    EXPECT_EQ(uri.URI().toStdString(), row.uri);
    EXPECT_EQ(uri.DecodedURI().toStdString(), row.decoded);
    EXPECT_EQ(uri.Host().toStdString(), row.host);
    EXPECT_EQ(uri.FilePath().toStdString(), row.filePath);
    EXPECT_EQ(uri.IsIPv4(), row.ipv4);
  }
  // Decoded names and values never carry a NUL either.
  TURI uri;
  uri.SetURI(QStringLiteral("http://u%00x@h/a%00b?n%00=v%00#f"));
  EXPECT_EQ(uri.DecodedUsername(), QStringLiteral("u%00x"));
  EXPECT_EQ(uri.FileName(), QStringLiteral("a%00b"));
  QStringList names;
  QStringList values;
  ASSERT_TRUE(uri.GetDecodedQuery(&names, &values));
  EXPECT_EQ(names, QStringList{QStringLiteral("n%00")});
  EXPECT_EQ(values, QStringList{QStringLiteral("v%00")});
}

// Resolving against the page's address never lends the page's host to what was
// refused, and decodes nothing a second time.
TEST_F(URITest, MergingKeepsRefusedAddressesAndHostsAsRead) {
  const struct {
    const char* reference;
    const char* base;
    const char* merged;
  } rows[] = {
      {"http://foo:<bad>@x/", "http://page.test/dir/doc", "http:"},
      {"http://www.foo。bar.com/", "http://page.test/dir/doc", "http:"},
      {"g", "http://evil.com%252egood.com/a", "http://evil.com%252egood.com/g"},
      {"//evil.com%252egood.com/x", "http://page.test/", "http://evil.com%252egood.com/x"},
      {"..%2F..%2Fsecret", "http://h/www/index.html", "http://h/www/..%2F..%2Fsecret"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.reference);
    TURI base;
    base.SetURI(Q(row.base));
    TURI reference;
    reference.SetURI(Q(row.reference));
    reference.MergeBaseURI(&base);
    EXPECT_EQ(reference.URI().toStdString(), row.merged);
    EXPECT_FALSE(reference.HasUsername());
  }
  TURI refused;
  refused.SetURI(QStringLiteral("http://foo:<bad>@x/"));
  TURI page;
  page.SetURI(QStringLiteral("http://page.test/"));
  refused.MergeBaseURI(&page);
  EXPECT_FALSE(refused.IsComplete());
}

TEST_F(URITest, AHugePortStopsTheParseWithoutHashes) {
  TURI uri;
  uri.SetURI(QStringLiteral("http://h:99999999999/x?q"));
  EXPECT_EQ(Dump(uri), QStringLiteral("scheme:43:http"));
  EXPECT_EQ(uri.Hash(), 0u);
  EXPECT_TRUE(uri.SHA256Hash().isEmpty());
  // Leading zeros do not count against the size.
  EXPECT_EQ(Parsed(QStringLiteral("http://h:0000000000080/")), QStringLiteral("scheme:43:http host:<h> port:80 path:/<>"));
}

TEST_F(URITest, EachParseStartsAfresh) {
  TURI uri;
  uri.SetURI(QStringLiteral("http://u:p@h:81/p#f"));
  uri.SetURI(QStringLiteral("?q"));
  EXPECT_EQ(Dump(uri), QStringLiteral("path: query:q"));
  EXPECT_FALSE(uri.AbsPath());
  EXPECT_EQ(uri.Scheme(), kSchemeUnknown);
  EXPECT_EQ(uri.Path(), QString());
}

TEST_F(URITest, TextFormsLeaveOutWhatTheyShould) {
  const struct {
    const char* input;
    const char* uri;
    const char* noFrag;
    const char* canonical;
    const char* partial;
    const char* origin;
    const char* authority;
  } rows[] = {
      {"HTTP://Usr:Pw@Site.TEST:8080/A?x#f", "http://Usr:Pw@Site.TEST:8080/A?x#f", "http://Usr:Pw@Site.TEST:8080/A?x",
       "http://site.test/A?x", "http://Usr:Pw@Site.TEST:8080/", "http://Usr:Pw@Site.TEST:8080", "Usr:Pw@Site.TEST:8080"},
      {"http://h:81/a/b", "http://h:81/a/b", "http://h:81/a/b", "http://h/a/b", "http://h:81/", "http://h:81", "h:81"},
      {"mailto:joe@x.test", "mailto:joe@x.test", "mailto:joe@x.test", "mailto:joe@x.test", "mailto:", "mailto:", ""},
      {"file:///tmp/a.txt", "file:///tmp/a.txt", "file:///tmp/a.txt", "file:///tmp/a.txt", "file:///", "file://", ""},
      {"http://h?#", "http://h?#", "http://h?", "http://h?", "http://h/", "http://h", "h"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    TURI uri;
    uri.SetURI(Q(row.input));
    EXPECT_EQ(uri.URI(), Q(row.uri));
    EXPECT_EQ(uri.URI_NoFrag(), Q(row.noFrag));
    EXPECT_EQ(uri.CanonicalURI(), Q(row.canonical));
    EXPECT_EQ(uri.PartialURI(), Q(row.partial));
    EXPECT_EQ(uri.Origin(), Q(row.origin));
    EXPECT_EQ(uri.Authority(), Q(row.authority));
  }
}

TEST_F(URITest, DecodedFormsDecodeOnlyTheAuthority) {
  TURI uri;
  uri.SetURI(QStringLiteral("http://a%20b:p%E9@xn--bcher-kva.test/%20?%41#%42"));
  EXPECT_EQ(uri.DecodedURI(), Q("http://a b:pé@bücher.test/%20?%41#%42"));
  EXPECT_EQ(uri.DecodedAuthority(), Q("a b:pé@bücher.test"));
  EXPECT_EQ(uri.DecodedUsername(), QStringLiteral("a b"));
  EXPECT_EQ(uri.DecodedPassword(), Q("pé"));
  EXPECT_EQ(uri.DecodedHost(), Q("bücher.test"));

  // Escapes carry one code unit each, never a UTF-8 sequence; "%u" takes four digits.
  uri.SetURI(QStringLiteral("http://%C3%A9%u20AC:x%U00e9%@h/"));
  EXPECT_EQ(uri.DecodedUsername(), Q("Ã©€"));
  EXPECT_EQ(uri.DecodedPassword(), Q("xé"));

  // An ACE label that does not decode falls back to its escapes.
  uri.SetURI(QStringLiteral("http://XN--%22.test/"));
  EXPECT_EQ(uri.DecodedHost(), QStringLiteral("XN--\".test"));
}

TEST_F(URITest, PathFormsAndFileNames) {
  TURI uri;
  uri.SetURI(QStringLiteral("http://h/a/b%20c/d%2Fe"));
  EXPECT_EQ(uri.Path(), QStringLiteral("/a/b%20c/d%2Fe"));
  EXPECT_EQ(uri.DecodedPath(), QStringLiteral("/a/b c/d/e"));
  EXPECT_EQ(uri.FolderPath(), QStringLiteral("/a/b%20c"));
  EXPECT_EQ(uri.DecodedFolderPath(), QStringLiteral("/a/b c"));
  EXPECT_EQ(uri.FileName(), QStringLiteral("d/e"));
  EXPECT_EQ(uri.GetDecodedSegment(1), QStringLiteral("b c"));
  EXPECT_EQ(uri.GetDecodedSegment(3), QString());
  EXPECT_EQ(uri.GetDecodedSegment(-1), QString());
  EXPECT_EQ(uri.FilePath(), QString());

  uri.SetURI(QStringLiteral("http://h/a/b/c"));
  EXPECT_EQ(uri.FolderPath(), QStringLiteral("/a/b"));
  uri.SetURI(QStringLiteral("http://h/x"));
  EXPECT_EQ(uri.FolderPath(), QStringLiteral("/"));
  uri.SetURI(QStringLiteral("http://h"));
  EXPECT_EQ(uri.FileName(), QString());

  // A data: path keeps every character as given.
  uri.SetURI(QStringLiteral("data:text/plain,a//b/../c%2F"));
  EXPECT_EQ(uri.Path(), QStringLiteral("text/plain,a//b/../c%2F"));
}

TEST_F(URITest, FilePathsGoBothWays) {
  TURI uri;
  uri.SetURI(QStringLiteral("file:///home/u/My%20Dir/a.txt"));
  EXPECT_EQ(uri.FilePath(), QStringLiteral("/home/u/My Dir/a.txt"));

  uri.SetFilePath(Q("/tmp/a b/ü#1.txt"));
  EXPECT_EQ(uri.URI(), QStringLiteral("file:///tmp/a%20b/%FC%231.txt"));
  EXPECT_EQ(uri.FilePath(), Q("/tmp/a b/ü#1.txt"));

  uri.SetFilePath(QStringLiteral("relative/x"));
  EXPECT_EQ(uri.URI(), QStringLiteral("file:///relative/x"));

  // A percent sign is part of a file name, not the start of an escape.
  uri.SetFilePath(QStringLiteral("/tmp/100%41 %.txt"));
  EXPECT_EQ(uri.URI(), QStringLiteral("file:///tmp/100%2541%20%25.txt"));
  EXPECT_EQ(uri.FilePath(), QStringLiteral("/tmp/100%41 %.txt"));
  // An escaped slash names no local file: the address must not climb out of its folder.
  uri.SetURI(QStringLiteral("file:///srv/www/..%2f..%2fetc%2fpasswd"));
  EXPECT_EQ(uri.FilePath(), QString());
  uri.SetURI(QStringLiteral("file:///srv/a%5Cb"));
  EXPECT_EQ(uri.FilePath(), QStringLiteral("/srv/a\\b"));
}

TEST_F(URITest, ComponentSettersValidateWhatTheyStore) {
  TURI uri;
  uri.SetURI(QStringLiteral("http://h/p"));
  const quint64 hash = uri.Hash();

  uri.SetPort(0);
  uri.SetPort(65536);
  EXPECT_FALSE(uri.HasPort());
  uri.SetPort(8080);
  EXPECT_EQ(uri.URI(), QStringLiteral("http://h:8080/p"));

  uri.SetFragment(QStringLiteral("top"));
  EXPECT_EQ(uri.URI(), QStringLiteral("http://h:8080/p"));

  uri.SetUsername(QString());
  EXPECT_EQ(uri.URI(), QStringLiteral("http://@h:8080/p"));
  uri.SetUsername(Q("a b@é%41"));
  uri.SetPassword(QStringLiteral(":"));
  EXPECT_EQ(uri.Authority(), QStringLiteral("a%20b%40%E9A:%3A@h:8080"));

  uri.SetScheme(kSchemeHttps);
  EXPECT_EQ(uri.SchemeStr(), QStringLiteral("https"));
  uri.SetScheme(145);
  EXPECT_TRUE(uri.HasScheme());
  EXPECT_EQ(uri.SchemeStr(), QString());

  uri.SetHost(QStringLiteral(".."));
  EXPECT_FALSE(uri.HasHost());
  uri.SetHost(QStringLiteral("New.Host"));
  EXPECT_EQ(uri.Host(), QStringLiteral("New.Host"));

  const QStringList segments = {QStringLiteral("x y"), QStringLiteral("z")};
  uri.SetSegments(&segments);
  EXPECT_EQ(uri.Path(), QStringLiteral("/x y/z"));
  uri.SetSegments(nullptr);
  EXPECT_TRUE(uri.HasPath());
  EXPECT_EQ(uri.Segments()->size(), 0);
  uri.DestroySegments();
  EXPECT_EQ(uri.Segments(), nullptr);
  EXPECT_TRUE(uri.HasPath());

  uri.SetPath(QStringLiteral("rel/a"));
  EXPECT_FALSE(uri.AbsPath());
  EXPECT_EQ(uri.RawPath(), QStringLiteral("rel/a"));

  // None of these touched the hashes.
  EXPECT_EQ(uri.Hash(), hash);
}

TEST_F(URITest, Predicates) {
  const struct {
    const char* input;
    bool complete;
    bool mailTo;
    bool ipv4;
    qint32 realPort;
  } rows[] = {
      {"http://1.2.3.4/", true, false, true, 80},
      {"https://01.002.3.255:8443/", true, false, true, 8443},
      {"http://1.2.3.256/", true, false, false, 80},
      {"http://1.2.3/", true, false, true, 80},
      {"http://1.2.3.4.5/", true, false, false, 80},
      {"http://1.2.3.a/", true, false, false, 80},
      // A label of many digits is not a byte, even where a failed conversion gives 0.
      {"http://1.2.3.99999999999/", true, false, false, 80},
      {"ftp://h/", true, false, false, 21},
      {"gopher2://h/", true, false, false, 0},
      {"data:,x", true, false, false, 0},
      {"data:", false, false, false, 0},
      {"mailto:a@b", false, true, false, 0},
      {"mailto:", false, false, false, 0},
      {"site.test", false, false, false, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    TURI uri;
    uri.SetURI(Q(row.input));
    EXPECT_EQ(uri.IsComplete(), row.complete);
    EXPECT_EQ(uri.IsCompleteMailTo(), row.mailTo);
    EXPECT_EQ(uri.IsIPv4(), row.ipv4);
    EXPECT_EQ(uri.RealPort(), row.realPort);
  }
}

TEST_F(URITest, HashesFollowTheText) {
  TURI uri;
  uri.SetURI(QStringLiteral("http://Site.test/a?b#c"));
  const QString text = uri.URI();
  EXPECT_EQ(uri.Hash(), HashString(text));
  EXPECT_EQ(uri.Hash_high(), static_cast<quint32>(HashString(text) >> 32));
  EXPECT_EQ(uri.Hash_low(), static_cast<quint32>(HashString(text)));
  EXPECT_EQ(uri.SHA256Hash(), ShaOfTool(text));

  uri.RecalculateSHA256Hash(QStringLiteral("anything"));
  EXPECT_EQ(uri.SHA256Hash(), ShaOfTool(QStringLiteral("anything")));
  // Code units above U+007F count as "?".
  EXPECT_EQ(SHA256Text(Q("é€x")), ShaOfTool(QStringLiteral("??x")));
  EXPECT_EQ(SHA256Text(QString()), ShaOfTool(QString()));

  TURI empty;
  EXPECT_EQ(empty.Hash(), 0u);
  EXPECT_TRUE(empty.SHA256Hash().isEmpty());
}

// The hashes stay those of the text the parse gave, whatever is changed after it and
// whenever the digest is first asked for.
TEST_F(URITest, HashesKeepTheParsedTextThroughLaterChanges) {
  const QString text = QStringLiteral("http://u:p@site.test:8080/a/b?q=1#f");
  const struct {
    const char* name;
    std::function<void(TURI&)> change;
  } rows[] = {
      {"fragment", [](TURI& aURI) { aURI.SetFragment(QStringLiteral("other")); }},
      {"host", [](TURI& aURI) { aURI.SetHost(QStringLiteral("elsewhere.test")); }},
      {"port", [](TURI& aURI) { aURI.SetPort(81); }},
      {"user", [](TURI& aURI) { aURI.SetUsername(QStringLiteral("v")); }},
      {"scheme", [](TURI& aURI) { aURI.SetScheme(kSchemeHttps); }},
      {"path", [](TURI& aURI) { aURI.SetPath(QStringLiteral("/c")); }},
      {"segment", [](TURI& aURI) { aURI.AddSegment(QStringLiteral("d")); }},
      {"segments dropped", [](TURI& aURI) { aURI.DestroySegments(); }},
      {"relative path", [](TURI& aURI) { aURI.SetAbsPath(false); }},
      {"query", [](TURI& aURI) { aURI.AddQuery(QStringLiteral("n"), QStringLiteral("v"), kNoFormCodePage); }},
  };
  const QString digest = SHA256Text(text);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    TURI uri;
    uri.SetURI(text);
    ASSERT_EQ(uri.URI(), text);
    row.change(uri);
    EXPECT_NE(uri.URI(), text);
    EXPECT_EQ(uri.Hash(), HashString(text));
    EXPECT_EQ(uri.SHA256Hash(), digest);
    // A second change after the digest was made leaves it as it is.
    uri.SetFragment(QStringLiteral("again"));
    EXPECT_EQ(uri.SHA256Hash(), digest);
  }
  // After a merge the hashes are the merged text's, even when the reference was
  // changed before it.
  TURI base;
  base.SetURI(QStringLiteral("http://a/b/c"));
  TURI reference;
  reference.SetURI(QStringLiteral("x"));
  reference.AddQuery(QStringLiteral("n"), QStringLiteral("v"), kNoFormCodePage);
  reference.MergeBaseURI(&base);
  EXPECT_EQ(reference.Hash(), HashString(QStringLiteral("http://a/b/x?n=v")));
  EXPECT_EQ(reference.SHA256Hash(), SHA256Text(QStringLiteral("http://a/b/x?n=v")));
}

// The hash of a text given in pieces is that of the whole text, wherever it is cut.
TEST(TextHasher, PiecesHashAsTheWholeText) {
  QString text;
  for (int i = 0; i < 300; ++i) text.append(QChar(static_cast<char16_t>(0x21 + (i * 37) % 0x3000)));
  for (const qsizetype piece : {1, 3, 15, 16, 17, 40}) {
    TStringHasher hasher;
    for (qsizetype at = 0; at < text.size(); at += piece) hasher += QStringView(text).mid(at, piece);
    EXPECT_EQ(hasher.Value(), HashString(text)) << piece;
  }
  TStringHasher mixed;
  mixed += QLatin1String("ab");
  mixed += u'c';
  mixed += QStringLiteral("def");
  EXPECT_EQ(mixed.Value(), HashString(QStringLiteral("abcdef")));
}

// Base and references of RFC 3986 section 5.4, with the results this program gives.
TEST_F(URITest, MergeBaseURIResolvesTheRfcExamples) {
  const QString base = QStringLiteral("http://a/b/c/d;p?q");
  const struct {
    const char* reference;
    const char* result;
  } rows[] = {
      // 5.4.1 normal examples
      {"g:h", "g:h"},
      {"g", "http://a/b/c/g"},
      {"./g", "http://a/b/c/g"},
      {"g/", "http://a/b/c/g/"},
      {"/g", "http://a/g"},
      {"//g", "http://g"},
      {"?y", "http://a/b/c?y"},  // deviation: the last segment goes (RFC: http://a/b/c/d;p?y)
      {"g?y", "http://a/b/c/g?y"},
      {"#s", "http://a/b/c/d;p#s"},  // deviation: the base's query is never taken (RFC: ...?q#s)
      {"g#s", "http://a/b/c/g#s"},
      {"g?y#s", "http://a/b/c/g?y#s"},
      {";x", "http://a/b/c/;x"},
      {"g;x", "http://a/b/c/g;x"},
      {"g;x?y#s", "http://a/b/c/g;x?y#s"},
      {"", "http://a/b/c/d;p"},  // deviation: no query (RFC: http://a/b/c/d;p?q)
      {".", "http://a/b/c"},     // deviation: no trailing slash (RFC: http://a/b/c/)
      {"./", "http://a/b/c/"},
      {"..", "http://a/b"},  // deviation: no trailing slash (RFC: http://a/b/)
      {"../", "http://a/b/"},
      {"../g", "http://a/b/g"},
      {"../..", "http://a/"},
      {"../../", "http://a/"},
      {"../../g", "http://a/g"},
      // 5.4.2 abnormal examples
      {"../../../g", "http://a/g"},
      {"../../../../g", "http://a/g"},
      {"/./g", "http://a/g"},
      {"/../g", "http://a/g"},
      {"g.", "http://a/b/c/g."},
      {".g", "http://a/b/c/.g"},
      {"g..", "http://a/b/c/g.."},
      {"..g", "http://a/b/c/..g"},
      {"./../g", "http://a/b/g"},
      {"./g/.", "http://a/b/c/g"},  // deviation: no trailing slash (RFC: http://a/b/c/g/)
      {"g/./h", "http://a/b/c/g/h"},
      {"g/../h", "http://a/b/c/h"},
      {"g;x=1/./y", "http://a/b/c/g;x=1/y"},
      {"g;x=1/../y", "http://a/b/c/y"},
      {"g?y/./x", "http://a/b/c/g?y/./x"},
      {"g?y/../x", "http://a/b/c/g?y/../x"},
      {"g#s/./x", "http://a/b/c/g#s/./x"},
      {"g#s/../x", "http://a/b/c/g#s/../x"},
      {"http:g", "http://a/b/c/g"},  // deviation: the non-strict reading (RFC strict: http:g)
      // Empty segments inside a path collapse.
      {"g//h", "http://a/b/c/g/h"},
  };
  for (const auto& row : rows) EXPECT_EQ(Merged(Q(row.reference), base), Q(row.result)) << row.reference;
}

TEST_F(URITest, MergeBaseURITakesTheBaseConnectionAndRecomputesHashes) {
  EXPECT_EQ(Merged(QStringLiteral("g"), QStringLiteral("http://a/b/c")), QStringLiteral("http://a/b/g"));
  EXPECT_EQ(Merged(QStringLiteral("g"), QStringLiteral("http://u:p@a:8080/b/c")),
            QStringLiteral("http://u:p@a:8080/b/g"));
  EXPECT_EQ(Merged(QStringLiteral("g"), QStringLiteral("data:,x")), QStringLiteral("g"));
  EXPECT_EQ(Merged(QStringLiteral("data:,y"), QStringLiteral("http://a/b")), QStringLiteral("data:,y"));
  EXPECT_EQ(Merged(QStringLiteral("https:g"), QStringLiteral("http://a/b")), QStringLiteral("https:g"));
  // A base without a path makes the reference's path absolute.
  EXPECT_EQ(Merged(QStringLiteral("g"), QStringLiteral("http://a")), QStringLiteral("http://a/g"));

  TURI base;
  base.SetURI(QStringLiteral("http://a/b/c"));
  TURI reference;
  reference.SetURI(QStringLiteral("../x"));
  reference.MergeBaseURI(&base);
  EXPECT_EQ(reference.Hash(), HashString(QStringLiteral("http://a/x")));
  EXPECT_EQ(reference.SHA256Hash(), SHA256Text(QStringLiteral("http://a/x")));
  reference.MergeBaseURI(nullptr);
  EXPECT_EQ(reference.URI(), QStringLiteral("http://a/x"));
}

TEST_F(URITest, FixCompletesTypedAddresses) {
  const struct {
    const char* typed;
    qint32 scheme;
    bool addCom;
    const char* result;
  } rows[] = {
      {"site.test", kSchemeHttp, false, "http://site.test/"},
      {"www.site.test/a", kSchemeHttp, false, "http://www.site.test/a"},
      {"intranet", kSchemeHttp, true, "http://intranet.com/"},
      {"site.org", kSchemeHttp, true, "http://site.org/"},
      {"site.test", kSchemeHttp, true, "http://site.test/"},
      {"localhost", kSchemeHttp, true, "http://localhost/"},
      {"LocalHost:8080", kSchemeHttp, true, "http://localhost:8080/"},
      {"localhost:8080/a/b?q#f", kSchemeHttps, false, "https://localhost:8080/a/b?q#f"},
      {"intranet:8080", kSchemeHttp, true, "http://intranet:8080/"},
      {"site.test:81/x", kSchemeHttp, true, "http://site.test:81/x"},
      {"[::1]", kSchemeHttp, true, "http://[::1]/"},
      {"2130706433", kSchemeHttp, true, "http://127.0.0.1/"},
      {"shop.COM", kSchemeHttp, true, "http://shop.COM/"},
      {"10.0.0.1", kSchemeHttp, true, "http://10.0.0.1/"},
      {"about:blank", kSchemeHttp, true, "about:blank"},
      {"chrome:x/y", kSchemeHttp, false, "chrome:x/y"},
      {"https://x.test/p", kSchemeHttp, true, "https://x.test/p"},
      {"http://h:8a/", kSchemeHttp, true, "http:"},
      {"a%20b.test", kSchemeHttps, false, "https://a%20b.test/"},
      {"", kSchemeHttp, false, "http:"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed);
    TURI uri;
    uri.SetURI(Q(row.typed));
    const quint64 hash = uri.Hash();
    uri.Fix(row.scheme, row.addCom);
    EXPECT_EQ(uri.URI(), Q(row.result));
    EXPECT_EQ(uri.Hash(), hash);
  }
}

TEST_F(URITest, SameConnectionData) {
  const struct {
    const char* first;
    const char* second;
    bool same;
  } rows[] = {
      {"http://h/x", "http://h:80/y", true},
      {"http://h/", "http://H/", false},
      {"https://h:443/", "https://h/z?q#f", true},
      {"http://h/", "https://h/", false},
      {"http://u:p@h/", "http://u:p@h/z", true},
      {"http://u:p@h/", "http://u:q@h/", false},
      {"http://u@h/", "http://h/", false},
      {"http://h:8080/", "http://h/", false},
  };
  for (const auto& row : rows) {
    TURI first;
    first.SetURI(Q(row.first));
    EXPECT_EQ(first.SameConnectionData(Q(row.second)), row.same) << row.first << " " << row.second;
  }
  TURI uri;
  uri.SetURI(QStringLiteral("http://h/"));
  EXPECT_FALSE(uri.SameConnectionData(static_cast<const TURI*>(nullptr)));
}

TEST_F(URITest, AddQueryWithOnePair) {
  TURI uri;
  uri.SetURI(QStringLiteral("http://h/s"));
  uri.AddQuery(QStringLiteral("q"), QStringLiteral("a b&c"), 65001);
  EXPECT_EQ(uri.Query(), QStringLiteral("q=a+b%26c"));
  uri.AddQuery(QStringLiteral("x~"), QStringLiteral("*-._"), 65001);
  EXPECT_EQ(uri.Query(), QStringLiteral("q=a+b%26c&x%7E=*-._"));
  uri.AddQuery(QString(), QStringLiteral("v"), 65001);
  uri.AddQuery(QStringLiteral("n"), QString(), 65001);
  EXPECT_EQ(uri.URI(), QStringLiteral("http://h/s?q=a+b%26c&x%7E=*-._"));

  // One escape per code unit when no code page is wanted.
  TURI wide;
  wide.SetURI(QStringLiteral("http://h/"));
  wide.AddQuery(Q("é"), Q("€ 1"), kNoFormCodePage);
  EXPECT_EQ(wide.Query(), QStringLiteral("%E9=%U20AC+1"));
}

// The form encoding in a code page agrees with Python's quote_plus in the same
// encoding, once "~" (which Python keeps) is escaped as forms do.
TEST_F(URITest, AddQueryInACodePageMatchesPython) {
  const struct {
    int codePage;
    const char* python;
  } pages[] = {{65001, "utf-8"}, {1252, "cp1252"}, {932, "cp932"}, {1251, "cp1251"}};
  const QString value = Q("a b&c=é€ü~日本/ж*-._+");
  for (const auto& page : pages) {
    SCOPED_TRACE(page.python);
    const TToolResult tool = RunTool(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral("import sys,urllib.parse as u;s=sys.stdin.read();"
                        "print(u.quote_plus(s,safe='*',encoding='%1',errors='replace').replace('~','%7E'),end='')")
             .arg(QLatin1String(page.python))},
        value.toUtf8());
    ASSERT_TRUE(tool.finished && tool.exitCode == 0) << tool.errors.constData();
    TURI uri;
    uri.SetURI(QStringLiteral("http://h/"));
    uri.AddQuery(QStringLiteral("v"), value, page.codePage);
    EXPECT_EQ(uri.Query(), QStringLiteral("v=") + QString::fromLatin1(tool.output));
  }
}

TEST_F(URITest, AddQueryWithAFormDataSet) {
  TFormDataSetList list;
  const auto add = [&list](const char* name, const char* value, quint8 type) {
    auto item = std::make_unique<TFormDataSetItem>();
    item->Name = Q(name);
    item->Value = Q(value);
    item->ValueType = type;
    list.Add(item.release());
  };
  add("q", "a b", 0);
  add("up", "C:\\dir\\x y.txt", kFormDataFileValue);
  add("up2", "/home/u/secret/z.txt", kFormDataFileValue);
  add("e", "", 0);
  add("path", "/not/a/file", 0);

  TURI uri;
  uri.SetURI(QStringLiteral("http://h/f?a=1"));
  uri.AddQuery(&list, 65001);
  EXPECT_EQ(uri.Query(), QStringLiteral("a=1&q=a+b&up=x+y.txt&up2=z.txt&e=&path=%2Fnot%2Fa%2Ffile"));

  TURI fresh;
  fresh.SetURI(QStringLiteral("http://h/f"));
  fresh.AddQuery(&list, kNoFormCodePage);
  EXPECT_TRUE(fresh.HasQuery());

  // A hole in the set spoils all of it; an empty or missing set adds nothing.
  list.Add(nullptr);
  TURI spoiled;
  spoiled.SetURI(QStringLiteral("http://h/f"));
  spoiled.AddQuery(&list, 65001);
  TFormDataSetList empty;
  spoiled.AddQuery(&empty, 65001);
  spoiled.AddQuery(nullptr, 65001);
  EXPECT_EQ(spoiled.URI(), QStringLiteral("http://h/f"));
  list.Delete(list.Count() - 1);
}

TEST_F(URITest, AddSegment) {
  TURI uri;
  uri.SetURI(QStringLiteral("http://h/a/"));
  uri.AddSegment(QStringLiteral("b"));
  EXPECT_EQ(uri.Path(), QStringLiteral("/a//b"));
  uri.AddSegment(QStringLiteral("x/y z%41"));
  EXPECT_EQ(uri.Path(), QStringLiteral("/a//b/x%2Fy%20zA"));
  EXPECT_EQ(uri.RawPath(), QStringLiteral("/a//b/x/y z%41"));

  TURI fresh;
  fresh.AddSegment(QStringLiteral("seg"));
  EXPECT_TRUE(fresh.AbsPath());
  EXPECT_EQ(fresh.URI(), QStringLiteral("/seg"));
  TURI emptyFirst;
  emptyFirst.AddSegment(QString());
  EXPECT_FALSE(emptyFirst.AbsPath());
}

TEST_F(URITest, GetDecodedQuery) {
  const struct {
    const char* query;
    QStringList names;
    QStringList values;
  } rows[] = {
      {"a=1&b&c=%41+", {"a", "b", "c"}, {"1", "", "A+"}},
      {"x=1&&y=a=b", {"x", "", "y"}, {"1", "", "a=b"}},
      {"k=v&", {"k"}, {"v"}},
      {"%u20AC=%E9", {Q("€")}, {Q("é")}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.query);
    TURI uri;
    uri.SetURI(QStringLiteral("http://h/?") + Q(row.query));
    QStringList names = {QStringLiteral("old")};
    QStringList values = {QStringLiteral("old")};
    EXPECT_TRUE(uri.GetDecodedQuery(&names, &values));
    EXPECT_EQ(names, row.names);
    EXPECT_EQ(values, row.values);
  }
  TURI uri;
  uri.SetURI(QStringLiteral("http://h/?"));
  QStringList names;
  QStringList values;
  EXPECT_FALSE(uri.GetDecodedQuery(&names, &values));
  uri.SetURI(QStringLiteral("http://h/?a=1"));
  EXPECT_FALSE(uri.GetDecodedQuery(&names, nullptr));
  EXPECT_TRUE(names.isEmpty());
}

TEST_F(URITest, HashedExpressionsComeInTheLookupOrder) {
  const struct {
    const char* input;
    QStringList expressions;
  } rows[] = {
      {"http://a.b.c/1/2.html?param=1",
       {"a.b.c/1/2.html?param=1", "a.b.c/1/2.html", "a.b.c/", "a.b.c/1/", "b.c/1/2.html?param=1", "b.c/1/2.html",
        "b.c/", "b.c/1/"}},
      {"http://a.b.c.d.e.f.g/1.html",
       {"a.b.c.d.e.f.g/1.html", "a.b.c.d.e.f.g/", "c.d.e.f.g/1.html", "c.d.e.f.g/", "d.e.f.g/1.html", "d.e.f.g/",
        "e.f.g/1.html", "e.f.g/", "f.g/1.html", "f.g/"}},
      {"http://1.2.3.4/1/", {"1.2.3.4/1/", "1.2.3.4/"}},
      {"http://1.2.3.4/", {"1.2.3.4/"}},
      {"http://A.B/w/x/y/z/q", {"a.b/w/x/y/z/q", "a.b/", "a.b/w/", "a.b/w/x/", "a.b/w/x/y/"}},
      {"http://h.test?x", {"h.test?x", "h.test", "h.test/"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.input);
    TURI uri;
    uri.SetURI(Q(row.input));
    QStringList expressions;
    QStringList hashes;
    EXPECT_TRUE(uri.HashedExpressions(&expressions, &hashes));
    EXPECT_EQ(expressions, row.expressions);
    ASSERT_EQ(hashes.size(), expressions.size());
    for (qsizetype i = 0; i < hashes.size(); ++i) EXPECT_EQ(hashes[i], ShaOfTool(expressions[i])) << expressions[i].toStdString();
  }
}

TEST_F(URITest, HashedExpressionsKeepWhatTheListHeld) {
  TURI uri;
  uri.SetURI(QStringLiteral("http://h.test/"));
  QStringList expressions = {QStringLiteral("earlier/"), QStringLiteral("h.test/")};
  QStringList hashes;
  EXPECT_TRUE(uri.HashedExpressions(&expressions, &hashes));
  EXPECT_EQ(expressions, QStringList({QStringLiteral("earlier/"), QStringLiteral("h.test/")}));
  EXPECT_EQ(hashes, QStringList({SHA256Text(QStringLiteral("earlier/")), SHA256Text(QStringLiteral("h.test/"))}));

  QStringList onlyExpressions;
  EXPECT_FALSE(uri.HashedExpressions(&onlyExpressions, nullptr));
  EXPECT_EQ(onlyExpressions, QStringList{QStringLiteral("h.test/")});

  TURI noHost;
  noHost.SetURI(QStringLiteral("mailto:a@b"));
  QStringList none;
  QStringList noHashes;
  EXPECT_FALSE(noHost.HashedExpressions(&none, &noHashes));
  EXPECT_TRUE(none.isEmpty());
  EXPECT_TRUE(noHashes.isEmpty());
  EXPECT_FALSE(uri.HashedExpressions(nullptr, &noHashes));
}

TEST_F(URITest, WithoutTheSchemeTableNoSchemeIsRead) {
  // Tables are created by their owner before any address is parsed; before that a
  // parse still works, only without a scheme.
  TSchemeList* const table = std::exchange(GlobalSchemeList, nullptr);
  TURI uri;
  uri.SetURI(QStringLiteral("http://h/x"));
  uri.SetScheme(kSchemeHttp);
  EXPECT_EQ(uri.SchemeStr(), QString());
  EXPECT_EQ(uri.RealPort(), 0);
  uri.SetURI(QStringLiteral("http://h/x"));
  EXPECT_EQ(Dump(uri), QStringLiteral("path:<http:><h><x>"));
  GlobalSchemeList = table;
}
