// The style stage of an element: its computed and used values, the table or list
// information its computed display needs, its list and background images, its
// coordinate context, its clipping mark, the background a table cell shows and the
// marks its position and float leave on its ancestors.
#include <typeinfo>

#include "html/css/uCSSValueGrammars.h"
#include "html/css/uStyle.h"
#include "html/document/uDocument.h"
#include "html/document/uImageQueries.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"
#include "html/layout/uListInfo.h"
#include "html/layout/uTableInfo.h"
#include "resources/elements/uDocumentResourceRequests.h"
#include "resources/elements/uResourceOwners.h"

namespace {

// A fixed box counts as absolute here, so CalculateStyles gives both the same choice of clipping
// reference and the same overflow test.
bool IsAbsolute(const TStyle& aStyle) {
  return aStyle.Computed.position == kPositionAbsolute || aStyle.Computed.position == kPositionFixed;
}

// Judges one axis; the caller asks for overflow_x and overflow_y separately, and one clipping axis
// is enough.
bool IsClippingOverflow(quint8 aOverflow) {
  return aOverflow == kOverflowHidden || aOverflow == kOverflowScroll || aOverflow == kOverflowAuto;
}

// The information record the computed display needs; nullptr for none.
template <class T>
void EnsureInfo(std::unique_ptr<TNodeInfo>& aInfo) {
  // A record of another class is replaced, never kept beside the new one.
  if (!aInfo || typeid(*aInfo) != typeid(T)) aInfo = std::make_unique<T>();
}

// The first matching branch wins, so a table that is also a list item gets table information. A
// record of the right class stays with its contents, and when no branch matches the existing
// record is left in place, for example the one SelectRulesSubtree made from the specified display.
void EnsureInfoOfComputedDisplay(const TStyle& aStyle, std::unique_ptr<TNodeInfo>& aInfo) {
  if (aStyle.FCo_IsTable) {
    EnsureInfo<TTableInfo>(aInfo);
  } else if (aStyle.Has(TStyle::IsTableRow)) {
    EnsureInfo<TTableRowInfo>(aInfo);
  } else if (aStyle.FCo_IsTableCell) {
    EnsureInfo<TTableCellInfo>(aInfo);
  } else if (aStyle.Has(TStyle::IsTableSection)) {
    EnsureInfo<TTableSectionInfo>(aInfo);
  } else if (aStyle.Has(TStyle::IsTableColumn | TStyle::IsTableColumnGroup)) {
    EnsureInfo<TTableColInfo>(aInfo);
  } else if (aStyle.Has(TStyle::IsListItem)) {
    EnsureInfo<TListInfo>(aInfo);
  }
}

// For a fixed box the HTML element; otherwise the nearest ancestor positioned
// relatively, absolutely or fixed, or the HTML element, whichever comes first.
TNodeExt* PositionedRootOf(const TElement& aElement) {
  // For a fixed box the position test in the loop is switched off, so positioned ancestors are
  // passed over and only the HTML element can end the search with a result.
  const bool fixed = aElement.Style->Computed.position == kPositionFixed;
  for (TNode* node = aElement.parentNode(); node != nullptr; node = node->parentNode()) {
    auto* const ancestor = NodeAs<TNodeExt>(node);
    if (ancestor == nullptr) break;
    if (ancestor->Is_HTML_TAG()) return ancestor;
    const quint8 position = ancestor->Style->Computed.position;
    if (!fixed && (position == kPositionRelative || position == kPositionAbsolute || position == kPositionFixed))
      return ancestor;
  }
  // Reached when the parents run out, or a parent is no TNodeExt, before the HTML element was met.
  // CalculateStyles then has no reference and marks the element as not clipped.
  return nullptr;
}

TImageResourceElement* RequestImage(TDocument& aDocument, const TStringTypeStyle& aImage, quint8 aPriority,
                                    bool aBackground) {
  // The loader hands the resource back through this variable and its return value is dropped;
  // starting from nullptr keeps the result defined if nothing is set.
  TResourceElement* element = nullptr;
  auto* const owner = dynamic_cast<IResourceDocument*>(&aDocument);
  (void)aDocument.DownloadManager->LoadImage(aImage.Value, aImage.Referer, nullptr, owner, aPriority, aBackground,
                                             false, element, false);
  return AsImageElement(element);
}

// Marks are only set here, never cleared. Relative position and float can both apply to one
// element, while an absolute or fixed position ends the work before the float part.
void MarkAncestors(TElement& aElement) {
  const TStyle& style = *aElement.Style;
  const quint8 position = style.Computed.position;
  const bool floated = style.Computed.css_float == kFloatLeft || style.Computed.css_float == kFloatRight;
  const auto elementAncestors = [&aElement](const auto& aVisit) {
    for (TNode* node = aElement.parentNode(); node != nullptr; node = node->parentNode()) {
      auto* const ancestor = NodeAs<TElement>(node);
      if (ancestor == nullptr || ancestor->nodeType() != ELEMENT_NODE) break;
      aVisit(*ancestor);
    }
  };
  if (position == kPositionRelative) {
    elementAncestors([](TElement& aAncestor) { aAncestor.SetStatus(TNodeExt::HASRELATIVEDESCENDANTS, true); });
  }
  if (position == kPositionAbsolute || position == kPositionFixed) {
    const quint32 extra = position == kPositionFixed ? TNodeExt::HASFIXEDDESCENDANTS : 0u;
    bool beyondOrigin = false;
    elementAncestors([&](TElement& aAncestor) {
      if (beyondOrigin) {
        aAncestor.SetStatus(TNodeExt::HASABSOLUTEDESCENDANTS | extra, true);
        return;
      }
      // The origin is tested after its own marking, so it still counts as having the box as a
      // child. With parents A (plain), B (origin) and C, A and B get both absolute marks and C
      // only HASABSOLUTEDESCENDANTS.
      aAncestor.SetStatus(TNodeExt::HASABSOLUTECHILDREN | TNodeExt::HASABSOLUTEDESCENDANTS | extra, true);
      beyondOrigin = aAncestor.Style->FCo_IsCoordSystemOrigin;
    });
    return;
  }
  if (!floated) return;
  TNodeExt* origin = nullptr;
  // This walk follows the parent blocks, not the parent nodes, so ancestors that are not in the
  // block chain get no HASFLOATINGCHILDREN mark. It stops at the first coordinate origin, which is
  // marked too.
  for (TNodeExt* block = aElement.FParentBlockNode; block != nullptr; block = block->FParentBlockNode) {
    block->SetStatus(TNodeExt::HASFLOATINGCHILDREN | TNodeExt::HASFLOATINGDESCENDANTS, true);
    if (block->Style->FCo_IsCoordSystemOrigin) {
      origin = block;
      break;
    }
  }
  // Above the origin the float is only a descendant, and every element up the tree is told so.
  // Without an origin in the block chain this second walk is skipped.
  if (origin != nullptr) {
    for (TNode* node = origin->parentNode(); node != nullptr; node = node->parentNode()) {
      auto* const ancestor = NodeAs<TElement>(node);
      if (ancestor == nullptr || ancestor->nodeType() != ELEMENT_NODE) break;
      ancestor->SetStatus(TNodeExt::HASFLOATINGDESCENDANTS, true);
    }
  }
  // A float leaves the chain of in-line positioned boxes.
  aElement.LeaveInLinePosChain();
}

}  // namespace

