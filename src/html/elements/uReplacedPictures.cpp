/*
 * Links elements that show a picture to the document's download manager. The picture from
 * RequestPicture is later passed to SizeFromPicture, which feeds its dimensions to the shared
 * aspect-ratio sizing, and to NoteArrivedPicture, which decides between a new layout and a
 * repaint.
 */
#include "html/elements/uReplacedPictures.h"

#include "html/css/uCSSValueTypes.h"
#include "html/document/uDocument.h"
#include "html/document/uImageQueries.h"
#include "html/document/uImageResourceElement.h"
#include "html/elements/uReplacedElementRules.h"
#include "html/layout/uElement.h"
#include "resources/elements/uDocumentResourceRequests.h"

namespace {
// The download priority of page pictures.
constexpr quint8 kImagePriority = 2;
}  // namespace

TImageResourceElement* RequestPicture(TElement& aElement, const QString& aSource) {
  TDocument* const document = aElement.OwnerDoc();
  if (document == nullptr || document->DownloadManager == nullptr || aSource.isEmpty()) return nullptr;
  // The central service resolves the address, reuses what it holds, or refuses
  // (the document stops, or its remote content is off).
  const TURI* const base = document->GetBaseURI();
  // The picture comes back through this out parameter, while the return value of LoadImage is
  // ignored; it starts as null so that a call which sets nothing leaves no stray pointer.
  TResourceElement* element = nullptr;
  (void)document->DownloadManager->LoadImage(aSource, base, base, document, kImagePriority, false, false, element,
                                             false);
  return AsImageElement(element);
}

void SizeFromPicture(TElement& aElement, const TImageResourceElement& aPicture) {
  ApplyImageAspectRatio(*aElement.Style, static_cast<float>(aPicture.Width()), static_cast<float>(aPicture.Height()));
}

bool PictureNewlyArrived(const TElement& aElement, TImageResourceElement* aPicture) {
  if (aPicture == nullptr || !aPicture->HasContents || aPicture->Processed) return false;
  const TDocument* const document = aElement.OwnerDoc();
  // Equal ticks count as new: a picture stamped 500 for this document is noticed at a last tick of
  // 500 or later, not at 499.
  return document != nullptr &&
         document->LastTickCount() >= aPicture->GetTickCount(document->DocID());
}

void NoteArrivedPicture(TElement& aElement, TImageResourceElement* aPicture, bool& aNeedsReprocessing,
                        bool& aNeedsRefresh) {
  // The flags are only raised, never reset, so one pair can gather the answers of several
  // elements; the caller clears them beforehand.
  if (aElement.Style->FSp_Ignore || !PictureNewlyArrived(aElement, aPicture)) return;
  const quint8 usedWidth = aElement.Style->Used.width.ValueType;
  if (aElement.Style->Computed.height.ValueType == kValueTypeAuto || usedWidth == kValueTypeAuto ||
      usedWidth == kValueTypeShrinkToFit) {
    aElement.SearchSizedParent();
    aNeedsReprocessing = true;
  } else {
    aNeedsRefresh = true;
  }
}
