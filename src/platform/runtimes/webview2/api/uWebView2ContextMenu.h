#pragma once
// The context menu the runtime is about to show, as its owner edits it: entries,
// the collections they sit in (a menu or a submenu), and what was clicked.
#include "platform/runtimes/com/uComStream.h"
#include "platform/runtimes/webview2/api/uWebView2Handler.h"

namespace webview2 {

class ICoreWebView2ContextMenuItem;
class ICoreWebView2ContextMenuItemCollection;

enum COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND : std::int32_t {
  COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_PAGE = 0,
  COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_IMAGE = 1,
  COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_SELECTED_TEXT = 2,
  COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_AUDIO = 3,
  COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND_VIDEO = 4,
};

// Raised with the entry as sender, and no arguments, when the user picks an entry
// its owner added.
class ICoreWebView2CustomItemSelectedEventHandler : public THandlerShape<120, ICoreWebView2ContextMenuItem*, IUnknown*> {
 protected:
  ~ICoreWebView2CustomItemSelectedEventHandler() = default;
};

class ICoreWebView2ContextMenuItem : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(117);
  virtual HRESULT get_Name(LPWSTR* aValue) = 0;
  virtual HRESULT get_Label(LPWSTR* aValue) = 0;
  virtual HRESULT get_CommandId(std::int32_t* aValue) = 0;
  virtual HRESULT get_ShortcutKeyDescription(LPWSTR* aValue) = 0;
  // nullptr when the entry has no icon.
  virtual HRESULT get_Icon(com::IStream** aValue) = 0;
  virtual HRESULT get_Kind(COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND* aValue) = 0;
  virtual HRESULT put_IsEnabled(BOOL aValue) = 0;
  virtual HRESULT put_IsChecked(BOOL aValue) = 0;
  virtual HRESULT get_IsEnabled(BOOL* aValue) = 0;
  virtual HRESULT get_IsChecked(BOOL* aValue) = 0;
  // The submenu's entries; nullptr for an entry that is no submenu.
  virtual HRESULT get_Children(ICoreWebView2ContextMenuItemCollection** aValue) = 0;
  virtual HRESULT add_CustomItemSelected(ICoreWebView2CustomItemSelectedEventHandler* aHandler,
                                         EventRegistrationToken* aToken) = 0;
  virtual HRESULT remove_CustomItemSelected(EventRegistrationToken aToken) = 0;

 protected:
  ~ICoreWebView2ContextMenuItem() = default;
};

// Indexes run from 0; one at or past the end is E_INVALIDARG (inserting at the end
// appends).
class ICoreWebView2ContextMenuItemCollection : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(118);
  virtual HRESULT get_Count(std::uint32_t* aValue) = 0;
  virtual HRESULT GetValueAtIndex(std::uint32_t aIndex, ICoreWebView2ContextMenuItem** aValue) = 0;
  virtual HRESULT RemoveValueAtIndex(std::uint32_t aIndex) = 0;
  virtual HRESULT InsertValueAtIndex(std::uint32_t aIndex, ICoreWebView2ContextMenuItem* aValue) = 0;

 protected:
  ~ICoreWebView2ContextMenuItemCollection() = default;
};

class ICoreWebView2ContextMenuTarget : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(119);
  virtual HRESULT get_Kind(COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND* aValue) = 0;
  virtual HRESULT get_IsEditable(BOOL* aValue) = 0;
  virtual HRESULT get_IsRequestedForMainFrame(BOOL* aValue) = 0;
  virtual HRESULT get_PageUri(LPWSTR* aValue) = 0;
  virtual HRESULT get_FrameUri(LPWSTR* aValue) = 0;
  virtual HRESULT get_HasLinkUri(BOOL* aValue) = 0;
  virtual HRESULT get_LinkUri(LPWSTR* aValue) = 0;
  virtual HRESULT get_HasLinkText(BOOL* aValue) = 0;
  virtual HRESULT get_LinkText(LPWSTR* aValue) = 0;
  virtual HRESULT get_HasSourceUri(BOOL* aValue) = 0;
  virtual HRESULT get_SourceUri(LPWSTR* aValue) = 0;
  virtual HRESULT get_HasSelection(BOOL* aValue) = 0;
  virtual HRESULT get_SelectionText(LPWSTR* aValue) = 0;

 protected:
  ~ICoreWebView2ContextMenuTarget() = default;
};

}  // namespace webview2
