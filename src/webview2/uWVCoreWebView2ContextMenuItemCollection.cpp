/*
 * Edits a context menu or submenu by position, using the runtime's own collection as the only copy
 * of the list. Appending, clearing and removal by command id or label are all built from the count
 * and the calls that take an index. The walks run from the last index down, so a removal never
 * shifts an entry that is still to be visited.
 */
#include "webview2/uWVCoreWebView2ContextMenuItemCollection.h"

#include "webview2/uWVCoreWebView2ContextMenuItem.h"
#include "webview2/uWVWrapperCalls.h"

using namespace webview2;

TCoreWebView2ContextMenuItemCollection::TCoreWebView2ContextMenuItemCollection(
    ICoreWebView2ContextMenuItemCollection* aBaseIntf)
    : FBaseIntf(com::TComPtr<ICoreWebView2ContextMenuItemCollection>::Retain(aBaseIntf)) {}
TCoreWebView2ContextMenuItemCollection::~TCoreWebView2ContextMenuItemCollection() = default;

std::uint32_t TCoreWebView2ContextMenuItemCollection::Count() const {
  return wvcall::Read("TCoreWebView2ContextMenuItemCollection.Count", FBaseIntf,
                      &ICoreWebView2ContextMenuItemCollection::get_Count);
}

com::TComPtr<ICoreWebView2ContextMenuItem> TCoreWebView2ContextMenuItemCollection::GetValueAtIndex(
    std::uint32_t aIndex) const {
  com::TComPtr<ICoreWebView2ContextMenuItem> item;
  // The result is an entry with a reference the caller owns, or nullptr: the reset drops whatever
  // a failed call may have left behind.
  if (!wvcall::Call("TCoreWebView2ContextMenuItemCollection.GetValueAtIndex", FBaseIntf,
                    &ICoreWebView2ContextMenuItemCollection::GetValueAtIndex, aIndex, item.Put()))
    item.Reset();
  return item;
}

bool TCoreWebView2ContextMenuItemCollection::RemoveValueAtIndex(std::uint32_t aIndex) {
  return wvcall::Call("TCoreWebView2ContextMenuItemCollection.RemoveValueAtIndex", FBaseIntf,
                      &ICoreWebView2ContextMenuItemCollection::RemoveValueAtIndex, aIndex);
}

bool TCoreWebView2ContextMenuItemCollection::InsertValueAtIndex(std::uint32_t aIndex,
                                                                ICoreWebView2ContextMenuItem* aValue) {
  return wvcall::Call("TCoreWebView2ContextMenuItemCollection.InsertValueAtIndex", FBaseIntf,
                      &ICoreWebView2ContextMenuItemCollection::InsertValueAtIndex, aIndex, aValue);
}

bool TCoreWebView2ContextMenuItemCollection::AppendValue(ICoreWebView2ContextMenuItem* aValue) {
  // Initialized is asked first because a count of 0 can mean an empty menu or an unreadable one.
  // With 3 entries at 0 to 2, the new one goes in at index 3.
  return Initialized() && InsertValueAtIndex(Count(), aValue);
}

void TCoreWebView2ContextMenuItemCollection::RemoveAllMenuItems() {
  // The counter stays one above the entry removed, so the unsigned value ends at 0 without
  // wrapping: 3 entries go as 2, 1, 0. A failed removal is passed over and the walk goes on below
  // it.
  for (std::uint32_t index = Count(); index > 0; --index) (void)RemoveValueAtIndex(index - 1);
}

template <typename Matches>
void TCoreWebView2ContextMenuItemCollection::RemoveLastCommand(const Matches& aMatches) {
  // One wrapper looks at every entry in turn.
  TCoreWebView2ContextMenuItem item(nullptr);
  for (std::uint32_t index = Count(); index > 0; --index) {
    // The fetched reference is a temporary that lives until the end of this statement, long enough
    // for SetBaseIntf to take its own.
    item.SetBaseIntf(GetValueAtIndex(index - 1).Get());
    // An entry that could not be fetched is skipped before its kind is asked. The kind test keeps
    // a submenu with the same label in place.
    if (item.Initialized() && item.Kind() == COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND && aMatches(item)) {
      (void)RemoveValueAtIndex(index - 1);
      // Ends the walk even if the removal failed, so no second match is touched.
      return;
    }
  }
}

// With command ids 7, 9, 7 a call for 7 removes index 2 and leaves index 0.
void TCoreWebView2ContextMenuItemCollection::RemoveMenuItem(std::int32_t aCommandId) {
  RemoveLastCommand([&](const TCoreWebView2ContextMenuItem& aItem) { return aItem.CommandId() == aCommandId; });
}

void TCoreWebView2ContextMenuItemCollection::RemoveMenuItem(const wvstring& aLabel) {
  RemoveLastCommand([&](const TCoreWebView2ContextMenuItem& aItem) { return aItem.Label_() == aLabel; });
}
