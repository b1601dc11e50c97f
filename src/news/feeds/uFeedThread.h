#pragma once
// The feed tab's coordinator thread: the tab posts a command (uFeedMessages.h), the
// thread does the feeds.db or OPML file work, hands the result to the tab through
// its locked setters and posts one answer to the tab's window. Commands run one at a
// time in arrival order; the thread does no network work.
#include <QString>
#include <atomic>
#include <memory>

#include "foundation/uBaseThread.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uFastList.h"
#include "foundation/uFeedRecords.h"
#include "foundation/uMessageRecords.h"
#include "platform/win/WinTypes.h"

class IFeedPanel;
class TDownloadManager;

// feeds.db as the coordinator reaches it (the central service object's calls).
class IFeedCoordinatorStore {
 public:
  virtual bool AutoDeleteItems() = 0;
  virtual bool GetAllFolders(TFeedFolder& aRoot, bool aGetSubscriptions) = 0;
  virtual bool SetAllFolders(TFeedFolder& aRoot) = 0;
  virtual bool DeleteFeedSubscription(int aID) = 0;
  virtual bool DeleteFolder(int aID) = 0;
  virtual bool AddFolder(const QString& aName, int aParentID) = 0;
  virtual bool EditFolder(const QString& aName, int aID) = 0;
  virtual bool GetFeedItems(TFastList<TFeedItem>& aItems, int aID, int aOrder) = 0;
  virtual bool GetFeedItemContent(QString& aPage, int aID) = 0;
  virtual bool ToggleMessageFlags(int aLabelIndex, TIntegerDynArray& aSelection) = 0;
  virtual bool GetArtFlags(TArticlesFlagsCfgArray& aRules) = 0;
  virtual bool SetArtFlags(TArticlesFlagsCfgArray& aRules) = 0;
  virtual bool MoveFolder(int aID, int aDestFolderID) = 0;
  virtual bool MoveFeed(int aID, int aDestFolderID) = 0;
  virtual bool DeleteItems(TIntegerDynArray& aSelection) = 0;

  virtual ~IFeedCoordinatorStore() = default;
};

// The store over the central service object.
std::unique_ptr<IFeedCoordinatorStore> ManagerFeedCoordinatorStore(TDownloadManager& aManager);

// What the thread is doing.
constexpr int FEED_THREAD_CREATED = 0;
constexpr int FEED_THREAD_IDLE = 1;
constexpr int FEED_THREAD_LOADING_FOLDERS = 2;
constexpr int FEED_THREAD_DELETING_SUBSCRIPTION = 3;
constexpr int FEED_THREAD_DELETING_FOLDER = 4;
constexpr int FEED_THREAD_ADDING_FOLDER = 5;
constexpr int FEED_THREAD_RENAMING_FOLDER = 6;
constexpr int FEED_THREAD_LOADING_ITEMS = 7;
constexpr int FEED_THREAD_DELETING_ITEMS = 8;
constexpr int FEED_THREAD_EXPORTING = 9;
constexpr int FEED_THREAD_IMPORTING = 10;
constexpr int FEED_THREAD_SAVING_LABELS = 21;
constexpr int FEED_THREAD_LOADING_LABELS = 22;
constexpr int FEED_THREAD_TOGGLING_FLAG = 23;
constexpr int FEED_THREAD_MOVING = 24;

class TFeedThread final : public TBaseThread {
 public:
  // Created suspended. aControl is the tab (none for no tab), aStore the database
  // calls; both must outlive the thread.
  TFeedThread(IFeedPanel* aControl, IFeedCoordinatorStore* aStore);
  ~TFeedThread() override;

  int Status();
  // Waits until the thread's queue takes commands (it posts FEED_READY_MSG then);
  // false on time-out.
  [[nodiscard]] bool WaitForQueue(int aTimeoutMs);
  // Posts to the tab's window; false once terminated or when the post fails.
  bool SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);

  // The name the import gives its new folder.
  QString ImportFolderName;

 protected:
  void Execute() override;
  void BeforeTerminate() override;

 private:
  void SetStatus(int aValue);
  // Runs one command; false when the message is none of them.
  bool Handle(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void CopySelection();
  void Reply(bool aDone, win::UINT aReply, win::WPARAM aWParam, win::LPARAM aLParam, int aFailureCode,
             win::LPARAM aFailureLParam = 0);

  // Guards FStatus.
  TCriticalSectionWrapper StatusCS;
  int FStatus = FEED_THREAD_CREATED;
  // The tab; cleared (by BeforeTerminate) when the thread is told to stop.
  std::atomic<IFeedPanel*> FWinControl;
  const win::HWND FCompHandle;
  IFeedCoordinatorStore* const FStore;
  // Written by the selection step on the window thread while this thread waits.
  TIntegerDynArray FSelectedIDs;
  std::atomic<bool> FQueueReady{false};
};
