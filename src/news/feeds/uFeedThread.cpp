/*
 * Runs the feed tab's database commands on a thread of their own. Execute makes the message queue,
 * reports itself ready and then takes one posted command at a time: FindCommand gives its status
 * and failure code, Handle does the work through the store and the panel, and Reply posts the
 * outcome to the tab's window. Commands may be posted only once WaitForQueue has returned true, as
 * a thread without a queue cannot receive them. BeforeTerminate takes the panel away, and from
 * then on no new command reaches it.
 */
#include "news/feeds/uFeedThread.h"

#include <QDeadlineTimer>
#include <QThread>
#include <exception>

#include "foundation/uDateTime.h"
#include "i18n/uTranslations.h"
#include "news/feeds/uFeedFolderOPML.h"
#include "news/feeds/uFeedMessages.h"
#include "news/feeds/uFeedPanelLink.h"
#include "news/feeds/uFeedsLog.h"
#include "platform/win/Messages.h"
#include "service/manager/uFeedsDatabaseCalls.h"

namespace {

class TManagerCoordinatorStore final : public IFeedCoordinatorStore {
 public:
  explicit TManagerCoordinatorStore(IFeedsDatabaseCalls& aManager) : M(aManager) {}
  bool AutoDeleteItems() override { return M.Feeds_AutoDeleteItems(); }
  bool GetAllFolders(TFeedFolder& aRoot, bool aSubs) override { return M.Feeds_GetAllFolders(aRoot, aSubs); }
  bool SetAllFolders(TFeedFolder& aRoot) override { return M.Feeds_SetAllFolders(aRoot); }
  bool DeleteFeedSubscription(int aID) override { return M.Feeds_DeleteFeedSubscription(aID); }
  bool DeleteFolder(int aID) override { return M.Feeds_DeleteFolder(aID); }
  bool AddFolder(const QString& aName, int aParentID) override { return M.Feeds_AddFolder(aName, aParentID); }
  bool EditFolder(const QString& aName, int aID) override { return M.Feeds_EditFolder(aName, aID); }
  bool GetFeedItems(TFastList<TFeedItem>& aItems, int aID, int aOrder) override {
    return M.Feeds_GetFeedItems(aItems, aID, aOrder);
  }
  bool GetFeedItemContent(QString& aPage, int aID) override { return M.Feeds_GetFeedItemContent(aPage, aID); }
  bool ToggleMessageFlags(int aIndex, TIntegerDynArray& aSel) override {
    return M.Feeds_ToggleMessageFlags(aIndex, aSel);
  }
  bool GetArtFlags(TArticlesFlagsCfgArray& aRules) override { return M.Feeds_GetArtFlags(aRules); }
  bool SetArtFlags(TArticlesFlagsCfgArray& aRules) override { return M.Feeds_SetArtFlags(aRules); }
  bool MoveFolder(int aID, int aDest) override { return M.Feeds_MoveFolder(aID, aDest); }
  bool MoveFeed(int aID, int aDest) override { return M.Feeds_MoveFeed(aID, aDest); }
  bool DeleteItems(TIntegerDynArray& aSel) override { return M.Feeds_DeleteItems(aSel); }

