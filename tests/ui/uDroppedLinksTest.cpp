// Links dragged from other programs: each format as its producers write it, and
// a drop target's rules choosing among the formats a drag offers.
#include <gtest/gtest.h>

#include <QMimeData>
#include <QUrl>

#include "ui/uDroppedLinks.h"

namespace {

QByteArray Wide(const QString& aText) {
  return QByteArray(reinterpret_cast<const char*>(aText.utf16()), aText.size() * 2);
}

TEST(DroppedLinks, EachFormatReadsAsItsProducersWriteIt) {
  struct TRow {
    const char* Format;
    QByteArray Bytes;
    bool Reads;
    QString Link;
    QString Title;
    bool Titled;
  };
  const TRow Rows[] = {
      {kMozURLFormatName, Wide("https://a.example/\nA title"), true, "https://a.example/", "A title", true},
      {kMozURLFormatName, Wide("https://c.example/\r\nC title"), true, "https://c.example/", "C title", true},
      // The title is what follows the last line break.
      {kMozURLFormatName, Wide("https://a.example/\r\nA\rB"), true, "https://a.example/\r\nA", "B", true},
      {kMozURLFormatName, Wide("https://z.example/\nZ") + QByteArray("\0\0junk", 6), true, "https://z.example/", "Z",
       true},
      {kMozURLFormatName, QByteArray("https://caf\xc3\xa9.example/\nCaf\xc3\xa9"), true,
       QStringLiteral("https://caf\u00e9.example/"), QStringLiteral("Caf\u00e9"), true},
      {kMozURLFormatName, Wide("https://only.example/"), true, "https://only.example/", "https://only.example/", false},
      {kMozURLFormatName, Wide("\nTitle only"), false, "", "", false},
      {kMozURLFormatName, QByteArray(), false, "", "", false},
      {kURIListFormatName,
       "# a "
       "comment\r\n\r\nhttps://listed.example/a\r\nhttps://listed.example/"
       "b\r\n",
       true, "https://listed.example/a", "https://listed.example/a", false},
      {kURIListFormatName, QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")).toEncoded() + "\r\n", false, "", "",
       false},
      {kURIListFormatName, "# only a comment\r\n", false, "", "", false},
      {kAnsiURLFormatName, QByteArray("https://caf\xe9.example/\0junk", 27), true,
       QStringLiteral("https://caf\u00e9.example/"), QStringLiteral("https://caf\u00e9.example/"), false},
      {kUnicodeURLFormatName, Wide(QStringLiteral("https://\u4e2d.example/")), true,
       QStringLiteral("https://\u4e2d.example/"), QStringLiteral("https://\u4e2d.example/"), false},
      {"text/plain", "https://text.example/", false, "", "", false},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(std::string(Row.Format) + " " + Row.Bytes.toStdString());
    TDroppedLink Link;
    EXPECT_EQ(ReadDroppedLinkFormat(QString::fromLatin1(Row.Format), Row.Bytes, Link), Row.Reads);
    EXPECT_EQ(Link.URL, Row.Link);
    EXPECT_EQ(Link.Title, Row.Title);
    EXPECT_EQ(Link.Titled, Row.Titled);
  }
}

TEST(DroppedLinks, TheRulesPickTheFirstOfferedFormatTheyTake) {
  // Offered in this order: a moz-url without a title, a file list, a URL.
  QMimeData Data;
  Data.setData(QString::fromLatin1(kMozURLFormatName), Wide("https://untitled.example/"));
  Data.setData(QString::fromLatin1(kURIListFormatName), "https://listed.example/\r\n");
  Data.setData(QString::fromLatin1(kUnicodeURLFormatName), Wide("https://wide.example/"));
  struct TRow {
    const char* Name;
    TDroppedLinkRules Rules;
    bool Reads;
    QString Link;
  };
  const TRow Rows[] = {
      {"every format", {dlfMozURL | dlfURIList | dlfAnsiURL | dlfUnicodeURL, false}, true, "https://untitled.example/"},
      {"titled moz-url only", {dlfMozURL | dlfURIList, true}, true, "https://listed.example/"},
      {"no list", {dlfMozURL | dlfAnsiURL | dlfUnicodeURL, true}, true, "https://wide.example/"},
      {"the 8-bit URL only", {dlfAnsiURL, false}, false, ""},
      {"no format", {0, false}, false, ""},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    TDroppedLink Link;
    EXPECT_EQ(ReadDroppedLink(&Data, Row.Rules, Link), Row.Reads);
    EXPECT_EQ(Link.URL, Row.Link);
    EXPECT_EQ(OffersDroppedLink(&Data, Row.Rules.Formats), (Row.Rules.Formats & ~unsigned{dlfAnsiURL}) != 0);
  }
  TDroppedLink Link;
  EXPECT_FALSE(ReadDroppedLink(nullptr, {dlfMozURL, false}, Link));
  EXPECT_FALSE(OffersDroppedLink(nullptr, dlfMozURL));
}

}  // namespace
