// Compressed stored messages and downloaded lists are read back with DecompressStream:
// damaged or crafted input (several gzip members, trailing bytes, bombs) must never
// crash, overrun, hang or pass the size cap, and what we compress must come back.
#include <QBuffer>
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/uCompression.h"

namespace {
// Small enough that a bomb is stopped quickly, large enough for real members.
constexpr qint64 kCap = 4 * 1024 * 1024;

bool OpenWith(QBuffer& aBuffer, const QByteArray& aContent) {
  if (!aBuffer.open(QIODevice::ReadWrite)) return false;
  aBuffer.write(aContent);
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray bytes(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  for (const int kind : {1, 2}) {
    QBuffer source;
    QBuffer target;
    if (!OpenWith(source, bytes) || !OpenWith(target, {})) return 0;
    const bool ok = DecompressStream(&source, &target, kind, kCap);
    if (target.size() > kCap) std::abort();
    if (source.pos() != 0 || target.pos() != 0) std::abort();
    if (ok && bytes.isEmpty() != target.data().isEmpty()) std::abort();
  }

  // Our own zlib form of the bytes reads back as the bytes, by both kinds.
  QBuffer plain;
  QBuffer packed;
  if (!OpenWith(plain, bytes) || !OpenWith(packed, {})) return 0;
  if (!CompressStream(&plain, &packed, 1)) std::abort();
  for (const int kind : {1, 2}) {
    QBuffer unpacked;
    if (!OpenWith(unpacked, {})) return 0;
    if (!DecompressStream(&packed, &unpacked, kind, kCap) || unpacked.data() != bytes) std::abort();
  }
  return 0;
}
