#pragma once
// The concrete main form the start-up makes: the hidden main form, nothing added.
#include "app/uMainDataModuleForm.h"

class TQuillmereMainFrm final : public TMainDataModuleForm {
 public:
  using TMainDataModuleForm::TMainDataModuleForm;
};
