/*
 * Keeps one browser's settings in a single TSettingsValues and hands them out through the
 * versioned settings interfaces. Getters copy a value into the caller's out-parameter and give
 * E_POINTER for a null one. Setters store the new value first and then write it to the call log.
 * Storing is all that happens here: other code reads the result through Values().
 */
#include "platform/runtimes/webview2/library/uSettings.h"

#include "platform/runtimes/webview2/library/uBrowserVersion.h"
#include "platform/runtimes/webview2/library/uValues.h"
#include "platform/runtimes/webview2/library/uVersionedQuery.h"

namespace webview2::runtime {

namespace {
// The log files each write under this base name, whichever version of the interface the caller
// used, so a reader of the log needs to look for one name only.
constexpr char kObject[] = "ICoreWebView2Settings";
}  // namespace

QString DefaultUserAgent() {
  return QStringLiteral(
             "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/%1 "
             "Safari/537.36 Edg/%1")
      .arg(QLatin1String(kRuntimeVersionText));
}

// The offer is copied once here and is const, so a later change of the offered versions reaches
// only settings objects made after it.
TSettings::TSettings() : fVersions(CurrentOffer(TVersionedKind::Settings)) { fValues.userAgent = DefaultUserAgent(); }

// An empty agent leaves the present one in place. Nothing is logged, because this is not a call of
// the owner; run after put_UserAgent it would replace the owner's choice.
void TSettings::TakeEngineUserAgent(const QString& aAgent) {
  if (!aAgent.isEmpty()) fValues.userAgent = aAgent;
}

HRESULT TSettings::QueryInterface(REFIID aIid, void** aObject) {
  // The interfaces are listed from the base to version 7 and go in together with this object's own
  // copy of the offer. A new settings version has to be added to this list as well as to the base
  // class.
  return QueryVersioned<ICoreWebView2Settings, ICoreWebView2Settings2, ICoreWebView2Settings3, ICoreWebView2Settings4,
                        ICoreWebView2Settings5, ICoreWebView2Settings6, ICoreWebView2Settings7>(this, fVersions, aIid,
                                                                                                aObject);
}

HRESULT TSettings::get_IsScriptEnabled(BOOL* aValue) { return GiveFlag(fValues.isScriptEnabled, aValue); }
HRESULT TSettings::put_IsScriptEnabled(BOOL aValue) {
  // Any non-zero BOOL counts as true: writing 5 stores and logs true, and the getter then gives 1.
  return PutFlag(kObject, "put_IsScriptEnabled", fValues.isScriptEnabled, aValue);
}
HRESULT TSettings::get_IsWebMessageEnabled(BOOL* aValue) { return GiveFlag(fValues.isWebMessageEnabled, aValue); }
HRESULT TSettings::put_IsWebMessageEnabled(BOOL aValue) {
  // The member name is a plain string that nothing checks against the method, so a setter copied
  // from another must change both the string and the field.
  return PutFlag(kObject, "put_IsWebMessageEnabled", fValues.isWebMessageEnabled, aValue);
}
HRESULT TSettings::get_AreDefaultScriptDialogsEnabled(BOOL* aValue) {
  return GiveFlag(fValues.areDefaultScriptDialogsEnabled, aValue);
}
HRESULT TSettings::put_AreDefaultScriptDialogsEnabled(BOOL aValue) {
  return PutFlag(kObject, "put_AreDefaultScriptDialogsEnabled", fValues.areDefaultScriptDialogsEnabled, aValue);
}
HRESULT TSettings::get_IsStatusBarEnabled(BOOL* aValue) { return GiveFlag(fValues.isStatusBarEnabled, aValue); }
HRESULT TSettings::put_IsStatusBarEnabled(BOOL aValue) {
  return PutFlag(kObject, "put_IsStatusBarEnabled", fValues.isStatusBarEnabled, aValue);
}
HRESULT TSettings::get_AreDevToolsEnabled(BOOL* aValue) { return GiveFlag(fValues.areDevToolsEnabled, aValue); }
HRESULT TSettings::put_AreDevToolsEnabled(BOOL aValue) {
  return PutFlag(kObject, "put_AreDevToolsEnabled", fValues.areDevToolsEnabled, aValue);
}
HRESULT TSettings::get_AreDefaultContextMenusEnabled(BOOL* aValue) {
  return GiveFlag(fValues.areDefaultContextMenusEnabled, aValue);
}
HRESULT TSettings::put_AreDefaultContextMenusEnabled(BOOL aValue) {
  return PutFlag(kObject, "put_AreDefaultContextMenusEnabled", fValues.areDefaultContextMenusEnabled, aValue);
}
HRESULT TSettings::get_AreHostObjectsAllowed(BOOL* aValue) { return GiveFlag(fValues.areHostObjectsAllowed, aValue); }
HRESULT TSettings::put_AreHostObjectsAllowed(BOOL aValue) {
  return PutFlag(kObject, "put_AreHostObjectsAllowed", fValues.areHostObjectsAllowed, aValue);
}
HRESULT TSettings::get_IsZoomControlEnabled(BOOL* aValue) { return GiveFlag(fValues.isZoomControlEnabled, aValue); }
HRESULT TSettings::put_IsZoomControlEnabled(BOOL aValue) {
  return PutFlag(kObject, "put_IsZoomControlEnabled", fValues.isZoomControlEnabled, aValue);
}
HRESULT TSettings::get_IsBuiltInErrorPageEnabled(BOOL* aValue) {
  return GiveFlag(fValues.isBuiltInErrorPageEnabled, aValue);
}
HRESULT TSettings::put_IsBuiltInErrorPageEnabled(BOOL aValue) {
  return PutFlag(kObject, "put_IsBuiltInErrorPageEnabled", fValues.isBuiltInErrorPageEnabled, aValue);
}
// The caller receives its own task-allocator copy and has to free it; a failed allocation gives
// E_OUTOFMEMORY.
HRESULT TSettings::get_UserAgent(LPWSTR* aValue) { return GiveText(fValues.userAgent, aValue); }
HRESULT TSettings::put_UserAgent(LPCWSTR aValue) {
  // Null is refused before anything is stored or logged. An empty text is accepted and kept,
  // unlike in TakeEngineUserAgent.
  if (!aValue) return com::E_INVALIDARG;
  fValues.userAgent = TextOf(aValue);
  RecordCall(kObject, "put_UserAgent", {{QStringLiteral("value"), fValues.userAgent}});
  return com::S_OK;
}
HRESULT TSettings::get_AreBrowserAcceleratorKeysEnabled(BOOL* aValue) {
  return GiveFlag(fValues.areBrowserAcceleratorKeysEnabled, aValue);
}
HRESULT TSettings::put_AreBrowserAcceleratorKeysEnabled(BOOL aValue) {
  return PutFlag(kObject, "put_AreBrowserAcceleratorKeysEnabled", fValues.areBrowserAcceleratorKeysEnabled, aValue);
}
HRESULT TSettings::get_IsPasswordAutosaveEnabled(BOOL* aValue) {
  // This flag alone starts as false, so a read before any write gives 0.
  return GiveFlag(fValues.isPasswordAutosaveEnabled, aValue);
}
HRESULT TSettings::put_IsPasswordAutosaveEnabled(BOOL aValue) {
  return PutFlag(kObject, "put_IsPasswordAutosaveEnabled", fValues.isPasswordAutosaveEnabled, aValue);
}
HRESULT TSettings::get_IsGeneralAutofillEnabled(BOOL* aValue) {
  return GiveFlag(fValues.isGeneralAutofillEnabled, aValue);
}
HRESULT TSettings::put_IsGeneralAutofillEnabled(BOOL aValue) {
  return PutFlag(kObject, "put_IsGeneralAutofillEnabled", fValues.isGeneralAutofillEnabled, aValue);
}
HRESULT TSettings::get_IsPinchZoomEnabled(BOOL* aValue) { return GiveFlag(fValues.isPinchZoomEnabled, aValue); }
HRESULT TSettings::put_IsPinchZoomEnabled(BOOL aValue) {
  return PutFlag(kObject, "put_IsPinchZoomEnabled", fValues.isPinchZoomEnabled, aValue);
}
HRESULT TSettings::get_IsSwipeNavigationEnabled(BOOL* aValue) {
  return GiveFlag(fValues.isSwipeNavigationEnabled, aValue);
}
HRESULT TSettings::put_IsSwipeNavigationEnabled(BOOL aValue) {
  return PutFlag(kObject, "put_IsSwipeNavigationEnabled", fValues.isSwipeNavigationEnabled, aValue);
}
HRESULT TSettings::get_HiddenPdfToolbarItems(COREWEBVIEW2_PDF_TOOLBAR_ITEMS* aValue) {
  return GiveValue(fValues.hiddenPdfToolbarItems, aValue);
}
HRESULT TSettings::put_HiddenPdfToolbarItems(COREWEBVIEW2_PDF_TOOLBAR_ITEMS aValue) {
  fValues.hiddenPdfToolbarItems = aValue;
  // Logged as a number and not through PutFlag, which would reduce the value to true or false.
  RecordCall(kObject, "put_HiddenPdfToolbarItems", {{QStringLiteral("value"), static_cast<qint64>(aValue)}});
  return com::S_OK;
}

}  // namespace webview2::runtime
