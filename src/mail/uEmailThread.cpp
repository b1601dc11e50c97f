/*
 * Runs the message loop of an e-mail tab's worker thread. Execute hands each posted command to
 * HandleMessage, which reads or changes the store itself or, through Decide, passes the command on
 * to the account's connected IMAP thread. Results are first put into the tab by a direct call,
 * then announced by a posted message, so the data is there when the tab reads the reply. Reloading
 * the accounts also starts and stops IMAP threads to match them. The thread list is locked because
 * the tab's calls reach it too; the account copies and check tasks have no lock and belong to the
 * running thread alone.
 */
#include "mail/uEmailThread.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "mail/uArticle.h"
#include "mail/uEmailMessages.h"
#include "mail/uEmailPanelLink.h"
#include "mail/uIMAPThread.h"
#include "mail/uMailLog.h"
#include "platform/win/Messages.h"
#include "platform/win/Waitable.h"
#include "resources/elements/uEmailResourceElement.h"
#include "resources/elements/uOwnerInfo.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "service/manager/uResourceTasks.h"
#include "service/manager/uSignatureDatabaseCalls.h"

namespace {

constexpr int kIdle = 1;
// WaitForMultipleObjects accepts at most 64 handles in one call, so a longer thread list has to be
// waited for in parts.
constexpr int kBatchSize = 64;
constexpr win::DWORD kBatchWaitMs = 3000;
// Counted in sleeps of 1 ms, not on a clock, so the real wait can last longer than 5000 ms.
constexpr int kQueueWaitMs = 5000;

// The detour through quint32 keeps a negative ID from being sign-extended in a 64-bit WPARAM: -1
// travels as 0xFFFFFFFF. AsID keeps the low 32 bits and gives -1 again, and does the same for the
// sign-extended value AsLParam makes.
win::WPARAM AsWParam(qint32 aValue) { return static_cast<win::WPARAM>(static_cast<quint32>(aValue)); }
win::LPARAM AsLParam(qint32 aValue) { return static_cast<win::LPARAM>(aValue); }
qint32 AsID(quint64 aValue) { return static_cast<qint32>(static_cast<quint32>(aValue)); }

// The fields an IMAP connection was made with: any difference needs a new one.
bool SameConnection(const TEmailConfig& aThreadConfig, const TEmailConfig& aConfig) {
  // Only the incoming settings count. An edit elsewhere in the account keeps the running thread
  // and its connection.
  return aThreadConfig.Incoming == aConfig.Incoming;
}

}  // namespace

// The window handle is stored beside the panel pointer because PostToTab falls back on it when the
// panel has no handle to give. Without a panel the handle is 0 and the three service pointers are
// null, which later code tests before it works.
TEmailThread::TEmailThread(IEmailPanel* aControl)
    : TBaseThread(true),
      FWinControl(aControl),
      FCompHandle(aControl != nullptr ? aControl->Handle() : 0),
      FManager(aControl != nullptr ? EmailDatabaseCalls(aControl->DownloadManager()) : nullptr),
      FSignatures(aControl != nullptr ? SignatureDatabaseCalls(aControl->DownloadManager()) : nullptr),
      FTasks(aControl != nullptr ? ResourceTasks(aControl->DownloadManager()) : nullptr) {
  ClearFilterParameters(FFilterParameters);
}

// The loop has to end before anything else is taken down: while it runs it can still start IMAP
// threads and add check tasks.
TEmailThread::~TEmailThread() {
  if (Started() && !Finished()) {
    Terminate();
    // Terminate alone does not wake a thread blocked in GetMessage. WM_QUIT makes GetMessage
    // return false, so Execute leaves its loop and WaitFor can return.
    static_cast<void>(win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0));
    WaitFor();
  }
  // Any IMAP thread still here is stopped and joined before it goes.
  QuitAllThreads();
  // Each task is taken off the pending queue and its thread usage stopped before clear() frees it,
  // the same order RemoveCheckTask uses.
  for (auto& Task : FResourceList) {
    if (FTasks != nullptr) FTasks->RemoveResourceFromPending(Task->ID());
    Task->StopThreadUsage(false);
  }
  FResourceList.clear();
}

void TEmailThread::BeforeTerminate() { FWinControl.store(nullptr); }

// Null from the moment termination begins, so each command asks again and must cope with null
// instead of relying on an earlier answer.
IEmailPanel* TEmailThread::Panel() const { return Terminated() ? nullptr : FWinControl.load(); }

