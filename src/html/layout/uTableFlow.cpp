// Where the block flow meets a table: the table path of the origin, float and
// inline-block steps (the first pass kept or redone, the children laid out, then
// the table driver), and the size a cell or caption takes from its content.
#include <algorithm>

#include "html/document/uDocument.h"
#include "html/layout/uBlockMetrics.h"
#include "html/layout/uTableLayoutParts.h"

namespace {

bool IsRecalculation(const TElement& aElement) {
  const TDocument* const document = aElement.OwnerDoc();
  return document != nullptr && document->SetRecalculateFlag;
}

bool IsLoose(const TElement& aElement) {
  const TDocument* const document = aElement.OwnerDoc();
  return document != nullptr && document->IsDocModeLoose();
}

bool HasPercentHeight(const TElement& aElement) {
  const TComputedStyleRecord& c = aElement.Style->Computed;
  return IsPercentValue(c.height) || IsPercentValue(c.min_height) || IsPercentValue(c.max_height);
}

}  // namespace

void TElement::LayoutTablePath(float& LeftBottom, float& RightBottom) {
  TTableInfo* const info = TableInfoOf(*this);
  if (info == nullptr) return;
  // Read before the table driver runs: the decisions after it use the RECALCULATE state the table
  // came in with.
  const bool recalc = HasStatus(RECALCULATE);
  const bool fresh = !IsRecalculation(*this);
  const bool doublePass = HasStatus(DOUBLEPASS);
  bool omit = false;
  if (doublePass && fresh && !ParentIsSecondPass()) {
    // An omission decided earlier carries over without laying out again. It ends with the first
    // call that fails the outer condition, because the flag is stored anew on each call.
    if (info->OmitFirstPass) {
      omit = true;
      info->InitColSameWidthLst();
    } else if (HasStatus(PROCESSED) || HasPercentHeight(*this) || !RelayoutTableWithStoredWidths()) {
      // Reached when the table was already processed, has a percentage height, or could not be
      // laid out with its stored widths. In the first two cases the relayout is not even tried.
      // The first pass will run, so the children are reset for it.
      if (firstChild() != nullptr) firstChild()->SetDefaultValuesFormResize(true);
    } else {
      omit = true;
      info->InitColSameWidthLst();
    }
  }
  info->OmitFirstPass = omit;
  // The children are laid out here ahead of the table driver, unless a double-pass table omits its
  // first pass or sits inside a parent's second pass.
  if (recalc && firstChild() != nullptr && HandledChildren() && !HasStatus(PROCESSED) &&
      (!doublePass || (!ParentIsSecondPass() && !omit))) {
    // The children's enclosure has to be set before their boxes are calculated from it.
    CalculateChildrenEncl();
    firstChild()->CalculateNodeBox(true);
    TPrevNodeSet cursor;
    if (auto* const child = NodeAs<TNodeExt>(firstChild())) child->HandleNode(cursor);
  }
  // The table driver starts with its own cursor; the one used for the children ends with the block
  // above.
  TPrevNodeSet cursor;
  HandleTableNode(cursor, true, omit, LeftBottom, RightBottom);
  if (!recalc || fresh) return;
  const TComputedStyleRecord& c = Style->Computed;
  // A percentage width can still change with the parent, unless that parent's width is fixed.
  const bool widthKept = !IsPercentValue(c.width) || HasStatus(HASFIXEDWIDTHPARENT);
  // The mark is dropped once a further recalculation would find the same sizes. A fixed layout
  // needs just a kept width and no percentage height; an automatic one must also be single-pass,
  // have children and a width that is not auto.
  if (Style->Has(TStyle::IsTableFixedLayout)) {
    if (widthKept && !HasPercentHeight(*this)) SetStatus(RECALCULATE, false);
  } else if (!doublePass && HasStatus(HASCHILDREN) && !IsAutoLike(Style->Used.width) && widthKept &&
             !HasPercentHeight(*this)) {
    SetStatus(RECALCULATE, false);
  }
}

// The children's extent is gathered into a rectangle, widened to the size the element already has,
// then held to the used size and its limits. The height is set on each call, the width only while
// measuring or for a caption.
void TElement::SetSize_FromBlockMetrics() {
  const TStyle& style = *Style;
  const bool extended = IsExtendedWidth();
  const bool caption = style.Has(TStyle::IsTableCaption);
  TBlockMetricsParams params;
  params.IsFirstPass = FRootNode != nullptr && FRootNode->HasStatus(FIRST_PASS);
  if (const auto* const child = NodeAs<const TNodeExt>(firstChild())) child->GetBlockMetrics(params);
  TLayoutRectF& rect = params.TempRect;
  if (IsUnsetLength(rect.Left)) rect.Left = 0.0f;
  // Right and Bottom are inclusive, so a size is Right - Left + 1. With Left 0, an unset Right
  // becomes -1 and the width comes out as 0.
  if (IsUnsetLength(rect.Right)) rect.Right = rect.Left - 1.0f;
  if (IsUnsetLength(rect.Top)) rect.Top = 0.0f;
  if (IsUnsetLength(rect.Bottom)) rect.Bottom = rect.Top - 1.0f;
  if (!IsLayoutZero(width)) {
    rect.Left = std::min(rect.Left, 0.0f);
    // An existing width acts as a lower bound: a width of 120 with extras of 20 puts Right at 99
    // or beyond, which is at least 100 wide.
    rect.Right = std::max(rect.Right, width - HorizontalExtras(*this) - 1.0f);
  }
  if (!IsLayoutZero(height)) {
    rect.Top = std::min(rect.Top, 0.0f);
    rect.Bottom = std::max(rect.Bottom, height - VerticalExtras(*this) - 1.0f);
  }
  const TUsedStyleRecord& u = style.Used;
  const TBoxEdges frame = BorderPaddingEdges(style);
  const auto* const table = NodeAs<const TElement>(ParentTableNode());
  const bool measuring = table != nullptr && !table->Style->Has(TStyle::IsTableFixedLayout) &&
                         table->HasStatus(DOUBLEPASS) && table->HasStatus(FIRST_PASS);
  if (measuring || caption) {
    // With extended widths the frame is added before the limits apply, so they hold for the width
    // including the frame, and just the margins are added at the end.
    float w = rect.Right - rect.Left + 1.0f + (extended ? frame.Horizontal() : 0.0f);
    if (!IsAutoLike(u.width) && LayoutExceeds(u.width.Value, w)) w = u.width.Value;
    w = ClampToLimits(w, u.max_width, u.min_width);
    width = ClampTableLength(w) + (extended ? HorizontalMargins(*this) : HorizontalExtras(*this));
  }
  const bool loose = IsLoose(*this);
  // Loose documents count the frame into the height even without extended widths, so the test here
  // must match the one that picks margins or extras below.
  float h = rect.Bottom - rect.Top + 1.0f + (loose || extended ? frame.Vertical() : 0.0f);
  if (u.height.ValueType != kValueTypeAuto && LayoutExceeds(u.height.Value, h)) h = u.height.Value;
  h = ClampToLimits(h, u.max_height, u.min_height);
  height = ClampTableLength(h) + (loose || extended ? VerticalMargins(*this) : VerticalExtras(*this));
  // The top caption's height is handed to the table as BorderTop, so this must follow the final
  // height above.
  if (caption && u.caption_side == kCaptionSideTop && table != nullptr) {
    if (TTableInfo* const info = TableInfoOf(*table)) info->BorderTop = height;
  }
}
