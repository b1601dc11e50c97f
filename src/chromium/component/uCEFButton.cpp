/*
 * Drives a button through the function pointers of its C structure, turning flags into 1 or 0 and
 * text into the runtime's string type on the way.
 */
#include "chromium/component/uCEFButton.h"

#include "chromium/component/uCEFLabelButton.h"
#include "chromium/wrappers/uCEFStrings.h"

TRefPtr<ICefLabelButton> TCefButtonRef::AsLabelButton() {
  return TCefLabelButtonRef::UnWrap(S()->as_label_button(S()));
}

void TCefButtonRef::SetState(TCefButtonState aState) { S()->set_state(S(), aState); }

TCefButtonState TCefButtonRef::GetState() { return S()->get_state(S()); }

void TCefButtonRef::SetInkDropEnabled(bool aEnabled) { S()->set_ink_drop_enabled(S(), aEnabled ? 1 : 0); }

void TCefButtonRef::SetTooltipText(const QString& aTooltipText) {
  // A named local because the runtime takes the text by address, which must stay good during the
  // call.
  const cef_string_t tooltipText = TextToCefString(aTooltipText);
  S()->set_tooltip_text(S(), &tooltipText);
}

void TCefButtonRef::SetAccessibleName(const QString& aName) {
  const cef_string_t name = TextToCefString(aName);
  S()->set_accessible_name(S(), &name);
}

TRefPtr<ICefButton> TCefButtonRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefButtonRef, ICefButton>(aData);
}
