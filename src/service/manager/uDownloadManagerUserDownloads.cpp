// The user's download requests: where a new download goes (the external download
// manager, the downloads folder or a file the user picks), the request list the
// file-downloader manager thread claims from, and the question before the program
// closes with downloads still running.
#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "foundation/uDownloadManagers.h"
#include "foundation/uFileNames.h"
#include "foundation/uMessageBoxes.h"
#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "platform/win/DialogService.h"
#include "platform/win/Messages.h"
#include "platform/win/Shell.h"
#include "resources/downloads/uDownloaderListItem.h"
#include "resources/downloads/uUnfinishedDownloads.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uNamedMutexGuard.h"
#include "service/manager/uServiceLog.h"

namespace {

// Translation slots.
constexpr int kFileSlot = 2;
constexpr int kActiveDownloadsSlot = 15;
constexpr int kExitQuestionSlot = 16;
constexpr int kReplaceTitleSlot = 398;
constexpr int kFileExistsSlot = 399;
constexpr int kReplaceQuestionSlot = 400;
constexpr int kAllFilesSlot = 580;

QString WithTrailingSlash(const QString& aFolder) {
  return aFolder.isEmpty() || aFolder.endsWith(u'/') ? aFolder : aFolder + u'/';
}

// The file-name part of the first free name for the folder and name.
QString FirstFreeName(const QString& aDirectory, const QString& aName) {
  return QFileInfo(GetUniqueFileName(WithTrailingSlash(aDirectory) + aName)).fileName();
}

// A control character in an address handed to another program would let the
// address end a line or an argument of its own there.
bool HasControlCharacters(const QString& aText) {
  return std::any_of(aText.cbegin(), aText.cend(), [](QChar aChar) { return aChar.category() == QChar::Other_Control; });
}

}  // namespace

// --- Where a download goes -----------------------------------------------------------

QString TDownloadManager::SuggestFileName(const QString& aURI, const QString& aDirectory) {
  QString Name;
  if (!aURI.isEmpty()) {
    TURI URI;
    URI.SetURI(aURI);
    if (URI.Scheme() != kSchemeData) Name = URI.FileName();
  }
  if (Name.isEmpty()) Name = Tr(kFileSlot);
  return FirstFreeName(aDirectory, Name);
}

QString TDownloadManager::FreeDownloadName(const QString& aName, const QString& aDirectory) {
  QString Name = SanitizeFileName(aName);
  // A device name leaves nothing, and "." or ".." would name a folder: neither is
  // a file to write.
  if (Name.isEmpty() || Name == u"." || Name == u"..") Name = Tr(kFileSlot);
  // A name that a download listed before has not written yet is taken as well:
  // two downloads must not write into one file.
  const QString Folder = WithTrailingSlash(aDirectory);
  QStringList Listed;
  if (FDownloaderList) {
    for (const auto& Item : *FDownloaderList) Listed.append(Item->Path());
  }
  // So is one whose part file is there: a download writes it (or a killed run's
  // waits for the next start to remove it).
  const auto Taken = [&](const QString& aCandidate) {
    return Listed.contains(Folder + aCandidate) || QFileInfo(Folder + aCandidate).isFile() ||
           QFileInfo(DownloadPartPath(Folder + aCandidate)).isFile();
  };
  if (!Taken(Name)) return Name;
  const qsizetype Dot = Name.lastIndexOf(u'.');
  const QString Extension = Dot < 0 ? QString() : Name.mid(Dot);
  const QString Base = Dot < 0 ? Name : Name.left(Dot);
  QString Candidate;
  for (qint64 Number = 1; Number <= std::numeric_limits<qint32>::max(); ++Number) {
    Candidate = Base + QStringLiteral(" (") + QString::number(Number) + u')' + Extension;
    if (!Taken(Candidate)) break;
  }
  return Candidate;
}

