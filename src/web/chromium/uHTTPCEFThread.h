#pragma once
// The Chromium tab's worker thread: it decodes the favicon and the large icon
// that the tab's URL-request queue downloaded, away from the main thread, and
// stores them for the bookmarks and the speed dial.
//
// The queue hands a finished download over with CopyFromStream (on the runtime's
// thread, inside the queue's lock); the tab then posts
// PROCESS_RESOURCES_THREAD_MSG. Each resource is answered with
// RESOURCE_COMPLETED_PANEL_MSG or RESOURCE_ERROR_PANEL_MSG (WPARAM document id,
// LPARAM request id); the tab copies the decoded image out (CopyToItem) and posts
// REMOVE_RESOURCE_THREAD_MSG for the same pair, which drops the resource.
//
// Lock: StatusCS (see TTabIconWorkerThread), never held while the panel is
// asked. Order: the URL-request queue's lock, then StatusCS.
#include <QString>
#include <memory>
#include <vector>

#include "platform/win/WinTypes.h"
#include "storage/core/uMessageNumbers.h"
#include "web/chromium/uPendingURLRequestManager.h"
#include "web/common/uTabIconWorkerThread.h"

class ITabWorkerThreadCalls;
class TDownloadManager;

// One downloaded icon of the tab, named by (DocID, RequestID).
using TPendingCEFRscItem = TTabIconResource;

// Tab -> thread (thread messages): work through the resources not yet taken;
// drop the newest resource of (WPARAM document id, LPARAM request id).
constexpr win::UINT PROCESS_RESOURCES_THREAD_MSG = 0x8372;
constexpr win::UINT REMOVE_RESOURCE_THREAD_MSG = 0x8376;

// What the worker asks of its tab, on the worker thread. Both values are fixed
// before the thread starts.
class IHTTPCEFThreadPanel {
 public:
  // The central service object; nullptr without one.
  virtual TDownloadManager* ThreadServiceObject() const = 0;
  // A private tab: its icons are decoded for the tab itself but never stored.
  virtual bool ThreadPrivateMode() const = 0;

 protected:
  ~IHTTPCEFThreadPanel() = default;
};

class THTTPCEFThread final : public TTabIconWorkerThread<IHTTPCEFThreadPanel, TPendingCEFRscItem>,
                             public IPendingResourceConsumer {
 public:
  // Suspended, status 1; without a control nothing is posted or asked.
  explicit THTTPCEFThread(TWinControl* aControl) : TTabIconWorkerThread(aControl) {}
  // Stops and waits for the thread when the owner has not.
  ~THTTPCEFThread() override { StopAndWait(); }

  // Queues a copy of a finished download; false, nothing queued, for empty bytes
  // or a refused lock. Any thread.
  [[nodiscard]] bool CopyFromStream(const QByteArray& aStream, const QString& aURL, const QString& aCurrentDocURI,
                                    const QString& aInitialDocURI, qint32 aRequestID, qint32 aRequestType,
                                    qint32 aDocID) override;

 protected:
  void HandleMessage(const win::MSG& aMsg) override;

 private:
  void ProcessPendingItems();
  // Decodes, stores (unless the tab is private or the thread is terminating) and
  // answers. Without a tab or a service object the answer is an error.
  void ProcessIcon(TPendingCEFRscItem& aItem);
};
