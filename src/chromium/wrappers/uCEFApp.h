#pragma once
// The application structure handed to cef_execute_process and cef_initialize: the
// runtime asks it for the command-line changes, the custom schemes and the three
// process handlers. TCustomCefApp is the one the program makes: it forwards to the
// global runtime object and hands out the handlers that object's predicates ask for.
#include <QString>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFCommandLine.h"
#include "chromium/wrappers/uCEFProcessHandlers.h"
#include "platform/runtimes/chromium/capi/cef_app.h"

class TCefApplicationCore;
class TCefSchemeRegistrarRef;

class TCefAppOwn : public TCefBaseRefCountedOwn {
 public:
  // The structure with one reference for the runtime.
  [[nodiscard]] cef_app_t* Give() { return reinterpret_cast<cef_app_t*>(Wrap()); }

  virtual void OnBeforeCommandLineProcessing(const QString& aProcessType,
                                             const TRefPtr<ICefCommandLine>& aCommandLine) = 0;
  virtual void OnRegisterCustomSchemes(TCefSchemeRegistrarRef& aRegistrar) = 0;
  virtual void GetResourceBundleHandler(TRefPtr<ICefResourceBundleHandler>& aHandler) = 0;
  virtual void GetBrowserProcessHandler(TRefPtr<ICefBrowserProcessHandler>& aHandler) = 0;
  virtual void GetRenderProcessHandler(TRefPtr<ICefRenderProcessHandler>& aHandler) = 0;
  // Lets go of the runtime object and the handlers.
  virtual void RemoveReferences() = 0;

 protected:
  TCefAppOwn();
};

// Which handlers the runtime object's predicates asked for when the app was made.
struct TCefAppHandlerChoice {
  bool BrowserProcess = false;
  bool ResourceBundle = false;
  bool RenderProcess = false;
};

class TCustomCefApp : public TCefAppOwn {
 public:
  // aCefApp is not owned: it must outlive this object until RemoveReferences.
  explicit TCustomCefApp(TCefApplicationCore* aCefApp);
  ~TCustomCefApp() override;

  void OnBeforeCommandLineProcessing(const QString& aProcessType,
                                     const TRefPtr<ICefCommandLine>& aCommandLine) override;
  void OnRegisterCustomSchemes(TCefSchemeRegistrarRef& aRegistrar) override;
  void GetResourceBundleHandler(TRefPtr<ICefResourceBundleHandler>& aHandler) override;
  void GetBrowserProcessHandler(TRefPtr<ICefBrowserProcessHandler>& aHandler) override;
  void GetRenderProcessHandler(TRefPtr<ICefRenderProcessHandler>& aHandler) override;
  void RemoveReferences() override;

  [[nodiscard]] const TCefAppHandlerChoice& HandlerChoice() const { return FChoice; }

 private:
  // Written only by the constructor and RemoveReferences (before the runtime gets
  // the structure and after it is done with the start).
  TCefApplicationCore* FCefApp;
  TCefAppHandlerChoice FChoice;
  TRefPtr<ICefResourceBundleHandler> FResourceBundleHandler;
  TRefPtr<ICefBrowserProcessHandler> FBrowserProcessHandler;
  TRefPtr<ICefRenderProcessHandler> FRenderProcessHandler;
};