// --- The loop ---------------------------------------------------------------------------

void TEmailThread::Execute() {
  win::MSG Msg{};
  // Windows creates a thread's message queue on its first use of a message function, and
  // PostThreadMessage fails before that. This peek removes nothing; it makes the queue exist, so
  // it must come before FReady and the ready message invite others to post.
  static_cast<void>(win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE));
  SetStatus(kIdle);
  FReady.store(true);
  PostToTab(EMAIL_THREAD_READY_MSG, 0, 0);
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    // An exception ends only the command that raised it. It is logged, the status returns to idle
    // and the loop goes on with the next message; uncaught, it would leave Execute and take the
    // thread with it.
    try {
      HandleMessage(Msg.message, Msg.wParam, Msg.lParam);
    } catch (const std::exception& E) {
      qCWarning(lcMail) << "the e-mail thread failed on message" << Msg.message << ":" << E.what();
    } catch (...) {
      qCWarning(lcMail) << "the e-mail thread failed on message" << Msg.message;
    }
    SetStatus(kIdle);
    // Commands posted to the thread carry no window, so dispatching does nothing for them. It
    // serves messages for windows that belong to this thread, which GetMessage with a window of 0
    // fetches as well.
    win::DispatchMessage(Msg);
  }
}

void TEmailThread::PostToTab(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  if (Terminated()) return;
  IEmailPanel* Tab = FWinControl.load();
  // The panel's current handle is preferred, since a window can be recreated during the tab's
  // life; the one stored on creation is the fallback.
  const win::HWND Window = Tab != nullptr && Tab->Handle() != 0 ? Tab->Handle() : FCompHandle;
  if (Window != 0) static_cast<void>(win::PostMessage(Window, aMsg, aWParam, aLParam));
}

void TEmailThread::PostStatus(int aCode, qint32 aAccountID) {
  // The code goes in WPARAM and the account in LPARAM. Many success replies carry the account in
  // WPARAM instead, so the two kinds must be read differently.
  PostToTab(EMAIL_STATUS_MSG, static_cast<win::WPARAM>(aCode), AsLParam(aAccountID));
}

// --- Accounts and IMAP threads -----------------------------------------------------------

bool TEmailThread::ReloadAccounts(bool& aChanged) {
  aChanged = false;
  if (Panel() == nullptr || FManager == nullptr) return false;
  TFastObjectList<TEmailConfig> Fresh;
  if (!FManager->EMAIL_GetAccounts(Fresh)) return false;
  bool Differs = Fresh.Count() != FConfigList.Count();
  for (int I = Fresh.Count() - 1; I >= 0 && !Differs; --I) Differs = !Fresh[I]->Compare(*FConfigList[I]);
  if (Differs) {
    // Frees the old copies, so a TEmailConfig reference or an index taken before a reload is no
    // longer valid after it. LoadMessage and CheckAccounts look the account up only after
    // reloading.
    FConfigList.ClearAndFree();
    for (int I = 0; I < Fresh.Count(); ++I) {
      auto Copy = std::make_unique<TEmailConfig>();
      Copy->CopyFromEmailConfig(Fresh[I]);
      FConfigList.Add(Copy.release());
    }
    aChanged = true;
  }
  // Runs even when no account changed: it refreshes each Connected flag and starts a thread for an
  // IMAP account that has none.
  return SyncIMAPThreads();
}

bool TEmailThread::SyncIMAPThreads() {
  // Threads to be dropped are moved here under the lock and stopped after it is released. Joining
  // can take a while, and with the lock held the tab's calls, such as CancelTask, would be stuck
  // for that time.
  std::vector<std::unique_ptr<TIMAPThread>> Stale;
  {
    const std::lock_guard Guard(FThreadListLock);
    // Threads whose account went, stopped being IMAP or changed how it is reached:
    // an edited account must work at once, not after the tab is reopened.
    for (auto It = FThreadList.begin(); It != FThreadList.end();) {
      const int Index = FindAccountIndex((*It)->ConfigID());
      const bool Keep = Index >= 0 && FConfigList[Index]->Incoming.acctype == EMAIL_ACCTYPE_IMAP &&
                        SameConnection((*It)->Config(), *FConfigList[Index]);
      if (Keep) {
        ++It;
      } else {
        Stale.push_back(std::move(*It));
        // The slot is already empty after the move. erase returns the next element, so the
        // iterator is not advanced as well.
        It = FThreadList.erase(It);
      }
    }
  }
  for (auto& Thread : Stale) StopIMAPThread(Thread);
  IEmailPanel* Tab = Panel();
  const std::lock_guard Guard(FThreadListLock);
  for (int I = FConfigList.Count() - 1; I >= 0; --I) {
    TEmailConfig& Config = *FConfigList[I];
    if (Config.Incoming.acctype != EMAIL_ACCTYPE_IMAP) continue;
    if (TIMAPThread* Thread = FindIMAPThread(Config.ID)) {
      // The copy in FConfigList has no live link to the connection; this is the moment its flag is
      // brought up to date.
      Config.Connected = Thread->Connected();
    } else if (Tab != nullptr && Config.ID > 0) {
      // Needs a live tab, so termination starts no new threads, and a positive ID:
      // FindAccountIndex never finds 0 or less, so such a thread would be dropped as stale at the
      // next sync.
      auto New = std::make_unique<TIMAPThread>(Config, Tab);
      New->Start();
      FThreadList.push_back(std::move(New));
    }
  }
  return true;
}

