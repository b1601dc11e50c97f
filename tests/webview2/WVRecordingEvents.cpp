/*
 * Turns browser and loader events into lines of text that a test can compare. Each handler renders
 * its arguments with the small formatting helpers and passes them, with its own name, to Record,
 * which appends one line to fRecord.calls and then either throws or answers S_OK. The handlers
 * leave the objects they are given untouched and write down only their addresses. Both event
 * classes use the same Record, and the owner's name at the start of a line tells apart the
 * handlers they have in common.
 */
#include "webview2/WVRecordingEvents.h"

#include <stdexcept>

namespace webview2test {

// Builds a line such as Owner.HandleGotFocus(@1a2b, @0), where Owner stands for the text in
// fOwner. The method name is passed in as a literal by each handler, so a renamed handler needs
// its literal changed too.
webview2::HRESULT TRecordingEvents::Record(const QString& aMethod, const QStringList& aArguments) {
  // The three texts go into one arg call, which fills the places in a single pass. With chained
  // calls, a percent sign and digit inside an argument, such as a script result holding %1, could
  // be taken for a place to fill.
  fRecord.calls << QStringLiteral("%1.%2(%3)").arg(QLatin1String(fOwner), aMethod,
                                                  aArguments.join(QStringLiteral(", ")));
  // The line is added before the throw, so a test that sets throwText still finds the call on
  // record. An empty throwText means the handler returns normally. The exception carries the text
  // as UTF-8.
  if (!fRecord.throwText.isEmpty()) throw std::runtime_error(fRecord.throwText.toStdString());
  return com::S_OK;
}

// Writes the address in lower-case hex without padding, so 0x1A2B gives @1a2b and null gives @0.
// Addresses change from run to run, so an expected line must be built from the live pointer. That
// pointer should have the same interface type, because an object with several interfaces may have
// a different address for each.
QString TRecordingEvents::Pointer(const void* aPointer) {
  return QStringLiteral("@%1").arg(reinterpret_cast<quintptr>(aPointer), 0, 16);
}

// Pads to eight hex digits, so S_OK reads 0x00000000 and E_FAIL reads 0x80004005. The cast to an
// unsigned 32-bit value comes first because failure codes are negative, and widening one with its
// sign would spoil the eight-digit form.
QString TRecordingEvents::Code(webview2::HRESULT aCode) {
  return QStringLiteral("0x%1").arg(static_cast<quint32>(aCode), 8, 16, QLatin1Char('0'));
}

// Keeps a null pointer apart from an empty text: null is written bare, while an empty text gives
// two quotes with nothing between them. The word null as real content appears in quotes. A
// non-null text must end in a zero, since its length is not passed.
QString TRecordingEvents::Text(webview2::LPCWSTR aText) {
  return aText ? Quoted(QString::fromUtf16(aText)) : QStringLiteral("null");
}

// The text goes between the quotes unchanged, so quotes inside it, as in a JSON string, appear as
// they are.
QString TRecordingEvents::Quoted(const QString& aText) { return QLatin1Char('"') + aText + QLatin1Char('"'); }

// The code comes first and the object second, the order used by the other completion handlers that
// carry an object. A null environment is recorded as @0 beside its error code.
webview2::HRESULT TRecordingBrowserEvents::HandleEnvironmentCompleted(webview2::HRESULT aErrorCode,
    webview2::ICoreWebView2Environment* aEnvironment) {
  return Record(QStringLiteral("HandleEnvironmentCompleted"), QStringList() << Code(aErrorCode) <<
      Pointer(aEnvironment));
}

// The controller is only noted by address and no reference is taken, so a test that wants to keep
// it must hold it by other means.
webview2::HRESULT TRecordingBrowserEvents::HandleControllerCompleted(webview2::HRESULT aErrorCode,
    webview2::ICoreWebView2Controller* aController) {
  return Record(QStringLiteral("HandleControllerCompleted"), QStringList() << Code(aErrorCode) << Pointer(aController));
}

// Shows three forms in one line: code 0, result 42 and execution 7 give (0x00000000, "42", 7). The
// quotes mark the result as text and the bare number is the execution's identifier.
webview2::HRESULT TRecordingBrowserEvents::HandleExecuteScriptCompleted(webview2::HRESULT aErrorCode,
    webview2::LPCWSTR aResultObjectAsJson, std::int32_t aExecutionID) {
  return Record(QStringLiteral("HandleExecuteScriptCompleted"), QStringList() << Code(aErrorCode) <<
      Text(aResultObjectAsJson) << QString::number(aExecutionID));
}

// There is no object to note here, so the line holds the code alone.
webview2::HRESULT TRecordingBrowserEvents::HandleCapturePreviewCompleted(webview2::HRESULT aErrorCode) {
  return Record(QStringLiteral("HandleCapturePreviewCompleted"), QStringList() << Code(aErrorCode));
}

// The pattern for the events with a sender and arguments: two addresses, sender first. No property
// of the arguments is read, so the line shows that the event was passed on with the right objects,
// not what they contained.
webview2::HRESULT TRecordingBrowserEvents::HandleNavigationStarting(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) {
  return Record(QStringLiteral("HandleNavigationStarting"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleNavigationCompleted(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleNavigationCompleted"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleSourceChanged(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2SourceChangedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleSourceChanged"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// The arguments come as a plain IUnknown, since this event has no argument interface of its own.
// If the pointer is null the line ends in @0.
webview2::HRESULT TRecordingBrowserEvents::HandleHistoryChanged(webview2::ICoreWebView2* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleHistoryChanged"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleContentLoading(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2ContentLoadingEventArgs* aArgs) {
  return Record(QStringLiteral("HandleContentLoading"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleDocumentTitleChanged(webview2::ICoreWebView2* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleDocumentTitleChanged"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// The handler does not mark the request as handled or supply a window, so recording it has no
// influence on what follows.
webview2::HRESULT TRecordingBrowserEvents::HandleNewWindowRequested(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2NewWindowRequestedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleNewWindowRequested"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// The sender here is the web view. The handler whose name ends in 2 records the same kind of event
// with a frame as sender.
webview2::HRESULT TRecordingBrowserEvents::HandleFrameNavigationStarting(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) {
  return Record(QStringLiteral("HandleFrameNavigationStarting"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleFrameNavigationCompleted(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleFrameNavigationCompleted"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// No response is set on the arguments, so the request is only noted.
webview2::HRESULT TRecordingBrowserEvents::HandleWebResourceRequested(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2WebResourceRequestedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleWebResourceRequested"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleScriptDialogOpening(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2ScriptDialogOpeningEventArgs* aArgs) {
  return Record(QStringLiteral("HandleScriptDialogOpening"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// Neither grants nor denies. The frame's own permission event has a separate handler and so a
// separate name in the record.
webview2::HRESULT TRecordingBrowserEvents::HandlePermissionRequested(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2PermissionRequestedEventArgs* aArgs) {
  return Record(QStringLiteral("HandlePermissionRequested"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleProcessFailed(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2ProcessFailedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleProcessFailed"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleWebMessageReceived(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2WebMessageReceivedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleWebMessageReceived"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// The literal is long but must stay whole, as a test finds the event by the text before the
// bracket.
webview2::HRESULT TRecordingBrowserEvents::HandleContainsFullScreenElementChanged(webview2::ICoreWebView2* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleContainsFullScreenElementChanged"), QStringList() << Pointer(aSender) <<
      Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleWindowCloseRequested(webview2::ICoreWebView2* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleWindowCloseRequested"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// From here the sender may be the controller instead of the web view, so an expected line needs
// the controller's address.
webview2::HRESULT TRecordingBrowserEvents::HandleZoomFactorChanged(webview2::ICoreWebView2Controller* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleZoomFactorChanged"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleMoveFocusRequested(webview2::ICoreWebView2Controller* aSender,
    webview2::ICoreWebView2MoveFocusRequestedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleMoveFocusRequested"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// The key is not marked as handled; only the two addresses are kept.
webview2::HRESULT TRecordingBrowserEvents::HandleAcceleratorKeyPressed(webview2::ICoreWebView2Controller* aSender,
    webview2::ICoreWebView2AcceleratorKeyPressedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleAcceleratorKeyPressed"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleGotFocus(webview2::ICoreWebView2Controller* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleGotFocus"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleLostFocus(webview2::ICoreWebView2Controller* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleLostFocus"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// The event name is already a string object, so it goes straight to Quoted and not through Text:
// it cannot be null, and an empty name gives an empty pair of quotes. The identifier follows as a
// plain decimal number, making four arguments in all.
webview2::HRESULT TRecordingBrowserEvents::HandleDevToolsProtocolEventReceived(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2DevToolsProtocolEventReceivedEventArgs* aArgs, const wvstring& aEventName,
    std::int32_t aEventID) {
  return Record(QStringLiteral("HandleDevToolsProtocolEventReceived"), QStringList() << Pointer(aSender) <<
      Pointer(aArgs) << Quoted(aEventName) << QString::number(aEventID));
}

// Has the same shape as the ordinary controller's completion, but under its own name, so a record
// shows which kind of controller was made.
webview2::HRESULT TRecordingBrowserEvents::HandleCompositionControllerCompleted(webview2::HRESULT aErrorCode,
    webview2::ICoreWebView2CompositionController* aCompositionController) {
  return Record(QStringLiteral("HandleCompositionControllerCompleted"), QStringList() << Code(aErrorCode) <<
      Pointer(aCompositionController));
}

// The sender is the composition controller, whose address may differ from that of the ordinary
// controller interface on the same object.
webview2::HRESULT TRecordingBrowserEvents::HandleCursorChanged(webview2::ICoreWebView2CompositionController* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleCursorChanged"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// TRecordingLoaderEvents has a handler with this same name, so only the owner's name at the start
// of the line separates the two.
webview2::HRESULT TRecordingBrowserEvents::HandleBrowserProcessExited(webview2::ICoreWebView2Environment* aSender,
    webview2::ICoreWebView2BrowserProcessExitedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleBrowserProcessExited"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleRasterizationScaleChanged(webview2::ICoreWebView2Controller* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleRasterizationScaleChanged"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// Notes the arguments' address without asking for the response or its content.
webview2::HRESULT TRecordingBrowserEvents::HandleWebResourceResponseReceived(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2WebResourceResponseReceivedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleWebResourceResponseReceived"), QStringList() << Pointer(aSender) <<
      Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleDOMContentLoaded(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2DOMContentLoadedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleDOMContentLoaded"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// The stream is recorded by address and not read, so its position stays where it was for whoever
// reads it next.
webview2::HRESULT TRecordingBrowserEvents::HandleWebResourceResponseViewGetContentCompleted(
    webview2::HRESULT aErrorCode, com::IStream* aContent) {
  return Record(QStringLiteral("HandleWebResourceResponseViewGetContentCompleted"), QStringList() <<
      Code(aErrorCode) << Pointer(aContent));
}

// The cookies are not walked through, so a list with no entries and a full one are told apart only
// by address.
webview2::HRESULT TRecordingBrowserEvents::HandleGetCookiesCompleted(webview2::HRESULT aErrorCode,
    webview2::ICoreWebView2CookieList* aCookieList) {
  return Record(QStringLiteral("HandleGetCookiesCompleted"), QStringList() << Code(aErrorCode) << Pointer(aCookieList));
}

// The flag is written as a number because BOOL is an integer type: FALSE gives 0 and TRUE gives 1,
// and a different non-zero value would appear as itself. It stands beside the code because a call
// can succeed while its answer is no.
webview2::HRESULT TRecordingBrowserEvents::HandleTrySuspendCompleted(webview2::HRESULT aErrorCode,
    webview2::BOOL aIsSuccessful) {
  return Record(QStringLiteral("HandleTrySuspendCompleted"), QStringList() << Code(aErrorCode) <<
      QString::number(aIsSuccessful));
}

webview2::HRESULT TRecordingBrowserEvents::HandleFrameCreated(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2FrameCreatedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleFrameCreated"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// The download is neither cancelled nor redirected, as the arguments are left alone.
webview2::HRESULT TRecordingBrowserEvents::HandleDownloadStarting(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2DownloadStartingEventArgs* aArgs) {
  return Record(QStringLiteral("HandleDownloadStarting"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// No certificate is chosen here, so the decision stays with the sender's own handling.
webview2::HRESULT TRecordingBrowserEvents::HandleClientCertificateRequested(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2ClientCertificateRequestedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleClientCertificateRequested"), QStringList() << Pointer(aSender) <<
      Pointer(aArgs));
}

// Written like the suspend completion: a code, then 0 or 1. A success code with 0 reads
// (0x00000000, 0).
webview2::HRESULT TRecordingBrowserEvents::HandlePrintToPdfCompleted(webview2::HRESULT aErrorCode,
    webview2::BOOL aIsSuccessful) {
  return Record(QStringLiteral("HandlePrintToPdfCompleted"), QStringList() << Code(aErrorCode) <<
      QString::number(aIsSuccessful));
}

// The download's identifier comes last, as a decimal number, so events from two downloads can be
// told apart without knowing their addresses.
webview2::HRESULT TRecordingBrowserEvents::HandleBytesReceivedChanged(
    webview2::ICoreWebView2DownloadOperation* aSender, webview2::IUnknown* aArgs, std::int32_t aDownloadID) {
  return Record(QStringLiteral("HandleBytesReceivedChanged"), QStringList() << Pointer(aSender) << Pointer(aArgs) <<
      QString::number(aDownloadID));
}

webview2::HRESULT TRecordingBrowserEvents::HandleEstimatedEndTimeChanged(
    webview2::ICoreWebView2DownloadOperation* aSender, webview2::IUnknown* aArgs, std::int32_t aDownloadID) {
  return Record(QStringLiteral("HandleEstimatedEndTimeChanged"), QStringList() << Pointer(aSender) << Pointer(aArgs) <<
      QString::number(aDownloadID));
}

// The new state is not part of the line. A test that needs it must ask the download operation
// itself.
webview2::HRESULT TRecordingBrowserEvents::HandleDownloadStateChanged(
    webview2::ICoreWebView2DownloadOperation* aSender, webview2::IUnknown* aArgs, std::int32_t aDownloadID) {
  return Record(QStringLiteral("HandleDownloadStateChanged"), QStringList() << Pointer(aSender) << Pointer(aArgs) <<
      QString::number(aDownloadID));
}

// The sender is a frame, so the web view's address would not match this line.
webview2::HRESULT TRecordingBrowserEvents::HandleFrameNameChanged(webview2::ICoreWebView2Frame* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleFrameNameChanged"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// Only the address is written and no call is made on the frame, which matters for an object that
// is reported as destroyed.
webview2::HRESULT TRecordingBrowserEvents::HandleFrameDestroyed(webview2::ICoreWebView2Frame* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleFrameDestroyed"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// Has the same three parts as a script's completion, so the method name is what separates the two.
// A null result is written as a bare null, not as empty quotes.
webview2::HRESULT TRecordingBrowserEvents::HandleCallDevToolsProtocolMethodCompleted(webview2::HRESULT aErrorCode,
    webview2::LPCWSTR aReturnObjectAsJson, std::int32_t aExecutionID) {
  return Record(QStringLiteral("HandleCallDevToolsProtocolMethodCompleted"), QStringList() << Code(aErrorCode) <<
      Text(aReturnObjectAsJson) << QString::number(aExecutionID));
}

// The identifier is text here, unlike the numeric ones of the scripts and downloads, so it appears
// in quotes: a script named 5 gives "5".
webview2::HRESULT TRecordingBrowserEvents::HandleAddScriptToExecuteOnDocumentCreatedCompleted(
    webview2::HRESULT aErrorCode, webview2::LPCWSTR aID) {
  return Record(QStringLiteral("HandleAddScriptToExecuteOnDocumentCreatedCompleted"), QStringList() <<
      Code(aErrorCode) << Text(aID));
}

webview2::HRESULT TRecordingBrowserEvents::HandleIsMutedChanged(webview2::ICoreWebView2* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleIsMutedChanged"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// Reports that the state changed but not its new value, since the sender is not queried.
webview2::HRESULT TRecordingBrowserEvents::HandleIsDocumentPlayingAudioChanged(webview2::ICoreWebView2* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleIsDocumentPlayingAudioChanged"), QStringList() << Pointer(aSender) <<
      Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleIsDefaultDownloadDialogOpenChanged(webview2::ICoreWebView2* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleIsDefaultDownloadDialogOpenChanged"), QStringList() << Pointer(aSender) <<
      Pointer(aArgs));
}

// The sender is the environment, and the loader's class records an event of the same name. The
// owner at the start of the line keeps them apart.
webview2::HRESULT TRecordingBrowserEvents::HandleProcessInfosChanged(webview2::ICoreWebView2Environment* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleProcessInfosChanged"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// The 2 belongs to the recorded name. Without it, a frame's event would read like the web view's
// HandleFrameNavigationStarting, with only the sender's address to show the difference.
webview2::HRESULT TRecordingBrowserEvents::HandleFrameNavigationStarting2(webview2::ICoreWebView2Frame* aSender,
    webview2::ICoreWebView2NavigationStartingEventArgs* aArgs) {
  return Record(QStringLiteral("HandleFrameNavigationStarting2"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// Keeps its 2 for the same reason, as the web view's version takes the same type of arguments.
webview2::HRESULT TRecordingBrowserEvents::HandleFrameNavigationCompleted2(webview2::ICoreWebView2Frame* aSender,
    webview2::ICoreWebView2NavigationCompletedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleFrameNavigationCompleted2"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleFrameContentLoading(webview2::ICoreWebView2Frame* aSender,
    webview2::ICoreWebView2ContentLoadingEventArgs* aArgs) {
  return Record(QStringLiteral("HandleFrameContentLoading"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleFrameDOMContentLoaded(webview2::ICoreWebView2Frame* aSender,
    webview2::ICoreWebView2DOMContentLoadedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleFrameDOMContentLoaded"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// The message itself is not read, so a test that cares about its content has to look at the
// arguments itself.
webview2::HRESULT TRecordingBrowserEvents::HandleFrameWebMessageReceived(webview2::ICoreWebView2Frame* aSender,
    webview2::ICoreWebView2WebMessageReceivedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleFrameWebMessageReceived"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// No user name or password is supplied, and the challenge is not cancelled.
webview2::HRESULT TRecordingBrowserEvents::HandleBasicAuthenticationRequested(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2BasicAuthenticationRequestedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleBasicAuthenticationRequested"), QStringList() << Pointer(aSender) <<
      Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleContextMenuRequested(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2ContextMenuRequestedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleContextMenuRequested"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// The sender is the chosen menu item, so its address tells which of several items was picked.
webview2::HRESULT TRecordingBrowserEvents::HandleCustomItemSelected(webview2::ICoreWebView2ContextMenuItem* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleCustomItemSelected"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

webview2::HRESULT TRecordingBrowserEvents::HandleStatusBarTextChanged(webview2::ICoreWebView2* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleStatusBarTextChanged"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// Differs from HandlePermissionRequested in its name and in having a frame as sender; the
// arguments have the same type.
webview2::HRESULT TRecordingBrowserEvents::HandleFramePermissionRequested(webview2::ICoreWebView2Frame* aSender,
    webview2::ICoreWebView2PermissionRequestedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleFramePermissionRequested"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// Several clearing requests that succeed leave identical lines, so a test has to count them to
// tell them apart.
webview2::HRESULT TRecordingBrowserEvents::HandleClearBrowsingDataCompleted(webview2::HRESULT aErrorCode) {
  return Record(QStringLiteral("HandleClearBrowsingDataCompleted"), QStringList() << Code(aErrorCode));
}

webview2::HRESULT TRecordingBrowserEvents::HandleServerCertificateErrorActionsCompleted(webview2::HRESULT aErrorCode) {
  return Record(QStringLiteral("HandleServerCertificateErrorActionsCompleted"), QStringList() << Code(aErrorCode));
}

// The action for the certificate is left as the arguments bring it.
webview2::HRESULT TRecordingBrowserEvents::HandleServerCertificateErrorDetected(webview2::ICoreWebView2* aSender,
    webview2::ICoreWebView2ServerCertificateErrorDetectedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleServerCertificateErrorDetected"), QStringList() << Pointer(aSender) <<
      Pointer(aArgs));
}

// The loader's handlers repeat the forms used above, so an expected line differs from the
// browser's only in its owner. They share Record as well, so throwText also works here.
webview2::HRESULT TRecordingLoaderEvents::HandleEnvironmentCompleted(webview2::HRESULT aErrorCode,
    webview2::ICoreWebView2Environment* aEnvironment) {
  return Record(QStringLiteral("HandleEnvironmentCompleted"), QStringList() << Code(aErrorCode) <<
      Pointer(aEnvironment));
}

// Of the loader's four handlers, this is the one without a namesake in the browser class.
webview2::HRESULT TRecordingLoaderEvents::HandleNewBrowserVersionAvailable(webview2::ICoreWebView2Environment* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleNewBrowserVersionAvailable"), QStringList() << Pointer(aSender) <<
      Pointer(aArgs));
}

// Takes the same two objects as the browser's handler of this name, and both write them in the
// same order.
webview2::HRESULT TRecordingLoaderEvents::HandleBrowserProcessExited(webview2::ICoreWebView2Environment* aSender,
    webview2::ICoreWebView2BrowserProcessExitedEventArgs* aArgs) {
  return Record(QStringLiteral("HandleBrowserProcessExited"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

// The process list is not fetched from the environment, so the line proves only that the event
// arrived.
webview2::HRESULT TRecordingLoaderEvents::HandleProcessInfosChanged(webview2::ICoreWebView2Environment* aSender,
    webview2::IUnknown* aArgs) {
  return Record(QStringLiteral("HandleProcessInfosChanged"), QStringList() << Pointer(aSender) << Pointer(aArgs));
}

}  // namespace webview2test
