#pragma once
// The worker thread behind every bookmark explorer panel: it loads the folder the
// panel is to show (with its children and its path) off the main thread, keeps it
// until the panel collects it, and tells the panel by posted messages. The web,
// FTP, IRC and media explorers derive their own threads from it and fill in the
// loading and checking.
//
// Lock rule: StatusCS and ResultsCS are never held together.
#include <QString>
#include <atomic>
#include <memory>

#include "bookmarks/uBookmarkExplorerLink.h"
#include "foundation/uBaseThread.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "platform/win/WinControlTarget.h"
#include "platform/win/WinTypes.h"

class TCommonBookmark;

// Panel -> thread (thread messages).
constexpr win::UINT BOOKMARK_LOAD_FOLDER_MSG = 33152;  // LPARAM the folder id
constexpr win::UINT BOOKMARK_CHECK_URI_MSG = 33169;    // WPARAM the window to answer
// Thread -> panel. Loaded: WPARAM 1 when loaded, LPARAM 1 when the root stood in
// for a folder that no longer exists. Checked: WPARAM 1 when bookmarked.
constexpr win::UINT BOOKMARK_FOLDER_LOADED_MSG = 32885;
constexpr win::UINT BOOKMARK_URI_CHECKED_MSG = 33170;
// A bookmark worker's queue exists; commands posted from now on are not lost.
constexpr win::UINT THREAD_READY_MSG = 33248;

class TCommonBookmarkThread : public TBaseThread {
 public:
  // Suspended; the panel starts it. Replies go to aWinControl's (the panel's)
  // window when it has one at creation, else to aCompHandle.
  TCommonBookmarkThread(IBookmarkExplorerService* aDownloadManager, IWinControlTarget* aWinControl,
                        win::HWND aCompHandle);
  ~TCommonBookmarkThread() override;

  // 1 until the loop runs, then 0; 0 when the lock is refused.
  int Status() const;
  QString BookmarkPath() const;
  void SetBookmarkPath(const QString& aValue);

  // Terminate, WM_QUIT, wait: what the owner does before freeing the thread.
  void StopAndWait();

  // Nothing once terminated; to the reply window chosen at creation; true when posted.
  [[nodiscard]] bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  // aDestination takes aSource's data, and aSource's children move to the end of
  // aDestination's (aSource's list is left empty, nothing is freed).
  [[nodiscard]] static bool TransferBookmark(TCommonBookmark* aDestination, TCommonBookmark* aSource);

 protected:
  void Execute() override;
  virtual bool LoadBookmarkFolder(int aFolderID);
  virtual bool CheckCurrentURI(win::HWND aReplyWindow);

  IBookmarkExplorerService* DownloadManager() const { return FDownloadManager; }
  void SetStatus(int aValue);

  // Status first, then results: both made at construction, torn down first in the
  // destructor so that racing accessors fall back to their defaults.
  std::unique_ptr<TCriticalSectionWrapper> StatusCS;
  std::unique_ptr<TCriticalSectionWrapper> ResultsCS;

 private:
  int FStatus = THREAD_STATUS_INITIALIZING;  // under StatusCS
  IBookmarkExplorerService* const FDownloadManager;
  // Asked once, on the creating thread: a window's handle never changes here, and
  // the worker must not call into a panel that may be half destroyed.
  const win::HWND FCompHandle;
  QString FBookmarkPath;  // under ResultsCS
};
