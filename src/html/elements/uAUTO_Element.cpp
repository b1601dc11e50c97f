/*
 * Settles whether a generated box exists and how it is displayed, before the ordinary rule
 * selection runs on it.
 */
#include "html/elements/uAUTO_Element.h"

#include "html/css/uSpecifiedStyleData.h"
#include "html/css/uStyleKeywords.h"

void TAUTO_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  // The two lists run in parallel, so names and values must be added in the same order.
  NamesSL << QStringLiteral("IsAfter") << QStringLiteral("IsBefore");
  PropertiesSL << BooleanToStr(IsAfter) << BooleanToStr(IsBefore);
}

void TAUTO_Element::SetGeneratedNodeDisplay() {
  TSpecifiedStyleData* const specified = Style->Specified();
  if (specified == nullptr) return;
  if (specified->content.ValueType == 0) {
    Style->FSp_Ignore = true;
    specified->display = kDisplayNone;
    specified->set_display_imp(true);
    return;
  }
  const auto* const parent = NodeAs<const TNodeExt>(parentNode());
  if (parent == nullptr || Style->FSp_Ignore) return;
  // A block box inside an inline parent is turned inline here. A parent that is neither inline nor
  // block level leaves the display as specified.
  if (parent->Style->Has(TStyle::SpInlineLevel)) {
    if (Style->Has(TStyle::SpInlineLevel)) return;
    specified->display = kDisplayInline;
    // Called after display is assigned, since the display properties must be set again for the new
    // value.
    Style->Sp_SetDisplayProperties(*this);
  } else if (parent->Style->Has(TStyle::SpBlockLevel)) {
    if (Style->Has(TStyle::SpInlineLevel | TStyle::SpBlockLevel | TStyle::SpAtomicInline)) return;
    specified->display = kDisplayBlock;
    Style->Sp_SetDisplayProperties(*this);
  }
}

void TAUTO_Element::SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) {
  SetGeneratedNodeDisplay();
  TElement::SelectRulesSubtree(TempPrevInlinePosNode);
}
