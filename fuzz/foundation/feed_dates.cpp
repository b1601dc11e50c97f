// Item and channel dates come straight from downloaded feeds; reading them must
// never crash, overrun or hang, and whatever they give must be a date or 0.
#include <QByteArray>
#include <QString>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "foundation/uFeedDates.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray bytes(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  for (const QString& text : {QString::fromLatin1(bytes), QString::fromUtf8(bytes)}) {
    if (!std::isfinite(ParseW3CDateTime(text))) std::abort();
    if (!std::isfinite(ParseRFC822DateTime(text))) std::abort();
  }
  return 0;
}
