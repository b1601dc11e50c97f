// The menu model: items in order, each addressed by index or by command id (the first
// item with that id); a sub-menu is shared by its item and every model read from it.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"

namespace cef {
namespace {

// Declared early because an item points to the data of its sub-menu, while that data in turn holds
// items.
struct TMenuData;

using TMenuColors = std::array<std::optional<cef_color_t>, CEF_MENU_COLOR_COUNT>;

struct TAccelerator {
  int FKeyCode = 0;
  bool FShift = false;
  bool FCtrl = false;
  bool FAlt = false;
};

// One entry of a menu. The defaults describe an item that is visible, enabled, unchecked and in no
// group; -1 stands for no command id and no group.
struct TMenuItem {
  cef_menu_item_type_t FType = MENUITEMTYPE_NONE;
  int FCommandId = -1;
  QString FLabel;
  int FGroupId = -1;
  bool FVisible = true;
  bool FEnabled = true;
  bool FChecked = false;
  // Empty means no accelerator, which differs from one whose key code is 0.
  std::optional<TAccelerator> FAccelerator;
  TMenuColors FColors;
  QString FFontList;
  // Set by Item() for sub-menu items and null for the other types. Shared ownership keeps the data
  // alive for a model that was read from the item, even after the item is removed.
  std::shared_ptr<TMenuData> FSubMenu;
};

// The contents of one menu, kept apart from the model objects so that several of them can work on
// the same menu.
struct TMenuData {
  // Inserting or erasing can move the items, so a pointer from At, ById or Insert must not be kept
  // across such a change.
  std::vector<TMenuItem> FItems;
  TMenuColors FColors;  // the menu's defaults
  QString FFontList;
};

// A menu deeper than real menus ever are, or longer, is refused.
constexpr size_t CMaxMenuItems = 4096;

// Declared before the class because SubMenuOf calls it, and defined after the class because it
// creates one.
cef_menu_model_t* NewMenuModel(std::shared_ptr<TMenuData> aData, bool aSubMenu);

// A counted handle on shared menu data. Apart from the sub-menu flag, the menu's state lives in
// FData, so a change made through one handle shows in the others on the same data. The methods
// take no lock of their own.
struct TMenuModelObject : TRefCounted<TMenuModelObject, TLedgerType::MenuModel> {
  cef_menu_model_t FStruct{};
  std::atomic<int> FRefs{1};
  std::shared_ptr<TMenuData> FData;
  // Belongs to the handle, not to the data: it is true for handles made by SubMenuOf and false for
  // a menu from cef_menu_model_create.
  bool FSubMenu;

  TMenuModelObject(std::shared_ptr<TMenuData> aData, bool aSubMenu) : FData(std::move(aData)), FSubMenu(aSubMenu) {}

