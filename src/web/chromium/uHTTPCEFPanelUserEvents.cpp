// The browser component's events of the page's dialogs, menu, keys and display,
// each handed to the panel's handler.
#include "chromium/component/ui/uCEFChromium.h"
#include "web/chromium/uHTTPCEFPanel.h"

// Connects the browser component's events to the panel's handlers with lambdas that only forward.
// FWebBrowser is dereferenced at once, so it must exist before this runs. The lambdas hold a bare
// this, which does not keep the panel alive, so no event may arrive once the panel is gone. No
// lambda writes an aResult, aHandled or similar flag itself: if the handler leaves it alone, the
// value the component set beforehand stands.
void THTTPCEFPanel::AssignDialogMenuKeyEvents() {
  TChromium& B = *FWebBrowser;
  // There is no result flag here. The answer goes through aCallback, whose TRefPtr lets a handler
  // hold it beyond the event.
  B.OnBeforeDownload = [this](TChromiumCore&, TCefBrowserArg, const TRefPtr<ICefDownloadItem>& aItem,
                              const QString& aSuggestedName, const TRefPtr<ICefBeforeDownloadCallback>& aCallback) {
    WebBrowserBeforeDownload(aItem, aSuggestedName, aCallback);
  };
  // CEF raises this repeatedly for one download, so the handler has to cope with repeats of the
  // same item.
  B.OnDownloadUpdated = [this](TChromiumCore&, TCefBrowserArg, const TRefPtr<ICefDownloadItem>& aItem,
                               const std::shared_ptr<ICefDownloadItemCallback>& aCallback) {
    WebBrowserDownloadUpdated(aItem, aCallback);
  };
  // aIsProxy tells whether aHost and aPort name a proxy or the server itself. The text after the
  // realm is left unnamed and does not reach the handler.
  B.OnGetAuthCredentials = [this](TChromiumCore&, TCefBrowserArg, const QString& aOriginUrl, bool aIsProxy,
                                  const QString& aHost, int aPort, const QString& aRealm, const QString&,
                                  const std::shared_ptr<ICefAuthCallback>& aCallback, bool& aResult) {
    WebBrowserGetAuthCredentials(aOriginUrl, aIsProxy, aHost, aPort, aRealm, aCallback, aResult);
  };
  // aResult and aCallback belong together: true promises an answer through aCallback, while false
  // makes CEF cancel the request at once.
  B.OnCertificateError = [this](TChromiumCore&, TCefBrowserArg, int aCertError, const QString& aRequestUrl,
                                const TRefPtr<ICefSslInfo>& aSslInfo, const TRefPtr<ICefCallback>& aCallback,
                                bool& aResult) {
    WebBrowserCertificateError(aCertError, aRequestUrl, aSslInfo, aCallback, aResult);
  };
  // The separate certificate count is not passed on, so the handler has to take the number from
  // aCertificates.
  B.OnSelectClientCertificate = [this](TChromiumCore&, TCefBrowserArg, bool aIsProxy, const QString& aHost,
                                       int aPort, std::size_t, const TCefX509CertificateArray& aCertificates,
                                       const TRefPtr<ICefSelectClientCertificateCallback>& aCallback,
                                       bool& aResult) {
    WebBrowserSelectClientCertificate(aIsProxy, aHost, aPort, aCertificates, aCallback, aResult);
  };
  // Carries two separate answers: aResult says that the handler deals with the dialog,
  // aSuppressMessage that the message is to be dropped without one.
  B.OnJsdialog = [this](TChromiumCore&, TCefBrowserArg aBrowser, const QString& aOriginUrl,
                        TCefJsDialogType aDialogType, const QString& aMessageText,
                        const QString& aDefaultPromptText, const TRefPtr<ICefJsDialogCallback>& aCallback,
                        bool& aSuppressMessage, bool& aResult) {
    WebBrowserJsdialog(aBrowser, aOriginUrl, aDialogType, aMessageText, aDefaultPromptText, aCallback,
                       aSuppressMessage, aResult);
  };
  // Answered through the same callback type as the script dialogs. aIsReload tells a reload from
  // leaving the page.
  B.OnBeforeUnloadDialog = [this](TChromiumCore&, TCefBrowserArg aBrowser, const QString& aMessageText,
                                  bool aIsReload, const TRefPtr<ICefJsDialogCallback>& aCallback, bool& aResult) {
    WebBrowserBeforeUnloadDialog(aBrowser, aMessageText, aIsReload, aCallback, aResult);
  };
  // No dialog is named here, so the handler must know from the panel's own state what to reset.
  B.OnResetDialogState = [this](TChromiumCore&, TCefBrowserArg) { WebBrowserResetDialogState(); };
  // aMode stays a plain number, so its interpretation is left to the handler.
  B.OnFileDialog = [this](TChromiumCore&, TCefBrowserArg aBrowser, std::uint32_t aMode, const QString& aTitle,
                          const QString& aDefaultFilePath, const QStringList& aAcceptFilters,
                          const TRefPtr<ICefFileDialogCallback>& aCallback, bool& aResult) {
    WebBrowserFileDialog(aBrowser, aMode, aTitle, aDefaultFilePath, aAcceptFilters, aCallback, aResult);
  };
  // The handler edits aModel in place before CEF shows the menu. Neither aParams nor aModel may be
  // kept after the event.
  B.OnBeforeContextMenu = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg,
                                 const TRefPtr<ICefContextMenuParams>& aParams,
                                 const TRefPtr<ICefMenuModel>& aModel) {
    WebBrowserBeforeContextMenu(aParams, aModel);
  };
  // Neither the frame nor the unnamed number reaches the handler. With aResult false CEF carries
  // out its own action for the command.
  B.OnContextMenuCommand = [this](TChromiumCore&, TCefBrowserArg, TCefFrameArg,
                                  const TRefPtr<ICefContextMenuParams>& aParams, int aCommandId, std::uint32_t,
                                  bool& aResult) { WebBrowserContextMenuCommand(aParams, aCommandId, aResult); };
  // Comes before the page sees the key, whereas OnKeyEvent follows once the page has left it
  // unused. The system's event handle is passed on only there.
  B.OnPreKeyEvent = [this](TChromiumCore&, TCefBrowserArg, const TCefKeyEvent* aEvent, TCefEventHandle,
                           bool& aIsKeyboardShortcut, bool& aResult) {
    WebBrowserPreKeyEvent(aEvent, aIsKeyboardShortcut, aResult);
  };
  B.OnKeyEvent = [this](TChromiumCore&, TCefBrowserArg, const TCefKeyEvent* aEvent, TCefEventHandle aOsEvent,
                        bool& aResult) { WebBrowserKeyEvent(aEvent, aOsEvent, aResult); };
  // One search can report several times, and only aFinalUpdate marks its last report. The match
  // rectangle is dropped.
  B.OnFindResult = [this](TChromiumCore&, TCefBrowserArg, int aIdentifier, int aCount, const TCefRect*,
                          int aActiveMatchOrdinal, bool aFinalUpdate) {
    WebBrowserFindResult(aIdentifier, aCount, aActiveMatchOrdinal, aFinalUpdate);
  };
  B.OnZoomPctAvailable = [this](TChromiumCore&, double aZoomPct) { WebBrowserZoomPctAvailable(aZoomPct); };
  // Only the cursor's type is passed on, so a page's own cursor picture is not available to the
  // handler.
  B.OnCursorChange = [this](TChromiumCore&, TCefBrowserArg, TCefCursorHandle, TCefCursorType aCursorType,
                            const TCefCursorInfo*, bool& aResult) { WebBrowserCursorChange(aCursorType, aResult); };
  B.OnFullScreenModeChange = [this](TChromiumCore&, TCefBrowserArg, bool aFullscreen) {
    WebBrowserFullScreenModeChange(aFullscreen);
  };
  // The picture's address is left unnamed, so the handler cannot tell by it which download has
  // ended. CEF gives no image when the download failed.
  B.OnDownloadImageFinished = [this](TChromiumCore&, const QString&, int aHttpStatusCode,
                                     const TRefPtr<ICefImage>& aImage) {
    WebBrowserDownloadImageFinished(aHttpStatusCode, aImage);
  };
  B.OnPdfPrintFinished = [this](TChromiumCore&, bool aSuccess) { WebBrowserPdfPrintFinished(aSuccess); };
  // Runs once for each visited history entry, with aIndex counting from 0 up to aTotal - 1.
  // aResult decides whether the visit goes on.
  B.OnNavigationVisitorResultAvailable = [this](TChromiumCore&, const TRefPtr<ICefNavigationEntry>& aEntry, bool,
                                                int aIndex, int aTotal, bool& aResult) {
    WebBrowserNavigationVisitorResultAvailable(aEntry, aIndex, aTotal, aResult);
  };
  // aMessage is not const, so the handler can change it in place besides setting aHandled.
  B.OnRenderCompMsg = [this](TChromiumCore&, TMessage& aMessage, bool& aHandled) {
    WebBrowserRenderCompMsg(aMessage, aHandled);
  };
}
