// List items: numbering in document order and the width of the marker, which an
// inside marker adds to the first line of the item's content.
#include "html/css/uListMarkers.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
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

}  // namespace

void TElement::CalculateListItemMarker() {
  auto* const info = dynamic_cast<TListInfo*>(NodeInfo.get());
  if (info == nullptr) return;
  if (auto* const list = dynamic_cast<TListElement*>(ParentListMainNode())) list->NumberItem(*info);
  TDocument* const document = OwnerDoc();
  const quint8 type = Style->Used.list_style_type;
  const float average = TextInfo != nullptr ? TextInfo->AvgCharWidth : 0.0f;
  bool text = false;
  info->ItemString = MarkerText(type, info->ItemValue, text);
  if (text) {
    info->IdxWidth = MeasureTextWidth(info->ItemString);
  } else if (type == kListStyleSquare || type == kListStyleCircle || type == kListStyleDisc) {
    info->IdxWidth = 0.0f;
    if (document != nullptr && document->FPPIRatio > 0.0f && ChangeCanvasFont()) {
      if (const gfx::TDeviceContext* const dc = document->MeasuringBitmap().MemDC()) {
        qint32 glyphWidth = 0;
        qint32 glyphHeight = 0;
        GetGlyphBlackBox(*dc, U'W', glyphWidth, glyphHeight);
        info->IdxWidth = static_cast<float>(glyphHeight) / document->FPPIRatio * 2.0f / 3.0f - 1.0f;
      }
    }
  } else {
    info->IdxWidth = -average;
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