void TEmailThread::StopIMAPThread(std::unique_ptr<TIMAPThread>& aThread) {
  if (!aThread) return;
  // Termination is requested first, WM_QUIT then wakes the thread if it is waiting for a message,
  // and WaitFor joins it. Only then may the object be freed, because the thread runs on its
  // members.
  aThread->TerminateAndDisconnect();
  static_cast<void>(win::PostThreadMessage(aThread->ThreadID(), win::WM_QUIT, 0, 0));
  aThread->WaitFor();
  aThread.reset();
}

bool TEmailThread::ReloadAndTell() {
  bool Changed = false;
  if (!ReloadAccounts(Changed)) return false;
  if (Changed) {
    // The tab receives the new list before the message is posted, so its handler finds the new
    // accounts. False means the reload failed and the tab was told nothing.
    if (IEmailPanel* Tab = Panel()) Tab->SetEmailConfigList(FConfigList);
    PostToTab(EMAIL_ACCOUNTS_CHANGED_MSG, 1, 0);
  }
  return true;
}

int TEmailThread::FindAccountIndex(qint32 aAccountID) const {
  if (aAccountID <= 0) return -1;
  for (int I = 0; I < FConfigList.Count(); ++I) {
    if (FConfigList[I]->ID == aAccountID) return I;
  }
  return -1;
}

TIMAPThread* TEmailThread::FindIMAPThread(qint32 aAccountID) const {
  for (const auto& Thread : FThreadList) {
    if (Thread->ConfigID() == aAccountID) return Thread.get();
  }
  return nullptr;
}

bool TEmailThread::IsIMAPConnected(qint32 aAccountID) {
  const std::lock_guard Guard(FThreadListLock);
  TIMAPThread* Thread = FindIMAPThread(aAccountID);
  return Thread != nullptr && Thread->Connected();
}

bool TEmailThread::ForwardToIMAPThread(qint32 aAccountID, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // Held through the wait and the post, so RemoveIMAPThread or QuitAllThreads cannot take the
  // thread away while the pointer is in use. The price is that other users of the list wait as
  // well.
  const std::lock_guard Guard(FThreadListLock);
  TIMAPThread* Thread = FindIMAPThread(aAccountID);
  if (Thread == nullptr) return false;
  // A thread whose queue does not exist yet would lose the command: it is made
  // within moments of its start.
  for (int Waited = 0; !Thread->Ready() && !Thread->Finished() && Waited < kQueueWaitMs; ++Waited)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!Thread->Ready() || Thread->Finished()) return false;
  // True means the command was queued, not that it was carried out.
  return win::PostThreadMessage(Thread->ThreadID(), aMsg, aWParam, aLParam);
}

// aLocal is called before Decide returns and is not kept, so the lambdas in HandleMessage may
// capture their local variables by reference.
template <class Local>
void TEmailThread::Decide(qint32 aAccountID, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam, int aFailureCode,
                          Local&& aLocal) {
  const int Index = FindAccountIndex(aAccountID);
  if (Index < 0) {
    PostStatus(aFailureCode, aAccountID);
    return;
  }
  switch (FConfigList[Index]->Incoming.acctype) {
    case EMAIL_ACCTYPE_POP3: aLocal(); return;
    case EMAIL_ACCTYPE_IMAP:
      if (IsIMAPConnected(aAccountID)) {
        // The connection was checked a moment earlier and the thread may have ended since. A
        // command that can no longer be delivered is reported as failed, not run on the store
        // instead.
        if (!ForwardToIMAPThread(aAccountID, aMsg, aWParam, aLParam)) PostStatus(aFailureCode, aAccountID);
      } else {
        aLocal();
      }
      return;
    default: return;
  }
}

