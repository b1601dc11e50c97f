#include "news/uNNTPThread.h"

#include <exception>

#include "foundation/uURI.h"
#include "mail/uArticle.h"
#include "news/uNNTPArticleResourceElement.h"
#include "news/uNNTPHeadersResourceElement.h"
#include "news/uNNTPListResourceElement.h"
#include "news/uNNTPMessages.h"
#include "news/uNNTPPanelLink.h"
#include "news/uNNTPTaskFlags.h"
#include "news/uNewsLog.h"
#include "news/uNewsMessageID.h"
#include "news/uNewsServerLogin.h"
#include "platform/win/Messages.h"
#include "resources/elements/uNNTPResourceElement.h"
#include "resources/elements/uOwnerInfo.h"
#include "service/manager/uNewsDatabaseCalls.h"
#include "service/manager/uResourceTasks.h"
#include "service/manager/uSignatureDatabaseCalls.h"

namespace {

// The step of each command while it runs.
constexpr int kStepStopTasks = 1;
constexpr int kStepLoadNewsgroups = 2;
constexpr int kStepLoadHeaders = 3;
constexpr int kStepLoadArticle = 4;
constexpr int kStepSubscribe = 6;
constexpr int kStepLoadSubscriptions = 7;
constexpr int kStepLoadLocalFolders = 16;
constexpr int kStepLoadLocalHeaders = 17;
constexpr int kStepLoadLocalArticle = 18;
constexpr int kStepMoveLocalArticles = 19;
constexpr int kStepEmptyTrash = 20;
constexpr int kStepRemoveLocalArticles = 21;
constexpr int kStepAddFolder = 22;
constexpr int kStepDeleteFolder = 23;
constexpr int kStepTrashFolder = 24;
constexpr int kStepLoadStoredHeaders = 25;
constexpr int kStepSaveArtFlags = 26;
constexpr int kStepLoadArtFlags = 27;
constexpr int kStepRenameFolder = 28;
constexpr int kStepMoveFolder = 29;
constexpr int kStepToggleFlags = 30;
constexpr int kStepLoadSignatures = 32;
constexpr int kStepSaveSignatures = 33;
constexpr int kStepUpdateServer = 34;

// The progress word of a reply that hands a whole stored list over at once.
constexpr win::LPARAM kAllHeaders = NNTP_HEADERS_LAST_NOTICE + 100;

win::LPARAM AsLParam(qint32 aValue) { return static_cast<win::LPARAM>(aValue); }
qint32 AsID(win::WPARAM aValue) { return static_cast<qint32>(static_cast<quint32>(aValue)); }

}  // namespace

TNNTPThread::TNNTPThread(INNTPThreadPanel* aControl, TDownloadManager* aDownloadManager)
    : TBaseThread(true),
      FDownloadManager(aDownloadManager),
      FNewsCalls(NewsDatabaseCalls(aDownloadManager)),
      FSignatures(SignatureDatabaseCalls(aDownloadManager)),
      FTasks(ResourceTasks(aDownloadManager)),
      FWinControl(aControl),
      FCompHandle(aControl != nullptr ? aControl->Handle() : 0),
      FArticle(std::make_unique<TArticle>()) {}

TNNTPThread::~TNNTPThread() {
  if (Started() && !Finished()) {
    Terminate();
    static_cast<void>(win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0));
    WaitFor();
  }
  FreeAllTasks(FListRscList);
  FreeAllTasks(FHeadersRscList);
  FreeAllTasks(FArticleRscList);
}

void TNNTPThread::BeforeTerminate() { FWinControl.store(nullptr); }

INNTPThreadPanel* TNNTPThread::Panel() const { return Terminated() ? nullptr : FWinControl.load(); }

// --- The loop -----------------------------------------------------------------------------

