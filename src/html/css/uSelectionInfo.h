#pragma once
// The rule-selection state of one element: its class names, hashed for the class
// tests of selectors, and the rules selected for it, which it owns.
#include <memory>

#include "foundation/uFastList.h"
#include "html/css/uMyHashedStringList.h"
#include "html/css/uSelectedRule.h"
#include "html/dom/uNodeArena.h"

class TSelectionInfo : public TArenaAllocated {
 public:
  TSelectionInfo() = default;
  TSelectionInfo(const TSelectionInfo&) = delete;
  TSelectionInfo& operator=(const TSelectionInfo&) = delete;

  // Frees every selected rule but the presentational hints, in their order: the
  // element read those from its attributes once, and no selection walk finds them.
  void ResetSelectedNodeRules() {
    for (int i = SelectedNodeRules.Count() - 1; i >= 0; --i) {
      if (!SelectedNodeRules[i]->IsHint()) SelectedNodeRules.FreeAndDeleteRange(i, i);
    }
  }

  // nullptr until the element's class attribute gave a non-empty text.
  std::unique_ptr<TMyHashedStringList> ClassList;
  TFastObjectList<TSelectedRule> SelectedNodeRules;
};
