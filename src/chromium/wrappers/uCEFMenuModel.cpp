/*
 * Forwards menu operations to the runtime's C menu model and converts arguments and answers on the
 * way. Entries can be reached in two ways: by command id, or with the At methods by position from
 * zero. Labels and font lists go in through a local C string whose address is passed, flags travel
 * as 1 or 0, and submenus come back as further wrappers of this same class. The menu's contents
 * stay with the runtime, so a change through one wrapper is seen by others on the same menu.
 */
#include "chromium/wrappers/uCEFMenuModel.h"

#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"

bool TCefMenuModelRef::IsSubMenu() { return S()->is_sub_menu(S()) != 0; }

bool TCefMenuModelRef::Clear() { return S()->clear(S()) != 0; }

// Positions for the At methods run from 0 to this count less one; the count changes with each
// entry added or removed.
std::size_t TCefMenuModelRef::GetCount() { return S()->get_count(S()); }

// A separator is added without a command id, so it is reached later by position.
bool TCefMenuModelRef::AddSeparator() { return S()->add_separator(S()) != 0; }

bool TCefMenuModelRef::AddItem(int aCommandId, const QString& aLabel) {
  // The C function takes the address of the string, so the label needs a local that lives through
  // the call. The other methods that pass a text do it the same way.
  const cef_string_t label = TextToCefString(aLabel);
  return S()->add_item(S(), aCommandId, &label) != 0;
}

bool TCefMenuModelRef::AddCheckItem(int aCommandId, const QString& aLabel) {
  const cef_string_t label = TextToCefString(aLabel);
  return S()->add_check_item(S(), aCommandId, &label) != 0;
}

// Radio items that share aGroupId form one group, in which checking one unchecks the others.
bool TCefMenuModelRef::AddRadioItem(int aCommandId, const QString& aLabel, int aGroupId) {
  const cef_string_t label = TextToCefString(aLabel);
  return S()->add_radio_item(S(), aCommandId, &label, aGroupId) != 0;
}

// Returns the new, still empty submenu, which the caller fills through the returned wrapper, not
// through this one. The id names the entry in this menu that opens it.
TRefPtr<ICefMenuModel> TCefMenuModelRef::AddSubMenu(int aCommandId, const QString& aLabel) {
  const cef_string_t label = TextToCefString(aLabel);
  return UnWrap(S()->add_sub_menu(S(), aCommandId, &label));
}

// Entries from aIndex on move up by one, so positions kept from before an insertion must be worked
// out again.
bool TCefMenuModelRef::InsertSeparatorAt(std::size_t aIndex) { return S()->insert_separator_at(S(), aIndex) != 0; }

bool TCefMenuModelRef::InsertItemAt(std::size_t aIndex, int aCommandId, const QString& aLabel) {
  const cef_string_t label = TextToCefString(aLabel);
  return S()->insert_item_at(S(), aIndex, aCommandId, &label) != 0;
}

bool TCefMenuModelRef::InsertCheckItemAt(std::size_t aIndex, int aCommandId, const QString& aLabel) {
  const cef_string_t label = TextToCefString(aLabel);
  return S()->insert_check_item_at(S(), aIndex, aCommandId, &label) != 0;
}

bool TCefMenuModelRef::InsertRadioItemAt(std::size_t aIndex, int aCommandId, const QString& aLabel, int aGroupId) {
  const cef_string_t label = TextToCefString(aLabel);
  return S()->insert_radio_item_at(S(), aIndex, aCommandId, &label, aGroupId) != 0;
}

// Like AddSubMenu, but at a given position; the result is again the submenu to fill.
TRefPtr<ICefMenuModel> TCefMenuModelRef::InsertSubMenuAt(std::size_t aIndex, int aCommandId, const QString& aLabel) {
  const cef_string_t label = TextToCefString(aLabel);
  return UnWrap(S()->insert_sub_menu_at(S(), aIndex, aCommandId, &label));
}

// Finds the entry by its command, so it is not affected by earlier insertions or removals, unlike
// RemoveAt.
bool TCefMenuModelRef::Remove(int aCommandId) { return S()->remove(S(), aCommandId) != 0; }

// Entries behind the removed one move down: after RemoveAt(1) on three entries, the old entry 2 is
// at 1. Remove several from the highest position down.
bool TCefMenuModelRef::RemoveAt(std::size_t aIndex) { return S()->remove_at(S(), aIndex) != 0; }

// Signed, unlike the positions the At methods take, because -1 means that the command is not in
// the menu. Test for it before passing the result on: as a std::size_t, -1 becomes the largest
// possible value.
int TCefMenuModelRef::GetIndexOf(int aCommandId) { return S()->get_index_of(S(), aCommandId); }

int TCefMenuModelRef::GetCommandIdAt(std::size_t aIndex) { return S()->get_command_id_at(S(), aIndex); }

// From here on the entry answers to the new id, so calls by command must use that one.
bool TCefMenuModelRef::SetCommandIdAt(std::size_t aIndex, int aCommandId) {
  return S()->set_command_id_at(S(), aIndex, aCommandId) != 0;
}

