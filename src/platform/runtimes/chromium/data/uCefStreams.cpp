#include "platform/runtimes/chromium/data/uCefStreams.h"

#include <QBuffer>
#include <QFile>
#include <limits>
#include <memory>

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace cef {
namespace {

// Data handed to a reader is copied; beyond this it is refused.
constexpr size_t CMaxReaderData = size_t{1} << 30;

// The byte count of n items of aSize, or nothing when it overflows.
std::optional<qint64> ByteCount(size_t aSize, size_t aCount) {
  if (aSize == 0 || aCount == 0) return 0;
  if (aCount > static_cast<size_t>(std::numeric_limits<qint64>::max()) / aSize) return std::nullopt;
  return static_cast<qint64>(aSize * aCount);
}

int SeekDevice(QIODevice& aDevice, int64_t aOffset, int aWhence) {
  qint64 target = 0;
  switch (aWhence) {
    case SEEK_SET: target = aOffset; break;
    case SEEK_CUR: target = aDevice.pos() + aOffset; break;
    case SEEK_END: target = aDevice.size() + aOffset; break;
    default: return -1;
  }
  if (target < 0 || target > aDevice.size()) return -1;
  return aDevice.seek(target) ? 0 : -1;
}

// A reader over a file or a copy of some data (FDevice), or over the program's
// handler (FHandler, one reference held).
struct TStreamReaderObject : TRefCounted<TStreamReaderObject, TLedgerType::StreamReader> {
  cef_stream_reader_t FStruct{};
  std::atomic<int> FRefs{1};
  std::shared_ptr<QIODevice> FDevice;  // shared_ptr keeps the object standard-layout for every compiler
  cef_read_handler_t* FHandler = nullptr;

  explicit TStreamReaderObject(std::shared_ptr<QIODevice> aDevice) : FDevice(std::move(aDevice)) {}
  explicit TStreamReaderObject(cef_read_handler_t* aHandler) : FHandler(aHandler) {}
  TStreamReaderObject(const TStreamReaderObject&) = delete;
  TStreamReaderObject& operator=(const TStreamReaderObject&) = delete;
  ~TStreamReaderObject() { TAdopted give(FHandler); }

  void InstallMembers() {
    FStruct.read = &TThunk<&TStreamReaderObject::Read>::Callback;
    FStruct.seek = &TThunk<&TStreamReaderObject::Seek>::Callback;
    FStruct.tell = &TThunk<&TStreamReaderObject::Tell>::Callback;
    FStruct.eof = &TThunk<&TStreamReaderObject::Eof>::Callback;
    FStruct.may_block = &TThunk<&TStreamReaderObject::MayBlock>::Callback;
  }
  size_t Read(void* aPtr, size_t aSize, size_t aCount) {
    if (FHandler != nullptr) return FHandler->read(FHandler, aPtr, aSize, aCount);
    const auto bytes = ByteCount(aSize, aCount);
    if (aPtr == nullptr || !bytes || *bytes == 0) return 0;
    const qint64 read = FDevice->read(static_cast<char*>(aPtr), *bytes);
    return read > 0 ? static_cast<size_t>(read) / aSize : 0;
  }
  int Seek(int64_t aOffset, int aWhence) {
    return FHandler != nullptr ? FHandler->seek(FHandler, aOffset, aWhence) : SeekDevice(*FDevice, aOffset, aWhence);
  }
  int64_t Tell() { return FHandler != nullptr ? FHandler->tell(FHandler) : FDevice->pos(); }
  int Eof() { return FHandler != nullptr ? FHandler->eof(FHandler) : (FDevice->atEnd() ? 1 : 0); }
  int MayBlock() { return FHandler != nullptr ? FHandler->may_block(FHandler) : (FDevice->isSequential() ? 1 : 0); }
};

struct TStreamWriterObject : TRefCounted<TStreamWriterObject, TLedgerType::StreamWriter> {
  cef_stream_writer_t FStruct{};
  std::atomic<int> FRefs{1};
  std::shared_ptr<QFile> FFile;
  cef_write_handler_t* FHandler = nullptr;

  explicit TStreamWriterObject(std::shared_ptr<QFile> aFile) : FFile(std::move(aFile)) {}
  explicit TStreamWriterObject(cef_write_handler_t* aHandler) : FHandler(aHandler) {}
  TStreamWriterObject(const TStreamWriterObject&) = delete;
  TStreamWriterObject& operator=(const TStreamWriterObject&) = delete;
  ~TStreamWriterObject() { TAdopted give(FHandler); }

  void InstallMembers() {
    FStruct.write = &TThunk<&TStreamWriterObject::Write>::Callback;
    FStruct.seek = &TThunk<&TStreamWriterObject::Seek>::Callback;
    FStruct.tell = &TThunk<&TStreamWriterObject::Tell>::Callback;
    FStruct.flush = &TThunk<&TStreamWriterObject::Flush>::Callback;
    FStruct.may_block = &TThunk<&TStreamWriterObject::MayBlock>::Callback;
  }
  size_t Write(const void* aPtr, size_t aSize, size_t aCount) {
    if (FHandler != nullptr) return FHandler->write(FHandler, aPtr, aSize, aCount);
    const auto bytes = ByteCount(aSize, aCount);
    if (aPtr == nullptr || !bytes || *bytes == 0) return 0;
    const qint64 written = FFile->write(static_cast<const char*>(aPtr), *bytes);
    return written > 0 ? static_cast<size_t>(written) / aSize : 0;
  }
  int Seek(int64_t aOffset, int aWhence) {
    return FHandler != nullptr ? FHandler->seek(FHandler, aOffset, aWhence) : SeekDevice(*FFile, aOffset, aWhence);
  }
  int64_t Tell() { return FHandler != nullptr ? FHandler->tell(FHandler) : FFile->pos(); }
  int Flush() { return FHandler != nullptr ? FHandler->flush(FHandler) : (FFile->flush() ? 0 : -1); }
  int MayBlock() { return FHandler != nullptr ? FHandler->may_block(FHandler) : 1; }
};

}  // namespace

size_t WriteAll(cef_stream_writer_t* aWriter, const QByteArray& aBytes) {
  if (aWriter == nullptr || aBytes.isEmpty()) return 0;
  return aWriter->write(aWriter, aBytes.constData(), 1, static_cast<size_t>(aBytes.size()));
}

}  // namespace cef

