// The OBJECT element's picture: the box sized from it, its arrival, its painting
// (or that of its document) and its saving.
#include <QStringList>
#include <algorithm>

#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/dom/uOBJECT_Element.h"
#include "html/elements/uReplacedElementRules.h"
#include "html/layout/uFinalRects.h"

// An element that has been requested but holds no contents yet does not count, so the fallback
// children stay in use while the image loads.
bool TOBJECT_Element::GetHasImage() const { return ImageElement != nullptr && ImageElement->HasContents; }

quint32 TOBJECT_Element::GetImageWidth() const {
  // A negative width is raised to 0 before the cast; cast directly, -1 would become 4294967295.
  return ImageElement != nullptr ? static_cast<quint32>(std::max(ImageElement->Width(), 0)) : 0;
}

void TOBJECT_Element::ReadExtraAttributesSubtree() {
  if (Style->FSp_Ignore) return;
  if (GetHasImage()) {
    SetImageAspectRatio();
    return;
  }
  TControlElement::ReadExtraAttributesSubtree();
}

void TOBJECT_Element::SetImageAspectRatio() {
  if (!GetHasImage()) return;
  ApplyImageAspectRatio(*Style, static_cast<float>(ImageElement->Width()), static_cast<float>(ImageElement->Height()));
}

// True from the arrival of the contents until Processed is set, but only once the document's last
// tick has reached the tick the image holds for this document. With an image tick of 480, a last
// tick of 470 gives false and 500 gives true.
bool TOBJECT_Element::ImageNewlyArrived() const {
  if (!GetHasImage() || ImageElement->Processed) return false;
  TDocument* const document = OwnerDoc();
  return document != nullptr && document->LastTickCount() >= ImageElement->GetTickCount(document->DocID());
}

void TOBJECT_Element::SetReprocessChildrenSubtree(bool& aNeedsReprocessing, bool& aNeedsRefresh) {
  if (Style->FSp_Ignore) return;
  if (!GetHasImage()) {
    TControlElement::SetReprocessChildrenSubtree(aNeedsReprocessing, aNeedsRefresh);
    return;
  }
  if (!ImageNewlyArrived()) return;
  const quint8 usedWidth = Style->Used.width.ValueType;
  // An automatic height, or a used width that is automatic or shrink-to-fit, can depend on the
  // picture's own size, so its arrival calls for a new layout. With both sizes settled the box
  // stays as it is and repainting is enough.
  if (Style->Computed.height.ValueType == kValueTypeAuto || usedWidth == kValueTypeAuto ||
      usedWidth == kValueTypeShrinkToFit) {
    SearchSizedParent();
    aNeedsReprocessing = true;
  } else {
    aNeedsRefresh = true;
  }
}

void TOBJECT_Element::SetImgResourcesProcessedSubtree() {
  if (Style->FSp_Ignore) return;
  if (!GetHasImage()) {
    TControlElement::SetImgResourcesProcessedSubtree();
    return;
  }
  SetStatus(REPROCESSCHILDREN, false);
  // An image that is not yet due by its tick stays unprocessed, so a later SetReprocessChildren
  // walk can still react to it.
  if (ImageNewlyArrived()) ImageElement->Processed = true;
}

void TOBJECT_Element::GetMaxResourceRectSubtree(qint32 aRscID, TRect& aRect) {
  ClipResourceRect(ImageElement, aRscID, aRect);
  TControlElement::GetMaxResourceRectSubtree(aRscID, aRect);
}

void TOBJECT_Element::Draw() {
  if (!ReplacedElementShows(*this)) return;
  DrawBorderBox();
  TDocument* const document = OwnerDoc();
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc != nullptr) {
    bool clipped = false;
    TRect clip;
    GetClippingSettings(clipped, clip);
    const TRect content = GetFinalInnerRect();
    // The overlap test only matters when clipping is on; without it the content is always painted.
    if (!clipped || InclusiveRectsOverlap(content, clip)) {
      if (GetHasImage()) {
        ImageElement->DrawImage(dc, content, clip, clipped, document->FPPIRatio);
      } else {
        FHost.DrawSubDocument();
      }
    }
  }
  // Both the keyword for none and the value 0 count as no decoration.
  if (Style->Computed.text_decoration != kTextDecorationNone && Style->Computed.text_decoration != 0)
    DrawTextDecoration();
}

bool TOBJECT_Element::SaveImage() { return GetHasImage() && SaveImageResource(ImageElement); }

void TOBJECT_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TControlElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  NamesSL << QStringLiteral("ImageElement");
  // An empty value is added when there is no image, so that names and values stay paired by
  // position.
  PropertiesSL << (ImageElement != nullptr ? ImageElement->GetInfoString() : QString());
  FHost.GetPropertiesAsText(NamesSL, PropertiesSL);
}
