// List items: numbering in document order and the width of the marker, which an
// inside marker adds to the first line of the item's content: a loaded list-style
// image's width, else the width of the marker's text or glyph.
#include "html/css/uListMarkers.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/document/uImageQueries.h"
#include "html/dom/uListElement.h"
#include "html/layout/uElement.h"
#include "html/layout/uListInfo.h"
#include "html/layout/uTempBitmap.h"
#include "html/layout/uTextInfo.h"

namespace {

// The text of a numbered marker; empty for the glyph and none types.
QString MarkerText(quint8 aType, qint32 aNumber, bool& aText) {
  aText = true;
  switch (aType) {
    case kListStyleUpperRoman: return aNumber >= 1 ? IntToUpperRoman(aNumber) : IntToDecimalMarker(aNumber, false);
    case kListStyleLowerRoman: return aNumber >= 1 ? IntToLowerRoman(aNumber) : IntToDecimalMarker(aNumber, false);
    case kListStyleUpperAlpha:
      return aNumber >= 1 ? IntToAlphaMarker(aNumber, true) : IntToDecimalMarker(aNumber, false);
    case kListStyleLowerAlpha:
      return aNumber >= 1 ? IntToAlphaMarker(aNumber, false) : IntToDecimalMarker(aNumber, false);
    case kListStyleLowerGreek: return aNumber >= 1 ? IntToGreekMarker(aNumber) : IntToDecimalMarker(aNumber, false);
    case kListStyleDecimalLeadingZero: return IntToDecimalMarker(aNumber, true);
    case kListStyleDecimal:
    case kListStyleGeorgian:
    case kListStyleArmenian: return IntToDecimalMarker(aNumber, false);
    default: aText = false; return {};
  }
}

// The marker's text (by the list-style type) and its width in the item's font.
void MeasureMarker(const TElement& aItem, TListInfo& aInfo, quint8 aType, float aAverage) {
  TDocument* const document = aItem.OwnerDoc();
  bool text = false;
  aInfo.ItemString = MarkerText(aType, aInfo.ItemValue, text);
  if (text) {
    aInfo.IdxWidth = aItem.MeasureTextWidth(aInfo.ItemString);
  } else if (aType == kListStyleSquare || aType == kListStyleCircle || aType == kListStyleDisc) {
    aInfo.IdxWidth = 0.0f;
    if (document != nullptr && document->FPPIRatio > 0.0f && aItem.ChangeCanvasFont()) {
      if (const gfx::TDeviceContext* const dc = document->MeasuringBitmap().MemDC()) {
        qint32 glyphWidth = 0;
        qint32 glyphHeight = 0;
        GetGlyphBlackBox(*dc, U'W', glyphWidth, glyphHeight);
        aInfo.IdxWidth = static_cast<float>(glyphHeight) / document->FPPIRatio * 2.0f / 3.0f - 1.0f;
      }
    }
  } else {
    aInfo.IdxWidth = -aAverage;
  }
}

}  // namespace

void TElement::CalculateListItemMarker() {
  auto* const info = dynamic_cast<TListInfo*>(NodeInfo.get());
  if (info == nullptr) return;
  if (auto* const list = dynamic_cast<TListElement*>(ParentListMainNode())) list->NumberItem(*info);
  const quint8 type = Style->Used.list_style_type;
  const float average = TextInfo != nullptr ? TextInfo->AvgCharWidth : 0.0f;
  if (ImageHasContents(info->ImageElement)) {
    // A loaded list-style image stands in for the marker, whatever its type.
    info->IdxWidth = static_cast<float>(ImageWidth(info->ImageElement));
  } else {
    MeasureMarker(*this, *info, type, average);
  }
  info->x_offset = Style->Used.list_style_position == kListStyleInside && type != kListStyleNone
                       ? info->IdxWidth + average
                       : 0.0f;
}

void TElement::ReadExtraAttributesSubtree() {
  if (Style->FSp_Ignore) return;
  // A list's numbering starts afresh each time the walk reaches it.
  if (auto* const list = dynamic_cast<TListElement*>(this)) list->RestartNumbering();
  if (Style->Has(TStyle::IsListItem)) CalculateListItemMarker();
  if (firstChild() != nullptr) firstChild()->ReadExtraAttributes();
}
