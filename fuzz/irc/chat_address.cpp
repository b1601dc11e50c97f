// An irc: address from a link, a bookmark or the second instance's hand-over: any
// text either gives a server the chat tab can connect to, or is refused, and its
// target is read without a crash.
#include <QString>
#include <cstddef>
#include <cstdint>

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
  // The host goes to the resolver as it stands: never empty, never with a NUL or a
  // delimiter that would name another place, and the port a real one.
  if (Address.Host.isEmpty() || Address.Host.contains(QChar(0)) || Address.Host.contains(u'/') ||
      Address.Host.contains(u'@'))
    __builtin_trap();
  if (Address.Port < 1 || Address.Port > 65535) __builtin_trap();
  return 0;
}
