// A phishing-list download of any content, whole through the element's decompress,
// line split and address column, and as uncompressed lines: the reader must never
// crash, overrun or hang, whatever the list's server (or whoever answers in its
// place) sends.
#include <QByteArray>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "resources/elements/uPhishTankResourceElement.h"

namespace {

class TDiscardingList final : public IPhishingListManager {
 public:
  bool PhishTank_UpdateURIs(const QStringList& aURIs) override { return !aURIs.isEmpty(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray bytes(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  QStringList uris;
  (void)GetPhishingURLs(PhishingListLines(bytes), uris);
  TDiscardingList manager;
  TPhishTankResourceElement element(1);
  element.SetPhishingListManager(&manager);
  if (element.CopyFromBuffer(bytes)) element.ProcessElement();
  return 0;
}
