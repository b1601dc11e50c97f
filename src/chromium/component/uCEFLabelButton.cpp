/*
 * Forwards the label button's operations to the function pointers of the runtime's C structure.
 * Texts are converted to the runtime's string type on the way in and back on the way out, and
 * pointers the runtime returns are wrapped before a caller sees them. CreateLabelButton is the way
 * to a new button; UnWrap puts an existing structure into a wrapper.
 */
#include "chromium/component/uCEFLabelButton.h"

#include "chromium/component/uCEFMenuButton.h"
#include "chromium/component/uCEFViewsDelegateInterfaces.h"
#include "chromium/wrappers/uCEFImage.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

TRefPtr<ICefMenuButton> TCefLabelButtonRef::AsMenuButton() {
  return TCefMenuButtonRef::UnWrap(S()->as_menu_button(S()));
}

void TCefLabelButtonRef::SetText(const QString& aText) {
  const cef_string_t text = TextToCefString(aText);
  // The call gets the address of a local string, which therefore has to live until the call
  // returns.
  S()->set_text(S(), &text);
}

// The runtime hands over a string that the receiver must free, hence the conversion for user-free
// strings.
QString TCefLabelButtonRef::GetText() { return CefUserFreeStringToText(S()->get_text(S())); }

void TCefLabelButtonRef::SetImage(TCefButtonState aButtonState, const TRefPtr<ICefImage>& aImage) {
  S()->set_image(S(), aButtonState, CefGetData<cef_image_t>(aImage));
}

TRefPtr<ICefImage> TCefLabelButtonRef::GetImage(TCefButtonState aButtonState) {
  return TCefImageRef::UnWrap(S()->get_image(S(), aButtonState));
}

void TCefLabelButtonRef::SetTextColor(TCefButtonState aForState, TCefColor aColor) {
  S()->set_text_color(S(), aForState, aColor);
}

void TCefLabelButtonRef::SetEnabledTextColors(TCefColor aColor) { S()->set_enabled_text_colors(S(), aColor); }

void TCefLabelButtonRef::SetFontList(const QString& aFontList) {
  const cef_string_t fontList = TextToCefString(aFontList);
  S()->set_font_list(S(), &fontList);
}

void TCefLabelButtonRef::SetHorizontalAlignment(TCefHorizontalAlignment aAlignment) {
  S()->set_horizontal_alignment(S(), aAlignment);
}

void TCefLabelButtonRef::SetMinimumSize(const TCefSize& aSize) { S()->set_minimum_size(S(), &aSize); }

void TCefLabelButtonRef::SetMaximumSize(const TCefSize& aSize) { S()->set_maximum_size(S(), &aSize); }

TRefPtr<ICefLabelButton> TCefLabelButtonRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefLabelButtonRef, ICefLabelButton>(aData);
}

TRefPtr<ICefLabelButton> TCefLabelButtonRef::CreateLabelButton(const TRefPtr<ICefButtonDelegate>& aDelegate,
                                                               const QString& aText) {
  // The load test must come before the exported function is used, as its pointer is usable only
  // with the library loaded.
  if (!aDelegate || !CefLibLoaded()) return {};
  const cef_string_t text = TextToCefString(aText);
  return UnWrap(GCefExports.cef_label_button_create(CefGetData<cef_button_delegate_t>(aDelegate), &text));
}
