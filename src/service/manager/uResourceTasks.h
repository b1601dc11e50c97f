#pragma once
// What an area asks of the central service object around the resource tasks it
// makes (an account check, a post, a news job): a fresh task id, the queue the
// task's element reports to, and taking a finished task off the pending list
// before its owner frees it. The service object implements it; any thread.
#include <QtGlobal>

class IResourceManagerLink;
class TDownloadManager;

class IResourceTasks {
 public:
  // From a locked counter: 1 ... 2147483646, 0, 1 ...
  virtual quint32 GetNextResourceID() = 0;
  virtual IResourceManagerLink* ResourceManagerLink() = 0;
  virtual void RemoveResourceFromPending(qint32 aResourceID) = 0;

 protected:
  ~IResourceTasks() = default;
};

// The central object as the owner of resource tasks; nullptr for a null manager.
IResourceTasks* ResourceTasks(TDownloadManager* aManager);
// Its queue for the elements of such tasks; nullptr for a null manager.
IResourceManagerLink* ResourceQueue(TDownloadManager* aManager);
