#pragma once
// Text to and from the bytes of a Windows code page (1252 Western European, 65001
// UTF-8, ...), and byte strings: texts whose characters each carry one byte (0 to 255)
// in their low 8 bits. Writers of byte strings take the low 8 bits of each character;
// readers give one character per byte. Every routine reports failure through its result.
#include <QByteArray>
#include <QString>

// Conversion flags, with the values the Windows conversions give them; 0 replaces
// what cannot be converted. Look-alike ("best fit") characters are never substituted,
// whatever the flags.
constexpr quint32 MB_ERR_INVALID_CHARS = 0x00000008;  // decoding: fail on bytes without a mapping
constexpr quint32 WC_ERR_INVALID_CHARS = 0x00000080;  // encoding: fail on unpaired surrogates

// The whole text encoded in the code page, as a byte string. A character the page
// cannot hold becomes the page's default character. False for an empty text, for a
// page the conversion does not support (UTF-16 and UTF-32 included) or a failure.
bool WideToMultiByte(const QString& aText, int aCodePage, QString& aByteString, quint32 aFlags);
// The same into a byte array.
bool WideToBytes(const QString& aText, int aCodePage, QByteArray& aBytes, quint32 aFlags);
// The bytes of the byte string up to its first zero byte (or its end), decoded from
// the code page; no terminating zero character. An empty byte string gives true and
// an empty text.
bool MultiByteToWide(const QString& aByteString, int aCodePage, QString& aText, quint32 aFlags);
// Clears aText, then decodes the bytes from aOffset up to the next zero byte (or the
// end) as MultiByteToWide does. False for an offset outside the bytes.
bool MultiByteToWideAt(const QByteArray& aBytes, qsizetype aOffset, int aCodePage, QString& aText, quint32 aFlags);
// The bytes of the byte string from aOffset up to the first zero byte, decoded from
// the code page; empty for an empty byte string or a failed conversion.
QString DecodeByteString(const QString& aByteString, int aCodePage, qsizetype aOffset);

// The byte string of the bytes, one character per byte.
QString BytesToByteString(const QByteArray& aBytes);
// The low byte of every character.
QByteArray ByteStringToBytes(const QString& aByteString);
