#pragma once
// A browser's settings: what the owner set, kept per browser, each write logged.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webview2/api/uWebView2Settings.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"
#include "platform/runtimes/webview2/library/uVersionOffer.h"

#include <QString>

namespace webview2::runtime {

// The values a new browser starts with.
struct TSettingsValues {
  bool isScriptEnabled = true;
  bool isWebMessageEnabled = true;
  bool areDefaultScriptDialogsEnabled = true;
  bool isStatusBarEnabled = true;
  bool areDevToolsEnabled = true;
  bool areDefaultContextMenusEnabled = true;
  bool areHostObjectsAllowed = true;
  bool isZoomControlEnabled = true;
  bool isBuiltInErrorPageEnabled = true;
  QString userAgent;
  bool areBrowserAcceleratorKeysEnabled = true;
  bool isPasswordAutosaveEnabled = false;
  bool isGeneralAutofillEnabled = true;
  bool isPinchZoomEnabled = true;
  bool isSwipeNavigationEnabled = true;
  COREWEBVIEW2_PDF_TOOLBAR_ITEMS hiddenPdfToolbarItems = 0;
};

// The user agent of a browser whose pages no engine shows (the tests' scripted pages,
// which send nothing); a real page's browser takes its engine's.
[[nodiscard]] QString DefaultUserAgent();

class TSettings final : public com::TComObject<TSettings, ICoreWebView2Settings7> {
 public:
  TSettings();

  HRESULT QueryInterface(REFIID aIid, void** aObject) override;
  [[nodiscard]] const TSettingsValues& Values() const { return fValues; }
  // Before the owner sees the settings: the agent of the engine that shows the
  // browser's pages, which the browser sends until its owner sets another.
  void TakeEngineUserAgent(const QString& aAgent);

  HRESULT get_IsScriptEnabled(BOOL* aValue) override;
  HRESULT put_IsScriptEnabled(BOOL aValue) override;
  HRESULT get_IsWebMessageEnabled(BOOL* aValue) override;
  HRESULT put_IsWebMessageEnabled(BOOL aValue) override;
  HRESULT get_AreDefaultScriptDialogsEnabled(BOOL* aValue) override;
  HRESULT put_AreDefaultScriptDialogsEnabled(BOOL aValue) override;
  HRESULT get_IsStatusBarEnabled(BOOL* aValue) override;
  HRESULT put_IsStatusBarEnabled(BOOL aValue) override;
  HRESULT get_AreDevToolsEnabled(BOOL* aValue) override;
  HRESULT put_AreDevToolsEnabled(BOOL aValue) override;
  HRESULT get_AreDefaultContextMenusEnabled(BOOL* aValue) override;
  HRESULT put_AreDefaultContextMenusEnabled(BOOL aValue) override;
  HRESULT get_AreHostObjectsAllowed(BOOL* aValue) override;
  HRESULT put_AreHostObjectsAllowed(BOOL aValue) override;
  HRESULT get_IsZoomControlEnabled(BOOL* aValue) override;
  HRESULT put_IsZoomControlEnabled(BOOL aValue) override;
  HRESULT get_IsBuiltInErrorPageEnabled(BOOL* aValue) override;
  HRESULT put_IsBuiltInErrorPageEnabled(BOOL aValue) override;
  HRESULT get_UserAgent(LPWSTR* aValue) override;
  HRESULT put_UserAgent(LPCWSTR aValue) override;
  HRESULT get_AreBrowserAcceleratorKeysEnabled(BOOL* aValue) override;
  HRESULT put_AreBrowserAcceleratorKeysEnabled(BOOL aValue) override;
  HRESULT get_IsPasswordAutosaveEnabled(BOOL* aValue) override;
  HRESULT put_IsPasswordAutosaveEnabled(BOOL aValue) override;
  HRESULT get_IsGeneralAutofillEnabled(BOOL* aValue) override;
  HRESULT put_IsGeneralAutofillEnabled(BOOL aValue) override;
  HRESULT get_IsPinchZoomEnabled(BOOL* aValue) override;
  HRESULT put_IsPinchZoomEnabled(BOOL aValue) override;
  HRESULT get_IsSwipeNavigationEnabled(BOOL* aValue) override;
  HRESULT put_IsSwipeNavigationEnabled(BOOL aValue) override;
  HRESULT get_HiddenPdfToolbarItems(COREWEBVIEW2_PDF_TOOLBAR_ITEMS* aValue) override;
  HRESULT put_HiddenPdfToolbarItems(COREWEBVIEW2_PDF_TOOLBAR_ITEMS aValue) override;

 private:
  TLiveObject fLive;
  const TVersionOffer fVersions;
  TSettingsValues fValues;
};

}  // namespace webview2::runtime
