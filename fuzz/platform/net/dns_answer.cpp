// DNS answers come from any server: parsing must never crash, overrun or loop
// through compression pointers, and every name it gives fits the limit of a name.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net/DnsClient.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Data(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  net::TDnsMessage Message;
  QString Error;
  if (!net::ParseDnsMessage(Data, Message, Error)) {
    if (Error.isEmpty()) abort();
    return 0;
  }
  // A label byte can grow to four characters when escaped ("\255").
  for (const net::TDnsRecord& Record : Message.Records) {
    if (Record.Name.size() > 4 * 255) abort();
    if (Record.Fields.isEmpty() && Record.Type != net::dtTXT) abort();
  }
  return 0;
}
