// The FTP session's listings (MLSD, and LIST in the Unix, MS-DOS and EPLF forms)
// come from any server: reading one must never crash, overrun or hang, every entry
// must be one plain path segment, and a listing read whole must give the entries
// its lines give one by one.
#include <QByteArray>
#include <QDateTime>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/net/FtpListing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  if (aSize == 0) return 0;
  // The first byte chooses the dialect.
  const bool Mlsd = (aData[0] & 1) != 0;
  const QByteArray Text(reinterpret_cast<const char*>(aData + 1), static_cast<qsizetype>(aSize - 1));
  const QDateTime Now(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
  QStringList Skipped;
  const QList<net::TFtpDirItem> Whole = net::ParseFtpDirListing(Text, Mlsd, Now, &Skipped);
  qsizetype Index = 0;
  for (QByteArray Line : Text.split('\n')) {
    if (Line.endsWith('\r')) Line.chop(1);
    if (Line.trimmed().isEmpty()) continue;
    net::TFtpDirItem Item;
    const bool Parsed = Mlsd ? net::ParseMlsdLine(Line, Item) : net::ParseListLine(Line, Now, Item);
    if (!Parsed || Item.FileName == QLatin1String(".") || Item.FileName == QLatin1String("..")) continue;
    if (Index >= Whole.size()) abort();
    const net::TFtpDirItem& Same = Whole[Index++];
    if (Same.FileName != Item.FileName || Same.Size != Item.Size || Same.ItemType != Item.ItemType) abort();
    if (Item.FileName.isEmpty() || Item.FileName.contains(QLatin1Char('/')) || Item.FileName.contains(QChar(0)) ||
        Item.Size < 0)
      abort();
  }
  if (Index != Whole.size()) abort();
  return 0;
}
