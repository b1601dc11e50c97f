/*
 * Reads the attributes of an embedded media element, turns those that affect style into rules, and
 * paints the element as an empty framed box. ReadAttributes adds its rules after the base class
 * has added its own, and the two display setters hand over to the code shared by replaced
 * elements. Draw decides whether anything shows, lets DrawEmbedBox paint the border and frame, and
 * puts the text decoration on top. The getters keep no state: each call reads and parses the
 * attribute again.
 */
#include "html/elements/uEMBED_Element.h"

#include "foundation/uNumberHelpers.h"
#include "html/css/uAttributeKeywords.h"
#include "html/css/uCSSNumberParsers.h"
#include "html/css/uCSSRule.h"
#include "html/css/uStyleKeywords.h"
#include "html/document/uDocument.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uReplacedElementRules.h"
#include "html/elements/uTableElementRules.h"
#include "ui/uDrawLines.h"

namespace {
// Both greys have three equal channels, so they look the same in either byte order. The light one
// goes to the top and left edges, the dark one to the bottom and right, which makes the box look
// raised.
constexpr TColor kFrameLight = 0xC0C0C0;
constexpr TColor kFrameDark = 0x8D8D8D;
constexpr qint32 kDefaultVolume = 50;
constexpr qint32 kMaxVolume = 100;
}  // namespace

// Character references are decoded but spaces are kept, unlike in the getters below, because the
// anchor search compares this text exactly: a&amp;b must match the anchor a&b.
QString TEMBED_Element::GetAttrib_NAME() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrNAME)); }
QString TEMBED_Element::GetAttrib_SRC() const { return TrimmedAttribute(*this, kAttrSRC); }
QString TEMBED_Element::GetAttrib_PLUGINSPACE() const { return TrimmedAttribute(*this, kAttrPLUGINSPACE); }
QString TEMBED_Element::GetAttrib_PLUGINURL() const { return TrimmedAttribute(*this, kAttrPLUGINURL); }
QString TEMBED_Element::GetAttrib_HREF() const { return TrimmedAttribute(*this, kAttrHREF); }
QString TEMBED_Element::GetAttrib_TARGET() const { return TrimmedAttribute(*this, kAttrTARGET); }
qint32 TEMBED_Element::GetAttrib_LOOP() const {
  return ParseEmbedLoop(TrimmedAttribute(*this, kAttrLOOP, QStringLiteral("1")));
}
qint32 TEMBED_Element::GetAttrib_PLAYCOUNT() const {
  return DigitsToIntMin(TrimmedAttribute(*this, kAttrPLAYCOUNT, QStringLiteral("1")), 1, 1);
}
qint32 TEMBED_Element::GetAttrib_VOLUME() const {
  // The text 50 serves an absent attribute and kDefaultVolume one that cannot be read, so the two
  // must be changed together.
  return DigitsToIntRange(TrimmedAttribute(*this, kAttrVOLUME, QStringLiteral("50")), kDefaultVolume, 0, kMaxVolume);
}
double TEMBED_Element::GetAttrib_STARTTIME() const { return ParseTimeOfDay(TrimmedAttribute(*this, kAttrSTARTTIME)); }
double TEMBED_Element::GetAttrib_ENDTIME() const { return ParseTimeOfDay(TrimmedAttribute(*this, kAttrENDTIME)); }
quint8 TEMBED_Element::GetAttrib_CONTROLS() const { return ParseEmbedControls(TrimmedAttribute(*this, kAttrCONTROLS)); }
bool TEMBED_Element::GetAttrib_AUTOSTART() const { return HasAttribute(*this, kAttrAUTOSTART); }
bool TEMBED_Element::GetAttrib_CONTROLLER() const { return HasAttribute(*this, kAttrCONTROLLER); }
bool TEMBED_Element::GetAttrib_MASTERSOUND() const { return HasAttribute(*this, kAttrMASTERSOUND); }

void TEMBED_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  // Only the word true, trimmed and in any letter case, hides the element; a bare hidden attribute
  // adds no rule.
  if (TrimmedAttribute(*this, kAttrHIDDEN).compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) {
    std::unique_ptr<TCSSRule> rule = TableAttributeRule(*this, "hidden", kAttrHIDDEN);
    rule->Properties.AddVisibility(kVisibilityHidden, false);
    (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
  }
  SelectImageAlignRule(*this, SelectedRulesList, false);
  SelectSizeRule(*this, SelectedRulesList, kAttrHEIGHT, 0.0f);
  SelectSizeRule(*this, SelectedRulesList, kAttrWIDTH, 0.0f);
}

void TEMBED_Element::SetSpecifiedDisplayProperties(quint8 aDisplay) { SetReplacedSpecifiedDisplay(*this, aDisplay); }

void TEMBED_Element::SetComputedDisplayProperties(quint8 aDisplay) { SetReplacedComputedDisplay(*this, aDisplay); }

TNode* TEMBED_Element::SearchAnchorNodeSubtree(const QString& aAnchor) {
  // An ignored element is no target itself, yet the base search still runs. The comparison is case
  // sensitive.
  if (!Style->FSp_Ignore && GetAttrib_NAME() == aAnchor) return this;
  return TElement::SearchAnchorNodeSubtree(aAnchor);
}

void TEMBED_Element::Draw() {
  if (!ReplacedElementShows(*this)) return;
  DrawEmbedBox();
  // Both the none code and 0, a decoration without a value, mean that there is nothing to draw.
  if (Style->Computed.text_decoration != kTextDecorationNone && Style->Computed.text_decoration != 0)
    DrawTextDecoration();
}

void TEMBED_Element::DrawEmbedBox() {
  // The border comes before the size test, so a box too small for the frame still gets its border.
  DrawBorderBox();
  const TActualStyleInfoRecord& a = Style->Actual;
  // With two pixels each way the light and dark edges fall on different pixels; with one they
  // would cover each other.
  if (a.width < 2 || a.height < 2) return;
  TDocument* const document = OwnerDoc();
  gfx::TDeviceContext* const dc = document != nullptr ? document->GetMemDC() : nullptr;
  if (dc == nullptr) return;
  const TRect content = GetFinalInnerRect();
  const int l = content.Left;
  const int t = content.Top;
  const int x = content.Right;
  const int y = content.Bottom;
  bool clipped = false;
  TRect clip;
  GetClippingSettings(clipped, clip);
  const auto line = [&](TPoint aFrom, TPoint aTo, TColor aColor) {
    if (clipped) {
      DrawLineClipped(aFrom, aTo, clip, dc, aColor);
    } else {
      DrawLine(aFrom, aTo, aColor, dc);
    }
  };
  // Right and Bottom lie one past the content, hence the - 1: for a content box from 10 to 20 the
  // edges run at 10 and 19. The dark lines are drawn last and so take the corners they share with
  // the light ones.
  line({l, t}, {x, t}, kFrameLight);
  line({l, t}, {l, y}, kFrameLight);
  line({l, y - 1}, {x, y - 1}, kFrameDark);
  line({x - 1, t}, {x - 1, y}, kFrameDark);
}