  // Connects each C function pointer to the method of the same meaning. A slot not assigned here
  // keeps the null that FStruct{} gave it, so a new method needs its line here as well.
  void InstallMembers() {
    using T = TMenuModelObject;
    FStruct.is_sub_menu = &TThunk<&T::IsSubMenu>::Callback;
    FStruct.clear = &TThunk<&T::Clear>::Callback;
    FStruct.get_count = &TThunk<&T::GetCount>::Callback;
    FStruct.add_separator = &TThunk<&T::AddSeparator>::Callback;
    FStruct.add_item = &TThunk<&T::AddItem>::Callback;
    FStruct.add_check_item = &TThunk<&T::AddCheckItem>::Callback;
    FStruct.add_radio_item = &TThunk<&T::AddRadioItem>::Callback;
    FStruct.add_sub_menu = &TThunk<&T::AddSubMenu>::Callback;
    FStruct.insert_separator_at = &TThunk<&T::InsertSeparatorAt>::Callback;
    FStruct.insert_item_at = &TThunk<&T::InsertItemAt>::Callback;
    FStruct.insert_check_item_at = &TThunk<&T::InsertCheckItemAt>::Callback;
    FStruct.insert_radio_item_at = &TThunk<&T::InsertRadioItemAt>::Callback;
    FStruct.insert_sub_menu_at = &TThunk<&T::InsertSubMenuAt>::Callback;
    FStruct.remove = &TThunk<&T::Remove>::Callback;
    FStruct.remove_at = &TThunk<&T::RemoveAt>::Callback;
    FStruct.get_index_of = &TThunk<&T::GetIndexOf>::Callback;
    FStruct.get_command_id_at = &TThunk<&T::GetCommandIdAt>::Callback;
    FStruct.set_command_id_at = &TThunk<&T::SetCommandIdAt>::Callback;
    FStruct.get_label = &TThunk<&T::GetLabel>::Callback;
    FStruct.get_label_at = &TThunk<&T::GetLabelAt>::Callback;
    FStruct.set_label = &TThunk<&T::SetLabel>::Callback;
    FStruct.set_label_at = &TThunk<&T::SetLabelAt>::Callback;
    FStruct.get_type = &TThunk<&T::GetType>::Callback;
    FStruct.get_type_at = &TThunk<&T::GetTypeAt>::Callback;
    FStruct.get_group_id = &TThunk<&T::GetGroupId>::Callback;
    FStruct.get_group_id_at = &TThunk<&T::GetGroupIdAt>::Callback;
    FStruct.set_group_id = &TThunk<&T::SetGroupId>::Callback;
    FStruct.set_group_id_at = &TThunk<&T::SetGroupIdAt>::Callback;
    FStruct.get_sub_menu = &TThunk<&T::GetSubMenu>::Callback;
    FStruct.get_sub_menu_at = &TThunk<&T::GetSubMenuAt>::Callback;
    FStruct.is_visible = &TThunk<&T::IsVisible>::Callback;
    FStruct.is_visible_at = &TThunk<&T::IsVisibleAt>::Callback;
    FStruct.set_visible = &TThunk<&T::SetVisible>::Callback;
    FStruct.set_visible_at = &TThunk<&T::SetVisibleAt>::Callback;
    FStruct.is_enabled = &TThunk<&T::IsEnabled>::Callback;
    FStruct.is_enabled_at = &TThunk<&T::IsEnabledAt>::Callback;
    FStruct.set_enabled = &TThunk<&T::SetEnabled>::Callback;
    FStruct.set_enabled_at = &TThunk<&T::SetEnabledAt>::Callback;
    FStruct.is_checked = &TThunk<&T::IsChecked>::Callback;
    FStruct.is_checked_at = &TThunk<&T::IsCheckedAt>::Callback;
    FStruct.set_checked = &TThunk<&T::SetChecked>::Callback;
    FStruct.set_checked_at = &TThunk<&T::SetCheckedAt>::Callback;
    FStruct.has_accelerator = &TThunk<&T::HasAccelerator>::Callback;
    FStruct.has_accelerator_at = &TThunk<&T::HasAcceleratorAt>::Callback;
    FStruct.set_accelerator = &TThunk<&T::SetAccelerator>::Callback;
    FStruct.set_accelerator_at = &TThunk<&T::SetAcceleratorAt>::Callback;
    FStruct.remove_accelerator = &TThunk<&T::RemoveAccelerator>::Callback;
    FStruct.remove_accelerator_at = &TThunk<&T::RemoveAcceleratorAt>::Callback;
    FStruct.get_accelerator = &TThunk<&T::GetAccelerator>::Callback;
    FStruct.get_accelerator_at = &TThunk<&T::GetAcceleratorAt>::Callback;
    FStruct.set_color = &TThunk<&T::SetColor>::Callback;
    FStruct.set_color_at = &TThunk<&T::SetColorAt>::Callback;
    FStruct.get_color = &TThunk<&T::GetColor>::Callback;
    FStruct.get_color_at = &TThunk<&T::GetColorAt>::Callback;
    FStruct.set_font_list = &TThunk<&T::SetFontList>::Callback;
    FStruct.set_font_list_at = &TThunk<&T::SetFontListAt>::Callback;
  }

