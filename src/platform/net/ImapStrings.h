#pragma once
// How text goes into an IMAP command (RFC 3501 sections 4.3 and 5.1.3): an astring
// is a quoted string with '"' and '\' escaped, or a literal when it holds CR, LF,
// NUL or 8-bit bytes, so that no value can end the command and start another; a
// mailbox name is first written in modified UTF-7.
#include <QByteArray>
#include <QString>

namespace net {

// True when the bytes can be sent as a quoted string.
bool FitsQuoted(const QByteArray& aText);
// '"' + the text with '"' and '\' escaped + '"'.
QByteArray ImapQuoted(const QByteArray& aText);

// Modified UTF-7: printable ASCII stays, "&" becomes "&-", everything else is
// base64 of UTF-16 with "," for "/" between "&" and "-".
QByteArray EncodeMailboxName(const QString& aName);
// False when the bytes are not valid modified UTF-7 (aName then holds them as
// Latin-1, so that a listed mailbox is never lost).
[[nodiscard]] bool DecodeMailboxName(const QByteArray& aEncoded, QString& aName);

}  // namespace net
