#pragma once
// Texts and streams protected for the current user (platform/win/UserProtection.h):
// only this user, with the same entropy, can read them back. A protected text is
// kept as the upper-case hexadecimal of the protected blob.
//
// Streams are open, seekable QIODevices; a stream written here holds exactly the
// result from position 0 and is left rewound. Nothing throws; failure is false or
// an empty text.
#include <QByteArray>
#include <QString>

class QIODevice;

// The hexadecimal of the text's UTF-16 bytes protected under the entropy's UTF-16
// bytes. Empty for an empty text or entropy, and on any failure.
QString ProtectText(const QString& aPlain, const QString& aEntropy);
// The text back. Empty for an empty text or entropy, and when the value does not
// open (damaged, another user's key, other entropy, not protected at all).
QString UnprotectText(const QString& aHex, const QString& aEntropy);

// Both streams must hold at least one byte.
[[nodiscard]] bool ProtectStreamData(QIODevice* aSource, QIODevice* aEntropy, QIODevice* aDest);
[[nodiscard]] bool UnprotectStreamData(QIODevice* aSource, QIODevice* aEntropy, QIODevice* aDest);

// The whole stream; false for a missing or empty stream.
[[nodiscard]] bool StreamToDataBlob(QIODevice* aStream, QByteArray& aBlob);
// Exactly the blob's bytes, rewound; false (stream untouched) for an empty blob, a
// missing stream or a stream that holds more bytes than the blob.
[[nodiscard]] bool DataBlobToStream(const QByteArray& aBlob, QIODevice* aStream);
