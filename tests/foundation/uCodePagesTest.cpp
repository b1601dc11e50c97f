#include <gtest/gtest.h>

#include <QSet>

#include "foundation/uCharSetList.h"
#include "foundation/uCodePages.h"
#include "support/ExternalTool.h"

using namespace Qt::StringLiterals;

namespace {
QByteArray IconvFromUtf8(const QString& aText, const char* aTarget) {
  const TToolResult result = RunTool(u"/usr/bin/iconv"_s, {u"-f"_s, u"UTF-8"_s, u"-t"_s, QString::fromLatin1(aTarget)},
                                     aText.toUtf8());
  EXPECT_TRUE(result.finished && result.exitCode == 0) << aTarget << ": " << result.errors.toStdString();
  return result.output;
}

QString ByteString(const QByteArray& aBytes) { return QString::fromLatin1(aBytes); }
}  // namespace

// Texts each page can hold, encoded by glibc's iconv command and by us, and decoded
// back. Pages served by ICU and pages served through iconv(3) both appear.
TEST(CodePages, RoundTripsAgreeWithIconv) {
  const struct {
    int codepage;
    const char* iconvName;
    QString sample;
  } rows[] = {
      {1252, "CP1252", u"Grüße, café – 5 € „quoted“"_s},
      {65001, "UTF-8", u"Grüße 日本語 😀 ∑"_s},
      {932, "CP932", u"日本語のテキスト、ｶﾀｶﾅ ABC"_s},
      {936, "CP936", u"中文简体字，测试"_s},
      {949, "CP949", u"한국어 텍스트"_s},
      {950, "CP950", u"繁體中文測試"_s},
      {20866, "KOI8-R", u"Привет, мир!"_s},
      {21866, "KOI8-U", u"Привіт, світе!"_s},
      {1251, "CP1251", u"Съешь же ещё этих булок"_s},
      {1250, "CP1250", u"Zażółć gęślą jaźń"_s},
      {28592, "ISO-8859-2", u"Zażółć gęślą jaźń"_s},
      {28605, "ISO-8859-15", u"Cœur à 5 €"_s},
      {437, "IBM437", u"Ça ░▒▓ ½"_s},
      {20932, "EUC-JP", u"日本語のテキスト"_s},
      {54936, "GB18030", u"中文 😀"_s},
      {37, "IBM037", u"Hello, [World]!"_s},
      {1361, "JOHAB", u"한국어"_s},
      {1361, "JOHAB", u"한a"_s.repeated(600)},  // long enough to be fed to iconv(3) in slices
      {154, "PT154", u"Қазақ тілі"_s},
      {20880, "IBM880", u"ПРИВЕТ"_s},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.iconvName);
    const QByteArray reference = IconvFromUtf8(row.sample, row.iconvName);
    QByteArray bytes;
    ASSERT_TRUE(WideToBytes(row.sample, row.codepage, bytes, 0));
    EXPECT_EQ(bytes.toHex(), reference.toHex());
    QString byteString;
    ASSERT_TRUE(WideToMultiByte(row.sample, row.codepage, byteString, 0));
    EXPECT_EQ(byteString, ByteString(reference));
    QString decoded;
    EXPECT_TRUE(MultiByteToWide(ByteString(reference), row.codepage, decoded, MB_ERR_INVALID_CHARS));
    EXPECT_EQ(decoded, row.sample);
  }
}

