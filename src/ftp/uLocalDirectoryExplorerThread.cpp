/*
 * Runs the explorer's commands one at a time on a worker thread with its own message queue.
 * HandleMessage sends each command to a Do method, which fetches its paths through FPanelObj by
 * request ID, touches the disk and returns the result that goes back as a reply. Listings are read
 * into a private list first and then copied under RequestCS into the kept one, from which
 * CopyToNodeList serves the explorer. Termination is checked between messages, directory entries
 * and deleted files, so a long command ends early.
 */
#include "ftp/uLocalDirectoryExplorerThread.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <exception>
#include <memory>

#include "foundation/uDateTime.h"
#include "foundation/uMessageBoxes.h"
#include "foundation/uShell.h"
#include "ftp/uFTPLog.h"
#include "ftp/uFileInfoNode.h"
#include "ftp/uLocalDirectoryMessages.h"
#include "ftp/uLocalDirectoryRequests.h"
#include "platform/win/Messages.h"

namespace {

// The file attribute bits the node's local setter reads.
constexpr qint32 kAttrReadOnly = 0x1;
constexpr qint32 kAttrHidden = 0x2;
constexpr qint32 kAttrDirectory = 0x10;
constexpr qint32 kAttrArchive = 0x20;
constexpr qint32 kAttrReparsePoint = 0x400;

// Days from the day count's epoch (1899-12-30) to 1970-01-01.
constexpr double kUnixEpochDays = 25569.0;

// The result counts days with the time as a fraction: 43200 seconds after the Unix epoch gives
// 25569.5, noon UTC on 1970-01-01, which is then shifted to local time.
TDateTime LocalDateTime(const struct timespec& aTime) {
  const double UTC = kUnixEpochDays + (static_cast<double>(aTime.tv_sec) + aTime.tv_nsec / 1e9) / 86400.0;
  return UTCToLocal(UTC);
}

// Source and target each own their nodes afterwards, so either list can be freed alone. Children
// and the Updated flag are not carried over. A stop leaves the nodes copied so far in aTarget.
void CopyNodes(const TFastList<TFileInfoNode>& aSource, TFastList<TFileInfoNode>& aTarget,
               const std::function<bool()>& aStop) {
  for (int I = 0; I < aSource.Count() && !aStop(); ++I) {
    const TFileInfoNode* From = aSource[I];
    auto Copy = std::make_unique<TFileInfoNode>(From->ID(), nullptr);
    Copy->Name = From->Name;
    Copy->Date = From->Date;
    Copy->Size = From->Size;
    Copy->Attr = From->Attr;
    aTarget.Add(Copy.release());
  }
}

}  // namespace

TLocalDirectoryExplorerThread::TLocalDirectoryExplorerThread(ILocalDirectoryRequests* aRequests)
    : TBaseThread(true), FPanelObj(aRequests) {}

// The order matters: Terminate sets the flag, WM_QUIT wakes a thread blocked in GetMessage, and
// only then can WaitFor return. The thread must have ended before the members go, since it uses
// the list and the mutex.
TLocalDirectoryExplorerThread::~TLocalDirectoryExplorerThread() {
  if (Started() && !Finished()) {
    Terminate();
    static_cast<void>(win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0));
    WaitFor();
  }
  const std::lock_guard<std::mutex> Lock(RequestCS);
  FNodesList.ClearAndFree();
}

bool TLocalDirectoryExplorerThread::PostToExplorer(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // Loaded once, so the test and the post use the same handle even if BeforeTerminate clears the
  // field in between.
  const win::HWND Window = FWinControl.load();
  return !Terminated() && Window != 0 && win::PostMessage(Window, aMsg, aWParam, aLParam);
}

QString TLocalDirectoryExplorerThread::LastErrorMsg() const {
  const std::lock_guard<std::mutex> Lock(RequestCS);
  return FLastErrorMsg;
}

void TLocalDirectoryExplorerThread::SetLastErrorMsg(const QString& aValue) {
  const std::lock_guard<std::mutex> Lock(RequestCS);
  FLastErrorMsg = aValue;
}

void TLocalDirectoryExplorerThread::AppendLastError(const QString& aText) {
  const QString System = GetLastErrorText();
  const std::lock_guard<std::mutex> Lock(RequestCS);
  FLastErrorMsg += aText + QStringLiteral("\r\n");
  if (!System.isEmpty()) FLastErrorMsg += System + QStringLiteral("\r\n");
}

quint32 TLocalDirectoryExplorerThread::FolderID() const {
  const std::lock_guard<std::mutex> Lock(RequestCS);
  return FFolderID;
}

