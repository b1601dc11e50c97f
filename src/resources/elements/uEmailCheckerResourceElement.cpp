#include "resources/elements/uEmailCheckerResourceElement.h"

void TEmailCheckerResourceElement::OwnerSetCompleted() {
  PostOwnerNotices(TOwnerNoticeKind::JobCompleted, NoticeFacts());
}
