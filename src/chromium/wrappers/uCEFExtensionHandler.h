/*
 * Splits the handler into an interface, a template of ready answers and the classes built on them.
 * The template takes its reference counting base as a parameter, so one set of answers serves both
 * the handlers the program implements and the wrappers around a pointer from the runtime.
 * TCustomExtensionHandler overrides the whole set of calls and holds a link to an events object,
 * given at construction and cut by RemoveReferences. Results travel back by return value or
 * through non-const references that the caller reads after the call.
 */
#pragma once
// The extension handler: what becomes of an extension (loaded, unloaded, failed),
// the browsers it asks for, and the resources it asks for. The Custom form answers
// through the browser component.
#include <QString>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFEventsCell.h"
#include "chromium/wrappers/uCEFTypes.h"
#include "platform/runtimes/chromium/capi/cef_extension.h"

class ICefBrowser;
class ICefClient;
class ICefExtension;
class ICefGetExtensionResourceCallback;

// Virtual inheritance keeps one ICefBaseRefCounted in an object even where several virtual paths
// lead to it. The protected destructor stops outside code from deleting a handler through this
// type; its lifetime belongs to the reference count.
class ICefExtensionHandler : public virtual ICefBaseRefCounted {
 public:
  virtual void OnExtensionLoadFailed(cef_errorcode_t aResult) = 0;
  virtual void OnExtensionLoaded(const TRefPtr<ICefExtension>& aExtension) = 0;
  virtual void OnExtensionUnloaded(const TRefPtr<ICefExtension>& aExtension) = 0;
  // True cancels the browser; aClient may be replaced or cleared.
  [[nodiscard]] virtual bool OnBeforeBackgroundBrowser(const TRefPtr<ICefExtension>& aExtension, const QString& aUrl,
                                                       TRefPtr<ICefClient>& aClient,
                                                       TCefBrowserSettings& aSettings) = 0;
  // True cancels here too. aWindowInfo, aClient and aSettings are in-out: an override changes them
  // in place, and leaving them alone keeps what the caller proposed.
  [[nodiscard]] virtual bool OnBeforeBrowser(const TRefPtr<ICefExtension>& aExtension,
                                             const TRefPtr<ICefBrowser>& aBrowser,
                                             const TRefPtr<ICefBrowser>& aActiveBrowser, int aIndex,
                                             const QString& aUrl, bool aActive, TCefWindowInfo& aWindowInfo,
                                             TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings) = 0;
  // The answer comes back only through aRsltBrowser. An override that assigns nothing leaves the
  // caller's value there, so the caller has to clear it first if null is to mean no browser.
  virtual void GetActiveBrowser(const TRefPtr<ICefExtension>& aExtension, const TRefPtr<ICefBrowser>& aBrowser,
                                bool aIncludeIncognito, TRefPtr<ICefBrowser>& aRsltBrowser) = 0;
  [[nodiscard]] virtual bool CanAccessBrowser(const TRefPtr<ICefExtension>& aExtension,
                                              const TRefPtr<ICefBrowser>& aBrowser, bool aIncludeIncognito,
                                              const TRefPtr<ICefBrowser>& aTargetBrowser) = 0;
  // True when the handler answers later through aCallback.
  [[nodiscard]] virtual bool GetExtensionResource(const TRefPtr<ICefExtension>& aExtension,
                                                  const TRefPtr<ICefBrowser>& aBrowser, const QString& aFile,
                                                  const TRefPtr<ICefGetExtensionResourceCallback>& aCallback) = 0;
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefExtensionHandler() = default;
};

