#pragma once
// A counted byte stream, the form in which COM-style runtimes take and give bodies,
// pictures and documents; ours wraps a QIODevice (a file or a QBuffer).
#include "platform/runtimes/com/uUnknown.h"

#include <QIODevice>
#include <cstdint>
#include <memory>

namespace com {

enum StreamSeek : std::uint32_t { STREAM_SEEK_SET = 0, STREAM_SEEK_CUR = 1, STREAM_SEEK_END = 2 };

class IStream : public IUnknown {
 public:
  // {5F0E6D6A-1C3B-4B8E-9A61-0C7D2E4F0002}
  static constexpr IID kIid{0x5F0E6D6A, 0x1C3B, 0x4B8E, {0x9A, 0x61, 0x0C, 0x7D, 0x2E, 0x4F, 0x00, 0x02}};

  // Reads up to aSize bytes; S_FALSE when fewer came (the end), aRead may be nullptr.
  virtual HRESULT Read(void* aBuffer, ULONG aSize, ULONG* aRead) = 0;
  // Writes aSize bytes; aWritten may be nullptr.
  virtual HRESULT Write(const void* aBuffer, ULONG aSize, ULONG* aWritten) = 0;
  // Moves the position (origin a StreamSeek); aNewPosition may be nullptr.
  virtual HRESULT Seek(std::int64_t aMove, std::uint32_t aOrigin, std::uint64_t* aNewPosition) = 0;
  virtual HRESULT GetSize(std::uint64_t* aSize) = 0;

 protected:
  ~IStream() = default;
};

// A stream over the device, which it owns; the device is opened already. Empty when
// aDevice is null or not open.
[[nodiscard]] TComPtr<IStream> CreateStreamOnDevice(std::unique_ptr<QIODevice> aDevice);
// A read-write stream over a copy of the bytes, positioned at 0.
[[nodiscard]] TComPtr<IStream> CreateStreamOnBytes(const QByteArray& aBytes);
// All bytes from the current position to the end; false when a read fails.
[[nodiscard]] bool ReadAllFromStream(IStream& aStream, QByteArray& aBytes);

}  // namespace com
