#pragma once
// Little-endian numbers read from a byte array at a 0-based position, for the
// media player's sample buffers. Each gives 0 when the bytes do not lie wholly
// inside the array. Pure; any thread.
#include <QByteArray>
#include <QtGlobal>

quint8 ReadByteAt(const QByteArray& aBytes, qsizetype aPos);
quint16 ReadWordLE(const QByteArray& aBytes, qsizetype aPos);
quint32 ReadUInt24LE(const QByteArray& aBytes, qsizetype aPos);
// The 24-bit value with bit 23 as its sign.
qint32 ReadInt24LE(const QByteArray& aBytes, qsizetype aPos);
quint32 ReadUInt32LE(const QByteArray& aBytes, qsizetype aPos);