void TNNTPThread::Execute() {
  win::MSG Msg{};
  // The queue exists from here on; only then is the tab told that it may post.
  static_cast<void>(win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE));
  FStatus.store(NNTP_THREAD_STEP_WAITING);
  FReady.store(true);
  PostReply(NNTP_THREAD_READY_MSG, 0, 0);
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    try {
      HandleMessage(Msg.message, Msg.wParam, Msg.lParam);
    } catch (const std::exception& E) {
      qCWarning(lcNews) << "the news thread failed on message" << Msg.message << ":" << E.what();
    } catch (...) {
      qCWarning(lcNews) << "the news thread failed on message" << Msg.message;
    }
    FStatus.store(NNTP_THREAD_STEP_WAITING);
    win::DispatchMessage(Msg);
  }
}

template <class Body, class Failure>
void TNNTPThread::RunCommand(int aStep, Body&& aBody, Failure&& aFailure) {
  FStatus.store(aStep);
  bool Done = false;
  try {
    Done = aBody();
  } catch (const std::exception& E) {
    qCWarning(lcNews) << "a news command of step" << aStep << "failed:" << E.what();
  } catch (...) {
    qCWarning(lcNews) << "a news command of step" << aStep << "failed";
  }
  if (!Done) aFailure();
  FStatus.store(NNTP_THREAD_STEP_WAITING);
}