CEF_EXPORT cef_stream_reader_t* cef_stream_reader_create_for_file(const cef_string_t* fileName) {
  auto file = std::make_shared<QFile>(cef::ToQString(fileName));
  if (file->fileName().isEmpty() || !file->open(QIODevice::ReadOnly)) return nullptr;
  return cef::TStreamReaderObject::Create(std::shared_ptr<QIODevice>(std::move(file)));
}

CEF_EXPORT cef_stream_reader_t* cef_stream_reader_create_for_data(void* data, size_t size) {
  if (data == nullptr || size > cef::CMaxReaderData) return nullptr;
  auto buffer = std::make_shared<QBuffer>();
  buffer->setData(static_cast<const char*>(data), static_cast<qsizetype>(size));
  if (!buffer->open(QIODevice::ReadOnly)) return nullptr;
  return cef::TStreamReaderObject::Create(std::shared_ptr<QIODevice>(std::move(buffer)));
}

CEF_EXPORT cef_stream_reader_t* cef_stream_reader_create_for_handler(cef_read_handler_t* handler) {
  if (handler == nullptr) return nullptr;
  return cef::TStreamReaderObject::Create(handler);
}

CEF_EXPORT cef_stream_writer_t* cef_stream_writer_create_for_file(const cef_string_t* fileName) {
  auto file = std::make_shared<QFile>(cef::ToQString(fileName));
  if (file->fileName().isEmpty() || !file->open(QIODevice::WriteOnly | QIODevice::Truncate)) return nullptr;
  return cef::TStreamWriterObject::Create(std::move(file));
}

CEF_EXPORT cef_stream_writer_t* cef_stream_writer_create_for_handler(cef_write_handler_t* handler) {
  if (handler == nullptr) return nullptr;
  return cef::TStreamWriterObject::Create(handler);
}
