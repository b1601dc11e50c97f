// An ftp: address from a link, a bookmark or the address box: any text either gives
// a site the FTP tab can log in to, or is refused.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "foundation/uGlobalVarInitialization.h"
#include "ftp/ui/uFTPPanelAddress.h"
#include "bookmarks/uFTPBookmark.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-fuzz-data/"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QString Text = QString::fromUtf8(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  TFTPBookmark Site;
  if (!ParseFTPAddress(Text, Site)) return 0;
  // The host goes to the resolver as it stands: never empty, never with a NUL or a
  // delimiter that would name another place. (The client refuses a login with a
  // line break when it sends it.)
  const QString& Host = Site.Host();
  if (Host.isEmpty() || Host.contains(QChar(0)) || Host.contains(u'/') || Host.contains(u'@')) __builtin_trap();
  (void)Site.Username();
  if (Site.Port() < 1 || Site.Port() > 65535) __builtin_trap();
  return 0;
}
