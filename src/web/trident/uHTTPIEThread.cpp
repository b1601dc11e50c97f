/*
 * Keeps the tab's page tasks under StatusCS and carries the worker's results to the panel.
 * AddTaskInfo stores a page under its document number, and a posted message then brings that
 * number to HandleMessage, which starts the head read. The read copies the task back out by
 * number, and its findings leave through the Send methods, which wrap one panel call apiece in
 * CallPanel.
 */
#include "web/trident/uHTTPIEThread.h"

#include <algorithm>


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
  // Two tasks may share a number, since adding removes just the other numbers; the scan from the
  // front then returns the older one. On a false answer the caller's strings are left as they
  // were.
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
  // An empty address is answered without asking the panel, and Exists stays false if CallPanel
  // does not run the lambda.
  if (!aURI.isEmpty()) CallPanel([&](IHTTPIEThreadPanel& aPanel) { Exists = aPanel.SpeedDialURIExists(aURI); });
  return Exists;
}

void THTTPIEThread::HandleMessage(const win::MSG& aMsg) {
  if (aMsg.message == IETHREAD_PARSE_HEAD_MSG)
    ParseDocumentHead(static_cast<quint32>(aMsg.wParam & 0xFFFFFFFFu));
  else if (aMsg.message == IETHREAD_CLEAR_CACHE_MSG)
    ClearCache(static_cast<win::HWND>(aMsg.wParam));
}