void TDownloadManager::AddPendingItemWithFreeName(const QString& aName, const QString& aURI, bool aAutoExecute,
                                                  int aType) {
  const QString Folder = DownloadsDir();
  // The name is chosen and the request listed in one step, so that a download
  // listed on another thread meanwhile cannot take the same name.
  const TNamedMutexGuard Guard(DownloaderMutex.get());
  if (!Guard.Owned()) return;
  DownloaderList_AddPendingItem(aURI, FreeDownloadName(aName, Folder), Folder, aAutoExecute, aType);
}

bool TDownloadManager::ExecuteEDM(const QString& aURI) {
  bool Use = false;
  QString Executable;
  QString Parameters;
  {
    // Read under the lock: the fetch threads ask from their own threads.
    const TCSGuard Guard(&ConfigCS);
    if (!Guard) return false;
    Use = FUseEDM;
    Executable = FEDMExecutable;
    Parameters = FEDMParameters;
  }
  if (!Use || Executable.isEmpty() || !QFileInfo(Executable).isFile()) return false;
  if (HasControlCharacters(aURI)) {
    qCWarning(lcService) << "an address with control characters is not handed to the external download manager";
    return false;
  }
  // The address is one argument of the program, whatever quotes or blanks it holds:
  // no shell reads it.
  const std::optional<QStringList> Arguments = DownloadManagerArguments(Parameters, aURI);
  if (!Arguments) {
    qCWarning(lcService).noquote() << "the external download manager's parameters do not fit one address:"
                                   << Parameters;
    return false;
  }
  if (!win::SpawnDetached(Executable, *Arguments)) {
    qCWarning(lcService).noquote() << "the external download manager could not be started:" << Executable
                                   << GetLastErrorText();
    return false;
  }
  return true;
}

void TDownloadManager::DownloaderList_AddPendingDownload(const QString& aURI, bool aAutoExecute, int aType) {
  DownloaderList_AddPendingDownload(SuggestFileName(aURI, DownloadsDir()), aURI, aAutoExecute, aType);
}

void TDownloadManager::DownloaderList_AddPendingDownload(const QString& aName, const QString& aURI,
                                                         bool aAutoExecute, int aType) {
  if (aType != DOWNLOAD_ITEM_CHROMIUM_BROWSER && ExecuteEDM(aURI)) return;
  if (aAutoExecute) {
    AddPendingItemWithFreeName(aName, aURI, true, aType);
    return;
  }
  if (AskForDownloadDir()) {
    // Nobody is asked while the program closes.
    if (FStoppingThreads.load()) return;
    const auto Ask = [&] { AddPendingDownloadAsking(aName, aURI, aAutoExecute, aType); };
    if (win::IsMainThread()) {
      Ask();
    } else if (!win::RunOnMainThread(Ask)) {
      qCWarning(lcService) << "the download of" << aURI << "could not ask for its file";
    }
    return;
  }
  AddPendingItemWithFreeName(aName, aURI, false, aType);
  if (ShowDownloadForm()) SendShowDownloadForm();
}

void TDownloadManager::AddPendingDownloadAsking(const QString& aName, const QString& aURI, bool aAutoExecute,
                                                int aType) {
  const std::shared_ptr<IDialogService> Service = DialogService();
  if (!Service || FStoppingThreads.load()) return;
  TFileDialogOptions Options;
  Options.Filter = Tr(kAllFilesSlot) + QStringLiteral("|*.*");
  Options.FileName = SanitizeFileName(aName);
  Options.InitialDir = DownloadsDir();
  QString Picked;
  if (!Service->ExecuteFileDialog(ActiveFormHandle(), TFileDialogKind::Save, Options, Picked) || Picked.isEmpty())
    return;
  if (QFileInfo::exists(Picked) &&
      Service->MessageBox(OwnerHandle(), Tr(kReplaceTitleSlot),
                          Tr(kFileExistsSlot) + QStringLiteral("\r\n\r\n") + Tr(kReplaceQuestionSlot),
                          TMessageBoxIcon::Question, TMessageBoxButtons::YesNo) != TMessageBoxResult::Yes)
    return;
  const QFileInfo Target(Picked);
  DownloaderList_AddPendingItem(aURI, Target.fileName(), Target.absolutePath(), aAutoExecute, aType);
  if (ShowDownloadForm()) SendShowDownloadForm();
}

