#pragma once
// Whole-stream copies between streams, texts, byte strings and byte arrays. A stream is
// an open, seekable QIODevice (a QBuffer where a routine makes its own); nullptr is "no
// stream". Unless a routine says otherwise it reads its source from position 0, writes
// at position 0 (bytes beyond the written ones stay), and leaves every stream it
// touched at position 0. Every routine reports failure through its result.
#include <QByteArray>
#include <QString>

#include "foundation/uCompression.h"

class QIODevice;

// Clears aByteString, then the whole stream as a byte string. False for a missing or
// empty stream or a read error.
[[nodiscard]] bool StreamToByteString(QIODevice* aStream, QString& aByteString);
// The low byte of every character. False (stream untouched) for an empty text.
[[nodiscard]] bool ByteStringToStream(const QString& aByteString, QIODevice* aStream);
// The text in the code page, without a byte-order mark. False for a missing stream, an
// empty text or an unsupported code page.
[[nodiscard]] bool StringToStream(const QString& aText, int aCodePage, QIODevice* aStream);
// Clears aText, then decodes the whole stream from the code page. False for a missing
// or empty stream or an unsupported code page. Leaves the stream at its end.
[[nodiscard]] bool StreamToString(QIODevice* aStream, int aCodePage, QString& aText);
// The whole content of the stream. False for a missing stream or a read error.
[[nodiscard]] bool StreamToBytes(QIODevice* aStream, QByteArray& aBytes);
// The whole array. False for a missing stream or an empty array.
[[nodiscard]] bool BytesToStream(const QByteArray& aBytes, QIODevice* aStream);
// The text encoded in the code page, zlib-compressed when aCompress.
[[nodiscard]] bool StringToBytesEx(const QString& aText, int aCodePage, QByteArray& aBytes, bool aCompress);
// Clears aText, then decodes the bytes from the code page, after decompressing them
// (zlib) when aDecompress; decompressed data above aMaxSize bytes is refused.
[[nodiscard]] bool BytesToString(const QByteArray& aBytes, int aCodePage, QString& aText, bool aDecompress,
                   qint64 aMaxSize = kStoredTextDecompressLimit);
