#include "resources/elements/uTaskManagerChildThread.h"

#include "platform/win/Messages.h"
#include "platform/win/PlatformLog.h"
#include "resources/elements/uResourcesLog.h"
#include "resources/elements/uTextResourceElement.h"

TTaskManagerChildThread::TTaskManagerChildThread(IResourceManagerLink* aDownloadManager, quint32 aThreadCount)
    : TChildThread(aDownloadManager, aThreadCount) {
  if (win::GdiplusStartup(&FToken, win::GdiplusStartupInput{}) != win::GpStatus::Ok) FToken = 0;
}

TTaskManagerChildThread::~TTaskManagerChildThread() {
  // The body runs entries of this object; it ends before anything of it goes.
  if (Started() && !Finished()) {
    Terminate();
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  if (FToken != 0) win::GdiplusShutdown(FToken);
}

QString TTaskManagerChildThread::ThreadInfo() { return QStringLiteral("Task ") + TChildThread::ThreadInfo(); }

void TTaskManagerChildThread::Execute() {
  win::MSG Msg;
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  SetCanReceiveMsgs();
  // The thread body's boundary. An element's own failure is caught by its entry
  // (which then counts as refused); what fails here besides is logged, and the
  // thread asks for its next entry all the same.
  const auto Serve = [this](const auto& aWork) {
    try {
      aWork();
    } catch (...) {
      qCWarning(lcResources).noquote() << "a task child thread's work failed:" << CurrentExceptionText();
      RequestNextResource();
    }
  };
  Serve([this] { ProcessQueue(); });
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    if (Msg.message == win::WM_QUIT) break;
    Serve([&] { HandleChildMessage(Msg); });
    win::DispatchMessage(Msg);
  }
}

void TTaskManagerChildThread::ProcessCurrentResource() {
  QString BaseURI;
  quint8 Priority = 0;
  if (ClaimCurrentResource(BaseURI, Priority)) {
    ApplyDownloadPriority(Priority);
    // The queue lock is held while the entry runs, so a removal waits until the
    // element is done with before the dispatcher frees it. Only a text's picture is
    // listed between the two runs, without it: the image list's lock comes before
    // this thread's locks, and the fetch threads hand over under theirs.
    const auto RunEntry = [this](const auto& aWork) {
      TCSGuard Guard(&ResourceListCS);
      if (!Guard || Terminated()) return;
      if (TResourceListItem* Item = GetCurrentResourceListItem()) aWork(*Item);
    };
    TPictureToList Picture;
    RunEntry([&](TResourceListItem& aItem) { aItem.ProcessResource(Picture); });
    if (Picture.Image) {
      Picture.List();
      RunEntry([&](TResourceListItem& aItem) { aItem.FinishPicture(Picture); });
    }
  }
  SetPriority(win::TThreadPriority::tpNormal);
  RequestNextResource();
}
