#pragma once
// What an e-mail tab holds apart from its controls: the accounts, folders,
// signatures and header rows its coordinator thread hands over, the pending
// folder rename and addition, the filter and the custom download choices, and
// the two task sets the tab's busy state comes from. Every call takes the one
// lock of its data, so the coordinator and IMAP threads may call in at any time.
//
// Locks and what each guards:
//   StatusCS            the tab's task bits, the current message and the selected folder
//   EmailConfigListCS   the accounts, their counters, the task sets by account id and
//                       the pending reloads
//   EmailFolderArrayCS  the folders and the pending rename and addition
//   SignatureInfoArrayCS the signatures
//   HeaderArrayCS       the header rows and the ids the list shows
//   FilterParametersCS  the filter values
//   SearchParametersCS  the custom download choices
// Order where two are held, on every thread: HeaderArrayCS before StatusCS;
// StatusCS before EmailConfigListCS or EmailFolderArrayCS; none is taken inside
// the last two. (The header hand-over of a worker thread takes HeaderArrayCS and
// then StatusCS, so the main thread never nests them the other way.)
// Once MarkDestroyed ran every lock refuses entry, and the calls do nothing.
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uEmailConfig.h"
#include "foundation/uFastList.h"
#include "foundation/uMessageRecords.h"
#include "mail/uIMAPSearch.h"
#include "storage/messages/uEmailFolderTypes.h"

// A folder's extra flags: the recipients column, the custom download offered.
inline constexpr int kFolderShowRecipients = 1;
inline constexpr int kFolderDownloadOffered = 2;

// What the tree needs of one account.
struct TEmailAccountNode {
  int ID = 0;
  QString Caption;
  bool IMAP = false;
  bool Used = false;
};

// The account's node caption: "Name (Address)", or the one that is not empty.
QString EmailAccountCaption(const QString& aName, const QString& aAddress);

class TEmailPanelState {
 public:
  TEmailPanelState();
  TEmailPanelState(const TEmailPanelState&) = delete;
  TEmailPanelState& operator=(const TEmailPanelState&) = delete;
  ~TEmailPanelState();

  void MarkDestroyed();

  TCriticalSectionWrapper* StatusLock() const { return StatusCS.get(); }
  TCriticalSectionWrapper* HeaderLock() const { return HeaderArrayCS.get(); }

  // --- The tab's own tasks, the current message and the selected folder
  // False for a bit outside 0..15 or when the lock is gone.
  bool IncludePanelTask(int aBit);
  // Clears a bit of 0..15 (a bigger one changes nothing); true when no bit is left.
  bool EndPanelTask(int aBit);
  quint32 PanelTasks() const;
  bool HasPanelTask(int aBit) const;
  int MessageID() const;
  void SetMessageID(int aValue);
  bool IsCurrentMessage(int aMessageID) const;
  // -1 when the lock is gone.
  int SelectedFolderID() const;
  void SetSelectedFolderID(int aValue);
  bool IsSelectedFolder(int aFolderID) const;

  // --- Accounts. The task sets live here by account id, apart from the
  // records, so that replacing the records keeps the running tasks.
  void SetEmailConfigList(const TFastList<TEmailConfig>* aList);
  // None when the tab has no list: the caller's list is then emptied.
  bool CopyToEmailConfigList(TFastObjectList<TEmailConfig>& aList) const;
  bool CopyFromEmailConfigList(const TFastList<TEmailConfig>* aList);
  bool HasAccounts() const;
  std::vector<TEmailAccountNode> AccountNodes() const;
  [[nodiscard]] bool BeginAccountTask(int aAccountID, TEmailCfgTasks aTask);
  [[nodiscard]] bool BeginTaskInAllAccounts(TEmailCfgTasks aTask);
  [[nodiscard]] bool EndAccountTask(int aAccountID, TEmailCfgTasks aTask);
  bool HasAccountTask(int aAccountID, TEmailCfgTasks aTask) const;
  // -1 for every account; true when the lock is gone.
  bool NoAccountTasks(int aAccountID) const;
  TEmailCfgTasksSet CollectAccountTasks() const;
  void SetAccountAvailable(int aAccountID, int aCount);
  void SetAccountTotal(int aAccountID, int aTotal);
  bool GetAccountCounts(int aAccountID, int& aAvailable, int& aTotal) const;
  bool SetAccountConnected(int aAccountID, bool aConnected);
  // False for a POP3 account.
  bool GetAccountConnected(int aAccountID) const;
  bool IsIMAPAccount(int aAccountID) const;
  // 6 for a POP3 account or one not in the list.
  int GetAccountSyncPeriod(int aAccountID) const;
  std::unique_ptr<TEmailConfig> CopyAccountConfig(int aAccountID) const;
  int GetLabelImageIndex(int aAccountID, int aLabel) const;
  QString GetLabelDescription(int aAccountID, int aLabel) const;
  bool GetLabelActive(int aAccountID, int aLabel) const;

