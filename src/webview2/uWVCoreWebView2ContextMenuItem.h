#pragma once
// The binding's wrapper over one entry of the context menu the runtime is about to
// show. Its entry can be swapped, so that one wrapper inspects a whole menu in turn.
// Main thread only.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2ContextMenu.h"
#include "webview2/uWVTypes.h"

#include <cstdint>

class TWVBrowserEvents;

// The runtime's value unchanged; 0 is a command entry.
using TWVMenuItemKind = webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND;

class TCoreWebView2ContextMenuItem {
 public:
  explicit TCoreWebView2ContextMenuItem(webview2::ICoreWebView2ContextMenuItem* aBaseIntf);
  TCoreWebView2ContextMenuItem(const TCoreWebView2ContextMenuItem&) = delete;
  TCoreWebView2ContextMenuItem& operator=(const TCoreWebView2ContextMenuItem&) = delete;
  ~TCoreWebView2ContextMenuItem();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2ContextMenuItem* BaseIntf() const { return FBaseIntf.Get(); }
  // Holds aBaseIntf (a reference of its own) and lets go of the entry before.
  void SetBaseIntf(webview2::ICoreWebView2ContextMenuItem* aBaseIntf);

  [[nodiscard]] wvstring Name() const;
  [[nodiscard]] wvstring Label_() const;
  // -1 when it cannot be read.
  [[nodiscard]] std::int32_t CommandId() const;
  [[nodiscard]] wvstring ShortcutKeyDescription() const;
  [[nodiscard]] com::TComPtr<com::IStream> Icon() const;
  [[nodiscard]] TWVMenuItemKind Kind() const;
  [[nodiscard]] bool IsEnabled() const;
  void SetIsEnabled(bool aValue);
  [[nodiscard]] bool IsChecked() const;
  void SetIsChecked(bool aValue);
  // The submenu's entries; nullptr for an entry that is no submenu.
  [[nodiscard]] com::TComPtr<webview2::ICoreWebView2ContextMenuItemCollection> Children() const;

  // Lets a pick of this entry reach aBrowserComponent through the component's one
  // shared handler. The registration lasts as long as the runtime's entry, so no
  // token is kept; the component cuts the handler off when it goes, so that an entry
  // outliving the browser calls nothing.
  [[nodiscard]] bool AddCustomItemSelectedEvent(TWVBrowserEvents& aBrowserComponent);

 private:
  com::TComPtr<webview2::ICoreWebView2ContextMenuItem> FBaseIntf;
};
