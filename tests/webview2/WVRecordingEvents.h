/*
 * Lets a test check which callbacks a browser owner or a loader owner received, in what order and
 * with what arguments, by comparing plain text. The two owner classes implement their delegate
 * interfaces and share one base, which holds a reference to the test's record and the owner's
 * prefix and offers the helpers that turn arguments into text. Owners given the same record write
 * to the same list, so the order between browser and loader calls is kept as well. The record must
 * exist before the owners and outlive them. Its throw text is read through that same reference, so
 * a test can set it after the owners are built.
 */
#pragma once
// Owners for the delegates' tests: every callback they hear is written to a shared
// record as one line, "browser.HandleX(arguments)" or "loader.HandleX(arguments)".
// Pointers show as "@" and their address in hex, codes in hex, texts quoted.
#include "webview2/uWVInterfaces.h"

#include <QString>
#include <QStringList>

namespace webview2test {

// The calls both owners heard, oldest first.
struct TCallRecord {
  // One flat list rather than one per owner: a test can compare the whole of it with an expected
  // QStringList, and a missing, extra or misplaced callback shows up in the same comparison.
  QStringList calls;
  // Every callback throws this text instead of answering (empty: none throws).
  QString throwText;
};

// The constructor and helpers are protected, so this base is usable only through an owner class.
// It has no virtual destructor, so an owner must not be deleted through a pointer to this type.
class TRecordingEvents {
 protected:
  // Neither argument is copied: the record is bound by reference and the owner name is kept as a
  // bare pointer. The name therefore has to last as long as the object, which the string literals
  // passed by the two owner classes do.
  TRecordingEvents(TCallRecord& aRecord, const char* aOwner) : fRecord(aRecord), fOwner(aOwner) {}
  // Takes the arguments already turned into text, so one function serves handlers of any
  // signature. It yields an HRESULT, the type the handlers themselves must return.
  webview2::HRESULT Record(const QString& aMethod, const QStringList& aArguments);

  // Any object pointer converts to const void* without a cast, so this one helper fits senders,
  // event arguments and result objects alike. The static type is lost on the way: the record tells
  // which object came, not which interface it came as.
  static QString Pointer(const void* aPointer);
  // Hex suits these codes because HRESULT failures have the top bit set: E_FAIL is 0x80004005,
  // which would print as a large negative number in decimal.
  static QString Code(webview2::HRESULT aCode);
  // For the zero-terminated wide texts that the runtime hands over, such as the JSON results and
  // the script ID below.
  static QString Text(webview2::LPCWSTR aText);
  // For text that is already a QString, so that an empty text still leaves a visible mark in the
  // recorded line.
  static QString Quoted(const QString& aText);

 private:
  // A reference member cannot be rebound, so an owner stays with the record it was built on and
  // cannot be assigned from another owner.
  TCallRecord& fRecord;
  const char* fOwner;
};

// The delegate interface is a public base and the recording base a private one: code holding this
// object can pass it wherever an IWVBrowserEvents is wanted, but cannot reach the recording
// helpers. The override on each handler makes the compiler reject a signature that no longer
// matches the interface.
class TRecordingBrowserEvents final : public IWVBrowserEvents, private TRecordingEvents {
 public:
  // The prefix is needed because HandleEnvironmentCompleted, HandleBrowserProcessExited and
  // HandleProcessInfosChanged exist in both owner classes with the same parameters; without it
  // their lines could not be told apart.
  explicit TRecordingBrowserEvents(TCallRecord& aRecord) : TRecordingEvents(aRecord, "browser") {}

