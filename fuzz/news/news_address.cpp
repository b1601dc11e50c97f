// A news address from a link, a bookmark, the command line or a second start: any
// text either gives a server the news tab can connect to, with its newsgroup and
// article read without a crash, or is refused. The host alone makes an address
// that names the same host again, as the tab's shown address does.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../FuzzHostChecks.h"
#include "../FuzzInput.h"
#include "foundation/uURI.h"
#include "news/uNewsAddress.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateFuzzLookupLists();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  TURI Address;
  if (!ParseNewsAddress(FuzzInputText(aData, aSize), Address)) return 0;
  CheckResolvableHost(Address.Host(), 119);
  (void)Address.DecodedUsername();
  (void)Address.DecodedPassword();
  if (HasPathSegment(Address)) {
    for (int I = 0; I < 3; ++I) (void)Address.GetDecodedSegment(I).toInt();
  }
  TURI Shown;
  if (!ParseNewsAddress(QStringLiteral("nntp://") + Address.Host(), Shown) || Shown.Host() != Address.Host())
    std::abort();
  return 0;
}
