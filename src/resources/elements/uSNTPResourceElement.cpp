#include "resources/elements/uSNTPResourceElement.h"

void TSNTPResourceElement::ProcessElement() {
  if (FDateTime.load() != 0) {
    HasContents = true;
    SetTickCount();
    SetStatus(RES_STATUS_OK);
  } else {
    HasContents = false;
    SetStatus(RES_STATUS_PROCESSING_ERROR);
  }
  OwnerSetCompleted();
}

void TSNTPResourceElement::OwnerSetCompleted() { PostOwnerNotices(TOwnerNoticeKind::JobCompleted, NoticeFacts()); }
