/*
 * Loads bytes from a stream or another array into one owned buffer, replacing it only once the
 * checks have passed, and gives index-checked access to single bytes.
 */
#include "html/document/uDataBuffer.h"

#include <QIODevice>

bool TDataBuffer::LoadFromStream(QIODevice* aStream) {
  if (aStream == nullptr) return false;
  const qint64 Size = aStream->size();
  // The buffer counts its bytes in 32 bits.
  if (Size <= 0 || Size > qint64(0xFFFFFFFFu) || !aStream->seek(0)) return false;
  QByteArray Read = aStream->read(Size);
  aStream->seek(0);
  if (Read.size() != Size) return false;
  FBuffer = std::move(Read);
  return true;
}

bool TDataBuffer::LoadFromBuffer(const QByteArray& aBuffer, quint32 aStart, quint32 aLength) {
  // The sum is taken in 64 bits: in 32 bits a start of 0xFFFFFFFF with a length of 1 would wrap to
  // 0 and pass.
  if (aBuffer.isEmpty() || qint64(aBuffer.size()) < qint64(aStart) + aLength) return false;
  FBuffer = aBuffer.mid(aStart, aLength);
  return true;
}

quint8 TDataBuffer::GetData(quint32 aIndex) const {
  return aIndex < DataLength() ? static_cast<quint8>(FBuffer.at(aIndex)) : 0;
}

void TDataBuffer::SetData(quint32 aIndex, quint8 aValue) {
  if (aIndex < DataLength()) FBuffer[aIndex] = static_cast<char>(aValue);
}
