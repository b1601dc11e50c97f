#pragma once
// The web bookmarks' folder selector worker, over bookmarks.db.
#include "bookmarks/uCommonBookmarkFolderSelectorThread.h"

class TBookmarkFolderSelectorThread : public TCommonBookmarkFolderSelectorThread {
 public:
  using TCommonBookmarkFolderSelectorThread::TCommonBookmarkFolderSelectorThread;
  ~TBookmarkFolderSelectorThread() override;

 protected:
  bool LoadFolders() override;
  bool InsertFolder() override;
  bool DeleteFolder(int aFolderID) override;
  bool RenameFolder() override;
  bool InsertBookmark() override;

 private:
  // Status 2 while aOperation runs, then the reply and status 0.
  // A folder of the name the form's folder request holds; aID is the request's id
  // (the parent for an insert, the folder itself for a rename). False without one.
  bool FolderFromForm(TBookmark& aFolder, unsigned& aID);
  bool Run(win::UINT aReply, bool aNeedsForm, const std::function<bool(IBookmarkExplorerService&)>& aOperation,
           win::LPARAM* aLParam = nullptr);
};
