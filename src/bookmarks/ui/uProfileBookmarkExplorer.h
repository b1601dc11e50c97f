#pragma once
// The slide-out explorer of the bookmark kinds that are connection profiles (IRC
// servers beside the chat tab, FTP sites beside the FTP tab): one folder of the
// kind's database at a time, read by the kind's worker. The explorer never
// connects: its tab copies the selected entry (CopySelectedBookmark) when a row is
// clicked or "Open link" is chosen. Folders are renamed in the one-field input
// box, entries edited in the kind's connect dialog; both are stored through the
// service object, whose database thread answers the explorer's window.
//
// FBookmark is guarded by BookmarkCS; collecting from the worker takes BookmarkCS
// before the worker's ResultsCS.
#include <memory>

#include "bookmarks/uCommonBookmark.h"
#include "bookmarks/ui/uCommonBookmarkExplorer.h"

class TDownloadManager;

// The menu and the folder rename, which do not depend on the entry class.
class TProfileBookmarkExplorerBase : public TCommonBookmarkExplorer {
 public:
  using TCommonBookmarkExplorer::TCommonBookmarkExplorer;

 protected:
  // Never a background tab; edit and remove always; "Open link" only for an entry.
  void UpdatePopupMenuItems() override;
  // The folder's new name from the input box; false when cancelled or empty.
  bool AskFolderName(TCommonBookmark& aFolder);
};

template <class TEntry, class TWorker, class TFolderService>
class TProfileBookmarkExplorer : public TProfileBookmarkExplorerBase {
 public:
  using TProfileBookmarkExplorerBase::TProfileBookmarkExplorerBase;
  ~TProfileBookmarkExplorer() override {
    FDestroying = true;
    DestroyThread();
    TCSGuard Guard(BookmarkCS.get());
    FBookmark.reset();
  }

  bool CopySelectedBookmark(TCommonBookmark* aDstBookmark) override {
    if (aDstBookmark == nullptr) return false;
    TCSGuard Guard(BookmarkCS.get());
    const TCommonBookmark* Child = Guard ? SelectedChild() : nullptr;
    if (Child == nullptr) return false;
    aDstBookmark->CopyBookmark(Child);
    return true;
  }
  void DeleteSelectedBookmark() override {
    const int ID = GetSelectedBookmarkID();
    if (FDownloadManager != nullptr && ID > 0) DeleteEntry(*FDownloadManager, ID);
  }
  void EditSelectedBookmark() override {
    TEntry Copy;
    if (FDownloadManager == nullptr || !CopySelectedBookmark(&Copy)) return;
    const bool Changed = Copy.BookmarkType() == BOOKMARK_TYPE_FOLDER ? AskFolderName(Copy) : EditEntry(Copy);
    // The shown list changes with the next read of the folder.
    if (Changed) (void)UpdateEntry(*FDownloadManager, Copy);
  }
  TWorker* Thread() const { return FThread.get(); }

 protected:
  virtual int RootID(TDownloadManager& aManager) = 0;
  virtual void DeleteEntry(TDownloadManager& aManager, int aID) = 0;
  virtual bool UpdateEntry(TDownloadManager& aManager, const TEntry& aEntry) = 0;
  // The kind's connect dialog over aEntry; true when the user confirmed.
  virtual bool EditEntry(TEntry& aEntry) = 0;

  void CreateThread() override {
    if (FThread) return;
    // Without the service object the worker answers every read with a failure.
    if (FDownloadManager != nullptr) FFolderService = std::make_unique<TFolderService>(*FDownloadManager);
    FThread = std::make_unique<TWorker>(FFolderService.get(), this, Handle());
    FThreadID = FThread->ThreadID();
    FThread->Start();
  }
  void DestroyThread() override {
    if (!FThread) return;
    FThread->Terminate();
    (void)SendThreadMessage(win::WM_QUIT, 0, 0);
    FThreadID = 0;
    FThread->StopAndWait();
    FThread.reset();
  }
  int GetSelectedBookmarkType() override {
    TCSGuard Guard(BookmarkCS.get());
    const TCommonBookmark* Child = Guard ? SelectedChild() : nullptr;
    return Child != nullptr ? Child->BookmarkType() : BOOKMARK_TYPE_BOOKMARK;
  }
  int GetSelectedBookmarkID() override {
    TCSGuard Guard(BookmarkCS.get());
    const TCommonBookmark* Child = Guard ? SelectedChild() : nullptr;
    return Child != nullptr ? Child->ID() : -1;
  }
  bool GetShownBookmark(TCommonBookmark*& aBookmark) override {
    aBookmark = FBookmark.get();
    return aBookmark != nullptr;
  }
  int GetParentBookmarkID() override {
    TCSGuard Guard(BookmarkCS.get());
    return Guard && FBookmark ? FBookmark->ID() : -1;
  }
  int GetAncestorBookmarkID() override {
    TCSGuard Guard(BookmarkCS.get());
    return Guard && FBookmark ? FBookmark->ParentID() : -1;
  }
  int GetRootBookmarkID() override { return FDownloadManager != nullptr ? RootID(*FDownloadManager) : -1; }
  bool GetValidSelectedBookmark() override {
    TCSGuard Guard(BookmarkCS.get());
    return Guard && SelectedChild() != nullptr;
  }
  bool CopyThreadResults(bool aReplaced) override {
    if (!FThread) return false;
    bool Result;
    {
      TCSGuard Guard(BookmarkCS.get());
      Result = Guard && FThread->CopyToBookmark(FBookmark, FBookmarksSelectID, aReplaced);
    }
    SetSelectedBookmarkPath(FThread->BookmarkPath());
    return Result;
  }

 private:
  // The pointed row of the shown folder; the caller holds BookmarkCS.
  const TCommonBookmark* SelectedChild() const {
    if (!FBookmark || FLastPosition < EXPLORER_POS_FIRST_ROW || FLastSelectIdx < 0 ||
        FLastSelectIdx >= FBookmark->Children().Count())
      return nullptr;
    return FBookmark->Children()[FLastSelectIdx];
  }

  std::unique_ptr<TEntry> FBookmark;  // under BookmarkCS
  std::unique_ptr<TFolderService> FFolderService;  // outlives the worker
  std::unique_ptr<TWorker> FThread;
};
