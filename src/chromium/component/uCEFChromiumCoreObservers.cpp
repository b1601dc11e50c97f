// The component's media and DevTools observers meet the runtime at the first
// browser created after them.
#include "chromium/component/uCEFChromiumCore.h"
#include "chromium/component/uCEFDevToolsMessageObserver.h"
#include "chromium/component/uCEFMediaObserver.h"

#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFMediaRouter.h"
#include "chromium/wrappers/uCEFRequestContext.h"

void TChromiumCore::RegisterObservers(TCefBrowserArg aBrowser) {
  TRefPtr<TCustomMediaObserver> media;
  TRefPtr<TCustomDevToolsMessageObserver> devTools;
  {
    const std::lock_guard lock(FHandlersCS);
    if (!FMediaObserverReg) media = FMediaObserver;
    if (!FDevToolsMsgObserverReg) devTools = FDevToolsMsgObserver;
  }
  if ((!media && !devTools) || !aBrowser) return;
  const TRefPtr<ICefBrowserHost> host = aBrowser->GetHost();
  if (!host) return;
  // Registered outside the lock: the runtime may call an observer at once.
  TRefPtr<ICefRegistration> mediaReg;
  if (media) {
    const TRefPtr<ICefRequestContext> context = host->GetRequestContext();
    const TRefPtr<ICefMediaRouter> router = context ? context->GetMediaRouter(nullptr) : TRefPtr<ICefMediaRouter>();
    if (router) mediaReg = router->AddObserver(TRefPtr<ICefBaseRefCounted>(media));
  }
  TRefPtr<ICefRegistration> devToolsReg;
  if (devTools) devToolsReg = host->AddDevToolsMessageObserver(TRefPtr<ICefDevToolsMessageObserver>(devTools));
  const std::lock_guard lock(FHandlersCS);
  // The handlers may have gone meanwhile: then the registrations go at once.
  if (mediaReg && FMediaObserver.get() == media.get() && !FMediaObserverReg) FMediaObserverReg = std::move(mediaReg);
  if (devToolsReg && FDevToolsMsgObserver.get() == devTools.get() && !FDevToolsMsgObserverReg)
    FDevToolsMsgObserverReg = std::move(devToolsReg);
}
