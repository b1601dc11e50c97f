#pragma once
// The context menu the runtime is about to show: its entries, the collections they
// sit in, what was clicked, and the arguments of the event that lets the owner edit
// the menu or show its own.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2EventArgs.h"
#include "platform/runtimes/webview2/library/uDeferral.h"
#include "platform/runtimes/webview2/library/uEventRegistry.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"

#include <QString>
#include <vector>

namespace webview2::runtime {

struct TMenuItemData {
  QString name;  // the runtime's own name of the entry; "custom" for an owner's
  QString label;
  std::int32_t commandId = -1;
  QString shortcut;
  com::TComPtr<com::IStream> icon;
  COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND kind = COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND;
  bool enabled = true;
  bool checked = false;
};

// The runtime's own entries of a page's menu: Back 1, Forward 2, Reload 3, a
// separator, Save as 4.
[[nodiscard]] std::vector<TMenuItemData> DefaultMenuItems();

// The command id the next entry an owner makes gets: above every id of the
// runtime's own entries.
[[nodiscard]] std::int32_t NextCustomCommandId();

class TContextMenuItemCollection final
    : public com::TComObject<TContextMenuItemCollection, ICoreWebView2ContextMenuItemCollection> {
 public:
  // The runtime's own filling of the menu, not an owner's edit.
  void Append(ICoreWebView2ContextMenuItem* aItem) {
    fItems.push_back(com::TComPtr<ICoreWebView2ContextMenuItem>::Retain(aItem));
  }

  HRESULT get_Count(std::uint32_t* aValue) override;
  HRESULT GetValueAtIndex(std::uint32_t aIndex, ICoreWebView2ContextMenuItem** aValue) override;
  HRESULT RemoveValueAtIndex(std::uint32_t aIndex) override;
  HRESULT InsertValueAtIndex(std::uint32_t aIndex, ICoreWebView2ContextMenuItem* aValue) override;

  // The entries as the owner left them.
  [[nodiscard]] const std::vector<com::TComPtr<ICoreWebView2ContextMenuItem>>& Items() const { return fItems; }

 private:
  TLiveObject fLive;
  std::vector<com::TComPtr<ICoreWebView2ContextMenuItem>> fItems;
};

class TContextMenuItem final : public com::TComObject<TContextMenuItem, ICoreWebView2ContextMenuItem> {
 public:
  explicit TContextMenuItem(TMenuItemData aData);

  HRESULT get_Name(LPWSTR* aValue) override;
  HRESULT get_Label(LPWSTR* aValue) override;
  HRESULT get_CommandId(std::int32_t* aValue) override;
  HRESULT get_ShortcutKeyDescription(LPWSTR* aValue) override;
  HRESULT get_Icon(com::IStream** aValue) override;
  HRESULT get_Kind(COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND* aValue) override;
  HRESULT put_IsEnabled(BOOL aValue) override;
  HRESULT put_IsChecked(BOOL aValue) override;
  HRESULT get_IsEnabled(BOOL* aValue) override;
  HRESULT get_IsChecked(BOOL* aValue) override;
  HRESULT get_Children(ICoreWebView2ContextMenuItemCollection** aValue) override;
  HRESULT add_CustomItemSelected(ICoreWebView2CustomItemSelectedEventHandler* aHandler,
                                 EventRegistrationToken* aToken) override;
  HRESULT remove_CustomItemSelected(EventRegistrationToken aToken) override;

  // The runtime's side (uContextMenuSteps): what the entry is, its submenu's entries,
  // and the owner's entry chosen.
  [[nodiscard]] const TMenuItemData& Data() const { return fData; }
  [[nodiscard]] TContextMenuItemCollection* SubmenuItems() const { return fChildren.Get(); }
  void RaiseCustomItemSelected();

