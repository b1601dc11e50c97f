#pragma once
// The local directory explorer's worker: it lists folders and carries out the
// explorer's file operations off the main thread, one command at a time from its
// queue. Each command names a request ID; the thread reads the request's paths
// back from the explorer by that ID, does the work and posts the reply to the
// explorer's window. A listing is kept here until the explorer copies it out.
//
// The explorer starts it, waits for LOCAL_THREAD_READY_MSG, and stops it with
// Terminate, a posted WM_QUIT and WaitFor, then frees it.
//
// RequestCS guards the kept listing, its folder ID and the error text. The
// thread never holds it while it reads the explorer's request store.
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>

#include "foundation/uBaseThread.h"
#include "foundation/uFastList.h"
#include "platform/win/WinTypes.h"

class ILocalDirectoryRequests;
class TFileInfoNode;

class TLocalDirectoryExplorerThread final : public TBaseThread {
 public:
  // Created suspended. aRequests is read from this thread until it ends.
  explicit TLocalDirectoryExplorerThread(ILocalDirectoryRequests* aRequests);
  ~TLocalDirectoryExplorerThread() override;

  // The window replies go to; set on the explorer's thread before the start,
  // dropped once termination has begun.
  void SetWinControl(win::HWND aWindow) { FWinControl.store(aWindow); }
  win::HWND WinControl() const { return FWinControl.load(); }

  // Any thread.
  int Status() const { return FStatus.load(); }
  QString LastErrorMsg() const;
  quint32 FolderID() const;

  // Copies of the kept listing (new nodes, same IDs, no parent) appended to
  // aDstList, only for the folder it belongs to; true when it held any.
  [[nodiscard]] bool CopyToNodeList(quint32 aFolderID, TFastList<TFileInfoNode>& aDstList) const;
  // The kept listing becomes copies of aSrcList's nodes for aFolderID; true when
  // aSrcList held any. The caller keeps aSrcList.
  [[nodiscard]] bool CopyFromNodeList(quint32 aFolderID, const TFastList<TFileInfoNode>& aSrcList);

  // One node per entry of the folder, hidden ones included, "." and ".." never;
  // false for an empty path, a folder that cannot be opened, or when aStop said so.
  static bool ReadFolder(const QString& aPath, TFastList<TFileInfoNode>& aList, const std::function<bool()>& aStop);

 protected:
  void Execute() override;
  void BeforeTerminate() override { FWinControl.store(0); }

 private:
  void HandleMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  bool PostToExplorer(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void AppendLastError(const QString& aText);
  void SetLastErrorMsg(const QString& aValue);
  void SetFolderID(quint32 aValue);
  bool DoListFolder(quint32 aFolderID, bool aListed);
  bool DoDeleteFiles(quint32 aFileID);
  bool DoDeleteFolder(quint32 aFolderID);
  bool DoCreateFolder(quint32 aFolderID);
  bool DoRenameFolder(quint32 aFolderID);
  bool DoRenameFile(quint32 aFileID);

  ILocalDirectoryRequests* const FPanelObj;
  std::atomic<win::HWND> FWinControl{0};
  std::atomic<int> FStatus{THREAD_STATUS_INITIALIZING};

  mutable std::mutex RequestCS;
  TFastList<TFileInfoNode> FNodesList;  // owns its nodes
  quint32 FFolderID = 0xFFFFFFFF;
  QString FLastErrorMsg;
};
