#pragma once
// The runtime's stream writer: where it writes data it hands over, such as a
// dragged file's contents. Made over a file, or over a write handler of our own
// that the runtime then calls with what it writes.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "platform/runtimes/chromium/capi/cef_stream.h"

class ICefStreamWriter : public virtual ICefBaseRefCounted {
 public:
  // The number of items of aSize bytes written.
  virtual std::size_t Write(const void* aPtr, std::size_t aSize, std::size_t aN) = 0;
  // aWhence: 0 from the start, 1 from the position, 2 from the end; 0 on
  // success.
  [[nodiscard]] virtual int Seek(std::int64_t aOffset, int aWhence) = 0;
  [[nodiscard]] virtual std::int64_t Tell() = 0;
  [[nodiscard]] virtual int Flush() = 0;
  [[nodiscard]] virtual bool MayBlock() = 0;

 protected:
  ~ICefStreamWriter() = default;
};

// The program's side of a stream writer made over a handler: the runtime calls it
// with what it writes, on any of its threads.
class ICefWriteHandler : public virtual ICefBaseRefCounted {
 public:
  // The number of items of aSize bytes taken.
  virtual std::size_t Write(const void* aPtr, std::size_t aSize, std::size_t aN) = 0;
  [[nodiscard]] virtual int Seek(std::int64_t aOffset, int aWhence) = 0;
  [[nodiscard]] virtual std::int64_t Tell() = 0;
  [[nodiscard]] virtual int Flush() = 0;
  [[nodiscard]] virtual bool MayBlock() = 0;

 protected:
  ~ICefWriteHandler() = default;
};

class TCefStreamWriterRef : public TCefBaseRefCountedRef, public virtual ICefStreamWriter {
 public:
  explicit TCefStreamWriterRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  std::size_t Write(const void* aPtr, std::size_t aSize, std::size_t aN) override;
  int Seek(std::int64_t aOffset, int aWhence) override;
  std::int64_t Tell() override;
  int Flush() override;
  bool MayBlock() override;

  [[nodiscard]] static TRefPtr<ICefStreamWriter> UnWrap(void* aData);
  // A writer into the file aFileName; null when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefStreamWriter> CreateForFile(const QString& aFileName);
  // A writer into aHandler, which the runtime then holds a reference of until the
  // writer goes; null for no handler or when the runtime makes none.
  [[nodiscard]] static TRefPtr<ICefStreamWriter> CreateForHandler(const TRefPtr<ICefWriteHandler>& aHandler);

 private:
  [[nodiscard]] cef_stream_writer_t* S() const { return Data<cef_stream_writer_t>(); }
};
