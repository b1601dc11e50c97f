#include "news/ui/uNNTPPanel.h"

#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "news/uNNTPMessages.h"
#include "news/uNNTPThread.h"
#include "news/ui/uNNTPPanelLayout.h"
#include "news/ui/uNNTPPanelStatus.h"
#include "platform/win/Messages.h"
#include "platform/win/Thread.h"
#include "service/manager/uDownloadManager.h"

TNNTPPanel::TNNTPPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {
  FModel.LoadLayout(DefaultNNTPPanelLayout(GetScreenPixelsPerInch()));
}

TNNTPPanel::~TNNTPPanel() { DestroyObjects(); }

void TNNTPPanel::SetDownloadManager(TDownloadManager* aValue) {
  TTabContentsPanel::SetDownloadManager(aValue);
  if (aValue != nullptr) FModel.LoadLayout(ReadNNTPPanelLayout(*aValue));
}

qint32 TNNTPPanel::PageID() const { return const_cast<TNNTPPanel*>(this)->TTabContentsPanel::PageID(); }

void TNNTPPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  NewsGroupsCS = std::make_unique<TCriticalSectionWrapper>();
  SignatureInfoArrayCS = std::make_unique<TCriticalSectionWrapper>();
  ArtFlagsCS = std::make_unique<TCriticalSectionWrapper>();
  StartNewsThread();
}

void TNNTPPanel::DestroyObjects() {
  // Runs twice (before destruction and from the destructor); the second finds nothing.
  if (!NewsGroupsCS) return TTabContentsPanel::DestroyObjects();
  // Each step stands on its own: the thread is always stopped and joined first,
  // and a failing later step cannot leave it running against freed data.
  try {
    StopNewsThread();
  } catch (const std::exception&) {
  }
  FModel.MarkDestroyed();
  try {
    if (FModel.ConfigChanged() && DownloadManager() != nullptr) (void)SaveNNTPPanelLayout(FModel, *DownloadManager());
  } catch (const std::exception&) {
  }
  {
    const TCSGuard Guard(NewsGroupsCS.get());
    FNewsGroupsList.reset();
  }
  ArtFlagsCS.reset();
  SignatureInfoArrayCS.reset();
  NewsGroupsCS.reset();
  TTabContentsPanel::DestroyObjects();
}

void TNNTPPanel::StartNewsThread() {
  FThread = std::make_unique<TNNTPThread>(this, DownloadManager());
  FThreadID = FThread->ThreadID();
  FThread->Start();
}

void TNNTPPanel::StopNewsThread() {
  if (!FThread) return;
  FThread->Terminate();
  static_cast<void>(win::PostThreadMessage(FThread->ThreadID(), win::WM_QUIT, 0, 0));
  FThread->WaitFor();
  FThread.reset();
  FThreadID = 0;
}

// --- Task status

void TNNTPPanel::PostCommand(int aBit, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  FModel.AddTask(aBit);
  SetStatus(kPanelStatusBusy);
  if (!FThread || !win::PostThreadMessage(FThread->ThreadID(), aMsg, aWParam, aLParam)) ClearTask(aBit);
}

void TNNTPPanel::ClearTask(int aBit) {
  if (FModel.ClearTask(aBit)) SetStatus(kPanelStatusIdle);
  RefreshSequence();
}

void TNNTPPanel::ResetStatus(bool aKeepBusy) {
  // The article view's own busy state joins here once the view is part of the tab.
  SetStatus(FModel.ResetStatusValue(Status(), aKeepBusy, false));
  RefreshSequence();
}

void TNNTPPanel::RefreshSequence() {
  RefreshTabs();
  SetScreenCursor();
}

bool TNNTPPanel::IncWaitStatus() {
  if (Status() == kPanelStatusBusy) {
    FModel.NoteBusyIcon();
    return TTabContentsPanel::IncWaitStatus();
  }
  return FModel.TakeIdleRepaint();
}

bool TNNTPPanel::CloseQuery(bool aMustClose) { return TTabContentsPanel::CloseQuery(aMustClose); }

QString TNNTPPanel::GetErrorText(int aCode) { return NNTPErrorText(aCode); }

QString TNNTPPanel::GetErrorTitle(int aCode) { return NNTPErrorTitle(aCode); }

// --- Replies

