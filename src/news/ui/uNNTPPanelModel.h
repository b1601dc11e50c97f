#pragma once
// The news tab's data: what the header list shows, the subscriptions and local
// folders the thread delivered, the target the user looks at (host, newsgroup,
// folder, article), the outstanding task bits and the stored layout values.
//
// The news thread hands blocks over on its own thread while the user moves on,
// so every group of fields has its own lock and each operation takes one lock at
// a time. The shown target sits behind one small lock of its own inside which no
// other lock is taken: the thread compares its hand-overs against a snapshot, and
// never holds two of the tab's locks at once.
#include <QString>
#include <climits>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uMessageRecords.h"

// Data of the Local folders root of the subscription tree: no parent folder.
inline constexpr int kLocalFoldersRootID = INT_MIN;

// Flags bits of a news header.
inline constexpr int kNewsHeaderRead = 0x20;
inline constexpr int kNewsHeaderHasAttachments = 0x40;
inline constexpr int kNewsHeaderBodyStored = 0x80;

// What the user looks at; the hand-overs of the thread are matched against it.
struct TNNTPShownTarget {
  QString Host;
  QString Newsgroup;
  int SelectedFolderID = 0;
  QString MessageID;
  int ArticleID = 0;
};

// The news server port when none is given.
inline constexpr int kDefaultNNTPPort = 119;

// A server of the tab with the log-in given for it.
struct TNNTPServerLogin {
  QString Host;
  QString Username;
  QString Password;
  int Port = kDefaultNNTPPort;
};

// The header list and the article view as the data model reaches them. Both are
// optional: before construction and after destruction there are none.
class INNTPPanelViews {
 public:
  virtual void InitializeHeaderListIndexes() = 0;
  // The header list shows aCount rows, read on demand.
  virtual void SetHeaderListCount(int aCount) = 0;
  virtual bool ArticleHasAttachments() = 0;

 protected:
  ~INNTPPanelViews() = default;
};

// The five layout values of the tab, as stored in the settings (unscaled).
struct TNNTPPanelLayout {
  int NewsgroupsWidth = 0;
  int EnumeratorWidth = 0;
  int EnumeratorHeight = 0;
  int EnumeratorDateWidth = 0;
  int PanelArrangement = 0;
};

class TNNTPPanelModel {
 public:
  TNNTPPanelModel();
  ~TNNTPPanelModel();
  TNNTPPanelModel(const TNNTPPanelModel&) = delete;
  TNNTPPanelModel& operator=(const TNNTPPanelModel&) = delete;

  void SetViews(INNTPPanelViews* aViews) { FViews = aViews; }
  // Begins tear-down: every lock refuses from now on, so late hand-overs of a
  // thread that is still stopping fall back to their neutral answers.
  void MarkDestroyed();

  // --- The shown target (any thread reads, the main thread writes)
  [[nodiscard]] TNNTPShownTarget ShownTarget() const;
  void SetShownTarget(const TNNTPShownTarget& aValue);
  void SetShownGroup(const QString& aHost, const QString& aNewsgroup);
  void SetSelectedFolderID(int aFolderID);
  void SetMessageID(const QString& aMessageID);
  [[nodiscard]] int ArticleID() const;
  void SetArticleID(int aArticleID);

  // --- The connected server (main thread writes, any thread reads)
  [[nodiscard]] TNNTPServerLogin ServerLogin() const;
  // The server the user asked for with Go (fields as typed, trimmed here). A log-in
  // is never carried from one host to another: a new host starts without user,
  // password and with the default port, then takes what was typed for it. An
  // empty host changes nothing and answers false.
  bool ConnectServer(const QString& aHost, const QString& aUsername, const QString& aPassword,
                     const QString& aPort, TNNTPServerLogin& aLogin);
  // The server of a subscribed newsgroup the user opened: its host with the
  // log-in stored for it, replacing whatever was given for another host.
  void SetServerLogin(const TNNTPServerLogin& aLogin);
  // The server of a subscription row (aServerID > 0): host, log-in and port of
  // its first row; false with port 119 and empty texts when no row has it.
  [[nodiscard]] bool GetServerInfo(int aServerID, TNNTPServerLogin& aLogin) const;

  // --- Header array
  void ClearHeaderArray(bool aResetIndexes, bool aClearList);
  // Accepted only for the shown group (aFolderID 0, exact host and name) or the
  // shown folder; answers whether it was taken.
  bool SetHeaderArray(const QString& aHost, const QString& aNewsgroup, int aFolderID,
                      const TNNTPHeaderInfoArray& aHeaderArray);
  [[nodiscard]] int HeaderCount() const;
  [[nodiscard]] int GetHeaderID(int aIndex) const;
  [[nodiscard]] int GetHeaderFlags(int aIndex) const;
  [[nodiscard]] TDateTime GetHeaderDate(int aIndex) const;
  void SetHeaderFlags(int aID, int aFlags);
  void MarkShownHeaderRead();
  [[nodiscard]] QString GetHeaderText(int aColumn, int aIndex) const;
  [[nodiscard]] int FindHeaderIndex(int aColumn, const QString& aText) const;
  [[nodiscard]] int FindHeaderByNumber(int aNumber) const;

