#include "platform/runtimes/com/uComStream.h"

#include "platform/runtimes/com/uComObject.h"

#include <QBuffer>
#include <limits>

namespace com {

namespace {

class TDeviceStream final : public TComObject<TDeviceStream, IStream> {
 public:
  explicit TDeviceStream(std::unique_ptr<QIODevice> aDevice) : fDevice(std::move(aDevice)) {}

  HRESULT Read(void* aBuffer, ULONG aSize, ULONG* aRead) override {
    if (aRead) *aRead = 0;
    if (!aBuffer && aSize > 0) return E_POINTER;
    const qint64 got = fDevice->read(static_cast<char*>(aBuffer), aSize);
    if (got < 0) return E_FAIL;
    if (aRead) *aRead = static_cast<ULONG>(got);
    return static_cast<ULONG>(got) < aSize ? S_FALSE : S_OK;
  }

  HRESULT Write(const void* aBuffer, ULONG aSize, ULONG* aWritten) override {
    if (aWritten) *aWritten = 0;
    if (!aBuffer && aSize > 0) return E_POINTER;
    const qint64 put = fDevice->write(static_cast<const char*>(aBuffer), aSize);
    if (put < 0) return E_FAIL;
    if (aWritten) *aWritten = static_cast<ULONG>(put);
    return static_cast<ULONG>(put) < aSize ? E_FAIL : S_OK;
  }

  HRESULT Seek(std::int64_t aMove, std::uint32_t aOrigin, std::uint64_t* aNewPosition) override {
    qint64 base = 0;
    switch (aOrigin) {
      case STREAM_SEEK_SET: base = 0; break;
      case STREAM_SEEK_CUR: base = fDevice->pos(); break;
      case STREAM_SEEK_END: base = fDevice->size(); break;
      default: return E_INVALIDARG;
    }
    // A target before the start, or past what a position can hold, is refused.
    if ((aMove > 0 && base > std::numeric_limits<qint64>::max() - aMove) || base + aMove < 0) return E_INVALIDARG;
    if (!fDevice->seek(base + aMove)) return E_FAIL;
    if (aNewPosition) *aNewPosition = static_cast<std::uint64_t>(fDevice->pos());
    return S_OK;
  }

  HRESULT GetSize(std::uint64_t* aSize) override {
    if (!aSize) return E_POINTER;
    *aSize = static_cast<std::uint64_t>(fDevice->size());
    return S_OK;
  }

 private:
  std::unique_ptr<QIODevice> fDevice;
};

}  // namespace

TComPtr<IStream> CreateStreamOnDevice(std::unique_ptr<QIODevice> aDevice) {
  if (!aDevice || !aDevice->isOpen()) return {};
  auto stream = MakeComObject<TDeviceStream>(std::move(aDevice));
  return TComPtr<IStream>::Attach(stream.Detach());
}

TComPtr<IStream> CreateStreamOnBytes(const QByteArray& aBytes) {
  auto buffer = std::make_unique<QBuffer>();
  buffer->setData(aBytes);
  if (!buffer->open(QIODevice::ReadWrite)) return {};
  return CreateStreamOnDevice(std::move(buffer));
}

bool ReadAllFromStream(IStream& aStream, QByteArray& aBytes) {
  aBytes.clear();
  char chunk[16384];
  for (;;) {
    ULONG got = 0;
    const HRESULT result = aStream.Read(chunk, sizeof chunk, &got);
    if (Failed(result)) return false;
    aBytes.append(chunk, got);
    if (result == S_FALSE || got == 0) return true;
  }
}

}  // namespace com