void TNNTPThread::HandleMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  if (Terminated()) return;
  // The two commands that need no tab: a stop, and a signature save that then
  // fails on the missing tab.
  if (aMsg == NNTP_STOP_TASKS_MSG) {
    FStatus.store(kStepStopTasks);
    StopAllTasks();
    return;
  }
  if (aMsg == SIGNATURES_SAVE_MSG) {
    RunCommand(
        kStepSaveSignatures,
        [&] {
          INNTPThreadPanel* Tab = Panel();
          TSignatureInfoArray Signatures;
          if (Tab == nullptr || FDownloadManager == nullptr || !Tab->CopyToSignatureInfoArray(Signatures) ||
              !FSignatures->Signatures_SetSignatureInfoArray(Signatures))
            return false;
          PostReply(SIGNATURES_SAVED_MSG, 0, 0);
          return true;
        },
        [&] { PostError(NNTP_ERR_SAVE_SIGNATURES); });
    return;
  }
  INNTPThreadPanel* Tab = Panel();
  INewsDatabaseCalls* Manager = FNewsCalls;
  // A command that arrives once the tab has gone is dropped without a reply.
  if (Tab == nullptr || Manager == nullptr) return;
  const qint32 WID = AsID(aWParam);
  const auto LID = static_cast<qint32>(aLParam);
  switch (aMsg) {
    case NNTP_LIST_DONE_MSG: FStatus.store(NNTP_THREAD_STEP_NOTICE); ListDone(WID); break;
    case NNTP_HEADERS_AVAILABLE_MSG: FStatus.store(NNTP_THREAD_STEP_NOTICE); HeadersAvailable(WID, aLParam); break;
    case NNTP_ARTICLE_DONE_MSG: FStatus.store(NNTP_THREAD_STEP_NOTICE); ArticleDone(WID); break;
    case NNTP_LOAD_NEWSGROUPS_MSG: LoadNewsgroups(); break;
    case NNTP_LOAD_HEADERS_MSG: LoadHeaders(WID, aLParam); break;
    case NNTP_LOAD_ARTICLE_MSG: LoadArticle(WID); break;
    case NNTP_SUBSCRIBE_MSG: Subscribe(WID, aLParam != 0); break;
    case SIGNATURES_LOAD_MSG:
      RunCommand(
          kStepLoadSignatures,
          [&] {
            FSignatureInfoArray.clear();
            if (!FSignatures->Signatures_GetSignatureInfoArray(FSignatureInfoArray) ||
                !Tab->CopyFromSignatureInfoArray(FSignatureInfoArray))
              return false;
            PostReply(SIGNATURES_LOADED_MSG, 0, 0);
            return true;
          },
          [&] { PostError(NNTP_ERR_LOAD_SIGNATURES); });
      break;
    case NNTP_LOAD_SUBSCRIPTIONS_MSG:
      RunCommand(
          kStepLoadSubscriptions,
          [&] {
            FSubscriptionArray.clear();
            const bool Read = Manager->NNTP_GetNewsgroupSubscription(FSubscriptionArray);
            if (Read) Tab->SetSubscriptionArray(FSubscriptionArray);
            PostReply(NNTP_SUBSCRIPTIONS_LOADED_MSG, Read ? 1 : 0, 1);
            return true;
          },
          [&] { PostReply(NNTP_SUBSCRIPTIONS_LOADED_MSG, 0, 1); });
      break;
    case NNTP_LOAD_LOCAL_FOLDERS_MSG:
      RunCommand(
          kStepLoadLocalFolders,
          [&] {
            FLocalFoldersArray.clear();
            const bool Read = Manager->NNTP_GetLocalFolders(FLocalFoldersArray);
            if (Read) Tab->SetLocalFoldersArray(FLocalFoldersArray);
            PostReply(NNTP_LOCAL_FOLDERS_LOADED_MSG, Read ? 1 : 0, 0);
            return true;
          },
          [&] { PostReply(NNTP_LOCAL_FOLDERS_LOADED_MSG, 0, 0); });
      break;
    case NNTP_LOAD_LOCAL_HEADERS_MSG:
      RunCommand(
          kStepLoadLocalHeaders,
          [&] {
            FHeaderArray.clear();
            if (!Manager->NNTP_GetLocalArtHeaders(WID, LID, FHeaderArray)) return false;
            static_cast<void>(Tab->SetHeaderArray(QString(), QString(), WID, FHeaderArray));
            PostReply(NNTP_HEADERS_AVAILABLE_MSG, aWParam, kAllHeaders);
            return true;
          },
          [&] { PostError(NNTP_ERR_LOCAL_HEADERS); });
      break;
    case NNTP_LOAD_LOCAL_ARTICLE_MSG:
      RunCommand(
          kStepLoadLocalArticle,
          [&] {
            FArticle = std::make_unique<TArticle>();
            qint32 SignatureID = 0;
            qint32 Flags = 0;
            QString Address;
            if (!Manager->NNTP_GetLocalArticle(WID, *FArticle, SignatureID, Flags, Address) ||
                !Manager->NNTP_SetLocalArticleRead(WID, true))
              return false;
            // The tab ignores an article it no longer waits for; that is no failure.
            static_cast<void>(Tab->SetLocalArticle(*FArticle, WID, SignatureID, Flags | kArticleReadFlag,
                                                   NewsAddressWithoutUserInfo(Address)));
            PostReply(NNTP_ARTICLE_DONE_MSG, 0, AsLParam(WID));
            return true;
          },
          [&] { PostError(NNTP_ERR_LOCAL_ARTICLE); });
      break;
    case NNTP_DELETE_LOCAL_ARTICLES_MSG:
    case NNTP_TRASH_LOCAL_ARTICLES_MSG: {
      const bool Delete = aMsg == NNTP_DELETE_LOCAL_ARTICLES_MSG;
      RunCommand(
          kStepRemoveLocalArticles,
          [&] {
            if (!ReadSelection()) return false;
            const bool Done = Delete ? Manager->NNTP_DelLocalArticle(WID, FSelection)
                                     : Manager->NNTP_TrashLocalArticle(WID, FSelection);
            if (Done) PostReply(NNTP_LOCAL_ARTICLES_REMOVED_MSG, 0, 0);
            return Done;
          },
          [&] { PostError(Delete ? NNTP_ERR_DELETE_LOCAL_ARTICLES : NNTP_ERR_TRASH_LOCAL_ARTICLES); });
      break;
    }
    case NNTP_MOVE_LOCAL_ARTICLES_MSG:
      RunCommand(
          kStepMoveLocalArticles,
          [&] {
            if (!ReadSelection() || !Manager->NNTP_MoveLocalArticle(WID, LID, FSelection)) return false;
            PostReply(NNTP_LOCAL_ARTICLES_MOVED_MSG, 0, 0);
            return true;
          },
          [&] { PostError(NNTP_ERR_MOVE_LOCAL_ARTICLES); });
      break;
    case NNTP_EMPTY_TRASH_MSG:
      RunCommand(
          kStepEmptyTrash,
          [&] {
            if (!Manager->NNTP_EmptyTrash()) return false;
            PostReply(NNTP_TRASH_EMPTIED_MSG, 0, 0);
            return true;
          },
          [&] { PostError(NNTP_ERR_EMPTY_TRASH); });
      break;
    case NNTP_ADD_FOLDER_MSG:
      RunCommand(
          kStepAddFolder,
          [&] {
            TAddFolderInfo Info;
            if (!Tab->GetAddFolderInfo(Info) || Info.ParentFolderID != WID ||
                !Manager->NNTP_AddLocalFolder(WID, Info.FolderName))
              return false;
            PostReply(NNTP_FOLDER_ADDED_MSG, aWParam, 0);
            return true;
          },
          [&] { PostError(NNTP_ERR_ADD_FOLDER, AsLParam(WID)); });
      break;
    case NNTP_DELETE_FOLDER_MSG:
    case NNTP_TRASH_FOLDER_MSG: {
      const bool Delete = aMsg == NNTP_DELETE_FOLDER_MSG;
      RunCommand(
          Delete ? kStepDeleteFolder : kStepTrashFolder,
          [&] {
            if (Delete ? !Manager->NNTP_DeleteLocalFolder(WID) : !Manager->NNTP_TrashLocalFolder(WID)) return false;
            PostReply(Delete ? NNTP_FOLDER_DELETED_MSG : NNTP_FOLDER_TRASHED_MSG, 0, 0);
            return true;
          },
          [&] { PostError(Delete ? NNTP_ERR_DELETE_FOLDER : NNTP_ERR_TRASH_FOLDER); });
      break;
    }
    case NNTP_RENAME_FOLDER_MSG:
      RunCommand(
          kStepRenameFolder,
          [&] {
            TRenameFolderInfo Info;
            if (!Tab->GetRenameFolderInfo(WID, Info) || !Manager->NNTP_RenameFolder(WID, Info.NewName)) return false;
            PostReply(NNTP_FOLDER_RENAMED_MSG, aWParam, 0);
            return true;
          },
          [&] { PostError(NNTP_ERR_RENAME_FOLDER, AsLParam(WID)); });
      break;
    case NNTP_MOVE_FOLDER_MSG:
      RunCommand(
          kStepMoveFolder,
          [&] {
            if (!Manager->NNTP_MoveFolder(WID, LID)) return false;
            PostReply(NNTP_FOLDER_MOVED_MSG, aWParam, 0);
            return true;
          },
          [&] { PostError(NNTP_ERR_MOVE_FOLDER, AsLParam(WID)); });
      break;
    case NNTP_LOAD_STORED_HEADERS_MSG:
      RunCommand(
          kStepLoadStoredHeaders,
          [&] {
            if (!ReadURI()) return false;
            TURI Address;
            Address.SetURI(FURI);
            const QString Host = Address.Host();
            const QString Newsgroup = Address.GetDecodedSegment(0);
            FHeaderArray.clear();
            const bool Read = WID > 0 ? Manager->NNTP_GetHeaders(WID, FHeaderArray, LID)
                                      : Manager->NNTP_GetHeaders(Host, Newsgroup, FHeaderArray, LID);
            if (!Read) return false;
            static_cast<void>(Tab->SetHeaderArray(Host, Newsgroup, 0, FHeaderArray));
            PostReply(NNTP_HEADERS_AVAILABLE_MSG, 0, kAllHeaders);
            return true;
          },
          [&] { PostError(NNTP_ERR_HEADERS_TASK); });
      break;
    case NNTP_SAVE_ARTFLAGS_MSG:
      RunCommand(
          kStepSaveArtFlags,
          [&] {
            TArticlesFlagsCfgArray Rules{};
            if (!Tab->CopyToArticlesFlagsCfgArray(Rules) || !Manager->NNTP_SetArtFlags(Rules)) return false;
            PostReply(NNTP_ARTFLAGS_SAVED_MSG, 0, 0);
            return true;
          },
          [&] { PostError(NNTP_ERR_SAVE_ARTFLAGS); });
      break;
    case NNTP_LOAD_ARTFLAGS_MSG:
      RunCommand(
          kStepLoadArtFlags,
          [&] {
            TArticlesFlagsCfgArray Rules{};
            if (!Manager->NNTP_GetArtFlags(Rules) || !Tab->CopyFromArticlesFlagsCfgArray(Rules)) return false;
            PostReply(NNTP_ARTFLAGS_LOADED_MSG, 0, 0);
            return true;
          },
          [&] { PostError(NNTP_ERR_LOAD_ARTFLAGS); });
      break;
    case NNTP_TOGGLE_FLAGS_MSG:
      RunCommand(
          kStepToggleFlags,
          [&] {
            if (!ReadSelection() || !Manager->NNTP_ToggleMessageFlags(LID, FSelection, WID == 1)) return false;
            PostReply(NNTP_FLAGS_TOGGLED_MSG, 0, 0);
            return true;
          },
          [&] { PostError(NNTP_ERR_TOGGLE_FLAGS); });
      break;
    case NNTP_UPDATE_SERVER_MSG: {
      // The answer goes to the editor that asked; a request the tab holds no
      // record of is answered to the tab itself, so that no editor waits forever.
      TUpdateServerInfo Info;
      RunCommand(
          kStepUpdateServer,
          [&] {
            if (!Tab->CopyUpdateServerInfo(WID, Info)) {
              PostReply(NNTP_SERVER_UPDATED_MSG, 0, AsLParam(WID));
              return true;
            }
            const bool Stored = Manager->NNTP_UpdateServer(WID, Info.Port, Info.Host, Info.Username, Info.Password);
            if (Info.Handle != 0 && !Terminated()) win::PostMessage(Info.Handle, NNTP_SERVER_UPDATED_MSG, Stored ? 1 : 0, 0);
            return true;
          },
          [&] {
            if (Info.Handle != 0 && !Terminated()) win::PostMessage(Info.Handle, NNTP_SERVER_UPDATED_MSG, 0, 0);
          });
      break;
    }
    default: break;
  }
}

