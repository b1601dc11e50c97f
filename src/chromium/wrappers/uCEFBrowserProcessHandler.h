#pragma once
// The browser-process handler: the global context is ready, a child process is
// about to start, the message pump should run, and which client to use by default.

#include "chromium/wrappers/uCEFAppLink.h"
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFProcessHandlers.h"

// The structure the runtime calls; by default there is no default client.
class TCefBrowserProcessHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefBrowserProcessHandler {
 public:
  TCefBrowserProcessHandlerOwn();
  void GetDefaultClient(TRefPtr<ICefClient>& aClient) override { aClient.reset(); }
};

class TCefCustomBrowserProcessHandler : public TCefBrowserProcessHandlerOwn {
 public:
  // aCefApp is not counted: it must outlive this handler until RemoveReferences.
  explicit TCefCustomBrowserProcessHandler(TCefApplicationCore* aCefApp) : FCefApp(aCefApp) {}
  ~TCefCustomBrowserProcessHandler() override { RemoveReferences(); }
  void OnContextInitialized() override;
  void OnBeforeChildProcessLaunch(const TRefPtr<ICefCommandLine>& aCommandLine) override;
  void OnScheduleMessagePumpWork(std::int64_t aDelayMs) override;
  void GetDefaultClient(TRefPtr<ICefClient>& aClient) override;
  void RemoveReferences() override { FCefApp.RemoveReferences(); }

 private:
  TCefAppLink FCefApp;
};
