// FTP listings come from any server; reading one must never crash, overrun or
// hang, and a listing read whole must give the entries its lines give one by one.
#include <QByteArray>
#include <QDateTime>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net/FtpListParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Text(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  const QDateTime Now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
  const QList<net::TFtpListItem> Whole = net::ParseFtpListing(Text, Now);

  qsizetype Index = 0;
  for (const QByteArray& Line : Text.split('\n')) {
    net::TFtpListItem Item;
    if (!net::ParseFtpListLine(Line, Now, Item)) continue;
    if (Item.Name == QLatin1String(".") || Item.Name == QLatin1String("..")) continue;
    if (Index >= Whole.size()) abort();
    const net::TFtpListItem& Same = Whole[Index++];
    if (Same.Name != Item.Name || Same.Size != Item.Size || Same.Kind != Item.Kind) abort();
    // What the parser trusts of a line: one path segment, a size that is a size.
    if (Item.Name.isEmpty() || Item.Name.contains(QLatin1Char('/')) || Item.Size < -1) abort();
  }
  if (Index != Whole.size()) abort();
  return 0;
}