// --- Replies and the tab's main-thread reads ----------------------------------------------------

void TNNTPThread::PostReply(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  if (Terminated() || FCompHandle == 0) return;
  static_cast<void>(win::PostMessage(FCompHandle, aMsg, aWParam, aLParam));
}

void TNNTPThread::PostError(int aCode, win::LPARAM aLParam) {
  PostReply(NNTP_ERROR_MSG, static_cast<win::WPARAM>(aCode), aLParam);
}

void TNNTPThread::PostCancelled(win::UINT aReply) { PostReply(NNTP_CANCELLED_MSG, aReply, 0); }

void TNNTPThread::SetResponseText(const QString& aText) {
  if (INNTPThreadPanel* Tab = Panel()) Tab->SetResponseText(aText);
}

bool TNNTPThread::ReadURI() {
  FURI.clear();
  if (Panel() == nullptr) return false;
  // The tab is read on the main thread, and only while termination has not begun:
  // the tab stops this thread before it goes.
  // A user part, should the tab's address carry one, is no log-in: that comes
  // from the server's stored record alone.
  return Synchronize([this] {
           if (INNTPThreadPanel* Tab = Panel()) FURI = NewsAddressWithoutUserInfo(Tab->URI().trimmed());
         }) &&
         !FURI.isEmpty();
}