bool TEmailThread::CopySelection() {
  // Cleared first, so a failed copy cannot leave the previous command's selection behind for a
  // later one. True means the copy ran on the main thread; the selection may still be empty.
  FSelectedIDs.clear();
  if (Panel() == nullptr) return false;
  // The list control is the main thread's; that thread stops this one before the
  // tab goes, and nothing runs there once termination began.
  return Synchronize([this] {
    if (IEmailPanel* Tab = Panel()) static_cast<void>(Tab->GetSelectedMsgIDs(FSelectedIDs));
  });
}

// --- Commands ----------------------------------------------------------------------------

void TEmailThread::HandleMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  const qint32 WID = AsID(aWParam);
  const qint32 LID = AsID(static_cast<quint64>(aLParam));
  IEmailPanel* Tab = Panel();
  IEmailDatabaseCalls* Manager = FManager;
  if (aMsg == EMAIL_RELOAD_HEADERS_MSG && (Tab == nullptr || Manager == nullptr)) {
    PostStatus(esReloadHeaders, LID & 0xFFFFFF);
    return;
  }
  if (aMsg == EMAIL_TASKDONE_MSG) {
    // Handled before the test for tab and manager. WID is the ID of the finished task here, not of
    // an account or folder.
    SetStatus(13);
    RemoveCheckTask(WID);
    return;
  }
  // Every other command needs the tab and its manager.
  if (Tab == nullptr || Manager == nullptr) return;
  switch (aMsg) {
    case EMAIL_LOAD_ACCOUNTS_MSG: {
      SetStatus(2);
      bool Changed = false;
      const bool Loaded = ReloadAccounts(Changed);
      // Handed over even when Changed is false: the tab asked for the list, whereas ReloadAndTell
      // passes it on only after a change.
      if (Loaded) Tab->SetEmailConfigList(FConfigList);
      PostToTab(EMAIL_ACCOUNTS_LOADED_MSG, Loaded ? 1 : 0, 0);
      break;
    }
    case EMAIL_SAVE_ACCOUNTS_MSG: {
      SetStatus(3);
      TFastObjectList<TEmailConfig> List;
      Tab->CopyToEmailConfigList(List);
      // FConfigList is left as it is. The next ReloadAccounts compares it with the store, takes
      // over the saved accounts and adjusts the IMAP threads.
      PostToTab(EMAIL_ACCOUNTS_SAVED_MSG, Manager->EMAIL_SetAccounts(&List) ? 1 : 0, 0);
      break;
    }
    case EMAIL_LOAD_FOLDERS_MSG: {
      SetStatus(2);
      // A list of this request's own: one the thread kept and filled again would
      // still share its items with the tab's copy, which the main thread changes.
      TEmailFolderArray Folders;
      const bool Loaded = Manager->EMAIL_GetFolders(Folders);
      if (Loaded) Tab->SetEmailFolderArray(Folders);
      PostToTab(EMAIL_FOLDERS_LOADED_MSG, Loaded ? 1 : 0, 0);
      break;
    }
    case EMAIL_LOAD_HEADERS_MSG:
    case EMAIL_RELOAD_HEADERS_MSG: {
      SetStatus(4);
      // LID packs two values: the account in the low 24 bits and the sort order in the high 8.
      // 0x0200000A gives account 10 and order 2. The shift is done unsigned, so a negative LID
      // such as 0x80000005 gives order 128 and account 5. An account ID above 0xFFFFFF would not
      // fit.
      const qint32 Account = LID & 0xFFFFFF;
      const int Order = static_cast<int>((static_cast<quint32>(LID) >> 24) & 0xFF);
      const bool Reload = aMsg == EMAIL_RELOAD_HEADERS_MSG;
      const auto Local = [&] {
        // The filter is read when the command runs, not when it was posted, so a change made
        // meanwhile takes effect.
        Tab->CopyToFilterParameters(FFilterParameters);
        TEmailHeaderInfoArray Headers;
        if (Manager->EMAIL_GetHeaders(WID, Order, Headers, FFilterParameters)) {
          Tab->SetHeaderArray(WID, Headers);
          PostToTab(Reload ? EMAIL_HEADERS_RELOADED_MSG : EMAIL_HEADERS_LOADED_MSG, aWParam, AsLParam(Account));
        } else {
          PostStatus(Reload ? esReloadHeaders : esLoadHeaders, Account);
        }
      };
      // A reload always reads the store, for an IMAP account as well.
      if (Reload) {
        Local();
      } else {
        Decide(Account, aMsg, aWParam, aLParam, esLoadHeaders, Local);
      }
      break;
    }
    case EMAIL_GET_MESSAGE_MSG: LoadMessage(WID, LID); break;
    case EMAIL_MOVE_MESSAGE_MSG: {
      SetStatus(6);
      // The message names folders only, so the account comes from the folder in LID. If that
      // yields no known account, Decide posts the failure code and nothing is moved.
      const qint32 Account = Manager->EMAIL_GetFolderAccountID(LID);
      Decide(Account, aMsg, aWParam, aLParam, esMoveMessages, [&] {
        if (CopySelection() && Manager->EMAIL_MoveMessage(WID, LID, FSelectedIDs)) {
          PostToTab(EMAIL_MESSAGE_MOVED_MSG, AsWParam(Account), 0);
        } else {
          PostStatus(esMoveMessages, Account);
        }
      });
      break;
    }
    case EMAIL_ARCHIVE_MSG:
      SetStatus(6);
      Decide(LID, aMsg, aWParam, aLParam, esArchive, [&] {
        if (CopySelection() && Manager->EMAIL_ArchiveMessages(LID, WID, FSelectedIDs)) {
          PostToTab(EMAIL_ARCHIVED_MSG, AsWParam(LID), 0);
        } else {
          PostStatus(esArchive, LID);
        }
      });
      break;
    case EMAIL_EMPTY_FOLDER_MSG:
      // Always the store, for an IMAP account as well.
      SetStatus(7);
      if (Manager->EMAIL_EmptyFolder(WID)) {
        PostToTab(EMAIL_FOLDER_EMPTIED_MSG, static_cast<win::WPARAM>(aLParam), 0);
      } else {
        PostStatus(esEmptyFolder, LID);
      }
      break;
    case EMAIL_DELETE_MESSAGE_MSG: {
      SetStatus(8);
      const qint32 Account = Manager->EMAIL_GetFolderAccountID(LID);
      Decide(Account, aMsg, aWParam, aLParam, esDeleteMessages, [&] {
        bool Deleted = false;
        if (CopySelection()) {
          // Nothing selected and no message named: nothing to delete, and the tab
          // must hear that the command did not happen.
          if (!FSelectedIDs.isEmpty()) {
            // A selection wins over the message named in WID. With WID 7 and messages 3 and 4
            // selected, 3 and 4 are deleted and 7 stays; with nothing selected, 7 is deleted.
            Deleted = Manager->EMAIL_DeleteMessage(FSelectedIDs);
          } else if (WID > 0) {
            Deleted = Manager->EMAIL_DeleteMessage(WID);
          }
        }
        if (Deleted) {
          PostToTab(EMAIL_MESSAGE_DELETED_MSG, AsWParam(Account), 0);
        } else {
          PostStatus(esDeleteMessages, Account);
        }
      });
      break;
    }
    case EMAIL_TRASH_MESSAGE_MSG: {
      SetStatus(9);
      const qint32 Account = Manager->EMAIL_GetFolderAccountID(LID);
      Decide(Account, aMsg, aWParam, aLParam, esTrashMessages, [&] {
        if (CopySelection() && Manager->EMAIL_TrashMessage(WID, FSelectedIDs)) {
          PostToTab(EMAIL_MESSAGE_TRASHED_MSG, AsWParam(Account), 0);
        } else {
          PostStatus(esTrashMessages, Account);
        }
      });
      break;
    }
    case EMAIL_DELETE_FOLDER_MSG:
      SetStatus(10);
      Decide(LID, aMsg, aWParam, aLParam, esDeleteFolder, [&] {
        if (Manager->EMAIL_DeleteFolder(WID, LID)) {
          PostToTab(EMAIL_FOLDER_DELETED_MSG, AsWParam(LID), 0);
        } else {
          PostStatus(esDeleteFolder, LID);
        }
      });
      break;
    case EMAIL_TRASH_FOLDER_MSG:
      SetStatus(11);
      Decide(LID, aMsg, aWParam, aLParam, esTrashFolder, [&] {
        if (Manager->EMAIL_TrashFolder(WID, LID)) {
          PostToTab(EMAIL_FOLDER_TRASHED_MSG, AsWParam(LID), 0);
        } else {
          PostStatus(esTrashFolder, LID);
        }
      });
      break;
    case EMAIL_RENAME_FOLDER_MSG:
      SetStatus(14);
      Decide(LID, aMsg, aWParam, aLParam, esRenameFolder, [&] {
        QString OldName;
        QString NewName;
        // The command carries numbers only, so the new name is fetched from the tab now. OldName
        // is filled by the same call but the store does not need it.
        if (Tab->GetRenameFolderInfo(WID, OldName, NewName) && Manager->EMAIL_RenameFolder(WID, NewName)) {
          PostToTab(EMAIL_FOLDER_RENAMED_MSG, AsWParam(LID), 0);
        } else {
          PostStatus(esRenameFolder, LID);
        }
      });
      break;
    case EMAIL_ADD_FOLDER_MSG:
      SetStatus(15);
      Decide(LID, aMsg, aWParam, aLParam, esAddFolder, [&] {
        QString Name;
        if (Tab->GetAddFolderInfo(WID, LID, Name) && Manager->EMAIL_AddFolder(WID, LID, Name)) {
          PostToTab(EMAIL_FOLDER_ADDED_MSG, AsWParam(LID), 0);
        } else {
          PostStatus(esAddFolder, LID);
        }
      });
      break;
    case EMAIL_MOVE_FOLDER_MSG: {
      SetStatus(16);
      const qint32 Account = Manager->EMAIL_GetFolderAccountID(WID);
      const auto Local = [&] {
        if (Manager->EMAIL_MoveFolder(WID, LID)) {
          PostToTab(EMAIL_FOLDER_MOVED_MSG, AsWParam(Account), 0);
        } else {
          PostStatus(esMoveFolder, Account);
        }
      };
      // A folder of no account is moved in the store.
      if (Account <= 0) {
        // Decide would report a failure here, since FindAccountIndex finds no account for an ID of
        // 0 or less.
        Local();
      } else {
        Decide(Account, aMsg, aWParam, aLParam, esMoveFolder, Local);
      }
      break;
    }
    case EMAIL_TOGGLE_FLAG_MSG:
      SetStatus(19);
      // An unknown account still answers: the tab's task for it must end.
      if (FindAccountIndex(WID) < 0) {
        PostStatus(esToggleFlag, WID);
        break;
      }
      Decide(WID, aMsg, aWParam, aLParam, esToggleFlag, [&] {
        if (CopySelection() && Manager->EMAIL_ToggleMessageFlags(LID, FSelectedIDs)) {
          PostToTab(EMAIL_FLAG_TOGGLED_MSG, AsWParam(WID), 0);
        } else {
          PostStatus(esToggleFlag, WID);
        }
      });
      break;
    case EMAIL_UNREAD_COUNT_MSG: {
      SetStatus(20);
      int Count = 0;
      if (Manager->EMAIL_UnReadCount(WID, Count)) PostToTab(EMAIL_UNREAD_COUNTED_MSG, aWParam, AsLParam(Count));
      break;
    }
    case EMAIL_UPDATE_EXTRAFLAGS_MSG:
      SetStatus(16);
      static_cast<void>(Manager->EMAIL_UpdateFolderExtraFlags(WID, LID));
      break;
    case EMAIL_IMAP_TOGGLE_MSG:
      // Sent without Decide, which would run the local branch for an account that is not
      // connected. A thread without a connection has to receive this command as well.
      if (!ForwardToIMAPThread(WID, aMsg, 0, 0)) PostStatus(esToggleConnection, WID);
      break;
    case EMAIL_IMAP_GET_FOLDERS_MSG:
      if (!ForwardToIMAPThread(WID, aMsg, 0, 0)) PostStatus(esGetServerFolders, WID);
      break;
    case EMAIL_CHECK_ACCOUNT_MSG: CheckAccounts(static_cast<qint32>(aLParam)); break;
    case SIGNATURES_LOAD_MSG: {
      SetStatus(17);
      // A list of this request's own, as for the folders.
      TSignatureInfoArray Signatures;
      if (FSignatures->Signatures_GetSignatureInfoArray(Signatures)) {
        Tab->CopyFromSignatureInfoArray(Signatures);
        PostToTab(SIGNATURES_LOADED_MSG, 0, 0);
      } else {
        PostStatus(esLoadSignatures, 0);
      }
      break;
    }
    case SIGNATURES_SAVE_MSG: {
      SetStatus(18);
      TSignatureInfoArray Signatures;
      if (Tab->CopyToSignatureInfoArray(Signatures) && FSignatures->Signatures_SetSignatureInfoArray(Signatures)) {
        PostToTab(SIGNATURES_SAVED_MSG, 0, 0);
      } else {
        PostStatus(esSaveSignatures, 0);
      }
      break;
    }
    default: break;
  }
}

