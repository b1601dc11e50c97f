#pragma once
// The scheduled time query: the fetch child thread asks the time server of its
// sntp: address and keeps the answer here.
#include <atomic>

#include "resources/elements/uResourceElement.h"
#include "resources/elements/uResourceKindViews.h"

class TSNTPResourceElement : public TResourceElement, public ISNTPResourceKind {
 public:
  explicit TSNTPResourceElement(quint32 aID) : TResourceElement(aID) {}

  bool IsSNTP() const override { return true; }
  qint32 ResourceType() const override { return 16; }
  // Only thread owners hear of it (RESOURCE_FINISHED_JOB_MSG).
  void OwnerSetCompleted() override;
  // Completed with a time, failed without one.
  void ProcessElement() override;

  // The server's time (UTC day count); 0 until one came.
  TDateTime DateTime() const { return FDateTime.load(); }
  void SetDateTime(TDateTime aDateTime) override { FDateTime.store(aDateTime); }

 private:
  // Written by the fetch thread, read by the task thread and the requester.
  std::atomic<TDateTime> FDateTime{0};
};