TEST(CodePages, MultiByteToWideStopsAtTheFirstZeroByte) {
  QString text = u"stale"_s;
  EXPECT_TRUE(MultiByteToWide(u"AB"_s, 1252, text, 0));
  EXPECT_EQ(text, u"AB"_s);
  EXPECT_TRUE(MultiByteToWide(QString(), 1252, text, 0));
  EXPECT_TRUE(text.isEmpty());
  EXPECT_TRUE(MultiByteToWide(QString::fromUtf16(u"AB\0CD", 5), 1252, text, 0));
  EXPECT_EQ(text, u"AB"_s);

  const QByteArray withMark("\xEF\xBB\xBFh\xC3\xA9llo\0junk", 13);
  EXPECT_TRUE(MultiByteToWideAt(withMark, 3, 65001, text, 0));
  EXPECT_EQ(text, u"héllo"_s);
  EXPECT_TRUE(MultiByteToWideAt(withMark, 13, 65001, text, 0));
  EXPECT_TRUE(text.isEmpty());
  text = u"stale"_s;
  EXPECT_FALSE(MultiByteToWideAt(withMark, 14, 65001, text, 0));
  EXPECT_TRUE(text.isEmpty());
  EXPECT_FALSE(MultiByteToWideAt(withMark, -1, 65001, text, 0));

  EXPECT_EQ(DecodeByteString(QString::fromUtf16(u"\u00C3\u00A9"), 65001, 0), u"é"_s);
  EXPECT_EQ(DecodeByteString(QString::fromUtf16(u"xy\u00C3\u00A9\0z", 6), 65001, 2), u"é"_s);
  EXPECT_TRUE(DecodeByteString(QString(), 65001, 0).isEmpty());
  EXPECT_TRUE(DecodeByteString(u"abc"_s, 0xFFFF, 0).isEmpty());
}

// A character the page lacks becomes that page's question mark (0x3F, or 0x6F in
// EBCDIC), as the Windows conversions write it; unpaired surrogates become U+FFFD in
// UTF-8 unless the caller asks for failure.
TEST(CodePages, UnencodableCharactersAndBadInput) {
  QByteArray bytes;
  EXPECT_TRUE(WideToBytes(u"a中b"_s, 1252, bytes, 0));
  EXPECT_EQ(bytes, QByteArray("a?b"));
  // No look-alikes: a fullwidth quotation mark or solidus must not turn into the ASCII
  // one inside a path or query.
  EXPECT_TRUE(WideToBytes(u"\uFF02\uFF0F\u2215"_s, 1252, bytes, 0));
  EXPECT_EQ(bytes, QByteArray("???"));
  EXPECT_TRUE(WideToBytes(u"中"_s, 37, bytes, 0));
  EXPECT_EQ(bytes, QByteArray("\x6F"));
  EXPECT_TRUE(WideToBytes(u"ꙮ"_s, 1361, bytes, 0));  // through iconv
  EXPECT_EQ(bytes, QByteArray("?"));
  // An unencodable pair split across two of the slices iconv(3) is fed in is still one
  // character.
  EXPECT_TRUE(WideToBytes(QString(511, u'a') + u"😀"_s, 1361, bytes, 0));
  EXPECT_EQ(bytes, QByteArray(511, 'a') + "?");
  EXPECT_TRUE(WideToBytes(u"Ж"_s, 20880, bytes, 0));  // EBCDIC through iconv
  EXPECT_EQ(bytes, IconvFromUtf8(u"Ж"_s, "IBM880"));

  const QString loneSurrogate = u"a"_s + QChar(0xD800) + u"b"_s;
  EXPECT_TRUE(WideToBytes(loneSurrogate, 65001, bytes, 0));
  EXPECT_EQ(bytes, QByteArray("a\xEF\xBF\xBD" "b"));
  EXPECT_FALSE(WideToBytes(loneSurrogate, 65001, bytes, WC_ERR_INVALID_CHARS));

  QString text;
  EXPECT_TRUE(MultiByteToWide(ByteString("a\xC3(b"), 65001, text, 0));
  EXPECT_EQ(text, QString::fromUtf16(u"a\uFFFD(b"));
  EXPECT_FALSE(MultiByteToWide(ByteString("a\xC3(b"), 65001, text, MB_ERR_INVALID_CHARS));
  const QByteArray johab = IconvFromUtf8(u"한"_s, "JOHAB");  // through iconv
  EXPECT_TRUE(MultiByteToWide(ByteString(johab + "\xFF"), 1361, text, 0));
  EXPECT_EQ(text, QString::fromUtf16(u"한\uFFFD"));
  EXPECT_FALSE(MultiByteToWide(ByteString(johab + "\xFF"), 1361, text, MB_ERR_INVALID_CHARS));
}

