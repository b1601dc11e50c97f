/*
 * Turns a document node into the text an inspector shows: name and value lists for each style
 * stage, the attributes, the inline style and the matching rules, plus captions for the box model.
 * SetInfo drives it, clearing the old content, filling the lists, resolving the rules through
 * FillSelectedRules and ending with SetCaptions. The lists, rule entries and captions are filled
 * as text, so CopyInfo can duplicate a filled object without going back to the node or its style
 * rules.
 */
#include "html/document/uInspectorNodeDetails.h"

#include <charconv>
#include <span>

#include "foundation/uLocaleFormats.h"
#include "html/css/uCSSRule.h"
#include "html/css/uInlineStyle.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uSelectedRule.h"
#include "html/css/uStyle.h"
#include "html/document/uDocument.h"
#include "html/layout/uElement.h"
#include "html/layout/uNodeExt.h"

// Writes the shortest digits that read back as the same float, so 0.1f gives 0.1 and not a long
// tail. The conversion ignores the locale and uses a point, which is then replaced by the user's
// separator.
QString InspectorFloatStr(float aValue) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, aValue);
  // The buffer has no terminating zero, so the length comes from the end pointer. 64 characters
  // are ample for the shortest form of a float.
  QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
  return text.replace(QLatin1Char('.'), UserDecimalSeparator());
}

// A null rule leaves the earlier content in place, while a real one replaces all of it.
void TRuleInfo::SetInfo(const TCSSRule* aRule, const TDocument* aDocument) {
  if (aRule == nullptr) return;
  Clear();
  aRule->GetAllPropertiesAsText(NamesSL, ValuesSL, aDocument);
  Caption = aRule->AsString();
}

void TRuleInfo::CopyInfo(const TRuleInfo& aRuleInfo) {
  NamesSL = aRuleInfo.NamesSL;
  ValuesSL = aRuleInfo.ValuesSL;
  Caption = aRuleInfo.Caption;
}

void TRuleInfo::Clear() {
  NamesSL.clear();
  ValuesSL.clear();
  Caption.clear();
}

namespace {

using TDetails = TInspectorNodeDetails;
// Every list and every caption, for clearing and copying them alike.
constexpr QStringList TDetails::* kLists[] = {
    &TDetails::SpecifiedNamesSL, &TDetails::SpecifiedValuesSL, &TDetails::ComputedNamesSL, &TDetails::ComputedValuesSL,
    &TDetails::UsedNamesSL,      &TDetails::UsedValuesSL,      &TDetails::ActualNamesSL,   &TDetails::ActualValuesSL,
    &TDetails::InlineNamesSL,    &TDetails::InlineValuesSL,    &TDetails::NodeNamesSL,     &TDetails::NodeValuesSL,
    &TDetails::AttribNamesSL,    &TDetails::AttribValuesSL};
// A caption left out of this table would survive Clear and be missed by CopyInfo; the same goes
// for a list left out of kLists. Rules is in neither table because its entries are owned pointers
// and need a copy of their own.
constexpr QString TDetails::* kCaptions[] = {
    &TDetails::NodeNamePanelCaption, &TDetails::CoordCaption,        &TDetails::MarginLeftCaption,
    &TDetails::MarginTopCaption,     &TDetails::MarginRightCaption,  &TDetails::MarginBottomCaption,
    &TDetails::BorderLeftCaption,    &TDetails::BorderTopCaption,    &TDetails::BorderRightCaption,
    &TDetails::BorderBottomCaption,  &TDetails::PaddingLeftCaption,  &TDetails::PaddingTopCaption,
    &TDetails::PaddingRightCaption,  &TDetails::PaddingBottomCaption, &TDetails::DimensionsCaption,
    &TDetails::ExtDimensionCaption};

}  // namespace

void TInspectorNodeDetails::Clear() {
  for (const auto list : kLists) (this->*list).clear();
  Rules.clear();
  for (const auto caption : kCaptions) (this->*caption).clear();
}