// The defaults: allow every browser, give no active browser, allow access, serve no
// resource.
template <class TBase>
class TCefExtensionHandlerDefaults : public TBase, public virtual ICefExtensionHandler {
 public:
  using TBase::TBase;
  void OnExtensionLoadFailed(cef_errorcode_t) override {}
  void OnExtensionLoaded(const TRefPtr<ICefExtension>&) override {}
  void OnExtensionUnloaded(const TRefPtr<ICefExtension>&) override {}
  bool OnBeforeBackgroundBrowser(const TRefPtr<ICefExtension>&, const QString&, TRefPtr<ICefClient>&,
                                 TCefBrowserSettings&) override {
    return false;
  }
  bool OnBeforeBrowser(const TRefPtr<ICefExtension>&, const TRefPtr<ICefBrowser>&, const TRefPtr<ICefBrowser>&, int,
                       const QString&, bool, TCefWindowInfo&, TRefPtr<ICefClient>&, TCefBrowserSettings&) override {
    return false;
  }
  void GetActiveBrowser(const TRefPtr<ICefExtension>&, const TRefPtr<ICefBrowser>&, bool,
                        TRefPtr<ICefBrowser>&) override {}
  bool CanAccessBrowser(const TRefPtr<ICefExtension>&, const TRefPtr<ICefBrowser>&, bool,
                        const TRefPtr<ICefBrowser>&) override {
    return true;
  }
  // False says that no answer will come through aCallback, so it is not stored. An override
  // returning true must hold a reference to it and later call Cont or Cancel.
  bool GetExtensionResource(const TRefPtr<ICefExtension>&, const TRefPtr<ICefBrowser>&, const QString&,
                            const TRefPtr<ICefGetExtensionResourceCallback>&) override {
    return false;
  }
  void RemoveReferences() override {}
};

class TCefExtensionHandlerOwn : public TCefExtensionHandlerDefaults<TCefBaseRefCountedOwn> {
 public:
  TCefExtensionHandlerOwn();
};

class TCustomExtensionHandler : public TCefExtensionHandlerOwn {
 public:
  // aEvents is taken by value, so the handler has a reference of its own to move into the link.
  explicit TCustomExtensionHandler(TCefEventsCellRef aEvents) : FEvents(std::move(aEvents)) {}
  // Cuts the link even when nobody called RemoveReferences earlier, so that call can run twice on
  // one object and has to bear it. Inside a destructor the virtual call resolves to this class's
  // version: an override in a further derived class would not run from here.
  ~TCustomExtensionHandler() override { RemoveReferences(); }
  void OnExtensionLoadFailed(cef_errorcode_t aResult) override;
  void OnExtensionLoaded(const TRefPtr<ICefExtension>& aExtension) override;
  void OnExtensionUnloaded(const TRefPtr<ICefExtension>& aExtension) override;
  bool OnBeforeBackgroundBrowser(const TRefPtr<ICefExtension>& aExtension, const QString& aUrl,
                                 TRefPtr<ICefClient>& aClient, TCefBrowserSettings& aSettings) override;
  bool OnBeforeBrowser(const TRefPtr<ICefExtension>& aExtension, const TRefPtr<ICefBrowser>& aBrowser,
                       const TRefPtr<ICefBrowser>& aActiveBrowser, int aIndex, const QString& aUrl, bool aActive,
                       TCefWindowInfo& aWindowInfo, TRefPtr<ICefClient>& aClient,
                       TCefBrowserSettings& aSettings) override;
  void GetActiveBrowser(const TRefPtr<ICefExtension>& aExtension, const TRefPtr<ICefBrowser>& aBrowser,
                        bool aIncludeIncognito, TRefPtr<ICefBrowser>& aRsltBrowser) override;
  bool CanAccessBrowser(const TRefPtr<ICefExtension>& aExtension, const TRefPtr<ICefBrowser>& aBrowser,
                        bool aIncludeIncognito, const TRefPtr<ICefBrowser>& aTargetBrowser) override;
  bool GetExtensionResource(const TRefPtr<ICefExtension>& aExtension, const TRefPtr<ICefBrowser>& aBrowser,
                            const QString& aFile, const TRefPtr<ICefGetExtensionResourceCallback>& aCallback) override;
  void RemoveReferences() override { FEvents.RemoveReferences(); }

 private:
  TCefEventsLink FEvents;
};

// A handler the runtime hands back (an extension's GetHandler): it answers the
// defaults and never calls the runtime.
class TCefExtensionHandlerRef : public TCefExtensionHandlerDefaults<TCefBaseRefCountedRef> {
 public:
  // Works through the inherited constructors: the template's using TBase::TBase passes aData on to
  // TCefBaseRefCountedRef. ICefExtensionHandler is a virtual base, so this class
  // default-constructs it itself.
  explicit TCefExtensionHandlerRef(void* aData) : TCefExtensionHandlerDefaults(aData) {}
  [[nodiscard]] static TRefPtr<ICefExtensionHandler> UnWrap(void* aData);
};