bool TDownloadManager::CheckRunningDownloads() {
  if (!HasActiveDownloads()) return true;
  const std::shared_ptr<IDialogService> Service = DialogService();
  return Service && Service->MessageBox(0, QString(),
                                        Tr(kActiveDownloadsSlot) + QStringLiteral("\r\n\r\n") + Tr(kExitQuestionSlot),
                                        TMessageBoxIcon::Warning,
                                        TMessageBoxButtons::YesNo) == TMessageBoxResult::Yes;
}

// --- The request list ------------------------------------------------------------------

void TDownloadManager::DownloaderList_AddPendingItem(const QString& aURI, const QString& aFileName,
                                                     const QString& aDirectory, bool aAutoExecute, int aType) {
  auto Item = std::make_unique<TDownloaderListItem>(IDGenerator(), aURI, aFileName, aDirectory, aAutoExecute, aType);
  if (DownloaderList_AddItem(std::move(Item)))
    PostFileDownloaderMsg(FDMT_START_PENDING_MSG, 0, 0);
}

bool TDownloadManager::DownloaderList_AddItem(std::unique_ptr<TDownloaderListItem> aItem) {
  const TNamedMutexGuard Guard(DownloaderMutex.get());
  if (!Guard.Owned() || !FDownloaderList || !aItem) return false;
  FDownloaderList->push_back(std::move(aItem));
  return true;
}

bool TDownloadManager::DownloaderList_GetNextPending(TDownloaderListItem& aDstItem) {
  const TNamedMutexGuard Guard(DownloaderMutex.get());
  if (!Guard.Owned() || !FDownloaderList) return false;
  for (const auto& Item : *FDownloaderList) {
    if (Item->CheckStatus()) return Item->CopyToDownloaderListItem(&aDstItem);
  }
  return false;
}

bool TDownloadManager::DownloaderList_HasPending() {
  const TNamedMutexGuard Guard(DownloaderMutex.get());
  if (!Guard.Owned() || !FDownloaderList) return false;
  return std::any_of(FDownloaderList->cbegin(), FDownloaderList->cend(),
                     [](const auto& aItem) { return aItem->Status() == DOWNLOAD_ITEM_PENDING; });
}

QString TDownloadManager::DownloaderList_GetItemPath(int aItemID) {
  const TNamedMutexGuard Guard(DownloaderMutex.get());
  if (!Guard.Owned() || !FDownloaderList) return {};
  // The newest: IDs come round again after 65,535 downloads.
  for (auto It = FDownloaderList->crbegin(); It != FDownloaderList->crend(); ++It) {
    if ((*It)->ID() == aItemID) return (*It)->Path();
  }
  return {};
}

int TDownloadManager::DownloaderList_Count() {
  const TNamedMutexGuard Guard(DownloaderMutex.get());
  return Guard.Owned() && FDownloaderList ? static_cast<int>(FDownloaderList->size()) : 0;
}

void TDownloadManager::DownloaderList_DownloadEnded(quint16 aItemID, int aStatus) {
  const TNamedMutexGuard Guard(DownloaderMutex.get());
  if (!Guard.Owned() || !FDownloaderList) return;
  // A finished download that is to be opened keeps its request until the window
  // has taken its path (OpenDownloadedItem) or its row goes.
  std::erase_if(*FDownloaderList, [&](const auto& aItem) {
    return aItem->ID() == aItemID && aItem->Status() == DOWNLOAD_ITEM_CLAIMED &&
           !(aItem->AutoExecute() && aStatus == DOWNLOAD_ROW_FINISHED);
  });
}