void TEmailThread::LoadMessage(qint32 aMessageID, qint32 aAccountID) {
  SetStatus(5);
  // The accounts are reloaded first, so the choice between store and IMAP thread rests on the
  // current account type and threads.
  if (!ReloadAndTell()) {
    PostStatus(esLoadMessage, aAccountID);
    return;
  }
  SetStatus(5);
  const int Index = FindAccountIndex(aAccountID);
  const bool IMAPAccount = Index >= 0 && FConfigList[Index]->Incoming.acctype == EMAIL_ACCTYPE_IMAP;
  // The forwarded command is rebuilt with an LPARAM of 0: the IMAP thread gets the message ID
  // without the account ID. For an IMAP account the lambda runs only when it is not connected,
  // hence the separate failure code for a stored message.
  Decide(aAccountID, EMAIL_GET_MESSAGE_MSG, AsWParam(aMessageID), 0, esLoadMessage, [&] {
    IEmailPanel* Tab = Panel();
    if (Tab == nullptr) return;
    FMessage = std::make_unique<TArticle>();
    int SignatureID = 0;
    if (!FManager->EMAIL_GetMessage(aMessageID, *FMessage, SignatureID, true)) {
      PostStatus(IMAPAccount ? esLoadStoredMessage : esLoadMessage, aAccountID);
      return;
    }
    // A refused message stays here until the next load or the end of the thread.
    if (Tab->SetMessage(FMessage, aMessageID, SignatureID, EMAIL_READ_STATE_FLAG)) {
      // Leaves FMessage empty whether or not SetMessage has already taken the object out of it.
      FMessage.reset();
      PostToTab(EMAIL_MESSAGE_LOADED_MSG, AsWParam(aAccountID), AsLParam(aMessageID));
    } else {
      PostStatus(esLoadMessage, aAccountID);
    }
  });
}

