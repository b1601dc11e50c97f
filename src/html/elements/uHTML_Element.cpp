/*
 * Styles, sizes and lays out the root box of a page, taking its enclosure from the document
 * instead of a parent box. SelectRulesSubtree() collects the rules, CalculateStyles() turns them
 * into used values, and HandleNodeStep() computes the box and lays out the children in a
 * coordinate context held by the element. CalculateChildrenEncl() sets the rectangle the children
 * are measured against, so it must run before they are. The status flags RECALCULATE and PROCESSED
 * decide whether a pass lays the children out again.
 */
#include "html/elements/uHTML_Element.h"

#include <cmath>

#include "html/css/uCSSRule.h"
#include "html/css/uCSSValueGrammars.h"
#include "html/css/uCSSValueTypes.h"
#include "html/css/uRulePathManager.h"
#include "html/css/uRuleSearchManager.h"
#include "html/css/uSelectionInfo.h"
#include "html/document/uDocument.h"
#include "html/document/uImageQueries.h"
#include "html/dom/uStageGuard.h"
#include "html/elements/uElementHelpers.h"
#include "html/layout/uBoxEdges.h"
#include "html/layout/uCoordOrigInfo.h"
#include "resources/elements/uDocumentResourceRequests.h"
#include "resources/elements/uResourceOwners.h"

void THTML_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  const TDocument* const document = OwnerDoc();
  const TColor color = document != nullptr ? document->FDefaultColor : 0x000000;
  (void)SelectFixedUARule(SelectedRulesList, 56, [color](TCSSRule& aRule) {
    aRule.Properties.AddColor(color, false);
    aRule.Properties.AddDisplay(kDisplayBlock, true);
    aRule.Properties.AddFloat(kFloatNone, true);
    aRule.Properties.AddPosition(kPositionStatic, true);
  });
}

QString THTML_Element::GetAttrib_VERSION() const {
  return DecodeCharacterReferences(RawAttribute(*this, kAttrVERSION));
}

QString THTML_Element::GetAttrib_XMLNS() const { return TrimmedAttribute(*this, kAttrXMLNS); }

void THTML_Element::CalculateEnclosure() {
  if (const TDocument* const document = OwnerDoc()) Enclosure = document->ChildrenEncl;
}

// A full calculation resolves the whole box; otherwise only percentages are resolved again and the
// size is shifted by the change in the edges. Either way the children's rectangle comes last,
// since it reads the enclosure and edges settled here.
void THTML_Element::CalculateNodeBox_BlockNode(bool Recalc) {
  CalculateEnclosure();
  TStyle& style = *Style;
  const bool absolute = style.Computed.position == kPositionAbsolute || style.Computed.position == kPositionFixed;
  // A percentage indent is of the enclosure's width: 5% of 800 gives 800 * 5 * 0.01 = 40 px.
  if (!absolute && style.Computed.text_indent.ValueType == kValueTypePercent)
    style.Used.text_indent = {Enclosure.width * style.Computed.text_indent.Value * 0.01f, kValueTypePx};
  if (Recalc) {
    CalculateBox(Enclosure.width, Enclosure.height);
  } else {
    // Must be read before Us_CalculateBox_pct() changes the used values. With 5% margins on both
    // sides and an enclosure going from 800 to 600, the edges go from 80 to 60 and the width loses
    // 20.
    const TBoxEdges before = BoxEdges(style, false);
    bool widthChanged = false;
    bool heightChanged = false;
    style.Us_CalculateBox_pct(*this, Enclosure.width, widthChanged, heightChanged);
    const TBoxEdges after = BoxEdges(style, false);
    // Borders are not resolved again: the difference is in margins and paddings.
    if (widthChanged) width += after.Horizontal() - before.Horizontal();
    if (heightChanged) height += after.Vertical() - before.Vertical();
  }
  CalculateChildrenEncl();
}

