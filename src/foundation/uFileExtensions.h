#pragma once
// Between media types and file extensions: the extension a resource or attachment is
// saved under, and the media type of a file or of a resource that came without a
// usable Content-Type. Both answer from tables of their own; the type of an extension
// asks the class root of the registry first. Stateless: safe on any thread.
#include <QString>

// The extension, with its dot, that goes with the media type ids (and, for an unknown
// subtype 9999, its text, ASCII case ignored); empty when there is none.
QString MediaTypeExtension(qint32 aMimeType, qint32 aMimeSubType, const QString& aMimeSubTypeStr);

// The media type text of an extension (with its dot, as in a file name): the "Content
// Type" of the extension's key in the class root, exactly as stored, else the built-in
// table (ASCII case ignored), else aDefault. A "Content Type" that cannot be read as
// text gives aDefault without a look at the table.
QString GetMimeTypeFromExtension(const QString& aExtension, const QString& aDefault);
