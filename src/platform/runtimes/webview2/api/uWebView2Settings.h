/*
 * Declares abstract COM-style interfaces whose values leave through out pointers while the HRESULT
 * carries the status. Two of them grow by inheritance: a later settings or profile version keeps
 * the methods of the one before it and appends its own, so one pointer to the newest version
 * reaches the older methods too. A caller gets from version to version by asking the object for
 * that version's kIid. Controller options are filled in before a browser exists, the profile is
 * then read from the running side, and its clearing calls report back through a handler the caller
 * implements.
 */
#pragma once
// A browser's settings (versions 1 to 7), the page set-up of printing to PDF, the
// options a controller is made with, and the profile a browser works in (versions 1
// and 2) with the handler of its clearing calls.
#include "platform/runtimes/webview2/api/uWebView2Handler.h"

namespace webview2 {

// The binding hands these values to the runtime unchanged.
using COREWEBVIEW2_PDF_TOOLBAR_ITEMS = std::uint32_t;
using COREWEBVIEW2_PRINT_ORIENTATION = std::int32_t;
using COREWEBVIEW2_PREFERRED_COLOR_SCHEME = std::int32_t;
using COREWEBVIEW2_BROWSING_DATA_KINDS = std::int32_t;

// The root of the settings chain. Its eighteen methods take the first places after those of
// IUnknown, and the six later versions build on that layout. Inserting, removing or reordering a
// method here moves the later ones for a caller built against the old order, so additions belong
// in a new derived interface with its own number.
class ICoreWebView2Settings : public IUnknown {
 public:
  // InterfaceId puts the number in the third field of an otherwise constant id: 42 is 0x2A, giving
  // 3E7A9B40-5A1C-002A and then the fixed eight bytes.
  static constexpr com::IID kIid = InterfaceId(42);
  // The returned HRESULT says whether the read worked, and the setting itself arrives in aValue; a
  // successful call that yields false is therefore an ordinary answer, not a failure.
  virtual HRESULT get_IsScriptEnabled(BOOL* aValue) = 0;
  virtual HRESULT put_IsScriptEnabled(BOOL aValue) = 0;
  virtual HRESULT get_IsWebMessageEnabled(BOOL* aValue) = 0;
  virtual HRESULT put_IsWebMessageEnabled(BOOL aValue) = 0;
  virtual HRESULT get_AreDefaultScriptDialogsEnabled(BOOL* aValue) = 0;
  virtual HRESULT put_AreDefaultScriptDialogsEnabled(BOOL aValue) = 0;
  virtual HRESULT get_IsStatusBarEnabled(BOOL* aValue) = 0;
  virtual HRESULT put_IsStatusBarEnabled(BOOL aValue) = 0;
  virtual HRESULT get_AreDevToolsEnabled(BOOL* aValue) = 0;
  virtual HRESULT put_AreDevToolsEnabled(BOOL aValue) = 0;
  virtual HRESULT get_AreDefaultContextMenusEnabled(BOOL* aValue) = 0;
  virtual HRESULT put_AreDefaultContextMenusEnabled(BOOL aValue) = 0;
  virtual HRESULT get_AreHostObjectsAllowed(BOOL* aValue) = 0;
  virtual HRESULT put_AreHostObjectsAllowed(BOOL aValue) = 0;
  virtual HRESULT get_IsZoomControlEnabled(BOOL* aValue) = 0;
  virtual HRESULT put_IsZoomControlEnabled(BOOL aValue) = 0;
  virtual HRESULT get_IsBuiltInErrorPageEnabled(BOOL* aValue) = 0;
  virtual HRESULT put_IsBuiltInErrorPageEnabled(BOOL aValue) = 0;

 protected:
  // Protected, so deleting through an interface pointer does not compile; a holder gives up its
  // reference with Release instead.
  ~ICoreWebView2Settings() = default;
};

class ICoreWebView2Settings2 : public ICoreWebView2Settings {
 public:
  // Hides the inherited kIid. Without this line the name would still compile and give 42, and a
  // query for version 2 would silently ask for version 1.
  static constexpr com::IID kIid = InterfaceId(43);
  // A task-allocator text the caller frees.
  virtual HRESULT get_UserAgent(LPWSTR* aValue) = 0;
  virtual HRESULT put_UserAgent(LPCWSTR aValue) = 0;

