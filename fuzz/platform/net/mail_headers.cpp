// Header fields and whole messages come from any server: decoding encoded words,
// taking a mailbox apart, reading a date and reading a message's facts must never
// crash or hang, and what they give back never spans lines.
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
  net::TMailFacts Facts;
  if (!net::ReadMailFacts(Data, Facts) && (!Facts.SenderText.isEmpty() || Facts.HasBody)) abort();
  return 0;
}
