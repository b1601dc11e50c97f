#pragma once
// The painting lists of one stacking context, kept by the element that starts it.
class TStackingContextNodeList {
 public:
  TStackingContextNodeList() = default;
  TStackingContextNodeList(const TStackingContextNodeList&) = delete;
  TStackingContextNodeList& operator=(const TStackingContextNodeList&) = delete;
};