  // --- Folders
  void SetEmailFolderArray(const TEmailFolderArray& aFolders);
  bool CopyEmailFolderArray(TEmailFolderArray& aFolders) const;
  // Searched from the last entry.
  bool FindFolder(int aFolderID, TEmailFolder& aFolder) const;
  int GetRootFolderID(int aAccountID) const;
  int GetFolderAttributes(int aFolderID) const;
  void SetFolderUnseen(int aFolderID, int aCount);
  // The account's inbox (type 1) gains aCount; false when it has none.
  bool AddInboxUnseen(int aAccountID, int aCount);
  int GetFolderUnseen(int aFolderID) const;
  int GetFolderExtraFlags(int aFolderID) const;
  void SetFolderExtraFlags(int aFolderID, int aFlags);
  // The folders whose unread count is asked for: aFolderID alone, or every
  // folder but the remote-folders and root entries for 0 or less.
  QList<int> UnreadCountFolders(int aFolderID) const;
  bool SetRenameFolderInfo(int aFolderID, const QString& aOldName, const QString& aNewName);
  bool GetRenameFolderInfo(int aFolderID, QString& aOldName, QString& aNewName) const;
  int PendingRenameFolderID() const;
  bool SetAddFolderInfo(int aParentFolderID, int aAccountID, const QString& aName);
  bool GetAddFolderInfo(int aParentFolderID, int aAccountID, QString& aName) const;

  // --- Signatures
  bool CopyToSignatureInfoArray(TSignatureInfoArray& aSignatures) const;
  bool CopyFromSignatureInfoArray(const TSignatureInfoArray& aSignatures);

  // --- Header rows. The worker threads replace the rows; the list counts and
  // its selection go by the ids taken on the main thread (TakeShownRows), so a
  // selection always names the messages the user saw.
  void SetHeaderArray(int aFolderID, const TEmailHeaderInfoArray& aHeaders);
  void ClearHeaderArray();
  int HeaderCount() const;
  bool GetHeader(int aIndex, TEmailHeaderInfo& aHeader) const;
  int GetHeaderID(int aIndex) const;
  QString GetHeaderUID(int aIndex) const;
  bool ContainsMessage(int aMessageID) const;
  bool FindHeaderByID(int aMessageID, TEmailHeaderInfo& aHeader) const;
  // 0 subject, 1 formatted sender, 2 recipients, 3 date as text, 4 UID; from the
  // last row; -1 when none matches exactly.
  int FindHeader(int aKind, const QString& aText) const;
  void UpdateMessageFlags(int aMessageID, int aFlags);
  void IncludeHeaderFlags(int aMessageID, int aFlags);
  // The rows' ids become the ones the list shows; their count is returned.
  int TakeShownRows();
  int ShownID(int aRow) const;
  // The row the list shows for a message id; -1 when it shows none.
  int ShownRowOf(int aMessageID) const;

  // --- Filter
  void SetFilterParameters(const TFilterParameters& aParameters);
  void ResetFilterParameters();
  bool CopyToFilterParameters(TFilterParameters& aParameters) const;

  // --- Custom download choices
  void SetSearchParameters(const TIdIMAP4SearchRecArray& aSearch, bool aDownloadHdrs, bool aNewMessages,
                           bool aRecent, int aRecentAmount);
  bool HasPendingSearchParameters() const;
  // The choices as a download takes them; true when they ask for anything.
  bool CopyToSearchParameters(TIMAPSearchParameters& aParameters, bool aClear);
  void ClearSearchParameters();
  void ClearSearchRecords();

  // --- Header reloads asked for while one runs, per account, issued when it ends.
  void SetReloadPending(int aAccountID, int aFolderID);
  // The folder of the pending reload of the account (and no longer pending); 0 none.
  int TakeReloadPending(int aAccountID);
  bool HasReloadPending(int aAccountID) const;

 private:
  TEmailConfig* FindAccount(int aAccountID) const;  // under EmailConfigListCS
  int IndexOfFolder(int aFolderID) const;           // under EmailFolderArrayCS
  void ReplaceAccounts(const TFastList<TEmailConfig>* aList);

  std::unique_ptr<TCriticalSectionWrapper> StatusCS;
  std::unique_ptr<TCriticalSectionWrapper> EmailConfigListCS;
  std::unique_ptr<TCriticalSectionWrapper> EmailFolderArrayCS;
  std::unique_ptr<TCriticalSectionWrapper> SignatureInfoArrayCS;
  std::unique_ptr<TCriticalSectionWrapper> HeaderArrayCS;
  std::unique_ptr<TCriticalSectionWrapper> FilterParametersCS;
  std::unique_ptr<TCriticalSectionWrapper> SearchParametersCS;

  quint32 FTasks = 0;
  int FMessageID = 0;
  int FSelectedFolderID = 0;

  std::unique_ptr<TFastObjectList<TEmailConfig>> FEmailConfigList;
  std::map<int, TEmailCfgTasksSet> FAccountTasks;
  std::map<int, int> FReloadPending;  // account id -> folder id

  TEmailFolderArray FEmailFolderArray;
  TRenameFolderInfo FRenameFolderInfo;
  TAddFolderInfo FAddFolderInfo;

  TSignatureInfoArray FSignatureInfoArray;

  TEmailHeaderInfoArray FHeaderArray;
  QList<int> FShownIDs;

  TFilterParameters FFilterParameters;

  TIdIMAP4SearchRecArray FSearchParameters;
  bool FSearchRecent = false;
  int FSearchRecentAmount = -1;
  bool FSearchNewMessages = false;
  bool FSearchDownloadHdrs = true;
};
