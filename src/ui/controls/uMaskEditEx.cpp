#include "ui/controls/uMaskEditEx.h"

bool TMaskEditEx::ValidateEdit() {
  if (!CanFocus()) return true;
  if (!TMaskEdit::ValidateEdit()) SetFocus();
  // Answered as valid: the class library's message stays away.
  return true;
}