void TLocalDirectoryExplorerThread::SetFolderID(quint32 aValue) {
  const std::lock_guard<std::mutex> Lock(RequestCS);
  FFolderID = aValue;
}

bool TLocalDirectoryExplorerThread::CopyToNodeList(quint32 aFolderID, TFastList<TFileInfoNode>& aDstList) const {
  const std::lock_guard<std::mutex> Lock(RequestCS);
  // A caller asking for folder 5 while the listing of folder 7 is kept gets false and an untouched
  // list. FFolderID is read directly because FolderID() would lock the non-recursive mutex a
  // second time.
  if (aFolderID != FFolderID) return false;
  CopyNodes(FNodesList, aDstList, [this] { return Terminated(); });
  return FNodesList.Count() > 0;
}

bool TLocalDirectoryExplorerThread::CopyFromNodeList(quint32 aFolderID, const TFastList<TFileInfoNode>& aSrcList) {
  const std::lock_guard<std::mutex> Lock(RequestCS);
  // An empty source still drops the old listing and takes over the folder ID, though the answer is
  // then false.
  FNodesList.ClearAndFree();
  FFolderID = aFolderID;
  CopyNodes(aSrcList, FNodesList, [this] { return Terminated(); });
  return aSrcList.Count() > 0;
}

// --- The loop -------------------------------------------------------------------------

void TLocalDirectoryExplorerThread::Execute() {
  win::MSG Msg{};
  // The queue exists from here on; only then is the explorer told that it may post.
  static_cast<void>(win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE));
  FStatus.store(THREAD_STATUS_IDLE);
  static_cast<void>(PostToExplorer(LOCAL_THREAD_READY_MSG, 0, 0));
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    // Termination may have begun while GetMessage was waiting; a command fetched after that is not
    // started.
    if (Terminated()) break;
    HandleMessage(Msg.message, Msg.wParam, Msg.lParam);
    win::DispatchMessage(Msg);
  }
}

void TLocalDirectoryExplorerThread::HandleMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // Commands sit at even offsets from 0x81F0 and replies at odd ones, so 0x81F5 (offset 5) is
  // ignored, as is anything outside the range. A new command needs an even number and the upper
  // bound moved.
  if (aMsg < LOCAL_LIST_DIR_MSG || aMsg > LOCAL_RENAME_FILE_MSG || (aMsg - LOCAL_LIST_DIR_MSG) % 2 != 0) return;
  const auto ID = static_cast<quint32>(aWParam);
  SetLastErrorMsg(QString());
  FStatus.store(THREAD_STATUS_BUSY);
  bool Result = false;
  switch (aMsg) {
    case LOCAL_LIST_DIR_MSG: Result = DoListFolder(ID, aLParam == 1); break;
    case LOCAL_DELETE_FILES_MSG: Result = DoDeleteFiles(ID); break;
    case LOCAL_DELETE_DIR_MSG: Result = DoDeleteFolder(ID); break;
    case LOCAL_MAKE_DIR_MSG: Result = DoCreateFolder(ID); break;
    case LOCAL_RENAME_DIR_MSG: Result = DoRenameFolder(ID); break;
    case LOCAL_RENAME_FILE_MSG: Result = DoRenameFile(ID); break;
    default: break;
  }
  // Idle is stored before the reply is posted, so an explorer that reacts to the reply does not
  // find this command still marked busy.
  FStatus.store(THREAD_STATUS_IDLE);
  static_cast<void>(PostToExplorer(aMsg + 1, aWParam, Result ? 1 : 0));
}

// --- Listing ------------------------------------------------------------------------------

