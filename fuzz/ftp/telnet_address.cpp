// A telnet address from a link, a bookmark or the address box: any text either gives
// a host and a port the connection can take, or is refused.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "../FuzzHostChecks.h"
#include "../FuzzInput.h"
#include "ftp/uTelnetTerminal.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateFuzzLookupLists();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QString Text = FuzzInputText(aData, aSize);
  TTelnetServerInfo Info;
  if (!ParseTelnetAddress(Text, Info)) return 0;
  CheckResolvableHost(Info.Address, Info.Port);
  return 0;
}
