#pragma once
// The rule paths of a document: a trie whose edges are the normal selected rules of
// an element (each by its rule path and score), in the order of the element's
// selected-rule list. The node an element's sequence reaches holds the specified
// values merged from exactly that sequence, so every element with the same sequence
// shares one record, and a new record starts, where it can, as a copy of the record
// of the longest prefix that has one. Used on the document's engine thread only.
#include <QList>
#include <QtGlobal>
#include <memory>
#include <span>

#include "foundation/uFastList.h"

class TRuleSearchManager;
class TSelectedRule;
class TSpecifiedStyleData;

class TRulePathNode {
 public:
  // Copies the path (an empty one for nullptr).
  TRulePathNode(std::span<const qint32> aRulePath, qint32 aScore);
  ~TRulePathNode();
  TRulePathNode(const TRulePathNode&) = delete;
  TRulePathNode& operator=(const TRulePathNode&) = delete;

  // The index of the child keyed (aRulePath, aScore); -1 when none.
  int Search(std::span<const qint32> aRulePath, qint32 aScore) const;
  // As Search; aInsertPos gets where such a child belongs.
  int SearchEx(std::span<const qint32> aRulePath, qint32 aScore, int& aInsertPos) const;
  // The index of the equal child, made when there is none.
  int Add(std::span<const qint32> aRulePath, qint32 aScore);

  const QList<qint32>& RulePath() const { return FRulePath; }
  qint32 Score() const { return FScore; }
  int ChildCount() const { return ChildNodes ? ChildNodes->Count() : 0; }
  TRulePathNode* firstChild() const { return ChildCount() > 0 ? (*ChildNodes)[0] : nullptr; }
  TRulePathNode* Child(int aIndex) const { return (*ChildNodes)[aIndex]; }

  // Owned; nullptr until the first child.
  std::unique_ptr<TFastObjectList<TRulePathNode>> ChildNodes;
  // Owned; nullptr until a sequence ended here.
  std::unique_ptr<TSpecifiedStyleData> SpecifiedStyle;

 private:
  // Signed, entry by entry over the shorter path, then by score; lengths are not
  // compared.
  int Compare(std::span<const qint32> aRulePath, qint32 aScore) const;

  QList<qint32> FRulePath;
  qint32 FScore;
};

class TRulePathManager {
 public:
  TRulePathManager();
  ~TRulePathManager();
  TRulePathManager(const TRulePathManager&) = delete;
  TRulePathManager& operator=(const TRulePathManager&) = delete;

  // The shared specified values of the normal records of aSelectedRules, in list
  // order: found, or merged (from a prefix's copy where one exists) and stored.
  TSpecifiedStyleData* SearchStyle(const TFastList<TSelectedRule>& aSelectedRules,
                                   const TRuleSearchManager& aManager);
  // The node reached by following child positions from the root; nullptr for an
  // empty list or a position outside the children.
  TRulePathNode* GetNode(std::span<const int> aPositions) const;
  TRulePathNode* firstChild() const { return FRootChild->firstChild(); }
  TRulePathNode* Root() const { return FRootChild.get(); }

 private:
  std::unique_ptr<TRulePathNode> FRootChild;
};
