#include "foundation/uCompression.h"

#include <QIODevice>
#include <zlib.h>

#include <limits>

namespace {
// One copy buffer each way; large reads keep the number of zlib calls low for the
// multi-megabyte lists this is used on. They are left uninitialised: a small message
// should not pay for clearing two megabytes.
constexpr qsizetype kCopyBufferSize = 1024 * 1024;
constexpr int kZlibWindowBits = 15;            // a 32 KiB window
constexpr int kZlibOrGzipWindowBits = 15 + 32;  // the header tells zlib from gzip
constexpr int kGzipWindowBits = 15 + 16;        // gzip only
constexpr char kGzipMagic[] = "\x1F\x8B";

enum class TDirection { Deflate, Inflate };

// A zlib stream that ends itself however the copy ends.
class TZStream {
 public:
  explicit TZStream(TDirection aDirection) : FDirection(aDirection) {}
  TZStream(const TZStream&) = delete;
  TZStream& operator=(const TZStream&) = delete;
  ~TZStream() {
    if (!FReady) return;
    if (FDirection == TDirection::Deflate) {
      deflateEnd(&FStream);
    } else {
      inflateEnd(&FStream);
    }
  }
  bool InitDeflate() { return FReady = deflateInit(&FStream, Z_DEFAULT_COMPRESSION) == Z_OK; }
  bool InitInflate(int aWindowBits) { return FReady = inflateInit2(&FStream, aWindowBits) == Z_OK; }
  z_stream& Get() { return FStream; }

 private:
  TDirection FDirection;
  z_stream FStream{};
  bool FReady = false;
};

// The result rule both directions share: nothing in and nothing out is fine; otherwise
// something must have been written and neither stream may be empty.
bool CopySucceeded(QIODevice* aSource, QIODevice* aTarget, qint64 aWritten) {
  if (aSource->size() == 0 && aTarget->size() == 0) return true;
  return aWritten > 0 && aSource->size() > 0 && aTarget->size() > 0;
}

void Rewind(QIODevice* aSource, QIODevice* aTarget) {
  aSource->seek(0);
  aTarget->seek(0);
}

// Writes what zlib produced in aOutput; false on a short write or when the total passes
// aMaxSize.
bool FlushOutput(QIODevice* aTarget, const QByteArray& aOutput, const z_stream& aStream, qint64 aMaxSize,
                 qint64& aWritten) {
  const qint64 produced = static_cast<qint64>(aOutput.size()) - aStream.avail_out;
  if (produced == 0) return true;
  if (aWritten + produced > aMaxSize) return false;
  if (aTarget->write(aOutput.data(), produced) != produced) return false;
  aWritten += produced;
  return true;
}

bool Deflate(QIODevice* aSource, QIODevice* aTarget, qint64& aWritten) {
  if (!aSource->seek(0)) return false;
  if (aSource->size() == 0) return true;
  TZStream zstream(TDirection::Deflate);
  if (!zstream.InitDeflate()) return false;
  z_stream& z = zstream.Get();
  QByteArray input(kCopyBufferSize, Qt::Uninitialized);
  QByteArray output(kCopyBufferSize, Qt::Uninitialized);
  int flush = Z_NO_FLUSH;
  while (flush != Z_FINISH) {
    const qint64 read = aSource->read(input.data(), kCopyBufferSize);
    if (read < 0) return false;
    flush = aSource->atEnd() || read == 0 ? Z_FINISH : Z_NO_FLUSH;
    z.next_in = reinterpret_cast<Bytef*>(input.data());
    z.avail_in = static_cast<uInt>(read);
    int status = Z_OK;
    do {
      z.next_out = reinterpret_cast<Bytef*>(output.data());
      z.avail_out = static_cast<uInt>(output.size());
      status = deflate(&z, flush);
      if (status == Z_STREAM_ERROR) return false;
      if (!FlushOutput(aTarget, output, z, std::numeric_limits<qint64>::max(), aWritten)) return false;
    } while (z.avail_out == 0);
    if (flush == Z_FINISH && status != Z_STREAM_END) return false;
  }
  return true;
}

// A gzip file may hold several members one after the other (RFC 1952), as "cat a.gz
// b.gz" makes: each is read in turn. Anything after the end of the last member, or
// after the end of a zlib stream, is damage, not data to leave unread.
bool Inflate(QIODevice* aSource, QIODevice* aTarget, int aWindowBits, qint64 aMaxSize, qint64& aWritten) {
  if (!aSource->seek(0)) return false;
  if (aSource->size() == 0) return true;
  const bool gzip = aSource->peek(2) == QByteArrayView(kGzipMagic);
  TZStream zstream(TDirection::Inflate);
  if (!zstream.InitInflate(aWindowBits)) return false;
  z_stream& z = zstream.Get();
  QByteArray input(kCopyBufferSize, Qt::Uninitialized);
  QByteArray output(kCopyBufferSize, Qt::Uninitialized);
  bool memberEnded = false;
  while (true) {
    if (z.avail_in == 0) {
      const qint64 read = aSource->read(input.data(), kCopyBufferSize);
      if (read < 0) return false;
      // Running out of input inside a member means it was cut short.
      if (read == 0) return memberEnded;
      z.next_in = reinterpret_cast<Bytef*>(input.data());
      z.avail_in = static_cast<uInt>(read);
    }
    if (memberEnded) {
      // Only another gzip member may follow: its own header is checked by zlib.
      if (!gzip || inflateReset2(&z, kGzipWindowBits) != Z_OK) return false;
      memberEnded = false;
    }
    int status = Z_OK;
    do {
      z.next_out = reinterpret_cast<Bytef*>(output.data());
      z.avail_out = static_cast<uInt>(output.size());
      status = inflate(&z, Z_NO_FLUSH);
      if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) return false;
      if (!FlushOutput(aTarget, output, z, aMaxSize, aWritten)) return false;
    } while (status == Z_OK && z.avail_out == 0);
    if (status == Z_STREAM_END) memberEnded = true;
  }
}
}  // namespace

bool CompressStream(QIODevice* aSource, QIODevice* aTarget, int aKind) {
  if (!aSource || !aTarget || aKind != 1) return false;
  qint64 written = 0;
  const bool copied = Deflate(aSource, aTarget, written);
  Rewind(aSource, aTarget);
  return copied && CopySucceeded(aSource, aTarget, written);
}

bool DecompressStream(QIODevice* aSource, QIODevice* aTarget, int aKind, qint64 aMaxSize) {
  if (!aSource || !aTarget || (aKind != 1 && aKind != 2)) return false;
  qint64 written = 0;
  const bool copied =
      Inflate(aSource, aTarget, aKind == 1 ? kZlibWindowBits : kZlibOrGzipWindowBits, aMaxSize, written);
  Rewind(aSource, aTarget);
  return copied && CopySucceeded(aSource, aTarget, written);
}
