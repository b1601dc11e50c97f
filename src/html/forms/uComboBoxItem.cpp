/*
 * Builds and frees the tree of pop-up entries. Ownership runs downwards through each item's
 * vector, while the raw sibling and parent links serve only for walking.
 */
#include "html/forms/uComboBoxItem.h"

TComboBoxItem::TComboBoxItem(const QString& aCaption, qint32 aInternalID, qint32 aDocID, bool aEnabled,
                             bool aChecked)
    : FCaption(aCaption), FInternalID(aInternalID), FDocID(aDocID), FEnabled(aEnabled), FChecked(aChecked) {}

TComboBoxItem::~TComboBoxItem() { ClearChildren(); }

TComboBoxItem* TComboBoxItem::appendChild(std::unique_ptr<TComboBoxItem> newChild) {
  // newChild must hold an item. The raw pointer is taken first because the move into the vector
  // empties newChild.
  TComboBoxItem* const child = newChild.get();
  child->FParentItem = this;
  child->FPreviousSibling = FLastChild;
  child->FNextSibling = nullptr;
  if (FLastChild != nullptr) FLastChild->FNextSibling = child;
  else FFirstChild = child;
  FLastChild = child;
  FChildren.push_back(std::move(newChild));
  return child;
}

void TComboBoxItem::ClearChildren() {
  // Pointers to any descendant kept elsewhere dangle after this.
  FChildren.clear();
  FFirstChild = nullptr;
  FLastChild = nullptr;
}

// Climbs the parent links; an item without a parent answers its own id.
qint32 TComboBoxItem::SelectID() const {
  const TComboBoxItem* item = this;
  while (item->FParentItem != nullptr) item = item->FParentItem;
  return item->FInternalID;
}
