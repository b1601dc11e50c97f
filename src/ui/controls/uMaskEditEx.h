#pragma once
// The masked edit of the program: leaving it with an incomplete entry puts the
// focus and the caret back on the first position left blank, without a
// message; an edit that cannot take the focus is not checked.
#include "platform/vcl/MaskEdit.h"

class TMaskEditEx : public TMaskEdit {
 public:
  using TMaskEdit::TMaskEdit;

  bool ValidateEdit() override;
};
