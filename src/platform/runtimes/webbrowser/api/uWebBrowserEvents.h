#pragma once
// The control's event interface: the host hands it an IDispatch (Advise), and the
// control calls Invoke with an event's dispatch id and its parameters in the order
// of the table below. A "var" parameter is a reference variant whose value the
// control reads back once Invoke returns. Every event comes from the main thread's
// message loop, after the call that caused it.
#include "platform/runtimes/webbrowser/api/uWebBrowserTypes.h"

#include <array>

namespace webbrowser {

// The event interface's id, as the host's event table names it.
// {34A715A0-6587-11D0-924A-0020AFC7AC4D}
inline constexpr IID kWebBrowserEventsIid{0x34A715A0, 0x6587, 0x11D0, {0x92, 0x4A, 0x00, 0x20, 0xAF, 0xC7, 0xAC, 0x4D}};

enum TEventDispId : DISPID {
  DISPID_STATUSTEXTCHANGE = 102,
  DISPID_PROGRESSCHANGE = 108,
  DISPID_COMMANDSTATECHANGE = 105,
  DISPID_DOWNLOADBEGIN = 106,
  DISPID_DOWNLOADCOMPLETE = 104,
  DISPID_TITLECHANGE = 113,
  DISPID_PROPERTYCHANGE = 112,
  DISPID_BEFORENAVIGATE2 = 250,
  DISPID_NEWWINDOW2 = 251,
  DISPID_NAVIGATECOMPLETE2 = 252,
  DISPID_DOCUMENTCOMPLETE = 259,
  DISPID_ONQUIT = 253,
  DISPID_ONVISIBLE = 254,
  DISPID_ONTOOLBAR = 255,
  DISPID_ONMENUBAR = 256,
  DISPID_ONSTATUSBAR = 257,
  DISPID_ONFULLSCREEN = 258,
  DISPID_ONTHEATERMODE = 260,
  DISPID_WINDOWSETRESIZABLE = 262,
  DISPID_WINDOWSETLEFT = 264,
  DISPID_WINDOWSETTOP = 265,
  DISPID_WINDOWSETWIDTH = 266,
  DISPID_WINDOWSETHEIGHT = 267,
  DISPID_WINDOWCLOSING = 263,
  DISPID_CLIENTTOHOSTWINDOW = 268,
  DISPID_SETSECURELOCKICON = 269,
  DISPID_FILEDOWNLOAD = 270,
  DISPID_NAVIGATEERROR = 271,
  DISPID_PRINTTEMPLATEINSTANTIATION = 225,
  DISPID_PRINTTEMPLATETEARDOWN = 226,
  DISPID_UPDATEPAGESTATUS = 227,
  DISPID_PRIVACYIMPACTEDSTATECHANGE = 272,
  DISPID_NEWWINDOW3 = 273,
  DISPID_SETPHISHINGFILTERSTATUS = 282,
  DISPID_WINDOWSTATECHANGED = 283,
  DISPID_NEWPROCESS = 284,
  DISPID_THIRDPARTYURLBLOCKED = 285,
  DISPID_REDIRECTXDOMAINBLOCKED = 286,
  DISPID_BEFORESCRIPTEXECUTE = 290,
  DISPID_WEBWORKERSTARTED = 288,
  DISPID_WEBWORKERFINISHED = 289,
};

// One event: its dispatch id, name and parameters, each as a letter: t text,
// i 32-bit integer, u 32-bit unsigned, b Boolean, d dispatch, v variant; an upper-case
// letter is a "var" parameter (a reference: B to a VARIANT_BOOL, I to an int32, D to
// an IDispatch* the receiver sets with one reference of its own).
struct TEventEntry {
  DISPID DispId;
  const char* Name;
  const char* Parameters;
};

inline constexpr std::array<TEventEntry, 41> kEvents{{
    {DISPID_STATUSTEXTCHANGE, "StatusTextChange", "t"},
    {DISPID_PROGRESSCHANGE, "ProgressChange", "ii"},
    {DISPID_COMMANDSTATECHANGE, "CommandStateChange", "ib"},
    {DISPID_DOWNLOADBEGIN, "DownloadBegin", ""},
    {DISPID_DOWNLOADCOMPLETE, "DownloadComplete", ""},
    {DISPID_TITLECHANGE, "TitleChange", "t"},
    {DISPID_PROPERTYCHANGE, "PropertyChange", "t"},
    {DISPID_BEFORENAVIGATE2, "BeforeNavigate2", "dvvvvvB"},
    {DISPID_NEWWINDOW2, "NewWindow2", "DB"},
    {DISPID_NAVIGATECOMPLETE2, "NavigateComplete2", "dv"},
    {DISPID_DOCUMENTCOMPLETE, "DocumentComplete", "dv"},
    {DISPID_ONQUIT, "OnQuit", ""},
    {DISPID_ONVISIBLE, "OnVisible", "b"},
    {DISPID_ONTOOLBAR, "OnToolBar", "b"},
    {DISPID_ONMENUBAR, "OnMenuBar", "b"},
    {DISPID_ONSTATUSBAR, "OnStatusBar", "b"},
    {DISPID_ONFULLSCREEN, "OnFullScreen", "b"},
    {DISPID_ONTHEATERMODE, "OnTheaterMode", "b"},
    {DISPID_WINDOWSETRESIZABLE, "WindowSetResizable", "b"},
    {DISPID_WINDOWSETLEFT, "WindowSetLeft", "i"},
    {DISPID_WINDOWSETTOP, "WindowSetTop", "i"},
    {DISPID_WINDOWSETWIDTH, "WindowSetWidth", "i"},
    {DISPID_WINDOWSETHEIGHT, "WindowSetHeight", "i"},
    {DISPID_WINDOWCLOSING, "WindowClosing", "bB"},
    {DISPID_CLIENTTOHOSTWINDOW, "ClientToHostWindow", "II"},
    {DISPID_SETSECURELOCKICON, "SetSecureLockIcon", "i"},
    {DISPID_FILEDOWNLOAD, "FileDownload", "bB"},
    {DISPID_NAVIGATEERROR, "NavigateError", "dvvvB"},
    {DISPID_PRINTTEMPLATEINSTANTIATION, "PrintTemplateInstantiation", "d"},
    {DISPID_PRINTTEMPLATETEARDOWN, "PrintTemplateTeardown", "d"},
    {DISPID_UPDATEPAGESTATUS, "UpdatePageStatus", "dvv"},
    {DISPID_PRIVACYIMPACTEDSTATECHANGE, "PrivacyImpactedStateChange", "b"},
    {DISPID_NEWWINDOW3, "NewWindow3", "DButt"},
    {DISPID_SETPHISHINGFILTERSTATUS, "SetPhishingFilterStatus", "i"},
    {DISPID_WINDOWSTATECHANGED, "WindowStateChanged", "uu"},
    {DISPID_NEWPROCESS, "NewProcess", "idB"},
    {DISPID_THIRDPARTYURLBLOCKED, "ThirdPartyUrlBlocked", "vu"},
    {DISPID_REDIRECTXDOMAINBLOCKED, "RedirectXDomainBlocked", "dvvvv"},
    {DISPID_BEFORESCRIPTEXECUTE, "BeforeScriptExecute", "d"},
    {DISPID_WEBWORKERSTARTED, "WebWorkerStarted", "ut"},
    {DISPID_WEBWORKERFINISHED, "WebWorkerFinished", "u"},
}};

// The flags of NewWindow3's dwFlags.
inline constexpr std::uint32_t NWMF_UNLOADING = 0x1;
inline constexpr std::uint32_t NWMF_USERINITED = 0x2;
inline constexpr std::uint32_t NWMF_FIRST = 0x4;
inline constexpr std::uint32_t NWMF_OVERRIDEKEY = 0x8;
inline constexpr std::uint32_t NWMF_SHOWHELP = 0x10;
inline constexpr std::uint32_t NWMF_HTMLDIALOG = 0x20;
inline constexpr std::uint32_t NWMF_FROMDIALOGCHILD = 0x40;
inline constexpr std::uint32_t NWMF_USERREQUESTED = 0x80;
inline constexpr std::uint32_t NWMF_USERALLOWED = 0x100;
inline constexpr std::uint32_t NWMF_FORCEWINDOW = 0x10000;
inline constexpr std::uint32_t NWMF_FORCETAB = 0x20000;
inline constexpr std::uint32_t NWMF_SUGGESTWINDOW = 0x40000;
inline constexpr std::uint32_t NWMF_SUGGESTTAB = 0x80000;
inline constexpr std::uint32_t NWMF_INACTIVETAB = 0x100000;

// The lock icon's states (SetSecureLockIcon).
enum TSecureLockIcon : std::int32_t {
  secureLockIconUnsecure = 0,
  secureLockIconMixed = 1,
  secureLockIconSecureUnknownBits = 2,
  secureLockIconSecure40Bit = 3,
  secureLockIconSecure56Bit = 4,
  secureLockIconSecureFortezza = 5,
  secureLockIconSecure128Bit = 6,
};

// CommandStateChange's command: -1 the toolbar's state, or one of these.
inline constexpr std::int32_t CSC_UPDATECOMMANDS = -1;
inline constexpr std::int32_t CSC_NAVIGATEFORWARD = 1;
inline constexpr std::int32_t CSC_NAVIGATEBACK = 2;

}  // namespace webbrowser
