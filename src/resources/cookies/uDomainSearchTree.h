#pragma once
// Trees of domain labels read from the top-level label down, so that a host and
// every subdomain of a listed domain are found with one binary search per label:
// the cookie-allowed hosts (TCookieSearchTreeNode) and the per-domain user-agent
// rules (TUASearchTreeNode, whose nodes also carry the index of the rule whose domain
// ends there). Keys are compared by UTF-16 code unit, letter case included.
//
// Rules kept on purpose: a host that leaves the tree at a node of level 2 or deeper
// is found, so with only A.L.T listed the sibling B.L.T is found as well; a
// single-label host is never found. Not thread-safe: the owner guards each tree with
// the lock of its list.
#include <QString>
#include <memory>
#include <vector>

template <bool WithListIndex>
class TDomainSearchTreeNode {
 public:
  // The root: an empty key at level 0.
  TDomainSearchTreeNode() : TDomainSearchTreeNode(QString(), 0) {}
  TDomainSearchTreeNode(const QString& aKey, qint32 aLevel) : FKey(aKey), FLevel(aLevel) {}
  TDomainSearchTreeNode(const TDomainSearchTreeNode&) = delete;
  TDomainSearchTreeNode& operator=(const TDomainSearchTreeNode&) = delete;

  const QString& Key() const { return FKey; }
  qint32 Level() const { return FLevel; }
  bool IsFinal() const { return FIsFinal; }
  void SetIsFinal(bool aValue) { FIsFinal = aValue; }
  int ChildCount() const { return static_cast<int>(FChildren.size()); }
  bool IsRoot() const { return FLevel == 0; }
  bool IsTLD() const { return FLevel == 1; }
  bool IsDomain() const { return FLevel > 1; }
  // The rule index of the user-agent tree; -1 where no rule ends.
  qint32 ListIndex() const
    requires WithListIndex
  {
    return FListIndex;
  }
  void SetListIndex(qint32 aValue)
    requires WithListIndex
  {
    FListIndex = aValue;
  }

  // Adds the host below this node; true when a node was added or newly marked final.
  // Refused: an empty host, one beginning or ending with ".", an empty label.
  bool AddChildItem(const QString& aItem)
    requires(!WithListIndex)
  {
    return Add(aItem, -1);
  }
  bool AddChildItem(const QString& aItem, qint32 aListIndex)
    requires WithListIndex
  {
    return Add(aItem, aListIndex);
  }
  // The index of the child with exactly this key, or -1.
  int FindChildKey(const QString& aKey) const;
  // Whether the host or a domain above it is listed (see the rules above). The
  // user-agent tree gives the index of the rule found (-1 when none ends where the
  // host left the tree); aIndex is left alone when the answer is false by refusal.
  bool FindChildItem(const QString& aItem) const
    requires(!WithListIndex)
  {
    qint32 unused = -1;
    return Find(aItem, unused);
  }
  bool FindChildItem(const QString& aItem, qint32& aIndex) const
    requires WithListIndex
  {
    return Find(aItem, aIndex);
  }

 private:
  bool Add(const QString& aItem, qint32 aListIndex);
  bool Find(QStringView aItem, qint32& aIndex) const;
  int FindChildKey(QStringView aKey) const;
  // Inserts a new child in key order; its index.
  int InsertChild(const QString& aKey);

  QString FKey;
  qint32 FLevel;
  bool FIsFinal = false;
  qint32 FListIndex = -1;  // the cookie tree leaves it at -1
  // Sorted by key.
  std::vector<std::unique_ptr<TDomainSearchTreeNode>> FChildren;
};

using TCookieSearchTreeNode = TDomainSearchTreeNode<false>;
using TUASearchTreeNode = TDomainSearchTreeNode<true>;

extern template class TDomainSearchTreeNode<false>;
extern template class TDomainSearchTreeNode<true>;
