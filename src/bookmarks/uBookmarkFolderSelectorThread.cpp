/*
 * Carries out the folder selector's requests on the bookmark service and reports each outcome to
 * the window by message. Each operation is a lambda handed to Run, which frames it with the busy
 * and idle status and sends the reply. Names and ids come from the form inside the lambda, after
 * Run has checked that service and form are there.
 */
#include "bookmarks/uBookmarkFolderSelectorThread.h"

#include "bookmarks/uBookmark.h"
#include "bookmarks/uBookmarkList.h"

TBookmarkFolderSelectorThread::~TBookmarkFolderSelectorThread() {
  // The loop calls this class's operations: it ends before the object goes.
  StopAndWait();
}

bool TBookmarkFolderSelectorThread::Run(win::UINT aReply, bool aNeedsForm,
                                        const std::function<bool(IBookmarkExplorerService&)>& aOperation,
                                        win::LPARAM* aLParam) {
  SetStatus(THREAD_STATUS_BUSY);
  IBookmarkExplorerService* Manager = DownloadManager();
  // The order matters: aOperation runs only once the service, the form if needed and the running
  // state are confirmed. A failed check still leads to the reply below, with 0, and *aLParam is
  // read after the operation so that it can carry a value the operation set.
  const bool Result = Manager != nullptr && (!aNeedsForm || Form() != nullptr) && !Terminated() && aOperation(*Manager);
  (void)SendCompMessage(aReply, Result ? 1 : 0, aLParam != nullptr ? *aLParam : 0);
  SetStatus(THREAD_STATUS_IDLE);
  return Result;
}

bool TBookmarkFolderSelectorThread::LoadFolders() {
  win::LPARAM RootID = 0;
  const bool Result = Run(
      FOLDER_SELECTOR_FOLDERS_LOADED_MSG, true,
      [&](IBookmarkExplorerService& aManager) {
        TBookmarkList Folders;
        bool Loaded = aManager.Bookmark_SelectAllFolders(Folders);
        // Asked for again, since the window may have gone while the folders were being read.
        IBookmarkFolderSelectorForm* Window = Form();
        Loaded = Loaded && Window != nullptr && Window->CopyFromList(Folders);
        Folders.ClearAndFree();
        const int Root = aManager.Bookmark_RootBookmarkID();
        // A root id of 0 or -1 fails the load even when the form took the folders; RootID then
        // stays 0 in the reply.
        if (!Loaded || Root <= 0) return false;
        RootID = Root;
        return true;
      },
      &RootID);
  return Result;
}

bool TBookmarkFolderSelectorThread::FolderFromForm(TBookmark& aFolder, unsigned& aID) {
  QString Name;
  IBookmarkFolderSelectorForm* Window = Form();
  if (Window == nullptr || !Window->CopyFolderInfo(Name, aID)) return false;
  aFolder.SetName(Name);
  aFolder.SetBookmarkType(BOOKMARK_TYPE_FOLDER);
  return true;
}

bool TBookmarkFolderSelectorThread::InsertFolder() {
  return Run(FOLDER_SELECTOR_FOLDER_INSERTED_MSG, true, [&](IBookmarkExplorerService& aManager) {
    TBookmark Folder;
    unsigned ID = 0;
    if (!FolderFromForm(Folder, ID)) return false;
    Folder.SetParentID(static_cast<int>(ID));
    return aManager.Bookmark_InsertBookmark(Folder);
  });
}

bool TBookmarkFolderSelectorThread::RenameFolder() {
  return Run(FOLDER_SELECTOR_FOLDER_RENAMED_MSG, true, [&](IBookmarkExplorerService& aManager) {
    TBookmark Folder;
    unsigned ID = 0;
    if (!FolderFromForm(Folder, ID)) return false;
    Folder.SetID(static_cast<int>(ID));
    return aManager.Bookmark_UpdateBookmarkName(Folder);
  });
}

bool TBookmarkFolderSelectorThread::DeleteFolder(int aFolderID) {
  // The id comes as an argument, so the deletion goes ahead without a form.
  return Run(FOLDER_SELECTOR_FOLDER_DELETED_MSG, false,
             [&](IBookmarkExplorerService& aManager) { return aManager.Bookmark_DeleteBookmark(aFolderID); });
}

bool TBookmarkFolderSelectorThread::InsertBookmark() {
  return Run(FOLDER_SELECTOR_BOOKMARK_INSERTED_MSG, true, [&](IBookmarkExplorerService& aManager) {
    TBookmark Item;
    IBookmarkFolderSelectorForm* Window = Form();
    return Window != nullptr && Window->CopyItem(Item) && aManager.Bookmark_InsertBookmark(Item);
  });
}
