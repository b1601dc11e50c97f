#pragma once
// The legacy tab's worker thread: it reads the head of every finished page of its
// tab for the feed links and the icons (on the engine's own parse-only document,
// cut before the body so that large pages cost little), hands them to the panel,
// and empties the control's URL cache and URL history when asked.
//
// Each page to be read is a task that the panel adds (AddTaskInfo) before it posts
// IETHREAD_PARSE_HEAD_MSG with the task's document number; results carry that
// number, and the panel drops the ones of a document it has left.
//
// Lock order: the thread's StatusCS is taken last, inside any lock of the panel.
// The worker holds no lock of its own while it calls into the panel.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/win/WinTypes.h"
#include "web/common/uTabWorkerThread.h"

// Panel -> thread (thread messages). Parse: WPARAM the document number. Clear:
// WPARAM the window that gets IETHREAD_CACHE_CLEARED_MSG.
constexpr win::UINT IETHREAD_PARSE_HEAD_MSG = 33568;
constexpr win::UINT IETHREAD_CLEAR_CACHE_MSG = 33571;
// Thread -> the reply window: WPARAM 1 when the cache and history were cleared, else 0.
constexpr win::UINT IETHREAD_CACHE_CLEARED_MSG = 33572;

// What the worker calls on its panel, on the worker thread. The panel takes its
// page-information lock only to compare the document number and store, and posts
// any screen work to the main thread instead of waiting for it. The answers say
// whether the number was the panel's current one; the thread does not use them.
class IHTTPIEThreadPanel {
 public:
  virtual ~IHTTPIEThreadPanel() = default;
  virtual bool SetFeedInfo(const QStringList& aTitles, const QStringList& aURIs, quint32 aDocID) = 0;
  virtual bool SetFavIconInfo(const QString& aURI, quint32 aDocID) = 0;
  virtual bool SetBigFavIconInfo(const QString& aURI, quint32 aDocID) = 0;
  // The speed dial holds exactly this address (false without a central object).
  virtual bool SpeedDialURIExists(const QString& aURI) = 0;
};

// One finished page of the tab.
class TIEDocTaskItem {
 public:
  TIEDocTaskItem(quint32 aDocID, const QString& aCurrentURI, const QString& aInitialURI, const QString& aHTML)
      : FDocID(aDocID), FCurrentURI(aCurrentURI), FInitialURI(aInitialURI), FHTML(aHTML) {}

  quint32 FDocID;
  QString FCurrentURI;  // where the page came from
  QString FInitialURI;  // where its navigation began, before redirections
  QString FHTML;        // the source as the control gave it
};

class THTTPIEThread : public TTabWorkerThread<IHTTPIEThreadPanel> {
 public:
  // Suspended, status 1; without a control nothing is posted or called.
  explicit THTTPIEThread(TWinControl* aControl) : TTabWorkerThread(aControl) {}
  // Stops and waits for the thread when the owner has not, then frees the tasks.
  ~THTTPIEThread() override { StopAndWait(); }

  // Appends a task; the tasks of other document numbers go (a new document makes
  // them useless, and each holds a whole page). False when the lock is refused.
  [[nodiscard]] bool AddTaskInfo(quint32 aDocID, const QString& aCurrentURI, const QString& aInitialURI,
                                 const QString& aHTML);
  // The first task added with this number; false when there is none.
  [[nodiscard]] bool CopyTaskInfo(quint32 aDocID, QString& aCurrentURI, QString& aInitialURI, QString& aHTML) const;
  [[nodiscard]] bool CopyTaskInfo(quint32 aDocID, QString& aCurrentURI, QString& aInitialURI) const;
  // Nothing to stop: a head read is short and the cache walk checks termination.
  void StopProcessing() {}

 protected:
  void HandleMessage(const win::MSG& aMsg) override;

 private:
  void ParseDocumentHead(quint32 aDocID);
  void ClearCache(win::HWND aReplyWindow);
  void SendFeedInfo(const QStringList& aTitles, const QStringList& aURIs, quint32 aDocID);
  void SendFavIconInfo(const QString& aURI, quint32 aDocID);
  void SendBigFavIconInfo(const QString& aURI, quint32 aDocID);
  [[nodiscard]] bool SpeedDialURIExists(const QString& aURI);

  std::vector<std::unique_ptr<TIEDocTaskItem>> FTaskList;  // under StatusCS, oldest first
};
