// The runtime's requests that need the user, as its UI thread reports them:
// script dialogs, the leave-page question, file choosers, certificate errors
// and client certificates are kept with their callbacks for the main thread.
// A second script dialog or leave-page question while one waits is answered at
// once (cancelled), so the page's script never waits for an answer that cannot come.
#include "chromium/wrappers/uCEFJsDialogCallback.h"
#include "web/chromium/uHTTPCEFPanel.h"

bool THTTPCEFPanel::JSDialogWaiting(bool aBeforeUnload) {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  return Lock && (aBeforeUnload ? FBeforeUnload : FJSDialog).Waiting();
}

void THTTPCEFPanel::WebBrowserJsdialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aOriginUrl,
                                       TCefJsDialogType aDialogType, const QString& aMessageText,
                                       const QString& aDefaultPromptText,
                                       const TRefPtr<ICefJsDialogCallback>& aCallback, bool& aSuppressMessage,
                                       bool& aHandled) {
  aSuppressMessage = false;
  aHandled = false;
  if (EndingSession()) {
    aSuppressMessage = true;
    return;
  }
  if (FWebBrowser == nullptr || !IsOwnBrowser(aBrowser) || !aCallback) return;
  if (JSDialogWaiting(false)) {
    aHandled = true;
    aCallback->Cont(false, QString());
    return;
  }
  aHandled = StoreJSDialogInfo(aOriginUrl, aDialogType, aMessageText, aDefaultPromptText, aCallback);
}

void THTTPCEFPanel::WebBrowserBeforeUnloadDialog(const TRefPtr<ICefBrowser>& aBrowser, const QString& aMessageText,
                                                 bool aIsReload, const TRefPtr<ICefJsDialogCallback>& aCallback,
                                                 bool& aHandled) {
  aHandled = false;
  if (FWebBrowser == nullptr || !IsOwnBrowser(aBrowser) || !aCallback) return;
  if (JSDialogWaiting(true)) {
    // The page stays: the question already waiting decides.
    aHandled = true;
    aCallback->Cont(false, QString());
    return;
  }
  aHandled = StoreBeforeUnloadInfo(aMessageText, aIsReload, aCallback);
}

void THTTPCEFPanel::WebBrowserResetDialogState() {
  TPanelMutexLock Lock(FBrowserInfoMutex);
  if (!Lock) return;
  FJSDialog.Clear();
  FBeforeUnload.Clear();
}

void THTTPCEFPanel::WebBrowserFileDialog(const TRefPtr<ICefBrowser>& aBrowser, std::uint32_t aMode,
                                         const QString& aTitle, const QString& aDefaultFilePath,
                                         const QStringList& aAcceptFilters,
                                         const TRefPtr<ICefFileDialogCallback>& aCallback, bool& aHandled) {
  aHandled = false;
  if (!aCallback || !aBrowser || EndingSession() || FWebBrowser == nullptr || !IsOwnBrowser(aBrowser)) return;
  aHandled = StoreFileDialogInfo(aMode, aTitle, aDefaultFilePath, aAcceptFilters, aCallback);
}

void THTTPCEFPanel::WebBrowserCertificateError(int aCertError, const QString& aRequestUrl,
                                               const TRefPtr<ICefSslInfo>& aSslInfo,
                                               const TRefPtr<ICefCallback>& aCallback, bool& aHandled) {
  aHandled = false;
  // No lock while the certificate is in doubt.
  PendingTaskLock(false);
  aHandled = StoreCertErrorInfo(aCertError, aRequestUrl, aSslInfo, aCallback);
}

void THTTPCEFPanel::WebBrowserSelectClientCertificate(bool aIsProxy, const QString& aHost, int aPort,
                                                      const TCefX509CertificateArray& aCertificates,
                                                      const TRefPtr<ICefSelectClientCertificateCallback>& aCallback,
                                                      bool& aHandled) {
  aHandled = !aCertificates.empty() && StoreCertSelection(aHost, aPort, aIsProxy, aCertificates, aCallback);
}
