#pragma once
// The explorer worker of the bookmark kinds that are connection profiles (IRC
// servers, FTP sites): it reads one folder with its children and its path through
// the service object's synchronous functions of the kind, keeps it until the
// explorer collects it, and answers the explorer's window. The kinds differ only
// by the entry class.
//
// FBookmark is guarded by ResultsCS, as the common thread's path is; an explorer
// that collects holds its own lock first (its lock before ResultsCS).
#include <memory>

#include "bookmarks/uCommonBookmarkThread.h"
#include "platform/win/Messages.h"

// What the worker asks of the service object: its synchronous folder functions of
// the kind, run on the calling thread under the kind's database mutex. The window
// layer implements it over the service object.
template <class TEntry>
class IProfileFolderService {
 public:
  // The folder aFolderID with its children; a folder that no longer exists gives
  // the root, with aReplaced true.
  virtual bool SelectParentBookmark(int aFolderID, TEntry& aFolder, bool& aReplaced) = 0;
  // Folder names from the root, each followed by a backslash.
  virtual bool GetFullBookmarkPath(int aFolderID, QString& aPath) = 0;

 protected:
  ~IProfileFolderService() = default;
};

template <class TEntry>
class TProfileBookmarkThread : public TCommonBookmarkThread {
 public:
  // aService may be null: every read then answers failure.
  TProfileBookmarkThread(IProfileFolderService<TEntry>* aService, IWinControlTarget* aWinControl,
                         win::HWND aCompHandle)
      : TCommonBookmarkThread(nullptr, aWinControl, aCompHandle),
        FService(aService),
        FBookmark(std::make_unique<TEntry>()) {}
  ~TProfileBookmarkThread() override {
    // The loop calls this class's operations: it ends before the members go.
    StopAndWait();
  }

  // The loaded folder takes aSource's data and children (aSource keeps its data,
  // loses its children).
  [[nodiscard]] bool CopyFromBookmark(TEntry* aSource) {
    TCSGuard Guard(ResultsCS.get());
    if (!Guard || aSource == nullptr) return false;
    FBookmark = std::make_unique<TEntry>();
    return TransferBookmark(FBookmark.get(), aSource);
  }
  // Hands the loaded folder over when it is the folder asked for (aFolderID) or
  // the root that stood in for a vanished one (aReplaced); the thread holds none
  // afterwards. Otherwise the thread keeps it until the next read.
  [[nodiscard]] bool CopyToBookmark(std::unique_ptr<TEntry>& aDestination, int aFolderID, bool aReplaced) {
    TCSGuard Guard(ResultsCS.get());
    if (!Guard || !FBookmark || (!aReplaced && FBookmark->ID() != aFolderID)) return false;
    auto Taken = std::make_unique<TEntry>();
    if (!TransferBookmark(Taken.get(), FBookmark.get())) return false;
    aDestination = std::move(Taken);
    FBookmark.reset();
    return true;
  }

 protected:
  bool LoadBookmarkFolder(int aFolderID) override {
    if (Terminated()) return false;
    bool Result = false;
    bool Replaced = false;
    TEntry Folder;
    if (FService != nullptr && FService->SelectParentBookmark(aFolderID, Folder, Replaced) &&
        CopyFromBookmark(&Folder)) {
      QString Path;
      if (FService->GetFullBookmarkPath(Folder.ID(), Path)) {
        SetBookmarkPath(Path);
        Result = true;
      }
    }
    (void)SendCompMessage(BOOKMARK_FOLDER_LOADED_MSG, Result ? 1 : 0, Replaced ? 1 : 0);
    return Result;
  }

 private:
  IProfileFolderService<TEntry>* const FService;
  std::unique_ptr<TEntry> FBookmark;  // under ResultsCS; none once collected
};
