#pragma once
// The character encoding of an XML document given as bytes, by XML's own rule: a
// byte-order mark, else the charset the transport named, else the encoding of the
// XML declaration, else UTF-8.
#include <QByteArray>
#include <QString>

// The encoding pseudo-attribute of the XML declaration at the start of the bytes
// (ASCII, UTF-16 or UTF-32 without a mark all read); empty without a declaration
// or without the attribute.
QString XMLDeclaredEncoding(const QByteArray& aBytes);
// The code page of that encoding; kNoCodePage when none is declared or the name
// is unknown.
qint32 XMLDeclaredCodePage(const QByteArray& aBytes);
// The bytes decoded by the rule above; aTransportCodePage is kNoCodePage when the
// transport named no charset. Bytes that do not decode in the chosen code page
// are read as UTF-8, with replacement characters where they fail too. The mark
// is not part of the text.
QString DecodeXMLBytes(const QByteArray& aBytes, qint32 aTransportCodePage);
