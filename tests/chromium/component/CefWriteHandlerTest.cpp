// The growing write handler's table of sizes and seeks, and a stream writer over a
// handler of ours against the runtime's reference ledger.
#include <gtest/gtest.h>

#include <QByteArray>
#include <atomic>
#include <cstring>

#include "chromium/component/uCEFWriteHandler.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/uCEFStreamWriter.h"

namespace {

// The letters cycle from a to z, so a byte that lands in the wrong place shows up in a comparison.
// A count of 0 gives an empty array.
QByteArray Bytes(int aCount) {
  QByteArray bytes(aCount, '\0');
  for (int i = 0; i < aCount; ++i) bytes[i] = static_cast<char>('a' + i % 26);
  return bytes;
}

// The handler starts with a buffer of the step's size, and a write that does not fit adds the
// larger of the step and the bytes written. With a step of 10, a write of 5 times 30 is 150 bytes,
// so the buffer goes from 10 to 160 while the position stops at 150. GetDataSize therefore reports
// the buffer, not how much was written.
TEST(CefBytesWriteHandler, GrowsOnlyWhenTheBytesDoNotFit) {
  struct TRow {
    const char* name;
    std::uint64_t grow;
    std::size_t size, count;
    std::uint64_t dataSize;
    std::int64_t position;
  };
  const TRow rows[] = {
      {"an exact fit keeps the buffer", 100, 100, 1, 100, 100},
      {"one byte more grows by the bytes, which exceed the step", 100, 101, 1, 201, 101},
      {"an empty handler grows to the bytes", 0, 10, 1, 10, 10},
      {"a write larger than the step grows by the write", 10, 5, 30, 160, 150},
      {"nothing written into nothing", 0, 0, 1, 0, 0},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.name);
    auto handler = MakeCounted<TCefBytesWriteHandler>(row.grow);
    const QByteArray bytes = Bytes(static_cast<int>(row.size * row.count));
    // Write answers in items, not bytes: the row of 30 items of 5 bytes expects 30, and the row
    // with an item size of 0 still expects its count of 1.
    EXPECT_EQ(handler->Write(bytes.constData(), row.size, row.count), row.count);
    EXPECT_EQ(handler->GetDataSize(), row.dataSize);
    EXPECT_EQ(handler->Tell(), row.position);
    // An empty handler has no data at all: memcmp may not be given its null.
    if (!bytes.isEmpty()) {
      EXPECT_EQ(std::memcmp(handler->GetData(), bytes.constData(), static_cast<std::size_t>(bytes.size())), 0);
    }
  }
}

TEST(CefBytesWriteHandler, WritesLandAtThePositionAndAnOverflowingCountIsRefused) {
  auto handler = MakeCounted<TCefBytesWriteHandler>(4);
  // Six bytes do not fit the first 4, and 6 exceeds the step, so the buffer becomes 4 + 6 = 10,
  // which the size check below relies on.
  EXPECT_EQ(handler->Write("abcdef", 1, 6), 6u);
  EXPECT_EQ(handler->Seek(1, 0), 0);
  // One item of two bytes, so the answer is 1 while bytes 1 and 2 are overwritten and the rest
  // stay.
  EXPECT_EQ(handler->Write("XY", 2, 1), 1u);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(handler->GetData()), 6), QByteArray("aXYdef"));
  ASSERT_EQ(handler->GetDataSize(), 10u);
  // The end is that of the buffer, position 10, not the 6 bytes written; only from there does a
  // single byte force growth, by the step of 4 to 14.
  ASSERT_EQ(handler->Seek(0, 2), 0);
  EXPECT_EQ(handler->Write("z", 1, 1), 1u);
  EXPECT_EQ(handler->GetDataSize(), 14u) << "a small write past the end grows by the step";
  ASSERT_EQ(handler->Seek(3, 0), 0);
  // The product does not fit in size_t, so it has to be refused before anything is copied from the
  // two-byte literal.
  EXPECT_EQ(handler->Write("x", SIZE_MAX / 2, 3), 0u) << "size times count beyond the address space";
  EXPECT_EQ(handler->Write(nullptr, 1, 1), 0u);
  // Neither refused write moved the position from the 3 set above.
  EXPECT_EQ(handler->Tell(), 3);
}

