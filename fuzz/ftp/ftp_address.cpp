// An ftp: address from a link, a bookmark or the address box: any text either gives
// a site the FTP tab can log in to, or is refused.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "../FuzzHostChecks.h"
#include "bookmarks/uFTPBookmark.h"
#include "foundation/uGlobalVarInitialization.h"
#include "ftp/ui/uFTPPanelAddress.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-fuzz-data/"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  TFTPBookmark Site;
  if (!ParseFTPAddress(Text, Site)) return 0;
  // The login is left as given: the client refuses one with a line break when it
  // sends it.
  CheckResolvableHost(Site.Host(), Site.Port());
  return 0;
}
