#pragma once
// The three handlers the application object hands the runtime for a whole process:
// the browser-process, resource-bundle and render-process handlers. Each forwards to
// the global runtime object and lets go of it when asked (RemoveReferences).
#include "chromium/wrappers/uCEFInterfaces.h"

class TCefApplicationCore;

class ICefBrowserProcessHandler : public virtual ICefBaseRefCounted {
 public:
  virtual void RemoveReferences() = 0;
};

class ICefResourceBundleHandler : public virtual ICefBaseRefCounted {
 public:
  virtual void RemoveReferences() = 0;
};

class ICefRenderProcessHandler : public virtual ICefBaseRefCounted {
 public:
  virtual void RemoveReferences() = 0;
};

// The Custom handlers over the runtime object, which must outlive them until their
// RemoveReferences. Made by the process handlers' own module.
[[nodiscard]] TRefPtr<ICefBrowserProcessHandler> NewCustomBrowserProcessHandler(TCefApplicationCore* aCefApp);
[[nodiscard]] TRefPtr<ICefResourceBundleHandler> NewCustomResourceBundleHandler(TCefApplicationCore* aCefApp);
[[nodiscard]] TRefPtr<ICefRenderProcessHandler> NewCustomRenderProcessHandler(TCefApplicationCore* aCefApp);
