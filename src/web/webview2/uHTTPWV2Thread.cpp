#include "web/webview2/uHTTPWV2Thread.h"

#include <QBuffer>
#include <QScopeGuard>
#include <algorithm>

bool THTTPWV2Thread::CopyFromStream(QIODevice* aStream, const QString& aURL, const QString& aCurrentDocURI,
                                    const QString& aInitialDocURI, qint32 aRequestID, qint32 aRequestType,
                                    quint32 aDocID) {
  auto Item = NewItem(aCurrentDocURI, aInitialDocURI, aDocID, aRequestType);
  // Copied before the lock is taken: the bytes are the caller's until we return.
  if (!Item->CopyFromStream(aStream)) return false;
  Item->URL = aURL;
  Item->RequestID = aRequestID;
  return Queue(std::move(Item));
}

bool THTTPWV2Thread::CopyFromStream(const QByteArray& aStream, const QString& aURL, const QString& aCurrentDocURI,
                                    const QString& aInitialDocURI, qint32 aRequestID, qint32 aRequestType,
                                    qint32 aDocID) {
  QByteArray Bytes = aStream;  // shared until the buffer would write, which it never does
  QBuffer Stream(&Bytes);
  if (!Stream.open(QIODevice::ReadOnly)) return false;
  return CopyFromStream(&Stream, aURL, aCurrentDocURI, aInitialDocURI, aRequestID, aRequestType,
                        static_cast<quint32>(aDocID));
}

bool THTTPWV2Thread::CopyFromString(const QString& aHTML, const QString& aCurrentDocURI,
                                    const QString& aInitialDocURI, quint32 aDocID, quint64 aNavigationID,
                                    qint32 aRequestType) {
  auto Item = NewItem(aCurrentDocURI, aInitialDocURI, aDocID, aRequestType);
  Item->HTML = aHTML;
  Item->NavigationID = aNavigationID;
  return Queue(std::move(Item));
}

std::unique_ptr<TPendingWV2RscItem> THTTPWV2Thread::NewItem(const QString& aCurrentDocURI,
                                                            const QString& aInitialDocURI, quint32 aDocID,
                                                            qint32 aRequestType) {
  auto Item = std::make_unique<TPendingWV2RscItem>();
  Item->CurrentDocURI = aCurrentDocURI;
  Item->InitialDocURI = aInitialDocURI;
  Item->DocID = aDocID;
  Item->RequestType = aRequestType;
  return Item;
}

void THTTPWV2Thread::ProcessPendingItems() {
  while (TPendingWV2RscItem* const Item = GetNextPendingItem()) {
    switch (Item->RequestType) {
      case WV2_RSC_FAVICON:
        ProcessIcon(*Item, &StoreFavIcon);
        break;
      case WV2_RSC_BIG_FAVICON:
        ProcessIcon(*Item, &StoreBigFavIcon);
        break;
      case WV2_RSC_PAGE_HTML: {
        // Nothing reads a page job again, and each holds a whole page: it goes
        // once read, also when the read failed.
        const auto Drop = qScopeGuard([&] { DropItem(*Item); });
        ProcessPageHead(*Item);
        break;
      }
      default:
        // Nobody answers or removes a job of another type.
        DropItem(*Item);
        break;
    }
  }
}

void THTTPWV2Thread::HandleMessage(const win::MSG& aMsg) {
  if (aMsg.message == WV2_THREAD_PROCESS_ITEMS)
    ProcessPendingItems();
  else if (aMsg.message == WV2_THREAD_REMOVE_ITEM)
    RemovePendingItem(static_cast<quint32>(aMsg.wParam & 0xFFFFFFFFu),
                      static_cast<qint32>(static_cast<quint32>(aMsg.lParam & 0xFFFFFFFF)));
}