  // The bounds check behind the calls that take an index. Null means there is no such item, and
  // the helpers below accept that null and turn it into their failure value.
  TMenuItem* At(size_t aIndex) { return aIndex < FData->FItems.size() ? &FData->FItems[aIndex] : nullptr; }
  // A linear search in menu order. Separators are passed over because they carry the id -1 and
  // would otherwise answer a lookup for -1.
  TMenuItem* ById(int aCommandId) {
    for (TMenuItem& item : FData->FItems) {
      if (item.FType != MENUITEMTYPE_SEPARATOR && item.FCommandId == aCommandId) return &item;
    }
    return nullptr;
  }
  // The single way into the list, so the limit holds for the add calls too. An index equal to the
  // size appends: with 3 items, index 3 is accepted and 4 is refused. On refusal the item is
  // dropped and the menu stays as it was.
  TMenuItem* Insert(size_t aIndex, TMenuItem aItem) {
    if (aIndex > FData->FItems.size() || FData->FItems.size() >= CMaxMenuItems) return nullptr;
    // The iterator becomes a plain pointer, so that callers can test for null.
    return &*FData->FItems.insert(FData->FItems.begin() + static_cast<std::ptrdiff_t>(aIndex), std::move(aItem));
  }
  static TMenuItem Item(cef_menu_item_type_t aType, int aCommandId, const cef_string_t* aLabel, int aGroupId = -1) {
    TMenuItem item;
    item.FType = aType;
    item.FCommandId = aCommandId;
    item.FLabel = ToQString(aLabel);
    item.FGroupId = aGroupId;
    // The empty sub-menu data is made with the item, so InsertSubMenuAt can open a model on it
    // straight away.
    if (aType == MENUITEMTYPE_SUBMENU) item.FSubMenu = std::make_shared<TMenuData>();
    return item;
  }
  // Gives a new model object on the item's sub-menu at each call. Null covers three cases alike:
  // no such item, an item that is not a sub-menu, and an insertion that Insert refused.
  cef_menu_model_t* SubMenuOf(TMenuItem* aItem) {
    return aItem != nullptr && aItem->FSubMenu != nullptr ? NewMenuModel(aItem->FSubMenu, true) : nullptr;
  }
  size_t End() const { return FData->FItems.size(); }

