/*
 * Wraps the runtime's fill layout structure in a reference-counted interface object.
 */
#include "chromium/component/uCEFFillLayout.h"

TRefPtr<ICefFillLayout> TCefFillLayoutRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefFillLayoutRef, ICefFillLayout>(aData);
}
