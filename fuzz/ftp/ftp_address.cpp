// An ftp: address from a link, a bookmark or the address box: any text either gives
// a site the FTP tab can log in to, or is refused.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "../FuzzHostChecks.h"
#include "../FuzzInput.h"
#include "bookmarks/uFTPBookmark.h"
#include "ftp/ui/uFTPPanelAddress.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateFuzzLookupLists();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QString Text = FuzzInputText(aData, aSize);
  TFTPBookmark Site;
  if (!ParseFTPAddress(Text, Site)) return 0;
  // The login is left as given: the client refuses one with a line break when it
  // sends it.
  CheckResolvableHost(Site.Host(), Site.Port());
  return 0;
}
