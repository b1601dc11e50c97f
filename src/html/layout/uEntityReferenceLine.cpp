// The line layout of an entity reference: an inline box without edges around its
// one text child. The reference to the no-break space marks the cursor, so that the
// text after it keeps its first word on the same line.
#include "html/document/uDocument.h"
#include "html/dom/uEntityReference.h"
#include "html/dom/uTextNode.h"
#include "html/layout/uCoordOrigInfo.h"
#include "html/layout/uElement.h"

namespace {

TCoordOrigInfo* RootContext(const TNodeExt& aNode) {
  auto* const root = NodeAs<TElement>(aNode.FRootNode);
  return root != nullptr ? root->CoordOrigInfo.get() : nullptr;
}

}  // namespace

void TEntityReference::SetIgnoredSpacesCollapseThroughSubtree() {
  TNodeExt::SetIgnoredSpacesCollapseThroughSubtree();
  if (Style->FSp_Ignore) return;
  auto* const text = NodeAs<TTextNode>(firstChild());
  if (text == nullptr || text->Style->FSp_Ignore || text->data().isEmpty()) return;
  // The character is laid out in the passes of the box around it.
  text->SetStatus(HASDOUBLEPASSPARENT, HasStatus(HASDOUBLEPASSPARENT));
  if (auto* const parent = NodeAs<TNodeExt>(parentNode())) parent->SetStatus(HASCHILDREN, true);
  if (auto* const document = NodeAs<TDocument>(ownerDocument())) {
    document->IgnoredSpacesParams.CollapseThroughChildren = false;
    document->IgnoredSpacesParams.HasTextChildren = true;
  }
}

void TEntityReference::CalculateNodeBoxSubtree(bool Recalc) {
  TNodeExt::CalculateNodeBoxSubtree(Recalc);
  if (!Style->FSp_Ignore && firstChild() != nullptr) firstChild()->CalculateNodeBox(Recalc);
}

bool TEntityReference::IsFirstLine() const {
  const auto* const block = NodeAs<const TElement>(FParentBlockNode);
  const TNodeExt* const first = block != nullptr ? block->FirstInLineChild() : nullptr;
  return first != nullptr && first->lineID == lineID;
}

void TEntityReference::HandleNodeStep(TPrevNodeSet& P) {
  if (Style->FSp_Ignore) return;
  auto* const block = NodeAs<TElement>(FParentBlockNode);
  if (block == nullptr) return;
  TCoordOrigInfo* const context = RootContext(*this);
  // 1. The room and the line.
  Enclosure = block->ChildrenEncl;
  if (P.PrevSameLineID != nullptr && P.PrevSameLineID->HasStatus(ADDNEWLINE)) {
    P.x = Enclosure.left;
    P.AddNewLine();
    P.IncLineID(context != nullptr ? context->GetNextLineID() : 0);
  }
  // 2. The baseline so far.
  lineID = P.LineID;
  const auto* const parent = NodeAs<const TNodeExt>(parentNode());
  if (parent != nullptr && parent->lineID == lineID && !parent->Style->FCo_IsCoordSystemOrigin) {
    baseline = parent->baseline;
  } else if (P.FirstSameLineID != nullptr && P.FirstSameLineID->lineID == lineID) {
    P.FirstSameLineID->GetRealBaseline(*this);
  } else if (context != nullptr) {
    context->GetBaseLine(*this);
  } else {
    baseline = kUnsetLength;
  }
  // 3. Vertical place: only a strict document moves an unset line below the content.
  const float above = LineBoxUpperExtLeading + LineBoxAscent - 1.0f;
  const bool unset = IsUnsetLength(baseline);
  height = LineBoxHeight;
  top = baseline - above;
  const auto* const document = NodeAs<const TDocument>(ownerDocument());
  const bool strict = document != nullptr && document->IsDocModeStrict();
  float candidate = CalculateCollapsedTop(P);
  if (strict && HasStatus(HASSUBSUPPARENT) && !unset) {
    const float below = top - (baseline - RealLineTopOffset());
    if (LayoutExceeds(below, 0.0f)) candidate += below;
  }
  if (strict && unset) top = candidate;
  if (!unset || strict) baseline = top + above;
  // 4. Horizontal place.
  if (P.FirstInlinePos && LayoutExceeds(Enclosure.left, P.x)) P.x = Enclosure.left;
  left = P.x;
  // 5. Recorded on its line.
  if (context != nullptr) context->AddLineIDNode(this);
  P.SetFirstSameLineID(this);
  // 6. The text.
  auto* const child = NodeAs<TNodeExt>(firstChild());
  if (child != nullptr) {
    TNodeExt* const cleared = P.ParentClearedNode;
    P.ParentClearedNode = nullptr;
    child->HandleNode(P);
    P.ParentClearedNode = cleared;
    // 7. The box around the text.
    if (!child->Style->FSp_Ignore) {
      if (!LayoutEqual(child->baseline, baseline)) {
        baseline = child->baseline;
        top = baseline - (LineBoxUpperExtLeading + LineBoxAscent) + 1.0f;
      }
      left = child->left;
      height = LineBoxHeight;
      width = child->left + child->width - left;
      SetStatus(ADDINDENT, child->HasStatus(ADDINDENT));
      if (child->lineID != lineID) {
        if (context != nullptr) {
          context->RemoveLineIDNode(this);
          context->RemoveBaselineNode(this);
        }
        lineID = child->lineID;
        if (P.FirstSameLineID == child) P.FirstSameLineID = this;
      }
    }
  }
  // 8. Its baseline; the text after a no-break space keeps to it.
  if (context != nullptr) context->AddBaseLineNode(this);
  if (IsNBSP()) P.HasPreviousNBSP = true;
}
