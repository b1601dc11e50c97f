#pragma once
// The focusable elements of one document in keyboard tab order. The node tree owns
// the controls: neither Clear nor the list's end frees one. Used on the document's
// engine thread only, so it has no lock.
#include <QtGlobal>

#include "foundation/uFastList.h"

class TControlElement;

class TControlList : public TFastList<TControlElement> {
 public:
  TControlList() = default;

  // Explicit tab indexes first, ascending, equal ones in the order they were added;
  // then every control without one (tab index 0) in the order added.
  void AddControl(TControlElement* aControl);
  // Forward one entry; past the last control to none (-1), from none to the first.
  void NextControl();
  // Back one entry; from the first control or from none to the last.
  void PrevControl();

  // The entry at the current index; nullptr when the index lies outside the list,
  // which a rebuild with fewer controls can leave behind.
  TControlElement* GetFocusedControl() const;
  // The current index becomes the control's, or -1 for nullptr and for a control
  // that is not in the list.
  void SetFocusedControl(TControlElement* aValue);

  qint32 ControlIdx() const { return FControlIdx; }

 private:
  // Where a control with the positive tab index aTabIndex goes; -1 appends.
  int GetInsertIndex(qint32 aTabIndex) const;

  // The focused entry; -1 for none. Clear keeps it, so that the same position stays
  // focused when a rebuild brings the same controls back.
  qint32 FControlIdx = -1;
};