// The parent must be finished first, because its computed position, clipping status and used
// background are read here. Within the method the computed values come before the used ones, and
// both before the information record and the images that depend on them.
void TElement::CalculateStyles() {
  TStyle& style = *Style;
  style.Co_CalculateStyle(*this);
  style.Us_CopyStyle(*this);
  if (const auto* const block = NodeAs<const TElement>(FParentBlockNode))
    style.Us_CalculateBox(block->ChildrenEncl.width, block->ChildrenEncl.height);

  EnsureInfoOfComputedDisplay(style, NodeInfo);

  TDocument* const document = OwnerDoc();
  const bool requests = document != nullptr && document->DownloadManager != nullptr;
  // The record was ensured just above, but a table display takes precedence over a list item,
  // hence the checked cast. An image element already present is kept, so a repeated run sends no
  // second request.
  if (requests && style.Has(TStyle::IsListItem) && style.Used.list_style_image.ValueType == kImageURL) {
    auto* const list = dynamic_cast<TListInfo*>(NodeInfo.get());
    if (list != nullptr && list->ImageElement == nullptr)
      list->ImageElement = RequestImage(*document, style.Used.list_style_image, 2, false);
  }

  if (style.FCo_IsCoordSystemOrigin && !CoordOrigInfo) CoordOrigInfo = std::make_unique<TCoordOrigInfo>();

  // The font metrics of the node (GetTextNodeMetrics) come with the font list of the
  // layout.

  const TNodeExt* reference = nullptr;
  if (style.FCo_IsCoordSystemOrigin) {
    // An absolute or fixed origin takes its clipping from its positioned root, so a clipping box
    // between the two does not count. Other origins look to FRootNode, and elements that are no
    // origin look to their parent.
    reference = IsAbsolute(style) ? PositionedRootOf(*this) : FRootNode;
  } else {
    reference = NodeAs<const TNodeExt>(parentNode());
  }
  bool clipped = false;
  if (reference != nullptr) {
    const TStyle& referenceStyle = *reference->Style;
    // The reference's own ISCLIPPED counts as well, so clipping passes down from level to level
    // without a walk to the top.
    clipped = referenceStyle.Has(TStyle::IsClippingNode) || reference->HasStatus(ISCLIPPED) ||
              reference->Is_BUTTON_TAG() ||
              (IsAbsolute(referenceStyle) && (IsClippingOverflow(referenceStyle.Computed.overflow_x) ||
                                              IsClippingOverflow(referenceStyle.Computed.overflow_y)));
  }
  // Written in both cases, so a repeated run also removes a mark that no longer holds.
  SetStatus(ISCLIPPED, clipped);

  if (style.FCo_IsTableCell) {
    TElement* source = nullptr;
    // True means the background belongs to another element; a cell with its own background gets
    // false and keeps its values.
    if (GetCellBackgroundNode(source) && source != nullptr) {
      const TUsedStyleRecord& from = source->Style->Used;
      TUsedStyleRecord& to = style.Used;
      to.background_color.Value = from.background_color.Value;
      to.background_image.ValueType = from.background_image.ValueType;
      to.background_image.Value = from.background_image.Value;
      to.background_attachment = from.background_attachment;
      to.background_position_h = from.background_position_h;
      to.background_position_v = from.background_position_v;
      to.background_repeat = from.background_repeat;
    }
  }

  // Must follow the copy above: a cell that shows its row's image requests it here through its own
  // used values.
  if (requests && style.Used.background_image.ValueType == kImageURL && BG_ImageElement == nullptr)
    BG_ImageElement = RequestImage(*document, style.Used.background_image, 1, true);

  MarkAncestors(*this);
}