// --- Checks ------------------------------------------------------------------------------

void TEmailThread::CheckAccounts(qint32 aAccountID) {
  SetStatus(12);
  if (Panel() == nullptr || !ReloadAndTell()) return;
  SetStatus(12);
  if (FConfigList.Count() == 0) {
    // With no accounts no check will ever report back, so the tab gets its answer here.
    PostToTab(EMAIL_NEWMSGS_MSG, 0, 0);
    return;
  }
  // A negative ID checks the accounts one after another, a positive one just that account; 0
  // matches none and ends at the lookup below.
  if (aAccountID < 0) {
    for (int I = 0; I < FConfigList.Count(); ++I) {
      const TEmailConfig& Config = *FConfigList[I];
      if (Config.Incoming.acctype != EMAIL_ACCTYPE_POP3 && Config.Incoming.acctype != EMAIL_ACCTYPE_IMAP) continue;
      // The first failure ends the walk: later accounts are not checked.
      if (!CheckOne(Config)) {
        PostStatus(esCheckAccount, Config.ID);
        return;
      }
    }
    return;
  }
  const int Index = FindAccountIndex(aAccountID);
  if (Index < 0) return;
  const TEmailConfig& Config = *FConfigList[Index];
  if (Config.Incoming.acctype != EMAIL_ACCTYPE_POP3 && Config.Incoming.acctype != EMAIL_ACCTYPE_IMAP) return;
  if (!CheckOne(Config)) PostStatus(esCheckAccount, aAccountID);
}

