#include "resources/elements/uSNTPResourceElement.h"

void TSNTPResourceElement::ProcessElement() {
  SetProcessed(FDateTime.load() != 0);
  OwnerSetCompleted();
}

void TSNTPResourceElement::OwnerSetCompleted() { PostOwnerNotices(TOwnerNoticeKind::JobCompleted, NoticeFacts()); }
