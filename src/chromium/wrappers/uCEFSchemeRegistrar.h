#pragma once
// The scheme registrar the runtime lends during the custom-scheme notification:
// not counted, valid only during that call.
#include <QString>

#include "chromium/wrappers/uCEFBaseRefCounted.h"

class TCefSchemeRegistrarRef : public TCEFBaseScopedWrapperRef {
 public:
  using TCEFBaseScopedWrapperRef::TCEFBaseScopedWrapperRef;
  // aOptions: CEF_SCHEME_OPTION_* bits; true when the runtime took the scheme.
  [[nodiscard]] bool AddCustomScheme(const QString& aSchemeName, int aOptions);
};
