#pragma once
// The binding's wrapper over a browser's runtime settings (versions 1 to 7, asked for
// in order up to the first refused). Each setting reads false (empty text, no flags)
// when its version is missing or the runtime fails, and a write to a missing version
// is dropped. Main thread only, like the runtime objects.
#include "platform/runtimes/com/uUnknown.h"
#include "platform/runtimes/webview2/api/uWebView2Settings.h"
#include "webview2/uWVTypes.h"

// The PDF toolbar's items to hide, the runtime's flags unchanged.
using TWVPDFToolbarItems = webview2::COREWEBVIEW2_PDF_TOOLBAR_ITEMS;

class TCoreWebView2Settings {
 public:
  explicit TCoreWebView2Settings(webview2::ICoreWebView2Settings* aBaseIntf);
  TCoreWebView2Settings(const TCoreWebView2Settings&) = delete;
  TCoreWebView2Settings& operator=(const TCoreWebView2Settings&) = delete;
  ~TCoreWebView2Settings();

  [[nodiscard]] bool Initialized() const { return static_cast<bool>(FBaseIntf); }
  [[nodiscard]] webview2::ICoreWebView2Settings* BaseIntf() const { return FBaseIntf.Get(); }

  [[nodiscard]] bool IsBuiltInErrorPageEnabled() const;
  void SetIsBuiltInErrorPageEnabled(bool aValue);
  [[nodiscard]] bool AreDefaultContextMenusEnabled() const;
  void SetAreDefaultContextMenusEnabled(bool aValue);
  [[nodiscard]] bool AreDefaultScriptDialogsEnabled() const;
  void SetAreDefaultScriptDialogsEnabled(bool aValue);
  [[nodiscard]] bool AreDevToolsEnabled() const;
  void SetAreDevToolsEnabled(bool aValue);
  [[nodiscard]] bool IsScriptEnabled() const;
  void SetIsScriptEnabled(bool aValue);
  [[nodiscard]] bool IsStatusBarEnabled() const;
  void SetIsStatusBarEnabled(bool aValue);
  [[nodiscard]] bool IsWebMessageEnabled() const;
  void SetIsWebMessageEnabled(bool aValue);
  [[nodiscard]] bool IsZoomControlEnabled() const;
  void SetIsZoomControlEnabled(bool aValue);
  [[nodiscard]] bool AreHostObjectsAllowed() const;
  void SetAreHostObjectsAllowed(bool aValue);
  [[nodiscard]] wvstring UserAgent() const;
  void SetUserAgent(const wvstring& aValue);
  [[nodiscard]] bool AreBrowserAcceleratorKeysEnabled() const;
  void SetAreBrowserAcceleratorKeysEnabled(bool aValue);
  [[nodiscard]] bool IsPasswordAutosaveEnabled() const;
  void SetIsPasswordAutosaveEnabled(bool aValue);
  [[nodiscard]] bool IsGeneralAutofillEnabled() const;
  void SetIsGeneralAutofillEnabled(bool aValue);
  [[nodiscard]] bool IsPinchZoomEnabled() const;
  void SetIsPinchZoomEnabled(bool aValue);
  [[nodiscard]] bool IsSwipeNavigationEnabled() const;
  void SetIsSwipeNavigationEnabled(bool aValue);
  [[nodiscard]] TWVPDFToolbarItems HiddenPdfToolbarItems() const;
  void SetHiddenPdfToolbarItems(TWVPDFToolbarItems aValue);

 private:
  com::TComPtr<webview2::ICoreWebView2Settings> FBaseIntf;
  com::TComPtr<webview2::ICoreWebView2Settings2> FBaseIntf2;
  com::TComPtr<webview2::ICoreWebView2Settings3> FBaseIntf3;
  com::TComPtr<webview2::ICoreWebView2Settings4> FBaseIntf4;
  com::TComPtr<webview2::ICoreWebView2Settings5> FBaseIntf5;
  com::TComPtr<webview2::ICoreWebView2Settings6> FBaseIntf6;
  com::TComPtr<webview2::ICoreWebView2Settings7> FBaseIntf7;
};
