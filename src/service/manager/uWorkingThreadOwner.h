#pragma once
// What the fetch and task dispatchers ask of the central service object, which
// implements it: their ready bit, the two pool sizes, the pending list they take
// work from, the caches they free and what their children call back into.
#include <QtGlobal>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uFastList.h"

class IResourceFetchThread;
class IResourceManagerLink;
class TResourceElement;

class IWorkingThreadOwner {
 public:
  virtual void NextStatus(unsigned aInitThread, bool aOK) = 0;
  // Read under the configuration lock: the dialogs change them on the main thread.
  virtual int ConnectionsPerHost() = 0;
  virtual int MaxResourceTasks() = 0;

  // The lock of the pending list; the fetch dispatcher holds it while it claims and
  // assigns (before its own list lock).
  virtual TCriticalSectionWrapper& PendingResourcesCS() = 0;
  // Claims the waiting elements into aList in dispatch order; the caller holds the
  // pending lock. aList does not own them.
  virtual void GetPendingResourcesList(TFastList<TResourceElement>& aList) = 0;

  virtual void FreeImageResources() = 0;
  virtual void FreeStyleResources() = 0;
  virtual void FreeTextResources() = 0;
  // Every element that still names the thread lets go of it.
  virtual void CheckAndRemoveDownloaderThreadFromRsc(const IResourceFetchThread* aThread) = 0;

  // What the children call back into.
  virtual IResourceManagerLink* ResourceManagerLink() = 0;

 protected:
  ~IWorkingThreadOwner() = default;
};