// Returns false for a null node and keeps the previous details. Otherwise the node must have its
// Style, which is read for every kind of node.
bool TInspectorNodeDetails::SetInfo(const TNodeExt* aTempNode) {
  if (aTempNode == nullptr) return false;
  Clear();
  // The document node answers for itself; every other node for its owner.
  const auto* document = NodeAs<const TDocument>(aTempNode);
  // The result may still be null; the style texts are then made without a document and the rules
  // are skipped.
  if (document == nullptr) document = NodeAs<const TDocument>(aTempNode->ownerDocument());
  const TStyle& style = *aTempNode->Style;
  style.GetSpecifiedStyleAsText(SpecifiedNamesSL, SpecifiedValuesSL, document);
  style.GetComputedStyleAsText(ComputedNamesSL, ComputedValuesSL, document);
  style.GetUsedStyleAsText(UsedNamesSL, UsedValuesSL, document);
  style.GetActualStyleAsText(ActualNamesSL, ActualValuesSL, document);
  aTempNode->GetAllPropertiesAsText(NodeNamesSL, NodeValuesSL);
  aTempNode->GetAttributesAsText(AttribNamesSL, AttribValuesSL);
  // Only elements have an inline style and selected rules, so for other nodes these lists stay
  // empty from the Clear above.
  if (const auto* element = NodeAs<const TElement>(aTempNode)) {
    if (element->InlineStyle) element->InlineStyle->GetAllPropertiesAsText(InlineNamesSL, InlineValuesSL, document);
    if (document != nullptr && document->RuleSearchManager() != nullptr) {
      // The selection lives only for this block, which is enough because FillSelectedRules turns
      // each record into text.
      TFastObjectList<TSelectedRule> selected;
      element->GetSelectedRulesInspector(*document->RuleSearchManager(), selected);
      FillSelectedRules(selected, *document->RuleSearchManager(), document, element);
    }
  }
  SetCaptions(*aTempNode);
  return true;
}

// Keeps one entry per record, in the same order, with nullptr where no rule was found. Three
// records with an unknown second one give an info, a null and an info, so a reader of Rules must
// test each entry.
void TInspectorNodeDetails::FillSelectedRules(const TFastList<TSelectedRule>& aSelectedRules,
                                              const TRuleSearchManager& aManager, const TDocument* aDocument,
                                              const TElement* aElement) {
  Rules.clear();
  Rules.reserve(static_cast<size_t>(aSelectedRules.Count()));
  for (int i = 0; i < aSelectedRules.Count(); ++i) {
    const TSelectedRule& record = *aSelectedRules[i];
    const QList<qint32>& path = record.RulePath;
    // A hint has its rule built on demand by the element, and hintRule owns it until the end of
    // this pass. If none is built, the lookup by path is tried instead.
    const std::unique_ptr<TCSSRule> hintRule =
        record.IsHint() && aElement != nullptr ? aElement->HintRule(record.Hint()) : nullptr;
    const TCSSRule* const rule =
        hintRule ? hintRule.get() : aManager.GetRule(std::span<const qint32>(path.constData(), path.size()));
    std::unique_ptr<TRuleInfo> info;
    if (rule != nullptr) {
      info = std::make_unique<TRuleInfo>();
      // Copies the rule's text out before hintRule is destroyed, so no pointer to the rule is
      // kept.
      info->SetInfo(rule, aDocument);
    }
    Rules.push_back(std::move(info));
  }
}

