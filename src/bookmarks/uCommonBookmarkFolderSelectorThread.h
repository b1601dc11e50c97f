#pragma once
// The worker behind the window that files a new bookmark into a folder: it loads
// every folder, creates, renames and deletes folders and inserts the bookmark,
// through the service object's synchronous bookmark functions, and answers the
// window by posted messages (WPARAM 1 on success, else 0). The media player's
// selector derives its own worker from it.
//
// Unlike the other bookmark workers' first design, it reports its queue ready
// (THREAD_READY_MSG) before the window posts anything, so the first load is never
// posted into a queue that does not exist yet.
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "bookmarks/uBookmarkExplorerLink.h"
#include "bookmarks/uCommonBookmarkThread.h"

class TBookmark;
class TBookmarkList;

// Commands (thread messages to the worker).
constexpr win::UINT FOLDER_SELECTOR_INSERT_BOOKMARK_MSG = 33153;
constexpr win::UINT FOLDER_SELECTOR_LOAD_FOLDERS_MSG = 33157;
constexpr win::UINT FOLDER_SELECTOR_INSERT_FOLDER_MSG = 33161;
constexpr win::UINT FOLDER_SELECTOR_DELETE_FOLDER_MSG = 33163;  // WPARAM the folder id
constexpr win::UINT FOLDER_SELECTOR_RENAME_FOLDER_MSG = 33165;
// Replies to the window.
constexpr win::UINT FOLDER_SELECTOR_FOLDER_INSERTED_MSG = 33162;
constexpr win::UINT FOLDER_SELECTOR_FOLDER_DELETED_MSG = 33164;
constexpr win::UINT FOLDER_SELECTOR_FOLDER_RENAMED_MSG = 33166;
constexpr win::UINT FOLDER_SELECTOR_BOOKMARK_INSERTED_MSG = 33167;
constexpr win::UINT FOLDER_SELECTOR_FOLDERS_LOADED_MSG = 33168;  // LPARAM the root's id, 0 on failure

// What the worker asks of the selector window, under the window's own lock.
class IBookmarkFolderSelectorForm {
 public:
  // Replaces the window's folder list by copies of aList's entries.
  virtual bool CopyFromList(TBookmarkList& aList) = 0;
  // The name and folder id of the folder request that is out.
  virtual bool CopyFolderInfo(QString& aName, unsigned& aID) = 0;
  // The bookmark being filed.
  virtual bool CopyItem(TBookmark& aBookmark) = 0;

 protected:
  ~IBookmarkFolderSelectorForm() = default;
};

class TCommonBookmarkFolderSelectorThread : public TBaseThread {
 public:
  // Suspended; aWinControl's handle (or aCompHandle when it has none at creation)
  // gets the replies; aForm is asked for the request's data.
  TCommonBookmarkFolderSelectorThread(IBookmarkExplorerService* aDownloadManager,
                                      IBookmarkFolderSelectorForm* aForm, IWinControlTarget* aWinControl,
                                      win::HWND aCompHandle);
  ~TCommonBookmarkFolderSelectorThread() override;

  // 1 until the loop runs, 0 idle, 2 while an operation runs; 0 when the lock is refused.
  int Status() const;
  void StopAndWait();
  // Nothing once terminated.
  [[nodiscard]] bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);

 protected:
  void Execute() override;
  void BeforeTerminate() override;
  virtual bool LoadFolders() { return false; }
  virtual bool InsertFolder() { return false; }
  virtual bool DeleteFolder(int /*aFolderID*/) { return false; }
  virtual bool RenameFolder() { return false; }
  virtual bool InsertBookmark() { return false; }

  void SetStatus(int aValue);
  IBookmarkExplorerService* DownloadManager() const { return FDownloadManager; }
  IBookmarkFolderSelectorForm* Form() const { return FForm.load(); }

 private:
  std::unique_ptr<TCriticalSectionWrapper> StatusCS;  // guards FStatus
  int FStatus = THREAD_STATUS_INITIALIZING;
  IBookmarkExplorerService* const FDownloadManager;
  std::atomic<IBookmarkFolderSelectorForm*> FForm;
  // Asked once, on the creating thread: a window's handle never changes here, and
  // the worker must not call into a panel that may be half destroyed.
  const win::HWND FCompHandle;
};
