// Runtime library files are read for their machine and version before anything of
// them runs; a damaged or hostile file must give false or 0, never a crash or an
// overrun.
#include <QByteArrayView>
#include <cstddef>
#include <cstdint>

#include "chromium/wrappers/uCEFFileVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArrayView bytes(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  std::uint16_t machine = 0;
  (void)ReadPEMachine(bytes, machine);
  (void)ReadPEFileVersion(bytes);
  return 0;
}
