#pragma once
// The script-dialog handler: a page asks for an alert, a confirmation, a prompt,
// or whether to leave it. The Own object lets the runtime decide; the Custom one
// hands each request to the browser component, which answers later through the
// kept callback.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFClientInterfaces.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class TCefJsDialogHandlerOwn : public TCefBaseRefCountedOwn, public virtual ICefJsDialogHandler {
 public:
  TCefJsDialogHandlerOwn();
  bool OnJsdialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl, TCefJsDialogType aDialogType,
                  const QString& aMessageText, const QString& aDefaultPromptText,
                  const TRefPtr<ICefJsDialogCallback>& aCallback, bool& aSuppressMessage) override;
  bool OnBeforeUnloadDialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aMessageText, bool aIsReload,
                            const TRefPtr<ICefJsDialogCallback>& aCallback) override;
  void OnResetDialogState(const TRefPtr<ICefBrowser>& aBrowser) override;
  void OnDialogClosed(const TRefPtr<ICefBrowser>& aBrowser) override;
  void RemoveReferences() override {}
};

// The Own answers once the component is gone or RemoveReferences ran; the
// suppress flag then reads false. Nothing is caught here: the static functions
// report at the runtime's edge.
class TCustomJsDialogHandler : public TCefJsDialogHandlerOwn {
 public:
  explicit TCustomJsDialogHandler(TCefEventsCellRef aEvents);
  bool OnJsdialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl, TCefJsDialogType aDialogType,
                  const QString& aMessageText, const QString& aDefaultPromptText,
                  const TRefPtr<ICefJsDialogCallback>& aCallback, bool& aSuppressMessage) override;
  bool OnBeforeUnloadDialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aMessageText, bool aIsReload,
                            const TRefPtr<ICefJsDialogCallback>& aCallback) override;
  void OnResetDialogState(const TRefPtr<ICefBrowser>& aBrowser) override;
  void OnDialogClosed(const TRefPtr<ICefBrowser>& aBrowser) override;
  void RemoveReferences() override { FEvents.RemoveReferences(); }

 private:
  TCefEventsLink FEvents;
};
