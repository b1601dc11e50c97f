/*
 * Runs the message loop of one composer tab's worker: each posted command is handled in turn, and
 * its result goes back to the tab as a posted message. The message content is pulled from the
 * panel when a command runs, while accounts and folders come from the e-mail database calls.
 * Loading and saving finish within one command. Sending spans several turns of the loop:
 * SendMessage queues a task and returns, and progress and completion arrive later as messages
 * carrying the task's id. FPostRscElement holds that task between turns, and FreePostRscElement
 * ends it.
 */
#include "editors/composers/uEmailMsgEditorThread.h"

#include <exception>

#include "editors/composers/uComposersLog.h"
#include "editors/composers/uEmailMsgEditorThreadLink.h"
#include "editors/composers/uMsgEditorMessages.h"
#include "foundation/uEmailConfig.h"
#include "foundation/uMailHelpers.h"
#include "mail/uArticle.h"
#include "mail/uEmailPostResourceElement.h"
#include "platform/win/Messages.h"
#include "resources/elements/uOwnerInfo.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "service/manager/uResourceTasks.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/messages/uEmailFolderTypes.h"

namespace {

// The read mark every stored copy of an own message carries.
constexpr int kReadFlag = 0x20;

}  // namespace

TEmailMsgEditorThread::TEmailMsgEditorThread(IEmailMsgEditorThreadPanel* aControl)
    : TMsgEditorThreadBase(aControl) {}

// The thread has to stop first: its loop uses FPostRscElement, so freeing the task while a command
// still runs would pull it away from under that command.
TEmailMsgEditorThread::~TEmailMsgEditorThread() {
  StopAndWait();
  FreePostRscElement();
}

void TEmailMsgEditorThread::Execute() {
  win::MSG Msg{};
  // Peeking makes Windows create this thread's message queue. It must happen before the ready
  // message goes out, because commands posted to a thread without a queue are lost.
  static_cast<void>(win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE));
  FStatus.store(kComposerThreadIdle);
  static_cast<void>(PostToPanel(MSGEDITOR_THREAD_READY_MSG, 0, 0));
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    // Terminate may be called while GetMessage is waiting, so the flag is tested again and a
    // command fetched after it is dropped.
    if (Terminated()) break;
    try {
      switch (Msg.message) {
        case MSGEDITOR_LOAD_ACCOUNTS_MSG: LoadAccounts(); break;
        case MSGEDITOR_SEND_MSG: SendMessage(); break;
        case POST_TASK_DONE_MSG: SendCompleted(static_cast<quint32>(Msg.wParam)); break;
        case POST_TASK_STATUS_MSG:
          SendProgress(static_cast<quint32>(Msg.wParam), static_cast<int>(Msg.lParam));
          break;
        case MSGEDITOR_STOP_MSG: StopSending(); break;
        case MSGEDITOR_SAVE_DRAFT_MSG:
          StoreMessage(EMAIL_FOLDER_DRAFT, kSavedDraft, kComposerErrorDraft, false);
          break;
        case MSGEDITOR_SAVE_TEMPLATE_MSG:
          StoreMessage(EMAIL_FOLDER_TEMPLATE, kSavedTemplate, kComposerErrorTemplate, true);
          break;
        case MSGEDITOR_SAVE_FILE_MSG: SaveToFile(); break;
        default: break;
      }
    } catch (const std::exception& E) {
      // The try block sits inside the loop, so a standard exception ends only the command that
      // threw it and the next message is still served.
      qCWarning(lcComposers) << "the composer thread failed on message" << Msg.message << ":" << E.what();
    }
    FStatus.store(kComposerThreadIdle);
    win::DispatchMessage(Msg);
  }
}

