// An irc: address from a link, a bookmark or the second instance's hand-over: any
// text either gives a server the chat tab can connect to, or is refused, and its
// target is read without a crash.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "../FuzzHostChecks.h"
#include "foundation/uGlobalVarInitialization.h"
#include "irc/ui/uChatAddress.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-fuzz-data/"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  (void)ChatAddressTarget(Text);
  TChatAddress Address;
  if (!ParseChatAddress(Text, Address)) return 0;
  CheckResolvableHost(Address.Host, Address.Port);
  return 0;
}
