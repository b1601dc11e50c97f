/*
 * Asks the runtime's layout structure for its box or fill form and wraps the pointer that comes
 * back; IsValid turns the runtime's integer into a bool.
 */
#include "chromium/component/uCEFLayout.h"

#include "chromium/component/uCEFBoxLayout.h"
#include "chromium/component/uCEFFillLayout.h"

TRefPtr<ICefBoxLayout> TCefLayoutRef::AsBoxLayout() { return TCefBoxLayoutRef::UnWrap(S()->as_box_layout(S())); }
TRefPtr<ICefFillLayout> TCefLayoutRef::AsFillLayout() { return TCefFillLayoutRef::UnWrap(S()->as_fill_layout(S())); }
bool TCefLayoutRef::IsValid() { return S()->is_valid(S()) != 0; }

TRefPtr<ICefLayout> TCefLayoutRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefLayoutRef, ICefLayout>(aData);
}
