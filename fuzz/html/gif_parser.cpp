// The GIF block walk runs over every animated picture the program fetches: it must
// end, read nothing outside the file, and hand out disposal methods of 0 to 7 for
// no more entries than it was given.
#include <QBuffer>
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "html/document/uGIFParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  QByteArray File(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  QBuffer Stream(&File);
  if (!Stream.open(QIODevice::ReadOnly)) return 0;
  TGIFParser Parser;
  const bool Parsed = Parser.Parse(&Stream);
  if (Stream.pos() != 0) std::abort();
  std::vector<quint8> Methods(aSize == 0 ? 1 : 1 + aData[aSize - 1] % 16, 99);
  const bool Copied = Parser.CopyDisposalMethod(Methods);
  if (Parsed && !Copied) std::abort();
  if (Copied) {
    // Entries get 0 to 7, or keep the value they had.
    for (const quint8 Method : Methods)
      if (Method > 7 && Method != 99) std::abort();
    qint64 Blocks = 0;
    for (const auto& Block : Parser.HeaderBlock()->SubBlocks()) Blocks += Block->DataLength();
    if (Blocks > File.size()) std::abort();
  }
  return 0;
}
