/*
 * Takes a parsed document through its style stages on the calling thread, leaving the results in
 * the nodes. One walk without recursion serves both the numbering and the final pass for actual
 * values. The hook after selection runs before the numbering, so nodes it adds or removes are
 * still counted correctly. A rerun clears generated nodes and earlier results, then takes the same
 * path.
 */
#include "uStyleStages.h"

#include "html/document/uDocument.h"
#include "html/layout/uElement.h"

namespace {

// Document order without recursion.
template <class F>
void ForEachNode(TNode& aRoot, const F& aVisit) {
  TNode* node = aRoot.firstChild();
  while (node != nullptr) {
    aVisit(*node);
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      continue;
    }
    while (node != nullptr && node != &aRoot && node->nextSibling() == nullptr) node = node->parentNode();
    // The climb stops at a node with a next sibling, or at the root or null, which ends the walk.
    node = node == nullptr || node == &aRoot ? nullptr : node->nextSibling();
  }
}

}  // namespace

void RunStyleStages(TDocument& aDocument, float aViewPortWidth, const std::function<void(TElement&)>& aAfterSelection,
                    const std::function<void(TElement&)>& aAfterNumbering) {
  TElement* const html = aDocument.HTMLNode();
  if (html == nullptr) return;
  TNodeExt* cursor = nullptr;
  html->SelectRules(cursor);
  if (aAfterSelection) aAfterSelection(*html);

  // The walk starts at the root's first child, so the document gets its number here.
  aDocument.InternalID = 1;
  qint32 next = 2;
  ForEachNode(aDocument, [&next](TNode& aNode) {
    if (auto* const node = dynamic_cast<TNodeExt*>(&aNode); node != nullptr && node->IsHandledNode())
      node->InternalID = next++;
  });
  if (aAfterNumbering) aAfterNumbering(*html);

  aDocument.FViewPortWidth_refr = aViewPortWidth;
  aDocument.FViewPortHeight_refr = kHarnessViewPortHeight;
  aDocument.Style->Co_CalculateStyle(aDocument);
  aDocument.Style->Us_CopyStyle(aDocument);
  // The root's box is the view port, and so is the rectangle of its children.
  aDocument.ChildrenEncl = {0.0f, kHarnessViewPortHeight, 0.0f, aViewPortWidth};
  html->ChildrenEncl = {0.0f, kHarnessViewPortHeight, 0.0f, aViewPortWidth};
  aDocument.ClearControls();
  html->CalculateAllStyles();

  ForEachNode(aDocument, [](TNode& aNode) {
    auto* const node = dynamic_cast<TNodeExt*>(&aNode);
    // An ignored node is skipped, but its children are still visited.
    if (node != nullptr && node->IsHandledNode() && !node->Style->FSp_Ignore) node->Style->Ac_CopyStyle(*node);
  });
}

void RerunStyleStages(TDocument& aDocument) {
  TElement* const html = aDocument.HTMLNode();
  if (html == nullptr) return;
  aDocument.DestroyAutoNodes();
  aDocument.Style->Initialize();
  html->ResetConfig_SelectRulesReRun();
  // Uses the default width of 800 and no hooks, whatever the first run was given.
  RunStyleStages(aDocument);
}
