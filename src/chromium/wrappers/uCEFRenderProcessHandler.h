#pragma once
// The render-process handler: in each render process the script engine is ready,
// browsers come and go, script contexts are made and released, an uncaught script
// exception, the focused node, a message from another process, and the load
// handler the render process uses.
#include <mutex>

#include "chromium/wrappers/uCEFAppLink.h"
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFProcessHandlers.h"

// The structure the runtime calls; by default no load handler and no message taken.
class TCefRenderProcessHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefRenderProcessHandler {
 public:
  TCefRenderProcessHandlerOwn();
  void GetLoadHandler(TRefPtr<ICefLoadHandler>& aLoadHandler) override { aLoadHandler.reset(); }
  bool OnProcessMessageReceived(const TRefPtr<ICefBrowser>&, const TRefPtr<ICefFrame>&, TCefProcessId,
                                const TRefPtr<ICefProcessMessage>&) override {
    return false;
  }
};

class TCefCustomRenderProcessHandler : public TCefRenderProcessHandlerOwn {
 public:
  // aCefApp is not counted: it must outlive this handler until RemoveReferences.
  // Makes the render-process load handler when the global object asks for one.
  explicit TCefCustomRenderProcessHandler(TCefApplicationCore* aCefApp);
  ~TCefCustomRenderProcessHandler() override { RemoveReferences(); }
  void OnWebKitInitialized() override;
  void OnBrowserCreated(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDictionaryValue>& aExtraInfo) override;
  void OnBrowserDestroyed(const TRefPtr<ICefBrowser>& aBrowser) override;
  void GetLoadHandler(TRefPtr<ICefLoadHandler>& aLoadHandler) override;
  void OnContextCreated(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                        const TRefPtr<ICefv8Context>& aContext) override;
  void OnContextReleased(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                         const TRefPtr<ICefv8Context>& aContext) override;
  void OnUncaughtException(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                           const TRefPtr<ICefv8Context>& aContext, const TRefPtr<ICefV8Exception>& aException,
                           const TRefPtr<ICefV8StackTrace>& aStackTrace) override;
  void OnFocusedNodeChanged(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                            const TRefPtr<ICefDomNode>& aNode) override;
  bool OnProcessMessageReceived(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefFrame>& aFrame,
                                TCefProcessId aSourceProcess, const TRefPtr<ICefProcessMessage>& aMessage) override;
  void RemoveReferences() override;

 private:
  TCefAppLink FCefApp;
  // Guards FLoadHandler: the runtime asks for it on its threads while
  // RemoveReferences may drop it.
  std::mutex FLoadHandlerLock;
  TRefPtr<ICefLoadHandler> FLoadHandler;
};
