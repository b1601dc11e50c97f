/*
 * Turns each call of the events interface into a line of text that a test can compare. An override
 * changes its arguments to strings with the Arg overloads, hands them to Record under its own
 * name, and converts the returned QVariant where the interface wants a result. Reference
 * parameters are logged with the value they came in with and are not written, so the caller keeps
 * what it passed. Only text is stored, so no browser, frame or callback is kept alive by the log.
 * The shared state sits behind FLock, so a test can read it while calls arrive on other threads.
 */
#pragma once
// A recording browser component for the binding's tests: every call of the events
// interface is logged with its arguments and the thread it came on; a result is
// what the test scripted for that operation (false, 0 or empty otherwise), the
// MustCreate answers included. A hook runs inside each call before it answers, so
// a test can throw from a forward or hold it on its thread.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "chromium/wrappers/uCEFChromiumEvents.h"

// One logged call. It holds copies only, so it can be read after the objects that were passed to
// the call are gone.
struct TChromiumEventCall {
  // The method's name as the override spells it, which is also the key for Answer and CountOf.
  QString Name;
  // One text for each parameter, in the order of the signature; a method without parameters leaves
  // the list empty.
  QStringList Arguments;
  // The thread Record ran on, for a test to compare with its own std::this_thread::get_id().
  std::thread::id Thread;
};

// Scripting works by method name: Answer("DoClose", true) makes later DoClose calls return true
// and leaves the others as they were. A name that matches no method is stored without effect, so a
// misspelt key shows only as an unscripted result.
class TRecordingChromiumEvents : public IChromiumEvents {
 public:
  // The answer of every later call of aOperation.
  void Answer(const QString& aOperation, const QVariant& aValue);
  // Runs inside every call, after it was logged and before it answers.
  void SetHook(std::function<void(const QString& aOperation)> aHook);
  // Returns a copy made under the lock. Calls that arrive afterwards are not in it, so a test that
  // waits for something must ask again.
  [[nodiscard]] std::vector<TChromiumEventCall> Calls() const;
  // Counts exact, case-sensitive matches since the last ClearCalls; a name that was not called
  // gives 0.
  [[nodiscard]] int CountOf(const QString& aOperation) const;
  // Empties the log only: scripted answers and the hook stay in force, so a test can clear between
  // two phases without setting up again.
  void ClearCalls();

