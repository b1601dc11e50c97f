#include "chromium/wrappers/uCEFSchemeRegistrar.h"

#include "chromium/wrappers/uCEFStrings.h"
#include "platform/runtimes/chromium/capi/cef_app.h"

bool TCefSchemeRegistrarRef::AddCustomScheme(const QString& aSchemeName, int aOptions) {
  auto* registrar = static_cast<cef_scheme_registrar_t*>(Wrap());
  if (registrar == nullptr || registrar->add_custom_scheme == nullptr) return false;
  const cef_string_t name = TextToCefString(aSchemeName);
  return registrar->add_custom_scheme(registrar, &name, aOptions) != 0;
}
