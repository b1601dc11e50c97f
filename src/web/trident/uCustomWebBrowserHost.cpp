// The host interfaces' default answers, the page's message boxes and the
// script-error command.
#include <QCoreApplication>

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/StyleManager.h"
#include "web/trident/uCustomWebBrowser.h"
#include "web/trident/uTridentLog.h"

using namespace webbrowser;

namespace {

// The parts of a message box's type.
constexpr std::uint32_t kIconMask = 0xF0;
// The low nibble carries the button set and the next nibble the icon, so one number answers both
// questions: 0x34 splits into icon 0x30 and buttons 4, a warning with Yes and No.
constexpr std::uint32_t kButtonMask = 0x0F;

// An icon value without a case of its own, zero included, becomes an information box, so a page's
// box gets a dialog type whatever bits it passes.
TMsgDlgType DialogTypeOf(std::uint32_t aType) {
  switch (aType & kIconMask) {
    case 0x10:
    case 0x80: return TMsgDlgType::mtCustom;
    case 0x30: return TMsgDlgType::mtWarning;
    case 0x20: return TMsgDlgType::mtConfirmation;
    default: return TMsgDlgType::mtInformation;
  }
}

// Values outside 1 to 5 fall back to a single OK, which keeps at least one button on the box.
TMsgDlgButtons ButtonsOf(std::uint32_t aType) {
  switch (aType & kButtonMask) {
    case 1: return mbOK | mbCancel;
    case 2: return mbAbort | mbRetry | mbIgnore;
    case 3: return mbYes | mbNo | mbCancel;
    case 4: return mbYes | mbNo;
    case 5: return mbRetry | mbCancel;
    default: return mbOK;
  }
}

// A property of the page's event object by name; false with the reason in aError.
bool ReadEventProperty(IDispatch& aEvent, const QString& aName, TVariant& aValue, QString& aError) {
  DISPID id = 0;
  // An unknown name gets a message of its own. Other lookup failures go on to the next step, where
  // they skip the Invoke and are reported with their code.
  const HRESULT named = aEvent.GetIDOfName(reinterpret_cast<LPCWSTR>(aName.utf16()), &id);
  if (named == DISP_E_UNKNOWNNAME) {
    aError = QStringLiteral("Property \"%1\" is not supported.").arg(aName);
    return false;
  }
  const HRESULT read = com::Failed(named) ? named : aEvent.Invoke(id, DISPATCH_PROPERTYGET, nullptr, 0, &aValue);
  if (com::Failed(read)) {
    // The code is printed as eight hex digits padded with zeros, so E_FAIL reads as 0x80004005.
    aError = QStringLiteral("Reading \"%1\" failed (0x%2).").arg(aName).arg(static_cast<std::uint32_t>(read), 8, 16,
                                                                           QLatin1Char('0'));
    return false;
  }
  return true;
}

}  // namespace

// S_FALSE says the host showed no menu, which leaves the control to bring up its own.
HRESULT TCustomWebBrowser::ShowContextMenu(std::uint32_t, const POINT*, IUnknown*, IDispatch*) { return com::S_FALSE; }

// Besides filling in the flags, the control's question is used as a moment to bring the styled
// scroll bars up to date. UpdateScrollBars returns at once when they are not in use.
HRESULT TCustomWebBrowser::GetHostInfo(DOCHOSTUIINFO* pInfo) {
  if (!pInfo) return com::E_POINTER;
  pInfo->cbSize = sizeof(DOCHOSTUIINFO);
  pInfo->dwFlags = DOCHOSTUIFLAG_NO3DBORDER | DOCHOSTUIFLAG_THEME;
  UpdateScrollBars();
  return com::S_OK;
}

HRESULT TCustomWebBrowser::ShowUI(std::uint32_t, IUnknown*, IUnknown*, IUnknown*, IUnknown*) { return com::S_OK; }
HRESULT TCustomWebBrowser::HideUI() { return com::S_OK; }
HRESULT TCustomWebBrowser::UpdateUI() { return com::S_OK; }
HRESULT TCustomWebBrowser::EnableModeless(bool) { return com::S_OK; }
HRESULT TCustomWebBrowser::OnDocWindowActivate(bool) { return com::S_OK; }
HRESULT TCustomWebBrowser::OnFrameWindowActivate(bool) { return com::S_OK; }
HRESULT TCustomWebBrowser::ResizeBorder(const TRect*, IUnknown*, bool) { return com::S_FALSE; }

// S_FALSE means the key was not taken here, so the control goes on to process it.
HRESULT TCustomWebBrowser::TranslateAccelerator(const TKeyMessage*, const GUID*, std::uint32_t) {
  return com::S_FALSE;
}

HRESULT TCustomWebBrowser::GetOptionKeyPath(LPWSTR*, std::uint32_t) { return com::E_FAIL; }

