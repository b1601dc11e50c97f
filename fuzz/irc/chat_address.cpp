// An irc: address from a link, a bookmark or the second instance's hand-over: any
// text either gives a server the chat tab can connect to, or is refused, and its
// target is read without a crash.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "../FuzzHostChecks.h"
#include "../FuzzInput.h"
#include "irc/ui/uChatAddress.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateFuzzLookupLists();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QString Text = FuzzInputText(aData, aSize);
  (void)ChatAddressTarget(Text);
  TChatAddress Address;
  if (!ParseChatAddress(Text, Address)) return 0;
  CheckResolvableHost(Address.Host, Address.Port);
  return 0;
}
