/*
 * Checks the COM stream over memory and over files: the position, the byte counts and the result
 * codes. A stream is made from bytes or from an open device that it takes over, then driven
 * through Read, Write and Seek, with ReadAllFromStream collecting the content for comparison.
 */
#include "platform/runtimes/com/uComStream.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace com;

TEST(ComStream, ReadsWritesAndSeeksOverABuffer) {
  auto stream = CreateStreamOnBytes(QByteArrayLiteral("hello world"));
  ASSERT_TRUE(stream);
  std::uint64_t size = 0;
  ASSERT_EQ(stream->GetSize(&size), S_OK);
  EXPECT_EQ(size, 11u);

  char part[5] = {};
  ULONG got = 0;
  EXPECT_EQ(stream->Read(part, 5, &got), S_OK);
  // The five bytes fill the array with no room for a terminator, so the count gives the length.
  EXPECT_EQ(QByteArray(part, static_cast<qsizetype>(got)), QByteArrayLiteral("hello"));

  std::uint64_t at = 0;
  // Five back from the end of 11 bytes is position 6, the start of the second word.
  ASSERT_EQ(stream->Seek(-5, STREAM_SEEK_END, &at), S_OK);
  EXPECT_EQ(at, 6u);
  ULONG put = 0;
  // Six bytes from position 6 reach 12, one past the old end, so this both overwrites and grows
  // the buffer.
  EXPECT_EQ(stream->Write("WORLD!", 6, &put), S_OK);
  EXPECT_EQ(put, 6u);

  // The write left the position at the end, so go back to read the whole content.
  ASSERT_EQ(stream->Seek(0, STREAM_SEEK_SET, nullptr), S_OK);
  QByteArray all;
  ASSERT_TRUE(ReadAllFromStream(*stream, all));
  EXPECT_EQ(all, QByteArrayLiteral("hello WORLD!"));
  // At the end a read gives nothing and says so.
  EXPECT_EQ(stream->Read(part, 5, &got), S_FALSE);
  EXPECT_EQ(got, 0u);
}

TEST(ComStream, RefusesBadArgumentsAndSeeksOutOfRange) {
  auto stream = CreateStreamOnBytes(QByteArrayLiteral("abc"));
  ASSERT_TRUE(stream);
  std::uint64_t at = 99;
  EXPECT_EQ(stream->Seek(-1, STREAM_SEEK_SET, &at), E_INVALIDARG);
  EXPECT_EQ(stream->Seek(-4, STREAM_SEEK_END, &at), E_INVALIDARG);
  EXPECT_EQ(stream->Seek(0, 7, &at), E_INVALIDARG);
  // Adding the size of 3 to the largest offset would overflow 64 bits; it must be refused before
  // the sum is used.
  EXPECT_EQ(stream->Seek(std::numeric_limits<std::int64_t>::max(), STREAM_SEEK_END, &at), E_INVALIDARG);
  // Still the starting value: none of the refused seeks wrote a position.
  EXPECT_EQ(at, 99u);
  EXPECT_EQ(stream->Read(nullptr, 1, nullptr), E_POINTER);
  EXPECT_EQ(stream->Write(nullptr, 1, nullptr), E_POINTER);
  EXPECT_EQ(stream->GetSize(nullptr), E_POINTER);
  EXPECT_FALSE(CreateStreamOnDevice(nullptr));
  EXPECT_FALSE(CreateStreamOnDevice(std::make_unique<QBuffer>()));  // not open
}

TEST(ComStream, AFileStreamWritesTheFileAndAReadOnlyOneRefusesWrites) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("body.bin"));
  {
    auto file = std::make_unique<QFile>(path);
    ASSERT_TRUE(file->open(QIODevice::WriteOnly));
    auto stream = CreateStreamOnDevice(std::move(file));
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->Write("\x00\x01\x02", 3, nullptr), S_OK);
  }  // the last reference closes the file
  auto file = std::make_unique<QFile>(path);
  ASSERT_TRUE(file->open(QIODevice::ReadOnly));
  auto stream = CreateStreamOnDevice(std::move(file));
  QByteArray all;
  ASSERT_TRUE(ReadAllFromStream(*stream, all));
  // The explicit length is needed because the first byte is zero.
  EXPECT_EQ(all, QByteArray("\x00\x01\x02", 3));
  // Starts at 5 to show that a failed write sets the count to zero.
  ULONG put = 5;
  EXPECT_EQ(stream->Write("x", 1, &put), E_FAIL);
  EXPECT_EQ(put, 0u);
}

}  // namespace