 private:
  IFeedsDatabaseCalls& M;
};

// Ties a message to the status shown while it runs and to the code sent when it fails. A new
// command needs a row in the table and a case in Handle: without the row Execute passes it over,
// without the case it gets no answer.
struct TCommand {
  win::UINT Msg;
  int Status;
  int FailureCode;
};

// Every command with its status and failure code.
constexpr TCommand kCommands[] = {
    {FEED_LOAD_FOLDERS_MSG, FEED_THREAD_LOADING_FOLDERS, 1},
    {FEED_DELETE_SUBSCRIPTION_MSG, FEED_THREAD_DELETING_SUBSCRIPTION, 2},
    {FEED_DELETE_FOLDER_MSG, FEED_THREAD_DELETING_FOLDER, 3},
    {FEED_ADD_FOLDER_MSG, FEED_THREAD_ADDING_FOLDER, 4},
    {FEED_EDIT_FOLDER_MSG, FEED_THREAD_RENAMING_FOLDER, 5},
    {FEED_GET_ITEMS_MSG, FEED_THREAD_LOADING_ITEMS, 6},
    {FEED_GET_ITEM_CONTENT_MSG, FEED_THREAD_LOADING_ITEMS, 7},
    {FEED_TOGGLE_FLAGS_MSG, FEED_THREAD_TOGGLING_FLAG, 8},
    {FEED_SAVE_ARTFLAGS_MSG, FEED_THREAD_SAVING_LABELS, 9},
    {FEED_LOAD_ARTFLAGS_MSG, FEED_THREAD_LOADING_LABELS, 10},
    {FEED_MOVE_FOLDER_MSG, FEED_THREAD_MOVING, 11},
    {FEED_MOVE_SUBSCRIPTION_MSG, FEED_THREAD_MOVING, 12},
    {FEED_DELETE_ITEMS_MSG, FEED_THREAD_DELETING_ITEMS, 13},
    {FEED_EXPORT_OPML_MSG, FEED_THREAD_EXPORTING, 14},
    {FEED_IMPORT_OPML_MSG, FEED_THREAD_IMPORTING, 15},
};

// Returns null for a message that is no command. The rows are static, so the pointer stays valid.
const TCommand* FindCommand(win::UINT aMsg) {
  for (const TCommand& Command : kCommands)
    if (Command.Msg == aMsg) return &Command;
  return nullptr;
}

}  // namespace

std::unique_ptr<IFeedCoordinatorStore> ManagerFeedCoordinatorStore(TDownloadManager& aManager) {
  return std::make_unique<TManagerCoordinatorStore>(*FeedsDatabaseCalls(&aManager));
}

// The window handle and the translated folder name are fetched here, on the creating thread. The
// kept handle lets failure answers go out even after the panel pointer is gone.
TFeedThread::TFeedThread(IFeedPanel* aControl, IFeedCoordinatorStore* aStore)
    : TBaseThread(true),
      ImportFolderName(GlobalTranslations().GetItem(460)),
      FWinControl(aControl),
      FCompHandle(aControl != nullptr ? aControl->Handle() : 0),
      FStore(aStore) {}

TFeedThread::~TFeedThread() { StatusCS.MarkDestroyed(); }

int TFeedThread::Status() {
  const TCSGuard Guard(&StatusCS);
  // If the guard did not get the section, the answer is idle instead of an unprotected read.
  return Guard ? FStatus : FEED_THREAD_IDLE;
}

void TFeedThread::SetStatus(int aValue) {
  const TCSGuard Guard(&StatusCS);
  if (Guard) FStatus = aValue;
}

// Polls once a millisecond for the flag that Execute sets. With 0 a flag not yet set gives false
// at once; with -1 the deadline never expires.
bool TFeedThread::WaitForQueue(int aTimeoutMs) {
  const QDeadlineTimer Deadline(aTimeoutMs);
  while (!FQueueReady.load()) {
    if (Deadline.hasExpired()) return false;
    QThread::msleep(1);
  }
  return true;
}

bool TFeedThread::SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  if (Terminated()) return false;
  IFeedPanel* Control = FWinControl.load();
  // Asks the panel for its present window first and falls back to the one kept from the
  // constructor.
  const win::HWND Window = Control != nullptr && Control->Handle() != 0 ? Control->Handle() : FCompHandle;
  // True means only that the message was queued, not that the tab has handled it.
  return Window != 0 && win::PostMessage(Window, aMsg, aWParam, aLParam);
}

void TFeedThread::BeforeTerminate() {
  // Cleared ahead of the base class's step, so a command that starts from here on finds no panel.
  FWinControl.store(nullptr);
  TBaseThread::BeforeTerminate();
}

void TFeedThread::Execute() {
  win::MSG Msg{};
  // Windows creates a thread's message queue on the first call of this kind; PM_NOREMOVE takes
  // nothing out. It must come before the flag is set, or a waiting thread could post too early.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  FQueueReady.store(true);
  SetStatus(FEED_THREAD_IDLE);
  SendCompMessage(FEED_READY_MSG, 0, 0);
  // GetMessage blocks until something arrives and ends the loop on WM_QUIT.
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    // Commands still queued when the tab asked the thread to stop are dropped.
    if (Terminated()) break;
    const TCommand* Command = FindCommand(Msg.message);
    if (Command != nullptr) {
      SetStatus(Command->Status);
      // The thread body's boundary: a command that throws still gets its answer.
      try {
        // The result can be ignored, since FindCommand has already recognised the message.
        static_cast<void>(Handle(Msg.message, Msg.wParam, Msg.lParam));
      } catch (const std::exception& E) {
        qCWarning(lcFeeds).noquote() << QStringLiteral("feed command 0x%1 failed:").arg(Msg.message, 4, 16)
                                     << E.what();
        Reply(false, 0, 0, 0, Command->FailureCode);
      } catch (...) {
        qCWarning(lcFeeds).noquote() << QStringLiteral("feed command 0x%1 failed").arg(Msg.message, 4, 16);
        Reply(false, 0, 0, 0, Command->FailureCode);
      }
      SetStatus(FEED_THREAD_IDLE);
    }
    win::DispatchMessage(Msg);
  }
}

