#pragma once
// Write handlers of our own that the runtime writes into through a stream writer
// (TCefStreamWriterRef::CreateForHandler): the base that routes the runtime's calls
// to the object, and a growing in-memory buffer, which collects a dragged file's
// contents.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFStreamWriter.h"

// Every operation answers 0 (false for MayBlock) until a derived class says more.
class TCefWriteHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefWriteHandler {
 public:
  TCefWriteHandlerOwn();
  std::size_t Write(const void*, std::size_t, std::size_t) override { return 0; }
  int Seek(std::int64_t, int) override { return 0; }
  std::int64_t Tell() override { return 0; }
  int Flush() override { return 0; }
  bool MayBlock() override { return false; }
};

// Bytes written at the position, the buffer growing by at least the growth step;
// a caller that knows the final size passes it as the step and gets no second
// allocation. Safe from any thread; GetData and GetDataSize are read once the
// writing is over.
class TCefBytesWriteHandler final : public TCefWriteHandlerOwn {
 public:
  explicit TCefBytesWriteHandler(std::uint64_t aGrow);
  // aN; 0 (position unchanged) for a byte count beyond the address space. A buffer
  // the heap cannot give throws std::bad_alloc with nothing changed.
  std::size_t Write(const void* aPtr, std::size_t aSize, std::size_t aN) override;
  // aWhence 0 from the start, 1 from the position, 2 back from the buffer's end
  // (the sign of aOffset is ignored there); 0, or -1 when the position would lie
  // outside the buffer (the position stays).
  int Seek(std::int64_t aOffset, int aWhence) override;
  std::int64_t Tell() override;
  int Flush() override { return 0; }
  bool MayBlock() override { return false; }
  [[nodiscard]] const std::byte* GetData() const { return FBuffer.data(); }
  // The bytes allocated, which the last write need not have reached.
  [[nodiscard]] std::uint64_t GetDataSize() const { return FBuffer.size(); }

 private:
  std::mutex FLock;  // guards FBuffer and FOffset
  const std::uint64_t FGrow;
  std::vector<std::byte> FBuffer;
  std::uint64_t FOffset = 0;
};
