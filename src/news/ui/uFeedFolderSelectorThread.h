#pragma once
// The feed folder selector's worker: every feeds.db step of the selector runs on
// it through the central service object, and each command is answered with one
// reply posted to the selector's window (wParam 1 done, 0 failed). It posts no
// ready message: the selector waits for its queue before it posts.
#include <QString>
#include <atomic>

#include "foundation/uBaseThread.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uFeedRecords.h"
#include "foundation/uMessageRecords.h"
#include "platform/win/WinTypes.h"

class TDownloadManager;

// What the thread asks of the selector; each call copies under the selector's lock.
class IFeedFolderSelectorDialog {
 public:
  virtual win::HWND Handle() = 0;
  virtual bool CopyFromFolder(const TFeedFolder& aRootFolder) = 0;
  virtual bool CopyFolderInfo(QString& aFolderName, int& aFolderID) = 0;
  virtual bool CopyFeedSubscription(TFeedSubscription& aSubscription) = 0;

 protected:
  ~IFeedFolderSelectorDialog() = default;
};

// Status values of the thread.
constexpr int FEED_SELECTOR_THREAD_CREATED = 1;
constexpr int FEED_SELECTOR_THREAD_IDLE = 0;
constexpr int FEED_SELECTOR_THREAD_BUSY = 2;

class TFeedFolderSelectorThread final : public TBaseThread {
 public:
  // Created suspended; both must outlive the thread.
  TFeedFolderSelectorThread(TDownloadManager* aDownloadManagerObj, IFeedFolderSelectorDialog* aControl);
  ~TFeedFolderSelectorThread() override;

  int Status();
  // Waits until the thread's queue takes commands; false on time-out.
  [[nodiscard]] bool WaitForQueue(int aTimeoutMs);

 protected:
  void Execute() override;
  void BeforeTerminate() override;

 private:
  void SetStatus(int aValue);
  bool SendCompMessage(win::UINT aMsg, bool aDone);
  bool RunCommand(win::UINT aMsg, win::WPARAM aWParam);

  // Guards FStatus.
  TCriticalSectionWrapper StatusCS;
  int FStatus = FEED_SELECTOR_THREAD_CREATED;
  TDownloadManager* const FDownloadManagerObj;
  // The selector; cleared (by BeforeTerminate) when the thread is told to stop.
  std::atomic<IFeedFolderSelectorDialog*> FWinControl;
  const win::HWND FCompHandle;
  std::atomic<bool> FQueueReady{false};
};