void TEmailMsgEditorThread::LoadAccounts() {
  FStatus.store(kComposerThreadQueuing);
  TDownloadManager* Manager = DownloadManager();
  IEmailMsgEditorThreadPanel* Tab = Panel();
  if (Manager == nullptr || Tab == nullptr) return;
  TFastObjectList<TEmailConfig> Accounts;
  // The panel receives the list before the loaded message is posted, so the accounts are in place
  // when the main thread handles that message. The local list dies on return.
  if (EmailDatabaseCalls(Manager)->EMAIL_GetAccounts(Accounts)) {
    Tab->SetEmailConfigList(&Accounts);
    static_cast<void>(PostToPanel(MSGEDITOR_ACCOUNTS_LOADED_MSG, 0, 0));
  } else {
    static_cast<void>(PostToPanel(MSGEDITOR_ERROR_MSG, kComposerErrorAccount, 0));
  }
}

void TEmailMsgEditorThread::SendMessage() {
  FStatus.store(kComposerThreadQueuing);
  TDownloadManager* Manager = DownloadManager();
  IEmailMsgEditorThreadPanel* Tab = Panel();
  if (Manager == nullptr || Tab == nullptr) return;
  // At most one send task is held, so one left from an earlier send is withdrawn and freed before
  // the new one is made.
  FreePostRscElement();
  auto Element = std::make_unique<TEmailPostResourceElement>(ResourceTasks(Manager)->GetNextResourceID(), Manager);
  // The task reports to this thread through the panel's worker-thread id.
  static_cast<void>(Element->AddTabContentsPanel(Tab, OWNER_TYPE_EDITORPANEL));
  TEmailConfig Account;
  // The record is copied first, and the account is read only if that worked. On either failure the
  // task is still local and is freed on return, before the service has been given it.
  if (!Tab->CopyToRscElement(*Element) || !EmailDatabaseCalls(Manager)->EMAIL_GetAccount(Tab->ConfigID(), Account)) {
    static_cast<void>(PostToPanel(MSGEDITOR_ERROR_MSG, kComposerErrorAccount, 0));
    return;
  }
  Element->SetConfig(Account);
  FPostRscElement = std::move(Element);
  // The service gets a plain pointer while ownership stays in FPostRscElement, so the task must
  // outlive its use there. If queuing fails, it is freed at once and the tab is told.
  if (!EmailDatabaseCalls(Manager)->EMAIL_SendMessage(FPostRscElement.get())) {
    FreePostRscElement();
    static_cast<void>(PostToPanel(MSGEDITOR_ERROR_MSG, kComposerErrorQueue, 0));
  }
}

// The id check discards late messages of an earlier task: if task 41 was stopped and 42 is now
// held, a done message for 41 changes nothing. A matching one posts a single answer and then frees
// the task.
void TEmailMsgEditorThread::SendCompleted(quint32 aResourceID) {
  FStatus.store(kComposerThreadCompleting);
  IEmailMsgEditorThreadPanel* Tab = Panel();
  if (Tab == nullptr || !FPostRscElement || static_cast<quint32>(FPostRscElement->ID()) != aResourceID) return;
  switch (FPostRscElement->SendOutcome()) {
    case TEmailSendOutcome::soSentAndFiled: static_cast<void>(PostToPanel(MSGEDITOR_SENT_MSG, 0, 0)); break;
    case TEmailSendOutcome::soSentNotFiled:
      static_cast<void>(PostToPanel(MSGEDITOR_ERROR_MSG, kComposerErrorNotFiled, 0));
      break;
    default:
      // The response text is handed over before the error is posted, so it is there when the tab
      // handles the error, and before the task that holds it is freed.
      Tab->SetResponseText(FPostRscElement->ResponseText);
      static_cast<void>(PostToPanel(MSGEDITOR_ERROR_MSG, kComposerErrorRefused, 0));
      break;
  }
  FreePostRscElement();
}

void TEmailMsgEditorThread::SendProgress(quint32 aResourceID, int aProgress) {
  FStatus.store(kComposerThreadProgress);
  if (Terminated() || !FPostRscElement || static_cast<quint32>(FPostRscElement->ID()) != aResourceID) return;
  static_cast<void>(PostToPanel(MSGEDITOR_PROGRESS_MSG, static_cast<win::WPARAM>(aProgress), 0));
}

