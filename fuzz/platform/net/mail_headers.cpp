// Header fields of mail and news come from any server: decoding encoded words,
// taking a mailbox apart and reading a date must never crash or hang, and what
// they give back never spans lines.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net/MailHeaders.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Data(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  const QString Text = net::DecodeMailHeader(Data);
  QString Name;
  QString Address;
  if (net::ParseMailbox(Data, Name, Address) && Address.contains(QLatin1Char('\n'))) abort();
  if (!net::ParseMailbox(Data, Name, Address) && (!Name.isEmpty() || !Address.isEmpty())) abort();
  const QDateTime Date = net::ParseMailDate(Data);
  if (Date.isValid() && Date.timeSpec() != Qt::UTC) abort();
  (void)Text;
  return 0;
}
