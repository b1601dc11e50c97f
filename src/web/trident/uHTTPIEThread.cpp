#include "web/trident/uHTTPIEThread.h"

#include <algorithm>

#include "platform/vcl/Controls.h"
#include "platform/win/Messages.h"
#include "web/trident/uTridentLog.h"

THTTPIEThread::THTTPIEThread(TWinControl* aControl)
    : TBaseThread(true),
      StatusCS(std::make_unique<TCriticalSectionWrapper>()),
      FWinControl(dynamic_cast<IHTTPIEThreadPanel*>(aControl)),
      FCompHandle(aControl != nullptr ? aControl->Handle() : 0) {}

THTTPIEThread::~THTTPIEThread() {
  Terminate();
  if (Started()) {
    win::PostThreadMessage(ThreadID(), win::WM_QUIT, 0, 0);
    WaitFor();
  }
  StatusCS->MarkDestroyed();
}

int THTTPIEThread::Status() const {
  TCSGuard Guard(StatusCS.get());
  return Guard ? FStatus : 0;
}

void THTTPIEThread::SetStatus(int aValue) {
  TCSGuard Guard(StatusCS.get());
  if (Guard) FStatus = aValue;
}

bool THTTPIEThread::AddTaskInfo(quint32 aDocID, const QString& aCurrentURI, const QString& aInitialURI,
                                const QString& aHTML) {
  TCSGuard Guard(StatusCS.get());
  if (!Guard) return false;
  // The panel reads only its current document's task again; the older ones would
  // keep whole pages alive for the life of the tab.
  std::erase_if(FTaskList, [aDocID](const auto& aTask) { return aTask->FDocID != aDocID; });
  FTaskList.push_back(std::make_unique<TIEDocTaskItem>(aDocID, aCurrentURI, aInitialURI, aHTML));
  return true;
}

bool THTTPIEThread::CopyTaskInfo(quint32 aDocID, QString& aCurrentURI, QString& aInitialURI, QString& aHTML) const {
  TCSGuard Guard(StatusCS.get());
  if (!Guard) return false;
  for (const auto& Task : FTaskList) {
    if (Terminated()) return false;
    if (Task->FDocID != aDocID) continue;
    aCurrentURI = Task->FCurrentURI;
    aInitialURI = Task->FInitialURI;
    aHTML = Task->FHTML;
    return true;
  }
  return false;
}

bool THTTPIEThread::CopyTaskInfo(quint32 aDocID, QString& aCurrentURI, QString& aInitialURI) const {
  QString HTML;
  return CopyTaskInfo(aDocID, aCurrentURI, aInitialURI, HTML);
}

bool THTTPIEThread::SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  return PostGuarded(FCompHandle, aMsg, aWParam, aLParam);
}

bool THTTPIEThread::PostGuarded(win::HWND aWindow, win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  bool Posted = false;
  FGuardedCalls.Run(*this, [&] { Posted = aWindow != 0 && win::PostMessage(aWindow, aMsg, aWParam, aLParam); });
  return Posted;
}

void THTTPIEThread::BeforeTerminate() {
  FWinControl.store(nullptr);
  // On the worker (its body ending) nothing is in flight, so this waits only on the
  // thread that asked for termination.
  FGuardedCalls.WaitForCalls();
  TBaseThread::BeforeTerminate();
}

template <typename TCall>
void THTTPIEThread::CallPanel(TCall&& aCall) {
  FGuardedCalls.Run(*this, [&] {
    if (IHTTPIEThreadPanel* const Panel = FWinControl.load()) aCall(*Panel);
  });
}

void THTTPIEThread::SendFeedInfo(const QStringList& aTitles, const QStringList& aURIs, quint32 aDocID) {
  CallPanel([&](IHTTPIEThreadPanel& aPanel) { (void)aPanel.SetFeedInfo(aTitles, aURIs, aDocID); });
}

void THTTPIEThread::SendFavIconInfo(const QString& aURI, quint32 aDocID) {
  CallPanel([&](IHTTPIEThreadPanel& aPanel) { (void)aPanel.SetFavIconInfo(aURI, aDocID); });
}

void THTTPIEThread::SendBigFavIconInfo(const QString& aURI, quint32 aDocID) {
  CallPanel([&](IHTTPIEThreadPanel& aPanel) { (void)aPanel.SetBigFavIconInfo(aURI, aDocID); });
}

bool THTTPIEThread::SpeedDialURIExists(const QString& aURI) {
  bool Exists = false;
  if (!aURI.isEmpty()) CallPanel([&](IHTTPIEThreadPanel& aPanel) { Exists = aPanel.SpeedDialURIExists(aURI); });
  return Exists;
}

void THTTPIEThread::Execute() {
  win::MSG Msg;
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  SetStatus(THREAD_STATUS_IDLE);
  (void)SendCompMessage(THREAD_READY_MSG, 0, 0);
  while (!Terminated() && win::GetMessage(Msg, 0, 0, 0)) {
    // A job that fails is dropped; the thread takes the next one.
    try {
      if (Msg.message == IETHREAD_PARSE_HEAD_MSG)
        ParseDocumentHead(static_cast<quint32>(Msg.wParam & 0xFFFFFFFFu));
      else if (Msg.message == IETHREAD_CLEAR_CACHE_MSG)
        ClearCache(static_cast<win::HWND>(Msg.wParam));
      win::DispatchMessage(Msg);
    } catch (const std::exception& E) {
      qCWarning(trident::lcTrident, "a job of the tab's worker thread failed: %s", E.what());
    } catch (...) {
      qCWarning(trident::lcTrident, "a job of the tab's worker thread failed");
    }
  }
}
