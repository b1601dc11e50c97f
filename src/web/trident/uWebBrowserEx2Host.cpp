// The wrapper's answers to the control's host interfaces where they differ from the
// host's defaults.
#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/vcl/VclTypes.h"
#include "web/trident/uWebBrowserEx2.h"

using namespace webbrowser;

namespace {

// Fixed: no setting changes them. No help menu, linked code-page fonts, form
// completion, themed, no outer 3D border, local-machine access check, untrusted
// protocols off, redirect notification, DPI aware.
constexpr std::uint32_t kHostFlags = 0x45A44802;
static_assert(sizeof(DOCHOSTUIINFO) == 32, "the control reads a 32-byte host information");

constexpr std::uint32_t OLECMDID_SHOWTASKDLG = 68;
// The control's own refresh commands (the menu's, the F5 key's and the toolbar's).
constexpr std::uint32_t kRefreshCommands[] = {2300, 6041, 6042};

// The key data's shift state.
constexpr std::uint32_t kCtrl = 2;
constexpr std::uint32_t kAlt = 4;
constexpr int kVkF6 = 0x75;
constexpr int kVkF11 = 0x7A;

// What a shortcut does: the event its release raises (none: nullptr), and whether the
// control never sees the key.
struct TShortcut {
  TNotifyEvent TWebBrowserEx2::*Event = nullptr;
  bool Swallow = false;
  bool Taken = false;  // false: not a shortcut of the wrapper, the base answers
};

TShortcut ShortcutOf(int aKey, std::uint32_t aShift) {
  using W = TWebBrowserEx2;
  if (aShift & kCtrl) {
    switch (aKey) {
      case 'D': return {&W::OnAddBookMark, false, true};
      case 'E': return {&W::OnSetSearchBarFocus, true, true};
      case 'L': return {&W::OnSetAddressBarFocus, true, true};
      // The control's own new window and open dialog stay closed.
      case 'N':
      case 'O': return {nullptr, true, true};
      case 'T': return {&W::OnOpenNewTab, false, true};
      case 'W': return {&W::OnCloseCurrentTab, false, true};
      default: return {};
    }
  }
  if (aShift & kAlt) {
    switch (aKey) {
      case win::VK_HOME: return {&W::OnHomepageKey, true, true};
      case 'D': return {&W::OnSetAddressBarFocus, true, true};
      default: return {};
    }
  }
  switch (aKey) {
    case kVkF6: return {&W::OnSetAddressBarFocus, true, true};
    case kVkF11: return {&W::OnSwitchToFullScreen, true, true};
    case win::VK_BROWSER_HOME: return {&W::OnHomepageKey, true, true};
    default: return {};
  }
}

}  // namespace

HRESULT TWebBrowserEx2::TranslateAccelerator(const TKeyMessage* lpMsg, const GUID* pguidCmdGroup,
                                             std::uint32_t nCmdID) {
  const bool down = lpMsg && lpMsg->Message == win::WM_KEYDOWN;
  const bool up = lpMsg && lpMsg->Message == win::WM_KEYUP;
  const TShortcut shortcut =
      down || up ? ShortcutOf(static_cast<int>(lpMsg->WParam), lpMsg->ShiftState) : TShortcut{};
  if (!shortcut.Taken) return TCustomWebBrowser::TranslateAccelerator(lpMsg, pguidCmdGroup, nCmdID);
  // The answer is settled before the event: its handler may close the tab and free
  // this browser.
  const HRESULT answer =
      shortcut.Swallow ? com::S_OK : TCustomWebBrowser::TranslateAccelerator(lpMsg, pguidCmdGroup, nCmdID);
  if (up && shortcut.Event && this->*shortcut.Event) (this->*shortcut.Event)(this);
  return answer;
}

HRESULT TWebBrowserEx2::ShowContextMenu(std::uint32_t dwID, const POINT* ppt, IUnknown* pcmdtReserved,
                                        IDispatch* pdispReserved) {
  if (FParentDestroying || !OnShowContextMenu || !ppt)
    return TCustomWebBrowser::ShowContextMenu(dwID, ppt, pcmdtReserved, pdispReserved);
  OnShowContextMenu(this, ppt->x, ppt->y);
  return com::S_OK;
}

