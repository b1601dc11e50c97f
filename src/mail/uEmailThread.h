#pragma once
// The worker thread of one e-mail tab: it keeps a copy of every account, serves the
// tab's account, folder and message commands from email.db through the central
// manager, starts POP3 checks as tasks of the fetch pool, and keeps one IMAP
// connection thread per IMAP account, to which it forwards the commands of a
// connected account. Results reach the tab through its copy operations, then a
// posted reply to its window.
//
// Each command moves the status from 1 (idle) to its own code and back:
// 2 loading accounts or folders, 3 storing accounts, 4 loading headers, 5 loading a
// message, 6 moving or archiving, 7 emptying a folder, 8 deleting messages,
// 9 trashing messages, 10 deleting a folder, 11 trashing a folder, 12 checking,
// 13 dropping a finished task, 14 renaming a folder, 15 adding a folder, 16 moving
// a folder or storing its extra flags, 17 loading signatures, 18 storing
// signatures, 19 toggling a label flag, 20 counting unread messages.
//
// The tab stops it with QuitAllThreads, Terminate (after which nothing is posted),
// a posted WM_QUIT and WaitFor on the main thread, then frees it.
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/uBaseThread.h"
#include "foundation/uEmailConfig.h"
#include "foundation/uFastList.h"
#include "foundation/uMessageRecords.h"
#include "platform/win/WinTypes.h"

class IEmailPanel;
class TArticle;
class IEmailDatabaseCalls;
class IResourceTasks;
class ISignatureDatabaseCalls;
class TEmailResourceElement;
class TIMAPThread;

class TEmailThread final : public TBaseThread {
 public:
  // Created suspended, on the main thread: the tab's window is taken here.
  explicit TEmailThread(IEmailPanel* aControl);
  ~TEmailThread() override;

  int Status() const { return FStatus.load(); }
  bool Ready() const { return FReady.load(); }

  // Main thread, before Terminate: stops every IMAP thread, waits for them in
  // batches of up to 64 (3000 ms a batch), then joins and frees them.
  void QuitAllThreads();
  // The account's IMAP download loop stops at its next message.
  void CancelTask(qint32 aAccountID);
  bool SupportsGmailExtensions(qint32 aAccountID);
  // Takes the account's IMAP thread off the list and hands it to the caller,
  // which must stop and free it.
  std::unique_ptr<TIMAPThread> RemoveIMAPThread(qint32 aAccountID);
  // The number of IMAP threads; for the tab's statistics and the tests.
  int IMAPThreadCount();
  // The batch sizes of the last QuitAllThreads.
  std::vector<int> LastQuitBatches();

 protected:
  void Execute() override;
  void BeforeTerminate() override;

 private:
  void HandleMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void SetStatus(int aValue) { FStatus.store(aValue); }
  IEmailPanel* Panel() const;
  void PostToTab(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void PostStatus(int aCode, qint32 aAccountID);

  [[nodiscard]] bool ReloadAccounts(bool& aChanged);
  [[nodiscard]] bool SyncIMAPThreads();
  // Reload; when the copies changed the tab takes them and hears of it.
  [[nodiscard]] bool ReloadAndTell();
  int FindAccountIndex(qint32 aAccountID) const;
  TIMAPThread* FindIMAPThread(qint32 aAccountID) const;  // under FThreadListLock
  bool IsIMAPConnected(qint32 aAccountID);
  bool ForwardToIMAPThread(qint32 aAccountID, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  // Runs aLocal for a POP3 account or an IMAP account without a connected thread,
  // forwards otherwise; an unknown account reports aFailureCode.
  template <class Local>
  void Decide(qint32 aAccountID, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam, int aFailureCode,
              Local&& aLocal);
  [[nodiscard]] bool CopySelection();
  void LoadMessage(qint32 aMessageID, qint32 aAccountID);
  void CheckAccounts(qint32 aAccountID);
  [[nodiscard]] bool CheckOne(const TEmailConfig& aConfig);
  void RemoveCheckTask(qint32 aTaskID);
  void StopIMAPThread(std::unique_ptr<TIMAPThread>& aThread);

  // Written on creation, cleared by BeforeTerminate from the terminating thread.
  std::atomic<IEmailPanel*> FWinControl;
  const win::HWND FCompHandle;
  std::atomic<int> FStatus{0};
  std::atomic<bool> FReady{false};

  // Guards FThreadList (and every search in it) and FQuitBatches.
  std::recursive_mutex FThreadListLock;
  std::vector<std::unique_ptr<TIMAPThread>> FThreadList;
  std::vector<int> FQuitBatches;

  // This thread only while it runs; the destructor after it ended.
  TFastObjectList<TEmailConfig> FConfigList;
  std::vector<std::unique_ptr<TEmailResourceElement>> FResourceList;
  std::unique_ptr<TArticle> FMessage;
  TIntegerDynArray FSelectedIDs;
  TFilterParameters FFilterParameters;
  // The central object's e-mail and signature calls and its task queue; null
  // without a tab.
  IEmailDatabaseCalls* FManager = nullptr;
  ISignatureDatabaseCalls* FSignatures = nullptr;
  IResourceTasks* FTasks = nullptr;
};
