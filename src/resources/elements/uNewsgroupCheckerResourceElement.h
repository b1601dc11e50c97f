#pragma once
// The scheduled newsgroup check: the fetch child thread selects the group and
// counts the articles above the highest one stored; the job scheduler announces
// the count with the group's colour and announcement type.
#include <atomic>

#include "platform/win/UITypes.h"
#include "resources/elements/uNNTPResourceElement.h"

class TNewsgroupCheckerResourceElement : public TNNTPResourceElement, public INewItemsResourceKind {
 public:
  // The newsgroup ID is the job's ID.
  TNewsgroupCheckerResourceElement(quint32 aID, IResourceManagerLink* aDownloadManagerObj)
      : TNNTPResourceElement(aID, aDownloadManagerObj) {}

  qint32 ResourceType() const override { return 8; }
  // Only thread owners hear of it (RESOURCE_FINISHED_JOB_MSG).
  void OwnerSetCompleted() override;
  // The count is all there is: completed without looking at any data.
  void ProcessElement() override;

  quint32 NewItems() const { return FNewItems.load(); }
  void SetNewItems(quint32 aNewItems) override { FNewItems.store(aNewItems); }
  TColor Color() const { return FColor; }
  void SetColor(TColor aValue) { FColor = aValue; }
  quint8 AnnType() const { return FAnnType; }
  void SetAnnType(quint8 aValue) { FAnnType = aValue; }

 private:
  // Written by the fetch thread, read by the job scheduler's thread.
  std::atomic<quint32> FNewItems{0};
  TColor FColor = clNone;
  quint8 FAnnType = 1;
};
