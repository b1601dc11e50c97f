/*
 * Walks up from the control's parent, not the control itself, and stops at the first ancestor
 * implementing the interface.
 */
#include "ui/controls/uTabContentsCursor.h"

#include "platform/vcl/Controls.h"

void SetTabContentsScreenCursor(const TWinControl* aControl) {
  for (TWinControl* Parent = aControl ? aControl->Parent() : nullptr; Parent != nullptr; Parent = Parent->Parent()) {
    if (auto* Page = dynamic_cast<ITabContentsCursor*>(Parent)) {
      Page->SetScreenCursor();
      return;
    }
  }
}
