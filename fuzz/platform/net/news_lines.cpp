// The lines of LIST, NEWGROUPS, XHDR, GROUP, STAT and UIDL answers come from any
// server: reading them must never crash or overrun, and what they give must be
// what the line holds.
#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net/LineReplies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Data(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  for (const QByteArray& Line : Data.split('\n')) {
    QByteArray Name, Status, Number, Value, Uid;
    qint64 High = 0, Low = 0, Count = 0, Size = 0;
    int Messages = 0, Message = 0;
    if (net::ParseListLine(Line, Name, High, Low, Status) && (High < 0 || Low < 0 || !Line.contains(Name))) abort();
    if (net::ParseXhdrLine(Line, Number, Value) &&
        (Number.isEmpty() || Number.contains(' ') || Number.size() + Value.size() > Line.size())) abort();
    if (net::ParseGroupReply(Line, Count, Low, High, Name) && (Count < 0 || Low < 0 || High < 0)) abort();
    if (net::ParseStatReply(Line, Messages, Size) && (Messages < 0 || Size < 0)) abort();
    if (net::ParseUidlLine(Line, Message, Uid) && (Message < 1 || Uid.isEmpty() || Uid.size() > 70)) abort();
  }
  return 0;
}
