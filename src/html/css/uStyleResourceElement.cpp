/*
 * Takes a finished download through one fixed sequence: check the type, decode, call the owning
 * documents directly, record the outcome, post the notices. Documents receive only the element's
 * ID.
 */
#include "html/css/uStyleResourceElement.h"

#include "html/document/uDocument.h"
#include "i18n/uTranslations.h"

namespace {
// The translation slot of the word for style sheets ("Css").
constexpr int kSlotStyleSheet = 4;
}  // namespace

QString TStyleResourceElement::GetDefaultFileName() const {
  const QString word = GlobalTranslations().GetItem(kSlotStyleSheet);
  const QString host = Host();
  return host.isEmpty() ? word : host + u'_' + word;
}

bool TStyleResourceElement::GetIsExpectedContentType() const {
  const TContentType* type = ContentTypeObject();
  // The null test must stay first, as the other two dereference the pointer.
  return type == nullptr || type->NoneMIMEType() || type->StyleMIMEType();
}

void TStyleResourceElement::ProcessElement() {
  // Evaluation stops early: an unacceptable type is never decoded, and with an old element present
  // DecodeText is not called.
  if (GetIsExpectedContentType() && (OldResElement() != nullptr || DecodeText())) {
    StylePostProcessOwners();
    SetTickCount();
    SetStatus(RES_STATUS_OK);
    HasContents = true;
  } else {
    SetStatus(RES_STATUS_PROCESSING_ERROR);
    HasContents = false;
  }
  // Comes last, so status and HasContents are already set when the notices are posted.
  OwnerSetCompleted();
}

void TStyleResourceElement::StylePostProcessOwners() {
  // Held during the StylePostProcessing calls, which therefore must not wait for a thread needing
  // this lock.
  const TCSGuard guard(&OwnerInfoListCS);
  if (!guard) return;
  for (const std::unique_ptr<TOwnerInfo>& owner : OwnerInfoList) {
    if (owner->OwnerType != OWNER_TYPE_DOCUMENT) continue;
    if (auto* document = dynamic_cast<TDocument*>(owner->ResOwner)) document->StylePostProcessing(ID());
  }
}

void TStyleResourceElement::OwnerSetCompleted() { PostOwnerNotices(TOwnerNoticeKind::StyleCompleted, NoticeFacts()); }

void TStyleResourceElement::CountAsPending(IResourceDocument* aDocument) { aDocument->AddStyle(ID()); }

std::unique_ptr<TResourceElement> CreateStyleResourceElement(quint32 aID) {
  return std::make_unique<TStyleResourceElement>(aID);
}