// The out pointer is cleared before the failure is returned, so a caller that ignores the result
// does not pick up a stale pointer. GetExternal, FilterDataObject and QueryService keep the same
// rule.
HRESULT TCustomWebBrowser::GetDropTarget(IUnknown*, IUnknown** ppDropTarget) {
  if (ppDropTarget) *ppDropTarget = nullptr;
  return com::E_FAIL;
}

HRESULT TCustomWebBrowser::GetExternal(IDispatch** ppDispatch) {
  if (ppDispatch) *ppDispatch = nullptr;
  return com::E_FAIL;
}

HRESULT TCustomWebBrowser::TranslateUrl(std::uint32_t, LPCWSTR, LPWSTR*) { return com::E_FAIL; }

HRESULT TCustomWebBrowser::FilterDataObject(IUnknown*, IUnknown** ppDORet) {
  if (ppDORet) *ppDORet = nullptr;
  return com::S_FALSE;
}

HRESULT TCustomWebBrowser::ShowMessage(webbrowser::HWND, LPCWSTR lpstrText, LPCWSTR, std::uint32_t dwType, LPCWSTR,
                                       std::uint32_t dwHelpContext, std::int32_t* plResult) {
  // The control's own box looks like the desktop's; under a style that reaches
  // dialogs the page's box takes the style.
  if (!CustomStyleActive() || (StyleSystemHooks() & shDialogs) == 0) return com::E_NOTIMPL;
  const QString text = lpstrText ? QString::fromUtf16(lpstrText) : QString();
  // A null text has become an empty string by now, and the caller's caption is not used.
  const int result = MessageDlg(text, DialogTypeOf(dwType), ButtonsOf(dwType), static_cast<int>(dwHelpContext));
  if (plResult) *plResult = result;
  return com::S_OK;
}

HRESULT TCustomWebBrowser::ShowHelp(webbrowser::HWND, LPCWSTR, std::uint32_t, std::uint32_t, POINT, IDispatch*) {
  return com::S_FALSE;
}

HRESULT TCustomWebBrowser::QueryStatus(const GUID*, ULONG, OLECMD*, void*) { return com::S_FALSE; }

HRESULT TCustomWebBrowser::Exec(const GUID* CmdGroup, std::uint32_t nCmdID, std::uint32_t, TVariant* pvaIn,
                                TVariant* pvaOut) {
  // The null test has to come first, because the comparison dereferences the group.
  if (!CmdGroup || *CmdGroup != kCgidDocHostCommandHandler) return OLECMDERR_E_UNKNOWNGROUP;
  if (nCmdID != OLECMDID_SHOWSCRIPTERROR) return OLECMDERR_E_NOTSUPPORTED;
  return ShowScriptError(pvaIn, pvaOut);
}

// Walks from the document in the argument to its window and to the window's current event, where
// the error's details are kept. S_OK counts as dealt with and is the answer when a step of that
// walk yields nothing or no handler is assigned. S_FALSE leaves the error to the control: it is
// returned when a property cannot be read or the handler leaves its flag false.
HRESULT TCustomWebBrowser::ShowScriptError(TVariant* pvaIn, TVariant* pvaOut) {
  const HRESULT answer = com::S_OK;
  // A variant of another type, or none at all, leaves this null, and the document test below then
  // ends the call.
  IDispatch* const given = pvaIn && pvaIn->Type() == VT_DISPATCH ? pvaIn->AsDispatch() : nullptr;
  const auto document = com::TComPtr<IDispatch>::Retain(given).As<IHTMLDocument>();
  if (!document) return answer;
  com::TComPtr<IHTMLWindow> window;
  if (com::Failed(document->get_parentWindow(window.Put())) || !window) return answer;
  com::TComPtr<IHTMLEventObj> event;
  if (com::Failed(window->get_event(event.Put())) || !event) return answer;
  if (!OnShowScriptError) return answer;
  // The order is that of the handler's arguments, since the values are passed on by index. A name
  // moved here would hand its value to the wrong parameter.
  static const char* const kNames[] = {"errorLine", "errorCharacter", "errorMessage", "errorCode", "errorUrl"};
  TVariant values[5];
  for (int i = 0; i < 5; ++i) {
    QString error;
    if (!ReadEventProperty(*event, QLatin1String(kNames[i]), values[i], error)) {
      // The page's error stays the control's to show; the read's own error ends here.
      qCWarning(trident::lcTrident, "the script error cannot be read: %s", qUtf8Printable(error));
      return com::S_FALSE;
    }
  }
  // Gives the handler a variant to write to when the caller wants no output; what lands in it is
  // dropped.
  TVariant none;
  bool handled = false;
  OnShowScriptError(this, values[0], values[1], values[2], values[3], values[4], pvaOut ? *pvaOut : none, handled);
  return handled ? answer : com::S_FALSE;
}

HRESULT TCustomWebBrowser::AmbientProperty(DISPID, TVariant&) { return DISP_E_MEMBERNOTFOUND; }

HRESULT TCustomWebBrowser::QueryService(const GUID&, const IID&, void** aObject) {
  if (!aObject) return com::E_POINTER;
  *aObject = nullptr;
  return com::E_NOINTERFACE;
}