  int IsSubMenu() { return FSubMenu ? 1 : 0; }
  // Removes the items but keeps the menu's own colours and font list. Sub-menu data lives on where
  // a model still shares it.
  int Clear() {
    FData->FItems.clear();
    return 1;
  }
  size_t GetCount() { return FData->FItems.size(); }
  // The add calls are insertions at the current end, so they share the checks and results of the
  // insert calls.
  int AddSeparator() { return InsertSeparatorAt(End()); }
  int AddItem(int aId, const cef_string_t* aLabel) { return InsertItemAt(End(), aId, aLabel); }
  int AddCheckItem(int aId, const cef_string_t* aLabel) { return InsertCheckItemAt(End(), aId, aLabel); }
  int AddRadioItem(int aId, const cef_string_t* aLabel, int aGroup) {
    return InsertRadioItemAt(End(), aId, aLabel, aGroup);
  }
  cef_menu_model_t* AddSubMenu(int aId, const cef_string_t* aLabel) { return InsertSubMenuAt(End(), aId, aLabel); }
  int InsertSeparatorAt(size_t aIndex) {
    return Insert(aIndex, Item(MENUITEMTYPE_SEPARATOR, -1, nullptr)) != nullptr ? 1 : 0;
  }
  int InsertItemAt(size_t aIndex, int aId, const cef_string_t* aLabel) {
    return Insert(aIndex, Item(MENUITEMTYPE_COMMAND, aId, aLabel)) != nullptr ? 1 : 0;
  }
  int InsertCheckItemAt(size_t aIndex, int aId, const cef_string_t* aLabel) {
    return Insert(aIndex, Item(MENUITEMTYPE_CHECK, aId, aLabel)) != nullptr ? 1 : 0;
  }
  int InsertRadioItemAt(size_t aIndex, int aId, const cef_string_t* aLabel, int aGroup) {
    return Insert(aIndex, Item(MENUITEMTYPE_RADIO, aId, aLabel, aGroup)) != nullptr ? 1 : 0;
  }
  // Returns the model of the new sub-menu for the caller to fill. What is added there appears
  // under this item, because both point to the same data.
  cef_menu_model_t* InsertSubMenuAt(size_t aIndex, int aId, const cef_string_t* aLabel) {
    return SubMenuOf(Insert(aIndex, Item(MENUITEMTYPE_SUBMENU, aId, aLabel)));
  }
  // Removes the first match only: with the ids 5, 7, 5, removing 5 leaves 7, 5.
  int Remove(int aId) {
    const int index = GetIndexOf(aId);
    return index >= 0 ? RemoveAt(static_cast<size_t>(index)) : 0;
  }
  // Later items move down by one, so indexes the caller noted beyond this one are out of date.
  int RemoveAt(size_t aIndex) {
    if (aIndex >= FData->FItems.size()) return 0;
    FData->FItems.erase(FData->FItems.begin() + static_cast<std::ptrdiff_t>(aIndex));
    return 1;
  }
  // The items lie side by side in the vector, so subtracting its start from the item's address
  // gives the index. CMaxMenuItems keeps that well within an int.
  int GetIndexOf(int aId) {
    const TMenuItem* item = ById(aId);
    return item != nullptr ? static_cast<int>(item - FData->FItems.data()) : -1;
  }
  // The result -1 may mean an index out of range, a separator, or an item whose id is itself -1.
  int GetCommandIdAt(size_t aIndex) {
    const TMenuItem* item = At(aIndex);
    return item != nullptr ? item->FCommandId : -1;
  }
  // A separator keeps its id of -1. Duplicates are not refused: if an earlier item has the same
  // id, lookups by id find that one and this item is reached by index.
  int SetCommandIdAt(size_t aIndex, int aId) {
    TMenuItem* item = At(aIndex);
    if (item == nullptr || item->FType == MENUITEMTYPE_SEPARATOR) return 0;
    item->FCommandId = aId;
    return 1;
  }
  // A missing item gives null; otherwise the caller receives a string of its own and must free it.
  static cef_string_userfree_t LabelOf(const TMenuItem* aItem) {
    return aItem != nullptr ? NewUserFree(aItem->FLabel) : nullptr;
  }
  cef_string_userfree_t GetLabel(int aId) { return LabelOf(ById(aId)); }
  cef_string_userfree_t GetLabelAt(size_t aIndex) { return LabelOf(At(aIndex)); }
  // Shared by both setters. The type is not checked, so by index even a separator takes a label,
  // while by id a separator is never found.
  static int SetLabelOf(TMenuItem* aItem, const cef_string_t* aLabel) {
    if (aItem == nullptr) return 0;
    aItem->FLabel = ToQString(aLabel);
    return 1;
  }
  int SetLabel(int aId, const cef_string_t* aLabel) { return SetLabelOf(ById(aId), aLabel); }
  int SetLabelAt(size_t aIndex, const cef_string_t* aLabel) { return SetLabelOf(At(aIndex), aLabel); }
  // MENUITEMTYPE_NONE reports a missing item.
  cef_menu_item_type_t GetType(int aId) {
    const TMenuItem* item = ById(aId);
    return item != nullptr ? item->FType : MENUITEMTYPE_NONE;
  }
  cef_menu_item_type_t GetTypeAt(size_t aIndex) {
    const TMenuItem* item = At(aIndex);
    return item != nullptr ? item->FType : MENUITEMTYPE_NONE;
  }
  // Gives -1 both for a missing item and for one without a group.
  int GetGroupId(int aId) {
    const TMenuItem* item = ById(aId);
    return item != nullptr ? item->FGroupId : -1;
  }
  int GetGroupIdAt(size_t aIndex) {
    const TMenuItem* item = At(aIndex);
    return item != nullptr ? item->FGroupId : -1;
  }
  // Stores the group for any item type, not just for radio items.
  static int SetGroupOf(TMenuItem* aItem, int aGroup) {
    if (aItem == nullptr) return 0;
    aItem->FGroupId = aGroup;
    return 1;
  }
  int SetGroupId(int aId, int aGroup) { return SetGroupOf(ById(aId), aGroup); }
  int SetGroupIdAt(size_t aIndex, int aGroup) { return SetGroupOf(At(aIndex), aGroup); }
  // Repeated calls give separate model objects over one sub-menu, so an edit through either is
  // seen by both.
  cef_menu_model_t* GetSubMenu(int aId) { return SubMenuOf(ById(aId)); }
  cef_menu_model_t* GetSubMenuAt(size_t aIndex) { return SubMenuOf(At(aIndex)); }

