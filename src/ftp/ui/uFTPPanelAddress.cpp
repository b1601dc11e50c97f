/*
 * Turns an ftp address into a complete site record, filled in a local object first, so a refused
 * address never leaves the caller with half a site.
 */
#include "ftp/ui/uFTPPanelAddress.h"

#include "bookmarks/uFTPBookmark.h"
#include "foundation/uURI.h"

namespace {
constexpr int kDefaultPort = 21;
}

bool ParseFTPAddress(const QString& aAddress, TFTPBookmark& aSite) {
  TURI URI;
  URI.SetURI(aAddress);
  if (URI.Scheme() != kSchemeFtp || URI.Host().isEmpty()) return false;
  TFTPBookmark Site;
  Site.SetHost(URI.Host());
  Site.SetInitDir(URI.Path());
  Site.SetPort(URI.HasPort() && URI.Port() != 0 ? URI.Port() : kDefaultPort);
  if (URI.HasUsername()) {
    Site.SetUsername(URI.DecodedUsername());
    // A user name without a password gets an empty password; the placeholder goes only with the
    // anonymous login.
    Site.SetPassword(URI.HasPassword() ? URI.DecodedPassword() : QString());
  } else {
    Site.SetUsername(kFTPAnonymousUser);
    Site.SetPassword(kFTPAnonymousPassword);
  }
  aSite.CopyBookmark(&Site);
  return true;
}
