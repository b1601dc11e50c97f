/*
 * Takes downloaded icons into a queue and, when a thread message arrives, decodes them one by one,
 * stores them where allowed and answers the tab. An answered item stays queued until a second
 * message removes it by document and request id.
 */
#include "web/chromium/uHTTPCEFThread.h"

#include "service/manager/uTabWorkerThreadCalls.h"
#include "web/common/uTabIconJob.h"

bool THTTPCEFThread::CopyFromStream(const QByteArray& aStream, const QString& aURL, const QString& aCurrentDocURI,
                                    const QString& aInitialDocURI, qint32 aRequestID, qint32 aRequestType,
                                    qint32 aDocID) {
  auto Item = std::make_unique<TPendingCEFRscItem>();
  if (!Item->CopyFromBytes(aStream)) return false;
  // Everything is filled in before Queue, because the worker may take the item as soon as it is
  // listed.
  Item->URL = aURL;
  Item->CurrentDocURI = aCurrentDocURI;
  Item->InitialDocURI = aInitialDocURI;
  Item->RequestID = aRequestID;
  Item->RequestType = aRequestType;
  Item->DocID = static_cast<quint32>(aDocID);
  return Queue(std::move(Item));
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
    // Calls stays null when there is no panel to ask, and then nothing is decoded or stored. An
    // Image therefore implies Calls, which the dereferences below rely on.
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
  // Runs after the block so that the drawing job has ended first. An empty Image is answered too,
  // as an error.
  ReplyIcon(aItem, std::move(Image));
}

void THTTPCEFThread::HandleMessage(const win::MSG& aMsg) {
  if (aMsg.message == PROCESS_RESOURCES_THREAD_MSG)
    ProcessPendingItems();
  else if (aMsg.message == REMOVE_RESOURCE_THREAD_MSG)
    RemovePendingItem(static_cast<quint32>(aMsg.wParam & 0xFFFFFFFFu),
                      static_cast<qint32>(static_cast<quint32>(aMsg.lParam & 0xFFFFFFFF)));
}
