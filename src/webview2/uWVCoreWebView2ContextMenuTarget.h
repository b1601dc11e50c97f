#pragma once
// The binding's wrapper over what the user clicked to open a context menu: the kind
// of thing, its page and frame, and the link, source and selection it has. Main
// thread only.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2ContextMenu.h"
#include "webview2/uWVTypes.h"

// The runtime's value unchanged.
using TWVMenuTargetKind = webview2::COREWEBVIEW2_CONTEXT_MENU_TARGET_KIND;

class TCoreWebView2ContextMenuTarget {
 public:
  explicit TCoreWebView2ContextMenuTarget(webview2::ICoreWebView2ContextMenuTarget* aBaseIntf);
  TCoreWebView2ContextMenuTarget(const TCoreWebView2ContextMenuTarget&) = delete;
  TCoreWebView2ContextMenuTarget& operator=(const TCoreWebView2ContextMenuTarget&) = delete;
  ~TCoreWebView2ContextMenuTarget();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2ContextMenuTarget* BaseIntf() const { return FBaseIntf.Get(); }

  [[nodiscard]] TWVMenuTargetKind Kind() const;
  [[nodiscard]] bool IsEditable() const;
  [[nodiscard]] bool IsRequestedForMainFrame() const;
  [[nodiscard]] wvstring PageUri() const;
  [[nodiscard]] wvstring FrameUri() const;
  [[nodiscard]] bool HasLinkUri() const;
  [[nodiscard]] wvstring LinkUri() const;
  [[nodiscard]] bool HasLinkText() const;
  [[nodiscard]] wvstring LinkText() const;
  [[nodiscard]] bool HasSourceUri() const;
  [[nodiscard]] wvstring SourceUri() const;
  [[nodiscard]] bool HasSelection() const;
  [[nodiscard]] wvstring SelectionText() const;

 private:
  com::TComPtr<webview2::ICoreWebView2ContextMenuTarget> FBaseIntf;
};
