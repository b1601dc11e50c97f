// Phishing protection of the web tabs: the stored list of known phishing sites
// (the phishtank.db thread), and the addresses the user chose to open despite its
// warning, which are kept for this run only.
#include "foundation/uURI.h"
#include "service/manager/uDownloadManager.h"
#include "storage/core/uPhishTankDBThread.h"

namespace {

// The address completed as the stored list has it: default scheme http, the path
// "/" when it has none.
void CompleteAddress(const QString& aText, TURI& aURI) {
  aURI.SetURI(aText);
  aURI.Fix(kSchemeHttp, false);
  if (!aURI.HasPath() || aURI.Path().isEmpty()) aURI.SetPath(QStringLiteral("/"));
}

}  // namespace

TThreadInUse<TPhishTankDBThread> TDownloadManager::PhishTankDBThread() {
  return FPublishedThreads.Use<TPhishTankDBThread>(TManagedThread::PhishTankDB);
}

bool TDownloadManager::PhishTank_UpdateURIs(const QStringList& aURIs) {
  const auto Database = PhishTankDBThread();
  if (!Database || Database->ThreadID() == 0) return false;
  if (!Database->CopyFromURIs(aURIs)) return false;
  return PostThreadMsg(Database->ThreadID(), PHISHTANK_UPDATE_MSG, 0, 0);
}

bool TDownloadManager::PhishTank_SearchURI(const TURI& aURI) {
  const auto Database = PhishTankDBThread();
  return Database && Database->SearchURI(&aURI);
}

bool TDownloadManager::HTTP_AllowedURI(const QString& aURI) {
  if (!UsePhishTank()) return false;
  TURI URI;
  // Trimmed, completed, "/" for no path, and the look-up digest of its canonical
  // form; other schemes than http and https are never on the list.
  if (!PreparePhishTankLookup(aURI, URI)) return false;
  if (HTTP_CheckAllowedURI(URI.CanonicalURI())) return false;
  return PhishTank_SearchURI(URI);
}

bool TDownloadManager::HTTP_AddAllowedURI(const QString& aURI) {
  const TCSGuard Guard(&AllowedURICS);
  if (!Guard || !FAllowedURIs) return false;
  const QString Text = TrimURIText(aURI);
  if (Text.isEmpty()) return false;
  TURI URI;
  CompleteAddress(Text, URI);
  FAllowedURIs->append(URI.CanonicalURI());
  return true;
}

bool TDownloadManager::HTTP_CheckAllowedURI(const QString& aURI) {
  const TCSGuard Guard(&AllowedURICS);
  return Guard && FAllowedURIs && FAllowedURIs->contains(aURI, Qt::CaseInsensitive);
}
