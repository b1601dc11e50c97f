#pragma once
// The base of the rows of the stacked scroll box: a panel that can be
// logically hidden (it then counts for no height of the stack). Its owner
// sets its parent, position and width, calls AfterCreation, then sets the
// row's height and name.
#include "ui/controls/uWinControlEx.h"

class TScrollBoxExChildPanel : public TWinControlEx {
 public:
  explicit TScrollBoxExChildPanel(TComponent* AOwner) : TWinControlEx(AOwner) {}

  bool HiddenPanel() const { return FHiddenPanel; }
  void SetHiddenPanel(bool aValue) { FHiddenPanel = aValue; }

  virtual void AfterCreation() { CreateControls(); }
  // Clears the value the row shows.
  virtual void Reset() {}

 protected:
  virtual void CreateControls() {}

 private:
  bool FHiddenPanel = false;
};
