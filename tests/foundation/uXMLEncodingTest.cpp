/*
 * Checks how the encoding of an XML document is found and its bytes turned into text.
 * XMLDeclaredEncoding reads the name from the declaration, XMLDeclaredCodePage turns that name
 * into a code page, and DecodeXMLBytes weighs it against a byte order mark and the charset named
 * by the transport. The first source in that order that gives an answer decides, with UTF-8 as the
 * last resort.
 */
#include <gtest/gtest.h>

#include "foundation/uCharSetList.h"
#include "foundation/uXMLEncoding.h"

TEST(XMLEncoding, TheDeclarationIsReadAsXmlWritesIt) {
  // A declaration that is missing, unclosed or badly named gives an empty name, not an error. The
  // UTF-16 rows state their length of 10 because the zero bytes inside would otherwise end the
  // text early.
  const struct {
    const char* what;
    QByteArray bytes;
    QString encoding;
  } rows[] = {
      {"double quotes", "<?xml version=\"1.0\" encoding=\"KOI8-R\"?><rss/>", "KOI8-R"},
      {"single quotes and spaces around =", "<?xml version='1.0' encoding = 'Shift_JIS' standalone='yes'?>",
       "Shift_JIS"},
      {"after a UTF-8 mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>", "utf-8"},
      {"no encoding", "<?xml version=\"1.0\"?><rss/>", ""},
      {"no declaration", "<rss encoding=\"KOI8-R\"/>", ""},
      {"a processing instruction that only starts alike", "<?xml-stylesheet encoding=\"x\"?>", ""},
      {"an unclosed declaration", "<?xml version=\"1.0\" encoding=\"KOI8-R\"", ""},
      {"an unclosed value", "<?xml version=\"1.0\" encoding=\"KOI8-R?>", ""},
      {"a name with characters no encoding name has", "<?xml version=\"1.0\" encoding=\"a b\"?>", ""},
      {"UTF-16 little-endian without a mark", QByteArray("<\0?\0x\0m\0l\0", 10), "UTF-16LE"},
      {"UTF-16 big-endian without a mark", QByteArray("\0<\0?\0x\0m\0l", 10), "UTF-16BE"},
      {"empty", QByteArray(), ""},
  };
  for (const auto& row : rows) EXPECT_EQ(XMLDeclaredEncoding(row.bytes), row.encoding) << row.what;
  // 28592 is the Windows code page number of ISO-8859-2. A name that is not known gives
  // kNoCodePage, the same value that tells DecodeXMLBytes the transport named no charset.
  EXPECT_EQ(XMLDeclaredCodePage("<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>"), 28592);
  EXPECT_EQ(XMLDeclaredCodePage("<?xml version=\"1.0\" encoding=\"no-such-set\"?>"), kNoCodePage);
}

TEST(XMLEncoding, MarkThenTransportThenDeclarationThenUTF8) {
  // The six bytes spell a Russian word in KOI8-R and accented Latin letters in code page 1252, so
  // the decoded text shows which source was followed.
  const QByteArray koi8 = "<?xml version=\"1.0\" encoding=\"KOI8-R\"?><t>\xF0\xD2\xC9\xD7\xC5\xD4</t>";
  const QString privet = QStringLiteral(u"\u041F\u0440\u0438\u0432\u0435\u0442");
  EXPECT_EQ(DecodeXMLBytes(koi8, kNoCodePage), QStringLiteral("<?xml version=\"1.0\" encoding=\"KOI8-R\"?><t>") + privet + QStringLiteral("</t>"));
  // A charset the transport named wins over the declaration.
  EXPECT_TRUE(DecodeXMLBytes(koi8, 1252).endsWith(u"<t>\u00F0\u00D2\u00C9\u00D7\u00C5\u00D4</t>"));
  // A mark wins over both, and is no part of the text.
  EXPECT_EQ(DecodeXMLBytes("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"KOI8-R\"?><t>\xC3\xA9</t>", 1252),
            u"<?xml version=\"1.0\" encoding=\"KOI8-R\"?><t>\u00E9</t>");
  // With no mark, transport charset or declaration the bytes are read as UTF-8, so C3 A9 becomes
  // one character.
  EXPECT_EQ(DecodeXMLBytes("<t>\xC3\xA9</t>", kNoCodePage), u"<t>\u00E9</t>");
  const QString utf16 = QStringLiteral("<?xml version=\"1.0\"?><t/>");
  // Passes the string's own memory, two bytes per unit, with no mark in front. The declaration
  // names no encoding, so the zero bytes are the only sign of UTF-16.
  EXPECT_EQ(DecodeXMLBytes(QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2), kNoCodePage),
            utf16);
  // Bytes that are no UTF-8 still give text.
  EXPECT_EQ(DecodeXMLBytes("<t>\xE9</t>", kNoCodePage), u"<t>\uFFFD</t>");
}
