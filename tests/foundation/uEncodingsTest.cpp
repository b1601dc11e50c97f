/*
 * Checks the text and byte encodings: hexadecimal, Base64, quoted-printable, percent escapes, MD5,
 * GUID text and the scrambled form of built-in texts. Expected values are written out in tables or
 * come from python3 and md5sum run during the test, so those tools must be installed at the paths
 * given. StreamWith supplies in-memory streams, and Scramble is the inverse of the
 * UnscrambleHexText under test. Many cases preload the result with stale content to show that a
 * failing call clears it.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>
#include <memory>

#include "foundation/uEncodings.h"
#include "support/ExternalTool.h"

using namespace Qt::StringLiterals;

namespace {
// The stream comes back positioned after the bytes written, so a function handed it has to rewind
// by itself to see the content.
std::unique_ptr<QBuffer> StreamWith(const QByteArray& aContent) {
  auto stream = std::make_unique<QBuffer>();
  stream->open(QIODevice::ReadWrite);
  stream->write(aContent);
  return stream;
}

// Maps each byte to the character of the same number, so arbitrary bytes survive the trip into a
// QString.
QString Latin1(const QByteArray& aBytes) { return QString::fromLatin1(aBytes); }

// The stored form of a built-in text: UTF-16 little-endian units, all but the last
// inverted, written as hexadecimal.
QString Scramble(const QString& aClear) {
  QByteArray bytes;
  for (qsizetype i = 0; i < aClear.size(); ++i) {
    char16_t unit = aClear[i].unicode();
    // The last unit stays as it is. For "ab", 0x0061 becomes 0xFF9E and 0x0062 is kept, giving
    // "9EFF6200". The cast is needed because ~ works on a promoted int.
    if (i + 1 < aClear.size()) unit = static_cast<char16_t>(~unit);
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return QString::fromLatin1(bytes.toHex().toUpper());
}
}  // namespace

TEST(Encodings, HexadecimalBytesAndStreams) {
  // The count is a limit: 5 is cut to the two bytes present, and a negative one gives an empty
  // text.
  EXPECT_EQ(BytesToHex(QByteArray("\x0A\xFF"), 5), u"0AFF"_s);
  EXPECT_EQ(BytesToHex(QByteArray("\x0A\xFF"), 1), u"0A"_s);
  EXPECT_EQ(BytesToHex(QByteArray("\x0A\xFF"), -1), QString());

  QByteArray bytes("old");
  // The result is half as long as the text, and a pair that is not hexadecimal leaves a zero byte:
  // "0a" gives 0A and "Zz" gives 00.
  HexToBytes(u"0aZz"_s, bytes);
  // The length is given because a plain C string would end at the zero byte.
  EXPECT_EQ(bytes, QByteArray("\x0A\x00", 2));
  // An odd number of digits is refused here and empties the buffer.
  HexToBytes(u"abc"_s, bytes);
  EXPECT_TRUE(bytes.isEmpty());
  HexToBytes(u"00fF7e"_s, bytes);
  EXPECT_EQ(bytes, QByteArray("\x00\xFF\x7E", 3));

  auto stream = StreamWith("zzzz");
  // Unlike HexToBytes, the stream version takes an odd count and drops the last digit. It writes
  // from the start without truncating: "abc" puts AB over the first z and leaves three.
  EXPECT_TRUE(HexToStream(u"abc"_s, stream.get()));
  EXPECT_EQ(stream->data(), QByteArray("\xABzzz"));
  EXPECT_EQ(stream->pos(), 0);
  EXPECT_FALSE(HexToStream(QString(), stream.get()));
  EXPECT_FALSE(HexToStream(u"ab"_s, nullptr));

  QString text = u"stale"_s;
  EXPECT_TRUE(StreamToHex(stream.get(), text));
  EXPECT_EQ(text, u"AB7A7A7A"_s);
  auto empty = StreamWith({});
  EXPECT_FALSE(StreamToHex(empty.get(), text));
  EXPECT_TRUE(text.isEmpty());

  // 65001 is the Windows code page number for UTF-8, so C3 A9 becomes one character.
  EXPECT_EQ(HexToText(u"48C3A9"_s, 65001), u"Hé"_s);
  EXPECT_TRUE(HexToText(u"48C3A"_s, 65001).isEmpty());
}

// RFC 4648 section 10, both ways.
TEST(Encodings, Base64TestVectors) {
  const struct {
    const char* plain;
    const char* encoded;
  } rows[] = {{"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
              {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.plain);
    auto source = StreamWith(row.plain);
    auto target = StreamWith({});
    // The source stands at its end when passed in, so a correct result shows that encoding starts
    // from position 0. An empty source counts as success with empty output; only the null one
    // below fails.
    ASSERT_TRUE(Base64EncodeStream(source.get(), target.get()));
    EXPECT_EQ(target->data(), QByteArray(row.encoded));
    EXPECT_EQ(source->pos(), 0);
    EXPECT_EQ(target->pos(), 0);
    EXPECT_EQ(Base64DecodeText(QString::fromLatin1(row.encoded)), QString::fromLatin1(row.plain));
  }
  EXPECT_FALSE(Base64EncodeStream(nullptr, StreamWith({}).get()));
}

TEST(Encodings, Base64DecodingGivesOneCharacterPerByte) {
  // The bytes of "é" in UTF-8 stay two characters: no UTF-8 decoding happens here.
  EXPECT_EQ(Base64DecodeText(u"w6k="_s), QString::fromUtf16(u"\u00C3\u00A9"));
  // The length is explicit because the expected text begins with U+0000. The sextets 0, 15, 62, 0
  // regroup into the bytes 00 FF 80.
  EXPECT_EQ(Base64DecodeText(u"AP+A"_s), QString::fromUtf16(u"\u0000\u00FF\u0080", 3));
  EXPECT_EQ(Base64DecodeText(u"Zm9v\r\nYmFy"_s), u"foobar"_s);  // MIME line breaks
  EXPECT_EQ(Base64DecodeText(u"Zm8"_s), u"fo"_s);               // padding left out
  // One bad spot voids the whole text, even after a valid "Zm9v". A single leftover character
  // carries six bits, less than a byte, so "Z" and "Zm9vY" fail where the unpadded "Zm8" is
  // accepted.
  for (const QString& malformed : {u"Zm9v!"_s, u"Z"_s, u"Zm=v"_s, u"Zg==="_s, u"Zm9vY"_s, u"Zm9v\u00E9"_s}) {
    EXPECT_TRUE(Base64DecodeText(malformed).isEmpty()) << malformed.toStdString();
  }
}

// Samples in the manner of RFC 2045 section 6.7, checked against the decoder of
// Python's email package. It writes the line break it is given, so each sample keeps to
// one kind; a sample without a final break names LF, as that decoder trims only one
// character after the last line.
TEST(Encodings, QuotedPrintableDecoding) {
  const struct {
    QByteArray encoded;
    const char* lineBreak;
  } samples[] = {
      {"Caf=C3=A9 cr=c3=a8me", "\n"},                    // hexadecimal in either case
      {"soft=\r\nline break\r\n", "\r\n"},             // soft line break
      {"soft=  \r\nwith padding", "\n"},                // white space after a soft break
      {"hard line   \r\nbreak\t\r\n", "\r\n"},         // trailing white space dropped
      {"bare\nline feeds\n", "\n"},                      // LF-only input keeps LF
      {"a =3D sign, =ZZ broken, =4 short, end=", "\n"},  // broken escapes stay as written
  };
  for (const auto& sample : samples) {
    SCOPED_TRACE(sample.encoded.toStdString());
    // The sample goes in on standard input and the line break arrives as argv[1]. Latin-1 on both
    // sides keeps one character per byte, so the two decoders can be compared directly.
    const TToolResult reference = RunTool(
        u"/usr/bin/python3"_s,
        {u"-c"_s,
         u"import sys,email.quoprimime as q; "
         "sys.stdout.buffer.write(q.decode(sys.stdin.buffer.read().decode('latin-1'), sys.argv[1]).encode('latin-1'))"_s,
         QString::fromLatin1(sample.lineBreak)},
        sample.encoded);
    ASSERT_TRUE(reference.finished && reference.exitCode == 0) << reference.errors.toStdString();
    QString decoded;
    ASSERT_TRUE(QPDecodeToByteString(Latin1(sample.encoded), decoded));
    EXPECT_EQ(decoded, Latin1(reference.output));
  }
  QString decoded;
  EXPECT_FALSE(QPDecodeToByteString(QString(), decoded));
  // A character above U+00FF cannot stand for one byte, so the input is refused.
  EXPECT_FALSE(QPDecodeToByteString(u"text with 中"_s, decoded));
  EXPECT_FALSE(QPDecodeToStream(u"abc"_s, nullptr));
}

TEST(Encodings, PercentEscapesOfTheEscapeFunction) {
  // Units up to U+00FF take two digits and higher ones %U with four, so the emoji becomes two
  // escapes, one for each surrogate. These rows must hold in both directions.
  const struct {
    QString plain;
    QString escaped;
  } rows[] = {
      {u" "_s, u"%20"_s},         {u"é"_s, u"%E9"_s},           {u"€"_s, u"%U20AC"_s},
      {u"aZ09-._~"_s, u"aZ09-._~"_s}, {u"a+b/c"_s, u"a%2Bb%2Fc"_s}, {u"😀"_s, u"%UD83D%UDE00"_s},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(PercentEscape(row.plain), row.escaped) << row.plain.toStdString();
    EXPECT_EQ(PercentUnescape(row.escaped), row.plain) << row.escaped.toStdString();
  }
  // Inputs that escaping would not produce. A lower-case u and lower-case digits are read, a plus
  // sign stays a plus, and a broken or cut-off escape disappears, as does %00.
  const struct {
    QString escaped;
    QString plain;
  } unescapes[] = {
      {u"%u20ac"_s, u"€"_s}, {u"%zz"_s, QString()}, {u"100%"_s, u"100"_s}, {u"a+b"_s, u"a+b"_s},
      {u"%00x"_s, u"x"_s},   {u"%4"_s, QString()},  {u"%u12"_s, QString()}, {u"%e9%E9"_s, u"éé"_s},
  };
  for (const auto& row : unescapes) EXPECT_EQ(PercentUnescape(row.escaped), row.plain) << row.escaped.toStdString();
}

// RFC 1321 appendix A.5; the empty message is refused rather than digested.
TEST(Encodings, MD5TestVectors) {
  // The lengths matter as well: 62 bytes leave no room in a 64-byte block for the padding and
  // length, and 80 bytes span more than one block.
  const struct {
    QByteArray message;
    const char* digest;
  } rows[] = {
      {"a", "0CC175B9C0F1B6A831C399E269772661"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
      {QByteArray("1234567890").repeated(8), "57EDF4A22BE3C955AC49DA2E2107B67A"},
  };
  for (const auto& row : rows) {
    QString text;
    EXPECT_TRUE(BytesMD5Hex(row.message, text));
    EXPECT_EQ(text, QString::fromLatin1(row.digest));
    auto stream = StreamWith(row.message);
    // The stream stands at its end here, so the digest must be taken from the beginning.
    EXPECT_TRUE(StreamMD5Hex(stream.get(), text));
    EXPECT_EQ(text, QString::fromLatin1(row.digest));
  }
  QString text = u"stale"_s;
  EXPECT_FALSE(BytesMD5Hex(QByteArray(), text));
  EXPECT_TRUE(text.isEmpty());
}

TEST(Encodings, FileMD5AgreesWithMd5sum) {
  QTemporaryFile file;
  ASSERT_TRUE(file.open());
  QByteArray content;
  // The i / 13 term keeps the content from repeating every 256 bytes.
  for (int i = 0; i < 100000; ++i) content += static_cast<char>(i * 7 + i / 13);
  file.write(content);
  // Closing flushes the data so that md5sum reads all of it; the file itself lasts as long as the
  // QTemporaryFile object.
  file.close();
  const TToolResult reference = RunTool(u"/usr/bin/md5sum"_s, {file.fileName()});
  ASSERT_TRUE(reference.finished && reference.exitCode == 0);
  QString text;
  ASSERT_TRUE(FileMD5Hex(file.fileName(), text));
  // md5sum prints 32 lower-case digits followed by the file name, so the output is cut and raised
  // to upper case.
  EXPECT_EQ(text, QString::fromLatin1(reference.output.left(32)).toUpper());
  text = u"stale"_s;
  EXPECT_FALSE(FileMD5Hex(file.fileName() + u".missing"_s, text));
  EXPECT_TRUE(text.isEmpty());
}

TEST(Encodings, NewGUIDTextIsTheRegistryFormAndNew) {
  const QRegularExpression form(u"^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"_s);
  QSet<QString> seen;
  for (int i = 0; i < 100; ++i) {
    const QString guid = NewGUIDText();
    EXPECT_TRUE(form.match(guid).hasMatch()) << guid.toStdString();
    seen.insert(guid);
  }
  // The set drops duplicates, so a full hundred means no GUID came twice.
  EXPECT_EQ(seen.size(), 100);
}

TEST(Encodings, ScrambledTextsComeBack) {
  EXPECT_EQ(InvertCodeUnits(u"ab"_s), QString(QChar(0xFF9E)) + u"b"_s);
  EXPECT_EQ(InvertCodeUnits(u"a"_s), u"a"_s);
  EXPECT_EQ(InvertCodeUnits(QString()), QString());
  // U+2700 inverts to 0xD8FF, a high surrogate with no partner. It survives only if the text is
  // handled as raw code units and not validated as UTF-16 on the way.
  for (const QString& clear : {u"pass phrase"_s, u"Schlüssel €"_s, u"x"_s, u"\u2700key"_s}) {
    EXPECT_EQ(UnscrambleHexText(Scramble(clear)), clear) << clear.toStdString();
  }
  EXPECT_TRUE(UnscrambleHexText(u"ABC"_s).isEmpty());
}