bool TNNTPThread::ReadServerLogin(QString& aUsername, QString& aPassword) {
  aUsername.clear();
  aPassword.clear();
  if (Panel() == nullptr) return false;
  bool Read = false;
  return Synchronize([&] {
           if (INNTPThreadPanel* Tab = Panel()) {
             Tab->GetServerLogin(aUsername, aPassword);
             Read = true;
           }
         }) &&
         Read;
}

bool TNNTPThread::ReadSelection() {
  FSelection.clear();
  if (Panel() == nullptr) return false;
  bool Read = false;
  return Synchronize([this, &Read] {
           if (INNTPThreadPanel* Tab = Panel()) {
             Tab->GetSelectedArticles(FSelection);
             Read = true;
           }
         }) &&
         Read;
}

// --- Tasks ----------------------------------------------------------------------------------

template <class Kind>
Kind* TNNTPThread::NewTask(TTaskList<Kind>& aList) {
  INNTPThreadPanel* Tab = Panel();
  if (Tab == nullptr || FDownloadManager == nullptr) return nullptr;
  auto Element = std::make_unique<Kind>(FTasks->GetNextResourceID(), FDownloadManager);
  if (!Element->AddTabContentsPanel(Tab, OWNER_TYPE_NEWSPANEL)) return nullptr;
  Kind* Result = Element.get();
  aList.push_back(TTask<Kind>{std::move(Element), false});
  return Result;
}

