#include "resources/elements/uNewsgroupCheckerResourceElement.h"

void TNewsgroupCheckerResourceElement::ProcessElement() {
  // The contents first: whoever sees the status may read them.
  HasContents = true;
  SetStatus(RES_STATUS_OK);
  OwnerSetCompleted();
}

void TNewsgroupCheckerResourceElement::OwnerSetCompleted() {
  PostOwnerNotices(TOwnerNoticeKind::JobCompleted, NoticeFacts());
}