void TElement::CalculateAllStylesSubtree() {
  if (Style->FSp_Ignore) return;
  CopyNodeInfo();
  CalculateStyles();
  // A box with overflow scroll shows its bars before its content is known.
  CreateFixedScrollBars();
  if (firstChild() != nullptr) firstChild()->CalculateAllStyles();
}

// Asks the cell, its row, its section, its column and then its column group; the first with a
// background wins. The result is true only for another element: for the cell's own background Node
// is the cell but the result is false, and if nothing is found Node is nullptr.
bool TElement::GetCellBackgroundNode(TElement*& Node) const {
  Node = nullptr;
  if (Style->Sp_HasBackgroundInfo(*this)) {
    Node = const_cast<TElement*>(this);
    return false;
  }
  for (TNode* node = parentNode(); node != nullptr; node = node->parentNode()) {
    auto* const ancestor = NodeAs<TElement>(node);
    if (ancestor == nullptr) return false;
    const TStyle& style = *ancestor->Style;
    if (style.Has(TStyle::IsTableRow | TStyle::IsTableSection)) {
      if (style.Sp_HasBackgroundInfo(*ancestor)) {
        Node = ancestor;
        return true;
      }
      continue;
    }
    // Any ancestor other than a row or section ends the search before a table is reached.
    if (!style.FCo_IsTable) return false;
    // The table's own background is never the answer.
    const auto* const table = dynamic_cast<const TTableInfo*>(ancestor->NodeInfo.get());
    const auto* const cell = dynamic_cast<const TTableCellInfo*>(NodeInfo.get());
    if (table == nullptr || cell == nullptr) return false;
    TElement* const column = table->ColumnElement(cell->ColIndex);
    if (column == nullptr) return false;
    if (column->Style->Sp_HasBackgroundInfo(*column)) {
      Node = column;
      return true;
    }
    auto* const group = NodeAs<TElement>(column->parentNode());
    // The column's parent counts only if it is displayed as a column group; it may be the table
    // itself.
    if (group != nullptr && group->Style->Has(TStyle::IsTableColumnGroup) && group->Style->Sp_HasBackgroundInfo(*group)) {
      Node = group;
      return true;
    }
    return false;
  }
  return false;
}

bool TElement::UpdateBackgroundImagePosition() {
  if (!ImageHasContents(BG_ImageElement)) return false;
  TElement* owner = nullptr;
  const TComputedStyleRecord* record = &Style->Computed;
  // CalculateStyles copies only used values into the cell, so the computed position must be read
  // from the element that owns the background.
  if (Style->FCo_IsTableCell && GetCellBackgroundNode(owner) && owner != nullptr) record = &owner->Style->Computed;
  return Style->Us_CalculateBackgroundPosition(*record, *this);
}

void TElement::CalculateBackgroundPositionSubtree() {
  if (Style->FSp_Ignore) return;
  // An element without a loaded image or a new position skips the copy, but its children are still
  // visited.
  if (UpdateBackgroundImagePosition()) Style->Ac_CopyBackgroundPosition(*this);
  if (firstChild() != nullptr) firstChild()->CalculateBackgroundPosition();
}