bool TLocalDirectoryExplorerThread::ReadFolder(const QString& aPath, TFastList<TFileInfoNode>& aList,
                                               const std::function<bool()>& aStop) {
  if (aPath.isEmpty()) return false;
  DIR* Folder = opendir(QFile::encodeName(aPath).constData());
  if (Folder == nullptr) return false;
  // Names are looked up relative to the open folder, so no full path is built for each entry.
  const int FolderFd = dirfd(Folder);
  while (!aStop()) {
    const dirent* Entry = readdir(Folder);
    if (Entry == nullptr) break;
    const char* Name = Entry->d_name;
    if (Name[0] == '.' && (Name[1] == '\0' || (Name[1] == '.' && Name[2] == '\0'))) continue;
    struct stat Link {};
    struct stat Target {};
    // An entry whose stat fails is still listed: its zeroed mode makes it a plain file with date 0
    // and size 0, and the Stated test below keeps it from showing as read-only.
    const bool Stated = fstatat(FolderFd, Name, &Link, AT_SYMLINK_NOFOLLOW) == 0;
    const bool IsLink = Stated && S_ISLNK(Link.st_mode);
    // A link shows what it points to; a broken one shows itself.
    if (!IsLink || fstatat(FolderFd, Name, &Target, 0) != 0) Target = Link;
    auto Node = std::make_unique<TFileInfoNode>(0, nullptr);
    Node->Name = QFile::decodeName(Name);
    qint32 Attributes = S_ISDIR(Target.st_mode) ? kAttrDirectory : kAttrArchive;
    if (Name[0] == '.') Attributes |= kAttrHidden;
    // Read-only means that no write bit is set for owner, group or others: 0444 qualifies, 0644
    // does not. The current user's own rights are not considered.
    if (Stated && (Target.st_mode & 0222) == 0) Attributes |= kAttrReadOnly;
    if (IsLink) Attributes |= kAttrReparsePoint;
    Node->SetLocalAttributes(Attributes);
    if (Stated) {
      Node->Date = LocalDateTime(Target.st_mtim);
      // Folders keep size 0, so the size of the directory entry itself never shows.
      if (!S_ISDIR(Target.st_mode)) Node->Size = static_cast<qint64>(Target.st_size);
    }
    aList.Add(Node.release());
  }
  closedir(Folder);
  // A stopped read answers false but leaves its nodes in aList, which the caller must free.
  return !aStop();
}

bool TLocalDirectoryExplorerThread::DoListFolder(quint32 aFolderID, bool aListed) {
  // For a folder the explorer already has, the kept listing is dropped and only the ID recorded;
  // the false result becomes 0 in the reply.
  if (aListed) {
    const std::lock_guard<std::mutex> Lock(RequestCS);
    FFolderID = aFolderID;
    FNodesList.ClearAndFree();
    return false;
  }
  QString Path;
  if (FPanelObj == nullptr || !FPanelObj->CopyRequestedFolderPath(aFolderID, Path)) return false;
  // The disk is read without RequestCS, so other threads asking for the status text or listing do
  // not wait for it. If the read fails, the previous listing and its ID stay.
  TFastList<TFileInfoNode> Entries;
  bool Kept = false;
  if (ReadFolder(Path, Entries, [this] { return Terminated(); })) Kept = CopyFromNodeList(aFolderID, Entries);
  // CopyFromNodeList made its own copies, so these nodes are freed whatever the outcome.
  Entries.ClearAndFree();
  return Kept;
}

// --- File operations ---------------------------------------------------------------------

bool TLocalDirectoryExplorerThread::DoDeleteFiles(quint32 aFileID) {
  QStringList Paths;
  if (FPanelObj == nullptr || !FPanelObj->CopyRequestedFilePath(aFileID, Paths)) return false;
  // What the trash refuses stays; the listing that follows shows it.
  for (const QString& Path : Paths) {
    if (Terminated()) break;
    static_cast<void>(SendToRecycleBin(Path));
  }
  // True says that the request was found, not that each file went to the trash.
  return true;
}

bool TLocalDirectoryExplorerThread::DoDeleteFolder(quint32 aFolderID) {
  QString Path;
  if (FPanelObj == nullptr || !FPanelObj->CopyRequestedFolderPath(aFolderID, Path)) return false;
  return SendToRecycleBin(Path);
}

bool TLocalDirectoryExplorerThread::DoCreateFolder(quint32 aFolderID) {
  QString Path;
  if (FPanelObj == nullptr || !FPanelObj->CopyRequestedFolderPath(aFolderID, Path) || Path.isEmpty()) return false;
  // Only the last level is created, and an existing path or a missing parent gives false. The
  // process umask narrows the mode: 022 turns 0777 into 0755.
  return mkdir(QFile::encodeName(Path).constData(), 0777) == 0;
}

bool TLocalDirectoryExplorerThread::DoRenameFolder(quint32 aFolderID) {
  QString OldPath, NewPath;
  if (FPanelObj == nullptr || !FPanelObj->CopyRequestedRenameFolderPath(aFolderID, OldPath, NewPath)) return false;
  return RenameFileSilently(OldPath, NewPath);
}

// Differs from DoRenameFolder only in which pending request it reads back.
bool TLocalDirectoryExplorerThread::DoRenameFile(quint32 aFileID) {
  QString OldPath, NewPath;
  if (FPanelObj == nullptr || !FPanelObj->CopyRequestedRenameFilePath(aFileID, OldPath, NewPath)) return false;
  return RenameFileSilently(OldPath, NewPath);
}
