/*
 * Checks the conversions between texts, byte arrays and streams under different code pages.
 * Writers begin at position 0, overwrite only as many bytes as they have and rewind; readers take
 * the whole stream wherever its position was. Failures are reported by the return value, and a
 * refused write changes neither content nor position.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <memory>

#include "foundation/uStreams.h"

using namespace Qt::StringLiterals;

namespace {
// A memory stream holding aContent, left at its end as callers often leave theirs.
std::unique_ptr<QBuffer> StreamWith(const QByteArray& aContent) {
  auto stream = std::make_unique<QBuffer>();
  stream->open(QIODevice::ReadWrite);
  stream->write(aContent);
  return stream;
}
}  // namespace

TEST(Streams, TextsSurviveTheTripThroughBytes) {
  // The text mixes accents, Japanese and an emoji that needs a surrogate pair. The repetition
  // gives the compressor enough to shrink.
  const QString text = u"Grüße aus Köln — 日本語 😀\r\n"_s.repeated(40);
  // These code pages can represent all of Unicode, so the trip loses nothing: UTF-8, UTF-16 in
  // both byte orders, UTF-32 and GB18030.
  for (const int page : {65001, 1200, 1201, 12000, 54936}) {
    for (const bool compress : {false, true}) {
      SCOPED_TRACE(testing::Message() << page << " compress " << compress);
      QByteArray bytes;
      ASSERT_TRUE(StringToBytesEx(text, page, bytes, compress));
      if (compress) {
        // 0x78 is the usual first byte of a zlib stream.
        EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x78);
        EXPECT_LT(bytes.size(), text.size());
      }
      QString back = u"stale"_s;
      ASSERT_TRUE(BytesToString(bytes, page, back, compress));
      EXPECT_EQ(back, text);
    }
  }
  QByteArray bytes;
  EXPECT_FALSE(StringToBytesEx(QString(), 65001, bytes, false));
  EXPECT_FALSE(StringToBytesEx(u"x"_s, 0xFFFF, bytes, false));
  QString text2 = u"stale"_s;
  EXPECT_FALSE(BytesToString(QByteArray("not zlib"), 65001, text2, true));
  EXPECT_TRUE(text2.isEmpty());
}

// UTF-16 code units pass as they are, so even unpaired surrogates survive a stream.
TEST(Streams, Utf16KeepsEveryCodeUnit) {
  // 0xD800 is followed by no low surrogate and 0xDC00 by no high one before it, so both are
  // unpaired; a checking converter would replace them.
  const QString units = u"a"_s + QChar(0xD800) + QChar(0xFFBE) + QChar(0xDC00);
  auto stream = StreamWith({});
  ASSERT_TRUE(StringToStream(units, 1200, stream.get()));
  EXPECT_EQ(stream->data(), QByteArray("a\0\0\xD8\xBE\xFF\0\xDC", 8));  // no byte-order mark
  QString back;
  ASSERT_TRUE(StreamToString(stream.get(), 1200, back));
  EXPECT_EQ(back, units);
  EXPECT_TRUE(stream->atEnd());  // the one routine that leaves its source at the end
}

TEST(Streams, WritersStartAtZeroKeepTheTailAndRewind) {
  auto stream = StreamWith("0123456789");
  EXPECT_TRUE(ByteStringToStream(QString::fromUtf16(u"\u00FFb"), stream.get()));
  // The literal is split because "\xFFb2" would be read as one longer hexadecimal escape. Two
  // bytes replace "01" and the other eight stay.
  EXPECT_EQ(stream->data(), QByteArray("\xFF" "b23456789"));
  EXPECT_EQ(stream->pos(), 0);

  EXPECT_TRUE(BytesToStream("xyz", stream.get()));
  EXPECT_EQ(stream->data(), QByteArray("xyz3456789"));
  EXPECT_EQ(stream->pos(), 0);

  // "é" is two bytes in UTF-8, so it covers "xy" and leaves the "z".
  EXPECT_TRUE(StringToStream(u"é"_s, 65001, stream.get()));
  EXPECT_EQ(stream->data(), QByteArray("\xC3\xA9z3456789"));

  // Refusals leave the stream as it was.
  stream->seek(4);
  EXPECT_FALSE(ByteStringToStream(QString(), stream.get()));
  EXPECT_FALSE(BytesToStream(QByteArray(), stream.get()));
  EXPECT_FALSE(StringToStream(QString(), 65001, stream.get()));
  EXPECT_FALSE(StringToStream(u"x"_s, 0xFFFF, stream.get()));
  EXPECT_EQ(stream->data(), QByteArray("\xC3\xA9z3456789"));
  EXPECT_EQ(stream->pos(), 4);
  EXPECT_FALSE(BytesToStream("x", nullptr));
  EXPECT_FALSE(StringToStream(u"x"_s, 65001, nullptr));
}

TEST(Streams, ReadersTakeTheWholeStreamFromTheStart) {
  // The length is given because the data starts with a zero byte, which would otherwise end it.
  auto stream = StreamWith(QByteArray("\x00\x7F\x80\xFF", 4));
  QString byteString;
  ASSERT_TRUE(StreamToByteString(stream.get(), byteString));
  EXPECT_EQ(byteString, QString::fromUtf16(u"\u0000\u007F\u0080\u00FF", 4));
  EXPECT_EQ(stream->pos(), 0);

  stream->seek(2);
  QByteArray bytes;
  ASSERT_TRUE(StreamToBytes(stream.get(), bytes));
  EXPECT_EQ(bytes, QByteArray("\x00\x7F\x80\xFF", 4));
  EXPECT_EQ(stream->pos(), 0);

  QString text;
  // In code page 1252 the byte 0x80 is the euro sign, U+20AC, whereas the byte string above kept
  // it as U+0080.
  ASSERT_TRUE(StreamToString(stream.get(), 1252, text));
  EXPECT_EQ(text, QString::fromUtf16(u"\u0000\u007F\u20AC\u00FF", 4));  // zero bytes are data here

  // An empty stream is a valid result for StreamToBytes but a failure for the two text readers.
  auto empty = StreamWith({});
  EXPECT_FALSE(StreamToByteString(empty.get(), byteString));
  EXPECT_TRUE(byteString.isEmpty());
  EXPECT_TRUE(StreamToBytes(empty.get(), bytes));
  EXPECT_TRUE(bytes.isEmpty());
  EXPECT_FALSE(StreamToString(empty.get(), 65001, text));
  EXPECT_FALSE(StreamToString(stream.get(), 0xFFFF, text));
  EXPECT_FALSE(StreamToBytes(nullptr, bytes));
  EXPECT_FALSE(StreamToString(nullptr, 65001, text));
}