void TInspectorNodeDetails::SetCaptions(const TNodeExt& aNode) {
  const TStyle& style = *aNode.Style;
  const TActualStyleInfoRecord& actual = style.Actual;
  const TUsedStyleRecord& used = style.Used;
  const TComputedStyleRecord& computed = style.Computed;
  // Shows the whole-number actual value first and the exact one in brackets, so that the effect of
  // rounding can be seen.
  const auto box = [](qint32 aActual, float aExact) {
    return QStringLiteral("%1 (%2)").arg(aActual).arg(FloatToTwoDecimalsStr(aExact));
  };
  const auto size = [](qint32 aWidth, qint32 aHeight, float aExactWidth, float aExactHeight) {
    return QStringLiteral("%1 x %2 (%3 x %4)")
        .arg(aWidth)
        .arg(aHeight)
        .arg(FloatToTwoDecimalsStr(aExactWidth), FloatToTwoDecimalsStr(aExactHeight));
  };
  NodeNamePanelCaption = aNode.GetnodeName() + QStringLiteral(" - ID : ");
  // For a node that is not handled the caption ends after the colon, without a number.
  if (aNode.IsHandledNode()) NodeNamePanelCaption += QString::number(aNode.InternalID);
  CoordCaption = QStringLiteral("%1, %2 (%3, %4)")
                     .arg(aNode.FinalCoords.left)
                     .arg(aNode.FinalCoords.top)
                     .arg(InspectorFloatStr(aNode.left), InspectorFloatStr(aNode.top));
  MarginLeftCaption = box(actual.margin_left, used.margin_left.Value);
  MarginTopCaption = box(actual.margin_top, used.margin_top.Value);
  MarginRightCaption = box(actual.margin_right, used.margin_right.Value);
  MarginBottomCaption = box(actual.margin_bottom, used.margin_bottom.Value);
  // Borders take their exact width from the computed record, margins and paddings from the used
  // one. The sums below follow the same split and must change together with these lines.
  BorderLeftCaption = box(actual.border_left_width, computed.border_left_width.Value);
  BorderTopCaption = box(actual.border_top_width, computed.border_top_width.Value);
  BorderRightCaption = box(actual.border_right_width, computed.border_right_width.Value);
  BorderBottomCaption = box(actual.border_bottom_width, computed.border_bottom_width.Value);
  PaddingLeftCaption = box(actual.padding_left, used.padding_left.Value);
  PaddingTopCaption = box(actual.padding_top, used.padding_top.Value);
  PaddingRightCaption = box(actual.padding_right, used.padding_right.Value);
  PaddingBottomCaption = box(actual.padding_bottom, used.padding_bottom.Value);
  // The content box is the layout's box less margins, borders and paddings.
  const float horizontalExtras = used.margin_left.Value + computed.border_left_width.Value + used.padding_left.Value +
                                 used.margin_right.Value + computed.border_right_width.Value +
                                 used.padding_right.Value;
  const float verticalExtras = used.margin_top.Value + computed.border_top_width.Value + used.padding_top.Value +
                               used.margin_bottom.Value + computed.border_bottom_width.Value +
                               used.padding_bottom.Value;
  // The node's own width and height include the extras, while the actual ones do not. A node 200
  // wide with margins of 10, borders of 1 and paddings of 5 on both sides has extras of 32 and an
  // exact content width of 168.
  DimensionsCaption =
      size(actual.width, actual.height, aNode.width - horizontalExtras, aNode.height - verticalExtras);
  // Goes the other way for the whole numbers, adding the extras to the content: 168 + 20 + 2 + 10
  // gives 200. As each part is a whole number, the sum can differ slightly from the exact width in
  // brackets.
  const qint32 outerWidth = actual.width + actual.margin_left + actual.margin_right + actual.border_left_width +
                            actual.border_right_width + actual.padding_left + actual.padding_right;
  const qint32 outerHeight = actual.height + actual.margin_top + actual.margin_bottom + actual.border_top_width +
                             actual.border_bottom_width + actual.padding_top + actual.padding_bottom;
  ExtDimensionCaption = size(outerWidth, outerHeight, aNode.width, aNode.height);
}

bool TInspectorNodeDetails::CopyInfo(const TInspectorNodeDetails* aInfo) {
  if (aInfo == nullptr) return false;
  // Must come before Clear, which would otherwise empty the source as well.
  if (aInfo == this) return true;
  Clear();
  for (const auto list : kLists) this->*list = aInfo->*list;
  Rules.reserve(aInfo->Rules.size());
  for (const auto& source : aInfo->Rules) {
    std::unique_ptr<TRuleInfo> copy;
    if (source) {
      copy = std::make_unique<TRuleInfo>();
      copy->CopyInfo(*source);
    }
    // Null entries are copied as null, so positions in Rules stay the same as in the source.
    Rules.push_back(std::move(copy));
  }
  for (const auto caption : kCaptions) this->*caption = aInfo->*caption;
  return true;
}