// The multi-byte conversions refuse UTF-16 and UTF-32: their data holds zero bytes,
// so callers that read such files decode them another way after this refusal.
TEST(CodePages, RefusedPagesAndEmptyTexts) {
  QByteArray bytes("kept");
  for (const int page : {1200, 1201, 12000, 12001, 0xFFFF, 0, -1, 12345, 20105}) {
    EXPECT_FALSE(WideToBytes(u"x"_s, page, bytes, 0)) << page;
    QString text;
    EXPECT_FALSE(MultiByteToWide(u"x"_s, page, text, 0)) << page;
  }
  EXPECT_EQ(bytes, QByteArray("kept"));
  EXPECT_FALSE(WideToBytes(QString(), 1252, bytes, 0));
  QString byteString;
  EXPECT_FALSE(WideToMultiByte(QString(), 65001, byteString, 0));
}

// Every code page of the character-set table converts, except those that neither ICU
// nor glibc knows; a typo in the table would show up here.
TEST(CodePages, EveryCharSetCodePageConverts) {
  const QSet<int> unavailable = {853,   10001, 10002, 10003, 10004, 10005, 10008, 10010, 10021, 10079,
                                 10082, 20000, 20001, 20002, 20003, 20004, 20005, 20105, 20106, 20107,
                                 20108, 20833, 20838, 20924, 29001, 50222, 50931};
  const TCharSetList charsets;
  QSet<int> seen;
  for (const auto& item : charsets.ItemList()) {
    if (item.codepage == kNoCodePage || seen.contains(item.codepage)) continue;
    seen.insert(item.codepage);
    if (item.codepage == 1200 || item.codepage == 1201 || item.codepage == 12000 || item.codepage == 12001) continue;
    QByteArray bytes;
    EXPECT_EQ(WideToBytes(u"A1"_s, item.codepage, bytes, 0), !unavailable.contains(item.codepage)) << item.codepage;
  }
  EXPECT_GT(seen.size(), 150);
}

// The control bytes map to themselves as on Windows (IBM's tables rotate 0x1A, 0x1C
// and 0x7F), and a byte sequence a page lacks becomes one U+FFFD, never SUB.
TEST(CodePages, ControlBytesAndUndecodableSequences) {
  const QString controls = QString::fromUtf16(u"\u001A\u001C\u007F");
  for (const int page : {932, 437, 850, 866}) {
    SCOPED_TRACE(page);
    QString text;
    EXPECT_TRUE(MultiByteToWide(ByteString("\x1A\x1C\x7F"), page, text, MB_ERR_INVALID_CHARS));
    EXPECT_EQ(text, controls);
    QByteArray bytes;
    EXPECT_TRUE(WideToBytes(controls, page, bytes, 0));
    EXPECT_EQ(bytes, QByteArray("\x1A\x1C\x7F"));
  }
  EXPECT_EQ(IconvFromUtf8(controls, "CP932"), QByteArray("\x1A\x1C\x7F"));

  for (const int page : {20932, 20936, 20949, 51932}) {
    SCOPED_TRACE(page);
    QString text;
    EXPECT_TRUE(MultiByteToWide(ByteString("A\xFF" "B"), page, text, 0));
    EXPECT_EQ(text, QString::fromUtf16(u"A\uFFFDB"));
  }
}

// A byte-order mark, like every default-ignorable character, is a character like any
// other: written where the page has it, the page's question mark where it has not,
// never dropped (which left a text of one such character without any bytes).
TEST(CodePages, DefaultIgnorableCharactersAreNotDropped) {
  const QString mark(QChar(0xFEFF));
  QByteArray bytes;
  ASSERT_TRUE(WideToBytes(mark, 54936, bytes, 0));
  EXPECT_EQ(bytes, IconvFromUtf8(mark, "GB18030"));
  ASSERT_TRUE(WideToBytes(mark + u"a"_s, 54936, bytes, 0));
  EXPECT_EQ(bytes, IconvFromUtf8(mark + u"a"_s, "GB18030"));
  ASSERT_TRUE(WideToBytes(mark, 936, bytes, 0));
  EXPECT_EQ(bytes, QByteArray("?"));
  ASSERT_TRUE(WideToBytes(u"a\u200Bb"_s, 949, bytes, 0));
  EXPECT_EQ(bytes, QByteArray("a?b"));
}
