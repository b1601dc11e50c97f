/*
 * Runs the folder selector's database commands one at a time from a thread message queue. Execute
 * takes a message, looks it up in the command table, lets RunCommand do the work and posts the
 * paired reply with a success flag to the dialog's window. Data other than a folder ID to delete
 * passes through the dialog's copy methods, which do their own locking. The owner must see
 * WaitForQueue succeed before posting, and must join the thread before the dialog goes away.
 */
#include "news/ui/uFeedFolderSelectorThread.h"

#include <QDeadlineTimer>
#include <QThread>
#include <exception>

#include "news/feeds/uFeedMessages.h"
#include "news/feeds/uFeedsLog.h"
#include "platform/win/Messages.h"
#include "service/manager/uFeedsDatabaseCalls.h"
#include "storage/messages/uMessageDBMessages.h"

namespace {

// Each command with its reply.
struct TSelectorCommand {
  win::UINT Msg;
  win::UINT Reply;
};
// A new command needs a row here, a case in RunCommand and a case for its reply in the dialog's
// WndProc. A message without a row is never run or answered.
constexpr TSelectorCommand kCommands[] = {
    {FEED_LOAD_FOLDERS_MSG, FEED_FOLDERS_LOADED_MSG},
    {FEEDSDB_SAVE_SUBSCRIPTION_MSG, FEEDSDB_SUBSCRIPTION_SAVED_MSG},
    {FEED_DELETE_FOLDER_MSG, FEED_FOLDER_DELETED_MSG},
    {FEED_ADD_FOLDER_MSG, FEED_FOLDER_ADDED_MSG},
    {FEED_EDIT_FOLDER_MSG, FEED_FOLDER_EDITED_MSG},
};

const TSelectorCommand* FindCommand(win::UINT aMsg) {
  for (const TSelectorCommand& Command : kCommands)
    if (Command.Msg == aMsg) return &Command;
  return nullptr;
}

}  // namespace

// The window handle is read here, on the creating thread, and kept as the reply address for when
// the control pointer yields none.
TFeedFolderSelectorThread::TFeedFolderSelectorThread(TDownloadManager* aDownloadManagerObj,
                                                     IFeedFolderSelectorDialog* aControl)
    : TBaseThread(true),
      FDownloadManagerObj(aDownloadManagerObj),
      FWinControl(aControl),
      FCompHandle(aControl != nullptr ? aControl->Handle() : 0) {}

TFeedFolderSelectorThread::~TFeedFolderSelectorThread() { StatusCS.MarkDestroyed(); }

int TFeedFolderSelectorThread::Status() {
  const TCSGuard Guard(&StatusCS);
  return Guard ? FStatus : FEED_SELECTOR_THREAD_IDLE;
}

void TFeedFolderSelectorThread::SetStatus(int aValue) {
  const TCSGuard Guard(&StatusCS);
  if (Guard) FStatus = aValue;
}

// Polls every 200 microseconds. The flag is never cleared, so later calls return true at once.
bool TFeedFolderSelectorThread::WaitForQueue(int aTimeoutMs) {
  const QDeadlineTimer Deadline(aTimeoutMs);
  while (!FQueueReady.load()) {
    if (Deadline.hasExpired()) return false;
    QThread::usleep(200);
  }
  return true;
}

// Clearing the pointer makes RunCommand refuse further commands. One that has already loaded it
// goes on using the dialog, which is why the owner still has to wait.
void TFeedFolderSelectorThread::BeforeTerminate() {
  FWinControl.store(nullptr);
  TBaseThread::BeforeTerminate();
}

// Once termination has begun nothing is posted, so a command finishing during shutdown goes
// unanswered.
bool TFeedFolderSelectorThread::SendCompMessage(win::UINT aMsg, bool aDone) {
  if (Terminated()) return false;
  IFeedFolderSelectorDialog* Control = FWinControl.load();
  const win::HWND Window = Control != nullptr && Control->Handle() != 0 ? Control->Handle() : FCompHandle;
  return Window != 0 && win::PostMessage(Window, aMsg, aDone ? 1 : 0, 0);
}

// Each step runs only if the one before succeeded: a failed folder query leaves the dialog's tree
// untouched, and a refused copy never reaches the database.
bool TFeedFolderSelectorThread::RunCommand(win::UINT aMsg, win::WPARAM aWParam) {
  IFeedFolderSelectorDialog* Control = FWinControl.load();
  TDownloadManager* Manager = FDownloadManagerObj;
  if (Terminated() || Control == nullptr || Manager == nullptr) return false;
  switch (aMsg) {
    case FEED_LOAD_FOLDERS_MSG: {
      TFeedFolder Root;
      return FeedsDatabaseCalls(Manager)->Feeds_GetAllFolders(Root, false) && Control->CopyFromFolder(Root);
    }
    case FEEDSDB_SAVE_SUBSCRIPTION_MSG: {
      TFeedSubscription Subscription;
      InitFeedSubscription(Subscription);
      return Control->CopyFeedSubscription(Subscription) &&
             FeedsDatabaseCalls(Manager)->Feeds_InsertSubsciption(Subscription);
    }
    case FEED_DELETE_FOLDER_MSG:
      return FeedsDatabaseCalls(Manager)->Feeds_DeleteFolder(static_cast<int>(aWParam));
    case FEED_ADD_FOLDER_MSG: {
      QString Name;
      int ParentID = 0;
      return Control->CopyFolderInfo(Name, ParentID) && FeedsDatabaseCalls(Manager)->Feeds_AddFolder(Name, ParentID);
    }
    case FEED_EDIT_FOLDER_MSG: {
      QString Name;
      int ID = 0;
      return Control->CopyFolderInfo(Name, ID) && FeedsDatabaseCalls(Manager)->Feeds_EditFolder(Name, ID);
    }
    default:
      return false;
  }
}

void TFeedFolderSelectorThread::Execute() {
  win::MSG Msg{};
  // Peeking makes the system create this thread's message queue, without which PostThreadMessage
  // fails. It therefore has to come before FQueueReady is set.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  SetStatus(FEED_SELECTOR_THREAD_IDLE);
  FQueueReady.store(true);
  // GetMessage returns 0 for WM_QUIT, which ends the loop. Terminated is checked again after the
  // wait because it may have changed while the thread slept.
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    if (Terminated()) break;
    if (const TSelectorCommand* Command = FindCommand(Msg.message)) {
      SetStatus(FEED_SELECTOR_THREAD_BUSY);
      // Stays false if the command throws, so the dialog receives a failure reply.
      bool Done = false;
      // The thread body's boundary: a command that throws still gets its answer.
      try {
        Done = RunCommand(Msg.message, Msg.wParam);
      } catch (const std::exception& E) {
        qCWarning(lcFeeds).noquote() << QStringLiteral("folder selector command 0x%1 failed:").arg(Msg.message, 4, 16)
                                     << E.what();
      } catch (...) {
        qCWarning(lcFeeds).noquote() << QStringLiteral("folder selector command 0x%1 failed").arg(Msg.message, 4, 16);
      }
      SendCompMessage(Command->Reply, Done);
      SetStatus(FEED_SELECTOR_THREAD_IDLE);
    }
    win::DispatchMessage(Msg);
  }
}