bool TEmailThread::CheckOne(const TEmailConfig& aConfig) {
  // The IMAP thread does its own check, connected or not, so no pool task is made.
  if (aConfig.Incoming.acctype == EMAIL_ACCTYPE_IMAP)
    return ForwardToIMAPThread(aConfig.ID, EMAIL_CHECK_ACCOUNT_MSG, 0, 0);
  IEmailPanel* Tab = Panel();
  if (Tab == nullptr) return false;
  auto Task = std::make_unique<TEmailResourceElement>(FTasks->GetNextResourceID(), FTasks->ResourceManagerLink());
  Task->SetConfig(aConfig);
  // On failure the task is freed on return; it was neither listed nor queued.
  if (!Task->AddTabContentsPanel(Tab, OWNER_TYPE_EMAILPANEL)) return false;
  // The move below empties Task, so the pointer is taken first. It stays valid when the vector
  // grows, because only the owning pointers are moved, not the task. FResourceList owns the task
  // while the pool works on it.
  TEmailResourceElement* Queued = Task.get();
  // A task whose queuing failed stays listed until the thread goes.
  FResourceList.push_back(std::move(Task));
  return FManager->EMAIL_CheckAccount(Queued);
}

void TEmailThread::RemoveCheckTask(qint32 aTaskID) {
  for (auto It = FResourceList.rbegin(); It != FResourceList.rend(); ++It) {
    if ((*It)->ID() != aTaskID) continue;
    // Once termination has begun the task stays listed, and the destructor releases it.
    if (Panel() == nullptr || FTasks == nullptr) return;
    FTasks->RemoveResourceFromPending(aTaskID);
    (*It)->StopThreadUsage(false);
    // erase needs a forward iterator, and base() of a reverse iterator points one element past it.
    // Stepping on first corrects that: for the last of three tasks It.base() is end(), while
    // std::next(It).base() is the third task.
    FResourceList.erase(std::next(It).base());
    return;
  }
}

