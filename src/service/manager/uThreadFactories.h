#pragma once
// Where a library above the central service object puts the maker of a thread
// of the object's thread table (the spell checker, the bookmark databases), set
// before the threads start. The service object implements it; main thread.
#include <functional>
#include <memory>

#include "platform/win/Thread.h"
#include "service/manager/uManagerThreads.h"

class IDatabaseOwner;
class TDownloadManager;

// Makes the thread of a row; throwing means the thread could not be created.
using TManagedThreadFactory = std::function<std::unique_ptr<win::TThread>(TDownloadManager& aManager)>;

class IThreadFactories {
 public:
  // Replaces how a row's thread is made; an empty factory restores the default.
  virtual void SetThreadFactory(TManagedThread aThread, TManagedThreadFactory aFactory) = 0;
  // Starts one row's thread with its factory, as the object's own start does.
  virtual void StartThread(TManagedThread aThread) = 0;

 protected:
  ~IThreadFactories() = default;
};

// The central object as the place of its thread makers; nullptr for a null manager.
IThreadFactories* ThreadFactories(TDownloadManager* aManager);
// The central object as the owner its database threads report to; nullptr for a
// null manager.
IDatabaseOwner* DatabaseOwner(TDownloadManager* aManager);
// The ready bits of the threads that reported so far; 0 for a null manager.
unsigned InitializedThreads(TDownloadManager* aManager);
