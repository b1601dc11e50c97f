// A telnet address from a link, a bookmark or the address box: any text either gives
// a host and a port the connection can take, or is refused.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "foundation/uGlobalVarInitialization.h"
#include "ftp/uTelnetTerminal.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-fuzz-data/"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  TTelnetServerInfo Info;
  if (!ParseTelnetAddress(Text, Info)) return 0;
  // The host goes to the resolver as it stands: never empty, never with a NUL or a
  // delimiter that would name another place, and the port a real one.
  if (Info.Address.isEmpty() || Info.Address.contains(QChar(0)) || Info.Address.contains(u'/') ||
      Info.Address.contains(u'@'))
    __builtin_trap();
  if (Info.Port < 1 || Info.Port > 65535) __builtin_trap();
  return 0;
}
