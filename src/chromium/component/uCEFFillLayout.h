#pragma once
// A layout that gives a panel's one child the whole panel; it adds no operation.
#include "chromium/component/uCEFLayout.h"

class TCefFillLayoutRef : public TCefLayoutRef, public virtual ICefFillLayout {
 public:
  explicit TCefFillLayoutRef(void* aData) : TCefLayoutRef(aData) {}

  [[nodiscard]] static TRefPtr<ICefFillLayout> UnWrap(void* aData);
};
