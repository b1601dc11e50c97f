#pragma once
// The worker thread of one news tab. The tab posts commands to it and goes on; the
// thread does the database work through the central service object on its own
// thread, hands the network work to news tasks that the fetch children run, and
// answers the tab's window with posted replies. Every command gets exactly one
// reply: its success, its failure (NNTP_ERROR_MSG) or, when its task was overtaken
// by the user, NNTP_CANCELLED_MSG. Task notices are acted on only for the newest
// task of each kind.
//
// The tab starts the thread and posts its first command only once
// NNTP_THREAD_READY_MSG has arrived (or Ready() holds): the thread's queue exists
// from then on. It stops the thread with Terminate, a posted WM_QUIT, WaitFor (on
// the main thread, which keeps serving the thread's main-thread calls) and frees it.
#include <QString>
#include <atomic>
#include <memory>
#include <vector>

#include "foundation/uBaseThread.h"
#include "foundation/uMessageRecords.h"
#include "platform/win/WinTypes.h"

class INNTPThreadPanel;
class TArticle;
class INewsDatabaseCalls;
class IResourceTasks;
class ISignatureDatabaseCalls;
class TDownloadManager;
class TNNTPArticleResourceElement;
class TNNTPHeadersResourceElement;
class TNNTPListResourceElement;
class TNNTPResourceElement;

// The step a news thread is in: 0 created, 1 waiting for a command, 5 handling a
// task notice, else the step of the command it runs.
constexpr int NNTP_THREAD_STEP_CREATED = 0;
constexpr int NNTP_THREAD_STEP_WAITING = 1;
constexpr int NNTP_THREAD_STEP_NOTICE = 5;

class TNNTPThread final : public TBaseThread {
 public:
  // Created suspended, on the main thread: the tab's window is taken here.
  TNNTPThread(INNTPThreadPanel* aControl, TDownloadManager* aDownloadManager);
  ~TNNTPThread() override;

  int Status() const { return FStatus.load(); }
  // The queue exists and NNTP_THREAD_READY_MSG has been posted.
  bool Ready() const { return FReady.load(); }

 protected:
  void Execute() override;
  // Drops the tab, so that nothing is posted to it once termination has begun.
  void BeforeTerminate() override;

 private:
  // A task this thread made, and whether its command has had its one reply.
  template <class Kind>
  struct TTask {
    std::unique_ptr<Kind> Element;
    bool Answered = false;
  };
  template <class Kind>
  using TTaskList = std::vector<TTask<Kind>>;

  void HandleMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  // Runs a command at its step. aBody posts the success reply and answers true;
  // when it answers false or throws, aFailure posts the failure reply.
  template <class Body, class Failure>
  void RunCommand(int aStep, Body&& aBody, Failure&& aFailure);

  // The tab while it may be told anything; none once termination began.
  INNTPThreadPanel* Panel() const;
  void PostReply(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam);
  void PostError(int aCode, win::LPARAM aLParam = 0);
  void PostCancelled(win::UINT aReply);
  void SetResponseText(const QString& aText);
  // The tab's address (trimmed, without a user part) and its selected articles,
  // read on the main thread; false when the thread is terminating or the tab has
  // gone.
  [[nodiscard]] bool ReadURI();
  [[nodiscard]] bool ReadSelection();
  // The log-in the user typed for the tab's server, read on the main thread.
  [[nodiscard]] bool ReadServerLogin(QString& aUsername, QString& aPassword);

  // Stops every task of a list, newest first: off the pending list and asked to
  // stop; they stay listed until their notice or the thread's end frees them. With
  // aCancel the newest task's command, when still unanswered, is answered as
  // cancelled with aReply.
  template <class Kind>
  void StopTasks(TTaskList<Kind>& aList, bool aCancel, win::UINT aReply);
  // Removes the task of that resource ID from the list (searching from the end),
  // off the pending list, stopped hard and freed.
  template <class Kind>
  void FreeTask(TTaskList<Kind>& aList, qint32 aID);
  template <class Kind>
  void FreeAllTasks(TTaskList<Kind>& aList);
  template <class Kind>
  Kind* NewTask(TTaskList<Kind>& aList);

  void LoadNewsgroups();
  void LoadHeaders(qint32 aNewsgroupID, win::LPARAM aBits);
  void LoadArticle(qint32 aNewsgroupID);
  void Subscribe(qint32 aNewsgroupID, bool aSubscribe);
  void ListDone(qint32 aID);
  void HeadersAvailable(qint32 aID, win::LPARAM aProgress);
  void ArticleDone(qint32 aID);
  void StopAllTasks();

  // Handed to the news tasks; the calls go through the narrow interfaces below.
  TDownloadManager* const FDownloadManager;
  INewsDatabaseCalls* const FNewsCalls;
  ISignatureDatabaseCalls* const FSignatures;
  IResourceTasks* const FTasks;
  // Written on creation, cleared by BeforeTerminate from the terminating thread.
  std::atomic<INNTPThreadPanel*> FWinControl;
  const win::HWND FCompHandle;
  std::atomic<int> FStatus{NNTP_THREAD_STEP_CREATED};
  std::atomic<bool> FReady{false};

  // Only this thread touches the fields below while it runs (the destructor after
  // it ended): commands and notices are handled one at a time.
  QString FURI;
  QString FHost;
  QString FNewsgroup;
  TTaskList<TNNTPListResourceElement> FListRscList;
  TTaskList<TNNTPHeadersResourceElement> FHeadersRscList;
  TTaskList<TNNTPArticleResourceElement> FArticleRscList;
  std::unique_ptr<TArticle> FArticle;
  TIntegerDynArray FSelection;
  TNNTPHeaderInfoArray FHeaderArray;
  TNNTPSubscriptionInfoArray FSubscriptionArray;
  TNNTPLocalFolderInfoArray FLocalFoldersArray;
  TSignatureInfoArray FSignatureInfoArray;
};
