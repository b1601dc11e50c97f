#include "chromium/component/uCEFTextfield.h"

#include "chromium/component/uCEFViewsDelegateInterfaces.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

void TCefTextfieldRef::SetPasswordInput(bool aPasswordInput) { S()->set_password_input(S(), aPasswordInput ? 1 : 0); }

bool TCefTextfieldRef::IsPasswordInput() { return S()->is_password_input(S()) != 0; }

void TCefTextfieldRef::SetReadOnly(bool aReadOnly) { S()->set_read_only(S(), aReadOnly ? 1 : 0); }

bool TCefTextfieldRef::IsReadOnly() { return S()->is_read_only(S()) != 0; }

QString TCefTextfieldRef::GetText() { return CefUserFreeStringToText(S()->get_text(S())); }

void TCefTextfieldRef::SetText(const QString& aText) {
  const cef_string_t text = TextToCefString(aText);
  S()->set_text(S(), &text);
}

void TCefTextfieldRef::AppendText(const QString& aText) {
  const cef_string_t text = TextToCefString(aText);
  S()->append_text(S(), &text);
}

void TCefTextfieldRef::InsertOrReplaceText(const QString& aText) {
  const cef_string_t text = TextToCefString(aText);
  S()->insert_or_replace_text(S(), &text);
}

bool TCefTextfieldRef::HasSelection() { return S()->has_selection(S()) != 0; }

QString TCefTextfieldRef::GetSelectedText() { return CefUserFreeStringToText(S()->get_selected_text(S())); }

void TCefTextfieldRef::SelectAll(bool aReversed) { S()->select_all(S(), aReversed ? 1 : 0); }

void TCefTextfieldRef::ClearSelection() { S()->clear_selection(S()); }

TCefRange TCefTextfieldRef::GetSelectedRange() { return S()->get_selected_range(S()); }

void TCefTextfieldRef::SelectRange(const TCefRange& aRange) { S()->select_range(S(), &aRange); }

std::size_t TCefTextfieldRef::GetCursorPosition() { return S()->get_cursor_position(S()); }

void TCefTextfieldRef::SetTextColor(TCefColor aColor) { S()->set_text_color(S(), aColor); }

TCefColor TCefTextfieldRef::GetTextColor() { return S()->get_text_color(S()); }

void TCefTextfieldRef::SetSelectionTextColor(TCefColor aColor) { S()->set_selection_text_color(S(), aColor); }

TCefColor TCefTextfieldRef::GetSelectionTextColor() { return S()->get_selection_text_color(S()); }

void TCefTextfieldRef::SetSelectionBackgroundColor(TCefColor aColor) {
  S()->set_selection_background_color(S(), aColor);
}

TCefColor TCefTextfieldRef::GetSelectionBackgroundColor() { return S()->get_selection_background_color(S()); }

void TCefTextfieldRef::SetFontList(const QString& aFontList) {
  const cef_string_t fontList = TextToCefString(aFontList);
  S()->set_font_list(S(), &fontList);
}

void TCefTextfieldRef::ApplyTextColor(TCefColor aColor, const TCefRange& aRange) {
  S()->apply_text_color(S(), aColor, &aRange);
}

void TCefTextfieldRef::ApplyTextStyle(TCefTextStyle aStyle, bool aAdd, const TCefRange& aRange) {
  S()->apply_text_style(S(), aStyle, aAdd ? 1 : 0, &aRange);
}

bool TCefTextfieldRef::IsCommandEnabled(TCefTextFieldCommands aCommandId) {
  return S()->is_command_enabled(S(), aCommandId) != 0;
}

void TCefTextfieldRef::ExecuteCommand(TCefTextFieldCommands aCommandId) { S()->execute_command(S(), aCommandId); }

void TCefTextfieldRef::ClearEditHistory() { S()->clear_edit_history(S()); }

void TCefTextfieldRef::SetPlaceholderText(const QString& aText) {
  const cef_string_t text = TextToCefString(aText);
  S()->set_placeholder_text(S(), &text);
}

QString TCefTextfieldRef::GetPlaceholderText() { return CefUserFreeStringToText(S()->get_placeholder_text(S())); }

void TCefTextfieldRef::SetPlaceholderTextColor(TCefColor aColor) { S()->set_placeholder_text_color(S(), aColor); }

void TCefTextfieldRef::SetAccessibleName(const QString& aName) {
  const cef_string_t name = TextToCefString(aName);
  S()->set_accessible_name(S(), &name);
}

TRefPtr<ICefTextfield> TCefTextfieldRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefTextfieldRef, ICefTextfield>(aData);
}

TRefPtr<ICefTextfield> TCefTextfieldRef::CreateTextField(const TRefPtr<ICefTextfieldDelegate>& aDelegate) {
  if (!aDelegate || !CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_textfield_create(CefGetData<cef_textfield_delegate_t>(aDelegate)));
}
