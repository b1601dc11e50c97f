#pragma once
// The thread of feeds.db: the feed reader's folder tree, its subscriptions, the
// items fetched from them (each stored once, known by its hash) with their read
// and label flags, and the reader's 16 label rules. The central service object
// calls the operations on its callers' threads under the file's named mutex; the
// thread itself serves the integrity checks, the registration of the update jobs
// and the save of a staged subscription.
//
// Unlike the other message databases this one comes back after a failed integrity
// check: the next busy operation sets the status to busy and then idle again. A
// file that could not be opened stays refused for the run.
//
// Lock order: DB_Mutex first, then FeedSubscriptionCS.
#include <QSet>
#include <atomic>
#include <functional>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uFeedRecords.h"
#include "storage/core/uDatabaseThread.h"
#include "storage/core/uJobRegistry.h"
#include "storage/messages/uFeedsDBOperations.h"

constexpr unsigned DM_STATUS_FEEDSDB_READY = 0x1000;

// Longer descriptions are stored cut to this many characters followed by "...".
constexpr int kFeedDescriptionLength = 160;

class TFeedsDBThread : public TDatabaseThread, public IFeedsDBOperations {
 public:
  using TClock = std::function<TDateTime()>;

  // ":memory:" for a portable copy on a read-only folder. aJobs takes the update
  // jobs of the subscriptions; it may be null.
  TFeedsDBThread(IDatabaseOwner* aDownloadManagerObj, IJobRegistry* aJobs);
  ~TFeedsDBThread() override;

  void AfterConstruction() override;
  QString GetThreadsInfo() const override;
  bool CheckTables() override;
  QString GetMutexName() const override;
  // The UTC clock of new folders and of the age cut-off (NowUTC unless set); set
  // before the thread starts.
  void SetClock(TClock aClock) { FClock = std::move(aClock); }

  // --- Folders and subscriptions (uFeedsDBFolders.cpp).
  bool GetAllFolders(TFeedFolder& aRootFolder, bool aGetSubscriptions) override;
  // Stores the tree as a new branch below the stored root, then registers the
  // jobs of every subscription.
  bool SetAllFolders(TFeedFolder& aRootFolder) override;
  bool AddFolder(const QString& aName, int aParentID) override;
  bool EditFolder(const QString& aName, int aID) override;
  // Refused when the destination is the folder itself or lies below it.
  bool MoveFolder(int aID, int aDestFolderID) override;
  bool DeleteFolder(int aID) override;
  bool SubscriptionExists(int aID) override;
  bool InsertSubsciption(TFeedSubscription& aSubscription) override;
  bool DeleteFeedSubscription(int aID) override;
  bool MoveFeed(int aID, int aDestFolderID) override;
  // False also when the row is there but has no address (the outputs are filled).
  bool GetSubscriptionInfo(QString& aURI, QString& aName, int aID, TColor& aColor, quint8& aType) override;
  void SetFeedSubscription(const TFeedSubscription& aValue) override;
  // Every subscription in row order, Unread left 0; false when there is none.
  [[nodiscard]] bool GetFeedSubscriptions(TFeedSubscriptionArray& aSubscriptions);

  // --- Items and label rules (uFeedsDBItems.cpp).
  bool GetFeedItems(TFastList<TFeedItem>& aItemList, int aID, int aOrder) override;
  bool InsertFeedItemList(TFastList<TFeedItem>& aItemList, TDateTime aDate, quint32& aNewItems) override;
  bool AutoDeleteItems(int aAutoDelete) override;
  bool GetFeedItemContent(QString& aFeedItemContent, int aID) override;
  bool DeleteItems(TIntegerDynArray& aSelection) override;
  bool ToggleMessageFlags(int aFlags, TIntegerDynArray& aSelection) override;
  bool GetArtFlags(TArticlesFlagsCfgArray& aItemArray) override;
  bool SetArtFlags(TArticlesFlagsCfgArray& aItemArray) override;

 protected:
  void Execute() override;

 private:
  // Status 2 for the run of a busy operation and 0 after it, whatever it found:
  // this is how the thread leaves the error status of a failed check.
  class TBusy {
   public:
    explicit TBusy(TFeedsDBThread& aThread) : FThread(aThread) { FThread.SetStatus(THREAD_STATUS_BUSY); }
    TBusy(const TBusy&) = delete;
    TBusy& operator=(const TBusy&) = delete;
    ~TBusy() { FThread.SetStatus(THREAD_STATUS_IDLE); }

   private:
    TFeedsDBThread& FThread;
  };

  void HandleMessage(const win::MSG& aMsg);
  // The file was opened and the thread is not ending.
  bool Usable() const { return FOpened.load() && !Terminated(); }
  bool CreateTable(const QString& aSQL);

  // --- Folders and subscriptions.
  bool ReadRootFolder(TFeedFolder& aFolder);
  bool LoadChildren(TFeedFolder& aFolder, bool aGetSubscriptions);
  bool LoadSubscriptions(TFeedFolder& aFolder);
  [[nodiscard]] int InsertFolderRow(int aParentID, const QString& aName, TDateTime aDate);
  [[nodiscard]] int InsertSubscriptionRow(const TFeedSubscription& aSubscription, int aFolderID);
  bool StoreBranch(TFeedFolder& aFolder);
  bool IsFolderOrBelow(int aFolderID, int aAncestorID);
  void SaveSubscription(win::HWND aReplyWnd, int aID);
  void RegisterJob(const TFeedSubscription& aSubscription);
  void AddFeedJobs();

  // --- Items.
  [[nodiscard]] int InsertItem(const TFeedItem& aItem);
  bool ReadItemFlags(int aID, int& aFlags);
  bool WriteItemFlags(int aID, int aFlags);

  IJobRegistry* const FJobs;
  TClock FClock;
  std::atomic<bool> FOpened{false};
  std::unique_ptr<TCriticalSectionWrapper> FeedSubscriptionCS;
  TFeedSubscription FFeedSubscription;  // under FeedSubscriptionCS
};