  // The flags: a missing item reads false and refuses a change.
  template <bool TMenuItem::*Flag>
  static int Read(const TMenuItem* aItem) {
    // The flag is a template argument, a pointer to a member of TMenuItem, so one body serves the
    // visible, enabled and checked reads.
    return aItem != nullptr && aItem->*Flag ? 1 : 0;
  }
  template <bool TMenuItem::*Flag>
  static int Write(TMenuItem* aItem, int aValue) {
    if (aItem == nullptr) return 0;
    // Any value other than zero counts as set: writing 2 stores true, which reads back as 1.
    aItem->*Flag = aValue != 0;
    return 1;
  }
  // A result of 0 may mean hidden or missing; GetIndexOf tells the two apart, as it gives -1 for a
  // missing item.
  int IsVisible(int aId) { return Read<&TMenuItem::FVisible>(ById(aId)); }
  int IsVisibleAt(size_t aIndex) { return Read<&TMenuItem::FVisible>(At(aIndex)); }
  int SetVisible(int aId, int aValue) { return Write<&TMenuItem::FVisible>(ById(aId), aValue); }
  int SetVisibleAt(size_t aIndex, int aValue) { return Write<&TMenuItem::FVisible>(At(aIndex), aValue); }
  int IsEnabled(int aId) { return Read<&TMenuItem::FEnabled>(ById(aId)); }
  int IsEnabledAt(size_t aIndex) { return Read<&TMenuItem::FEnabled>(At(aIndex)); }
  int SetEnabled(int aId, int aValue) { return Write<&TMenuItem::FEnabled>(ById(aId), aValue); }
  int SetEnabledAt(size_t aIndex, int aValue) { return Write<&TMenuItem::FEnabled>(At(aIndex), aValue); }
  int IsChecked(int aId) { return Read<&TMenuItem::FChecked>(ById(aId)); }
  int IsCheckedAt(size_t aIndex) { return Read<&TMenuItem::FChecked>(At(aIndex)); }
  int SetChecked(int aId, int aValue) { return Write<&TMenuItem::FChecked>(ById(aId), aValue); }
  int SetCheckedAt(size_t aIndex, int aValue) { return Write<&TMenuItem::FChecked>(At(aIndex), aValue); }

  // Tests whether an accelerator is stored, not what it contains, so a key code of 0 still counts.
  static int HasAcceleratorOf(const TMenuItem* aItem) {
    return aItem != nullptr && aItem->FAccelerator.has_value() ? 1 : 0;
  }
  int HasAccelerator(int aId) { return HasAcceleratorOf(ById(aId)); }
  int HasAcceleratorAt(size_t aIndex) { return HasAcceleratorOf(At(aIndex)); }
  // Replaces the whole accelerator; no modifier of an earlier one remains.
  static int SetAcceleratorOf(TMenuItem* aItem, int aKey, int aShift, int aCtrl, int aAlt) {
    if (aItem == nullptr) return 0;
    aItem->FAccelerator = TAccelerator{aKey, aShift != 0, aCtrl != 0, aAlt != 0};
    return 1;
  }
  int SetAccelerator(int aId, int aKey, int aShift, int aCtrl, int aAlt) {
    return SetAcceleratorOf(ById(aId), aKey, aShift, aCtrl, aAlt);
  }
  int SetAcceleratorAt(size_t aIndex, int aKey, int aShift, int aCtrl, int aAlt) {
    return SetAcceleratorOf(At(aIndex), aKey, aShift, aCtrl, aAlt);
  }
  // Succeeds only if there was something to remove, so a second call in a row returns 0.
  static int RemoveAcceleratorOf(TMenuItem* aItem) {
    if (aItem == nullptr || !aItem->FAccelerator) return 0;
    aItem->FAccelerator.reset();
    return 1;
  }
  int RemoveAccelerator(int aId) { return RemoveAcceleratorOf(ById(aId)); }
  int RemoveAcceleratorAt(size_t aIndex) { return RemoveAcceleratorOf(At(aIndex)); }
  // Each output may be null when the caller does not need it. On a result of 0 none of them is
  // written, so their earlier values stand.
  static int GetAcceleratorOf(const TMenuItem* aItem, int* aKey, int* aShift, int* aCtrl, int* aAlt) {
    if (aItem == nullptr || !aItem->FAccelerator) return 0;
    if (aKey != nullptr) *aKey = aItem->FAccelerator->FKeyCode;
    if (aShift != nullptr) *aShift = aItem->FAccelerator->FShift;
    if (aCtrl != nullptr) *aCtrl = aItem->FAccelerator->FCtrl;
    if (aAlt != nullptr) *aAlt = aItem->FAccelerator->FAlt;
    return 1;
  }
  int GetAccelerator(int aId, int* aKey, int* aShift, int* aCtrl, int* aAlt) {
    return GetAcceleratorOf(ById(aId), aKey, aShift, aCtrl, aAlt);
  }
  int GetAcceleratorAt(size_t aIndex, int* aKey, int* aShift, int* aCtrl, int* aAlt) {
    return GetAcceleratorOf(At(aIndex), aKey, aShift, aCtrl, aAlt);
  }

