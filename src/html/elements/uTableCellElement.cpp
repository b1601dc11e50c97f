/*
 * Gives table cells their spans, their shared attribute rules and their default vertical
 * alignment. SelectRulesSubtree lets the base class work first, then creates missing cell
 * information and fills its spans at once through ReadNodeInfoAttributes. ReadCellAttributes adds
 * to the list its caller passes and notes a usable align in FHasAlignAttr. DefaultVerticalAlign
 * reads the styles of the ancestors and the column index in the cell information, so both must be
 * up to date when it is called.
 */
#include "html/elements/uTableCellElement.h"

#include "foundation/uNumberHelpers.h"
#include "html/css/uCSSRule.h"
#include "html/css/uStyle.h"
#include "html/css/uStyleKeywords.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uTableElementRules.h"
#include "html/layout/uTableInfo.h"

namespace {
// A span of 1 to 9 digits, 0 marked as zero and taken as 1, cut to aMaximum.
qint32 ReadSpan(const TElement& aCell, qint32 aAttribute, qint32 aMaximum, bool& aZero) {
  const qint32 span = DigitsToIntDef(TrimmedAttribute(aCell, aAttribute, QStringLiteral("1")), 1);
  // Taken before the clamp, which turns 0 into 1: colspan="0" returns 1 with the mark, colspan="1"
  // returns 1 without it.
  aZero = span == 0;
  return qBound(1, span, aMaximum);
}
}  // namespace

qint32 TTableCellElement::DefaultVerticalAlign() const {
  if (!Style->FCo_IsTableCell) return kVerticalAlignBaseline;
  // Walks outwards, so a row is asked before its row group. The first table ends the walk either
  // way, which keeps an outer table from aligning the cells of a nested one.
  for (TNode* node = parentNode(); node != nullptr; node = node->parentNode()) {
    const auto* const ancestor = NodeAs<const TElement>(node);
    if (ancestor == nullptr) break;
    const TStyle& style = *ancestor->Style;
    if (style.Has(TStyle::IsTableRow | TStyle::IsTableSection)) {
      if (style.Sp_HasVerticalAlignInfo(*ancestor)) return style.Computed.vertical_align.ValueType;
      continue;
    }
    if (!style.FCo_IsTable) continue;
    // Either cast gives null when NodeInfo is empty or of another kind; the column is then passed
    // over and the table itself is still asked.
    const auto* const table = dynamic_cast<const TTableInfo*>(ancestor->NodeInfo.get());
    const auto* const cell = dynamic_cast<const TTableCellInfo*>(NodeInfo.get());
    const TElement* const column = table != nullptr && cell != nullptr ? table->ColumnElement(cell->ColIndex) : nullptr;
    if (column != nullptr && column->Style->Sp_HasVerticalAlignInfo(*column))
      return column->Style->Computed.vertical_align.ValueType;
    if (style.Sp_HasVerticalAlignInfo(*ancestor)) return style.Computed.vertical_align.ValueType;
    break;
  }
  return kVerticalAlignMiddle;
}

void TTableCellElement::ReadNodeInfoAttributes() {
  // An element shown with another display can hold other information or none, and then there is
  // nowhere to store spans.
  auto* const info = dynamic_cast<TTableCellInfo*>(NodeInfo.get());
  if (info == nullptr) return;
  info->rowspan = ReadSpan(*this, kAttrROWSPAN, kMaxRowSpan, info->RowSpanZero);
  info->colspan = ReadSpan(*this, kAttrCOLSPAN, kMaxColSpan, info->ColSpanZero);
}

void TTableCellElement::SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) {
  TElement::SelectRulesSubtree(TempPrevInlinePosNode);
  if (NodeInfo) return;
  NodeInfo = std::make_unique<TTableCellInfo>();
  // New information has no spans from the attributes yet, so they are read here.
  ReadNodeInfoAttributes();
}

void TTableCellElement::ReadCellAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  // Presence alone counts, so nowrap="" works like nowrap="nowrap".
  if (AttributeExistsByTagNumber(kAttrNOWRAP)) {
    std::unique_ptr<TCSSRule> rule = NewUARule(
        [](TCSSSelector& aSelector) { aSelector.AddAttributeSelector(QStringLiteral("nowrap"), QString(), arExists); });
    rule->Properties.AddWhiteSpace(kWhiteSpaceNowrap, false);
    (void)SelectCustomUARule(SelectedRulesList, std::move(rule));
  }
  SelectBgColorRule(*this, SelectedRulesList);
  SelectBackgroundRule(*this, SelectedRulesList);
  const QString align = TrimmedAttribute(*this, kAttrALIGN);
  if (const quint8 textAlign = AlignAttributeTextAlign(align); textAlign != 0) {
    // Set only for a value that maps to a text alignment; an unknown align leaves the flag false
    // and adds no rule.
    FHasAlignAttr = true;
    SelectAlignUARule(*this, SelectedRulesList, false);
  }
  SelectVAlignRule(*this, SelectedRulesList);
  // With a minimum of 1, height="0" or width="0" on a cell adds no hint.
  SelectSizeRule(*this, SelectedRulesList, kAttrHEIGHT, 1.0f);
  SelectSizeRule(*this, SelectedRulesList, kAttrWIDTH, 1.0f);
}

QString TTableCellElement::GetAttrib_CHAR() const { return TrimmedAttribute(*this, kAttrCHAR); }
QString TTableCellElement::GetAttrib_HEADERS() const { return TrimmedAttribute(*this, kAttrHEADERS); }
QString TTableCellElement::GetAttrib_SCOPE() const { return TrimmedAttribute(*this, kAttrSCOPE); }
QString TTableCellElement::GetAttrib_ABBR() const { return TrimmedAttribute(*this, kAttrABBR); }
QString TTableCellElement::GetAttrib_AXIS() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrAXIS)); }
qint32 TTableCellElement::GetAttrib_CHAROFF() const {
  return SignedDigitsToIntDef(TrimmedAttribute(*this, kAttrCHAROFF, QStringLiteral("0")), 0);
}