  // The settings are logged as "record" and left as they came, so the caller goes on with its own
  // defaults.
  void FillBrowserSettings(TCefBrowserSettings& aSettings) override { Record("FillBrowserSettings", {Arg(aSettings)}); }
  // TMessageKeepingEvents calls this after it has kept the arguments. The log shows only that a
  // message was there, not its name or content, so a test that needs those must use the derived
  // class.
  bool DoProcessMessageReceived(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                TCefProcessId sourceProcess, const TRefPtr<ICefProcessMessage>& message) override {
    return Record("DoProcessMessageReceived", {Arg(browser), Arg(frame), Arg(sourceProcess), Arg(message)}).toBool();
  }
  // The three flags keep their order: a page that starts to load with no history logs "set",
  // "true", "false", "false".
  void DoLoadingStateChange(const TRefPtr<ICefBrowser>& browser, bool isLoading, bool canGoBack,
                            bool canGoForward) override {
    Record("DoLoadingStateChange", {Arg(browser), Arg(isLoading), Arg(canGoBack), Arg(canGoForward)});
  }
  // The transition type is logged as one decimal number, so flags that are combined in it appear
  // as a single sum and not by name.
  void DoLoadStart(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                   std::uint32_t transitionType) override {
    Record("DoLoadStart", {Arg(browser), Arg(frame), Arg(transitionType)});
  }
  // The status is plain decimal: a missing page in a live frame logs "set", "set", "404".
  void DoLoadEnd(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame, int httpStatusCode) override {
    Record("DoLoadEnd", {Arg(browser), Arg(frame), Arg(httpStatusCode)});
  }
  // Error codes keep their sign, so -3 is logged as "-3"; the text and the address follow
  // unchanged, and an empty one stays as an empty entry, so the positions do not shift.
  void DoLoadError(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame, int errorCode,
                   const QString& errorText, const QString& failedUrl) override {
    Record("DoLoadError", {Arg(browser), Arg(frame), Arg(errorCode), Arg(errorText), Arg(failedUrl)});
  }
  void DoTakeFocus(const TRefPtr<ICefBrowser>& browser, bool next) override {
    Record("DoTakeFocus", {Arg(browser), Arg(next)});
  }
  // The source is an enumeration and is logged as its number, so a test compares with the numeric
  // value and not with the enumerator's name.
  bool DoSetFocus(const TRefPtr<ICefBrowser>& browser, TCefFocusSource source) override {
    return Record("DoSetFocus", {Arg(browser), Arg(source)}).toBool();
  }
  void DoGotFocus(const TRefPtr<ICefBrowser>& browser) override { Record("DoGotFocus", {Arg(browser)}); }
  // The menu model is noted as present or null only. Its items are neither read nor changed, so
  // the menu stays as the caller built it.
  void DoBeforeContextMenu(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                           const TRefPtr<ICefContextMenuParams>& params, const TRefPtr<ICefMenuModel>& model) override {
    Record("DoBeforeContextMenu", {Arg(browser), Arg(frame), Arg(params), Arg(model)});
  }
  // Scripting true only changes the returned value. The callback is not kept or called here, so a
  // test that claims the menu this way has no way to finish it through the recorder.
  bool DoRunContextMenu(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                        const TRefPtr<ICefContextMenuParams>& params, const TRefPtr<ICefMenuModel>& model,
                        const TRefPtr<ICefRunContextMenuCallback>& callback) override {
    return Record("DoRunContextMenu", {Arg(browser), Arg(frame), Arg(params), Arg(model), Arg(callback)}).toBool();
  }
  // The command is at index 3 and the event flags at index 4, both in decimal: command 26500
  // without flags ends the list with "26500", "0".
  bool DoContextMenuCommand(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                            const TRefPtr<ICefContextMenuParams>& params, int commandId,
                            std::uint32_t eventFlags) override {
    return Record("DoContextMenuCommand", {Arg(browser), Arg(frame), Arg(params), Arg(commandId), Arg(eventFlags)})
        .toBool();
  }
  void DoContextMenuDismissed(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame) override {
    Record("DoContextMenuDismissed", {Arg(browser), Arg(frame)});
  }
  // The shortcut flag is logged as it was on entry and is not set. Answer scripts the return value
  // alone, so this recorder cannot report a key as a shortcut.
  bool DoPreKeyEvent(const TRefPtr<ICefBrowser>& browser, const TCefKeyEvent* event, TCefEventHandle osEvent,
                     bool& isKeyboardShortcut) override {
    return Record("DoPreKeyEvent", {Arg(browser), Arg(event), Arg(osEvent), Arg(isKeyboardShortcut)}).toBool();
  }
  // Has its own key, so an answer scripted for DoPreKeyEvent does not carry over to the key event
  // that follows it.
  bool DoKeyEvent(const TRefPtr<ICefBrowser>& browser, const TCefKeyEvent* event, TCefEventHandle osEvent) override {
    return Record("DoKeyEvent", {Arg(browser), Arg(event), Arg(osEvent)}).toBool();
  }
  void DoAddressChange(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                       const QString& url) override {
    Record("DoAddressChange", {Arg(browser), Arg(frame), Arg(url)});
  }
  void DoTitleChange(const TRefPtr<ICefBrowser>& browser, const QString& title) override {
    Record("DoTitleChange", {Arg(browser), Arg(title)});
  }
  // The addresses become one argument joined by a bar: "a.ico" and "b.ico" give "a.ico|b.ico", and
  // the argument list still has two entries.
  void DoFavIconUrlChange(const TRefPtr<ICefBrowser>& browser, const QStringList& iconUrls) override {
    Record("DoFavIconUrlChange", {Arg(browser), Arg(iconUrls)});
  }
  void DoFullScreenModeChange(const TRefPtr<ICefBrowser>& browser, bool fullscreen) override {
    Record("DoFullScreenModeChange", {Arg(browser), Arg(fullscreen)});
  }
  // A scripted true is returned with the text as it came; the recorder cannot replace the tooltip.
  bool DoTooltip(const TRefPtr<ICefBrowser>& browser, QString& text) override {
    return Record("DoTooltip", {Arg(browser), Arg(text)}).toBool();
  }
  void DoStatusMessage(const TRefPtr<ICefBrowser>& browser, const QString& value) override {
    Record("DoStatusMessage", {Arg(browser), Arg(value)});
  }
  bool DoConsoleMessage(const TRefPtr<ICefBrowser>& browser, std::uint32_t level, const QString& message,
                        const QString& source, int line) override {
    return Record("DoConsoleMessage", {Arg(browser), Arg(level), Arg(message), Arg(source), Arg(line)}).toBool();
  }
  // The size comes by pointer, so the log holds "set" or "null" and not the width and height.
  bool DoAutoResize(const TRefPtr<ICefBrowser>& browser, const TCefSize* new_size) override {
    return Record("DoAutoResize", {Arg(browser), Arg(new_size)}).toBool();
  }
  // Progress goes through the double overload, so 0.25 is logged as "0.25" and a finished load,
  // 1.0, as "1".
  void DoLoadingProgressChange(const TRefPtr<ICefBrowser>& browser, double progress) override {
    Record("DoLoadingProgressChange", {Arg(browser), Arg(progress)});
  }
  // The result goes out through aResult and not as a return value, so an answer scripted for this
  // name has no effect; the caller reads back what it passed in.
  void DoCursorChange(const TRefPtr<ICefBrowser>& browser, TCefCursorHandle cursor_, TCefCursorType cursorType,
                      const TCefCursorInfo* customCursorInfo, bool& aResult) override {
    Record("DoCursorChange", {Arg(browser), Arg(cursor_), Arg(cursorType), Arg(customCursorInfo), Arg(aResult)});
  }
  // Refuses unless scripted, because a missing answer converts to false; a test that wants the
  // download to go on must script true.
  bool DoCanDownload(const TRefPtr<ICefBrowser>& browser, const QString& url, const QString& request_method) override {
    return Record("DoCanDownload", {Arg(browser), Arg(url), Arg(request_method)}).toBool();
  }
  // The callback is not continued here; the suggested name is logged but no target path is chosen.
  void DoBeforeDownload(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefDownloadItem>& downloadItem,
                        const QString& suggestedName, const TRefPtr<ICefBeforeDownloadCallback>& callback) override {
    Record("DoBeforeDownload", {Arg(browser), Arg(downloadItem), Arg(suggestedName), Arg(callback)});
  }
  // This callback is a std::shared_ptr and not a TRefPtr, so it takes a different Arg overload,
  // with the same "set" or "null" text.
  void DoDownloadUpdated(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefDownloadItem>& downloadItem,
                         const std::shared_ptr<ICefDownloadItemCallback>& callback) override {
    Record("DoDownloadUpdated", {Arg(browser), Arg(downloadItem), Arg(callback)});
  }
  // Seven arguments, with the incoming suppressMessage last. A scripted true leaves that flag and
  // the callback untouched, so the dialog is neither suppressed nor answered by the recorder.
  bool DoJsdialog(const TRefPtr<ICefBrowser>& browser, const QString& originUrl, TCefJsDialogType dialogType,
                  const QString& messageText, const QString& defaultPromptText,
                  const TRefPtr<ICefJsDialogCallback>& callback, bool& suppressMessage) override {
    return Record("DoJsdialog", {Arg(browser), Arg(originUrl), Arg(dialogType), Arg(messageText),
                                 Arg(defaultPromptText), Arg(callback), Arg(suppressMessage)})
        .toBool();
  }
  // The reload flag is at index 2, so a test can tell a reload ("true") from leaving the page
  // ("false").
  bool DoBeforeUnloadDialog(const TRefPtr<ICefBrowser>& browser, const QString& messageText, bool isReload,
                            const TRefPtr<ICefJsDialogCallback>& callback) override {
    return Record("DoBeforeUnloadDialog", {Arg(browser), Arg(messageText), Arg(isReload), Arg(callback)}).toBool();
  }
  void DoResetDialogState(const TRefPtr<ICefBrowser>& browser) override {
    Record("DoResetDialogState", {Arg(browser)});
  }
  void DoDialogClosed(const TRefPtr<ICefBrowser>& browser) override { Record("DoDialogClosed", {Arg(browser)}); }
  // Twelve arguments: the target address is at index 2, the disposition number at 4 and the
  // incoming noJavascriptAccess at 11. Window info, client, settings and extra info are not
  // modified, so only the scripted return value can influence the popup.
  bool DoBeforePopup(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame, const QString& targetUrl,
                     const QString& targetFrameName, TCefWindowOpenDisposition targetDisposition, bool userGesture,
                     const TCefPopupFeatures& popupFeatures, TCefWindowInfo& windowInfo, TRefPtr<ICefClient>& client,
                     TCefBrowserSettings& settings, TRefPtr<ICefDictionaryValue>& extra_info,
                     bool& noJavascriptAccess) override {
    return Record("DoBeforePopup", {Arg(browser), Arg(frame), Arg(targetUrl), Arg(targetFrameName),
                                    Arg(targetDisposition), Arg(userGesture), Arg(popupFeatures), Arg(windowInfo),
                                    Arg(client), Arg(settings), Arg(extra_info), Arg(noJavascriptAccess)})
        .toBool();
  }
  void DoAfterCreated(const TRefPtr<ICefBrowser>& browser) override { Record("DoAfterCreated", {Arg(browser)}); }
  void DoBeforeClose(const TRefPtr<ICefBrowser>& browser) override { Record("DoBeforeClose", {Arg(browser)}); }
  // Returns false unless scripted.
  bool DoClose(const TRefPtr<ICefBrowser>& browser) override { return Record("DoClose", {Arg(browser)}).toBool(); }
  // The two flags stand side by side: index 3 is the user gesture and index 4 the redirect, so a
  // redirect without a gesture ends with "false", "true".
  bool DoBeforeBrowse(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                      const TRefPtr<ICefRequest>& request, bool user_gesture, bool isRedirect) override {
    return Record("DoBeforeBrowse", {Arg(browser), Arg(frame), Arg(request), Arg(user_gesture), Arg(isRedirect)})
        .toBool();
  }
  bool DoOpenUrlFromTab(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame, const QString& targetUrl,
                        TCefWindowOpenDisposition targetDisposition, bool userGesture) override {
    return Record("DoOpenUrlFromTab",
                  {Arg(browser), Arg(frame), Arg(targetUrl), Arg(targetDisposition), Arg(userGesture)})
        .toBool();
  }
  // The handler reference is not assigned, so the caller keeps the handler it passed, null
  // included. This name differs from the request context's variant below, so CountOf can tell
  // which of the two routes asked.
  void DoGetResourceRequestHandler_ReqHdlr(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                           const TRefPtr<ICefRequest>& request, bool is_navigation, bool is_download,
                                           const QString& request_initiator, bool& disable_default_handling,
                                           TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) override {
    Record("DoGetResourceRequestHandler_ReqHdlr",
           {Arg(browser), Arg(frame), Arg(request), Arg(is_navigation), Arg(is_download), Arg(request_initiator),
            Arg(disable_default_handling), Arg(aResourceRequestHandler)});
  }
  // The proxy flag comes before host and port, so a proxy on port 8080 logs "true" at index 2 and
  // "8080" at index 4. Scripting true supplies no user name or password, since the callback is not
  // called.
  bool DoGetAuthCredentials(const TRefPtr<ICefBrowser>& browser, const QString& originUrl, bool isProxy,
                            const QString& host, int port, const QString& realm, const QString& scheme,
                            const std::shared_ptr<ICefAuthCallback>& callback) override {
    return Record("DoGetAuthCredentials", {Arg(browser), Arg(originUrl), Arg(isProxy), Arg(host), Arg(port), Arg(realm),
                                           Arg(scheme), Arg(callback)})
        .toBool();
  }
  // The size is a 64-bit value and is logged in full: 5 GiB gives "5368709120", which a 32-bit
  // conversion would have cut.
  bool DoQuotaRequest(const TRefPtr<ICefBrowser>& browser, const QString& originUrl, std::int64_t newSize,
                      const TRefPtr<ICefCallback>& callback) override {
    return Record("DoQuotaRequest", {Arg(browser), Arg(originUrl), Arg(newSize), Arg(callback)}).toBool();
  }
  // The error is logged with its sign, as in "-202". The callback is only noted, so a scripted
  // true leaves the decision on the request open.
  bool DoCertificateError(const TRefPtr<ICefBrowser>& browser, int certError, const QString& requestUrl,
                          const TRefPtr<ICefSslInfo>& sslInfo, const TRefPtr<ICefCallback>& callback) override {
    return Record("DoCertificateError", {Arg(browser), Arg(certError), Arg(requestUrl), Arg(sslInfo), Arg(callback)})
        .toBool();
  }
  // No certificate is picked: the callback is logged as present or null, and choosing one is left
  // to the test's own code.
  bool DoSelectClientCertificate(const TRefPtr<ICefBrowser>& browser, bool isProxy, const QString& host, int port,
                                 const TCefX509CertificateArray& certificates,
                                 const TRefPtr<ICefSelectClientCertificateCallback>& callback) override {
    return Record("DoSelectClientCertificate",
                  {Arg(browser), Arg(isProxy), Arg(host), Arg(port), Arg(certificates), Arg(callback)})
        .toBool();
  }
  void DoRenderViewReady(const TRefPtr<ICefBrowser>& browser) override { Record("DoRenderViewReady", {Arg(browser)}); }
  // The status is logged as its enumeration number, so a change in the enumerators' order would
  // change the expected text.
  void DoRenderProcessTerminated(const TRefPtr<ICefBrowser>& browser, TCefTerminationStatus status) override {
    Record("DoRenderProcessTerminated", {Arg(browser), Arg(status)});
  }
  void DoDocumentAvailableInMainFrame(const TRefPtr<ICefBrowser>& browser) override {
    Record("DoDocumentAvailableInMainFrame", {Arg(browser)});
  }
  // The answer is converted with toInt and cast to the enumeration without a range check, so
  // script a number that the enumeration has. Unscripted it is 0, which CEF defines as RV_CANCEL;
  // a test that wants the request to go on must script 1, RV_CONTINUE.
  TCefReturnValue DoBeforeResourceLoad(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                       const TRefPtr<ICefRequest>& request,
                                       const TRefPtr<ICefCallback>& callback) override {
    return static_cast<TCefReturnValue>(
        Record("DoBeforeResourceLoad", {Arg(browser), Arg(frame), Arg(request), Arg(callback)}).toInt());
  }
  // aResourceHandler is logged before anything could fill it and stays as it came, so a null
  // reference remains null and no handler is supplied by the recorder.
  void DoGetResourceHandler(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                            const TRefPtr<ICefRequest>& request,
                            TRefPtr<ICefResourceHandler>& aResourceHandler) override {
    Record("DoGetResourceHandler", {Arg(browser), Arg(frame), Arg(request), Arg(aResourceHandler)});
  }
  // newUrl is logged with its incoming text and not rewritten, so the redirect keeps the target
  // the caller gave.
  void DoResourceRedirect(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                          const TRefPtr<ICefRequest>& request, const TRefPtr<ICefResponse>& response,
                          QString& newUrl) override {
    Record("DoResourceRedirect", {Arg(browser), Arg(frame), Arg(request), Arg(response), Arg(newUrl)});
  }
  // Request and response are noted by presence only; a status or header must be read by other
  // means.
  bool DoResourceResponse(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                          const TRefPtr<ICefRequest>& request, const TRefPtr<ICefResponse>& response) override {
    return Record("DoResourceResponse", {Arg(browser), Arg(frame), Arg(request), Arg(response)}).toBool();
  }
  // A QVariant answer is not turned into a filter, so one scripted for this name is ignored. The
  // call is still logged and the hook still runs.
  TRefPtr<ICefResponseFilter> DoGetResourceResponseFilter(const TRefPtr<ICefBrowser>& browser,
                                                          const TRefPtr<ICefFrame>& frame,
                                                          const TRefPtr<ICefRequest>& request,
                                                          const TRefPtr<ICefResponse>& response) override {
    (void)Record("DoGetResourceResponseFilter", {Arg(browser), Arg(frame), Arg(request), Arg(response)});
    // An empty pointer: the caller gets no filter.
    return {};
  }
  // The length is the last entry and is 64 bits wide, so a body over 4 GiB is still logged
  // exactly; the status before it is the enumeration's number.
  void DoResourceLoadComplete(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                              const TRefPtr<ICefRequest>& request, const TRefPtr<ICefResponse>& response,
                              TCefUrlRequestStatus status, std::int64_t receivedContentLength) override {
    Record("DoResourceLoadComplete",
           {Arg(browser), Arg(frame), Arg(request), Arg(response), Arg(status), Arg(receivedContentLength)});
  }
  // allowOsExecution keeps the caller's value, so what happens by default is decided by the caller
  // and not by this recorder.
  void DoProtocolExecution(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                           const TRefPtr<ICefRequest>& request, bool& allowOsExecution) override {
    Record("DoProtocolExecution", {Arg(browser), Arg(frame), Arg(request), Arg(allowOsExecution)});
  }
  // The cookie comes by pointer, so its name and value are not in the log, unlike in
  // DoCookiesVisited. Without a scripted true the answer is no.
  bool DoCanSendCookie(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                       const TRefPtr<ICefRequest>& request, const cef_cookie_t* cookie) override {
    return Record("DoCanSendCookie", {Arg(browser), Arg(frame), Arg(request), Arg(cookie)}).toBool();
  }
  // Scripted apart from DoCanSendCookie: a test that allows both directions needs two answers.
  bool DoCanSaveCookie(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                       const TRefPtr<ICefRequest>& request, const TRefPtr<ICefResponse>& response,
                       const cef_cookie_t* cookie) override {
    return Record("DoCanSaveCookie", {Arg(browser), Arg(frame), Arg(request), Arg(response), Arg(cookie)}).toBool();
  }
  // The filters are joined by a bar at index 4, so ".txt" and ".pdf" become ".txt|.pdf". A
  // scripted true selects no file, since the callback is not called.
  bool DoFileDialog(const TRefPtr<ICefBrowser>& browser, std::uint32_t mode, const QString& title,
                    const QString& defaultFilePath, const QStringList& acceptFilters,
                    const TRefPtr<ICefFileDialogCallback>& callback) override {
    return Record("DoFileDialog",
                  {Arg(browser), Arg(mode), Arg(title), Arg(defaultFilePath), Arg(acceptFilters), Arg(callback)})
        .toBool();
  }
  void DoGetAccessibilityHandler(TRefPtr<ICefAccessibilityHandler>& aAccessibilityHandler) override {
    Record("DoGetAccessibilityHandler", {Arg(aAccessibilityHandler)});
  }
  // Even with a scripted true the rectangle keeps the caller's values, which suits tests of the
  // forward but not of the geometry.
  bool DoGetRootScreenRect(const TRefPtr<ICefBrowser>& browser, TCefRect& rect) override {
    return Record("DoGetRootScreenRect", {Arg(browser), Arg(rect)}).toBool();
  }
  // There is no return value to script here; the rectangle remains what the caller passed.
  void DoGetViewRect(const TRefPtr<ICefBrowser>& browser, TCefRect& rect) override {
    Record("DoGetViewRect", {Arg(browser), Arg(rect)});
  }
  // The screen coordinates are logged as they came in: view point 10, 20 with zeroed outputs gives
  // "10", "20", "0", "0", and the outputs are still 0 after a scripted true.
  bool DoGetScreenPoint(const TRefPtr<ICefBrowser>& browser, int viewX, int viewY, int& screenX,
                        int& screenY) override {
    return Record("DoGetScreenPoint", {Arg(browser), Arg(viewX), Arg(viewY), Arg(screenX), Arg(screenY)}).toBool();
  }
  // The screen information is logged as "record", so a test cannot compare its fields from the
  // log.
  bool DoGetScreenInfo(const TRefPtr<ICefBrowser>& browser, TCefScreenInfo& screenInfo) override {
    return Record("DoGetScreenInfo", {Arg(browser), Arg(screenInfo)}).toBool();
  }
  void DoPopupShow(const TRefPtr<ICefBrowser>& browser, bool show) override {
    Record("DoPopupShow", {Arg(browser), Arg(show)});
  }
  void DoPopupSize(const TRefPtr<ICefBrowser>& browser, const TCefRect* rect) override {
    Record("DoPopupSize", {Arg(browser), Arg(rect)});
  }
  // The rectangles and the pixel buffer are not read, so a test may pass a small dummy buffer with
  // a large size. An 800 by 600 paint ends with "800", "600".
  void DoPaint(const TRefPtr<ICefBrowser>& browser, TCefPaintElementType type_, std::size_t dirtyRectsCount,
               const TCefRect* dirtyRects, const void* buffer, int width, int height) override {
    Record("DoPaint",
           {Arg(browser), Arg(type_), Arg(dirtyRectsCount), Arg(dirtyRects), Arg(buffer), Arg(width), Arg(height)});
  }
  // The shared handle is a void pointer and is logged as "set" or "null", which keeps the text the
  // same from run to run.
  void DoAcceleratedPaint(const TRefPtr<ICefBrowser>& browser, TCefPaintElementType type_, std::size_t dirtyRectsCount,
                          const TCefRect* dirtyRects, void* shared_handle) override {
    Record("DoAcceleratedPaint", {Arg(browser), Arg(type_), Arg(dirtyRectsCount), Arg(dirtyRects), Arg(shared_handle)});
  }
  // The allowed operations are one decimal mask, so bits 1 and 2 together log as "3"; the
  // coordinates keep their sign.
  bool DoStartDragging(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefDragData>& dragData,
                       std::uint32_t allowedOps, int x, int y) override {
    return Record("DoStartDragging", {Arg(browser), Arg(dragData), Arg(allowedOps), Arg(x), Arg(y)}).toBool();
  }
  void DoUpdateDragCursor(const TRefPtr<ICefBrowser>& browser, std::uint32_t operation) override {
    Record("DoUpdateDragCursor", {Arg(browser), Arg(operation)});
  }
  // Offsets are doubles: 120.5 and 0.0 give "120.5" and "0".
  void DoScrollOffsetChanged(const TRefPtr<ICefBrowser>& browser, double x, double y) override {
    Record("DoScrollOffsetChanged", {Arg(browser), Arg(x), Arg(y)});
  }
  // Count and pointer are logged apart, so an empty range can be told from a missing one: "0" with
  // "null" against "0" with "set".
  void DoIMECompositionRangeChanged(const TRefPtr<ICefBrowser>& browser, const TCefRange* selected_range,
                                    std::size_t character_boundsCount, const TCefRect* character_bounds) override {
    Record("DoIMECompositionRangeChanged",
           {Arg(browser), Arg(selected_range), Arg(character_boundsCount), Arg(character_bounds)});
  }
  // The text is logged in full, but the range is a pointer and shows only as "set" or "null".
  void DoTextSelectionChanged(const TRefPtr<ICefBrowser>& browser, const QString& selected_text,
                              const TCefRange* selected_range) override {
    Record("DoTextSelectionChanged", {Arg(browser), Arg(selected_text), Arg(selected_range)});
  }
  void DoVirtualKeyboardRequested(const TRefPtr<ICefBrowser>& browser, TCefTextInpuMode input_mode) override {
    Record("DoVirtualKeyboardRequested", {Arg(browser), Arg(input_mode)});
  }
  // The mask is logged as a decimal number; the dragged data is noted by presence, so its content
  // is not in the log.
  bool DoDragEnter(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefDragData>& dragData,
                   std::uint32_t mask) override {
    return Record("DoDragEnter", {Arg(browser), Arg(dragData), Arg(mask)}).toBool();
  }
  // The regions are not walked, so their bounds are not in the log; the count at index 2 is what a
  // test can compare.
  void DoDraggableRegionsChanged(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                 std::size_t regionsCount, const TCefDraggableRegion* regions) override {
    Record("DoDraggableRegionsChanged", {Arg(browser), Arg(frame), Arg(regionsCount), Arg(regions)});
  }
  // A second match of five in a final update, for search 1 with a rectangle, logs "set", "1", "5",
  // "set", "2", "true".
  void DoFindResult(const TRefPtr<ICefBrowser>& browser, int identifier, int count, const TCefRect* selectionRect,
                    int activeMatchOrdinal, bool finalUpdate) override {
    Record("DoFindResult",
           {Arg(browser), Arg(identifier), Arg(count), Arg(selectionRect), Arg(activeMatchOrdinal), Arg(finalUpdate)});
  }
  void DoRequestContextInitialized(const TRefPtr<ICefRequestContext>& request_context) override {
    Record("DoRequestContextInitialized", {Arg(request_context)});
  }
  // Same arguments as the request handler's variant but a separate key, so answers, counts and
  // hook decisions can differ between the two.
  void DoGetResourceRequestHandler_ReqCtxHdlr(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                              const TRefPtr<ICefRequest>& request, bool is_navigation, bool is_download,
                                              const QString& request_initiator, bool& disable_default_handling,
                                              TRefPtr<ICefResourceRequestHandler>& aResourceRequestHandler) override {
    Record("DoGetResourceRequestHandler_ReqCtxHdlr",
           {Arg(browser), Arg(frame), Arg(request), Arg(is_navigation), Arg(is_download), Arg(request_initiator),
            Arg(disable_default_handling), Arg(aResourceRequestHandler)});
  }
  void DoSinks(const TCefMediaSinkArray& sinks) override { Record("DoSinks", {Arg(sinks)}); }
  void DoRoutes(const TCefMediaRouteArray& routes) override { Record("DoRoutes", {Arg(routes)}); }
  void DoRouteStateChanged(const TRefPtr<ICefMediaRoute>& route, TCefMediaRouteConnectionState state) override {
    Record("DoRouteStateChanged", {Arg(route), Arg(state)});
  }
  void DoRouteMessageReceived(const TRefPtr<ICefMediaRoute>& route, const QString& message_) override {
    Record("DoRouteMessageReceived", {Arg(route), Arg(message_)});
  }
  // Neither params nor aResult is written. Whether audio is captured therefore depends on the
  // value the caller put in aResult before the call.
  void DoGetAudioParameters(const TRefPtr<ICefBrowser>& browser, TCefAudioParameters& params, bool& aResult) override {
    Record("DoGetAudioParameters", {Arg(browser), Arg(params), Arg(aResult)});
  }
  // The parameters are logged as "record"; the channel count is the number a test can check.
  void DoAudioStreamStarted(const TRefPtr<ICefBrowser>& browser, const TCefAudioParameters& params,
                            int channels) override {
    Record("DoAudioStreamStarted", {Arg(browser), Arg(params), Arg(channels)});
  }
  // The samples are reached through a pointer to pointers that is not followed, so a test need not
  // supply real audio. The time stamp is logged as a full 64-bit number.
  void DoAudioStreamPacket(const TRefPtr<ICefBrowser>& browser, const float** data, int frames,
                           std::int64_t pts) override {
    Record("DoAudioStreamPacket", {Arg(browser), Arg(data), Arg(frames), Arg(pts)});
  }
  void DoAudioStreamStopped(const TRefPtr<ICefBrowser>& browser) override {
    Record("DoAudioStreamStopped", {Arg(browser)});
  }
  void DoAudioStreamError(const TRefPtr<ICefBrowser>& browser, const QString& message_) override {
    Record("DoAudioStreamError", {Arg(browser), Arg(message_)});
  }
  // The message is raw memory with a length, and only presence and length are logged: a 42-byte
  // message gives "set", "42". aHandled keeps its incoming value.
  void DoDevToolsMessage(const TRefPtr<ICefBrowser>& browser, const void* message, std::size_t messageSize,
                         bool& aHandled) override {
    Record("DoDevToolsMessage", {Arg(browser), Arg(message), Arg(messageSize), Arg(aHandled)});
  }
  // The message id at index 1 lets a test match a result to its request, and index 2 tells success
  // from failure; the result bytes are not copied.
  void DoDevToolsMethodResult(const TRefPtr<ICefBrowser>& browser, int message_id, bool success, const void* result,
                              std::size_t resultSize) override {
    Record("DoDevToolsMethodResult", {Arg(browser), Arg(message_id), Arg(success), Arg(result), Arg(resultSize)});
  }
  // The method name is logged as text, but the parameters appear only as presence and size.
  void DoDevToolsEvent(const TRefPtr<ICefBrowser>& browser, const QString& method, const void* params,
                       std::size_t paramsSize) override {
    Record("DoDevToolsEvent", {Arg(browser), Arg(method), Arg(params), Arg(paramsSize)});
  }
  void DoDevToolsAgentAttached(const TRefPtr<ICefBrowser>& browser) override {
    Record("DoDevToolsAgentAttached", {Arg(browser)});
  }
  void DoDevToolsAgentDetached(const TRefPtr<ICefBrowser>& browser) override {
    Record("DoDevToolsAgentDetached", {Arg(browser)});
  }
  void DoExtensionLoadFailed(int result) override { Record("DoExtensionLoadFailed", {Arg(result)}); }
  void DoExtensionLoaded(const TRefPtr<ICefExtension>& extension) override {
    Record("DoExtensionLoaded", {Arg(extension)});
  }
  void DoExtensionUnloaded(const TRefPtr<ICefExtension>& extension) override {
    Record("DoExtensionUnloaded", {Arg(extension)});
  }
  // Only the return value can be scripted; client and settings stay as the caller passed them.
  bool DoExtensionBeforeBackgroundBrowser(const TRefPtr<ICefExtension>& extension, const QString& url,
                                          TRefPtr<ICefClient>& client, TCefBrowserSettings& settings) override {
    return Record("DoExtensionBeforeBackgroundBrowser", {Arg(extension), Arg(url), Arg(client), Arg(settings)})
        .toBool();
  }
  // Two browsers come in a row: index 1 is the browser and index 2 the active one. The position in
  // the window follows at index 3, so a test that reads by index must not confuse them.
  bool DoExtensionBeforeBrowser(const TRefPtr<ICefExtension>& extension, const TRefPtr<ICefBrowser>& browser,
                                const TRefPtr<ICefBrowser>& active_browser, int index, const QString& url, bool active,
                                TCefWindowInfo& windowInfo, TRefPtr<ICefClient>& client,
                                TCefBrowserSettings& settings) override {
    return Record("DoExtensionBeforeBrowser", {Arg(extension), Arg(browser), Arg(active_browser), Arg(index), Arg(url),
                                               Arg(active), Arg(windowInfo), Arg(client), Arg(settings)})
        .toBool();
  }
  // The browser to return is an output reference that is not assigned; its incoming state is the
  // last entry of the log.
  void DoExtensionGetActiveBrowser(const TRefPtr<ICefExtension>& extension, const TRefPtr<ICefBrowser>& browser,
                                   bool include_incognito, TRefPtr<ICefBrowser>& aRsltBrowser) override {
    Record("DoExtensionGetActiveBrowser", {Arg(extension), Arg(browser), Arg(include_incognito), Arg(aRsltBrowser)});
  }
  // The browser that asks is at index 1 and the target at index 3, with the incognito flag between
  // them.
  bool DoExtensionCanAccessBrowser(const TRefPtr<ICefExtension>& extension, const TRefPtr<ICefBrowser>& browser,
                                   bool include_incognito, const TRefPtr<ICefBrowser>& target_browser) override {
    return Record("DoExtensionCanAccessBrowser",
                  {Arg(extension), Arg(browser), Arg(include_incognito), Arg(target_browser)})
        .toBool();
  }
  // A scripted true delivers no resource, because the callback is only noted.
  bool DoExtensionGetExtensionResource(const TRefPtr<ICefExtension>& extension, const TRefPtr<ICefBrowser>& browser,
                                       const QString& file_,
                                       const TRefPtr<ICefGetExtensionResourceCallback>& callback) override {
    return Record("DoExtensionGetExtensionResource", {Arg(extension), Arg(browser), Arg(file_), Arg(callback)})
        .toBool();
  }
  void DoPrintStart(const TRefPtr<ICefBrowser>& browser) override { Record("DoPrintStart", {Arg(browser)}); }
  void DoPrintSettings(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefPrintSettings>& settings,
                       bool getDefaults) override {
    Record("DoPrintSettings", {Arg(browser), Arg(settings), Arg(getDefaults)});
  }
  // The callback is not continued or cancelled here, so a test that scripts true must end the
  // dialog itself.
  bool DoPrintDialog(const TRefPtr<ICefBrowser>& browser, bool hasSelection,
                     const TRefPtr<ICefPrintDialogCallback>& callback) override {
    return Record("DoPrintDialog", {Arg(browser), Arg(hasSelection), Arg(callback)}).toBool();
  }
  // No file is written: the path is logged as text at index 2 and the callback is left alone.
  bool DoPrintJob(const TRefPtr<ICefBrowser>& browser, const QString& documentName, const QString& PDFFilePath,
                  const TRefPtr<ICefPrintJobCallback>& callback) override {
    return Record("DoPrintJob", {Arg(browser), Arg(documentName), Arg(PDFFilePath), Arg(callback)}).toBool();
  }
  void DoPrintReset(const TRefPtr<ICefBrowser>& browser) override { Record("DoPrintReset", {Arg(browser)}); }
  TCefSize DoGetPDFPaperSize(const TRefPtr<ICefBrowser>& browser, int deviceUnitsPerInch) override {
    (void)Record("DoGetPDFPaperSize", {Arg(browser), Arg(deviceUnitsPerInch)});
    // An empty size, with width and height 0. The log and the hook are the only effects of this
    // call, since a scripted answer is dropped.
    return {};
  }
  void DoFrameCreated(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame) override {
    Record("DoFrameCreated", {Arg(browser), Arg(frame)});
  }
  // The last entry separates a first attachment ("false") from a repeated one ("true").
  void DoFrameAttached(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame, bool reattached) override {
    Record("DoFrameAttached", {Arg(browser), Arg(frame), Arg(reattached)});
  }
  void DoFrameDetached(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame) override {
    Record("DoFrameDetached", {Arg(browser), Arg(frame)});
  }
  // The old frame comes first, so a change from no main frame to a new one logs "set", "null",
  // "set".
  void DoMainFrameChanged(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& old_frame,
                          const TRefPtr<ICefFrame>& new_frame) override {
    Record("DoMainFrameChanged", {Arg(browser), Arg(old_frame), Arg(new_frame)});
  }
  bool DoChromeCommand(const TRefPtr<ICefBrowser>& browser, int command_id,
                       TCefWindowOpenDisposition disposition) override {
    return Record("DoChromeCommand", {Arg(browser), Arg(command_id), Arg(disposition)}).toBool();
  }
  void DoCookiesDeleted(int numDeleted) override { Record("DoCookiesDeleted", {Arg(numDeleted)}); }
  void DoPdfPrintFinished(bool aResultOK) override { Record("DoPdfPrintFinished", {Arg(aResultOK)}); }
  void DoTextResultAvailable(const QString& aText) override { Record("DoTextResultAvailable", {Arg(aText)}); }
  void DoUpdatePreferences(const TRefPtr<ICefBrowser>& browser) override {
    Record("DoUpdatePreferences", {Arg(browser)});
  }
  // Without parameters there is nothing but the name and the thread to check; Arguments is an
  // empty list.
  void DoUpdateOwnPreferences() override { Record("DoUpdateOwnPreferences", {}); }
  void DoSavePreferences() override { Record("DoSavePreferences", {}); }
  // Several resolved hosts become one entry joined by a bar, and no results give an empty string,
  // so the list has two entries either way.
  void DoResolvedHostAvailable(int result, const QStringList& resolvedIps) override {
    Record("DoResolvedHostAvailable", {Arg(result), Arg(resolvedIps)});
  }
  // The first of three entries, when it is the current one, logs "set", "true", "0", "3". The
  // return value is false unless scripted, which matters to a caller that takes it as leave to
  // continue.
  bool DoNavigationVisitorResultAvailable(const TRefPtr<ICefNavigationEntry>& entry, bool current, int index,
                                          int total) override {
    return Record("DoNavigationVisitorResultAvailable", {Arg(entry), Arg(current), Arg(index), Arg(total)}).toBool();
  }
  void DoDownloadImageFinished(const QString& imageUrl, int httpStatusCode, const TRefPtr<ICefImage>& image) override {
    Record("DoDownloadImageFinished", {Arg(imageUrl), Arg(httpStatusCode), Arg(image)});
  }
  void DoCookiesFlushed() override { Record("DoCookiesFlushed", {}); }
  void DoCertificateExceptionsCleared() override { Record("DoCertificateExceptionsCleared", {}); }
  void DoHttpAuthCredentialsCleared() override { Record("DoHttpAuthCredentialsCleared", {}); }
  void DoAllConnectionsClosed() override { Record("DoAllConnectionsClosed", {}); }
  // The task number is unsigned, so large values are logged as positive numbers.
  void DoExecuteTaskOnCefThread(std::uint32_t aTaskID) override { Record("DoExecuteTaskOnCefThread", {Arg(aTaskID)}); }
  // The cookie is logged as name and value in one entry. Both output flags keep the caller's
  // values, so a scripted answer can neither delete the cookie nor stop the visit.
  void DoCookiesVisited(const TCookie& aCookie, int count, int total, int aID, bool& aDeleteCookie,
                        bool& aResult) override {
    Record("DoCookiesVisited", {Arg(aCookie), Arg(count), Arg(total), Arg(aID), Arg(aDeleteCookie), Arg(aResult)});
  }
  // Carries the same kind of number as aID in DoCookiesVisited, where it is at index 3; here it is
  // index 0.
  void DoCookieVisitorDestroyed(int aID) override { Record("DoCookieVisitorDestroyed", {Arg(aID)}); }
  // The success flag comes before the number: a stored cookie for job 7 logs "true", "7".
  void DoCookieSet(bool aSuccess, int aID) override { Record("DoCookieSet", {Arg(aSuccess), Arg(aID)}); }
  void DoUpdateZoomStep(bool aInc) override { Record("DoUpdateZoomStep", {Arg(aInc)}); }
  void DoUpdateZoomPct(bool aInc) override { Record("DoUpdateZoomPct", {Arg(aInc)}); }
  // Zoom levels may be negative and fractional: -1.5 is logged as "-1.5".
  void DoSetZoomLevel(double aValue) override { Record("DoSetZoomLevel", {Arg(aValue)}); }
  void DoSetZoomPct(double aValue) override { Record("DoSetZoomPct", {Arg(aValue)}); }
  // The 8-bit step is logged as a number and not as a character: step 5 gives "5".
  void DoSetZoomStep(std::uint8_t aValue) override { Record("DoSetZoomStep", {Arg(aValue)}); }
  void DoReadZoom() override { Record("DoReadZoom", {}); }
  // A failed creation can be told by its result number and error text, with "null" at index 2 when
  // no route was passed.
  void DoMediaRouteCreateFinished(int result, const QString& error, const TRefPtr<ICefMediaRoute>& route) override {
    Record("DoMediaRouteCreateFinished", {Arg(result), Arg(error), Arg(route)});
  }
  void DoMediaSinkDeviceInfo(const QString& ip_address, int port, const QString& model_name) override {
    Record("DoMediaSinkDeviceInfo", {Arg(ip_address), Arg(port), Arg(model_name)});
  }
  void DoBrowserNavigation(TCefBrowserNavigation aTask) override { Record("DoBrowserNavigation", {Arg(aTask)}); }
  // Each of these questions has its own key, so scripting one handler on leaves the others off.
  // The questions are logged like other calls, so a test that counts all calls should clear the
  // log after setup or filter by name.
  bool MustCreateAudioHandler() override { return Record("MustCreateAudioHandler", {}).toBool(); }
  bool MustCreateCommandHandler() override { return Record("MustCreateCommandHandler", {}).toBool(); }
  bool MustCreateLoadHandler() override { return Record("MustCreateLoadHandler", {}).toBool(); }
  bool MustCreateFocusHandler() override { return Record("MustCreateFocusHandler", {}).toBool(); }
  bool MustCreateContextMenuHandler() override { return Record("MustCreateContextMenuHandler", {}).toBool(); }
  bool MustCreateDialogHandler() override { return Record("MustCreateDialogHandler", {}).toBool(); }
  bool MustCreateKeyboardHandler() override { return Record("MustCreateKeyboardHandler", {}).toBool(); }
  bool MustCreateDisplayHandler() override { return Record("MustCreateDisplayHandler", {}).toBool(); }
  bool MustCreateDownloadHandler() override { return Record("MustCreateDownloadHandler", {}).toBool(); }
  bool MustCreateJsDialogHandler() override { return Record("MustCreateJsDialogHandler", {}).toBool(); }
  bool MustCreateLifeSpanHandler() override { return Record("MustCreateLifeSpanHandler", {}).toBool(); }
  bool MustCreateRenderHandler() override { return Record("MustCreateRenderHandler", {}).toBool(); }
  bool MustCreateRequestHandler() override { return Record("MustCreateRequestHandler", {}).toBool(); }
  bool MustCreateDragHandler() override { return Record("MustCreateDragHandler", {}).toBool(); }
  bool MustCreateFindHandler() override { return Record("MustCreateFindHandler", {}).toBool(); }
  // Independent of the cookie filter's question below: a test that wants both must script both.
  bool MustCreateResourceRequestHandler() override { return Record("MustCreateResourceRequestHandler", {}).toBool(); }
  bool MustCreateCookieAccessFilter() override { return Record("MustCreateCookieAccessFilter", {}).toBool(); }
  bool MustCreateMediaObserver() override { return Record("MustCreateMediaObserver", {}).toBool(); }
  bool MustCreatePrintHandler() override { return Record("MustCreatePrintHandler", {}).toBool(); }
  bool MustCreateFrameHandler() override { return Record("MustCreateFrameHandler", {}).toBool(); }

