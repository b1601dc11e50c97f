#pragma once
// The stored headers of one newsgroup as a reader last read them, in the order it
// asked for, kept between reads so that the next one takes only the rows stored
// since. Only the news database fills it; a reader keeps it as it came back.
#include <QList>
#include <QString>

#include "foundation/uMessageRecords.h"

struct TNNTPStoredHeaders {
  // A header's stored texts exactly as the database sorts them (a NULL is a null
  // string), beside the header whose fields are read for showing.
  struct TSortKey {
    QString Subject;
    QString FromName;
    QString FromAddress;
    QString Date;
  };
  TNNTPHeaderInfoArray Headers;
  QList<TSortKey> Keys;  // one for each header, at the same index
  int NewsgroupID = 0;
  int Order = 0;
  qint64 LastRowID = 0;    // the highest row id among Headers
  quint64 Generation = 0;  // the database's mark of the rows as they were read; 0 never read
};
