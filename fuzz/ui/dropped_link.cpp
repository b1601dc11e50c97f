// A link dragged in from another program: the first byte picks the format the drag
// names, the rest are its bytes. Any bytes either read as an address with a title,
// or are refused; a file list never gives a local file.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <cstddef>
#include <cstdint>

#include "ui/uDroppedLinks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  if (aSize == 0) return 0;
  const char* const Formats[] = {kMozURLFormatName, kURIListFormatName, kAnsiURLFormatName, kUnicodeURLFormatName,
                                 "text/plain"};
  const QString Format = QString::fromLatin1(Formats[aData[0] % 5]);
  const QByteArray Bytes(reinterpret_cast<const char*>(aData) + 1, static_cast<qsizetype>(aSize - 1));
  TDroppedLink Link;
  if (!ReadDroppedLinkFormat(Format, Bytes, Link)) return 0;
  if (Format == QLatin1String("text/plain") || Link.URL.isEmpty()) __builtin_trap();
  if (Format == QLatin1String(kURIListFormatName) && QUrl(Link.URL).isLocalFile()) __builtin_trap();
  return 0;
}
