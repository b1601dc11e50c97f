#pragma once
// The base of FRAMESET and FRAME: a view that takes its place in a frame set.
#include "html/layout/uElement.h"

class TFrameView : public TElement {
 public:
  explicit TFrameView(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}
};
