#pragma once
// The edge of a COM-style runtime library: a call's body runs here where it enters
// the library, and an exception that escapes it is logged under the library's
// category and turns into E_FAIL, for nothing may cross back into the caller.
#include <QLoggingCategory>
#include <exception>

#include "platform/runtimes/com/uComTypes.h"

namespace com {

template <typename Body>
[[nodiscard]] HRESULT Guarded(const QLoggingCategory& (*aCategory)(), const char* aEntry, Body aBody) {
  try {
    return aBody();
  } catch (const std::exception& aError) {
    qCWarning(aCategory, "%s: %s", aEntry, aError.what());
  } catch (...) {
    qCWarning(aCategory, "%s: an unknown exception", aEntry);
  }
  return E_FAIL;
}

}  // namespace com
