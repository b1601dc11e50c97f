#pragma once
// What the browser control holds of its host: the site it asks for the host's
// interfaces and ambient properties, and the sink its events go to. Both hand
// every call to the host while it lives; once the host has let go of them (it is
// being destroyed), whatever the control still delivers is answered and dropped.
#include "platform/runtimes/com/uComObject.h"
#include "platform/runtimes/webbrowser/api/uWebBrowserHost.h"

class TCustomWebBrowser;

namespace trident {

using namespace webbrowser;

class TWebBrowserSite final
    : public com::TComObject<TWebBrowserSite, IDocHostUIHandler, IDocHostShowUI, IOleCommandTarget, IDispatch,
                            IServiceProvider> {
 public:
  explicit TWebBrowserSite(TCustomWebBrowser& aHost) : fHost(&aHost) {}
  void Detach() { fHost = nullptr; }

  // IDocHostUIHandler
  HRESULT ShowContextMenu(std::uint32_t aId, const POINT* aPoint, IUnknown* aCommandTarget,
                          IDispatch* aObject) override;
  HRESULT GetHostInfo(DOCHOSTUIINFO* aInfo) override;
  HRESULT TranslateAccelerator(const TKeyMessage* aMessage, const GUID* aGroup, std::uint32_t aCmdId) override;
  // IDocHostShowUI
  HRESULT ShowMessage(HWND aWindow, LPCWSTR aText, LPCWSTR aCaption, std::uint32_t aType, LPCWSTR aHelpFile,
                      std::uint32_t aHelpContext, std::int32_t* aResult) override;
  HRESULT ShowHelp(HWND aWindow, LPCWSTR aHelpFile, std::uint32_t aCommand, std::uint32_t aData, POINT aMouse,
                   IDispatch* aObject) override;
  // IOleCommandTarget
  HRESULT QueryStatus(const GUID* aGroup, ULONG aCount, OLECMD* aCommands, void* aText) override;
  HRESULT Exec(const GUID* aGroup, std::uint32_t aCmdId, std::uint32_t aCmdExecOpt, TVariant* aIn,
               TVariant* aOut) override;
  // IDispatch: the ambient properties.
  HRESULT GetIDOfName(LPCWSTR aName, DISPID* aDispId) override;
  HRESULT Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant* aArgs, std::int32_t aCount,
                 TVariant* aResult) override;
  // IServiceProvider
  HRESULT QueryService(const GUID& aService, REFIID aIid, void** aObject) override;

 private:
  TCustomWebBrowser* fHost;  // not held: the host owns the site
};

class TWebBrowserEventSink final : public com::TComObject<TWebBrowserEventSink, IDispatch> {
 public:
  explicit TWebBrowserEventSink(TCustomWebBrowser& aHost) : fHost(&aHost) {}
  void Detach() { fHost = nullptr; }

  HRESULT GetIDOfName(LPCWSTR aName, DISPID* aDispId) override;
  HRESULT Invoke(DISPID aDispId, std::uint16_t aFlags, TVariant* aArgs, std::int32_t aCount,
                 TVariant* aResult) override;

 private:
  TCustomWebBrowser* fHost;  // not held: the host owns the sink
};

}  // namespace trident
