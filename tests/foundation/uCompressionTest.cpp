/*
 * Checks CompressStream and DecompressStream against gzip, zcat and Python's zlib, each run as a
 * separate process, so neither direction is judged only by its own counterpart. Data passes
 * through in-memory buffers made by StreamWith. Kind 1 means a zlib stream; kind 2 reads gzip or
 * zlib but is refused for compressing. The buffers are handed over positioned at their end, so the
 * tests also pin down that a source is read from its start, that output goes in at the target's
 * position, and that both are rewound afterwards.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <limits>
#include <memory>

#include "foundation/uCompression.h"
#include "support/ExternalTool.h"

using namespace Qt::StringLiterals;

namespace {
// A cap no test data can reach, for the cases that are not about the cap.
constexpr qint64 kNoLimit = std::numeric_limits<qint64>::max();

// The position stays behind the written content. A function under test must therefore rewind its
// source itself, and a prefilled target is appended to.
std::unique_ptr<QBuffer> StreamWith(const QByteArray& aContent) {
  auto stream = std::make_unique<QBuffer>();
  stream->open(QIODevice::ReadWrite);
  stream->write(aContent);
  return stream;
}

// More than two copy buffers' worth: text that compresses well, then bytes that do not,
// so both directions run through several rounds of the 1 MiB buffers.
QByteArray SampleData() {
  // The text part comes to 1,188,890 bytes and the noise to 2,097,152, so a result of about 3.1
  // MiB passes through the buffers.
  QByteArray data;
  for (int line = 0; line < 40000; ++line) data += "line " + QByteArray::number(line) + " of the sample text\n";
  quint32 state = 12345;
  for (int i = 0; i < 2 * 1024 * 1024; ++i) {
    // The fixed seed gives the same bytes on each run, and the unsigned product wraps modulo 2^32
    // by definition. The top byte is taken because the low bits of such a generator repeat after
    // short periods.
    state = state * 1103515245u + 12345u;
    data += static_cast<char>(state >> 24);
  }
  return data;
}

// Uses EXPECT because the ASSERT macros need a function returning void. After a failed run the
// test goes on with whatever output there was.
QByteArray Python(const QString& aScript, const QByteArray& aInput = {}) {
  const TToolResult result = RunTool(u"/usr/bin/python3"_s, {u"-c"_s, aScript}, aInput);
  EXPECT_TRUE(result.finished && result.exitCode == 0) << result.errors.toStdString();
  return result.output;
}

QByteArray Gzip(const QByteArray& aInput) {
  // With -n the header carries no name or time, so equal input gives equal bytes.
  const TToolResult result = RunTool(u"/usr/bin/gzip"_s, {u"-c"_s, u"-n"_s}, aInput);
  EXPECT_TRUE(result.finished && result.exitCode == 0) << result.errors.toStdString();
  return result.output;
}

const QString kZlibCompress = u"import sys,zlib; sys.stdout.buffer.write(zlib.compress(sys.stdin.buffer.read()))"_s;
const QString kZlibDecompress =
    u"import sys,zlib; sys.stdout.buffer.write(zlib.decompress(sys.stdin.buffer.read()))"_s;
}  // namespace

TEST(Compression, ReadsGzipFilesAndZlibStreamsOfOtherProducers) {
  const QByteArray data = SampleData();
  const QByteArray gzipped = Gzip(data);
  const QByteArray zlibbed = Python(kZlibCompress, data);
  // Makes sure the two tools really produced two different formats; otherwise the rows below would
  // not test what they say.
  ASSERT_EQ(gzipped.left(2), QByteArray("\x1F\x8B"));
  ASSERT_EQ(static_cast<unsigned char>(zlibbed[0]), 0x78);

  const struct {
    const char* what;
    const QByteArray& input;
    int kind;
    bool accepted;
  } rows[] = {
      {"gzip as kind 2", gzipped, 2, true},
      {"zlib as kind 2", zlibbed, 2, true},
      {"zlib as kind 1", zlibbed, 1, true},
      {"gzip as kind 1", gzipped, 1, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    auto source = StreamWith(row.input);
    auto target = StreamWith({});
    EXPECT_EQ(DecompressStream(source.get(), target.get(), row.kind, kNoLimit), row.accepted);
    if (row.accepted) {
      // Compared inside EXPECT_TRUE, so a mismatch does not print megabytes of data.
      EXPECT_TRUE(target->data() == data);
    }
    // The rewinding is expected of the refused row too.
    EXPECT_EQ(source->pos(), 0);
    EXPECT_EQ(target->pos(), 0);
  }
}

// "cat a.gz b.gz" is a gzip file of two members: zcat gives both texts and so must
// we, also when a member ends inside a copy buffer. Bytes after the last member that
// are no member are damage, reported as a failure.
TEST(Compression, EveryGzipMemberIsReadAndTrailingBytesFail) {
  const QByteArray large = SampleData();
  const QByteArray first = Gzip("first text\n");
  const QByteArray second = Gzip("second text\n");
  const QByteArray zlibbed = Python(kZlibCompress, "zlib text");
  // The refused rows leave expected empty, and it is not looked at for them. Cutting four bytes
  // off the second member removes only half of gzip's eight-byte trailer: its text is complete,
  // yet the file must still fail.
  const struct {
    const char* what;
    QByteArray input;
    int kind;
    bool accepted;
    QByteArray expected;
  } rows[] = {
      {"two members", first + second, 2, true, "first text\nsecond text\n"},
      {"three members around the buffer size", first + Gzip(large) + second, 2, true,
       "first text\n" + large + "second text\n"},
      {"garbage after the member", first + "garbage", 2, false, {}},
      {"zero padding after the member", first + QByteArray(512, '\0'), 2, false, {}},
      {"a zlib stream after a gzip member", first + zlibbed, 2, false, {}},
      {"a second member cut short", first + second.left(second.size() - 4), 2, false, {}},
      {"garbage after a zlib stream", zlibbed + "garbage", 1, false, {}},
      {"garbage after a zlib stream, kind 2", zlibbed + "garbage", 2, false, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // The expected text is first confirmed by zcat, so a slip in the table cannot pass as correct
    // behaviour.
    if (row.accepted) {
      const TToolResult zcat = RunTool(u"/usr/bin/zcat"_s, {}, row.input);
      ASSERT_TRUE(zcat.finished && zcat.exitCode == 0);
      ASSERT_TRUE(zcat.output == row.expected);
    }
    auto source = StreamWith(row.input);
    auto target = StreamWith({});
    EXPECT_EQ(DecompressStream(source.get(), target.get(), row.kind, kNoLimit), row.accepted);
    if (row.accepted) {
      EXPECT_TRUE(target->data() == row.expected);
    }
  }
}

TEST(Compression, OurZlibFormIsReadByPython) {
  const QByteArray data = SampleData();
  auto source = StreamWith(data);
  auto target = StreamWith({});
  ASSERT_TRUE(CompressStream(source.get(), target.get(), 1));
  EXPECT_EQ(source->pos(), 0);
  EXPECT_EQ(target->pos(), 0);
  EXPECT_EQ(static_cast<unsigned char>(target->data()[0]), 0x78);
  EXPECT_TRUE(Python(kZlibDecompress, target->data()) == data);
}

// A small input that expands enormously stops at the caller's cap with an error
// instead of filling memory; the output written so far stays within the cap.
TEST(Compression, DecompressionStopsAtTheSizeCap) {
  constexpr qint64 kExpanded = 64LL * 1024 * 1024;
  // Deflate shrinks a run of zeros by roughly 1000 to 1, so 64 MiB ends up near 65 KiB, below the
  // 100 KiB asserted next.
  const QByteArray bomb =
      Python(u"import sys,zlib; sys.stdout.buffer.write(zlib.compress(bytes(%1), 9))"_s.arg(kExpanded));
  ASSERT_LT(bomb.size(), 100 * 1024);
  for (const int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    auto source = StreamWith(bomb);
    auto target = StreamWith({});
    EXPECT_FALSE(DecompressStream(source.get(), target.get(), kind, 1024 * 1024));
    EXPECT_LE(target->size(), 1024 * 1024);
    // The cap is inclusive: output of exactly kExpanded bytes succeeds. The source is reused after
    // the aborted attempt, which works only because reading starts at the beginning again.
    auto whole = StreamWith({});
    EXPECT_TRUE(DecompressStream(source.get(), whole.get(), kind, kExpanded));
    EXPECT_EQ(whole->size(), kExpanded);
  }
}

TEST(Compression, BrokenInputAndBadArgumentsFail) {
  const QByteArray zlibbed = Python(kZlibCompress, "some text to compress, some text to compress");
  const QByteArray gzipped = Gzip("some text to compress");
  // The cuts reach past the checksums: six bytes are zlib's four-byte checksum and two bytes of
  // data, ten are gzip's eight-byte trailer and two of data. The corruption starts at offset 4,
  // behind zlib's two-byte header. The last row holds valid data, so only its kind can make it
  // fail.
  const struct {
    const char* what;
    QByteArray input;
    int kind;
  } rows[] = {
      {"truncated zlib", zlibbed.left(zlibbed.size() - 6), 1},
      {"truncated gzip", gzipped.left(gzipped.size() - 10), 2},
      {"corrupt zlib", QByteArray(zlibbed).replace(4, 4, "\xFF\xFF\xFF\xFF"), 1},
      {"not compressed", "plain text", 2},
      {"unknown kind", zlibbed, 3},
  };
  for (const auto& row : rows) {
    auto source = StreamWith(row.input);
    auto target = StreamWith({});
    EXPECT_FALSE(DecompressStream(source.get(), target.get(), row.kind, kNoLimit)) << row.what;
  }
  auto source = StreamWith("data");
  auto target = StreamWith({});
  EXPECT_FALSE(CompressStream(source.get(), target.get(), 2));
  EXPECT_FALSE(CompressStream(nullptr, target.get(), 1));
  EXPECT_FALSE(CompressStream(source.get(), nullptr, 1));
  EXPECT_FALSE(DecompressStream(nullptr, target.get(), 1, kNoLimit));
  // None of the refused calls may have written to the target they share.
  EXPECT_EQ(target->size(), 0);
}

TEST(Compression, EmptyInAndEmptyOutSucceedsAndOutputGoesAfterTheTargetPosition) {
  auto empty = StreamWith({});
  auto target = StreamWith({});
  // An empty source gives no bytes at all, not the short stream zlib itself makes of empty input.
  // Decompressing must accept that emptiness in turn, although it is neither gzip nor zlib.
  EXPECT_TRUE(CompressStream(empty.get(), target.get(), 1));
  EXPECT_TRUE(DecompressStream(empty.get(), target.get(), 2, kNoLimit));
  EXPECT_EQ(target->size(), 0);

  auto source = StreamWith(Python(kZlibCompress, "payload"));
  auto prefilled = StreamWith("head:");
  ASSERT_TRUE(DecompressStream(source.get(), prefilled.get(), 1, kNoLimit));
  EXPECT_EQ(prefilled->data(), QByteArray("head:payload"));
}
