#pragma once
// The three handlers the application object hands the runtime for a whole process:
// the browser-process, resource-bundle and render-process handlers. Each forwards to
// the global runtime object and lets go of it when asked (RemoveReferences).
#include <cstddef>
#include <cstdint>

#include <QString>

#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"

class TCefApplicationCore;
class ICefBrowser;
class ICefClient;
class ICefCommandLine;
class ICefDictionaryValue;
class ICefDomNode;
class ICefFrame;
class ICefLoadHandler;
class ICefProcessMessage;
class ICefv8Context;
class ICefV8Exception;
class ICefV8StackTrace;

class ICefBrowserProcessHandler : public virtual ICefBaseRefCounted {
 public:
  virtual void OnContextInitialized() = 0;
  virtual void OnBeforeChildProcessLaunch(const TRefPtr<ICefCommandLine>& aCommandLine) = 0;
  virtual void OnScheduleMessagePumpWork(std::int64_t aDelayMs) = 0;
  virtual void GetDefaultClient(TRefPtr<ICefClient>& aClient) = 0;
  virtual void RemoveReferences() = 0;
};

class ICefResourceBundleHandler : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual bool GetLocalizedString(int aStringId, QString& aStringVal) = 0;
  // aData and aDataSize are the runtime's own variables.
  [[nodiscard]] virtual bool GetDataResource(int aResourceId, void*& aData, std::size_t& aDataSize) = 0;
  [[nodiscard]] virtual bool GetDataResourceForScale(int aResourceId, int aScaleFactor, void*& aData,
                                                     std::size_t& aDataSize) = 0;
  virtual void RemoveReferences() = 0;
};

class ICefRenderProcessHandler : public virtual ICefBaseRefCounted {
 public:
  virtual void OnWebKitInitialized() = 0;
  virtual void OnBrowserCreated(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDictionaryValue>& aExtraInfo) = 0;
  virtual void OnBrowserDestroyed(const TRefPtr<ICefBrowser>& aBrowser) = 0;
  virtual void GetLoadHandler(TRefPtr<ICefLoadHandler>& aLoadHandler) = 0;
  virtual void OnContextCreated(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                const TRefPtr<ICefv8Context>& aContext) = 0;
  virtual void OnContextReleased(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                 const TRefPtr<ICefv8Context>& aContext) = 0;
  virtual void OnUncaughtException(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                   const TRefPtr<ICefv8Context>& aContext, const TRefPtr<ICefV8Exception>& aException,
                                   const TRefPtr<ICefV8StackTrace>& aStackTrace) = 0;
  virtual void OnFocusedNodeChanged(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                    const TRefPtr<ICefDomNode>& aNode) = 0;
  // True when the message was handled.
  [[nodiscard]] virtual bool OnProcessMessageReceived(const TRefPtr<ICefBrowser>& aBrowser,
                                                      const TRefPtr<ICefFrame>& aFrame, TCefProcessId aSourceProcess,
                                                      const TRefPtr<ICefProcessMessage>& aMessage) = 0;
  virtual void RemoveReferences() = 0;
};

// The Custom handlers over the runtime object, which must outlive them until their
// RemoveReferences. Made by the process handlers' own module.
[[nodiscard]] TRefPtr<ICefBrowserProcessHandler> NewCustomBrowserProcessHandler(TCefApplicationCore* aCefApp);
[[nodiscard]] TRefPtr<ICefResourceBundleHandler> NewCustomResourceBundleHandler(TCefApplicationCore* aCefApp);
[[nodiscard]] TRefPtr<ICefRenderProcessHandler> NewCustomRenderProcessHandler(TCefApplicationCore* aCefApp);
