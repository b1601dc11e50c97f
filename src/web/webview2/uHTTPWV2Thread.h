#pragma once
// The WebView2 tab's worker thread: it decodes the favicon and the large icon
// that the tab downloads, stores them for the bookmarks and the speed dial, and
// reads the head of each page the tab shows for its feed links and icons, which
// it hands to the panel's setters.
//
// Jobs (TPendingWV2RscItem) are queued from other threads: downloaded icons by
// the URL-request queue when a download completes (CopyFromStream), a page's
// HTML by the panel (CopyFromString); the queuer then posts
// WV2_THREAD_PROCESS_ITEMS. An icon job is answered with
// RESOURCE_COMPLETED_PANEL_MSG or RESOURCE_ERROR_PANEL_MSG (WPARAM document id,
// LPARAM request id); the panel copies the decoded image out (CopyToItem) and
// answers WV2_THREAD_REMOVE_ITEM for the same pair, which drops the job. A page
// job gets no answer and goes once read.
//
// Lock: StatusCS, the thread's one lock, is held only for list and flag changes,
// never while a job runs or while the panel's setters run, so it is never held
// together with a panel mutex. The URL-request queue calls CopyFromStream inside
// its own lock: queue lock, then StatusCS.
#include <QString>
#include <memory>
#include <vector>

#include "platform/win/WinTypes.h"
#include "storage/core/uMessageNumbers.h"
#include "web/chromium/uPendingURLRequestManager.h"
#include "web/common/uTabIconWorkerThread.h"
#include "web/webview2/uHTTPWV2PanelLinks.h"
#include "web/webview2/uHTTPWV2ThreadItem.h"

class ITabWorkerThreadCalls;
class QIODevice;

// Panel -> thread (thread messages): work through the jobs not yet taken; drop
// the newest job of (WPARAM document id, LPARAM request id).
constexpr win::UINT WV2_THREAD_PROCESS_ITEMS = 33650;
constexpr win::UINT WV2_THREAD_REMOVE_ITEM = 33654;

class THTTPWV2Thread : public TTabIconWorkerThread<IHTTPWV2ThreadPanel, TPendingWV2RscItem>,
                       public IPendingResourceConsumer {
 public:
  // Suspended, status 1; without a control nothing is posted or called.
  explicit THTTPWV2Thread(TWinControl* aControl) : TTabIconWorkerThread(aControl) {}
  // Stops and waits for the thread when the owner has not; the jobs then go
  // under the lock, refused from then on: a late queuer gets false.
  ~THTTPWV2Thread() override { StopAndWait(); }

  // Queues a downloaded icon (type 1 or 2) with a copy of the whole of aStream.
  // False, nothing queued, for a missing or empty stream or a refused lock. Any
  // thread (the URL-request queue's, inside its own lock).
  [[nodiscard]] bool CopyFromStream(QIODevice* aStream, const QString& aURL, const QString& aCurrentDocURI,
                                    const QString& aInitialDocURI, qint32 aRequestID, qint32 aRequestType,
                                    quint32 aDocID);
  // The URL-request queue's hand-over of a finished download: the same, read
  // from the queue's bytes.
  [[nodiscard]] bool CopyFromStream(const QByteArray& aStream, const QString& aURL, const QString& aCurrentDocURI,
                                    const QString& aInitialDocURI, qint32 aRequestID, qint32 aRequestType,
                                    qint32 aDocID) override;
  // Queues a page's HTML (type 4); any text, empty included. False when the lock
  // is refused.
  [[nodiscard]] bool CopyFromString(const QString& aHTML, const QString& aCurrentDocURI,
                                    const QString& aInitialDocURI, quint32 aDocID, quint64 aNavigationID,
                                    qint32 aRequestType);

 protected:
  void HandleMessage(const win::MSG& aMsg) override;

 private:
  // A job with the fields every type has.
  [[nodiscard]] static std::unique_ptr<TPendingWV2RscItem> NewItem(const QString& aCurrentDocURI,
                                                                   const QString& aInitialDocURI, quint32 aDocID,
                                                                   qint32 aRequestType);
  void ProcessPendingItems();

  // The jobs (uHTTPWV2ThreadJobs.cpp). An icon job decodes, stores through aStore
  // (unless the tab is private or the thread terminated) and answers: a favicon
  // goes to the bookmarks' favicon cache with its hash on the bookmarks of both
  // addresses, a large icon to the speed-dial cells of either address.
  using TStoreIcon = void (*)(ITabWorkerThreadCalls& aCalls, const TPendingWV2RscItem& aItem,
                              TImageResourceElement& aImage);
  void ProcessIcon(TPendingWV2RscItem& aItem, TStoreIcon aStore);
  static void StoreFavIcon(ITabWorkerThreadCalls& aCalls, const TPendingWV2RscItem& aItem,
                           TImageResourceElement& aImage);
  static void StoreBigFavIcon(ITabWorkerThreadCalls& aCalls, const TPendingWV2RscItem& aItem,
                              TImageResourceElement& aImage);
  void ProcessPageHead(const TPendingWV2RscItem& aItem);
  // What an icon job asks of the panel: its service object's calls (nullptr
  // without a panel or a service object, or once terminated) and whether the tab
  // is private.
  struct TPanelFacts {
    std::unique_ptr<ITabWorkerThreadCalls> Calls;
    bool Private = false;
  };
  [[nodiscard]] TPanelFacts AskPanel();
  // The job's bytes decoded as an icon, or nullptr; the answer follows in ReplyIcon.
  [[nodiscard]] std::unique_ptr<TImageResourceElement> DecodeIcon(const TPendingWV2RscItem& aItem,
                                                                  const TPanelFacts& aPanel);
};