template <class Kind>
void TNNTPThread::StopTasks(TTaskList<Kind>& aList, bool aCancel, win::UINT aReply) {
  if (aList.empty()) return;
  TTask<Kind>& Newest = aList.back();
  if (aCancel && !Newest.Answered && !Newest.Element->Stopping()) {
    Newest.Answered = true;
    PostCancelled(aReply);
  }
  for (auto It = aList.rbegin(); It != aList.rend(); ++It) {
    if (FDownloadManager != nullptr) FTasks->RemoveResourceFromPending(It->Element->ID());
    It->Element->StopThreadUsage(true);
  }
}

template <class Kind>
void TNNTPThread::FreeTask(TTaskList<Kind>& aList, qint32 aID) {
  for (auto I = aList.size(); I-- > 0;) {
    if (aList[I].Element->ID() != aID) continue;
    std::unique_ptr<Kind> Element = std::move(aList[I].Element);
    aList.erase(aList.begin() + static_cast<std::ptrdiff_t>(I));
    if (FDownloadManager != nullptr) FTasks->RemoveResourceFromPending(aID);
    // A hard stop waits for a fetch or task child still inside the task.
    Element->StopThreadUsage(false);
    return;
  }
}

template <class Kind>
void TNNTPThread::FreeAllTasks(TTaskList<Kind>& aList) {
  while (!aList.empty()) FreeTask(aList, aList.back().Element->ID());
}

void TNNTPThread::StopAllTasks() {
  // The tab forgot these downloads itself: nothing is answered.
  StopTasks(FHeadersRscList, false, 0);
  StopTasks(FArticleRscList, false, 0);
  StopTasks(FListRscList, false, 0);
}

void TNNTPThread::LoadNewsgroups() {
  RunCommand(
      kStepLoadNewsgroups,
      [&] {
        // The new download answers for the one it replaces.
        StopTasks(FListRscList, false, 0);
        if (!ReadURI()) return false;
        // A log-in typed for the server goes into its stored record, where the task
        // takes it from.
        QString Username;
        QString Password;
        if (!ReadServerLogin(Username, Password) || !StoreServerLogin(*FNewsCalls, FURI, Username, Password))
          return false;
        TNNTPListResourceElement* Task = NewTask(FListRscList);
        return Task != nullptr && FNewsCalls->NNTP_LoadNewsgroups(FURI, Task);
      },
      [&] { PostError(NNTP_ERR_LOAD_NEWSGROUPS); });
}

