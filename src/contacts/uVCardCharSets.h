#pragma once
// Character-set names of vCard text: the name table the readers look names up in, and
// the code page in which a quoted-printable value's bytes are read.
#include <QString>

class TCharSetList;

// The program's table when it has been built, else one of our own made once. Read-only.
const TCharSetList& VCardCharSetList();

// Quoted-printable bytes of a value without CHARSET are read as UTF-8 when they form
// UTF-8, else as Latin-1 (older phones wrote their own 8-bit set without naming it).
constexpr int kVCardCharsetAbsent = -1;
constexpr int kVCardLatin1CodePage = 28591;

// The code page for a CHARSET value: kVCardCharsetAbsent for an empty name, the
// table's page for a known one, Latin-1 for a name the table does not know.
int VCardCharsetCodePage(const QString& aCharset);
// The bytes (one per character of the byte string) read in that code page.
QString VCardDecodeBytes(const QByteArray& aBytes, int aCodePage);
