#pragma once
// Readers of the answer's header values that the fetch threads hand to an element
// (Date, Expires, Last-Modified, Age) and the writer of the date a conditional
// request sends. Servers send what they like: every reader answers false for a
// value it does not take and never guesses at one.
#include <QByteArray>
#include <QDateTime>

namespace net {

// An HTTP date in any of the three forms servers send (RFC 9110 5.6.7):
// "Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT" and
// "Sun Nov  6 08:49:37 1994"; a two-digit year below 70 counts as 20xx. The time
// is UTC. False for any other text and for a date that does not exist.
bool ReadHttpDate(const QByteArray& aValue, QDateTime& aDate);
// The first form, from a UTC time; empty for an invalid one.
QByteArray FormatHttpDate(const QDateTime& aDate);
// The Age field: a whole number of seconds. A number too large for 31 bits counts
// as 2147483648 seconds, as caches must take it; false for a value that is no
// number.
bool ReadAgeSeconds(const QByteArray& aValue, qint64& aSeconds);

}  // namespace net