 private:
  // Logs the call, runs the hook and returns the scripted value, or an invalid QVariant that
  // converts to false or 0. If the hook throws, the exception leaves through the override and the
  // call is already in the log.
  QVariant Record(const QString& aOperation, QStringList aArguments);

  // Logs presence instead of an address, which would differ from run to run. Without this overload
  // the pointer would reach the general template and log as "record", hiding null.
  template <class T>
  static QString Arg(const TRefPtr<T>& aValue) {
    return aValue ? QStringLiteral("set") : QStringLiteral("null");
  }
  template <class T>
  static QString Arg(const std::shared_ptr<T>& aValue) {
    return aValue ? QStringLiteral("set") : QStringLiteral("null");
  }
  // Logs the length only, so a vector of three items gives "[3]" and an empty one "[0]".
  template <class T>
  static QString Arg(const std::vector<T>& aValue) {
    return QStringLiteral("[%1]").arg(aValue.size());
  }
  // Accepts pointers to const and to void and does not follow them. A C string passed here would
  // log as "set" and not as its text.
  template <class T>
  static QString Arg(T* aValue) {
    return aValue != nullptr ? QStringLiteral("set") : QStringLiteral("null");
  }
  static QString Arg(const QString& aValue) { return aValue; }
  // A list of one item that contains a bar looks the same as two items, so choose test values
  // without one.
  static QString Arg(const QStringList& aValue) { return aValue.join(QLatin1Char('|')); }
  // Catches bool before the general template, whose integral branch would not give "true" and
  // "false".
  static QString Arg(bool aValue) { return aValue ? QStringLiteral("true") : QStringLiteral("false"); }
  // Uses Qt's default of six significant digits, so 1234567.0 is logged as "1.23457e+06"; choose
  // short test values.
  static QString Arg(double aValue) { return QString::number(aValue); }
  // Only these two fields are logged: name "sid" with value "42" gives "sid=42".
  static QString Arg(const TCookie& aValue) { return aValue.name + QLatin1Char('=') + aValue.value; }
  // Takes what the overloads above do not: enumerations and integers become decimal numbers, other
  // types the word "record". A float would land here as "record" too, because the template matches
  // it better than the double overload, so convert it first.
  template <class T>
  static QString Arg(const T& aValue) {
    if constexpr (std::is_enum_v<T>)
      return QString::number(static_cast<long long>(aValue));
    else if constexpr (std::is_integral_v<T>)
      return QString::number(aValue);
    else
      return QStringLiteral("record");
  }

  // Guards FAnswers, FCalls and FHook.
  mutable std::mutex FLock;
  // Keyed by method name; scripting a name again replaces its answer.
  std::map<QString, QVariant> FAnswers;
  // In the order in which Record took the lock, which for calls on different threads is the order
  // they are seen in.
  std::vector<TChromiumEventCall> FCalls;
  // Empty until SetHook is called; setting an empty function turns the hook off again.
  std::function<void(const QString&)> FHook;
};
