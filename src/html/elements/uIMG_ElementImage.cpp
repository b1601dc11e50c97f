// The IMG element's picture: the box sized from it, its arrival, its painting (or
// that of the alternative text) and its saving.
#include <QStringList>
#include <algorithm>

#include "html/css/uCSSValueTypes.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/document/uImageResourceElement.h"
#include "html/elements/uIMG_Element.h"
#include "html/elements/uReplacedElementRules.h"
#include "html/elements/uReplacedPictures.h"

namespace {
// The inspector's form of a text: in single quotes, inner ones doubled.
QString Quoted(const QString& aText) {
  QString text = aText;
  // Inner quotes are doubled before the outer pair goes on, so the outer pair itself stays single:
  // it's comes out as 'it''s'.
  text.replace(u'\'', QStringLiteral("''"));
  return u'\'' + text + u'\'';
}
}  // namespace

void TIMG_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  // Names and values are parallel lists, so a name added here needs its value at the same place
  // below; a null image still adds an empty text to keep the rows level.
  NamesSL << QStringLiteral("alt") << QStringLiteral("ImageElement");
  PropertiesSL << Quoted(alt) << (ImageElement != nullptr ? ImageElement->GetInfoString() : QString());
}

quint32 TIMG_Element::GetImageWidth() const {
  // Held at 0 before the cast, since a negative width would wrap to a huge unsigned number: -1
  // would give 4294967295.
  return ImageElement != nullptr ? static_cast<quint32>(std::max(ImageElement->Width(), 0)) : 0;
}

// A requested image without contents counts as no picture, just like null. Sizing, painting and
// saving test this before they use ImageElement.
bool TIMG_Element::GetHasImage() const { return ImageElement != nullptr && ImageElement->HasContents; }

void TIMG_Element::ReadExtraAttributesSubtree() {
  if (!Style->FSp_Ignore) SetImageAspectRatio();
}

void TIMG_Element::SetImageAspectRatio() {
  // With neither a picture nor an alt text the sizes stay as they are.
  if (!GetHasImage()) {
    if (!alt.isEmpty()) CalculateImageSize(alt);
    return;
  }
  SizeFromPicture(*this, *ImageElement);
}

void TIMG_Element::SetReprocessChildrenSubtree(bool& aNeedsReprocessing, bool& aNeedsRefresh) {
  NoteArrivedPicture(*this, ImageElement, aNeedsReprocessing, aNeedsRefresh);
}

void TIMG_Element::SetImgResourcesProcessedSubtree() {
  if (Style->FSp_Ignore) return;
  SetStatus(REPROCESSCHILDREN, false);
  if (PictureNewlyArrived(*this, ImageElement)) ImageElement->Processed = true;
}

void TIMG_Element::GetMaxResourceRectSubtree(qint32 aRscID, TRect& aRect) {
  ClipResourceRect(ImageElement, aRscID, aRect);
  TElement::GetMaxResourceRectSubtree(aRscID, aRect);
}

void TIMG_Element::Draw() {
  if (!ReplacedElementShows(*this)) return;
  DrawImageBox();
  if (Style->Computed.text_decoration != kTextDecorationNone && Style->Computed.text_decoration != 0)
    DrawTextDecoration();
}

void TIMG_Element::DrawImageBox() {
  // Drawn first, so that the picture or the text lands on top of it; a box without a picture gets
  // its border too.
  DrawBorderBox();
  if (!GetHasImage()) {
    DrawAlternativeText(*this, alt);
    return;
  }
  TDocument* const document = OwnerDoc();
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  ImageElement->DrawImage(dc, GetFinalInnerRect(), clip, clipped, document->FPPIRatio);
}

// The test comes first, so no save is tried without a picture.
bool TIMG_Element::SaveImage() { return GetHasImage() && SaveImageResource(ImageElement); }
