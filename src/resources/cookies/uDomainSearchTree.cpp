#include "resources/cookies/uDomainSearchTree.h"

#include <algorithm>

namespace {
bool Refused(QStringView aItem) { return aItem.isEmpty() || aItem.startsWith(u'.') || aItem.endsWith(u'.'); }

// The last label and what is left before it; no rest for a single label.
void SplitLastLabel(const QString& aItem, QString& aKey, QString& aRest, bool& aHasRest) {
  const qsizetype dot = aItem.lastIndexOf(u'.');
  aHasRest = dot >= 0;
  aKey = aHasRest ? aItem.mid(dot + 1) : aItem;
  aRest = aHasRest ? aItem.left(dot) : QString();
}
}  // namespace

template <bool WithListIndex>
int TDomainSearchTreeNode<WithListIndex>::FindChildKey(const QString& aKey) const {
  return FindChildKey(QStringView(aKey));
}

template <bool WithListIndex>
int TDomainSearchTreeNode<WithListIndex>::FindChildKey(QStringView aKey) const {
  // Bounds one apart at the end: the high one is the answer when its key matches.
  int low = -1;
  int high = ChildCount() - 1;
  while (high - low > 1) {
    const int middle = (low + high) / 2;
    const int order = aKey.compare(FChildren[middle]->FKey, Qt::CaseSensitive);
    if (order < 0) {
      high = middle;
    } else if (order == 0) {
      return middle;
    } else {
      low = middle;
    }
  }
  return high >= 0 && QStringView(FChildren[high]->FKey) == aKey ? high : -1;
}

template <bool WithListIndex>
int TDomainSearchTreeNode<WithListIndex>::InsertChild(const QString& aKey) {
  auto child = std::make_unique<TDomainSearchTreeNode>(aKey, FLevel + 1);
  const auto at = std::upper_bound(FChildren.begin(), FChildren.end(), aKey, [](const QString& key, const auto& node) {
    return QString::compare(key, node->FKey, Qt::CaseSensitive) < 0;
  });
  const auto inserted = FChildren.insert(at, std::move(child));
  return static_cast<int>(inserted - FChildren.begin());
}

template <bool WithListIndex>
bool TDomainSearchTreeNode<WithListIndex>::Add(const QString& aItem, qint32 aListIndex) {
  if (Refused(aItem)) return false;
  QString key;
  QString rest;
  bool hasRest = false;
  SplitLastLabel(aItem, key, rest, hasRest);
  int index = FindChildKey(key);
  if (!hasRest) {
    if (index < 0) index = InsertChild(key);
    TDomainSearchTreeNode& child = *FChildren[index];
    // A node made on the way for a longer host becomes final now; one that is final
    // already keeps its first rule.
    if (child.FIsFinal) return false;
    child.FIsFinal = true;
    child.FListIndex = aListIndex;
    return true;
  }
  // Intermediate nodes stay even when the rest is then refused.
  if (index < 0) index = InsertChild(key);
  return FChildren[index]->Add(rest, aListIndex);
}

template <bool WithListIndex>
bool TDomainSearchTreeNode<WithListIndex>::Find(QStringView aItem, qint32& aIndex) const {
  if (Refused(aItem)) return false;
  // The labels are looked at in place: a look-up makes no copies.
  const qsizetype dot = aItem.lastIndexOf(u'.');
  const bool hasRest = dot >= 0;
  const QStringView key = hasRest ? aItem.sliced(dot + 1) : aItem;
  const QStringView rest = hasRest ? aItem.first(dot) : QStringView();
  const int index = FindChildKey(key);
  if (index < 0) {
    // The host leaves the tree here: below a listed domain, or not at all.
    aIndex = FListIndex;
    return IsDomain();
  }
  const TDomainSearchTreeNode& child = *FChildren[index];
  if (hasRest) return child.Find(rest, aIndex);
  if (IsRoot() || !child.FIsFinal) return false;
  aIndex = child.FListIndex;
  return true;
}

template class TDomainSearchTreeNode<false>;
template class TDomainSearchTreeNode<true>;