void TEmailMsgEditorThread::StopSending() {
  FStatus.store(kComposerThreadStopping);
  if (Terminated()) return;
  // A stopped task tells nobody, so the thread answers for it: the tab's send
  // bit is cleared and the task leaves every fetch thread before it is freed.
  FreePostRscElement();
  // This is posted even when no task was held, so a stop command always gets its answer unless the
  // thread is terminating.
  static_cast<void>(PostToPanel(MSGEDITOR_ERROR_MSG, kComposerErrorStopped, 0));
}

// Does nothing without a task, so callers need not check. The order matters: the task leaves the
// pending list, then the threads using it, and only then is it destroyed.
void TEmailMsgEditorThread::FreePostRscElement() {
  if (!FPostRscElement) return;
  if (TDownloadManager* Manager = DownloadManager())
    ResourceTasks(Manager)->RemoveResourceFromPending(FPostRscElement->ID());
  FPostRscElement->StopThreadUsage(false);
  FPostRscElement.reset();
}

// Drafts and templates share this path. A draft whose record has stored id 17 updates message 17,
// and one with id 0 is inserted; a template is inserted even when the id is 17.
void TEmailMsgEditorThread::StoreMessage(int aFolderType, int aSuccessKind, int aErrorCode, bool aAlwaysInsert) {
  FStatus.store(kComposerThreadSaving);
  TDownloadManager* Manager = DownloadManager();
  IEmailMsgEditorThreadPanel* Tab = Panel();
  if (Manager == nullptr || Tab == nullptr) return;
  TArticle Message;
  qint32 ArticleID = 0;
  qint32 SignatureID = 0;
  QString SaveFileName;
  QString URI;
  TEmailConfig Account;
  if (!Tab->CopyToArticle(Message, ArticleID, SignatureID, SaveFileName, URI) ||
      !EmailDatabaseCalls(Manager)->EMAIL_GetAccount(Tab->ConfigID(), Account)) {
    static_cast<void>(PostToPanel(MSGEDITOR_ERROR_MSG, kComposerErrorAccount, 0));
    return;
  }
  // The read bit is added to whatever flags the message yields, so 0x01 becomes 0x21.
  const int Flags = GetArticleFlags(&Message, Account.FlagsCfg) | kReadFlag;
  const int FolderID = EmailDatabaseCalls(Manager)->EMAIL_GetFolderID(Account.ID, aFolderType);
  bool Stored = false;
  // Without a valid folder id nothing is written, Stored stays false and the caller's error code
  // is posted.
  if (FolderID > 0) {
    if (!aAlwaysInsert && ArticleID > 0) {
      Stored = EmailDatabaseCalls(Manager)->EMAIL_UpdateMessage(Message, ArticleID, FolderID, Flags, SignatureID);
    } else {
      bool Exists = false;
      Stored = EmailDatabaseCalls(Manager)->EMAIL_InsertMessage(Message, FolderID, Flags, SignatureID, Exists);
    }
  }
  // The first parameter reaches the panel's Saved as aClose: 1 here, 0 after a save to a file.
  static_cast<void>(Stored ? PostToPanel(MSGEDITOR_SAVED_MSG, 1, aSuccessKind)
                           : PostToPanel(MSGEDITOR_ERROR_MSG, static_cast<win::WPARAM>(aErrorCode), 0));
}

void TEmailMsgEditorThread::SaveToFile() {
  FStatus.store(kComposerThreadSaving);
  IEmailMsgEditorThreadPanel* Tab = Panel();
  if (DownloadManager() == nullptr || Tab == nullptr) return;
  TArticle Message;
  qint32 ArticleID = 0;
  qint32 SignatureID = 0;
  QString SaveFileName;
  QString URI;
  if (!Tab->CopyToArticle(Message, ArticleID, SignatureID, SaveFileName, URI)) {
    static_cast<void>(PostToPanel(MSGEDITOR_ERROR_MSG, kComposerErrorAccount, 0));
    return;
  }
  // An empty name is refused before any write is tried, and both cases report the same error.
  if (SaveFileName.isEmpty() || !WriteMessageFile(Message, SaveFileName)) {
    static_cast<void>(PostToPanel(MSGEDITOR_ERROR_MSG, kComposerErrorFile, 0));
    return;
  }
  static_cast<void>(PostToPanel(MSGEDITOR_SAVED_MSG, 0, kSavedFile));
}
