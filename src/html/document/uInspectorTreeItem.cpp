/*
 * Builds, copies and frees a tree whose items own their children through a vector and also reach
 * them by raw parent and sibling links. appendChild keeps both views in step, and CopyTree builds
 * its result through it. Copying and freeing walk the tree with an explicit stack held in a
 * vector.
 */
#include "html/document/uInspectorTreeItem.h"

#include <utility>

TInspectorTreeItem::TInspectorTreeItem(const QString& aCaption, qint32 aInternalID, qint32 aLineID, float aLeft)
    : FCaption(aCaption), FInternalID(aInternalID), FLineID(aLineID), FLeft(aLeft) {}

TInspectorTreeItem::~TInspectorTreeItem() {
  // Each item taken off the stack hands its children over before it goes, so no
  // destructor below this one has children left to free.
  std::vector<std::unique_ptr<TInspectorTreeItem>> pending = std::move(FChildren);
  while (!pending.empty()) {
    // Moved into a local owner first, so the item outlives pop_back and is deleted at the end of
    // this pass, once its children are on the stack.
    std::unique_ptr<TInspectorTreeItem> item = std::move(pending.back());
    pending.pop_back();
    for (auto& child : item->FChildren) pending.push_back(std::move(child));
    item->FChildren.clear();
  }
}

TInspectorTreeItem* TInspectorTreeItem::appendChild(std::unique_ptr<TInspectorTreeItem> newChild) {
  if (!newChild) return nullptr;
  TInspectorTreeItem* const child = newChild.get();
  child->FParentItem = this;
  // Must run before FLastChild moves on: appending C after A and B gives C the previous sibling B.
  child->FPreviousSibling = FLastChild;
  child->FNextSibling = nullptr;
  if (FLastChild != nullptr) FLastChild->FNextSibling = child;
  else FFirstChild = child;
  FLastChild = child;
  FChildren.push_back(std::move(newChild));
  return child;
}

TInspectorTreeItem* TInspectorTreeItem::ChildAt(int aIndex) const {
  return aIndex >= 0 && aIndex < ChildCount() ? FChildren[static_cast<size_t>(aIndex)].get() : nullptr;
}

std::unique_ptr<TInspectorTreeItem> TInspectorTreeItem::CopyTree() const {
  auto root = std::make_unique<TInspectorTreeItem>(FCaption, FInternalID, FLineID, FLeft);
  // Pairs of (source item, its copy) whose children are still to be copied.
  std::vector<std::pair<const TInspectorTreeItem*, TInspectorTreeItem*>> pending{{this, root.get()}};
  while (!pending.empty()) {
    // Taken by value, since pop_back and the emplace_back below would leave a reference dangling.
    const auto [source, copy] = pending.back();
    pending.pop_back();
    for (const TInspectorTreeItem* child = source->FFirstChild; child != nullptr; child = child->FNextSibling) {
      TInspectorTreeItem* const childCopy = copy->appendChild(std::make_unique<TInspectorTreeItem>(
          child->FCaption, child->FInternalID, child->FLineID, child->FLeft));
      pending.emplace_back(child, childCopy);
    }
  }
  return root;
}