// The origin is 0 for the start, 1 for the current position and 2 for the end. From the end the
// offset's magnitude is taken back, so -5 and 5 both give 100 - 5 = 95. A target outside 0 to 100
// or an unknown origin answers -1 and leaves the position alone.
TEST(CefBytesWriteHandler, SeeksStayInsideTheBuffer) {
  struct TRow {
    const char* name;
    std::int64_t offset;
    int whence;
    int result;
    std::int64_t position;
  };
  // Each row starts at position 10 of a 100-byte buffer.
  const TRow rows[] = {
      {"back from the end", -5, 2, 0, 95},   {"the sign is ignored from the end", 5, 2, 0, 95},
      {"the start itself", 0, 0, 0, 0},      {"the end itself", 100, 0, 0, 100},
      {"past the end", 101, 0, -1, 10},      {"before the start", -1, 0, -1, 10},
      {"forward from here", 20, 1, 0, 30},   {"back before the start from here", -11, 1, -1, 10},
      {"further back than the buffer", 101, 2, -1, 10}, {"an unknown origin", 0, 3, -1, 10},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.name);
    // A new handler for each row keeps one row's seek from shifting the next row's start.
    auto handler = MakeCounted<TCefBytesWriteHandler>(100);
    ASSERT_EQ(handler->Seek(10, 0), 0);
    EXPECT_EQ(handler->Seek(row.offset, row.whence), row.result);
    EXPECT_EQ(handler->Tell(), row.position);
  }
}

// A handler that counts its destruction.
class TCountingWriteHandler final : public TCefWriteHandlerOwn {
 public:
  // The counter belongs to the test and must outlive the handler, whose destructor still writes to
  // it.
  explicit TCountingWriteHandler(std::atomic<int>* aDestroyed) : FDestroyed(aDestroyed) {}
  ~TCountingWriteHandler() override { ++*FDestroyed; }
  std::size_t Write(const void*, std::size_t, std::size_t aN) override {
    // Adds up items and ignores their size, so Tell matches a byte position only for items of one
    // byte.
    FWritten += static_cast<std::int64_t>(aN);
    return aN;
  }
  std::int64_t Tell() override { return FWritten; }
  bool MayBlock() override { return true; }

 private:
  std::atomic<int>* FDestroyed;
  std::int64_t FWritten = 0;
};

class CefStreamWriterForHandler : public TCefBindingFixture {};

TEST_F(CefStreamWriterForHandler, TheWriterKeepsItsHandlerAliveAndForwardsToIt) {
  std::atomic<int> destroyed{0};
  TRefPtr<ICefWriteHandler> handler(MakeCounted<TCountingWriteHandler>(&destroyed));
  TRefPtr<ICefStreamWriter> writer = TCefStreamWriterRef::CreateForHandler(handler);
  ASSERT_TRUE(writer);
  // Drops the test's own reference, so from here only the writer keeps the handler alive.
  handler.reset();
  EXPECT_EQ(destroyed.load(), 0) << "the runtime's writer holds the handler";
  EXPECT_EQ(writer->Write("abc", 1, 3), 3u);
  EXPECT_EQ(writer->Tell(), 3);
  EXPECT_TRUE(writer->MayBlock());
  // The counting handler does not override Flush, so this 0 comes from its base class.
  EXPECT_EQ(writer->Flush(), 0);
  writer.reset();
  EXPECT_EQ(destroyed.load(), 1) << "the writer's end gives the handler's last reference back";
  // Without a handler there is no writer at all, rather than one that fails later.
  EXPECT_FALSE(TCefStreamWriterRef::CreateForHandler(nullptr));
}

TEST_F(CefStreamWriterForHandler, BytesWrittenThroughTheRuntimeArriveWhole) {
  // The 8 bytes written below fit the first buffer exactly, so it never grows and the size at the
  // end is still 8. The test keeps this reference to read the buffer after the writer is gone.
  auto handler = MakeCounted<TCefBytesWriteHandler>(8);
  TRefPtr<ICefStreamWriter> writer = TCefStreamWriterRef::CreateForHandler(TRefPtr<ICefWriteHandler>(handler));
  ASSERT_TRUE(writer);
  EXPECT_EQ(writer->Write("12345678", 1, 8), 8u);
  // Two back from the end of 8 gives position 6; moving the position must not change the bytes
  // compared below.
  EXPECT_EQ(writer->Seek(-2, 2), 0);
  EXPECT_EQ(writer->Tell(), 6);
  writer.reset();
  EXPECT_EQ(handler->GetDataSize(), 8u);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(handler->GetData()), 8), QByteArray("12345678"));
}

}  // namespace
