#include "foundation/uStreams.h"

#include <QBuffer>
#include <QIODevice>

#include "foundation/uCodePageConverter.h"
#include "foundation/uCodePages.h"

namespace {
// The whole stream from position 0; false when it cannot be read in full.
bool ReadWhole(QIODevice* aStream, QByteArray& aBytes) {
  if (!aStream->seek(0)) return false;
  const qint64 size = aStream->size();
  QByteArray bytes(size, Qt::Uninitialized);
  const bool complete = size == 0 || aStream->read(bytes.data(), size) == size;
  if (!complete) return false;
  aBytes = std::move(bytes);
  return true;
}

// Writes at position 0 and rewinds; false on a short write.
bool WriteFromStart(QIODevice* aStream, const QByteArray& aBytes) {
  const bool written = aStream->seek(0) && aStream->write(aBytes) == aBytes.size();
  aStream->seek(0);
  return written;
}

TCodePageOptions StreamOptions() {
  TCodePageOptions options;
  options.UnicodeForms = true;
  return options;
}

bool OpenMemoryStream(QBuffer& aBuffer) { return aBuffer.open(QIODevice::ReadWrite); }
}  // namespace

bool StreamToByteString(QIODevice* aStream, QString& aByteString) {
  aByteString.clear();
  if (!aStream) return false;
  QByteArray bytes;
  const bool read = ReadWhole(aStream, bytes);
  aStream->seek(0);
  if (!read || bytes.isEmpty()) return false;
  aByteString = BytesToByteString(bytes);
  return true;
}

bool ByteStringToStream(const QString& aByteString, QIODevice* aStream) {
  if (!aStream || aByteString.isEmpty()) return false;
  return WriteFromStart(aStream, ByteStringToBytes(aByteString));
}

bool StringToStream(const QString& aText, int aCodePage, QIODevice* aStream) {
  if (!aStream || aText.isEmpty()) return false;
  QByteArray bytes;
  if (!EncodeToCodePage(aText, aCodePage, StreamOptions(), bytes)) return false;
  return WriteFromStart(aStream, bytes);
}

bool StreamToString(QIODevice* aStream, int aCodePage, QString& aText) {
  aText.clear();
  if (!aStream || aStream->size() == 0) return false;
  QByteArray bytes;
  if (!ReadWhole(aStream, bytes)) return false;
  return DecodeFromCodePage(bytes, aCodePage, StreamOptions(), aText);
}

bool StreamToBytes(QIODevice* aStream, QByteArray& aBytes) {
  if (!aStream) return false;
  const bool read = ReadWhole(aStream, aBytes);
  aStream->seek(0);
  return read;
}

bool BytesToStream(const QByteArray& aBytes, QIODevice* aStream) {
  if (!aStream || aBytes.isEmpty()) return false;
  return WriteFromStart(aStream, aBytes);
}

bool StringToBytesEx(const QString& aText, int aCodePage, QByteArray& aBytes, bool aCompress) {
  QBuffer plain;
  if (!OpenMemoryStream(plain) || !StringToStream(aText, aCodePage, &plain)) return false;
  if (!aCompress) return StreamToBytes(&plain, aBytes);
  QBuffer compressed;
  if (!OpenMemoryStream(compressed) || !CompressStream(&plain, &compressed, 1)) return false;
  return StreamToBytes(&compressed, aBytes);
}

bool BytesToString(const QByteArray& aBytes, int aCodePage, QString& aText, bool aDecompress, qint64 aMaxSize) {
  aText.clear();
  QBuffer stored;
  if (!OpenMemoryStream(stored) || !BytesToStream(aBytes, &stored)) return false;
  if (!aDecompress) return StreamToString(&stored, aCodePage, aText);
  QBuffer expanded;
  if (!OpenMemoryStream(expanded) || !DecompressStream(&stored, &expanded, 1, aMaxSize)) return false;
  return StreamToString(&expanded, aCodePage, aText);
}
