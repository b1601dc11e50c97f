#pragma once
// The scheduled new-mail check of one account: the fetch child thread counts the
// new messages (POP3: those it stored; IMAP: the recent ones of INBOX), and the job
// scheduler announces the count in the account's colour.
#include <atomic>

#include "resources/elements/uEmailResourceElement.h"

class TEmailCheckerResourceElement : public TEmailResourceElement, public INewItemsResourceKind {
 public:
  using TEmailResourceElement::TEmailResourceElement;

  // Only thread owners hear of it (RESOURCE_FINISHED_JOB_MSG).
  void OwnerSetCompleted() override;

  quint32 NewItems() const { return FNewItems.load(); }
  void SetNewItems(quint32 aNewItems) override { FNewItems.store(aNewItems); }

 private:
  // Written by the fetch thread, read by the job scheduler's thread.
  std::atomic<quint32> FNewItems{0};
};
