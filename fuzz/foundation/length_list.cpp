// The rows and cols of a frameset come from pages; reading them must never crash,
// and a written list must read back to the entries it was written from.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/uLengthLists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray bytes(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  const TDoubleTypeStyleArray entries = ParseLengthList(QString::fromLatin1(bytes));
  if (entries.size() != bytes.count(',') + 1) std::abort();
  // Written rounded to four decimals, so a second round must be stable.
  const QString written = LengthListToStr(entries);
  const QString rewritten = LengthListToStr(ParseLengthList(written));
  if (rewritten != written) std::abort();
  return 0;
}
