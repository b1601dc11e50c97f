#pragma once
// The host's interfaces that the control calls back, all on the main thread and
// synchronously (it waits for their answers): context menu, host information,
// accelerator keys, page message boxes, command status and execution by group, the
// ambient properties, and the services it queries (window moves and downloads).
#include "platform/runtimes/webbrowser/api/uWebBrowserTypes.h"

namespace webbrowser {

struct POINT {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// What TranslateAccelerator is given.
struct TKeyMessage {
  std::uint32_t Message = 0;  // WM_KEYDOWN 0x100, WM_KEYUP 0x101, ...
  std::uintptr_t WParam = 0;  // the virtual key
  std::intptr_t LParam = 0;   // the key data
  std::uint32_t ShiftState = 0;  // 1 Shift, 2 Ctrl, 4 Alt
};

inline constexpr std::uint32_t DOCHOSTUIFLAG_NO3DBORDER = 0x4;
inline constexpr std::uint32_t DOCHOSTUIFLAG_THEME = 0x40000;

// GetHostInfo's structure; the host fills it. A style sheet is a task-allocator text
// the control frees.
struct DOCHOSTUIINFO {
  ULONG cbSize = 0;
  std::uint32_t dwFlags = 0;
  std::uint32_t dwDoubleClick = 0;
  LPWSTR pchHostCss = nullptr;
  LPWSTR pchHostNS = nullptr;
};

class IDocHostUIHandler : public IUnknown {
 public:
  // {6A2B7C10-4E5D-4F21-8C3A-1B0E9D7F0010}
  static constexpr IID kIid{0x6A2B7C10, 0x4E5D, 0x4F21, {0x8C, 0x3A, 0x1B, 0x0E, 0x9D, 0x7F, 0x00, 0x10}};
  // S_OK: the host showed its menu; S_FALSE: the control shows its own. aPoint in
  // screen coordinates.
  virtual HRESULT ShowContextMenu(std::uint32_t aId, const POINT* aPoint, IUnknown* aCommandTarget,
                                  IDispatch* aObject) = 0;
  virtual HRESULT GetHostInfo(DOCHOSTUIINFO* aInfo) = 0;
  // S_OK: the host took the key, the control does not see it.
  virtual HRESULT TranslateAccelerator(const TKeyMessage* aMessage, const GUID* aGroup, std::uint32_t aCmdId) = 0;

 protected:
  ~IDocHostUIHandler() = default;
};

class IDocHostShowUI : public IUnknown {
 public:
  // {6A2B7C10-4E5D-4F21-8C3A-1B0E9D7F0011}
  static constexpr IID kIid{0x6A2B7C10, 0x4E5D, 0x4F21, {0x8C, 0x3A, 0x1B, 0x0E, 0x9D, 0x7F, 0x00, 0x11}};
  // A page's message box (alert, confirm): S_OK with the box's answer in *aResult;
  // E_NOTIMPL lets the control show its own.
  virtual HRESULT ShowMessage(HWND aWindow, LPCWSTR aText, LPCWSTR aCaption, std::uint32_t aType, LPCWSTR aHelpFile,
                              std::uint32_t aHelpContext, std::int32_t* aResult) = 0;
  virtual HRESULT ShowHelp(HWND aWindow, LPCWSTR aHelpFile, std::uint32_t aCommand, std::uint32_t aData,
                           POINT aMouse, IDispatch* aObject) = 0;

 protected:
  ~IDocHostShowUI() = default;
};

struct OLECMD {
  std::uint32_t cmdID = 0;
  std::uint32_t cmdf = 0;
};

// The command group of the host's script-error command. {F38BC242-B950-11D1-8918-00C04FC2C836}
inline constexpr GUID kCgidDocHostCommandHandler{
    0xF38BC242, 0xB950, 0x11D1, {0x89, 0x18, 0x00, 0xC0, 0x4F, 0xC2, 0xC8, 0x36}};
// The groups a document and the control answer. {ED016940-BD5B-11CF-BA4E-00C04FD70816}
inline constexpr GUID kCgidIWebBrowser{0xED016940, 0xBD5B, 0x11CF, {0xBA, 0x4E, 0x00, 0xC0, 0x4F, 0xD7, 0x08, 0x16}};
// {000214D1-0000-0000-C000-000000000046}
inline constexpr GUID kCgidShellDocView{0x000214D1, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// Command status and execution by group (null: the standard commands); the host's
// and the document's alike.
class IOleCommandTarget : public IUnknown {
 public:
  // {6A2B7C10-4E5D-4F21-8C3A-1B0E9D7F0012}
  static constexpr IID kIid{0x6A2B7C10, 0x4E5D, 0x4F21, {0x8C, 0x3A, 0x1B, 0x0E, 0x9D, 0x7F, 0x00, 0x12}};
  virtual HRESULT QueryStatus(const GUID* aGroup, ULONG aCount, OLECMD* aCommands, void* aText) = 0;
  virtual HRESULT Exec(const GUID* aGroup, std::uint32_t aCmdId, std::uint32_t aCmdExecOpt, TVariant* aIn,
                       TVariant* aOut) = 0;

 protected:
  ~IOleCommandTarget() = default;
};

// The ambient properties the control reads from its site's IDispatch.
inline constexpr DISPID DISPID_AMBIENT_DLCONTROL = -5512;  // 32-bit integer, the DLCTL_ flags
inline constexpr DISPID DISPID_AMBIENT_USERAGENT = -5513;  // text
inline constexpr DISPID DISPID_UNKNOWN = -1;

class IServiceProvider : public IUnknown {
 public:
  // {6A2B7C10-4E5D-4F21-8C3A-1B0E9D7F0013}
  static constexpr IID kIid{0x6A2B7C10, 0x4E5D, 0x4F21, {0x8C, 0x3A, 0x1B, 0x0E, 0x9D, 0x7F, 0x00, 0x13}};
  virtual HRESULT QueryService(const GUID& aService, REFIID aIid, void** aObject) = 0;

 protected:
  ~IServiceProvider() = default;
};

// A page's window.moveTo, moveBy, resizeTo and resizeBy.
class IHTMLOMWindowServices : public IUnknown {
 public:
  // {3050F5FC-98B5-11CF-BB82-00AA00BDCE0B}
  static constexpr IID kIid{0x3050F5FC, 0x98B5, 0x11CF, {0xBB, 0x82, 0x00, 0xAA, 0x00, 0xBD, 0xCE, 0x0B}};
  virtual HRESULT moveTo(std::int32_t aX, std::int32_t aY) = 0;
  virtual HRESULT moveBy(std::int32_t aX, std::int32_t aY) = 0;
  virtual HRESULT resizeTo(std::int32_t aX, std::int32_t aY) = 0;
  virtual HRESULT resizeBy(std::int32_t aX, std::int32_t aY) = 0;

 protected:
  ~IHTMLOMWindowServices() = default;
};

// A download the control hands over: E_NOTIMPL lets the control run its own.
class IDownloadManager : public IUnknown {
 public:
  // {988934A4-064B-11D3-BB80-00104B35E7F9}
  static constexpr IID kIid{0x988934A4, 0x064B, 0x11D3, {0xBB, 0x80, 0x00, 0x10, 0x4B, 0x35, 0xE7, 0xF9}};
  virtual HRESULT Download(LPCWSTR aUrl, std::uint32_t aBindVerb, std::uint32_t aBindFlags, LPCWSTR aRedirect,
                           HWND aWindow) = 0;

 protected:
  ~IDownloadManager() = default;
};

}  // namespace webbrowser
