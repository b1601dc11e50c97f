#pragma once
// Header fields of mail and news messages as the fetch threads read them (RFC
// 5322, 2047, 2231), through GMime: encoded words decoded into text, the first
// mailbox of an address field, and dates in every form servers send (obsolete
// ones included); and what a mail check reads of a whole message (RFC 2045 to
// 2049): its sender, recipients, subject and kinds of parts. Malformed input gives
// what could be read, never an error.
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace net {

// The field's text with its encoded words ("=?utf-8?q?...?=") decoded; bytes that
// are not UTF-8 are read as Latin-1.
QString DecodeMailHeader(const QByteArray& aValue);
// The first mailbox of an address field ("Name <a@b>", "a@b (Name)", groups):
// its display name, decoded, and its address. False, both empty, for none.
bool ParseMailbox(const QByteArray& aValue, QString& aName, QString& aAddress);
// The moment a Date field names; invalid when it names none.
QDateTime ParseMailDate(const QByteArray& aValue);

// What the mail filters and the stored flags of a message are made from.
struct TMailFacts {
  QString SenderText;   // the first From mailbox as display text ("Name <a@b>")
  QString ToAddresses;  // the To recipients' display forms, joined by ", "
  QString Subject;      // decoded
  QByteArray MessageID;
  bool HasBody = false;         // a single-part text body with more than blanks
  bool HasTextParts = false;    // a text part that is no attachment
  bool HasAttachments = false;  // a part that is an attachment
};
// The facts of a whole message (header, blank line, body); false, with nothing
// read, for bytes that hold no message.
bool ReadMailFacts(const QByteArray& aMessage, TMailFacts& aFacts);

}  // namespace net
