#pragma once
// Transfer encodings shared by the whole program: hexadecimal text of bytes and
// streams, Base64, quoted-printable, escape()-style percent escapes, MD5 digests, GUID
// texts, and the scrambled hexadecimal form of built-in texts. Streams are open,
// seekable QIODevices (nullptr is "no stream"). Nothing here lets an error out: failure
// shows as false or an empty text.
#include <QByteArray>
#include <QString>

class QIODevice;

// Hexadecimal digits are written in upper case and read in either case.

// The first aCount bytes (at most all of them), two digits per byte.
QString BytesToHex(const QByteArray& aBytes, qsizetype aCount);
// Empties aBytes; for a non-empty text of even length, one byte per pair of characters
// (0 for a pair that is not two hexadecimal digits). An odd or empty text gives none.
void HexToBytes(const QString& aText, QByteArray& aBytes);
// HexToBytes, then the bytes decoded from the code page; empty when that fails.
QString HexToText(const QString& aText, int aCodePage);
// One byte per pair (a trailing odd digit is ignored), written at position 0 of the
// stream, which is then rewound. False for an empty text or a write error.
[[nodiscard]] bool HexToStream(const QString& aText, QIODevice* aStream);
// Empties aText; the digits of every byte of the stream. False for a missing or empty
// stream or a short read.
[[nodiscard]] bool StreamToHex(QIODevice* aStream, QString& aText);

// Decodes Base64 (RFC 4648 alphabet; line breaks and spaces are skipped, padding may be
// left out); each byte becomes one character of that code. Empty on malformed input.
QString Base64DecodeText(const QString& aText);
// The Base64 text of the whole source (one line, padded) written at position 0 of the
// target; both streams are left rewound. False when either is missing or on an error.
[[nodiscard]] bool Base64EncodeStream(QIODevice* aSource, QIODevice* aTarget);
// Decodes quoted-printable text (RFC 2045) into the stream at position 0, then rewinds
// it. False for an empty text, a missing stream, a character above 255 or a write error.
[[nodiscard]] bool QPDecodeToStream(const QString& aText, QIODevice* aStream);
// The decoded bytes as a byte string (one character per byte).
[[nodiscard]] bool QPDecodeToByteString(const QString& aText, QString& aByteString);

// The escape() form: ASCII letters, digits and - . _ ~ stay; any other code unit below
// 256 becomes "%XX", any other "%UXXXX" (surrogates one by one).
QString PercentEscape(const QString& aText);
// Undoes both escape forms ("%u" in either case). An escape that is not hexadecimal, is
// cut short or stands for 0 is dropped; "+" stays "+".
QString PercentUnescape(const QString& aText);

// Empties aText; the MD5 digest (RFC 1321) of the bytes as 32 hexadecimal digits. False
// for an empty array or when the digest cannot be computed.
[[nodiscard]] bool BytesMD5Hex(const QByteArray& aBytes, QString& aText);
// The digest of the whole stream.
[[nodiscard]] bool StreamMD5Hex(QIODevice* aStream, QString& aText);
// Empties aText; the digest of the file's content. False for a missing or unreadable file.
[[nodiscard]] bool FileMD5Hex(const QString& aFileName, QString& aText);
// A new random GUID in registry form: braces, upper-case groups of 8-4-4-4-12 digits.
QString NewGUIDText();

// Built-in keys and phrases are kept as hexadecimal text of their UTF-16 little-endian
// code units with every unit but the last inverted; this gives the clear text back.
QString UnscrambleHexText(const QString& aText);
// Every code unit but the last with all 16 bits inverted.
QString InvertCodeUnits(const QString& aText);
