/*
 * Runs a message loop on a worker thread and hands folder-load and address-check commands to two
 * virtual methods, whose versions here just return false. The loop makes its queue, turns the
 * status to idle and reports ready before it takes the first command. Status and path are shared
 * with other threads under one lock each. Stopping pairs a flag with WM_QUIT.
 */
#include "bookmarks/uCommonBookmarkThread.h"

#include "bookmarks/uCommonBookmark.h"
#include "platform/win/Messages.h"

TCommonBookmarkThread::TCommonBookmarkThread(IBookmarkExplorerService* aDownloadManager,
                                             IWinControlTarget* aWinControl, win::HWND aCompHandle)
    : TBaseThread(true),
      StatusCS(std::make_unique<TCriticalSectionWrapper>()),
      ResultsCS(std::make_unique<TCriticalSectionWrapper>()),
      FDownloadManager(aDownloadManager),
      FCompHandle(aWinControl != nullptr && aWinControl->HandleAllocated() ? aWinControl->Handle() : aCompHandle) {}

// The derived part is already gone when this runs, and virtual calls from the loop would reach the
// base versions, so the owner calls StopAndWait earlier.
TCommonBookmarkThread::~TCommonBookmarkThread() {
  StatusCS->MarkDestroyed();
  ResultsCS->MarkDestroyed();
  StopAndWait();
}

void TCommonBookmarkThread::StopAndWait() {
  Terminate();
  if (!Started()) return;
  // The flag alone cannot wake a loop blocked in GetMessage; the quit message does. A thread that
  // was never started has no loop to wake or wait for.
  win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
  WaitFor();
}

int TCommonBookmarkThread::Status() const {
  TCSGuard Guard(StatusCS.get());
  return Guard ? FStatus : 0;
}

void TCommonBookmarkThread::SetStatus(int aValue) {
  TCSGuard Guard(StatusCS.get());
  if (Guard) FStatus = aValue;
}

QString TCommonBookmarkThread::BookmarkPath() const {
  TCSGuard Guard(ResultsCS.get());
  return Guard ? FBookmarkPath : QString();
}

void TCommonBookmarkThread::SetBookmarkPath(const QString& aValue) {
  TCSGuard Guard(ResultsCS.get());
  if (Guard) FBookmarkPath = aValue;
}

bool TCommonBookmarkThread::SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  if (Terminated()) return false;
  return FCompHandle != 0 && win::PostMessage(FCompHandle, aMsg, aWParam, aLParam);
}

bool TCommonBookmarkThread::TransferBookmark(TCommonBookmark* aDestination, TCommonBookmark* aSource) {
  if (aDestination == nullptr || aSource == nullptr) return false;
  aDestination->CopyBookmark(aSource);
  TFastList<TCommonBookmark>& From = aSource->Children();
  for (int i = 0; i < From.Count(); ++i) aDestination->Children().Add(From[i]);
  From.Clear();
  return true;
}

bool TCommonBookmarkThread::LoadBookmarkFolder(int /*aFolderID*/) { return false; }

bool TCommonBookmarkThread::CheckCurrentURI(win::HWND /*aReplyWindow*/) { return false; }

void TCommonBookmarkThread::Execute() {
  win::MSG Msg;
  // PeekMessage makes Windows create the thread's message queue. PostThreadMessage fails without
  // one, so this precedes the ready report.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  SetStatus(THREAD_STATUS_IDLE);
  (void)SendCompMessage(THREAD_READY_MSG, 0, 0);
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    if (Msg.message == BOOKMARK_LOAD_FOLDER_MSG)
      LoadBookmarkFolder(static_cast<int>(Msg.lParam));
    else if (Msg.message == BOOKMARK_CHECK_URI_MSG)
      CheckCurrentURI(static_cast<win::HWND>(Msg.wParam));
    win::DispatchMessage(Msg);
  }
}
