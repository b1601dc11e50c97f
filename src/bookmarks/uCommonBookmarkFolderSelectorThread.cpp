#include "bookmarks/uCommonBookmarkFolderSelectorThread.h"

#include "platform/win/Messages.h"

TCommonBookmarkFolderSelectorThread::TCommonBookmarkFolderSelectorThread(IBookmarkExplorerService* aDownloadManager,
                                                                         IBookmarkFolderSelectorForm* aForm,
                                                                         IWinControlTarget* aWinControl,
                                                                         win::HWND aCompHandle)
    : TBaseThread(true),
      StatusCS(std::make_unique<TCriticalSectionWrapper>()),
      FDownloadManager(aDownloadManager),
      FForm(aForm),
      FCompHandle(aWinControl != nullptr && aWinControl->HandleAllocated() ? aWinControl->Handle() : aCompHandle) {}

TCommonBookmarkFolderSelectorThread::~TCommonBookmarkFolderSelectorThread() {
  StatusCS->MarkDestroyed();
  StopAndWait();
}

void TCommonBookmarkFolderSelectorThread::StopAndWait() {
  Terminate();
  if (!Started()) return;
  win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
  WaitFor();
}

int TCommonBookmarkFolderSelectorThread::Status() const {
  TCSGuard Guard(StatusCS.get());
  return Guard ? FStatus : 0;
}

void TCommonBookmarkFolderSelectorThread::SetStatus(int aValue) {
  TCSGuard Guard(StatusCS.get());
  if (Guard) FStatus = aValue;
}

void TCommonBookmarkFolderSelectorThread::BeforeTerminate() {
  FForm.store(nullptr);
  TBaseThread::BeforeTerminate();
}

bool TCommonBookmarkFolderSelectorThread::SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  if (Terminated()) return false;
  return FCompHandle != 0 && win::PostMessage(FCompHandle, aMsg, aWParam, aLParam);
}

void TCommonBookmarkFolderSelectorThread::Execute() {
  win::MSG Msg;
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  SetStatus(THREAD_STATUS_IDLE);
  (void)SendCompMessage(THREAD_READY_MSG, 0, 0);
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    switch (Msg.message) {
      case FOLDER_SELECTOR_INSERT_BOOKMARK_MSG: InsertBookmark(); break;
      case FOLDER_SELECTOR_LOAD_FOLDERS_MSG: LoadFolders(); break;
      case FOLDER_SELECTOR_INSERT_FOLDER_MSG: InsertFolder(); break;
      case FOLDER_SELECTOR_DELETE_FOLDER_MSG: DeleteFolder(static_cast<int>(Msg.wParam)); break;
      case FOLDER_SELECTOR_RENAME_FOLDER_MSG: RenameFolder(); break;
      default: break;
    }
    win::DispatchMessage(Msg);
  }
}