  // Completion callbacks lead with the error code of the asynchronous request and then give its
  // result, while event callbacks lead with the sender. Keep that order in the recorded arguments,
  // since tests compare them as text.
  webview2::HRESULT HandleEnvironmentCompleted(webview2::HRESULT aErrorCode,
      webview2::ICoreWebView2Environment* aEnvironment) override;
  webview2::HRESULT HandleControllerCompleted(webview2::HRESULT aErrorCode,
      webview2::ICoreWebView2Controller* aController) override;
  // The result is JSON, so a script that returns a string delivers it with its own quotation
  // marks, inside the quotes that the record adds. The execution ID follows as a separate number.
  webview2::HRESULT HandleExecuteScriptCompleted(webview2::HRESULT aErrorCode, webview2::LPCWSTR aResultObjectAsJson,
      std::int32_t aExecutionID) override;
  // The error code is the sole argument here, as it is for HandleClearBrowsingDataCompleted and
  // HandleServerCertificateErrorActionsCompleted.
  webview2::HRESULT HandleCapturePreviewCompleted(webview2::HRESULT aErrorCode) override;
  webview2::HRESULT HandleNavigationStarting(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) override;
  // An event in spite of its ending: it comes with sender and arguments and has no error code
  // parameter, so the outcome of the navigation has to be read from aArgs.
  webview2::HRESULT HandleNavigationCompleted(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs) override;
  webview2::HRESULT HandleSourceChanged(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2SourceChangedEventArgs* aArgs) override;
  // Events without an argument type of their own pass a plain IUnknown, which has no data members
  // to read; its address is all there is to record.
  webview2::HRESULT HandleHistoryChanged(webview2::ICoreWebView2* aSender, webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleContentLoading(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2ContentLoadingEventArgs* aArgs) override;
  webview2::HRESULT HandleDocumentTitleChanged(webview2::ICoreWebView2* aSender, webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleNewWindowRequested(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2NewWindowRequestedEventArgs* aArgs) override;
  // Shares its parameter types with HandleNavigationStarting, so the method name is what separates
  // a frame's navigation from a top-level one in the record.
  webview2::HRESULT HandleFrameNavigationStarting(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) override;
  webview2::HRESULT HandleFrameNavigationCompleted(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs) override;
  webview2::HRESULT HandleWebResourceRequested(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2WebResourceRequestedEventArgs* aArgs) override;
  webview2::HRESULT HandleScriptDialogOpening(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2ScriptDialogOpeningEventArgs* aArgs) override;
  webview2::HRESULT HandlePermissionRequested(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2PermissionRequestedEventArgs* aArgs) override;
  webview2::HRESULT HandleProcessFailed(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2ProcessFailedEventArgs* aArgs) override;
  webview2::HRESULT HandleWebMessageReceived(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2WebMessageReceivedEventArgs* aArgs) override;
  webview2::HRESULT HandleContainsFullScreenElementChanged(webview2::ICoreWebView2* aSender,
      webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleWindowCloseRequested(webview2::ICoreWebView2* aSender, webview2::IUnknown* aArgs) override;
  // From here to HandleLostFocus the sender is the controller, not the core web view, so its
  // recorded address differs from the one the page events show.
  webview2::HRESULT HandleZoomFactorChanged(webview2::ICoreWebView2Controller* aSender,
      webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleMoveFocusRequested(webview2::ICoreWebView2Controller* aSender,
      webview2::ICoreWebView2MoveFocusRequestedEventArgs* aArgs) override;
  webview2::HRESULT HandleAcceleratorKeyPressed(webview2::ICoreWebView2Controller* aSender,
      webview2::ICoreWebView2AcceleratorKeyPressedEventArgs* aArgs) override;
  webview2::HRESULT HandleGotFocus(webview2::ICoreWebView2Controller* aSender, webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleLostFocus(webview2::ICoreWebView2Controller* aSender, webview2::IUnknown* aArgs) override;
  // The one handler that receives a text as a wvstring reference instead of an LPCWSTR. The name
  // and ID come after the usual sender and arguments and say which subscribed protocol event was
  // raised.
  webview2::HRESULT HandleDevToolsProtocolEventReceived(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2DevToolsProtocolEventReceivedEventArgs* aArgs, const wvstring& aEventName,
      std::int32_t aEventID) override;
  // A separate completion from HandleControllerCompleted because visual hosting yields a different
  // controller interface.
  webview2::HRESULT HandleCompositionControllerCompleted(webview2::HRESULT aErrorCode,
      webview2::ICoreWebView2CompositionController* aCompositionController) override;
  webview2::HRESULT HandleCursorChanged(webview2::ICoreWebView2CompositionController* aSender,
      webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleBrowserProcessExited(webview2::ICoreWebView2Environment* aSender,
      webview2::ICoreWebView2BrowserProcessExitedEventArgs* aArgs) override;
  webview2::HRESULT HandleRasterizationScaleChanged(webview2::ICoreWebView2Controller* aSender,
      webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleWebResourceResponseReceived(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2WebResourceResponseReceivedEventArgs* aArgs) override;
  webview2::HRESULT HandleDOMContentLoaded(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2DOMContentLoadedEventArgs* aArgs) override;
  webview2::HRESULT HandleWebResourceResponseViewGetContentCompleted(webview2::HRESULT aErrorCode,
      com::IStream* aContent) override;
  webview2::HRESULT HandleGetCookiesCompleted(webview2::HRESULT aErrorCode,
      webview2::ICoreWebView2CookieList* aCookieList) override;
  // Two outcomes arrive together: the error code for the request and aIsSuccessful for what it
  // achieved. A success code with a zero flag is a valid pair, so both belong in the record.
  // HandlePrintToPdfCompleted has the same form.
  webview2::HRESULT HandleTrySuspendCompleted(webview2::HRESULT aErrorCode, webview2::BOOL aIsSuccessful) override;
  webview2::HRESULT HandleFrameCreated(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2FrameCreatedEventArgs* aArgs) override;
  webview2::HRESULT HandleDownloadStarting(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2DownloadStartingEventArgs* aArgs) override;
  webview2::HRESULT HandleClientCertificateRequested(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2ClientCertificateRequestedEventArgs* aArgs) override;
  webview2::HRESULT HandlePrintToPdfCompleted(webview2::HRESULT aErrorCode, webview2::BOOL aIsSuccessful) override;
  // The sender is the download operation, not a web view. The download ID is a number of its own
  // beside the sender, as in the two handlers that follow.
  webview2::HRESULT HandleBytesReceivedChanged(webview2::ICoreWebView2DownloadOperation* aSender,
      webview2::IUnknown* aArgs, std::int32_t aDownloadID) override;
  webview2::HRESULT HandleEstimatedEndTimeChanged(webview2::ICoreWebView2DownloadOperation* aSender,
      webview2::IUnknown* aArgs, std::int32_t aDownloadID) override;
  webview2::HRESULT HandleDownloadStateChanged(webview2::ICoreWebView2DownloadOperation* aSender,
      webview2::IUnknown* aArgs, std::int32_t aDownloadID) override;
  webview2::HRESULT HandleFrameNameChanged(webview2::ICoreWebView2Frame* aSender, webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleFrameDestroyed(webview2::ICoreWebView2Frame* aSender, webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleCallDevToolsProtocolMethodCompleted(webview2::HRESULT aErrorCode,
      webview2::LPCWSTR aReturnObjectAsJson, std::int32_t aExecutionID) override;
  // The ID is a text here, unlike the numeric execution IDs of the script and protocol
  // completions.
  webview2::HRESULT HandleAddScriptToExecuteOnDocumentCreatedCompleted(webview2::HRESULT aErrorCode,
      webview2::LPCWSTR aID) override;
  webview2::HRESULT HandleIsMutedChanged(webview2::ICoreWebView2* aSender, webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleIsDocumentPlayingAudioChanged(webview2::ICoreWebView2* aSender,
      webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleIsDefaultDownloadDialogOpenChanged(webview2::ICoreWebView2* aSender,
      webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleProcessInfosChanged(webview2::ICoreWebView2Environment* aSender,
      webview2::IUnknown* aArgs) override;
  // The sender is the frame itself, where HandleFrameNavigationStarting passes the core web view.
  // The suffix keeps the two apart in the record, as it does for the completed pair.
  webview2::HRESULT HandleFrameNavigationStarting2(webview2::ICoreWebView2Frame* aSender,
      webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) override;
  webview2::HRESULT HandleFrameNavigationCompleted2(webview2::ICoreWebView2Frame* aSender,
      webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs) override;
  webview2::HRESULT HandleFrameContentLoading(webview2::ICoreWebView2Frame* aSender,
      webview2::ICoreWebView2ContentLoadingEventArgs* aArgs) override;
  webview2::HRESULT HandleFrameDOMContentLoaded(webview2::ICoreWebView2Frame* aSender,
      webview2::ICoreWebView2DOMContentLoadedEventArgs* aArgs) override;
  webview2::HRESULT HandleFrameWebMessageReceived(webview2::ICoreWebView2Frame* aSender,
      webview2::ICoreWebView2WebMessageReceivedEventArgs* aArgs) override;
  webview2::HRESULT HandleBasicAuthenticationRequested(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2BasicAuthenticationRequestedEventArgs* aArgs) override;
  webview2::HRESULT HandleContextMenuRequested(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2ContextMenuRequestedEventArgs* aArgs) override;
  // The sender is the chosen menu item, so its address tells which item was selected.
  webview2::HRESULT HandleCustomItemSelected(webview2::ICoreWebView2ContextMenuItem* aSender,
      webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleStatusBarTextChanged(webview2::ICoreWebView2* aSender, webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleFramePermissionRequested(webview2::ICoreWebView2Frame* aSender,
      webview2::ICoreWebView2PermissionRequestedEventArgs* aArgs) override;
  webview2::HRESULT HandleClearBrowsingDataCompleted(webview2::HRESULT aErrorCode) override;
  webview2::HRESULT HandleServerCertificateErrorActionsCompleted(webview2::HRESULT aErrorCode) override;
  webview2::HRESULT HandleServerCertificateErrorDetected(webview2::ICoreWebView2* aSender,
      webview2::ICoreWebView2ServerCertificateErrorDetectedEventArgs* aArgs) override;
};

// Built like the browser owner, with a much smaller interface. Given the same record, it adds its
// lines to the same list.
class TRecordingLoaderEvents final : public IWVLoaderEvents, private TRecordingEvents {
 public:
  explicit TRecordingLoaderEvents(TCallRecord& aRecord) : TRecordingEvents(aRecord, "loader") {}

  webview2::HRESULT HandleEnvironmentCompleted(webview2::HRESULT aErrorCode,
      webview2::ICoreWebView2Environment* aEnvironment) override;
  webview2::HRESULT HandleNewBrowserVersionAvailable(webview2::ICoreWebView2Environment* aSender,
      webview2::IUnknown* aArgs) override;
  webview2::HRESULT HandleBrowserProcessExited(webview2::ICoreWebView2Environment* aSender,
      webview2::ICoreWebView2BrowserProcessExitedEventArgs* aArgs) override;
  webview2::HRESULT HandleProcessInfosChanged(webview2::ICoreWebView2Environment* aSender,
      webview2::IUnknown* aArgs) override;
};

}  // namespace webview2test
