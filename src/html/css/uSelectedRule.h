#pragma once
// One rule selected for an element: where the rule sits in the document's rule
// tree, the score its declarations take when merged, and whether it styles the
// element itself or its ::before or ::after box.
#include <QList>
#include <QtGlobal>

#include "html/dom/uNodeArena.h"

// The score of a user-agent rule before its selector's specificity is added.
constexpr qint32 kUserAgentScore = -2097152;

class TSelectedRule : public TArenaAllocated {
 public:
  TSelectedRule() = default;
  TSelectedRule(const TSelectedRule&) = delete;
  TSelectedRule& operator=(const TSelectedRule&) = delete;

  // The record becomes the user-agent rule of that index: path [0, aIndex], score
  // kUserAgentScore, the user-agent mark.
  void AddUARule(qint32 aIndex) {
    RulePath = {0, aIndex};
    Score = kUserAgentScore;
    FIsUARule = true;
  }
  // The mark, or a path of the user-agent sheet ([0, k]).
  bool IsUARule() const { return FIsUARule || (RulePath.size() == 2 && RulePath[0] == 0); }
  // true: the record styles the ::after (::before) box alone; false: the element.
  void SetIsAfter(bool aValue) {
    FIsAfter = aValue;
    FIsBefore = false;
    FIsNormal = !aValue;
  }
  void SetIsBefore(bool aValue) {
    FIsBefore = aValue;
    FIsAfter = false;
    FIsNormal = !aValue;
  }
  void SetIsNormal() {
    FIsNormal = true;
    FIsAfter = false;
    FIsBefore = false;
  }

  bool FIsUARule = false;
  // Exactly one is set; a new record styles the element itself.
  bool FIsAfter = false;
  bool FIsBefore = false;
  bool FIsNormal = true;
  qint32 Score = 0;
  // The index at each level on the way from the rule tree's root to the rule.
  QList<qint32> RulePath;
};
