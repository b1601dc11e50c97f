#pragma once
// The base of every element that takes focus or can be pressed.
#include "html/layout/uElement.h"

class TControlElement : public TElement {
 public:
  explicit TControlElement(TNode* aOwnerDocument) : TElement(aOwnerDocument) {}

  bool GetIsControlNode() const override { return true; }

  // The trimmed name attribute.
  QString FName;
  // The position in the tab order, 0 to 32767; 0 means no explicit index.
  qint32 FTabIndex = 0;
  bool FFocused = false;
  // Pressed.
  bool FClicked = false;
};