 protected:
  ~ICoreWebView2Settings2() = default;
};

class ICoreWebView2Settings3 : public ICoreWebView2Settings2 {
 public:
  static constexpr com::IID kIid = InterfaceId(44);
  virtual HRESULT get_AreBrowserAcceleratorKeysEnabled(BOOL* aValue) = 0;
  virtual HRESULT put_AreBrowserAcceleratorKeysEnabled(BOOL aValue) = 0;

 protected:
  ~ICoreWebView2Settings3() = default;
};

// Version support has to be asked for, not inferred from a higher number: the test exports can
// offer versions up to 7 with 4 missing, and a query for this id then fails while 5, 6 and 7 still
// answer.
class ICoreWebView2Settings4 : public ICoreWebView2Settings3 {
 public:
  static constexpr com::IID kIid = InterfaceId(45);
  virtual HRESULT get_IsPasswordAutosaveEnabled(BOOL* aValue) = 0;
  virtual HRESULT put_IsPasswordAutosaveEnabled(BOOL aValue) = 0;
  virtual HRESULT get_IsGeneralAutofillEnabled(BOOL* aValue) = 0;
  virtual HRESULT put_IsGeneralAutofillEnabled(BOOL aValue) = 0;

 protected:
  ~ICoreWebView2Settings4() = default;
};

class ICoreWebView2Settings5 : public ICoreWebView2Settings4 {
 public:
  static constexpr com::IID kIid = InterfaceId(46);
  virtual HRESULT get_IsPinchZoomEnabled(BOOL* aValue) = 0;
  virtual HRESULT put_IsPinchZoomEnabled(BOOL aValue) = 0;

 protected:
  ~ICoreWebView2Settings5() = default;
};

class ICoreWebView2Settings6 : public ICoreWebView2Settings5 {
 public:
  static constexpr com::IID kIid = InterfaceId(47);
  virtual HRESULT get_IsSwipeNavigationEnabled(BOOL* aValue) = 0;
  virtual HRESULT put_IsSwipeNavigationEnabled(BOOL aValue) = 0;

 protected:
  ~ICoreWebView2Settings6() = default;
};

class ICoreWebView2Settings7 : public ICoreWebView2Settings6 {
 public:
  static constexpr com::IID kIid = InterfaceId(48);
  // The one settings value that is a number rather than a BOOL or a text; it is unsigned, unlike
  // the other value aliases above.
  virtual HRESULT get_HiddenPdfToolbarItems(COREWEBVIEW2_PDF_TOOLBAR_ITEMS* aValue) = 0;
  virtual HRESULT put_HiddenPdfToolbarItems(COREWEBVIEW2_PDF_TOOLBAR_ITEMS aValue) = 0;

 protected:
  ~ICoreWebView2Settings7() = default;
};

// Stands apart from the settings chain, with an id of its own and IUnknown as its direct base, so
// a settings object's versions say nothing about it.
class ICoreWebView2PrintSettings : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(49);
  // Orientation, colour scheme and data kinds are all aliases of the same 32-bit integer, so the
  // compiler accepts one in place of another.
  virtual HRESULT get_Orientation(COREWEBVIEW2_PRINT_ORIENTATION* aValue) = 0;
  virtual HRESULT put_Orientation(COREWEBVIEW2_PRINT_ORIENTATION aValue) = 0;
  virtual HRESULT get_ScaleFactor(double* aValue) = 0;
  virtual HRESULT put_ScaleFactor(double aValue) = 0;
  virtual HRESULT get_PageWidth(double* aValue) = 0;
  virtual HRESULT put_PageWidth(double aValue) = 0;
  virtual HRESULT get_PageHeight(double* aValue) = 0;
  virtual HRESULT put_PageHeight(double aValue) = 0;
  virtual HRESULT get_MarginTop(double* aValue) = 0;
  virtual HRESULT put_MarginTop(double aValue) = 0;
  virtual HRESULT get_MarginBottom(double* aValue) = 0;
  virtual HRESULT put_MarginBottom(double aValue) = 0;
  virtual HRESULT get_MarginLeft(double* aValue) = 0;
  virtual HRESULT put_MarginLeft(double aValue) = 0;
  virtual HRESULT get_MarginRight(double* aValue) = 0;
  virtual HRESULT put_MarginRight(double aValue) = 0;
  virtual HRESULT get_ShouldPrintBackgrounds(BOOL* aValue) = 0;
  virtual HRESULT put_ShouldPrintBackgrounds(BOOL aValue) = 0;
  virtual HRESULT get_ShouldPrintSelectionOnly(BOOL* aValue) = 0;
  virtual HRESULT put_ShouldPrintSelectionOnly(BOOL aValue) = 0;
  virtual HRESULT get_ShouldPrintHeaderAndFooter(BOOL* aValue) = 0;
  virtual HRESULT put_ShouldPrintHeaderAndFooter(BOOL aValue) = 0;
  // Task-allocator texts the caller frees.
  virtual HRESULT get_HeaderTitle(LPWSTR* aValue) = 0;
  virtual HRESULT put_HeaderTitle(LPCWSTR aValue) = 0;
  virtual HRESULT get_FooterUri(LPWSTR* aValue) = 0;
  virtual HRESULT put_FooterUri(LPCWSTR aValue) = 0;

