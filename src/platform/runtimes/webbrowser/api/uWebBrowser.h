#pragma once
// The control's automation interface: navigation, its properties by dispatch id, the
// commands it executes, its window; and the embedding calls with which a host sits it
// in a window, hands it the host's interfaces and connects its events.
#include "platform/runtimes/webbrowser/api/uWebBrowserTypes.h"

namespace webbrowser {

// The control's class id. {8856F961-340A-11D0-A96B-00C04FD705A2}
inline constexpr GUID kWebBrowserClsid{0x8856F961, 0x340A, 0x11D0, {0xA9, 0x6B, 0x00, 0xC0, 0x4F, 0xD7, 0x05, 0xA2}};

// The properties by dispatch id (Invoke with DISPATCH_PROPERTYGET / PUT).
enum TPropertyDispId : DISPID {
  DISPID_APPLICATION = 200,         // dispatch, read
  DISPID_PARENT = 201,              // dispatch, read
  DISPID_CONTAINER = 202,           // dispatch, read
  DISPID_DOCUMENT = 203,            // dispatch, read
  DISPID_TOPLEVELCONTAINER = 204,   // Boolean, read
  DISPID_TYPE = 205,                // text, read
  DISPID_LOCATIONNAME = 210,        // text, read
  DISPID_LOCATIONURL = 211,         // text, read
  DISPID_BUSY = 212,                // Boolean, read
  DISPID_NAME = 0,                  // text, read
  DISPID_FULLNAME = 400,            // text, read
  DISPID_PATH = 401,                // text, read
  DISPID_READYSTATE = -525,         // 32-bit integer (TReadyState), read
  DISPID_VISIBLE = 402,             // Boolean, read and write
  DISPID_STATUSBAR = 403,           // Boolean
  DISPID_STATUSTEXT = 404,          // text
  DISPID_TOOLBAR = 405,             // 32-bit integer
  DISPID_MENUBAR = 406,             // Boolean
  DISPID_FULLSCREEN = 407,          // Boolean
  DISPID_OFFLINE = 550,             // Boolean
  DISPID_SILENT = 551,              // Boolean
  DISPID_REGISTERASBROWSER = 552,   // Boolean
  DISPID_REGISTERASDROPTARGET = 553,// Boolean
  DISPID_THEATERMODE = 554,         // Boolean
  DISPID_ADDRESSBAR = 555,          // Boolean
  DISPID_RESIZABLE = 556,           // Boolean
};

enum TReadyState : std::int32_t {
  READYSTATE_UNINITIALIZED = 0,
  READYSTATE_LOADING = 1,
  READYSTATE_LOADED = 2,
  READYSTATE_INTERACTIVE = 3,
  READYSTATE_COMPLETE = 4,
};

// Navigate's flags.
inline constexpr std::int32_t navOpenInNewWindow = 0x1;
inline constexpr std::int32_t navNoHistory = 0x2;
inline constexpr std::int32_t navNoReadFromCache = 0x4;
inline constexpr std::int32_t navNoWriteToCache = 0x8;

// Refresh2's levels.
inline constexpr std::int32_t REFRESH_NORMAL = 0;
inline constexpr std::int32_t REFRESH_IFEXPIRED = 1;
inline constexpr std::int32_t REFRESH_COMPLETELY = 3;

// The command ids of QueryStatusWB / ExecWB (and of a command target without group).
enum TOleCmdId : std::int32_t {
  OLECMDID_OPEN = 1,
  OLECMDID_NEW = 2,
  OLECMDID_SAVEAS = 4,
  OLECMDID_PRINT = 6,
  OLECMDID_PRINTPREVIEW = 7,
  OLECMDID_PAGESETUP = 8,
  OLECMDID_SPELL = 9,
  OLECMDID_PROPERTIES = 10,
  OLECMDID_CUT = 11,
  OLECMDID_COPY = 12,
  OLECMDID_PASTE = 13,
  OLECMDID_PASTESPECIAL = 14,
  OLECMDID_UNDO = 15,
  OLECMDID_REDO = 16,
  OLECMDID_SELECTALL = 17,
  OLECMDID_CLEARSELECTION = 18,
  OLECMDID_ZOOM = 19,
  OLECMDID_DELETE = 33,
  OLECMDID_ONUNLOAD = 37,
  OLECMDID_SHOWSCRIPTERROR = 40,
  OLECMDID_CLOSE = 45,
  OLECMDID_PRINT2 = 49,
  OLECMDID_PRINTPREVIEW2 = 50,
  OLECMDID_SHOWPAGEACTIONMENU = 59,
  OLECMDID_OPTICAL_ZOOM = 63,
  OLECMDID_OPTICAL_GETZOOMRANGE = 64,
};
enum TOleCmdExecOpt : std::int32_t {
  OLECMDEXECOPT_DODEFAULT = 0,
  OLECMDEXECOPT_PROMPTUSER = 1,
  OLECMDEXECOPT_DONTPROMPTUSER = 2,
};
// QueryStatusWB's flags.
inline constexpr std::int32_t OLECMDF_SUPPORTED = 0x1;
inline constexpr std::int32_t OLECMDF_ENABLED = 0x2;
inline constexpr std::int32_t OLECMDF_LATCHED = 0x4;

class IWebBrowser2 : public IDispatch {
 public:
  // {D30C1661-CDAF-11D0-8A3E-00C04FC9E26E}
  static constexpr IID kIid{0xD30C1661, 0xCDAF, 0x11D0, {0x8A, 0x3E, 0x00, 0xC0, 0x4F, 0xC9, 0xE2, 0x6E}};