// Success has a message of its own for each command, while failures share FEED_ERROR_MSG with the
// code in wParam. If moving folder 7 fails, the tab gets wParam 11 and lParam 7.
void TFeedThread::Reply(bool aDone, win::UINT aReply, win::WPARAM aWParam, win::LPARAM aLParam, int aFailureCode,
                        win::LPARAM aFailureLParam) {
  if (aDone)
    SendCompMessage(aReply, aWParam, aLParam);
  else
    SendCompMessage(FEED_ERROR_MSG, static_cast<win::WPARAM>(aFailureCode), aFailureLParam);
}

void TFeedThread::CopySelection() {
  // Emptied first, so that if the call below does not run, the command works on no items instead
  // of the previous selection.
  FSelectedIDs.clear();
  // The selection belongs to the window thread; this thread waits meanwhile.
  static_cast<void>(Synchronize([this] {
    // Loaded again inside the call, because the tab may have closed while this thread was waiting
    // for the window thread.
    IFeedPanel* Control = FWinControl.load();
    if (!Terminated() && Control != nullptr) FSelectedIDs = Control->GetSelectedMsgIDs();
  }));
}

// False means an unknown message; a command that failed still returns true, as its answer has gone
// out through Reply.
bool TFeedThread::Handle(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  const TCommand* Command = FindCommand(aMsg);
  if (Command == nullptr) return false;
  const int Code = Command->FailureCode;
  // This copy serves the whole command, and BeforeTerminate clears only the shared pointer, so the
  // panel must stay alive until the command ends.
  IFeedPanel* Control = FWinControl.load();
  if (Terminated()) return true;
  // Without a tab every command still gets its failure answer (the kept window).
  if (Control == nullptr || FStore == nullptr) {
    Reply(false, 0, 0, 0, Code);
    return true;
  }
  const int ID = static_cast<int>(aWParam);
  switch (aMsg) {
    case FEED_LOAD_FOLDERS_MSG: {
      // Deletion comes first so that the tree is read from what is left. If it fails, the load is
      // skipped and the answer is code 1.
      bool Done = FStore->AutoDeleteItems();
      if (Done) {
        TFeedFolder Root;
        Done = FStore->GetAllFolders(Root, true) && Control->SetRootFolder(Root);
      }
      Reply(Done, FEED_FOLDERS_LOADED_MSG, 0, 0, Code);
      break;
    }
    case FEED_DELETE_SUBSCRIPTION_MSG:
      Reply(FStore->DeleteFeedSubscription(ID), FEED_SUBSCRIPTION_DELETED_MSG, aWParam, 0, Code);
      break;
    case FEED_DELETE_FOLDER_MSG:
      Reply(FStore->DeleteFolder(ID), FEED_FOLDER_DELETED_MSG, aWParam, 0, Code);
      break;
    case FEED_ADD_FOLDER_MSG: {
      QString Name;
      int ParentID = 0;
      // GetFolderInfo must run first, as it fills the name and parent id that AddFolder gets; when
      // it returns false the store is not touched.
      Reply(Control->GetFolderInfo(Name, ParentID) && FStore->AddFolder(Name, ParentID), FEED_FOLDER_ADDED_MSG, 0, 0,
            Code);
      break;
    }
    case FEED_EDIT_FOLDER_MSG: {
      QString Name;
      int FolderID = 0;
      Reply(Control->GetFolderInfo(Name, FolderID) && FStore->EditFolder(Name, FolderID), FEED_FOLDER_EDITED_MSG,
            aWParam, 0, Code);
      break;
    }
    case FEED_GET_ITEMS_MSG: {
      // Owns the loaded items and frees them at the end of the case; the panel keeps copies.
      TFastObjectList<TFeedItem> Items;
      TFeedHandOver HandOver = TFeedHandOver::Refused;
      // aLParam carries the sort order. HandOver stays Refused when the store fails, which gives
      // code 6 with lParam 0; a stale list gives code 6 with FEED_ERROR_STALE, so the tab can tell
      // the two apart.
      if (FStore->GetFeedItems(Items, ID, static_cast<int>(aLParam))) HandOver = Control->SetItemList(Items, ID);
      Reply(HandOver == TFeedHandOver::Taken, FEED_ITEMS_LOADED_MSG, aWParam, 0, Code,
            HandOver == TFeedHandOver::Stale ? FEED_ERROR_STALE : 0);
      break;
    }
    case FEED_GET_ITEM_CONTENT_MSG: {
      QString Page;
      TFeedHandOver HandOver = TFeedHandOver::Refused;
      if (FStore->GetFeedItemContent(Page, ID)) HandOver = Control->SetItemContent(Page, ID);
      // The item id travels in lParam here and wParam is 0, unlike the other replies that carry an
      // id.
      Reply(HandOver == TFeedHandOver::Taken, FEED_ITEM_CONTENT_LOADED_MSG, 0, aWParam, Code,
            HandOver == TFeedHandOver::Stale ? FEED_ERROR_STALE : 0);
      break;
    }
    case FEED_TOGGLE_FLAGS_MSG:
      // Has to come before the store call, which works on the FSelectedIDs it fills. aLParam says
      // which flag to toggle.
      CopySelection();
      Reply(FStore->ToggleMessageFlags(static_cast<int>(aLParam), FSelectedIDs), FEED_FLAGS_TOGGLED_MSG, 0, 0, Code);
      break;
    case FEED_SAVE_ARTFLAGS_MSG: {
      TArticlesFlagsCfgArray Rules;
      Control->CopyToArticlesFlagsCfgArray(Rules);
      Reply(FStore->SetArtFlags(Rules), FEED_ARTFLAGS_SAVED_MSG, 0, 0, Code);
      break;
    }
    case FEED_LOAD_ARTFLAGS_MSG: {
      TArticlesFlagsCfgArray Rules;
      const bool Done = FStore->GetArtFlags(Rules);
      // The panel's rules are replaced only after a successful load, so a failure leaves them as
      // they were.
      if (Done) Control->CopyFromArticlesFlagsCfgArray(Rules);
      Reply(Done, FEED_ARTFLAGS_LOADED_MSG, 0, 0, Code);
      break;
    }
    case FEED_MOVE_FOLDER_MSG:
      Reply(FStore->MoveFolder(ID, static_cast<int>(aLParam)), FEED_FOLDER_MOVED_MSG, aWParam, 0, Code,
            static_cast<win::LPARAM>(ID));
      break;
    case FEED_MOVE_SUBSCRIPTION_MSG:
      Reply(FStore->MoveFeed(ID, static_cast<int>(aLParam)), FEED_SUBSCRIPTION_MOVED_MSG, aWParam, 0, Code,
            static_cast<win::LPARAM>(ID));
      break;
    case FEED_DELETE_ITEMS_MSG:
      CopySelection();
      Reply(FStore->DeleteItems(FSelectedIDs), FEED_ITEMS_DELETED_MSG, aWParam, 0, Code);
      break;
    case FEED_EXPORT_OPML_MSG: {
      TFeedFolder Root;
      // The file is written only when the whole tree could be loaded.
      const bool Done = FStore->GetAllFolders(Root, true) && SaveFeedFolderAsFile(Root, Control->GetFileName());
      Reply(Done, FEED_OPML_EXPORTED_MSG, 0, 0, Code);
      break;
    }
    case FEED_IMPORT_OPML_MSG: {
      TFeedFolder Imported;
      // The record stands for a new folder with the translated name from the constructor, dated in
      // UTC. It reaches the store only if the file could be read.
      Imported.FName = ImportFolderName;
      Imported.FDate = NowUTC();
      Imported.FNew = true;
      const bool Done =
          LoadFeedFolderFromFile(Imported, Control->GetFileName()) && FStore->SetAllFolders(Imported);
      Reply(Done, FEED_OPML_IMPORTED_MSG, 0, 0, Code);
      break;
    }
    default: return false;
  }
  return true;
}