void THTML_Element::CalculateChildrenEncl() {
  const TStyle& style = *Style;
  const TUsedStyleRecord& u = style.Used;
  const TBoxEdges edges = BoxEdges(style, false);
  const quint8 widthType = style.Computed.width.ValueType;
  float w = widthType == kValueTypeAuto || widthType == kValueTypeShrinkToFit ? Enclosure.width - edges.Horizontal()
                                                                             : u.width.Value;
  // The maximum is applied before the minimum, so the minimum wins a conflict: 1000 with a maximum
  // of 800 and a minimum of 900 becomes 800, then 900.
  if (u.max_width.ValueType != kValueTypeNone && LayoutExceeds(w, u.max_width.Value)) w = u.max_width.Value;
  if (u.min_width.Value > kLayoutEpsilon && LayoutExceeds(u.min_width.Value, w)) w = u.min_width.Value;
  // A used height of zero counts as open, like auto, and takes the enclosure's height less the
  // edges.
  const bool openHeight = style.Computed.height.ValueType == kValueTypeAuto || IsLayoutZero(u.height.Value);
  float h = openHeight ? Enclosure.height - edges.Vertical() : u.height.Value;
  if (u.max_height.ValueType != kValueTypeNone && LayoutExceeds(h, u.max_height.Value)) h = u.max_height.Value;
  if (u.min_height.Value > kLayoutEpsilon && LayoutExceeds(u.min_height.Value, h)) h = u.min_height.Value;
  if (const TDocument* const document = OwnerDoc()) {
    // The bars come off after the limits. The vertical bar costs width and the horizontal one
    // height, never below zero: a width of 800 with a 17 px bar leaves 783.
    const QSizeF bars = document->ScrollBarControlData_refr.Size;
    if (GetCanScrollVert()) w = std::fmax(0.0f, w - static_cast<float>(bars.width()));
    if (GetCanScrollHorz()) h = std::fmax(0.0f, h - static_cast<float>(bars.height()));
  }
  ChildrenEncl.width = w;
  ChildrenEncl.height = h;
}

void THTML_Element::SetBlockPosition(TPrevNodeSet& PrevNodeSet, float& LeftBottom, float& RightBottom) {
  Q_UNUSED(PrevNodeSet);
  LeftBottom = kUnsetLength;
  RightBottom = kUnsetLength;
  top = 0.0f;
  baseline = 0.0f;
  left = Enclosure.left;
  const quint8 widthType = Style->Used.width.ValueType;
  float offset = 0.0f;
  // Centring is tried only after the first pass and with a set width; otherwise the box stays at
  // the enclosure's left.
  if (Style->FCo_IsBlockNode && !HasStatus(FIRST_PASS) && widthType != kValueTypeAuto &&
      widthType != kValueTypeShrinkToFit)
    (void)AutoMarginCenter(offset);
}

void THTML_Element::HandleNodeStep(TPrevNodeSet& PrevNodeSet) {
  // An ignored root gets neither box nor layout. For others the box comes first, because the
  // layout step reads the enclosure it sets.
  if (Style->FSp_Ignore) return;
  CalculateNodeBox_BlockNode(HasStatus(RECALCULATE));
  HandleCoordSystemOriginNode(PrevNodeSet);
}

void THTML_Element::HandleCoordSystemOriginNode(TPrevNodeSet& PrevNodeSet) {
  if (!CoordOrigInfo) CoordOrigInfo = std::make_unique<TCoordOrigInfo>();
  TCoordOrigInfo& context = *CoordOrigInfo;
  lineID = PrevNodeSet.LineID;
  const auto* const parent = NodeAs<const TNodeExt>(parentNode());
  if (parent != nullptr && parent->lineID == lineID && !parent->Style->FCo_IsCoordSystemOrigin) {
    baseline = parent->baseline;
  } else if (PrevNodeSet.FirstSameLineID != nullptr && PrevNodeSet.FirstSameLineID->lineID == lineID) {
    PrevNodeSet.FirstSameLineID->GetRealBaseline(*this);
  } else {
    context.GetBaseLine(*this);
  }
  PrevNodeSet.FirstLine = true;
  PrevNodeSet.x = Enclosure.left;
  // The counter moves on before the root takes its ID, so the root is filed in its context under
  // the new line.
  PrevNodeSet.IncLineID(context.GetNextLineID());
  lineID = PrevNodeSet.LineID;
  context.AddLineIDNode(this);
  PrevNodeSet.PrevBlock = PrevNodeSet.PrevSameLineIDMaxBottom;
  float leftBottom = kUnsetLength;
  float rightBottom = kUnsetLength;
  SetBlockPosition(PrevNodeSet, leftBottom, rightBottom);

  const bool recalc = HasStatus(RECALCULATE);
  const bool doublePass = HasStatus(DOUBLEPASS);
  // The children are laid out only while a recalculation is due and PROCESSED is not yet set, so a
  // finished layout is not repeated.
  if (recalc && firstChild() != nullptr && HandledChildren() && !HasStatus(PROCESSED) &&
      (!doublePass || !ParentIsSecondPass())) {
    CalculateChildrenEncl();
    firstChild()->CalculateNodeBox(true);
    // A fresh set keeps lines and floats met before the root out of the children's layout.
    TPrevNodeSet children;
    if (auto* const child = NodeAs<TNodeExt>(firstChild())) child->HandleNode(children);
  }
  if (doublePass) ShrinkToFitPostProcessing(Enclosure.width);
  // The page's size from its content comes with the float layout, which measures
  // every origin.
  if (!doublePass) {
    SetStatus(PROCESSED, true);
    const TDocument* const document = OwnerDoc();
    const TComputedStyleRecord& c = Style->Computed;
    const quint8 widthType = Style->Used.width.ValueType;
    // RECALCULATE is dropped only when none of the tested sizes hangs on something outside: 600 px
    // wide with no percentage heights qualifies, 50% wide only under HASFIXEDWIDTHPARENT, auto
    // width never.
    const bool keepsSize = widthType != kValueTypeAuto && widthType != kValueTypeShrinkToFit &&
                           c.min_height.ValueType != kValueTypePercent &&
                           c.max_height.ValueType != kValueTypePercent && c.height.ValueType != kValueTypePercent &&
                           (c.width.ValueType != kValueTypePercent || HasStatus(HASFIXEDWIDTHPARENT));
    if (document != nullptr && document->SetRecalculateFlag && recalc && HasStatus(HASCHILDREN) && keepsSize)
      SetStatus(RECALCULATE, false);
  }
  context.AddBaseLineNode(this);
  CalculateEnclosure();
  PrevNodeSet.x = Enclosure.left;
  PrevNodeSet.IncLineID(context.GetNextLineID());
  PrevNodeSet.PrevSameLineIDMaxBottom = this;
  PrevNodeSet.PrevInLine = this;
  PrevNodeSet.PrevBlock = this;
  PrevNodeSet.PrevFloat = nullptr;
  PrevNodeSet.SameLineFloat = nullptr;
  PrevNodeSet.ClearedByBR = false;
  if (HasStatus(FIRST_PASS)) PrevNodeSet.ForcedClearAll = true;
  (void)UpdateBackgroundImagePosition();
  // Both lists are dropped once the layout is done, so whatever reads them must run above; the
  // context itself stays.
  context.LineIDList.reset();
  context.AbsFltColNodesList.reset();
}

