#pragma once
// One rule selected for an element: where the rule sits in the document's rule
// tree, the score its declarations take when merged, and whether it styles the
// element itself or its ::before or ::after box.
#include <QList>
#include <QtGlobal>

class TSelectedRule {
 public:
  TSelectedRule() = default;
  TSelectedRule(const TSelectedRule&) = delete;
  TSelectedRule& operator=(const TSelectedRule&) = delete;

  bool FIsUARule = false;
  // Exactly one is set; a new record styles the element itself.
  bool FIsAfter = false;
  bool FIsBefore = false;
  bool FIsNormal = true;
  qint32 Score = 0;
  // The index at each level on the way from the rule tree's root to the rule.
  QList<qint32> RulePath;
};
