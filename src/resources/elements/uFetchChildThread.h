#pragma once
// A fetch child thread as the fetch dispatcher sees it: a child thread with a
// queue that an element links back to, plus what the dispatcher reads when it
// picks a child for an element (the connection it serves, the mail account, its
// idle time). The fetch child thread derives from this and answers from its own
// connection state; the dispatcher makes its children through a factory, so it
// works with any descendant.
#include <QtGlobal>
#include <functional>
#include <memory>

#include "foundation/uURI.h"
#include "resources/elements/uChildThread.h"
#include "resources/elements/uResourceOwners.h"

class TFetchChildThread : public TChildThread, public IResourceFetchThread {
 public:
  using TChildThread::TChildThread;

  win::DWORD ThreadID() const override { return TChildThread::ThreadID(); }
  void RemoveResource(qint32 aResourceID) override { TChildThread::RemoveResource(aResourceID); }
  bool IsDownloader() const override { return true; }

  // A connection address has been set at least once since the last disconnect.
  virtual bool Initialized() = 0;
  // The scheme number of the connection address; 146 without one.
  virtual qint32 Protocol() = 0;
  // The mail account the connection serves.
  virtual quint32 Email_ConfigID() = 0;
  // Scheme, host, user name, password and port equal those of the connection.
  virtual bool SameConnectionData(const TURI& aURI) = 0;
  // Idle for longer than a surplus child may stay.
  virtual bool Expired() = 0;
};

// Makes a fetch child, not started, for the service object and the dispatcher's
// thread counter; nullptr when none can be made.
using TFetchChildFactory =
    std::function<std::unique_ptr<TFetchChildThread>(IResourceManagerLink* aDownloadManager, quint32 aThreadCount)>;