HRESULT TWebBrowserEx2::GetHostInfo(DOCHOSTUIINFO* pInfo) {
  const HRESULT base = TCustomWebBrowser::GetHostInfo(pInfo);
  if (!pInfo) return base;
  pInfo->cbSize = sizeof(DOCHOSTUIINFO);
  pInfo->dwFlags = kHostFlags;
  pInfo->dwDoubleClick = 0;
  pInfo->pchHostNS = nullptr;
  // The control frees the copy; none when the allocation fails.
  pInfo->pchHostCss = FUAStyle.isEmpty() ? nullptr : com::TaskMemText(FUAStyle);
  return com::S_OK;
}

HRESULT TWebBrowserEx2::FilterDataObject(IUnknown* pDO, IUnknown** ppDORet) {
  if (ppDORet) *ppDORet = nullptr;
  return TCustomWebBrowser::FilterDataObject(pDO, ppDORet);
}

HRESULT TWebBrowserEx2::GetDropTarget(IUnknown* pDropTarget, IUnknown** ppDropTarget) {
  if (ppDropTarget) *ppDropTarget = nullptr;
  return TCustomWebBrowser::GetDropTarget(pDropTarget, ppDropTarget);
}

HRESULT TWebBrowserEx2::GetExternal(IDispatch** ppDispatch) {
  if (ppDispatch) *ppDispatch = nullptr;
  return TCustomWebBrowser::GetExternal(ppDispatch);
}

HRESULT TWebBrowserEx2::ShowMessage(webbrowser::HWND hwnd, LPCWSTR lpstrText, LPCWSTR lpstrCaption,
                                    std::uint32_t dwType, LPCWSTR lpstrHelpFile, std::uint32_t dwHelpContext,
                                    std::int32_t* plResult) {
  // A closing owner or a browser told to keep quiet shows nothing, and the control
  // shows nothing either.
  if (FParentDestroying || !FShowDialogs) return com::S_OK;
  if (!OnShowMessage)
    return TCustomWebBrowser::ShowMessage(hwnd, lpstrText, lpstrCaption, dwType, lpstrHelpFile, dwHelpContext,
                                          plResult);
  const auto text = [](LPCWSTR aText) { return aText ? QString::fromUtf16(aText) : QString(); };
  // The handler gets the control's value unchanged when it sets none.
  int result = plResult ? *plResult : 0;
  OnShowMessage(this, static_cast<win::HWND>(hwnd), text(lpstrText), text(lpstrCaption), text(lpstrHelpFile),
                static_cast<int>(dwType), static_cast<int>(dwHelpContext), result);
  if (plResult) *plResult = result;
  return com::S_OK;
}

HRESULT TWebBrowserEx2::QueryStatus(const GUID*, ULONG, OLECMD* prgCmds, void*) {
  if (!prgCmds) return com::E_POINTER;
  prgCmds[0].cmdf = OLECMDF_ENABLED;
  return com::S_OK;
}

HRESULT TWebBrowserEx2::Exec(const GUID* CmdGroup, std::uint32_t nCmdID, std::uint32_t nCmdexecopt,
                             TVariant* pvaIn, TVariant* pvaOut) {
  // Script errors are neither shown nor reported.
  if (nCmdID == OLECMDID_SHOWSCRIPTERROR && CmdGroup && *CmdGroup == kCgidDocHostCommandHandler) return com::S_OK;
  if (nCmdID == OLECMDID_SHOWTASKDLG && (FParentDestroying || !FShowDialogs)) return com::S_OK;
  for (const std::uint32_t refresh : kRefreshCommands)
    if (nCmdID == refresh && OnRefresh) OnRefresh(this);
  return TCustomWebBrowser::Exec(CmdGroup, nCmdID, nCmdexecopt, pvaIn, pvaOut);
}
