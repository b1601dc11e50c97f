// Spell-checking dictionaries: the Hunspell files of the data folder's "dict"
// folder, fetched as ZIP archives from the dictionary server DictionaryServerURI
// and unpacked there. While that setting is empty nothing is fetched and the
// dictionaries the system has installed serve.
#include <QDir>
#include <QFileInfo>
#include <exception>

#include "i18n/uLanguageCodes.h"
#include "resources/elements/uFileResourceElement.h"
#include "resources/elements/uResourceOwners.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uServiceLog.h"
#include "storage/core/uJobRegistry.h"

namespace {

// Fetched before the scheduled checks: a user may be waiting for the dictionary.
constexpr quint8 kDictionaryPriority = 2;

struct TKnownDictionary {
  const char* BaseName;
  const char* Archive;
  int JobID;  // the language's index in the table of languages
};

// The dictionaries every installation checks for, in this order.
constexpr TKnownDictionary kKnownDictionaries[] = {
    {"en_GB", "en-GB.zip", 67},
    {"en_US", "en-US.zip", 68},
    {"es_ES", "es-ES.zip", 197},
    {"fr_FR", "fr-FR.zip", 79},
};

}  // namespace

bool TDownloadManager::QueueDictionary(IResourceWindowOwner* aForm, const QString& aArchive, qint32 aJobID) {
  // The archive's name goes into the address and the target folder: only a
  // plain file name is taken.
  if (aArchive.isEmpty() || aArchive.contains(QLatin1Char('/')) || aArchive.contains(QLatin1Char('\\')) ||
      aArchive.startsWith(QLatin1Char('.')))
    return false;
  const QString Address = ServiceAddress(DictionaryServerURI(), QStringLiteral("/spellchk/") + aArchive);
  if (Address.isEmpty()) return false;
  const win::DWORD Scheduler = ThreadID(TManagedThread::JobScheduler);
  const TCSGuard Guard(&DMDictCS);
  if (!Guard || !FDictResourceList) return false;
  auto Element = std::make_unique<TFileResourceElement>(GetNextResourceID());
  Element->SetURI(Address);
  if (!Element->AddDict(aForm, Scheduler, aJobID, JOB_TYPE_DICTIONARY)) return false;
  Element->SetDownloadPriority(kDictionaryPriority);
  Element->SetFilePath(GetDefaultDicPath());
  Element->SetFileName(aArchive);
  Element->SetCompressionType(FILE_COMPRESSION_ZIP);
  Element->SetDownloadManager(this);
  TResourceElement* Job = Element.release();
  FDictResourceList->Add(Job);
  DMWT_AddPendingResource(Job);
  return true;
}

bool TDownloadManager::DownloadDictionary(const QString& aArchive, qint32 aJobID) {
  return QueueDictionary(nullptr, aArchive, aJobID);
}

bool TDownloadManager::LoadDictionary(IResourceWindowOwner* aForm, const QString& aDescription) {
  if (!FLanguageCodes) return false;
  const int Index = FLanguageCodes->SearchDescription(aDescription);
  if (Index < 0) return false;
  return QueueDictionary(aForm, FLanguageCodes->GetLanguageCode(Index) + QStringLiteral(".zip"), Index);
}

void TDownloadManager::CheckInstalledDictionary(const QString& aBaseName, const QString& aArchive, qint32 aJobID) {
  const QString Folder = GetDefaultDicPath();
  if (QFileInfo::exists(Folder)) {
    if (QFileInfo::exists(Folder + aBaseName + QStringLiteral(".aff")) &&
        QFileInfo::exists(Folder + aBaseName + QStringLiteral(".dic")))
      return;
  } else if (!QDir().mkpath(Folder)) {
    return;
  }
  // Nothing queued (no server set) is no failure here: the next start asks again.
  (void)DownloadDictionary(aArchive, aJobID);
}

void TDownloadManager::CheckInstalledDictionaries() {
  for (const TKnownDictionary& Dictionary : kKnownDictionaries)
    CheckInstalledDictionary(QString::fromLatin1(Dictionary.BaseName), QString::fromLatin1(Dictionary.Archive),
                             Dictionary.JobID);
}
