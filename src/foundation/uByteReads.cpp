/*
 * Reads little-endian numbers by checking the range first and then assembling the bytes.
 */
#include "foundation/uByteReads.h"

namespace {

bool Fits(const QByteArray& aBytes, qsizetype aPos, qsizetype aWidth) {
  // Subtracting from the size avoids overflow for a huge aPos; an array shorter than aWidth makes
  // the right side negative, so every position fails.
  return aPos >= 0 && aPos <= aBytes.size() - aWidth;
}

// The aWidth bytes from aPos, low byte first; the caller has checked they fit.
quint32 ReadLE(const QByteArray& aBytes, qsizetype aPos, qsizetype aWidth) {
  quint32 Value = 0;
  // Bytes 34 12 (hex) give 0x1234. The quint8 cast stops bytes from 0x80 up from sign-extending
  // over the higher bits.
  for (qsizetype I = aWidth - 1; I >= 0; --I) Value = (Value << 8) | static_cast<quint8>(aBytes[aPos + I]);
  return Value;
}

}  // namespace

quint8 ReadByteAt(const QByteArray& aBytes, qsizetype aPos) {
  return Fits(aBytes, aPos, 1) ? static_cast<quint8>(aBytes[aPos]) : 0;
}

quint16 ReadWordLE(const QByteArray& aBytes, qsizetype aPos) {
  return Fits(aBytes, aPos, 2) ? static_cast<quint16>(ReadLE(aBytes, aPos, 2)) : 0;
}

quint32 ReadUInt24LE(const QByteArray& aBytes, qsizetype aPos) {
  return Fits(aBytes, aPos, 3) ? ReadLE(aBytes, aPos, 3) : 0;
}

qint32 ReadInt24LE(const QByteArray& aBytes, qsizetype aPos) {
  const quint32 Value = ReadUInt24LE(aBytes, aPos);
  // 0xFFFFFE has bit 23 set, becomes 0xFFFFFFFE and so reads as -2.
  return static_cast<qint32>((Value & 0x800000) ? (Value | 0xFF000000u) : Value);
}

quint32 ReadUInt32LE(const QByteArray& aBytes, qsizetype aPos) {
  return Fits(aBytes, aPos, 4) ? ReadLE(aBytes, aPos, 4) : 0;
}
