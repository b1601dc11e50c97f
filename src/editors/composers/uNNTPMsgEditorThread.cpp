/*
 * Does the news composer's slow work in a message loop on its own thread: loading groups, posting,
 * and storing or saving articles. The panel sends it requests, it pulls the article through the
 * panel's interface, and it answers with posted messages. A post goes on after PostArticle
 * returns: the resource element stays in FPostRscElement until a done message, a stop or the
 * destructor frees it. That member has no lock, because the loop alone uses it until the thread
 * has ended.
 */
#include "editors/composers/uNNTPMsgEditorThread.h"

#include <exception>

#include "editors/composers/uComposersLog.h"
#include "editors/composers/uMsgEditorMessages.h"
#include "editors/composers/uNNTPMsgEditorThreadLink.h"
#include "foundation/uEmailConfig.h"
#include "foundation/uMailHelpers.h"
#include "foundation/uURI.h"
#include "mail/uArticle.h"
#include "news/uNNTPPostResourceElement.h"
#include "platform/win/Messages.h"
#include "resources/elements/uOwnerInfo.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "service/manager/uNewsDatabaseCalls.h"
#include "service/manager/uResourceTasks.h"
#include "storage/core/uMessageNumbers.h"

namespace {

// The read mark every stored copy of an own article carries.
constexpr int kReadFlag = 0x20;
constexpr int kDraftFolderFlag = 3;
constexpr int kTemplateFolderFlag = 4;

// A subscription's address: its host, port and group. The log-in stays in the
// server's stored record, which the post task reads.
QString NewsgroupAddress(const TNNTPSubscriptionInfo& aSubscription) {
  // Port 0 is left out of the address. NewsgroupsLoaded compares these strings with the record's
  // address, so a change of form here would stop the tab's group from being preselected.
  TURI Address;
  Address.SetURI(QStringLiteral("nntp://") + aSubscription.host);
  if (aSubscription.port != 0) Address.SetPort(aSubscription.port);
  Address.AddSegment(aSubscription.newsgroup);
  return Address.URI();
}

}  // namespace

TNNTPMsgEditorThread::TNNTPMsgEditorThread(INNTPMsgEditorThreadPanel* aControl)
    : TMsgEditorThreadBase(aControl) {}

TNNTPMsgEditorThread::~TNNTPMsgEditorThread() {
  // The loop must have ended before the task is freed, since a message still being handled could
  // use it.
  StopAndWait();
  FreePostRscElement();
}

void TNNTPMsgEditorThread::Execute() {
  win::MSG Msg{};
  // Peeking makes Windows create this thread's message queue. Without it, a request the panel
  // posts right after the ready message could be lost.
  static_cast<void>(win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE));
  static_cast<void>(PostToPanel(MSGEDITOR_THREAD_READY_MSG, 0, 0));
  // GetMessage returns false on WM_QUIT, which StopAndWait posts to wake a loop that is waiting
  // with nothing to do.
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    if (Terminated()) break;
    try {
      switch (Msg.message) {
        case MSGEDITOR_LOAD_NEWSGROUPS_MSG: LoadNewsgroups(); break;
        case MSGEDITOR_SEND_MSG: PostArticle(); break;
        case POST_TASK_DONE_MSG: PostCompleted(static_cast<quint32>(Msg.wParam)); break;
        case POST_TASK_STATUS_MSG:
          PostProgress(static_cast<quint32>(Msg.wParam), static_cast<int>(Msg.lParam));
          break;
        case MSGEDITOR_STOP_MSG: StopPosting(); break;
        case MSGEDITOR_SAVE_DRAFT_MSG:
          StoreArticle(kDraftFolderFlag, kSavedDraft, kNewsComposerErrorDraft, false);
          break;
        case MSGEDITOR_SAVE_TEMPLATE_MSG:
          StoreArticle(kTemplateFolderFlag, kSavedTemplate, kNewsComposerErrorTemplate, true);
          break;
        case MSGEDITOR_SAVE_FILE_MSG: SaveToFile(); break;
        default: break;
      }
    } catch (const std::exception& E) {
      // One failed request is logged and the loop goes on to the next message.
      qCWarning(lcComposers) << "the news composer thread failed on message" << Msg.message << ":" << E.what();
    }
    win::DispatchMessage(Msg);
  }
}