void TNNTPThread::LoadHeaders(qint32 aNewsgroupID, win::LPARAM aBits) {
  RunCommand(
      kStepLoadHeaders,
      [&] {
        StopTasks(FHeadersRscList, false, 0);
        // An article of the group being left will not be shown any more.
        StopTasks(FArticleRscList, true, NNTP_ARTICLE_DONE_MSG);
        if (!ReadURI()) return false;
        TNNTPHeadersResourceElement* Task = NewTask(FHeadersRscList);
        if (Task == nullptr) return false;
        TURI Address;
        Address.SetURI(FURI);
        FHost = Address.Host();
        FNewsgroup = Address.GetDecodedSegment(0);
        const bool ChangeSubscription = (aBits & NNTP_HEADERS_CHANGE_SUBSCRIPTION) != 0;
        if (ChangeSubscription) {
          const bool Subscribed = (aBits & NNTP_HEADERS_SUBSCRIBED) != 0;
          static_cast<void>(aNewsgroupID > 0 ? FNewsCalls->NNTP_SetNewsgroupSubscribed(aNewsgroupID, Subscribed)
                                             : FNewsCalls->NNTP_SetNewsgroupSubscribed(FURI, Subscribed));
        }
        if (!FNewsCalls->NNTP_LoadHeaders(FURI, Task, aNewsgroupID, (aBits & NNTP_HEADERS_REFRESH) != 0))
          return false;
        if (ChangeSubscription) {
          FSubscriptionArray.clear();
          const bool Read = FNewsCalls->NNTP_GetNewsgroupSubscription(FSubscriptionArray);
          if (INNTPThreadPanel* Tab = Read ? Panel() : nullptr) Tab->SetSubscriptionArray(FSubscriptionArray);
          PostReply(NNTP_SUBSCRIPTIONS_LOADED_MSG, Read ? 1 : 0, 0);
        }
        return true;
      },
      [&] {
        // No download for this target: later article notices are answered as
        // cancelled rather than shown.
        FHost.clear();
        FNewsgroup.clear();
        if (!FHeadersRscList.empty()) FHeadersRscList.back().Answered = true;
        PostError(NNTP_ERR_LOAD_HEADERS);
      });
}

void TNNTPThread::LoadArticle(qint32 aNewsgroupID) {
  RunCommand(
      kStepLoadArticle,
      [&] {
        if (!ReadURI()) return false;
        StopTasks(FArticleRscList, false, 0);
        TNNTPArticleResourceElement* Task = NewTask(FArticleRscList);
        // A stored article completes inside the call; its notice is queued here.
        return Task != nullptr && FNewsCalls->NNTP_LoadArticle(FURI, Task, aNewsgroupID);
      },
      [&] {
        if (!FArticleRscList.empty()) FArticleRscList.back().Answered = true;
        PostError(NNTP_ERR_LOAD_ARTICLE);
      });
}

void TNNTPThread::Subscribe(qint32 aNewsgroupID, bool aSubscribe) {
  RunCommand(
      kStepSubscribe,
      [&] {
        if (!aSubscribe) {
          StopTasks(FHeadersRscList, true, NNTP_HEADERS_AVAILABLE_MSG);
          StopTasks(FArticleRscList, true, NNTP_ARTICLE_DONE_MSG);
          StopTasks(FListRscList, true, NNTP_LIST_DONE_MSG);
        }
        if (aNewsgroupID > 0) {
          static_cast<void>(FNewsCalls->NNTP_SetNewsgroupSubscribed(aNewsgroupID, aSubscribe));
        } else {
          if (!ReadURI()) return false;
          static_cast<void>(FNewsCalls->NNTP_SetNewsgroupSubscribed(FURI, aSubscribe));
        }
        FSubscriptionArray.clear();
        const bool Read = FNewsCalls->NNTP_GetNewsgroupSubscription(FSubscriptionArray);
        if (INNTPThreadPanel* Tab = Read ? Panel() : nullptr) Tab->SetSubscriptionArray(FSubscriptionArray);
        PostReply(NNTP_SUBSCRIPTIONS_LOADED_MSG, Read ? 1 : 0, 1);
        return true;
      },
      [&] { PostError(NNTP_ERR_SUBSCRIBE); });
}

