/*
 * Implements the objects an owner meets when a context menu is requested. The event arguments turn
 * plain item data into entry objects and carry them with a description of what was clicked.
 * Handlers edit the collection in place and leave their answer, a command id or the handled flag,
 * in the arguments, where the step that raised the event reads it afterwards. Entries are held by
 * reference, so an entry stays alive while a collection contains it.
 */
#include "platform/runtimes/webview2/library/uContextMenu.h"

#include "platform/runtimes/webview2/library/uValues.h"

#include <atomic>

namespace webview2::runtime {

namespace {
constexpr char kItemObject[] = "ICoreWebView2ContextMenuItem";
constexpr char kCollectionObject[] = "ICoreWebView2ContextMenuItemCollection";
constexpr char kArgsObject[] = "ICoreWebView2ContextMenuRequestedEventArgs";
// The runtime's own entries have ids below this.
constexpr std::int32_t kFirstCustomCommandId = 50000;
}  // namespace

std::int32_t NextCustomCommandId() {
  // One counter serves the whole process, so ids do not restart with each menu: the first call
  // gives 50000, the next 50001. It is atomic so that entries made on different threads get
  // different ids.
  static std::atomic<std::int32_t> next{kFirstCustomCommandId};
  return next++;
}

HRESULT TContextMenuItemCollection::get_Count(std::uint32_t* aValue) {
  return GiveValue(static_cast<std::uint32_t>(fItems.size()), aValue);
}

HRESULT TContextMenuItemCollection::GetValueAtIndex(std::uint32_t aIndex, ICoreWebView2ContextMenuItem** aValue) {
  if (!aValue) return com::E_POINTER;
  *aValue = nullptr;
  // The result is already null here, so a refused index leaves the caller no stale pointer.
  if (aIndex >= fItems.size()) return com::E_INVALIDARG;
  return GiveObject(fItems[aIndex].Get(), aValue);
}

HRESULT TContextMenuItemCollection::RemoveValueAtIndex(std::uint32_t aIndex) {
  if (aIndex >= fItems.size()) return com::E_INVALIDARG;
  RecordCall(kCollectionObject, "RemoveValueAtIndex", {{QStringLiteral("index"), static_cast<qint64>(aIndex)}});
  // Later entries move down by one: after index 1 of four is removed, the old entry 2 is found at
  // 1. A caller removing several by index should go from the back.
  fItems.erase(fItems.begin() + aIndex);
  return com::S_OK;
}

HRESULT TContextMenuItemCollection::InsertValueAtIndex(std::uint32_t aIndex, ICoreWebView2ContextMenuItem* aValue) {
  if (!aValue) return com::E_POINTER;
  // The count itself is a valid index here, unlike for reading and removing: with three entries, 3
  // appends at the end.
  if (aIndex > fItems.size()) return com::E_INVALIDARG;
  RecordCall(kCollectionObject, "InsertValueAtIndex", {{QStringLiteral("index"), static_cast<qint64>(aIndex)}});
  // The collection takes its own reference, so the owner may release its pointer afterwards. The
  // same entry may be inserted twice, and a submenu may end up inside itself, which is why
  // FindMenuItem limits its depth.
  fItems.insert(fItems.begin() + aIndex, com::TComPtr<ICoreWebView2ContextMenuItem>::Retain(aValue));
  return com::S_OK;
}

// The kind is read from fData, not from the parameter, which has been moved from by then. This
// relies on fData being declared before fChildren in the class.
TContextMenuItem::TContextMenuItem(TMenuItemData aData)
    : fData(std::move(aData)),
      fChildren(fData.kind == COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_SUBMENU
                    ? com::MakeComObject<TContextMenuItemCollection>()
                    : com::TComPtr<TContextMenuItemCollection>()) {}

HRESULT TContextMenuItem::get_Name(LPWSTR* aValue) { return GiveText(fData.name, aValue); }
HRESULT TContextMenuItem::get_Label(LPWSTR* aValue) { return GiveText(fData.label, aValue); }
HRESULT TContextMenuItem::get_CommandId(std::int32_t* aValue) { return GiveValue(fData.commandId, aValue); }
HRESULT TContextMenuItem::get_ShortcutKeyDescription(LPWSTR* aValue) { return GiveText(fData.shortcut, aValue); }
HRESULT TContextMenuItem::get_Icon(com::IStream** aValue) { return GiveObject(fData.icon.Get(), aValue); }
HRESULT TContextMenuItem::get_Kind(COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND* aValue) {
  return GiveValue(fData.kind, aValue);
}
HRESULT TContextMenuItem::put_IsEnabled(BOOL aValue) {
  return PutFlag(kItemObject, "put_IsEnabled", fData.enabled, aValue);
}
HRESULT TContextMenuItem::put_IsChecked(BOOL aValue) {
  return PutFlag(kItemObject, "put_IsChecked", fData.checked, aValue);
}
HRESULT TContextMenuItem::get_IsEnabled(BOOL* aValue) { return GiveFlag(fData.enabled, aValue); }
HRESULT TContextMenuItem::get_IsChecked(BOOL* aValue) { return GiveFlag(fData.checked, aValue); }
HRESULT TContextMenuItem::get_Children(ICoreWebView2ContextMenuItemCollection** aValue) {
  // The pointer is null for an entry that is no submenu, since the constructor makes a collection
  // for that kind alone.
  return GiveObject(static_cast<ICoreWebView2ContextMenuItemCollection*>(fChildren.Get()), aValue);
}
HRESULT TContextMenuItem::add_CustomItemSelected(ICoreWebView2CustomItemSelectedEventHandler* aHandler,
                                                 EventRegistrationToken* aToken) {
  // The first argument is where the controller passes its closed state; an entry has no such
  // state, so it is false.
  return RegisterHandler(false, fCustomItemSelected, kItemObject, "add_CustomItemSelected", aHandler, aToken);
}
HRESULT TContextMenuItem::remove_CustomItemSelected(EventRegistrationToken aToken) {
  return UnregisterHandler(fCustomItemSelected, kItemObject, "remove_CustomItemSelected", aToken);
}

HRESULT TContextMenuTarget::get_Kind(COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND* aValue) {
  return GiveValue(fData.kind, aValue);
}
HRESULT TContextMenuTarget::get_IsEditable(BOOL* aValue) { return GiveFlag(fData.editable, aValue); }
HRESULT TContextMenuTarget::get_IsRequestedForMainFrame(BOOL* aValue) { return GiveFlag(fData.mainFrame, aValue); }
HRESULT TContextMenuTarget::get_PageUri(LPWSTR* aValue) { return GiveText(fData.pageUri, aValue); }
HRESULT TContextMenuTarget::get_FrameUri(LPWSTR* aValue) { return GiveText(fData.frameUri, aValue); }
// Presence is derived from the text, here and in the three similar getters below, so a link with
// an empty address counts as no link.
HRESULT TContextMenuTarget::get_HasLinkUri(BOOL* aValue) { return GiveFlag(!fData.linkUri.isEmpty(), aValue); }
HRESULT TContextMenuTarget::get_LinkUri(LPWSTR* aValue) { return GiveText(fData.linkUri, aValue); }
HRESULT TContextMenuTarget::get_HasLinkText(BOOL* aValue) { return GiveFlag(!fData.linkText.isEmpty(), aValue); }
HRESULT TContextMenuTarget::get_LinkText(LPWSTR* aValue) { return GiveText(fData.linkText, aValue); }
HRESULT TContextMenuTarget::get_HasSourceUri(BOOL* aValue) { return GiveFlag(!fData.sourceUri.isEmpty(), aValue); }
HRESULT TContextMenuTarget::get_SourceUri(LPWSTR* aValue) { return GiveText(fData.sourceUri, aValue); }
HRESULT TContextMenuTarget::get_HasSelection(BOOL* aValue) { return GiveFlag(!fData.selection.isEmpty(), aValue); }
HRESULT TContextMenuTarget::get_SelectionText(LPWSTR* aValue) { return GiveText(fData.selection, aValue); }

TContextMenuRequestedArgs::TContextMenuRequestedArgs(const std::vector<TMenuItemData>& aItems, TMenuTargetData aTarget,
                                                     POINT aLocation)
    : fItems(com::MakeComObject<TContextMenuItemCollection>()),
      fTarget(com::MakeComObject<TContextMenuTarget>(std::move(aTarget))),
      fLocation(aLocation) {
  // The temporary entry lives until the end of the statement, and Append has taken its own
  // reference by then, so the raw pointer stays valid.
  for (const TMenuItemData& item : aItems) fItems->Append(com::MakeComObject<TContextMenuItem>(item).Get());
}

HRESULT TContextMenuRequestedArgs::get_MenuItems(ICoreWebView2ContextMenuItemCollection** aValue) {
  return GiveObject(static_cast<ICoreWebView2ContextMenuItemCollection*>(fItems.Get()), aValue);
}
HRESULT TContextMenuRequestedArgs::get_ContextMenuTarget(ICoreWebView2ContextMenuTarget** aValue) {
  return GiveObject(static_cast<ICoreWebView2ContextMenuTarget*>(fTarget.Get()), aValue);
}
HRESULT TContextMenuRequestedArgs::get_Location(POINT* aValue) { return GiveValue(fLocation, aValue); }
HRESULT TContextMenuRequestedArgs::put_SelectedCommandId(std::int32_t aValue) {
  // The id is not checked against the menu. The step looks it up once the answer is final and
  // reports -1 when no entry has it; a negative id means that nothing was chosen.
  fSelected = aValue;
  RecordCall(kArgsObject, "put_SelectedCommandId", {{QStringLiteral("value"), aValue}});
  return com::S_OK;
}
HRESULT TContextMenuRequestedArgs::get_SelectedCommandId(std::int32_t* aValue) { return GiveValue(fSelected, aValue); }
HRESULT TContextMenuRequestedArgs::put_Handled(BOOL aValue) {
  // With this set and no command id given, the step no longer lets the user pick from the
  // runtime's menu.
  return PutFlag(kArgsObject, "put_Handled", fHandled, aValue);
}
HRESULT TContextMenuRequestedArgs::get_Handled(BOOL* aValue) { return GiveFlag(fHandled, aValue); }
HRESULT TContextMenuRequestedArgs::GetDeferral(ICoreWebView2Deferral** aDeferral) {
  // The step waits on this same deferral object before it reads the answer, so a handler can
  // return first and answer later.
  return Deferrals().Take(aDeferral);
}

}  // namespace webview2::runtime
