#pragma once
// One rule selected for an element: where the rule sits in the document's rule
// tree, the score its declarations take when merged, and whether it styles the
// element itself or its ::before or ::after box.
#include <QList>
#include <QtGlobal>
#include <span>

#include "html/css/uPresentationalHints.h"
#include "html/dom/uNodeArena.h"

// The score of a user-agent rule before its selector's specificity is added.
constexpr qint32 kUserAgentScore = -2097152;

// The first entry of a hint's path: no source of the rule tree has it, and the kind
// follows negated, so a hint never reads as a user-agent rule's index.
constexpr qint32 kHintPathMark = -1;
inline bool IsHintPath(std::span<const qint32> aRulePath) {
  return aRulePath.size() == 4 && aRulePath[0] == kHintPathMark;
}
inline TPresentationalHint HintOfPath(std::span<const qint32> aRulePath) {
  return {static_cast<THintKind>(-aRulePath[1]), aRulePath[2], aRulePath[3]};
}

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
  // The record becomes the element's presentational hint: path [mark, -kind, first,
  // second], score aScore, the user-agent mark.
  void AddHint(const TPresentationalHint& aHint, qint32 aScore) {
    RulePath = {kHintPathMark, -static_cast<qint32>(aHint.Kind), aHint.First, aHint.Second};
    Score = aScore;
    FIsUARule = true;
  }
  bool IsHint() const { return IsHintPath(std::span(RulePath.constData(), RulePath.size())); }
  TPresentationalHint Hint() const { return HintOfPath(std::span(RulePath.constData(), RulePath.size())); }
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
