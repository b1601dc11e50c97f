#pragma once
// Media types, base64, URI encoding and data: URIs through the runtime's encoders;
// each gives an empty answer while the runtime is not loaded.
#include <QByteArray>
#include <QString>
#include <QStringList>

// Asks the runtime without testing that it is loaded: call only after start-up.
[[nodiscard]] QString GetMimeType(const QString& aExtension);
void GetExtensionsForMimeType(const QString& aMimeType, QStringList& aExtensions);
[[nodiscard]] QString Base64Encode(const QByteArray& aBytes);
[[nodiscard]] QString URIEncode(const QString& aText, bool aUsePlus);
// The platform's name for files of aExtension (with or without its ".").
[[nodiscard]] QString GetFileTypeDescription(const QString& aExtension);

// "data:" + the media type [+ ";charset=" + the set] + ";base64," + the URI-encoded
// base64 of the bytes.
[[nodiscard]] QString BytesToDataURI(const QByteArray& aBytes, const QString& aMimeType, const QString& aCharset);
// Empty for an empty text; else its UTF-8 bytes with the set "utf-8".
[[nodiscard]] QString TextToDataURI(const QString& aText, const QString& aMimeType);