 protected:
  ~ICoreWebView2PrintSettings() = default;
};

// The writable side of a profile's identity: name and private mode have setters here, while the
// profile interface offers only getters for them.
class ICoreWebView2ControllerOptions : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(50);
  virtual HRESULT get_ProfileName(LPWSTR* aValue) = 0;
  virtual HRESULT put_ProfileName(LPCWSTR aValue) = 0;
  virtual HRESULT get_IsInPrivateModeEnabled(BOOL* aValue) = 0;
  virtual HRESULT put_IsInPrivateModeEnabled(BOOL aValue) = 0;

 protected:
  ~ICoreWebView2ControllerOptions() = default;
};

// The template arguments supply the whole interface: id 53 and an Invoke taking a single HRESULT.
// Completion thus reports a status and no result object. It is declared ahead of the profile
// versions because the second one names it in its parameters.
class ICoreWebView2ClearBrowsingDataCompletedHandler : public THandlerShape<53, HRESULT> {
 protected:
  ~ICoreWebView2ClearBrowsingDataCompletedHandler() = default;
};

class ICoreWebView2Profile : public IUnknown {
 public:
  static constexpr com::IID kIid = InterfaceId(51);
  virtual HRESULT get_ProfileName(LPWSTR* aValue) = 0;
  virtual HRESULT get_IsInPrivateModeEnabled(BOOL* aValue) = 0;
  virtual HRESULT get_ProfilePath(LPWSTR* aValue) = 0;
  virtual HRESULT get_DefaultDownloadFolderPath(LPWSTR* aValue) = 0;
  virtual HRESULT put_DefaultDownloadFolderPath(LPCWSTR aValue) = 0;
  virtual HRESULT get_PreferredColorScheme(COREWEBVIEW2_PREFERRED_COLOR_SCHEME* aValue) = 0;
  virtual HRESULT put_PreferredColorScheme(COREWEBVIEW2_PREFERRED_COLOR_SCHEME aValue) = 0;

 protected:
  ~ICoreWebView2Profile() = default;
};

// Adds clearing to the profile. The HRESULT a clearing call returns is separate from the one later
// passed to the handler's Invoke, so the outcome of the clearing must be read there. As an example
// of the time range, 0 to 86400 spans the first day of 1970.
class ICoreWebView2Profile2 : public ICoreWebView2Profile {
 public:
  static constexpr com::IID kIid = InterfaceId(52);
  // Each completes later, from the loop of the calling thread.
  virtual HRESULT ClearBrowsingData(COREWEBVIEW2_BROWSING_DATA_KINDS aDataKinds,
                                    ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler) = 0;
  // The times are seconds since 1970-01-01 00:00:00 UTC.
  virtual HRESULT ClearBrowsingDataInTimeRange(COREWEBVIEW2_BROWSING_DATA_KINDS aDataKinds, double aStartTime,
                                               double aEndTime,
                                               ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler) = 0;
  // Takes neither kinds nor times, so there is nothing to narrow what is cleared.
  virtual HRESULT ClearBrowsingDataAll(ICoreWebView2ClearBrowsingDataCompletedHandler* aHandler) = 0;

 protected:
  ~ICoreWebView2Profile2() = default;
};

}  // namespace webview2
