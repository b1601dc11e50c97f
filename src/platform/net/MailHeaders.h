#pragma once
// Header fields of mail and news messages as the fetch threads read them (RFC
// 5322, 2047, 2231), through GMime: encoded words decoded into text, the first
// mailbox of an address field, and dates in every form servers send (obsolete
// ones included). Malformed input gives what could be read, never an error.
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

}  // namespace net