// The runtime returns a string that the caller must free, hence the user-free conversion.
QString TCefMenuModelRef::GetLabel(int aCommandId) { return CefUserFreeStringToText(S()->get_label(S(), aCommandId)); }

QString TCefMenuModelRef::GetLabelAt(std::size_t aIndex) {
  return CefUserFreeStringToText(S()->get_label_at(S(), aIndex));
}

bool TCefMenuModelRef::SetLabel(int aCommandId, const QString& aLabel) {
  const cef_string_t label = TextToCefString(aLabel);
  return S()->set_label(S(), aCommandId, &label) != 0;
}

bool TCefMenuModelRef::SetLabelAt(std::size_t aIndex, const QString& aLabel) {
  const cef_string_t label = TextToCefString(aLabel);
  return S()->set_label_at(S(), aIndex, &label) != 0;
}

// Returned as the runtime gives it, with no conversion, since the C enumeration is also the type
// used by callers.
TCefMenuItemType TCefMenuModelRef::GetType(int aCommandId) { return S()->get_type(S(), aCommandId); }

TCefMenuItemType TCefMenuModelRef::GetTypeAt(std::size_t aIndex) { return S()->get_type_at(S(), aIndex); }

int TCefMenuModelRef::GetGroupId(int aCommandId) { return S()->get_group_id(S(), aCommandId); }

int TCefMenuModelRef::GetGroupIdAt(std::size_t aIndex) { return S()->get_group_id_at(S(), aIndex); }

bool TCefMenuModelRef::SetGroupId(int aCommandId, int aGroupId) {
  return S()->set_group_id(S(), aCommandId, aGroupId) != 0;
}

bool TCefMenuModelRef::SetGroupIdAt(std::size_t aIndex, int aGroupId) {
  return S()->set_group_id_at(S(), aIndex, aGroupId) != 0;
}

// The wrapper stands for the runtime's own submenu and not for a copy, so changes made through it
// show in the menu.
TRefPtr<ICefMenuModel> TCefMenuModelRef::GetSubMenu(int aCommandId) {
  return UnWrap(S()->get_sub_menu(S(), aCommandId));
}

TRefPtr<ICefMenuModel> TCefMenuModelRef::GetSubMenuAt(std::size_t aIndex) {
  return UnWrap(S()->get_sub_menu_at(S(), aIndex));
}

bool TCefMenuModelRef::IsVisible(int aCommandId) { return S()->is_visible(S(), aCommandId) != 0; }

bool TCefMenuModelRef::IsVisibleAt(std::size_t aIndex) { return S()->is_visible_at(S(), aIndex) != 0; }

// The C interface has no bool, so the flag is passed as 1 or 0; the bool returned tells whether
// the call succeeded, not the new state.
bool TCefMenuModelRef::SetVisible(int aCommandId, bool aVisible) {
  return S()->set_visible(S(), aCommandId, aVisible ? 1 : 0) != 0;
}

bool TCefMenuModelRef::SetVisibleAt(std::size_t aIndex, bool aVisible) {
  return S()->set_visible_at(S(), aIndex, aVisible ? 1 : 0) != 0;
}

bool TCefMenuModelRef::IsEnabled(int aCommandId) { return S()->is_enabled(S(), aCommandId) != 0; }

bool TCefMenuModelRef::IsEnabledAt(std::size_t aIndex) { return S()->is_enabled_at(S(), aIndex) != 0; }

bool TCefMenuModelRef::SetEnabled(int aCommandId, bool aEnabled) {
  return S()->set_enabled(S(), aCommandId, aEnabled ? 1 : 0) != 0;
}

bool TCefMenuModelRef::SetEnabledAt(std::size_t aIndex, bool aEnabled) {
  return S()->set_enabled_at(S(), aIndex, aEnabled ? 1 : 0) != 0;
}

// The single answer carries the state only; it cannot tell an unchecked entry from a command the
// menu does not have.
bool TCefMenuModelRef::IsChecked(int aCommandId) { return S()->is_checked(S(), aCommandId) != 0; }

bool TCefMenuModelRef::IsCheckedAt(std::size_t aIndex) { return S()->is_checked_at(S(), aIndex) != 0; }

bool TCefMenuModelRef::SetChecked(int aCommandId, bool aChecked) {
  return S()->set_checked(S(), aCommandId, aChecked ? 1 : 0) != 0;
}

bool TCefMenuModelRef::SetCheckedAt(std::size_t aIndex, bool aChecked) {
  return S()->set_checked_at(S(), aIndex, aChecked ? 1 : 0) != 0;
}

bool TCefMenuModelRef::HasAccelerator(int aCommandId) { return S()->has_accelerator(S(), aCommandId) != 0; }

bool TCefMenuModelRef::HasAcceleratorAt(std::size_t aIndex) { return S()->has_accelerator_at(S(), aIndex) != 0; }

