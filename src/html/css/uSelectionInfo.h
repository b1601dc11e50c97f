#pragma once
// The rule-selection state of one element: the rules selected for it, which it owns.

#include "foundation/uFastList.h"
#include "html/css/uSelectedRule.h"

class TSelectionInfo {
 public:
  TSelectionInfo() = default;
  ~TSelectionInfo() { SelectedNodeRules.ClearAndFree(); }
  TSelectionInfo(const TSelectionInfo&) = delete;
  TSelectionInfo& operator=(const TSelectionInfo&) = delete;

  TFastList<TSelectedRule> SelectedNodeRules;
};
