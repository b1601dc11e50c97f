/*
 * Checks how raw card bytes are taken in and turned into text. Loading and decoding are two steps:
 * a load stores the bytes or records an error, and DecodeText then settles the code page and
 * produces the string. The character set or the already-decoded flag has to be set before the
 * load. Without them a byte order mark decides, then the presence of a UTF-8 sequence, and last
 * the 8-bit fallback. The final tests hold files, seekable buffers and pipes to one size cap.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "contacts/uVCardTextFile.h"

namespace {
// Takes numbers because a string literal turned into a QByteArray ends at its first zero byte, and
// the UTF-32 mark contains two of them.
QByteArray Bytes(std::initializer_list<unsigned char> aBytes) {
  QByteArray bytes;
  for (const unsigned char b : aBytes) bytes += static_cast<char>(b);
  return bytes;
}

struct TDecodeCase {
  const char* Name;
  QByteArray Raw;
  // 0 when no mark was recognised, in which case CodePage tells whether a UTF-8 sequence was found
  // (65001) or not (0xFFFF).
  qint32 BOMType;
  qint32 CodePage;
  QString Text;
};

// The encodings a vCard arrives in: marks, UTF-8 found by its sequences, and the
// 8-bit fallback.
TEST(VCardTextFile, DecodesByMarkSequenceOrFallback) {
  const QString cafe = QStringLiteral("N:Caf\u00e9");
  QByteArray utf16le = Bytes({0xFF, 0xFE});
  QByteArray utf16be = Bytes({0xFE, 0xFF});
  // This mark begins with the same FF FE as the UTF-16 one, so the decoder has to prefer the
  // longer match or the text would be read as UTF-16.
  QByteArray utf32le = Bytes({0xFF, 0xFE, 0x00, 0x00});
  // Each character here fits one 16-bit unit, so its UTF-32 form is that unit plus two zero bytes.
  // The accented letter, 00E9, becomes E9 00, 00 E9 and E9 00 00 00.
  for (const QChar c : cafe) {
    const char16_t u = c.unicode();
    utf16le += static_cast<char>(u & 0xFF);
    utf16le += static_cast<char>(u >> 8);
    utf16be += static_cast<char>(u >> 8);
    utf16be += static_cast<char>(u & 0xFF);
    utf32le += static_cast<char>(u & 0xFF);
    utf32le += static_cast<char>(u >> 8);
    utf32le += QByteArray(2, '\0');
  }
  // A lone E9 starts a three-byte sequence that never follows, so the text goes to the fallback.
  // The mark alone is too short to be looked up as a mark, but it is a valid UTF-8 sequence and
  // stays in the text as U+FEFF.
  const std::vector<TDecodeCase> cases = {
      {"utf8 with mark", Bytes({0xEF, 0xBB, 0xBF}) + cafe.toUtf8(), 1, 65001, cafe},
      {"utf8 without mark", cafe.toUtf8(), 0, 65001, cafe},
      {"ascii only", "N:Cafe", 0, 0xFFFF, QStringLiteral("N:Cafe")},
      {"latin-1 byte", "N:Caf\xE9", 0, 0xFFFF, cafe},
      // Latin-1 whose bytes happen to form a UTF-8 sequence is taken for UTF-8.
      {"latin-1 holding C3 A9", "N:Caf\xC3\xA9", 0, 65001, cafe},
      {"utf16 little-endian", utf16le, 3, 1200, cafe},
      {"utf16 big-endian", utf16be, 2, 1201, cafe},
      {"utf32 little-endian", utf32le, 5, 12000, cafe},
      // Three bytes or fewer: no mark is looked for, the sequence test decides.
      {"three bytes, a mark alone", Bytes({0xEF, 0xBB, 0xBF}), 0, 65001, QString(QChar(0xFEFF))},
      {"two bytes", "N:", 0, 0xFFFF, QStringLiteral("N:")},
      // A mark of a form no converter serves: the text falls back to the 8-bit page.
      {"scsu mark", Bytes({0x0E, 0xFE, 0xFF, 'N'}), 9, 0xFFFF, QStringLiteral("\u000E\u00FE\u00FFN")},
  };
  for (const TDecodeCase& c : cases) {
    TVCardTextFile file;
    QBuffer buffer;
    buffer.setData(c.Raw);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.LoadFromStream(&buffer)) << c.Name;
    // Loading leaves the stream at its start, so that a caller can read it again.
    EXPECT_EQ(buffer.pos(), 0) << c.Name;
    ASSERT_TRUE(file.DecodeText()) << c.Name;
    EXPECT_EQ(file.BOMType(), c.BOMType) << c.Name;
    EXPECT_EQ(file.CodePage(), c.CodePage) << c.Name;
    EXPECT_EQ(file.TextString(), c.Text) << c.Name;
  }
}

TEST(VCardTextFile, ExplicitCharacterSetWinsOverTheMark) {
  TVCardTextFile file;
  // The name is trimmed before it is stored and looked up.
  file.SetCharSet(QStringLiteral("  ISO-8859-1 "));
  EXPECT_EQ(file.CharSet(), QStringLiteral("ISO-8859-1"));
  EXPECT_NE(file.CharSetValue(), 0xFFFF);
  // The same bytes C3 A9 are taken for UTF-8 in the table above. With a character set given, the
  // sequence test is passed over and both characters stay.
  ASSERT_TRUE(file.LoadFromString(QStringLiteral("N:Caf\u00C3\u00A9")));
  ASSERT_TRUE(file.DecodeText());
  EXPECT_EQ(file.CodePage(), 28591);
  EXPECT_EQ(file.TextString(), QStringLiteral("N:Caf\u00C3\u00A9"));
}

TEST(VCardTextFile, DecodedTextIsTakenUnchanged) {
  TVCardTextFile file;
  // Set before loading, because it makes the load keep the string's 16-bit units instead of one
  // byte per character.
  file.SetAlreadyDecoded(true);
  EXPECT_FALSE(file.LoadFromString(QString()));
  const QString text = QStringLiteral("FN:\u041F\u0451\u0442\u0440 \U0001F600");
  ASSERT_TRUE(file.LoadFromString(text));
  // The last character lies outside the 16-bit range and takes two units, so the text has 10 units
  // and the raw data 20 bytes.
  EXPECT_EQ(file.RawData().size(), text.size() * 2);
  ASSERT_TRUE(file.DecodeText());
  EXPECT_EQ(file.CodePage(), 1200);
  EXPECT_EQ(file.TextString(), text);
}

TEST(VCardTextFile, UTF8SequenceTest) {
  // One complete sequence anywhere is enough, and a broken one does not stop the search. Lead
  // bytes for five-byte forms, such as F8, are not accepted.
  const std::vector<std::pair<QByteArray, bool>> cases = {
      {"plain ascii", false},
      {"\xC3\xA9", true},
      {"\xE2\x82\xAC", true},
      {"\xF0\x9F\x98\x80", true},
      {"\xC3", false},               // runs past the end
      {"\xC3 \xA9", false},          // broken by a space
      {"\xE2\x82 \xC3\xA9", true},   // a later sequence is enough
      {"\xC0\x80", true},            // overlong forms are not checked
      {"\xF8\x80\x80\x80\x80", false},
  };
  for (const auto& [bytes, expected] : cases) EXPECT_EQ(TVCardTextFile::HasUTF8Sequence(bytes), expected) << bytes.toHex().constData();
}

// A pipe-like stream: no size, no seeking, read in pieces.
class TSequentialBuffer : public QIODevice {
 public:
  // Keeps only the pointer, so the byte array must outlive the device.
  explicit TSequentialBuffer(const QByteArray* aData) : FData(aData) {}
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* aTarget, qint64 aMaxSize) override {
    // Never hands out more than is left; at the end the count is 0.
    const qint64 count = qMin(aMaxSize, FData->size() - FOffset);
    std::memcpy(aTarget, FData->constData() + FOffset, static_cast<size_t>(count));
    FOffset += count;
    return count;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  const QByteArray* FData;
  qint64 FOffset = 0;
};

TEST(VCardTextFile, RefusesTextAboveTheSizeCap) {
  // One byte above the cap, the smallest size that must be refused.
  QByteArray big(kVCardMaxTextBytes + 1, 'A');
  QBuffer buffer(&big);
  ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
  TVCardTextFile fromStream;
  EXPECT_FALSE(fromStream.LoadFromStream(&buffer));
  EXPECT_EQ(fromStream.LastError(), TVCardReadError::TooLarge);
  EXPECT_TRUE(fromStream.RawData().isEmpty());

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile file(dir.filePath(QStringLiteral("big.vcf")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Resizing gives the file its length without writing the contents.
  ASSERT_TRUE(file.resize(kVCardMaxTextBytes + 1));
  file.close();
  TVCardTextFile fromFile;
  EXPECT_FALSE(fromFile.LoadFromFile(file.fileName()));
  EXPECT_EQ(fromFile.LastError(), TVCardReadError::TooLarge);
  EXPECT_FALSE(VCardReadErrorText(TVCardReadError::TooLarge).isEmpty());

  TVCardTextFile missing;
  EXPECT_FALSE(missing.LoadFromFile(dir.filePath(QStringLiteral("missing.vcf"))));
  EXPECT_EQ(missing.LastError(), TVCardReadError::Unreadable);

  // With no size to ask for, the excess can only be noticed while reading.
  TSequentialBuffer pipe(&big);
  ASSERT_TRUE(pipe.open(QIODevice::ReadOnly));
  TVCardTextFile fromPipe;
  EXPECT_FALSE(fromPipe.LoadFromStream(&pipe));
  EXPECT_EQ(fromPipe.LastError(), TVCardReadError::TooLarge);

  // Exactly at the cap is still read, from a pipe as well.
  big.chop(1);
  // The array now has exactly kVCardMaxTextBytes bytes. New devices are needed, since the earlier
  // ones have already been read from.
  QBuffer atCap(&big);
  ASSERT_TRUE(atCap.open(QIODevice::ReadOnly));
  TVCardTextFile withinCap;
  EXPECT_TRUE(withinCap.LoadFromStream(&atCap));
  EXPECT_EQ(withinCap.RawData().size(), kVCardMaxTextBytes);
  TSequentialBuffer pipeAtCap(&big);
  ASSERT_TRUE(pipeAtCap.open(QIODevice::ReadOnly));
  TVCardTextFile withinCapFromPipe;
  EXPECT_TRUE(withinCapFromPipe.LoadFromStream(&pipeAtCap));
  // Comparing the contents, not just the length, shows that the pieces were joined in order
  // without loss.
  EXPECT_EQ(withinCapFromPipe.RawData(), big);
}
}  // namespace
