// SNTP answers come from anyone who can send a datagram: checking one must never
// crash or overrun, and an answer it takes must echo the request and carry a time.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net/SntpClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Data(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  quint64 Originate = 0;
  if (Data.size() >= 32)
    for (int Index = 24; Index < 32; ++Index) Originate = (Originate << 8) | static_cast<unsigned char>(Data[Index]);
  net::TSntpReply Reply;
  QString Error;
  if (net::ParseSntpReply(Data, Originate, Reply, Error)) {
    if (Data.size() < 48 || Reply.Transmit == 0 || Reply.Stratum < 1 || Reply.Stratum > 15 || Reply.Leap == 3) abort();
    (void)net::FromNtpTime(Reply.Transmit);
  } else if (Error.isEmpty()) {
    abort();
  }
  return 0;
}
