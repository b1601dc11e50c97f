#pragma once
// The search records of an IMAP download (all keys must match) and the SEARCH
// command they become. Every text a user typed goes out as a quoted string or a
// literal, never pasted into the command line; a text holding CR or LF is refused,
// because no search key can carry a line break. Dates go out as dd-Mon-yyyy.
#include <QList>
#include <QString>

#include "foundation/uRecordTypes.h"

namespace net {
class TImapCommand;
}

enum class TIdIMAP4SearchKey : quint8 {
  skAll,
  skBody,
  skSubject,
  skTo,
  skFrom,
  skSentBefore,
  skOn,
  skSentSince,
  skSince,
  skBefore,
  skGmailRaw,  // X-GM-RAW: the whole query in Text
};

struct TIdIMAP4SearchRec {
  TDateTime Date = 0;
  qint32 Size = 0;
  QString Text;
  TIdIMAP4SearchKey SearchKey = TIdIMAP4SearchKey::skAll;
  QString FieldName;
};
using TIdIMAP4SearchRecArray = QList<TIdIMAP4SearchRec>;

// What the custom download dialog left for the next synchronisation of a mailbox.
struct TIMAPSearchParameters {
  TIdIMAP4SearchRecArray Search;  // all keys must match
  bool NewMessages = false;
  bool DownloadHdrs = true;  // headers only
  int RecentAmount = -1;     // the newest messages to fetch; -1 when not asked for
  bool Pending() const { return !Search.isEmpty() || RecentAmount > 0 || NewMessages; }
};

// Every field back to 0 or empty, the key to "all messages".
void ClearSearchRec(TIdIMAP4SearchRec& aRec);

// "dd-Mon-yyyy" with English month names, whatever the user's language; empty
// for a value that is no date.
QByteArray ImapSearchDate(TDateTime aDate);

// The SEARCH command of the records (sequence numbers come back), with CHARSET
// UTF-8 in front when a text is not plain ASCII. False with the reason when a
// text holds a line break, a date is none, or the list is empty.
[[nodiscard]] bool BuildSearchCommand(const TIdIMAP4SearchRecArray& aSearch, net::TImapCommand& aCommand,
                                      QString& aError);
