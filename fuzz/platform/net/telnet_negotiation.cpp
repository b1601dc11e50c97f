// Telnet streams come from any server: the negotiation must never crash, never
// answer more than a few bytes per byte received, and read a stream the same
// whole and byte by byte.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net/TelnetNegotiator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Data(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  net::TTelnetNegotiator Whole;
  QByteArray Payload;
  QByteArray Replies;
  Whole.Feed(Data, Payload, Replies);
  if (Payload.size() > Data.size()) abort();
  // A terminal-type answer is the longest reply to a request of six bytes.
  if (Replies.size() > 3 * Data.size() + 10) abort();
  net::TTelnetNegotiator Bytewise;
  QByteArray Payload2;
  QByteArray Replies2;
  for (const char Byte : Data) Bytewise.Feed(QByteArrayView(&Byte, 1), Payload2, Replies2);
  if (Payload != Payload2 || Replies != Replies2) abort();
  return 0;
}