bool TCefMenuModelRef::SetAccelerator(int aCommandId, int aKeyCode, bool aShiftPressed, bool aCtrlPressed,
                                      bool aAltPressed) {
  // The flags go in the order shift, ctrl, alt. All are ints in C, so a swap would compile without
  // a warning: only Ctrl held must arrive as 0, 1, 0.
  return S()->set_accelerator(S(), aCommandId, aKeyCode, aShiftPressed ? 1 : 0, aCtrlPressed ? 1 : 0,
                              aAltPressed ? 1 : 0) != 0;
}

bool TCefMenuModelRef::SetAcceleratorAt(std::size_t aIndex, int aKeyCode, bool aShiftPressed, bool aCtrlPressed,
                                        bool aAltPressed) {
  return S()->set_accelerator_at(S(), aIndex, aKeyCode, aShiftPressed ? 1 : 0, aCtrlPressed ? 1 : 0,
                                 aAltPressed ? 1 : 0) != 0;
}

bool TCefMenuModelRef::RemoveAccelerator(int aCommandId) { return S()->remove_accelerator(S(), aCommandId) != 0; }

bool TCefMenuModelRef::RemoveAcceleratorAt(std::size_t aIndex) { return S()->remove_accelerator_at(S(), aIndex) != 0; }

// Gives the key and modifiers through the reference arguments and returns whether there is an
// accelerator. The values mean something only when the result is true.
bool TCefMenuModelRef::GetAccelerator(int aCommandId, int& aKeyCode, bool& aShiftPressed, bool& aCtrlPressed,
                                      bool& aAltPressed) {
  // The runtime writes ints, so it cannot be given the addresses of the bool arguments. Starting
  // from 0 makes the flags false when it writes nothing.
  int shift = 0;
  int ctrl = 0;
  int alt = 0;
  // The key code is already an int and is written straight into the caller's variable, which keeps
  // its old value if the runtime does not set it.
  const bool found = S()->get_accelerator(S(), aCommandId, &aKeyCode, &shift, &ctrl, &alt) != 0;
  aShiftPressed = shift != 0;
  aCtrlPressed = ctrl != 0;
  aAltPressed = alt != 0;
  return found;
}

// The same steps as GetAccelerator, with the entry chosen by position; a change to one belongs in
// the other.
bool TCefMenuModelRef::GetAcceleratorAt(std::size_t aIndex, int& aKeyCode, bool& aShiftPressed, bool& aCtrlPressed,
                                        bool& aAltPressed) {
  int shift = 0;
  int ctrl = 0;
  int alt = 0;
  const bool found = S()->get_accelerator_at(S(), aIndex, &aKeyCode, &shift, &ctrl, &alt) != 0;
  aShiftPressed = shift != 0;
  aCtrlPressed = ctrl != 0;
  aAltPressed = alt != 0;
  return found;
}

bool TCefMenuModelRef::SetColor(int aCommandId, TCefMenuColorType aColorType, TCefColor aColor) {
  return S()->set_color(S(), aCommandId, aColorType, aColor) != 0;
}

// The position is an int here, unlike in most At methods, because -1 is a valid value: it selects
// the default for entries without a colour of their own.
bool TCefMenuModelRef::SetColorAt(int aIndex, TCefMenuColorType aColorType, TCefColor aColor) {
  return S()->set_color_at(S(), aIndex, aColorType, aColor) != 0;
}

// TCefColor is the type the C function writes, so the caller's variable is filled directly, with
// no local in between.
bool TCefMenuModelRef::GetColor(int aCommandId, TCefMenuColorType aColorType, TCefColor& aColor) {
  return S()->get_color(S(), aCommandId, aColorType, &aColor) != 0;
}

bool TCefMenuModelRef::GetColorAt(int aIndex, TCefMenuColorType aColorType, TCefColor& aColor) {
  return S()->get_color_at(S(), aIndex, aColorType, &aColor) != 0;
}

bool TCefMenuModelRef::SetFontList(int aCommandId, const QString& aFontList) {
  const cef_string_t fontList = TextToCefString(aFontList);
  return S()->set_font_list(S(), aCommandId, &fontList) != 0;
}

// As with SetColorAt, the signed position lets -1 select the default font for the menu.
bool TCefMenuModelRef::SetFontListAt(int aIndex, const QString& aFontList) {
  const cef_string_t fontList = TextToCefString(aFontList);
  return S()->set_font_list_at(S(), aIndex, &fontList) != 0;
}

TRefPtr<ICefMenuModel> TCefMenuModelRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefMenuModelRef, ICefMenuModel>(aData);
}

// Creates an empty top-level menu whose events go to aDelegate. Submenus are not made here but by
// AddSubMenu or InsertSubMenuAt on their parent.
TRefPtr<ICefMenuModel> TCefMenuModelRef::New(const TRefPtr<ICefMenuModelDelegate>& aDelegate) {
  // The create function is reached through the loaded library, so without it the result is an
  // empty pointer, which callers have to test for.
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_menu_model_create(CefGetData<cef_menu_model_delegate_t>(aDelegate)));
}
