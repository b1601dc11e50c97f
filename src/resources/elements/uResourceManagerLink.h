#pragma once
// The calls the queue entries make into the central service object, which
// implements them in the service layer.
#include <QtGlobal>

class TResourceElement;

class IResourceManagerLink {
 public:
  virtual ~IResourceManagerLink() = default;
  // Hands a fetched element to the task dispatcher to be processed.
  virtual void AddResourceTask(TResourceElement* aElement) = 0;
  // Has the fetch dispatcher take the pending elements again.
  virtual void DMWT_SendPendingResources() = 0;
  // The cache database size setting; 0 keeps nothing on disk.
  virtual qint64 MaxDatabaseSize() const = 0;
  virtual void StoreResourceElement(TResourceElement* aElement) = 0;
};
