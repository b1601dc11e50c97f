#pragma once
// The client the runtime asks, aspect by aspect, for the handler of each family of
// callbacks, and that receives the render processes' messages. The handlers are
// the families' Custom objects; the client only hands them out and, through
// RemoveReferences, tells each to forget the browser component.
#include "chromium/wrappers/uCEFChromiumEvents.h"
#include "chromium/wrappers/uCEFInterfaces.h"
#include "chromium/wrappers/uCEFTypes.h"

class ICefBrowser;
class ICefFrame;
class ICefProcessMessage;

class ICefAudioHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefAudioHandler() = default;
};

class ICefCommandHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefCommandHandler() = default;
};

class ICefContextMenuHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefContextMenuHandler() = default;
};

class ICefDialogHandler : public virtual ICefBaseRefCounted {
 public:
  // True keeps aCallback and answers through it, now or later.
  [[nodiscard]] virtual bool OnFileDialog(const TRefPtr<ICefBrowser>& aBrowser, std::uint32_t aMode,
                                          const QString& aTitle, const QString& aDefaultFilePath,
                                          const QStringList& aAcceptFilters,
                                          const TRefPtr<ICefFileDialogCallback>& aCallback) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefDialogHandler() = default;
};

class ICefDisplayHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefDisplayHandler() = default;
};

class ICefDownloadHandler : public virtual ICefBaseRefCounted {
 public:
  // True lets the download happen.
  [[nodiscard]] virtual bool CanDownload(const TRefPtr<ICefBrowser>& aBrowser, const QString& aUrl,
                                         const QString& aRequestMethod) = 0;
  // The download goes on only once aCallback's Cont is called, now or later.
  virtual void OnBeforeDownload(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDownloadItem>& aDownloadItem,
                                const QString& aSuggestedName,
                                const TRefPtr<ICefBeforeDownloadCallback>& aCallback) = 0;
  virtual void OnDownloadUpdated(const TRefPtr<ICefBrowser>& aBrowser, const TRefPtr<ICefDownloadItem>& aDownloadItem,
                                 const std::shared_ptr<ICefDownloadItemCallback>& aCallback) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefDownloadHandler() = default;
};

class ICefDragHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefDragHandler() = default;
};

class ICefFindHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefFindHandler() = default;
};

class ICefFocusHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefFocusHandler() = default;
};

class ICefFrameHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefFrameHandler() = default;
};

class ICefJsDialogHandler : public virtual ICefBaseRefCounted {
 public:
  // True keeps aCallback and answers through it, now or later; false with
  // aSuppressMessage true drops the dialog.
  [[nodiscard]] virtual bool OnJsdialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl,
                                        TCefJsDialogType aDialogType, const QString& aMessageText,
                                        const QString& aDefaultPromptText,
                                        const TRefPtr<ICefJsDialogCallback>& aCallback, bool& aSuppressMessage) = 0;
  // True keeps aCallback and answers through it, now or later.
  [[nodiscard]] virtual bool OnBeforeUnloadDialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aMessageText,
                                                  bool aIsReload, const TRefPtr<ICefJsDialogCallback>& aCallback) = 0;
  virtual void OnResetDialogState(const TRefPtr<ICefBrowser>& aBrowser) = 0;
  virtual void OnDialogClosed(const TRefPtr<ICefBrowser>& aBrowser) = 0;
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefJsDialogHandler() = default;
};

class ICefKeyboardHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefKeyboardHandler() = default;
};

class ICefLifeSpanHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefLifeSpanHandler() = default;
};

class ICefLoadHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefLoadHandler() = default;
};

class ICefPrintHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefPrintHandler() = default;
};

class ICefRenderHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefRenderHandler() = default;
};

class ICefRequestHandler : public virtual ICefBaseRefCounted {
 public:
  // Forget the browser component: from now on every callback gives its default.
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefRequestHandler() = default;
};

class ICefClient : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual TRefPtr<ICefAudioHandler> GetAudioHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefCommandHandler> GetCommandHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefContextMenuHandler> GetContextMenuHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDialogHandler> GetDialogHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDisplayHandler> GetDisplayHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDownloadHandler> GetDownloadHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefDragHandler> GetDragHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefFindHandler> GetFindHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefFocusHandler> GetFocusHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefFrameHandler> GetFrameHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefJsDialogHandler> GetJsdialogHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefKeyboardHandler> GetKeyboardHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefLifeSpanHandler> GetLifeSpanHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefLoadHandler> GetLoadHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefPrintHandler> GetPrintHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefRenderHandler> GetRenderHandler() = 0;
  [[nodiscard]] virtual TRefPtr<ICefRequestHandler> GetRequestHandler() = 0;
  // True when the message was handled.
  [[nodiscard]] virtual bool OnProcessMessageReceived(const TRefPtr<ICefBrowser>& aBrowser,
                                                      const TRefPtr<ICefFrame>& aFrame, TCefProcessId aSourceProcess,
                                                      const TRefPtr<ICefProcessMessage>& aMessage) = 0;
  virtual void RemoveReferences() = 0;

 protected:
  ~ICefClient() = default;
};