void TNNTPPanel::HandleThreadReady() {
  FThreadInitialized = true;
  PostCommand(NNTP_TASK_SUBSCRIPTIONS, NNTP_LOAD_SUBSCRIPTIONS_MSG);
  PostCommand(NNTP_TASK_LOAD_SIGNATURES, SIGNATURES_LOAD_MSG);
  PostCommand(NNTP_TASK_LOAD_ARTFLAGS, NNTP_LOAD_ARTFLAGS_MSG);
  ResetStatus(true);
}

void TNNTPPanel::HandleError(int aCode) {
  if (FModel.FailTask(aCode)) SetStatus(kPanelStatusIdle);
  RefreshSequence();
  ShowTaskError(aCode);
}

void TNNTPPanel::WndProc(TMessage& aMessage) {
  const auto Bit = [&] { return NNTPReplyTaskBit(static_cast<win::UINT>(aMessage.Msg)); };
  switch (aMessage.Msg) {
    case NNTP_THREAD_READY_MSG:
      HandleThreadReady();
      return;
    case NNTP_ERROR_MSG:
      HandleError(static_cast<int>(aMessage.WParam));
      return;
    case NNTP_CANCELLED_MSG:
      // The user moved on: the command is over, and there is nothing to tell.
      ClearTask(NNTPReplyTaskBit(static_cast<win::UINT>(aMessage.WParam)));
      return;
    case NNTP_SUBSCRIPTIONS_LOADED_MSG:
    case NNTP_LOCAL_FOLDERS_LOADED_MSG:
    case NNTP_ARTFLAGS_LOADED_MSG:
    case SIGNATURES_LOADED_MSG:
      ClearTask(Bit());
      return;
    default:
      break;
  }
  TTabContentsPanel::WndProc(aMessage);
}

// --- Hand-overs of the thread

bool TNNTPPanel::SetNewsGroupList(const TNewsgroupList& aValue, const QString& aHost) {
  if (aHost != FModel.ShownTarget().Host) return false;
  const TCSGuard Guard(NewsGroupsCS.get());
  if (!Guard) return false;
  FNewsGroupsList = std::make_unique<TNewsgroupList>();
  FNewsGroupsList->CopyItems(aValue);
  return true;
}

bool TNNTPPanel::SetHeaderArray(const QString& aHost, const QString& aNewsgroup, qint32 aFolderID,
                                const TNNTPHeaderInfoArray& aHeaders) {
  return FModel.SetHeaderArray(aHost, aNewsgroup, aFolderID, aHeaders);
}

// No article is asked for until the article view is part of the tab.
bool TNNTPPanel::SetArticle(const TArticle&, const QString&) { return false; }

bool TNNTPPanel::SetLocalArticle(const TArticle&, qint32, qint32, qint32, const QString&) { return false; }

void TNNTPPanel::GetServerLogin(QString& aUsername, QString& aPassword) {
  const TNNTPServerLogin Login = FModel.ServerLogin();
  aUsername = Login.Username;
  aPassword = Login.Password;
}

// No server update, folder addition or rename can be pending before their
// commands are part of the tab.
bool TNNTPPanel::CopyUpdateServerInfo(qint32, TUpdateServerInfo&) { return false; }

bool TNNTPPanel::GetAddFolderInfo(TAddFolderInfo&) { return false; }

bool TNNTPPanel::GetRenameFolderInfo(qint32, TRenameFolderInfo&) { return false; }

bool TNNTPPanel::CopyToSignatureInfoArray(TSignatureInfoArray& aValue) {
  const TCSGuard Guard(SignatureInfoArrayCS.get());
  if (!Guard) return false;
  aValue = FSignatureInfoArray;
  return true;
}

bool TNNTPPanel::CopyFromSignatureInfoArray(const TSignatureInfoArray& aValue) {
  const TCSGuard Guard(SignatureInfoArrayCS.get());
  if (!Guard) return false;
  FSignatureInfoArray = aValue;
  return true;
}

bool TNNTPPanel::CopyToArticlesFlagsCfgArray(TArticlesFlagsCfgArray& aValue) {
  const TCSGuard Guard(ArtFlagsCS.get());
  if (!Guard) return false;
  aValue = FArtFlags;
  return true;
}

bool TNNTPPanel::CopyFromArticlesFlagsCfgArray(const TArticlesFlagsCfgArray& aValue) {
  const TCSGuard Guard(ArtFlagsCS.get());
  if (!Guard) return false;
  FArtFlags = aValue;
  return true;
}
