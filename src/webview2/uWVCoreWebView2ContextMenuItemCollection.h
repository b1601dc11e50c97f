#pragma once
// The binding's wrapper over a context menu, or a submenu, the runtime is about to
// show, as its owner edits it. Main thread only.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2ContextMenu.h"
#include "webview2/uWVTypes.h"

#include <cstdint>

class TCoreWebView2ContextMenuItemCollection {
 public:
  explicit TCoreWebView2ContextMenuItemCollection(webview2::ICoreWebView2ContextMenuItemCollection* aBaseIntf);
  TCoreWebView2ContextMenuItemCollection(const TCoreWebView2ContextMenuItemCollection&) = delete;
  TCoreWebView2ContextMenuItemCollection& operator=(const TCoreWebView2ContextMenuItemCollection&) = delete;
  ~TCoreWebView2ContextMenuItemCollection();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2ContextMenuItemCollection* BaseIntf() const { return FBaseIntf.Get(); }

  // 0 for a menu that cannot be read, so that a walk over it does nothing.
  [[nodiscard]] std::uint32_t Count() const;
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2ContextMenuItem> GetValueAtIndex(std::uint32_t aIndex) const;
  [[nodiscard]] bool RemoveValueAtIndex(std::uint32_t aIndex);
  [[nodiscard]] bool InsertValueAtIndex(std::uint32_t aIndex, webview2::ICoreWebView2ContextMenuItem* aValue);
  // Inserts at the end.
  [[nodiscard]] bool AppendValue(webview2::ICoreWebView2ContextMenuItem* aValue);
  // Empties the menu from its last entry down.
  void RemoveAllMenuItems();
  // Removes the command entry nearest the end with aCommandId, or labelled exactly
  // aLabel (letter case counts): one entry at most, and none inside a submenu.
  void RemoveMenuItem(std::int32_t aCommandId);
  void RemoveMenuItem(const wvstring& aLabel);

 private:
  template <typename Matches>
  void RemoveLastCommand(const Matches& aMatches);

  com::TComPtr<webview2::ICoreWebView2ContextMenuItemCollection> FBaseIntf;
};