// --- The tab's calls ---------------------------------------------------------------------

void TEmailThread::QuitAllThreads() {
  const std::lock_guard Guard(FThreadListLock);
  // Every thread is told to stop before any is waited for, so they shut down side by side and not
  // one after another.
  for (const auto& Thread : FThreadList) {
    Thread->TerminateAndDisconnect();
    static_cast<void>(win::PostThreadMessage(Thread->ThreadID(), win::WM_QUIT, 0, 0));
  }
  FQuitBatches.clear();
  // 150 threads give batches of 64, 64 and 22, so this stage waits 9000 ms at most. An empty list
  // gives no batch, as when the destructor calls this again after the tab did.
  for (std::size_t First = 0; First < FThreadList.size(); First += kBatchSize) {
    const std::size_t Last = std::min(FThreadList.size(), First + kBatchSize);
    std::vector<win::TWaitable*> Batch;
    for (std::size_t I = First; I < Last; ++I) Batch.push_back(&FThreadList[I]->Handle());
    FQuitBatches.push_back(static_cast<int>(Batch.size()));
    // Waits for the whole batch. A timeout is not an error: the joins below have no time limit and
    // take care of threads still running.
    static_cast<void>(win::WaitForMultipleObjects(Batch, true, kBatchWaitMs));
  }
  // Joined before they are freed: a thread still in a call to the main thread
  // finishes it here (it answers No and touches nothing once terminated).
  for (auto& Thread : FThreadList) Thread->WaitFor();
  FThreadList.clear();
}

void TEmailThread::CancelTask(qint32 aAccountID) {
  const std::lock_guard Guard(FThreadListLock);
  // Sets a flag instead of posting a command, which would wait in the queue behind the work it is
  // meant to stop.
  if (TIMAPThread* Thread = FindIMAPThread(aAccountID)) Thread->SetCancelTask(true);
}

bool TEmailThread::SupportsGmailExtensions(qint32 aAccountID) {
  const std::lock_guard Guard(FThreadListLock);
  TIMAPThread* Thread = FindIMAPThread(aAccountID);
  return Thread != nullptr && Thread->SupportsGmailExtensions();
}

std::unique_ptr<TIMAPThread> TEmailThread::RemoveIMAPThread(qint32 aAccountID) {
  const std::lock_guard Guard(FThreadListLock);
  for (auto It = FThreadList.begin(); It != FThreadList.end(); ++It) {
    if ((*It)->ConfigID() != aAccountID) continue;
    // Moved out before the erase, which would otherwise destroy the thread object while it may be
    // running. As long as the account stays an IMAP account in FConfigList, the next
    // SyncIMAPThreads starts a new thread for it.
    std::unique_ptr<TIMAPThread> Result = std::move(*It);
    FThreadList.erase(It);
    return Result;
  }
  return nullptr;
}

int TEmailThread::IMAPThreadCount() {
  const std::lock_guard Guard(FThreadListLock);
  return static_cast<int>(FThreadList.size());
}

std::vector<int> TEmailThread::LastQuitBatches() {
  const std::lock_guard Guard(FThreadListLock);
  // Returns a copy made under the lock, so a later QuitAllThreads does not change what the caller
  // holds.
  return FQuitBatches;
}
