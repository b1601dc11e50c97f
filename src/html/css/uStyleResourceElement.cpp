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
  return type == nullptr || type->NoneMIMEType() || type->StyleMIMEType();
}

void TStyleResourceElement::ProcessElement() {
  if (GetIsExpectedContentType() && (OldResElement() != nullptr || DecodeText())) {
    StylePostProcessOwners();
    SetTickCount();
    SetStatus(RES_STATUS_OK);
    HasContents = true;
  } else {
    SetStatus(RES_STATUS_PROCESSING_ERROR);
    HasContents = false;
  }
  OwnerSetCompleted();
}

void TStyleResourceElement::StylePostProcessOwners() {
  const TCSGuard guard(&OwnerInfoListCS);
  if (!guard) return;
  for (const std::unique_ptr<TOwnerInfo>& owner : OwnerInfoList) {
    if (owner->OwnerType != OWNER_TYPE_DOCUMENT) continue;
    if (auto* document = dynamic_cast<TDocument*>(owner->ResOwner)) document->StylePostProcessing(ID());
  }
}

void TStyleResourceElement::OwnerSetCompleted() { PostOwnerNotices(TOwnerNoticeKind::StyleCompleted, NoticeFacts()); }

quint8 TStyleResourceElement::CheckDownloadStatus(IResourceDocument* aDocument) {
  const TCSGuard guard(&StatusCS);
  if (!guard) return RES_STATUS_IDLE;
  const quint8 result = Status();
  if (result <= RES_STATUS_PROCESSING) {
    if (aDocument != nullptr) aDocument->AddStyle(ID());
    AddDocument(aDocument);
  } else if (result == RES_STATUS_ABORTED) {
    SetStatus(RES_STATUS_IDLE);
    AddDocument(aDocument);
  }
  return result;
}

std::unique_ptr<TResourceElement> CreateStyleResourceElement(quint32 aID) {
  return std::make_unique<TStyleResourceElement>(aID);
}