void TNNTPMsgEditorThread::LoadNewsgroups() {
  TDownloadManager* Manager = DownloadManager();
  INNTPMsgEditorThreadPanel* Tab = Panel();
  if (Manager == nullptr || Tab == nullptr) return;
  TNNTPSubscriptionInfoArray Subscriptions;
  if (!NewsDatabaseCalls(Manager)->NNTP_GetNewsgroupSubscription(Subscriptions)) {
    static_cast<void>(PostToPanel(MSGEDITOR_ERROR_MSG, kNewsComposerErrorNewsgroups, 0));
    return;
  }
  TFastObjectList<TEmailConfig> Accounts;
  // Unread accounts are no error here, and the groups are still delivered. The list is local, so
  // the panel must take what it needs during the call.
  if (EmailDatabaseCalls(Manager)->EMAIL_GetAccounts(Accounts)) Tab->SetEmailConfigList(&Accounts);
  QStringList Newsgroups;
  for (const TNNTPSubscriptionInfo& Subscription : Subscriptions) {
    if (Terminated()) return;
    Newsgroups << NewsgroupAddress(Subscription);
  }
  // The list is handed over before the message is posted, because NewsgroupsLoaded reads it as
  // soon as that arrives.
  Tab->SetNewsgroups(Newsgroups);
  static_cast<void>(PostToPanel(MSGEDITOR_LOAD_NEWSGROUPS_MSG, 0, 0));
}

void TNNTPMsgEditorThread::PostArticle() {
  TDownloadManager* Manager = DownloadManager();
  INNTPMsgEditorThreadPanel* Tab = Panel();
  if (Manager == nullptr || Tab == nullptr) return;
  // The thread holds one post at a time, so an earlier one is taken down first. The new resource
  // ID tells this post's messages from late ones.
  FreePostRscElement();
  FPostRscElement = std::make_unique<TNNTPPostResourceElement>(ResourceTasks(Manager)->GetNextResourceID(), Manager);
  // The task reports to this thread through the panel's worker-thread id.
  static_cast<void>(FPostRscElement->AddTabContentsPanel(Tab, OWNER_TYPE_EDITORPANEL));
  QString URI;
  // Nothing is queued if the record cannot be copied. Either failure frees the element and reports
  // the same error, which clears the tab's send bit.
  if (!Tab->CopyToRscElement(*FPostRscElement, URI) || !NewsDatabaseCalls(Manager)->NNTP_SendArticle(URI, FPostRscElement.get())) {
    FreePostRscElement();
    static_cast<void>(PostToPanel(MSGEDITOR_ERROR_MSG, kNewsComposerErrorPost, 0));
  }
}

void TNNTPMsgEditorThread::PostCompleted(quint32 aResourceID) {
  INNTPMsgEditorThreadPanel* Tab = Panel();
  // A message from a post that was stopped or replaced carries another ID, or finds no element,
  // and is dropped.
  if (Tab == nullptr || !FPostRscElement || static_cast<quint32>(FPostRscElement->ID()) != aResourceID) return;
  if (FPostRscElement->HasContents) {
    static_cast<void>(PostToPanel(MSGEDITOR_SENT_MSG, 0, 0));
  } else {
    // The server's answer is stored before the error is posted, so it is in place when the panel
    // handles the error.
    Tab->SetResponseText(FPostRscElement->ResponseText);
    static_cast<void>(PostToPanel(MSGEDITOR_ERROR_MSG, kNewsComposerErrorRefused, 0));
  }
  FreePostRscElement();
}

void TNNTPMsgEditorThread::PostProgress(quint32 aResourceID, int aProgress) {
  if (Terminated() || !FPostRscElement || static_cast<quint32>(FPostRscElement->ID()) != aResourceID) return;
  static_cast<void>(PostToPanel(MSGEDITOR_PROGRESS_MSG, static_cast<win::WPARAM>(aProgress), 0));
}