  // --- Subscriptions and local folders
  void ClearSubscriptionArray();
  void SetSubscriptionArray(const TNNTPSubscriptionInfoArray& aValue);
  [[nodiscard]] TNNTPSubscriptionInfoArray SubscriptionArray() const;
  void ClearLocalFoldersArray();
  void SetLocalFoldersArray(const TNNTPLocalFolderInfoArray& aValue);
  [[nodiscard]] TNNTPLocalFolderInfoArray LocalFoldersArray() const;
  // The one pending rename and the one pending folder addition, read back by
  // the thread when it runs the command; a second request replaces the first.
  // Each answers false when the lock is gone (the tab is being destroyed).
  bool SetRenameFolderInfo(int aFolderID, const QString& aOldName, const QString& aNewName);
  // True, with the names, only for the folder of the stored rename.
  bool GetRenameFolderInfo(int aFolderID, TRenameFolderInfo& aInfo) const;
  bool SetAddFolderInfo(int aParentFolderID, const QString& aName);
  // The stored addition (the thread checks its parent against the command's).
  bool GetAddFolderInfo(TAddFolderInfo& aInfo) const;

  // --- Task bits and the tab's status
  void AddTask(int aBit);
  // Every task is forgotten (the tab was reset).
  void ClearTasks();
  // Answers whether no task is left, so the tab turns idle.
  bool ClearTask(int aBit);
  // A failure reply of the thread: the pending address ends, so opening it again
  // starts from its first step, and the code's bit is cleared. Answers whether
  // no task is left.
  bool FailTask(int aCode);
  [[nodiscard]] bool HasTask(int aBit) const;
  [[nodiscard]] quint32 Tasks() const;
  // The status after a reset: 0 with no task and an idle article view, else 2
  // when the busy state is kept, else aCurrent.
  [[nodiscard]] int ResetStatusValue(int aCurrent, bool aKeepBusy, bool aViewerBusy) const;

  // A headers reply counts only for the folder shown (0: the shown newsgroup).
  [[nodiscard]] bool HeadersReplyForShown(int aFolderID) const;
  // The tab icon after busy: once the tab was drawn busy, it is repainted once
  // more when it turns idle.
  void NoteBusyIcon();
  [[nodiscard]] bool TakeIdleRepaint();

  // --- The pending news address (main thread)
  [[nodiscard]] QString PendingURI() const;
  // An empty address also ends its walk (action 0).
  void SetPendingURI(const QString& aURI);
  [[nodiscard]] int PendingAction() const;
  void SetPendingAction(int aAction);
  // True from creation until the first default task ran.
  [[nodiscard]] bool Initializing() const;
  void SetInitializing(bool aValue);

  // --- Layout (main thread)
  // Loaded from the settings without marking anything changed.
  void LoadLayout(const TNNTPPanelLayout& aValue) { FLayout = aValue; }
  [[nodiscard]] const TNNTPPanelLayout& Layout() const { return FLayout; }
  [[nodiscard]] bool ConfigChanged() const { return FConfigChanged; }
  // Each answers whether the value changed (and so marks the layout changed).
  bool SetPanelArrangement(int aValue) { return Store(FLayout.PanelArrangement, aValue); }
  bool SetNewsgroupsWidth(int aValue) { return Store(FLayout.NewsgroupsWidth, aValue); }
  bool SetEnumeratorWidth(int aValue) { return Store(FLayout.EnumeratorWidth, aValue); }
  bool SetEnumeratorHeight(int aValue) { return Store(FLayout.EnumeratorHeight, aValue); }
  bool SetEnumeratorDateWidth(int aValue) { return Store(FLayout.EnumeratorDateWidth, aValue); }

 private:
  bool Store(int& aField, int aValue);

  INNTPPanelViews* FViews = nullptr;  // not owned
  // Guards FTarget only; no other lock is ever taken inside it.
  std::unique_ptr<TCriticalSectionWrapper> TargetCS;
  // Guards FHeaderArray.
  std::unique_ptr<TCriticalSectionWrapper> HeaderArrayCS;
  // Guards FSubscriptionArray.
  std::unique_ptr<TCriticalSectionWrapper> SubscriptionArrayCS;
  // Guards FLocalFoldersArray, FRenameFolderInfo and FAddFolderInfo.
  std::unique_ptr<TCriticalSectionWrapper> LocalFoldersArrayCS;
  // Guards FTasks, FMustRefreshTab, FPendingURI, FPendingAction and FInitializing.
  std::unique_ptr<TCriticalSectionWrapper> StatusCS;
  TNNTPShownTarget FTarget;
  // Written with FTarget under TargetCS.
  QString FUsername;
  QString FPassword;
  int FPort = kDefaultNNTPPort;
  TNNTPHeaderInfoArray FHeaderArray;
  TNNTPSubscriptionInfoArray FSubscriptionArray;
  TNNTPLocalFolderInfoArray FLocalFoldersArray;
  TRenameFolderInfo FRenameFolderInfo;
  TAddFolderInfo FAddFolderInfo;
  quint32 FTasks = 0;
  bool FMustRefreshTab = false;
  QString FPendingURI;
  int FPendingAction = 0;
  bool FInitializing = true;
  TNNTPPanelLayout FLayout;
  bool FConfigChanged = false;
};
