#pragma once
// One item of a tree the DOM inspector shows (the node tree, the rule search tree,
// the rule path tree). The document builds a tree on its engine thread and the
// inspector window keeps a deep copy; an item owns its children, so freeing the
// root frees the whole tree. An item is used by one thread at a time.
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

// The identity of an item that stands for no laid-out node.
constexpr qint32 kInspectorNoNodeID = -2;
constexpr qint32 kInspectorNoLineID = -2;
constexpr float kInspectorNoLeft = 0.0f;

class TInspectorTreeItem {
 public:
  // An item with no links yet.
  TInspectorTreeItem(const QString& aCaption, qint32 aInternalID, qint32 aLineID, float aLeft);
  // An item for no node: (-2, -2, 0.0).
  explicit TInspectorTreeItem(const QString& aCaption)
      : TInspectorTreeItem(aCaption, kInspectorNoNodeID, kInspectorNoLineID, kInspectorNoLeft) {}
  // Frees the subtree without recursing, so that a tree as deep as a page's
  // nesting cannot exhaust the stack.
  ~TInspectorTreeItem();
  TInspectorTreeItem(const TInspectorTreeItem&) = delete;
  TInspectorTreeItem& operator=(const TInspectorTreeItem&) = delete;

  // Links newChild after the last child and takes it; answers it.
  TInspectorTreeItem* appendChild(std::unique_ptr<TInspectorTreeItem> newChild);
  // A tree of new items with the same captions and identities in the same shape,
  // which shares nothing with this one (built without recursion).
  [[nodiscard]] std::unique_ptr<TInspectorTreeItem> CopyTree() const;

  const QString& Caption() const { return FCaption; }
  qint32 InternalID() const { return FInternalID; }
  qint32 LineID() const { return FLineID; }
  float Left() const { return FLeft; }
  TInspectorTreeItem* FirstChild() const { return FFirstChild; }
  TInspectorTreeItem* LastChild() const { return FLastChild; }
  TInspectorTreeItem* NextSibling() const { return FNextSibling; }
  TInspectorTreeItem* PreviousSibling() const { return FPreviousSibling; }
  TInspectorTreeItem* ParentItem() const { return FParentItem; }
  // The number of children, and the child at a position (nullptr outside them).
  int ChildCount() const { return static_cast<int>(FChildren.size()); }
  TInspectorTreeItem* ChildAt(int aIndex) const;

 private:
  QString FCaption;
  qint32 FInternalID;
  qint32 FLineID;
  float FLeft;
  // The children in sibling order; the links below point into it.
  std::vector<std::unique_ptr<TInspectorTreeItem>> FChildren;
  TInspectorTreeItem* FFirstChild = nullptr;
  TInspectorTreeItem* FLastChild = nullptr;
  TInspectorTreeItem* FNextSibling = nullptr;
  TInspectorTreeItem* FPreviousSibling = nullptr;
  TInspectorTreeItem* FParentItem = nullptr;
};