void TNNTPMsgEditorThread::StopPosting() {
  // With no post under way there is nothing to answer, as PostCompleted or PostArticle has already
  // reported the outcome.
  if (Terminated() || !FPostRscElement) return;
  // A stopped task tells nobody, so the thread answers for it: the tab's post
  // bit is cleared and the task leaves every fetch thread before it is freed.
  FreePostRscElement();
  static_cast<void>(PostToPanel(MSGEDITOR_ERROR_MSG, kNewsComposerErrorStopped, 0));
}

void TNNTPMsgEditorThread::FreePostRscElement() {
  if (!FPostRscElement) return;
  // The order matters: first the task leaves the pending list so that it is not started, then
  // threads using it are stopped, and only then is it freed.
  if (TDownloadManager* Manager = DownloadManager())
    ResourceTasks(Manager)->RemoveResourceFromPending(FPostRscElement->ID());
  FPostRscElement->StopThreadUsage(false);
  FPostRscElement.reset();
}

void TNNTPMsgEditorThread::StoreArticle(int aFolderFlag, int aSuccessKind, int aErrorCode, bool aAlwaysInsert) {
  TDownloadManager* Manager = DownloadManager();
  INNTPMsgEditorThreadPanel* Tab = Panel();
  if (Manager == nullptr || Tab == nullptr) return;
  TArticle Article;
  qint32 ArticleID = 0;
  qint32 SignatureID = 0;
  QString SaveFileName;
  QString URI;
  TArticlesFlagsCfgArray Rules{};
  bool Stored = false;
  // The rules are read only if the article could be copied; if either step fails, Stored stays
  // false and the error is posted.
  if (Tab->CopyToArticle(Article, ArticleID, SignatureID, SaveFileName, URI) && NewsDatabaseCalls(Manager)->NNTP_GetArtFlags(Rules)) {
    const int Flags = GetArticleFlags(&Article, Rules) | kReadFlag;
    const int FolderID = NewsDatabaseCalls(Manager)->NNTP_GetFolderID(aFolderFlag);
    // A folder ID of 0 or less counts as not found, and nothing is stored.
    if (FolderID > 0) {
      // A draft with article ID 12 updates that article, and one with ID 0 is inserted as new. A
      // template is inserted even with ID 12, so the article it came from stays as it was.
      Stored = !aAlwaysInsert && ArticleID > 0
                   ? NewsDatabaseCalls(Manager)->NNTP_UpdateLocalArticle(Article, ArticleID, FolderID, SignatureID, Flags, URI)
                   : NewsDatabaseCalls(Manager)->NNTP_InsertLocalArticle(Article, FolderID, SignatureID, Flags, URI);
    }
  }
  static_cast<void>(Stored ? PostToPanel(MSGEDITOR_SAVED_MSG, 1, aSuccessKind)
                           : PostToPanel(MSGEDITOR_ERROR_MSG, static_cast<win::WPARAM>(aErrorCode), 0));
}

void TNNTPMsgEditorThread::SaveToFile() {
  INNTPMsgEditorThreadPanel* Tab = Panel();
  if (DownloadManager() == nullptr || Tab == nullptr) return;
  TArticle Article;
  qint32 ArticleID = 0;
  qint32 SignatureID = 0;
  QString SaveFileName;
  QString URI;
  // An empty file name is reported like a failed write, so the tab's save bit is cleared in both
  // cases.
  if (!Tab->CopyToArticle(Article, ArticleID, SignatureID, SaveFileName, URI) || SaveFileName.isEmpty() ||
      !WriteMessageFile(Article, SaveFileName)) {
    static_cast<void>(PostToPanel(MSGEDITOR_ERROR_MSG, kNewsComposerErrorFile, 0));
    return;
  }
  static_cast<void>(PostToPanel(MSGEDITOR_SAVED_MSG, 0, kSavedFile));
}
