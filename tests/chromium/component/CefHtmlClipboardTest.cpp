// The "HTML Format" clipboard text: the header the browser writes for a drag (a
// golden text, and offsets that outgrow six digits), and the reader of what other
// programs drop, which takes nothing outside the text it was given.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QRegularExpression>

#include "chromium/component/uCEFDragAndDropMgrHtml.h"

namespace {

// Checks the writer and the reader of HTML clipboard text against each other and against fixed
// texts. The writer puts byte offsets into a header, and the tests follow those numbers back into
// the text. In this golden, 171 lies just after the opening html tag, 201 after the start comment,
// 215 before the end comment and 244 before the closing html tag. The reader goes by the
// fragment's comments or by the offsets, and gives nothing when neither yields a range inside the
// text.
const QByteArray CGolden =
    "Version:0.9\r\nStartHTML:000171\r\nEndHTML:000244\r\nStartFragment:000201\r\nEndFragment:000215\r\n"
    "StartSelection:000201\r\nEndSelection:000215\r\nSourceURL:https://example.org/\r\n<html>\r\n<body>\r\n"
    "<!--StartFragment-->\r\n<b>abc</b>\r\n<!--EndFragment-->\r\n</body>\r\n</html>";

// Takes the digits after the first occurrence of the marker. Without a match the captured text is
// empty and the result is 0.
qsizetype HeaderNumber(const QByteArray& aText, const char* aMarker) {
  const QRegularExpression pattern(QString::fromLatin1(aMarker) + QStringLiteral("(\\d+)"));
  return pattern.match(QString::fromUtf8(aText)).captured(1).toLongLong();
}

TEST(CefHtmlClipboardText, TheBrowsersHeaderMatchesItsGolden) {
  EXPECT_EQ(MakeHtmlClipboardText(QStringLiteral("<b>abc</b>"), QStringLiteral("https://example.org/")), CGolden);
  const QByteArray plain = MakeHtmlClipboardText(QStringLiteral("x"), QString());
  EXPECT_FALSE(plain.contains("SourceURL:"));
  // StartHTML points behind the opening tag, so the six characters before it must be that tag;
  // EndHTML points at the first character of the closing one.
  EXPECT_EQ(plain.mid(HeaderNumber(plain, "StartHTML:") - 6, 6), QByteArray("<html>"));
  EXPECT_EQ(plain.mid(HeaderNumber(plain, "EndHTML:"), 7), QByteArray("</html>"));
}

TEST(CefHtmlClipboardText, OffsetsOfMoreThanSixDigitsWidenTheHeader) {
  const QString html = QString(1000000, QChar(u'a'));
  const QByteArray text = MakeHtmlClipboardText(html, QStringLiteral("https://example.org/"));
  // All the numbers widen together. With six digits StartHTML would begin with 0001, as in 000171,
  // so four leading zeros show a seventh digit there too. The wider header pushes the text back,
  // and the checks below confirm that the offsets allow for this.
  EXPECT_TRUE(text.contains("\r\nEndHTML:1000"));
  EXPECT_TRUE(text.contains("\r\nStartHTML:0000"));
  const qsizetype start = HeaderNumber(text, "StartFragment:");
  const qsizetype end = HeaderNumber(text, "EndFragment:");
  EXPECT_EQ(text.mid(start - 20, 20), QByteArray("<!--StartFragment-->"));
  EXPECT_EQ(text.mid(end, 18), QByteArray("<!--EndFragment-->"));
  EXPECT_EQ(text.mid(HeaderNumber(text, "EndHTML:"), 7), QByteArray("</html>"));
  QString read;
  QString baseUrl;
  ASSERT_TRUE(ReadHtmlClipboardText(text, read, baseUrl));
  // The line breaks around the fragment lie between the two comments, so they come back with it.
  EXPECT_EQ(read, QStringLiteral("\r\n") + html + QStringLiteral("\r\n"));
}

TEST(CefHtmlClipboardText, WhatTheBrowserWritesItReadsBack) {
  QString html;
  QString baseUrl;
  ASSERT_TRUE(ReadHtmlClipboardText(CGolden, html, baseUrl));
  EXPECT_EQ(html, QStringLiteral("\r\n<b>abc</b>\r\n"));
  EXPECT_EQ(baseUrl, QStringLiteral("https://example.org/"));
}

TEST(CefHtmlClipboardText, TheReaderTakesOnlyWhatLiesInsideTheText) {
  // Offsets in these headers count from the start of each text.
  const QByteArray offsets =
      "Version:0.9\r\nStartHTML:-1\r\nEndHTML:-1\r\nStartFragment:000107\r\nEndFragment:000110\r\n"
      "SourceURL:about:blank\r\n<p>x\xc3\xa9</p>";
  // The fragment's numbers count bytes, not characters: "x" is at 107 and the accented letter
  // takes 108 and 109, which makes 110 the end.
  struct TRow {
    const char* name;
    QByteArray text;
    bool read;
    const char16_t* html;
  };
  QByteArray wrongVersion = offsets;
  wrongVersion.replace("Version:0.9", "Version:1.0");
  QByteArray pastTheEnd = offsets;
  // Replacements of equal length leave every other offset valid, so each altered text fails for
  // its one change only.
  pastTheEnd.replace("EndFragment:000110", "EndFragment:999999");
  QByteArray reversed = offsets;
  // 112 lies inside the text but past the end at 110.
  reversed.replace("StartFragment:000107", "StartFragment:000112");
  QByteArray outOfOrder = "StartHTML:10\r\nVersion:0.9\r\nEndHTML:20\r\nStartFragment:12\r\nEndFragment:14\r\nabc";
  // The header takes 71 bytes, so "abcd" starts there and 72 to 75 is "bcd". "x" is no number for
  // the fragment's start, and the page's pair takes over.
  QByteArray htmlPair =
      "Version:0.9\r\nStartHTML:72\r\nEndHTML:75\r\nStartFragment:x\r\nEndFragment:0\r\nabcd";
  QByteArray noNumbers = "Version:0.9\r\nStartHTML:a\r\nEndHTML:b\r\nStartFragment:c\r\nEndFragment:d\r\n";
  // The numbers 1 to 4 would point into the header itself. The comments win over them, also when
  // written with a space before the dashes.
  QByteArray comments =
      "Version:0.9\r\nStartHTML:1\r\nEndHTML:2\r\nStartFragment:3\r\nEndFragment:4\r\n<!--StartFragment -->"
      "<i>y</i><!--EndFragment-->";
  QByteArray nullInside = offsets;
  // Byte 108 is inside the fragment. The text then counts as ending there, and the end at 110 lies
  // outside it.
  nullInside[108] = '\0';
  const TRow rows[] = {
      {"offsets of version 0.9", offsets, true, u"x\u00e9"},
      {"version 1.0", wrongVersion, false, u""},
      {"an end past the text", pastTheEnd, false, u""},
      {"a start after the end", reversed, false, u""},
      {"markers out of order", outOfOrder, false, u""},
      {"the page's pair when the fragment's is unusable", htmlPair, true, u"bcd"},
      {"no numbers at all", noNumbers, false, u""},
      {"the fragment's comments over its numbers", comments, true, u"<i>y</i>"},
      {"a text cut short by a null byte", nullInside, false, u""},
      {"nothing", QByteArray(), false, u""},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Both start with a value no row expects, so a refusal that left them untouched would be
    // noticed.
    QString html = QStringLiteral("old");
    QString baseUrl = QStringLiteral("old");
    EXPECT_EQ(ReadHtmlClipboardText(row.text, html, baseUrl), row.read);
    EXPECT_EQ(html, QString::fromUtf16(row.html));
    if (!row.read) {
      EXPECT_TRUE(baseUrl.isEmpty());
    }
  }
}

}  // namespace
