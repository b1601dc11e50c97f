#pragma once
// What a control asks of the tab page that holds it when the mouse moves over
// it: the page restores the screen cursor after a busy period. The tabs'
// contents panels implement it; controls find the nearest parent that does.
class TWinControl;

class ITabContentsCursor {
 public:
  virtual void SetScreenCursor() = 0;

 protected:
  ~ITabContentsCursor() = default;
};

// Tells the nearest parent of aControl that is a tab page; nothing when none is.
void SetTabContentsScreenCursor(const TWinControl* aControl);