// --- Task notices ----------------------------------------------------------------------------------

void TNNTPThread::ListDone(qint32 aID) {
  if (!FListRscList.empty() && FListRscList.back().Element->ID() == aID && !FListRscList.back().Answered) {
    TTask<TNNTPListResourceElement>& Task = FListRscList.back();
    Task.Answered = true;
    TNNTPListResourceElement* Element = Task.Element.get();
    // A stopped task was cancelled by the tab or by its newer command.
    if (!Element->Stopping()) {
      if (Element->HasContents && Element->CopyToPanel(Panel())) {
        PostReply(NNTP_LIST_DONE_MSG, 0, 0);
      } else {
        SetResponseText(Element->ResponseText);
        PostError(NNTP_ERR_LIST_TASK);
      }
    }
  }
  FreeTask(FListRscList, aID);
}

void TNNTPThread::HeadersAvailable(qint32 aID, win::LPARAM aProgress) {
  const bool Last = (aProgress & NNTP_HEADERS_LAST_NOTICE) != 0;
  if (!FHeadersRscList.empty() && FHeadersRscList.back().Element->ID() == aID && !FHeadersRscList.back().Answered) {
    TTask<TNNTPHeadersResourceElement>& Task = FHeadersRscList.back();
    TNNTPHeadersResourceElement* Element = Task.Element.get();
    if (Element->Stopping()) {
      Task.Answered = Last;
    } else if (Element->Host() != FHost || Element->GetNewsGroup() != FNewsgroup) {
      if (Last) {
        Task.Answered = true;
        PostCancelled(NNTP_HEADERS_AVAILABLE_MSG);
      }
    } else if (Element->CopyToPanel(Panel())) {
      // Every notice shows what is stored so far, also after a failed download.
      PostReply(NNTP_HEADERS_AVAILABLE_MSG, 0, aProgress);
      if (Last) {
        Task.Answered = true;
        if (Element->ErrorStatus()) {
          SetResponseText(Element->ResponseText);
          PostError(NNTP_ERR_HEADERS_TASK);
        }
      }
    } else {
      Task.Answered = true;
      SetResponseText(Element->ResponseText);
      PostError(NNTP_ERR_HEADERS_TASK);
    }
  }
  if (Last) FreeTask(FHeadersRscList, aID);
}

void TNNTPThread::ArticleDone(qint32 aID) {
  if (!FArticleRscList.empty() && FArticleRscList.back().Element->ID() == aID && !FArticleRscList.back().Answered) {
    TTask<TNNTPArticleResourceElement>& Task = FArticleRscList.back();
    Task.Answered = true;
    TNNTPArticleResourceElement* Element = Task.Element.get();
    if (Element->Stopping()) {
      // Cancelled already, or forgotten by the tab.
    } else if (Element->Host() != FHost || Element->GetNewsGroup() != FNewsgroup) {
      // Not the group whose headers the tab shows (or their request failed).
      PostCancelled(NNTP_ARTICLE_DONE_MSG);
    } else if (Element->HasContents && Element->CopyToPanel(Panel())) {
      const QString MessageID = NormalizedMessageID(Element->MessageID());
      static_cast<void>(Element->NewsgroupID() > 0
                            ? FNewsCalls->NNTP_SetArticleRead(Element->NewsgroupID(), MessageID, true)
                            : FNewsCalls->NNTP_SetArticleRead(FHost, FNewsgroup, MessageID, true));
      PostReply(NNTP_ARTICLE_DONE_MSG, 0, 0);
    } else {
      SetResponseText(Element->ResponseText);
      PostError(NNTP_ERR_ARTICLE_TASK);
    }
  }
  FreeTask(FArticleRscList, aID);
}
