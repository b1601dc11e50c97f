#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/uGlobalVarInitialization.h"
#include "resources/elements/uResourceElement.h"

namespace {

// ---- addresses -------------------------------------------------------------

struct RedirectRow {
  const char* name;
  const char* first;   // an earlier redirect, or empty
  const char* target;
  bool accepted;
  const char* base;    // the base address afterwards
};

class RedirectTargets : public testing::TestWithParam<RedirectRow> {
 protected:
  void SetUp() override {
    CreateMimeTypeLists();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  }
};

TEST_P(RedirectTargets, OnlyWebTargetsResolvedAgainstTheRequest) {
  const RedirectRow& r = GetParam();
  TResourceElement e(1);
  e.SetURI(QStringLiteral("https://example.org/a/b/page.html"));
  EXPECT_TRUE(e.SecureProtocol);
  int expectedCount = 0;
  if (*r.first) {
    ASSERT_TRUE(e.SetRedirectedURI(QString::fromUtf8(r.first)));
    ++expectedCount;
  }
  EXPECT_EQ(e.SetRedirectedURI(QString::fromUtf8(r.target)), r.accepted);
  if (r.accepted) ++expectedCount;
  EXPECT_EQ(e.RedirectCount(), expectedCount);
  EXPECT_EQ(e.BaseURIStr(), QString::fromUtf8(r.base));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RedirectTargets,
    testing::Values(
        RedirectRow{"Absolute", "", "http://other.example/x", true, "http://other.example/x"},
        RedirectRow{"RelativeAfterRedirectUsesRequest", "https://example.org/other/dir/", "c.html", true,
                    "https://example.org/a/b/c.html"},
        RedirectRow{"FileRefused", "", "file:///etc/passwd", false, "https://example.org/a/b/page.html"},
        RedirectRow{"DataRefused", "", "data:text/html,<script>x</script>", false,
                    "https://example.org/a/b/page.html"},
        RedirectRow{"CidRefusedKeepsEarlier", "https://example.org/z", "cid:part1", false, "https://example.org/z"},
        RedirectRow{"FtpRefused", "", "ftp://example.org/f", false, "https://example.org/a/b/page.html"}),
    [](const testing::TestParamInfo<RedirectRow>& i) { return std::string(i.param.name); });

TEST_F(RedirectTargets, InformationTextCutsAddressAndHidesPassword) {
  struct Row {
    QString uri;
    QString shown;
  };
  const QString forty = QStringLiteral("http://example.org/") + QString(21, QLatin1Char('a'));
  ASSERT_EQ(forty.size(), 40);
  for (const Row& r : {Row{forty, forty}, Row{forty + QLatin1Char('b'), forty + QStringLiteral("...")},
                       Row{QStringLiteral("http://user:s3cret@h.example/"), QStringLiteral("http://user@h.example/")}}) {
    TResourceElement e(1);
    e.SetURI(r.uri);
    const QString info = e.GetInfoString();
    EXPECT_TRUE(info.contains(QStringLiteral(", BaseURI:'") + r.shown + QStringLiteral("', Hash:") +
                              QString::number(e.BaseURI()->Hash())))
        << info.toStdString();
    EXPECT_FALSE(info.contains(QStringLiteral("s3cret")));
  }
}

}  // namespace

namespace {

struct SaveRow {
  const char* name;
  const char* uri;
  const char* contentType;
  const char* first;   // file name of the first save
  const char* second;  // of a second save of the same address
};

class SaveToDirectory : public testing::TestWithParam<SaveRow> {
 protected:
  void SetUp() override {
    CreateMimeTypeLists();
    CreateMimeTypeLists();
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
  }
};

TEST_P(SaveToDirectory, NamesStayInsideTheFolder) {
  const SaveRow& r = GetParam();
  QTemporaryDir dir;
  TResourceElement e(1);
  e.SetURI(QString::fromUtf8(r.uri));
  e.SetContentType(QString::fromUtf8(r.contentType));
  e.CopyFromBuffer(QByteArray("data"));
  QString path;
  ASSERT_TRUE(e.SaveToDirectory(dir.path(), &path));
  EXPECT_EQ(path, dir.path() + QLatin1Char('/') + QString::fromUtf8(r.first));
  ASSERT_TRUE(e.SaveToDirectory(dir.path(), &path));
  EXPECT_EQ(path, dir.path() + QLatin1Char('/') + QString::fromUtf8(r.second));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("data"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SaveToDirectory,
    testing::Values(SaveRow{"PlainName", "http://h.example/dir/report.pdf", "application/pdf", "report.pdf",
                            "report (1).pdf"},
                    SaveRow{"TrailingSlashUsesDefault", "http://h.example/dir/", "image/png", "File.png", "File (1).png"},
                    SaveRow{"LoneDotKept", "http://h.example/report.", "text/plain", "report.", "report (1)."},
                    SaveRow{"EncodedSeparatorsRemoved", "http://h.example/..%2F..%2Fevil.sh", "text/plain",
                            "....evil.sh", "....evil (1).sh"},
                    SaveRow{"DotDotSegment", "http://h.example/a/%2E%2E", "image/png", "File.png", "File (1).png"}),
    [](const testing::TestParamInfo<SaveRow>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

TEST(ResourceElementContent, LoadFromStringEncodings) {
  struct Row {
    const char* name;
    QString text;
    int encoding;
    bool alreadyDecoded;
    bool ok;
    QByteArray raw;  // afterwards (the earlier data when refused)
  };
  const QByteArray before("before");
  const Row rows[] = {
      {"Base64", QStringLiteral("aGVsbG8A/w=="), 1, false, true, QByteArray("hello\0\xff", 7)},
      {"Base64Malformed", QStringLiteral("!!!"), 1, false, false, before},
      {"QuotedPrintable", QStringLiteral("caf=C3=A9=\r\nsoft"), 2, false, true, QByteArray("caf\xC3\xA9soft\r\n")},
      {"QuotedPrintableTooShort", QStringLiteral("x"), 2, false, false, before},
      {"LowBytes", QStringLiteral("a\u00e9"), 0, false, true, QByteArray("a\xE9")},
      {"Utf16WhenDecoded", QStringLiteral("a\u00e9"), 0, true, true, QByteArray("a\0\xE9\0", 4)},
      {"EmptyRefused", QString(), 0, false, false, before},
  };
  for (const Row& r : rows) {
    TResourceElement e(1);
    e.CopyFromBuffer(before);
    e.AlreadyDecoded = r.alreadyDecoded;
    EXPECT_EQ(e.LoadFromString(r.text, r.encoding), r.ok) << r.name;
    EXPECT_EQ(e.RawData(), r.raw) << r.name;
  }
}

TEST(ResourceElementContent, BufferCopyAndFile) {
  TResourceElement e(1);
  QByteArray out("untouched");
  EXPECT_FALSE(e.CopyToBuffer(out));
  EXPECT_EQ(out, QByteArray("untouched"));
  e.CopyFromBuffer(QByteArray("abc"));
  ASSERT_TRUE(e.CopyToBuffer(out));
  EXPECT_EQ(out, QByteArray("abc"));
  EXPECT_FALSE(e.LoadFromFile(QStringLiteral("/nonexistent/file")));
  QTemporaryDir dir;
  QFile f(dir.path() + QStringLiteral("/in.bin"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("file data");
  f.close();
  ASSERT_TRUE(e.LoadFromFile(f.fileName()));
  EXPECT_EQ(e.RawData(), QByteArray("file data"));
}

}  // namespace