  virtual HRESULT GoBack() = 0;
  virtual HRESULT GoForward() = 0;
  virtual HRESULT GoHome() = 0;
  virtual HRESULT GoSearch() = 0;
  // Every argument may be a "not given" error variant; null pointers count as such.
  virtual HRESULT Navigate(LPCWSTR aUrl, const TVariant* aFlags, const TVariant* aTargetFrameName,
                           const TVariant* aPostData, const TVariant* aHeaders) = 0;
  virtual HRESULT Navigate2(const TVariant* aUrl, const TVariant* aFlags, const TVariant* aTargetFrameName,
                            const TVariant* aPostData, const TVariant* aHeaders) = 0;
  virtual HRESULT Refresh() = 0;
  virtual HRESULT Refresh2(const TVariant* aLevel) = 0;
  virtual HRESULT Stop() = 0;
  virtual HRESULT Quit() = 0;
  virtual HRESULT ClientToWindow(std::int32_t* aCx, std::int32_t* aCy) = 0;
  // A named value kept with the control for its host.
  virtual HRESULT PutProperty(LPCWSTR aProperty, const TVariant* aValue) = 0;
  virtual HRESULT GetProperty(LPCWSTR aProperty, TVariant* aValue) = 0;
  virtual HRESULT QueryStatusWB(std::int32_t aCmdId, std::int32_t* aFlags) = 0;
  // aIn and aOut may be null.
  virtual HRESULT ExecWB(std::int32_t aCmdId, std::int32_t aCmdExecOpt, const TVariant* aIn, TVariant* aOut) = 0;
  virtual HRESULT ShowBrowserBar(const TVariant* aClsid, const TVariant* aShow, const TVariant* aSize) = 0;
  // The control's window; 0 before it sits in one.
  virtual HRESULT get_HWND(HWND* aWindow) = 0;

 protected:
  ~IWebBrowser2() = default;
};

// How a host embeds the control: its site (which the control asks for the host
// interfaces), its window, its events. Close drops what the control holds of the
// host (site and event sinks) and removes its windows.
class IWebBrowserEmbedding : public IUnknown {
 public:
  // {6A2B7C10-4E5D-4F21-8C3A-1B0E9D7F0003}
  static constexpr IID kIid{0x6A2B7C10, 0x4E5D, 0x4F21, {0x8C, 0x3A, 0x1B, 0x0E, 0x9D, 0x7F, 0x00, 0x03}};

  // The host's site: the control asks it (QueryInterface) for IDocHostUIHandler,
  // IDocHostShowUI, IOleCommandTarget, IServiceProvider and, for the ambient
  // properties, IDispatch. Null drops it.
  virtual HRESULT SetClientSite(IUnknown* aSite) = 0;
  // Makes the control's windows inside aParent (a handle of the host's resolver).
  virtual HRESULT InPlaceActivate(HWND aParent) = 0;
  // The connection of an event sink (IDispatch, events of kWebBrowserEventsIid).
  virtual HRESULT Advise(IDispatch* aSink, std::uint32_t* aCookie) = 0;
  virtual HRESULT Unadvise(std::uint32_t aCookie) = 0;
  // An ambient property changed (DISPID_UNKNOWN -1: any); the control reads it again.
  virtual HRESULT OnAmbientPropertyChange(DISPID aDispId) = 0;
  virtual HRESULT Close() = 0;

 protected:
  ~IWebBrowserEmbedding() = default;
};

}  // namespace webbrowser