 private:
  TLiveObject fLive;
  TMenuItemData fData;
  // A submenu's entries; none for other kinds.
  const com::TComPtr<TContextMenuItemCollection> fChildren;
  TEventRegistry<ICoreWebView2CustomItemSelectedEventHandler> fCustomItemSelected;
};

// A submenu may hold itself: a walk through the submenus goes no deeper than this.
inline constexpr int kMaxMenuDepth = 8;

// The entry aPredicate takes in the menu or one of its submenus, or null.
template <typename Predicate>
[[nodiscard]] TContextMenuItem* FindMenuItem(const TContextMenuItemCollection* aItems, const Predicate& aPredicate,
                                             int aDepth = 0) {
  if (!aItems || aDepth > kMaxMenuDepth) return nullptr;
  for (const auto& entry : aItems->Items()) {
    auto* item = dynamic_cast<TContextMenuItem*>(entry.Get());
    if (!item) continue;
    if (aPredicate(item->Data())) return item;
    if (TContextMenuItem* found = FindMenuItem(item->SubmenuItems(), aPredicate, aDepth + 1)) return found;
  }
  return nullptr;
}

struct TMenuTargetData {
  COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND kind = COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_PAGE;
  bool editable = false;
  bool mainFrame = true;
  QString pageUri;
  QString frameUri;
  QString linkUri;  // empty: no link
  QString linkText;
  QString sourceUri;
  QString selection;
};

class TContextMenuTarget final : public com::TComObject<TContextMenuTarget, ICoreWebView2ContextMenuTarget> {
 public:
  explicit TContextMenuTarget(TMenuTargetData aData) : fData(std::move(aData)) {}

  HRESULT get_Kind(COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND* aValue) override;
  HRESULT get_IsEditable(BOOL* aValue) override;
  HRESULT get_IsRequestedForMainFrame(BOOL* aValue) override;
  HRESULT get_PageUri(LPWSTR* aValue) override;
  HRESULT get_FrameUri(LPWSTR* aValue) override;
  HRESULT get_HasLinkUri(BOOL* aValue) override;
  HRESULT get_LinkUri(LPWSTR* aValue) override;
  HRESULT get_HasLinkText(BOOL* aValue) override;
  HRESULT get_LinkText(LPWSTR* aValue) override;
  HRESULT get_HasSourceUri(BOOL* aValue) override;
  HRESULT get_SourceUri(LPWSTR* aValue) override;
  HRESULT get_HasSelection(BOOL* aValue) override;
  HRESULT get_SelectionText(LPWSTR* aValue) override;

 private:
  TLiveObject fLive;
  const TMenuTargetData fData;
};

class TContextMenuRequestedArgs final
    : public com::TComObject<TContextMenuRequestedArgs, ICoreWebView2ContextMenuRequestedEventArgs>,
      public TDeferringArgs {
 public:
  TContextMenuRequestedArgs(const std::vector<TMenuItemData>& aItems, TMenuTargetData aTarget, POINT aLocation);

  // What the handlers answered, read once the answer is final.
  [[nodiscard]] std::int32_t SelectedCommandId() const { return fSelected; }
  [[nodiscard]] bool Handled() const { return fHandled; }
  [[nodiscard]] TContextMenuItemCollection& Items() const { return *fItems.Get(); }

  HRESULT get_MenuItems(ICoreWebView2ContextMenuItemCollection** aValue) override;
  HRESULT get_ContextMenuTarget(ICoreWebView2ContextMenuTarget** aValue) override;
  HRESULT get_Location(POINT* aValue) override;
  HRESULT put_SelectedCommandId(std::int32_t aValue) override;
  HRESULT get_SelectedCommandId(std::int32_t* aValue) override;
  HRESULT put_Handled(BOOL aValue) override;
  HRESULT get_Handled(BOOL* aValue) override;
  HRESULT GetDeferral(ICoreWebView2Deferral** aDeferral) override;

 private:
  TLiveObject fLive;
  const com::TComPtr<TContextMenuItemCollection> fItems;
  const com::TComPtr<TContextMenuTarget> fTarget;
  const POINT fLocation;
  std::int32_t fSelected = -1;
  bool fHandled = false;
};

}  // namespace webview2::runtime