  // The colours of an item, or with index -1 the menu's own.
  TMenuColors* ColorsAt(int aIndex) {
    if (aIndex == -1) return &FData->FColors;
    // Index -2 and below is refused before the cast, which would turn it into a huge unsigned
    // number.
    TMenuItem* item = aIndex >= 0 ? At(static_cast<size_t>(aIndex)) : nullptr;
    return item != nullptr ? &item->FColors : nullptr;
  }
  // The type comes from a C caller and is used as an array index, so its range is checked at both
  // ends first.
  static int SetColorOf(TMenuColors* aColors, cef_menu_color_type_t aType, cef_color_t aColor) {
    if (aColors == nullptr || aType < 0 || aType >= CEF_MENU_COLOR_COUNT) return 0;
    (*aColors)[aType] = aColor;
    return 1;
  }
  // A colour that was never set still succeeds and reads as 0, so the caller cannot tell it from a
  // colour set to 0. The output stays untouched on failure.
  static int GetColorOf(const TMenuColors* aColors, cef_menu_color_type_t aType, cef_color_t* aColor) {
    if (aColors == nullptr || aColor == nullptr || aType < 0 || aType >= CEF_MENU_COLOR_COUNT) return 0;
    *aColor = (*aColors)[aType].value_or(0);
    return 1;
  }
  // Here -1 is an ordinary command id; only the calls by index treat it as the menu itself.
  int SetColor(int aId, cef_menu_color_type_t aType, cef_color_t aColor) {
    TMenuItem* item = ById(aId);
    return SetColorOf(item != nullptr ? &item->FColors : nullptr, aType, aColor);
  }
  int SetColorAt(int aIndex, cef_menu_color_type_t aType, cef_color_t aColor) {
    return SetColorOf(ColorsAt(aIndex), aType, aColor);
  }
  int GetColor(int aId, cef_menu_color_type_t aType, cef_color_t* aColor) {
    TMenuItem* item = ById(aId);
    return GetColorOf(item != nullptr ? &item->FColors : nullptr, aType, aColor);
  }
  int GetColorAt(int aIndex, cef_menu_color_type_t aType, cef_color_t* aColor) {
    return GetColorOf(ColorsAt(aIndex), aType, aColor);
  }
  int SetFontList(int aId, const cef_string_t* aFontList) {
    TMenuItem* item = ById(aId);
    if (item == nullptr) return 0;
    item->FFontList = ToQString(aFontList);
    return 1;
  }
  // Follows the rule of ColorsAt: -1 addresses the menu's own font list, 0 and up an item, and
  // other negative values are refused.
  int SetFontListAt(int aIndex, const cef_string_t* aFontList) {
    if (aIndex == -1) {
      FData->FFontList = ToQString(aFontList);
      return 1;
    }
    TMenuItem* item = aIndex >= 0 ? At(static_cast<size_t>(aIndex)) : nullptr;
    if (item == nullptr) return 0;
    item->FFontList = ToQString(aFontList);
    return 1;
  }
};

// The data is moved in, so the new object takes over this reference to it. Top-level menus and
// sub-menus are both made here and differ in the flag.
cef_menu_model_t* NewMenuModel(std::shared_ptr<TMenuData> aData, bool aSubMenu) {
  return TMenuModelObject::Create(std::move(aData), aSubMenu);
}

}  // namespace
}  // namespace cef

// Creates an empty top-level menu with data of its own. Sub-menus do not come from here; they are
// made by inserting an item into an existing menu.
CEF_EXPORT cef_menu_model_t* cef_menu_model_create(cef_menu_model_delegate_t* delegate) {
  // The delegate is never called (the library shows no menu): its reference goes back.
  if (delegate != nullptr) {
    // The cast relies on the CEF layout rule that a counted structure begins with its base.
    auto* base = reinterpret_cast<cef_base_ref_counted_t*>(delegate);
    base->release(base);
  }
  return cef::NewMenuModel(std::make_shared<cef::TMenuData>(), false);
}
