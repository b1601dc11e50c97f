#pragma once
// What the IMAP thread reads out of the server's answers: the items of an untagged
// FETCH (UID, FLAGS, INTERNALDATE, the header or the whole message), the numbers of
// a SEARCH, and the system flags as the thread's flag set. Items the thread did
// not ask for, and untagged EXISTS or EXPUNGE between them, are passed over.
#include <QByteArray>
#include <QList>
#include <QString>

#include "foundation/uIMAPMailboxTypes.h"
#include "foundation/uRecordTypes.h"

namespace net {
struct TImapResponse;
struct TImapValue;
}  // namespace net

struct TIMAPFetchedMessage {
  qint64 Sequence = -1;
  QString UID;  // empty when the server sent none
  bool HasFlags = false;
  TIMAPMessageFlags Flags = 0;
  TDateTime InternalDateUTC = 0;  // 0 when the server sent none, or no valid date
  bool HasHeader = false;
  QByteArray Header;
  bool HasWhole = false;
  QByteArray Whole;
};

// The sequence numbers as sets of at most aBatch numbers each, runs written as
// "first:last": "1:200", "201:230,240". Numbers below 1 are left out.
QList<QByteArray> SequenceSets(const QList<qint64>& aNumbers, qsizetype aBatch);

// FETCH of a sequence set with UID, FLAGS, INTERNALDATE and the header (peeked, so
// that nothing is marked seen) or the whole message.
QByteArray FetchItems(bool aHeadersOnly);

// False when the response is no untagged FETCH. Items of a second FETCH of the
// same message are added to what aMessage holds.
[[nodiscard]] bool ReadFetchResponse(const net::TImapResponse& aResponse, TIMAPFetchedMessage& aMessage);

// The numbers of every untagged SEARCH among the responses, in their order.
QList<qint64> ReadSearchNumbers(const QList<net::TImapResponse>& aUntagged);

// The system flags of a FLAGS list; keywords and unknown flags are passed over.
TIMAPMessageFlags ReadMessageFlags(const QList<net::TImapValue>& aFlags);
// The flag list for STORE: "(\Seen \Deleted)" in a fixed order; "()" for none.
QByteArray MessageFlagList(TIMAPMessageFlags aFlags);

// The stored flag word with the server's system flags (already converted with
// MessageFlagsToInt) in its low six bits; the label and content bits stay.
int MergedFlagWord(int aStored, int aServerFlags);
// The server's system flags differ from the stored word's low six bits.
bool SystemFlagsChanged(int aStored, int aServerFlags);

// "17-Jul-1996 02:44:25 -0700" as a UTC day count; 0 for any other text.
TDateTime ParseInternalDate(const QByteArray& aText);
