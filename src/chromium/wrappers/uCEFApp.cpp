#include "chromium/wrappers/uCEFApp.h"

#include "chromium/wrappers/uCEFApplicationCore.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFSchemeRegistrar.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

// The runtime's structure of a handler, with one reference for the runtime.
template <class TStruct, class THandler>
TStruct* HandlerFor(cef_app_t* aSelf, void (TCefAppOwn::*aGetter)(TRefPtr<THandler>&)) {
  TCefAppOwn* app = TCefBaseRefCountedOwn::ObjectAs<TCefAppOwn>(aSelf);
  if (app == nullptr) return nullptr;
  TRefPtr<THandler> handler;
  (app->*aGetter)(handler);
  return CefGetData<TStruct>(handler);
}

void CEF_CALLBACK CefOnBeforeCommandLineProcessing(cef_app_t* aSelf, const cef_string_t* aProcessType,
                                                cef_command_line_t* aCommandLine) {
  CefCallbackBoundary("cef_app_on_before_command_line_processing", [&] {
    // Taken over first, so that the runtime's reference goes back whatever happens.
    const TRefPtr<ICefCommandLine> line = TCefCommandLineRef::UnWrap(aCommandLine);
    if (TCefAppOwn* app = TCefBaseRefCountedOwn::ObjectAs<TCefAppOwn>(aSelf))
      app->OnBeforeCommandLineProcessing(CefStringToText(aProcessType), line);
  });
}

void CEF_CALLBACK CefOnRegisterCustomSchemes(cef_app_t* aSelf, cef_scheme_registrar_t* aRegistrar) {
  CefCallbackBoundary("cef_app_on_register_custom_schemes", [&] {
    TCefAppOwn* app = TCefBaseRefCountedOwn::ObjectAs<TCefAppOwn>(aSelf);
    if (app == nullptr) return;
    // Lent for this call only: the wrapper goes with it, also when the event throws.
    TCefSchemeRegistrarRef registrar(aRegistrar);
    app->OnRegisterCustomSchemes(registrar);
  });
}

cef_resource_bundle_handler_t* CEF_CALLBACK CefGetResourceBundleHandler(cef_app_t* aSelf) {
  return CefCallbackBoundary("cef_app_get_resource_bundle_handler", static_cast<cef_resource_bundle_handler_t*>(nullptr),
                             [&] {
                               return HandlerFor<cef_resource_bundle_handler_t>(
                                   aSelf, &TCefAppOwn::GetResourceBundleHandler);
                             });
}

cef_browser_process_handler_t* CEF_CALLBACK CefGetBrowserProcessHandler(cef_app_t* aSelf) {
  return CefCallbackBoundary("cef_app_get_browser_process_handler", static_cast<cef_browser_process_handler_t*>(nullptr),
                             [&] {
                               return HandlerFor<cef_browser_process_handler_t>(
                                   aSelf, &TCefAppOwn::GetBrowserProcessHandler);
                             });
}

cef_render_process_handler_t* CEF_CALLBACK CefGetRenderProcessHandler(cef_app_t* aSelf) {
  return CefCallbackBoundary("cef_app_get_render_process_handler", static_cast<cef_render_process_handler_t*>(nullptr),
                             [&] {
                               return HandlerFor<cef_render_process_handler_t>(
                                   aSelf, &TCefAppOwn::GetRenderProcessHandler);
                             });
}

}  // namespace

TCefAppOwn::TCefAppOwn() : TCefBaseRefCountedOwn(sizeof(cef_app_t)) {
  cef_app_t* app = Data<cef_app_t>();
  app->on_before_command_line_processing = &CefOnBeforeCommandLineProcessing;
  app->on_register_custom_schemes = &CefOnRegisterCustomSchemes;
  app->get_resource_bundle_handler = &CefGetResourceBundleHandler;
  app->get_browser_process_handler = &CefGetBrowserProcessHandler;
  app->get_render_process_handler = &CefGetRenderProcessHandler;
}

TCustomCefApp::TCustomCefApp(TCefApplicationCore* aCefApp) : FCefApp(aCefApp) {
  if (FCefApp == nullptr) return;
  // Each handler once, for the whole process; the getters hand out these.
  FChoice.BrowserProcess = FCefApp->GetMustCreateBrowserProcessHandler();
  FChoice.ResourceBundle = FCefApp->GetMustCreateResourceBundleHandler();
  FChoice.RenderProcess = FCefApp->GetMustCreateRenderProcessHandler();
  if (FChoice.BrowserProcess) FBrowserProcessHandler = NewCustomBrowserProcessHandler(FCefApp);
  if (FChoice.ResourceBundle) FResourceBundleHandler = NewCustomResourceBundleHandler(FCefApp);
  if (FChoice.RenderProcess) FRenderProcessHandler = NewCustomRenderProcessHandler(FCefApp);
}

TCustomCefApp::~TCustomCefApp() { RemoveReferences(); }

void TCustomCefApp::OnBeforeCommandLineProcessing(const QString& aProcessType,
                                                  const TRefPtr<ICefCommandLine>& aCommandLine) {
  if (FCefApp == nullptr) return;
  CefGuarded("TCustomCefApp.OnBeforeCommandLineProcessing", 0, [&] {
    FCefApp->Internal_OnBeforeCommandLineProcessing(aProcessType, aCommandLine);
    return 0;
  });
}

void TCustomCefApp::OnRegisterCustomSchemes(TCefSchemeRegistrarRef& aRegistrar) {
  if (FCefApp == nullptr) return;
  CefGuarded("TCustomCefApp.OnRegisterCustomSchemes", 0, [&] {
    FCefApp->Internal_OnRegisterCustomSchemes(aRegistrar);
    return 0;
  });
}

void TCustomCefApp::GetResourceBundleHandler(TRefPtr<ICefResourceBundleHandler>& aHandler) {
  aHandler = FResourceBundleHandler;
}

void TCustomCefApp::GetBrowserProcessHandler(TRefPtr<ICefBrowserProcessHandler>& aHandler) {
  aHandler = FBrowserProcessHandler;
}

void TCustomCefApp::GetRenderProcessHandler(TRefPtr<ICefRenderProcessHandler>& aHandler) {
  aHandler = FRenderProcessHandler;
}

void TCustomCefApp::RemoveReferences() {
  if (FResourceBundleHandler) FResourceBundleHandler->RemoveReferences();
  if (FBrowserProcessHandler) FBrowserProcessHandler->RemoveReferences();
  if (FRenderProcessHandler) FRenderProcessHandler->RemoveReferences();
  FCefApp = nullptr;
  FResourceBundleHandler.reset();
  FBrowserProcessHandler.reset();
  FRenderProcessHandler.reset();
}
