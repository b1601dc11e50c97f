#include "resources/elements/uNewsgroupCheckerResourceElement.h"

void TNewsgroupCheckerResourceElement::ProcessElement() {
  SetStatus(RES_STATUS_OK);
  HasContents = true;
  OwnerSetCompleted();
}

void TNewsgroupCheckerResourceElement::OwnerSetCompleted() {
  PostOwnerNotices(TOwnerNoticeKind::JobCompleted, NoticeFacts());
}
