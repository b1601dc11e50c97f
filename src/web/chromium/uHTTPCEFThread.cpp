#include "web/chromium/uHTTPCEFThread.h"

#include "service/manager/uTabWorkerThreadCalls.h"
#include "web/common/uTabIconJob.h"

THTTPCEFThread::~THTTPCEFThread() {
  StopAndWait();
  {
    const TCSGuard Guard(StatusCS.get());
    if (Guard) FPendingLst.clear();
  }
  StatusCS->MarkDestroyed();
}

bool THTTPCEFThread::CopyFromStream(const QByteArray& aStream, const QString& aURL, const QString& aCurrentDocURI,
                                    const QString& aInitialDocURI, qint32 aRequestID, qint32 aRequestType,
                                    qint32 aDocID) {
  auto Item = std::make_unique<TPendingCEFRscItem>();
  if (!Item->CopyFromBytes(aStream)) return false;
  Item->URL = aURL;
  Item->CurrentDocURI = aCurrentDocURI;
  Item->InitialDocURI = aInitialDocURI;
  Item->RequestID = aRequestID;
  Item->RequestType = aRequestType;
  Item->DocID = static_cast<quint32>(aDocID);
  const TCSGuard Guard(StatusCS.get());
  if (!Guard) return false;
  FPendingLst.push_back(std::move(Item));
  return true;
}

bool THTTPCEFThread::CopyToItem(qint32 aDocID, qint32 aRequestID, TPendingCEFRscItem& aItem) {
  const TCSGuard Guard(StatusCS.get());
  if (!Guard) return false;
  for (auto It = FPendingLst.rbegin(); It != FPendingLst.rend() && !Terminated(); ++It)
    if ((*It)->DocID == static_cast<quint32>(aDocID) && (*It)->RequestID == aRequestID)
      return (*It)->CopyToItem(aItem);
  return false;
}

void THTTPCEFThread::StopProcessing() { const TCSGuard Guard(StatusCS.get()); }

int THTTPCEFThread::PendingCount() const {
  const TCSGuard Guard(StatusCS.get());
  return Guard ? static_cast<int>(FPendingLst.size()) : 0;
}

TPendingCEFRscItem* THTTPCEFThread::GetNextPendingItem() {
  const TCSGuard Guard(StatusCS.get());
  if (!Guard) return nullptr;
  for (const auto& Item : FPendingLst) {
    if (Terminated()) return nullptr;
    if (Item->Processed) continue;
    Item->Processed = true;
    return Item.get();
  }
  return nullptr;
}

void THTTPCEFThread::RemovePendingItem(qint32 aDocID, qint32 aRequestID) {
  const TCSGuard Guard(StatusCS.get());
  if (!Guard) return;
  for (auto It = FPendingLst.rbegin(); It != FPendingLst.rend(); ++It) {
    if ((*It)->DocID != static_cast<quint32>(aDocID) || (*It)->RequestID != aRequestID) continue;
    FPendingLst.erase(std::next(It).base());
    return;
  }
}

void THTTPCEFThread::ProcessPendingItems() {
  // Other types are only marked: nothing in the tab asks for them.
  while (TPendingCEFRscItem* const Item = GetNextPendingItem())
    if (Item->RequestType == PENDING_REQUEST_FAVICON || Item->RequestType == PENDING_REQUEST_BIG_FAVICON)
      ProcessIcon(*Item);
}

void THTTPCEFThread::ProcessIcon(TPendingCEFRscItem& aItem) {
  std::unique_ptr<TImageResourceElement> Image;
  {
    const TDrawingLibraryJob Drawing;
    std::unique_ptr<ITabWorkerThreadCalls> Calls;
    bool Private = false;
    CallPanel([&](IHTTPCEFThreadPanel& aPanel) {
      Calls = CreateTabWorkerThreadCalls(aPanel.ThreadServiceObject());
      Private = aPanel.ThreadPrivateMode();
    });
    if (Calls) Image = aItem.DecodeImage(Calls->UseGDIPlus());
    // A private tab keeps its icons to itself.
    if (Image && !Private && !Terminated()) {
      if (aItem.RequestType == PENDING_REQUEST_FAVICON)
        StoreTabFavIcon(*Calls, aItem.CurrentDocURI, aItem.InitialDocURI, *Image);
      else
        StoreTabBigFavIcon(*Calls, aItem.CurrentDocURI, aItem.InitialDocURI, *Image);
    }
  }
  ReplyIcon(aItem, std::move(Image));
}

void THTTPCEFThread::ReplyIcon(TPendingCEFRscItem& aItem, std::unique_ptr<TImageResourceElement> aImage) {
  const bool Succeeded = aImage != nullptr;
  {
    // The tab copies the image out once the answer has come, on its own thread.
    const TCSGuard Guard(StatusCS.get());
    if (Guard && Succeeded) aItem.SetImage(std::move(aImage));
  }
  (void)SendCompMessage(Succeeded ? RESOURCE_COMPLETED_PANEL_MSG : RESOURCE_ERROR_PANEL_MSG, aItem.DocID,
                        static_cast<win::LPARAM>(static_cast<quint32>(aItem.RequestID)));
}

void THTTPCEFThread::HandleMessage(const win::MSG& aMsg) {
  const auto DocID = static_cast<qint32>(static_cast<quint32>(aMsg.wParam & 0xFFFFFFFFu));
  const auto RequestID = static_cast<qint32>(static_cast<quint32>(aMsg.lParam & 0xFFFFFFFF));
  if (aMsg.message == PROCESS_RESOURCES_THREAD_MSG)
    ProcessPendingItems();
  else if (aMsg.message == REMOVE_RESOURCE_THREAD_MSG)
    RemovePendingItem(DocID, RequestID);
}
