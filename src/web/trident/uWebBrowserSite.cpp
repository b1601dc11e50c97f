#include "web/trident/uWebBrowserSite.h"

#include "platform/runtimes/com/uComGuard.h"
#include "web/trident/uCustomWebBrowser.h"
#include "web/trident/uTridentLog.h"

namespace trident {

HRESULT TWebBrowserSite::ShowContextMenu(std::uint32_t aId, const POINT* aPoint, IUnknown* aCommandTarget,
                                         IDispatch* aObject) {
  return fHost ? fHost->ShowContextMenu(aId, aPoint, aCommandTarget, aObject) : com::S_FALSE;
}

HRESULT TWebBrowserSite::GetHostInfo(DOCHOSTUIINFO* aInfo) { return fHost ? fHost->GetHostInfo(aInfo) : com::E_FAIL; }

HRESULT TWebBrowserSite::TranslateAccelerator(const TKeyMessage* aMessage, const GUID* aGroup, std::uint32_t aCmdId) {
  return fHost ? fHost->TranslateAccelerator(aMessage, aGroup, aCmdId) : com::S_FALSE;
}

HRESULT TWebBrowserSite::ShowMessage(HWND aWindow, LPCWSTR aText, LPCWSTR aCaption, std::uint32_t aType,
                                     LPCWSTR aHelpFile, std::uint32_t aHelpContext, std::int32_t* aResult) {
  return fHost ? fHost->ShowMessage(aWindow, aText, aCaption, aType, aHelpFile, aHelpContext, aResult)
               : com::E_NOTIMPL;
}

HRESULT TWebBrowserSite::ShowHelp(HWND aWindow, LPCWSTR aHelpFile, std::uint32_t aCommand, std::uint32_t aData,
                                  POINT aMouse, IDispatch* aObject) {
  return fHost ? fHost->ShowHelp(aWindow, aHelpFile, aCommand, aData, aMouse, aObject) : com::S_FALSE;
}

HRESULT TWebBrowserSite::QueryStatus(const GUID* aGroup, ULONG aCount, OLECMD* aCommands, void* aText) {
  return fHost ? fHost->QueryStatus(aGroup, aCount, aCommands, aText) : com::S_FALSE;
}

HRESULT TWebBrowserSite::Exec(const GUID* aGroup, std::uint32_t aCmdId, std::uint32_t aCmdExecOpt, TVariant* aIn,
                              TVariant* aOut) {
  return fHost ? fHost->Exec(aGroup, aCmdId, aCmdExecOpt, aIn, aOut) : OLECMDERR_E_NOTSUPPORTED;
}

HRESULT TWebBrowserSite::GetIDOfName(LPCWSTR, DISPID*) { return DISP_E_UNKNOWNNAME; }

HRESULT TWebBrowserSite::Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant*, std::int32_t, TVariant* aResult) {
  if (!fHost || aFlags != DISPATCH_PROPERTYGET || !aResult) return DISP_E_MEMBERNOTFOUND;
  return fHost->AmbientProperty(aDispId, *aResult);
}

HRESULT TWebBrowserSite::QueryService(const GUID& aService, REFIID aIid, void** aObject) {
  if (!aObject) return com::E_POINTER;
  *aObject = nullptr;
  return fHost ? fHost->QueryService(aService, aIid, aObject) : com::E_NOINTERFACE;
}

HRESULT TWebBrowserEventSink::GetIDOfName(LPCWSTR, DISPID*) { return DISP_E_UNKNOWNNAME; }

HRESULT TWebBrowserEventSink::Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant* aArgs, std::int32_t aCount,
                                     TVariant*) {
  if (!fHost) return com::S_OK;
  if (aFlags != DISPATCH_METHOD) return DISP_E_MEMBERNOTFOUND;
  // The program's event handlers run here, called from the control: nothing of
  // theirs may cross back into it.
  return com::Guarded(&lcTrident, "TWebBrowserEventSink::Invoke",
                      [&] { return fHost->InvokeEvent(aDispId, aArgs, aCount); });
}

}  // namespace trident
