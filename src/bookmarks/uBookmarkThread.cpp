/*
 * Loads one bookmark folder through the service object and keeps it until another thread collects
 * it. LoadBookmarkFolder stores the folder with CopyFromBookmark and reports by message;
 * CopyToBookmark then hands it over and leaves FBookmark empty. ResultsCS guards the folder and
 * the address that CheckCurrentURI looks up.
 */
#include "bookmarks/uBookmarkThread.h"

#include "platform/win/Messages.h"

TBookmarkThread::TBookmarkThread(IBookmarkExplorerService* aDownloadManager, IWinControlTarget* aWinControl,
                                 win::HWND aCompHandle)
    : TCommonBookmarkThread(aDownloadManager, aWinControl, aCompHandle), FBookmark(std::make_unique<TBookmark>()) {}

TBookmarkThread::~TBookmarkThread() {
  // The loop calls this class's operations: it ends before the members go.
  StopAndWait();
}

QString TBookmarkThread::CurrentURI() const {
  TCSGuard Guard(ResultsCS.get());
  return Guard ? FCurrentURI : QString();
}

void TBookmarkThread::SetCurrentURI(const QString& aValue) {
  TCSGuard Guard(ResultsCS.get());
  if (Guard) FCurrentURI = aValue;
}

bool TBookmarkThread::CopyFromBookmark(TBookmark* aSource) {
  TCSGuard Guard(ResultsCS.get());
  if (!Guard || aSource == nullptr) return false;
  // A folder loaded earlier and not collected is freed here, so nothing of it mixes with the new
  // one.
  FBookmark = std::make_unique<TBookmark>();
  return TransferBookmark(FBookmark.get(), aSource);
}

bool TBookmarkThread::CopyToBookmark(std::unique_ptr<TBookmark>& aDestination, int aFolderID, bool aReplaced) {
  TCSGuard Guard(ResultsCS.get());
  // With folder 7 loaded and aReplaced false, a request for folder 9 gets false, and folder 7
  // stays held.
  if (!Guard || !FBookmark || (!aReplaced && FBookmark->ID() != aFolderID)) return false;
  // The transfer goes to a temporary first, so a failure leaves aDestination untouched.
  auto Taken = std::make_unique<TBookmark>();
  if (!TransferBookmark(Taken.get(), FBookmark.get())) return false;
  aDestination = std::move(Taken);
  FBookmark.reset();
  return true;
}

bool TBookmarkThread::LoadBookmarkFolder(int aFolderID) {
  bool Result = false;
  bool Replaced = false;
  TBookmark Folder;
  IBookmarkExplorerService* Manager = DownloadManager();
  if (!Terminated() && Manager != nullptr && Manager->Bookmark_SelectParentBookmark(aFolderID, Folder, Replaced) &&
      CopyFromBookmark(&Folder)) {
    QString Path;
    // Folder.ID() may differ from aFolderID when the root stood in; the path must match the folder
    // really loaded.
    if (Manager->Bookmark_GetFullBookmarkPath(Folder.ID(), Path)) {
      SetBookmarkPath(Path);
      Result = true;
    }
  }
  (void)SendCompMessage(BOOKMARK_FOLDER_LOADED_MSG, Result ? 1 : 0, Replaced ? 1 : 0);
  return Result;
}

bool TBookmarkThread::CheckCurrentURI(win::HWND aReplyWindow) {
  const QString URI = CurrentURI();
  IBookmarkExplorerService* Manager = DownloadManager();
  const bool Result = !URI.isEmpty() && Manager != nullptr && Manager->Bookmark_CheckURI(URI);
  // The answer goes to the window named in the request, which may not be the panel.
  if (aReplyWindow != 0 && !Terminated()) win::PostMessage(aReplyWindow, BOOKMARK_URI_CHECKED_MSG, Result ? 1 : 0, 0);
  return Result;
}