void THTML_Element::SelectRulesSubtree(TNodeExt*& TempPrevInlinePosNode) {
  Q_UNUSED(TempPrevInlinePosNode);
  TDocument* const document = OwnerDoc();
  // A self-managed style or a missing document skips the collecting, but the properties are still
  // set and the children still visited.
  if (!Style->FSelfManagedStyle && document != nullptr) {
    bool hasAfter = false;
    bool hasBefore = false;
    TFastList<TSelectedRule>& list = SelectionInfo->SelectedNodeRules;
    GetSelectedRules(*document->RuleSearchManager(), list, hasAfter, hasBefore);
    Style->SetSharedSpecified(document->RulePathManager()->SearchStyle(list, *document->RuleSearchManager()));
    if (hasBefore) GenerateAutoBeforeNode(list);
    if (hasAfter) GenerateAutoAfterNode(list);
  }
  Style->Sp_SetAllProperties(*this);
  // The first child is read after the generated boxes are made, so one put in front is visited
  // too.
  if (TNode* const child = firstChild()) {
    TNodeExt* own = nullptr;
    child->SelectRules(own);
  }
}

void THTML_Element::CalculateStyles() {
  TStyle& style = *Style;
  // Each step feeds the next: the enclosure, the computed style, its copy as used values, then the
  // box resolved against the enclosure's size.
  CalculateEnclosure();
  style.Co_CalculateStyle(*this);
  style.Us_CopyStyle(*this);
  style.Us_CalculateBox(Enclosure.width, Enclosure.height);
  TDocument* const document = OwnerDoc();
  // The image is asked for only while none is held, so a later pass doesn't load it twice; a
  // request that gave no element is tried again.
  if (document != nullptr && document->DownloadManager != nullptr &&
      style.Used.background_image.ValueType == kImageURL && BG_ImageElement == nullptr) {
    TResourceElement* element = nullptr;
    (void)document->DownloadManager->LoadImage(style.Used.background_image.Value,
                                               style.Used.background_image.Referer, nullptr,
                                               dynamic_cast<IResourceDocument*>(document), 1, true, false, element,
                                               false);
    BG_ImageElement = AsImageElement(element);
  }
  if (style.FCo_IsCoordSystemOrigin && !CoordOrigInfo) CoordOrigInfo = std::make_unique<TCoordOrigInfo>();
  // The font metrics come with the layout's preparation, which measures every
  // rendered node, the root too, once a font surface exists.
  // Nothing above the root clips it; only the printed page and a drawing canvas with
  // margins do.
  SetStatus(ISCLIPPED, document != nullptr && (document->IsPrinting() || document->GetHasDCMargin()));
}

void THTML_Element::ReprocessChildrenSubtree() {
  if (!HasStatus(REPROCESSCHILDREN)) {
    if (firstChild() != nullptr) firstChild()->ReprocessChildren();
    return;
  }
  RunStageStep("reprocessing", [this] {
    if (TDocument* const document = OwnerDoc()) document->ResetScrollBars();
    // The root's own steps, not its siblings': the walk that called it goes on to
    // them.
    ResetConfig_EstimatedMinWidthReRunSubtree();
    // Minimum widths are cleared above and estimated below, so the estimates can draw on the
    // attributes just read.
    ReadExtraAttributesSubtree();
    SetEstimatedMinWidthsSubtree();
  });
}
