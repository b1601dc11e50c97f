// Every delegate class, called through the handler interface the runtime holds: its
// Invoke reaches exactly its owner's callback with the runtime's arguments in order,
// then what the delegate keeps; without an owner, or once detached, it calls nothing.
#include "webview2/uWVCoreWebView2Delegates.h"

#include "webview2/WVRecordingEvents.h"

#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <type_traits>

namespace webview2test {
namespace {

using namespace webview2;

// The runtime objects the delegates only pass on, never touched.
constexpr quintptr kSender = 0x5e0;
// The three addresses differ from one another, so a delegate that swapped or mixed up its
// arguments would leave a different text in the call record: 0x5e0 is expected back as "@5e0",
// 0xa90 as "@a90" and 0xe00 as "@e00".
constexpr quintptr kArgs = 0xa90;
constexpr quintptr kResult = 0xe00;
// A failing code on purpose: the rows that pass it still expect Invoke to return S_OK, so a
// delegate that handed the operation's code back as its own result would be noticed. The cast is
// needed because 0x80070005 does not fit a signed 32-bit literal.
constexpr HRESULT kCode = static_cast<HRESULT>(0x80070005u);
// Holds quotes and braces so that changes on the way to the owner would show. The expected texts
// wrap it in another pair of quotes and escape nothing, giving "{"a":1}" with its quotes as they
// are.
constexpr char16_t kResultText[] = u"{\"a\":1}";

// Turns a plain number into a typed pointer that can be passed and compared but not used. No
// object lives at such an address, so a delegate that called a method on it, even AddRef, would
// read foreign memory instead of quietly passing the test.
template <typename T>
T* Fake(quintptr aAddress) {
  return reinterpret_cast<T*>(aAddress);
}

// Makes the row's delegate for its kind of owner (taken from the two given, either
// may be null), detached first when asked, and calls it as the runtime would.
using TDrive = std::function<HRESULT(IWVBrowserEvents* aBrowser, IWVLoaderEvents* aLoader, bool aDetach)>;

// One case of the table: a label, the way to run it and the one line the call record must then
// hold. The tests below differ in the owners and the detach flag they give to drive, not in the
// rows.
struct TRow {
  // Used as the failure label and for counting classes. It repeats where a class has a row for
  // each kind of owner, so it is no unique key.
  const char* name;
  // Holds no delegate and no owner between calls, so the same row can be run again by each test
  // with other owners.
  TDrive drive;
  // The exact text of the call, such as "browser.HandleGotFocus(@5e0, @a90)". The prefix before
  // the dot tells which owner was reached, which is what sets apart two rows of the same class.
  QString expected;
};

// Delegate, Interface and Owner are named by the caller, while Call and Extras are deduced from
// the arguments. aCall gets the handler interface and performs the Invoke; aExtras are the values
// the delegate is to keep from its construction, such as a download's id.
template <typename Delegate, typename Interface, typename Owner, typename Call, typename... Extras>
TDrive Drive(Call aCall, Extras... aExtras) {
  // Captures by copy because the returned function outlives this call by far: it ends up in the
  // static table, where references to aCall or aExtras would dangle.
  return [=](IWVBrowserEvents* aBrowser, IWVLoaderEvents* aLoader, bool aDetach) -> HRESULT {
    // Stays null when the test passes null owners, which is how the case without an owner is made.
    // Having the type Owner, it also picks the constructor that matches that kind of owner.
    Owner* owner = nullptr;
    // The choice must be made at compile time. With a plain if, both assignments would have to
    // compile, and one of them would assign a pointer of the other interface. An Owner other than
    // IWVBrowserEvents takes the loader.
    if constexpr (std::is_same_v<Owner, IWVBrowserEvents>) {
      owner = aBrowser;
    } else {
      owner = aLoader;
    }
    // A new delegate for each run, so a detach in one test cannot leak into the next. The kept
    // values follow the owner in the constructor, in the order the row lists them.
    auto delegate = com::MakeComObject<Delegate>(owner, aExtras...);
    // Comes after construction and before Invoke, so the delegate did have its owner and lost it
    // while the handler is still held and called, as can happen with a runtime that keeps its
    // reference longer.
    if (aDetach) delegate->Detach();
    // Asks for the interface instead of calling the class directly, so the call takes the path the
    // runtime uses. The word template is required because the type of delegate depends on a
    // template parameter.
    const auto handler = delegate.template As<Interface>();
    // An EXPECT and not an ASSERT: the fatal form returns without a value, which does not compile
    // in a function that returns HRESULT. The next line therefore has to cope with a null handler
    // itself.
    EXPECT_TRUE(handler) << "answers its handler interface";
    // E_NOINTERFACE is neither the S_OK nor the E_FAIL that the tests compare with, so a missing
    // interface also fails the test's own check instead of passing for the expected failure.
    return handler ? aCall(handler.Get()) : com::E_NOINTERFACE;
  };
}

// An event: the runtime's sender and arguments.
template <typename Delegate, typename Interface, typename Sender, typename Args, typename Owner = IWVBrowserEvents>
TRow EventRow(const char* aName, const char* aCall) {
  // The handler is called with the sender first and the arguments second. For aCall
  // "browser.HandleCursorChanged" the expected text becomes "browser.HandleCursorChanged(@5e0,
  // @a90)". The owner is the browser unless the row names IWVLoaderEvents, and then aCall has to
  // start with "loader." as well.
  return {aName, Drive<Delegate, Interface, Owner>([](Interface* aHandler) {
            return aHandler->Invoke(Fake<Sender>(kSender), Fake<Args>(kArgs));
          }),
          QString::fromLatin1(aCall) + QStringLiteral("(@5e0, @a90)")};
}

// A finished call: the runtime's code and result object.
template <typename Delegate, typename Interface, typename Result, typename Owner = IWVBrowserEvents>
TRow ResultRow(const char* aName, const char* aCall) {
  // Code and object go in together although the code is a failure, so the row also shows that the
  // delegate drops neither of them. With "browser.HandleGetCookiesCompleted" the expected text is
  // "browser.HandleGetCookiesCompleted(0x80070005, @e00)".
  return {aName, Drive<Delegate, Interface, Owner>([](Interface* aHandler) {
            return aHandler->Invoke(kCode, Fake<Result>(kResult));
          }),
          QString::fromLatin1(aCall) + QStringLiteral("(0x80070005, @e00)")};
}

// For completions that carry a code and no result. The owner is fixed to the browser, so aCall has
// to carry the "browser." prefix.
template <typename Delegate, typename Interface>
TRow CodeRow(const char* aName, const char* aCall) {
  return {aName,
          Drive<Delegate, Interface, IWVBrowserEvents>([](Interface* aHandler) { return aHandler->Invoke(kCode); }),
          QString::fromLatin1(aCall) + QStringLiteral("(0x80070005)")};
}

// For completions with a code and a yes or no. The flag is passed as 1, since a 0 could not be
// told from a flag that was lost and replaced by a default.
template <typename Delegate, typename Interface>
TRow FlagRow(const char* aName, const char* aCall) {
  return {aName,
          Drive<Delegate, Interface, IWVBrowserEvents>([](Interface* aHandler) { return aHandler->Invoke(kCode, 1); }),
          QString::fromLatin1(aCall) + QStringLiteral("(0x80070005, 1)")};
}

// For completions with a code and a text. aExtrasShown is the written form of aExtras with its
// leading comma, and the two must be kept in step by hand: ", 10001" beside std::int32_t{10001}
// gives (0x80070005, "{"a":1}", 10001), and "" goes with no extras at all.
template <typename Delegate, typename Interface, typename... Extras>
TRow TextRow(const char* aName, const char* aCall, const char* aExtrasShown, Extras... aExtras) {
  return {aName,
          Drive<Delegate, Interface, IWVBrowserEvents>(
              [](Interface* aHandler) { return aHandler->Invoke(kCode, kResultText); }, aExtras...),
          QString::fromLatin1(aCall) + QStringLiteral("(0x80070005, \"{\"a\":1}\"") +
              QString::fromLatin1(aExtrasShown) + QLatin1Char(')')};
}

// For events of one download. The 42 is not part of the Invoke call: it is given to the delegate's
// constructor and must come back as the third argument, after the sender and the arguments.
template <typename Delegate, typename Interface>
TRow DownloadRow(const char* aName, const char* aCall) {
  return {aName, Drive<Delegate, Interface, IWVBrowserEvents>(
                     [](Interface* aHandler) {
                       // The sender here is the download operation, not a view or controller, and
                       // the arguments are a bare IUnknown for each handler that uses this helper.
                       return aHandler->Invoke(Fake<ICoreWebView2DownloadOperation>(kSender), Fake<IUnknown>(kArgs));
                     },
                     std::int32_t{42}),
          QString::fromLatin1(aCall) + QStringLiteral("(@5e0, @a90, 42)")};
}

// Builds the label from the class name itself, so label and type cannot drift apart, and joins
// "browser." with the callback's name into one literal. It fits events sent by the controller to a
// browser owner; other senders or a loader owner need EventRow spelled out.
#define QUILL_CONTROLLER_ROW(Name, Interface, Args, Call) \
  EventRow<Name, Interface, ICoreWebView2Controller, Args>(#Name, "browser." #Call)
// The same for events sent by the view. As with any macro, an argument containing a bare comma
// would be split in two, so types with several template parameters do not fit here.
#define QUILL_VIEW_ROW(Name, Interface, Args, Call) \
  EventRow<Name, Interface, ICoreWebView2, Args>(#Name, "browser." #Call)

// All 55 classes; the three that serve either owner appear once per owner.
const std::vector<TRow>& Rows() {
  // Built once, on the first call, and then shared by the tests. That works because a row holds no
  // owner and no delegate; whatever a run changes lives in the objects made for that run.
  static const std::vector<TRow> rows{
      QUILL_CONTROLLER_ROW(TCoreWebView2AcceleratorKeyPressedEventHandler,
                           ICoreWebView2AcceleratorKeyPressedEventHandler, ICoreWebView2AcceleratorKeyPressedEventArgs,
                           HandleAcceleratorKeyPressed),
      QUILL_CONTROLLER_ROW(TCoreWebView2GotFocusEventHandler, ICoreWebView2FocusChangedEventHandler, IUnknown,
                           HandleGotFocus),
      QUILL_CONTROLLER_ROW(TCoreWebView2LostFocusEventHandler, ICoreWebView2FocusChangedEventHandler, IUnknown,
                           HandleLostFocus),
      QUILL_CONTROLLER_ROW(TCoreWebView2MoveFocusRequestedEventHandler, ICoreWebView2MoveFocusRequestedEventHandler,
                           ICoreWebView2MoveFocusRequestedEventArgs, HandleMoveFocusRequested),
      QUILL_CONTROLLER_ROW(TCoreWebView2ZoomFactorChangedEventHandler, ICoreWebView2ZoomFactorChangedEventHandler,
                           IUnknown, HandleZoomFactorChanged),
      QUILL_CONTROLLER_ROW(TCoreWebView2RasterizationScaleChangedEventHandler,
                           ICoreWebView2RasterizationScaleChangedEventHandler, IUnknown,
                           HandleRasterizationScaleChanged),
      EventRow<TCoreWebView2CursorChangedEventHandler, ICoreWebView2CursorChangedEventHandler,
               ICoreWebView2CompositionController, IUnknown>("TCoreWebView2CursorChangedEventHandler",
                                                             "browser.HandleCursorChanged"),

      ResultRow<TCoreWebView2EnvironmentCompletedHandler, ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler,
                ICoreWebView2Environment>("TCoreWebView2EnvironmentCompletedHandler",
                                          "browser.HandleEnvironmentCompleted"),
      ResultRow<TCoreWebView2EnvironmentCompletedHandler, ICoreWebView2CreateCoreWebView2EnvironmentCompletedHandler,
                ICoreWebView2Environment, IWVLoaderEvents>("TCoreWebView2EnvironmentCompletedHandler",
                                                           "loader.HandleEnvironmentCompleted"),
      ResultRow<TCoreWebView2CreateCoreWebView2ControllerCompletedHandler,
                ICoreWebView2CreateCoreWebView2ControllerCompletedHandler, ICoreWebView2Controller>(
          "TCoreWebView2CreateCoreWebView2ControllerCompletedHandler", "browser.HandleControllerCompleted"),
      ResultRow<TCoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler,
                ICoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler,
                ICoreWebView2CompositionController>(
          "TCoreWebView2CreateCoreWebView2CompositionControllerCompletedHandler",
          "browser.HandleCompositionControllerCompleted"),
      EventRow<TCoreWebView2NewBrowserVersionAvailableEventHandler, ICoreWebView2NewBrowserVersionAvailableEventHandler,
               ICoreWebView2Environment, IUnknown, IWVLoaderEvents>(
          "TCoreWebView2NewBrowserVersionAvailableEventHandler", "loader.HandleNewBrowserVersionAvailable"),
      EventRow<TCoreWebView2BrowserProcessExitedEventHandler, ICoreWebView2BrowserProcessExitedEventHandler,
               ICoreWebView2Environment, ICoreWebView2BrowserProcessExitedEventArgs>(
          "TCoreWebView2BrowserProcessExitedEventHandler", "browser.HandleBrowserProcessExited"),
      EventRow<TCoreWebView2BrowserProcessExitedEventHandler, ICoreWebView2BrowserProcessExitedEventHandler,
               ICoreWebView2Environment, ICoreWebView2BrowserProcessExitedEventArgs, IWVLoaderEvents>(
          "TCoreWebView2BrowserProcessExitedEventHandler", "loader.HandleBrowserProcessExited"),
      EventRow<TCoreWebView2ProcessInfosChangedEventHandler, ICoreWebView2ProcessInfosChangedEventHandler,
               ICoreWebView2Environment, IUnknown>("TCoreWebView2ProcessInfosChangedEventHandler",
                                                   "browser.HandleProcessInfosChanged"),
      EventRow<TCoreWebView2ProcessInfosChangedEventHandler, ICoreWebView2ProcessInfosChangedEventHandler,
               ICoreWebView2Environment, IUnknown, IWVLoaderEvents>("TCoreWebView2ProcessInfosChangedEventHandler",
                                                                    "loader.HandleProcessInfosChanged"),

      QUILL_VIEW_ROW(TCoreWebView2ContainsFullScreenElementChangedEventHandler,
                     ICoreWebView2ContainsFullScreenElementChangedEventHandler, IUnknown,
                     HandleContainsFullScreenElementChanged),
      QUILL_VIEW_ROW(TCoreWebView2ContentLoadingEventHandler, ICoreWebView2ContentLoadingEventHandler,
                     ICoreWebView2ContentLoadingEventArgs, HandleContentLoading),
      QUILL_VIEW_ROW(TCoreWebView2DocumentTitleChangedEventHandler, ICoreWebView2DocumentTitleChangedEventHandler,
                     IUnknown, HandleDocumentTitleChanged),
      QUILL_VIEW_ROW(TCoreWebView2FrameNavigationCompletedEventHandler, ICoreWebView2NavigationCompletedEventHandler,
                     ICoreWebView2NavigationCompletedEventArgs, HandleFrameNavigationCompleted),
      QUILL_VIEW_ROW(TCoreWebView2FrameNavigationStartingEventHandler, ICoreWebView2NavigationStartingEventHandler,
                     ICoreWebView2NavigationStartingEventArgs, HandleFrameNavigationStarting),
      QUILL_VIEW_ROW(TCoreWebView2HistoryChangedEventHandler, ICoreWebView2HistoryChangedEventHandler, IUnknown,
                     HandleHistoryChanged),
      QUILL_VIEW_ROW(TCoreWebView2NavigationCompletedEventHandler, ICoreWebView2NavigationCompletedEventHandler,
                     ICoreWebView2NavigationCompletedEventArgs, HandleNavigationCompleted),
      QUILL_VIEW_ROW(TCoreWebView2NavigationStartingEventHandler, ICoreWebView2NavigationStartingEventHandler,
                     ICoreWebView2NavigationStartingEventArgs, HandleNavigationStarting),
      QUILL_VIEW_ROW(TCoreWebView2NewWindowRequestedEventHandler, ICoreWebView2NewWindowRequestedEventHandler,
                     ICoreWebView2NewWindowRequestedEventArgs, HandleNewWindowRequested),
      QUILL_VIEW_ROW(TCoreWebView2PermissionRequestedEventHandler, ICoreWebView2PermissionRequestedEventHandler,
                     ICoreWebView2PermissionRequestedEventArgs, HandlePermissionRequested),
      QUILL_VIEW_ROW(TCoreWebView2ProcessFailedEventHandler, ICoreWebView2ProcessFailedEventHandler,
                     ICoreWebView2ProcessFailedEventArgs, HandleProcessFailed),
      QUILL_VIEW_ROW(TCoreWebView2ScriptDialogOpeningEventHandler, ICoreWebView2ScriptDialogOpeningEventHandler,
                     ICoreWebView2ScriptDialogOpeningEventArgs, HandleScriptDialogOpening),
      QUILL_VIEW_ROW(TCoreWebView2SourceChangedEventHandler, ICoreWebView2SourceChangedEventHandler,
                     ICoreWebView2SourceChangedEventArgs, HandleSourceChanged),
      QUILL_VIEW_ROW(TCoreWebView2WebMessageReceivedEventHandler, ICoreWebView2WebMessageReceivedEventHandler,
                     ICoreWebView2WebMessageReceivedEventArgs, HandleWebMessageReceived),
      QUILL_VIEW_ROW(TCoreWebView2WebResourceRequestedEventHandler, ICoreWebView2WebResourceRequestedEventHandler,
                     ICoreWebView2WebResourceRequestedEventArgs, HandleWebResourceRequested),
      QUILL_VIEW_ROW(TCoreWebView2WindowCloseRequestedEventHandler, ICoreWebView2WindowCloseRequestedEventHandler,
                     IUnknown, HandleWindowCloseRequested),
      QUILL_VIEW_ROW(TCoreWebView2WebResourceResponseReceivedEventHandler,
                     ICoreWebView2WebResourceResponseReceivedEventHandler,
                     ICoreWebView2WebResourceResponseReceivedEventArgs, HandleWebResourceResponseReceived),
      QUILL_VIEW_ROW(TCoreWebView2DOMContentLoadedEventHandler, ICoreWebView2DOMContentLoadedEventHandler,
                     ICoreWebView2DOMContentLoadedEventArgs, HandleDOMContentLoaded),
      QUILL_VIEW_ROW(TCoreWebView2FrameCreatedEventHandler, ICoreWebView2FrameCreatedEventHandler,
                     ICoreWebView2FrameCreatedEventArgs, HandleFrameCreated),
      QUILL_VIEW_ROW(TCoreWebView2DownloadStartingEventHandler, ICoreWebView2DownloadStartingEventHandler,
                     ICoreWebView2DownloadStartingEventArgs, HandleDownloadStarting),
      QUILL_VIEW_ROW(TCoreWebView2ClientCertificateRequestedEventHandler,
                     ICoreWebView2ClientCertificateRequestedEventHandler,
                     ICoreWebView2ClientCertificateRequestedEventArgs, HandleClientCertificateRequested),
      QUILL_VIEW_ROW(TCoreWebView2IsMutedChangedEventHandler, ICoreWebView2IsMutedChangedEventHandler, IUnknown,
                     HandleIsMutedChanged),
      QUILL_VIEW_ROW(TCoreWebView2IsDocumentPlayingAudioChangedEventHandler,
                     ICoreWebView2IsDocumentPlayingAudioChangedEventHandler, IUnknown,
                     HandleIsDocumentPlayingAudioChanged),
      QUILL_VIEW_ROW(TCoreWebView2IsDefaultDownloadDialogOpenChangedEventHandler,
                     ICoreWebView2IsDefaultDownloadDialogOpenChangedEventHandler, IUnknown,
                     HandleIsDefaultDownloadDialogOpenChanged),
      QUILL_VIEW_ROW(TCoreWebView2BasicAuthenticationRequestedEventHandler,
                     ICoreWebView2BasicAuthenticationRequestedEventHandler,
                     ICoreWebView2BasicAuthenticationRequestedEventArgs, HandleBasicAuthenticationRequested),
      QUILL_VIEW_ROW(TCoreWebView2ContextMenuRequestedEventHandler, ICoreWebView2ContextMenuRequestedEventHandler,
                     ICoreWebView2ContextMenuRequestedEventArgs, HandleContextMenuRequested),
      QUILL_VIEW_ROW(TCoreWebView2StatusBarTextChangedEventHandler, ICoreWebView2StatusBarTextChangedEventHandler,
                     IUnknown, HandleStatusBarTextChanged),
      QUILL_VIEW_ROW(TCoreWebView2ServerCertificateErrorDetectedEventHandler,
                     ICoreWebView2ServerCertificateErrorDetectedEventHandler,
                     ICoreWebView2ServerCertificateErrorDetectedEventArgs, HandleServerCertificateErrorDetected),
      {"TCoreWebView2DevToolsProtocolEventReceivedEventHandler",
       Drive<TCoreWebView2DevToolsProtocolEventReceivedEventHandler,
             ICoreWebView2DevToolsProtocolEventReceivedEventHandler, IWVBrowserEvents>(
           [](ICoreWebView2DevToolsProtocolEventReceivedEventHandler* aHandler) {
             // Written out in full because this delegate keeps two values, a text and a number,
             // which no helper above covers. Both come from the constructor and follow the
             // runtime's arguments in the expected text: (@5e0, @a90, "Network.requestWillBeSent",
             // 7).
             return aHandler->Invoke(Fake<ICoreWebView2>(kSender),
                                     Fake<ICoreWebView2DevToolsProtocolEventReceivedEventArgs>(kArgs));
           },
           QStringLiteral("Network.requestWillBeSent"), std::int32_t{7}),
       QStringLiteral("browser.HandleDevToolsProtocolEventReceived(@5e0, @a90, \"Network.requestWillBeSent\", 7)")},

      CodeRow<TCoreWebView2CapturePreviewCompletedHandler, ICoreWebView2CapturePreviewCompletedHandler>(
          "TCoreWebView2CapturePreviewCompletedHandler", "browser.HandleCapturePreviewCompleted"),
      ResultRow<TCoreWebView2GetCookiesCompletedHandler, ICoreWebView2GetCookiesCompletedHandler,
                ICoreWebView2CookieList>("TCoreWebView2GetCookiesCompletedHandler",
                                         "browser.HandleGetCookiesCompleted"),
      FlagRow<TCoreWebView2TrySuspendCompletedHandler, ICoreWebView2TrySuspendCompletedHandler>(
          "TCoreWebView2TrySuspendCompletedHandler", "browser.HandleTrySuspendCompleted"),
      FlagRow<TCoreWebView2PrintToPdfCompletedHandler, ICoreWebView2PrintToPdfCompletedHandler>(
          "TCoreWebView2PrintToPdfCompletedHandler", "browser.HandlePrintToPdfCompleted"),
      TextRow<TCoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler,
              ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler>(
          "TCoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler",
          "browser.HandleAddScriptToExecuteOnDocumentCreatedCompleted", ""),
      CodeRow<TCoreWebView2ClearBrowsingDataCompletedHandler, ICoreWebView2ClearBrowsingDataCompletedHandler>(
          "TCoreWebView2ClearBrowsingDataCompletedHandler", "browser.HandleClearBrowsingDataCompleted"),
      CodeRow<TCoreWebView2ClearServerCertificateErrorActionsCompletedHandler,
              ICoreWebView2ClearServerCertificateErrorActionsCompletedHandler>(
          "TCoreWebView2ClearServerCertificateErrorActionsCompletedHandler",
          "browser.HandleServerCertificateErrorActionsCompleted"),
      EventRow<TCoreWebView2CustomItemSelectedEventHandler, ICoreWebView2CustomItemSelectedEventHandler,
               ICoreWebView2ContextMenuItem, IUnknown>("TCoreWebView2CustomItemSelectedEventHandler",
                                                       "browser.HandleCustomItemSelected"),
      TextRow<TCoreWebView2ExecuteScriptCompletedHandler, ICoreWebView2ExecuteScriptCompletedHandler>(
          "TCoreWebView2ExecuteScriptCompletedHandler", "browser.HandleExecuteScriptCompleted", ", 10001",
          std::int32_t{10001}),
      TextRow<TCoreWebView2CallDevToolsProtocolMethodCompletedHandler,
              ICoreWebView2CallDevToolsProtocolMethodCompletedHandler>(
          "TCoreWebView2CallDevToolsProtocolMethodCompletedHandler",
          "browser.HandleCallDevToolsProtocolMethodCompleted", ", 10002", std::int32_t{10002}),
      DownloadRow<TCoreWebView2BytesReceivedChangedEventHandler, ICoreWebView2BytesReceivedChangedEventHandler>(
          "TCoreWebView2BytesReceivedChangedEventHandler", "browser.HandleBytesReceivedChanged"),
      DownloadRow<TCoreWebView2EstimatedEndTimeChangedEventHandler, ICoreWebView2EstimatedEndTimeChangedEventHandler>(
          "TCoreWebView2EstimatedEndTimeChangedEventHandler", "browser.HandleEstimatedEndTimeChanged"),
      DownloadRow<TCoreWebView2StateChangedEventHandler, ICoreWebView2StateChangedEventHandler>(
          "TCoreWebView2StateChangedEventHandler", "browser.HandleDownloadStateChanged"),
  };
  return rows;
}

// Both recorders write to one record, so a call that reached the wrong owner still turns up in it,
// under the other prefix. The record must stay the first member: members are built in the order of
// declaration and destroyed in reverse, so it exists before the recorders that refer to it and
// outlasts them.
struct TOwners {
  TCallRecord record;
  TRecordingBrowserEvents browser{record};
  TRecordingLoaderEvents loader{record};
};

// Guards the table against a row lost or doubled in an edit. A new delegate class needs its row
// and a change of both numbers below.
TEST(WVDelegatesTable, CoversEveryClass) {
  QSet<QString> names;
  // The set folds the repeated names together, which leaves one entry per class.
  for (const TRow& row : Rows()) names.insert(QString::fromLatin1(row.name));
  EXPECT_EQ(names.size(), 55);
  // 55 classes and one more row for each of the three that serve both owners make 58. The two
  // checks complement each other: dropping the loader row of such a class would leave the names at
  // 55 but the rows at 57.
  EXPECT_EQ(Rows().size(), 58u) << "the three delegates of either owner once per owner";
}

// Both owners are offered to each row and the delegate is given the one of its kind, so the record
// also shows that the other one was left alone.
TEST(WVDelegatesTable, InvokeReachesExactlyItsCallback) {
  for (const TRow& row : Rows()) {
    // Adds the class name to a failure message inside this pass of the loop; without it a failed
    // check would not say which row it came from.
    SCOPED_TRACE(row.name);
    // Made anew for each row, so the record starts empty and the comparison below sees the calls
    // of this row alone.
    TOwners owners;
    // S_OK is expected even where the row passes the failing 0x80070005: Invoke reports whether
    // the delivery worked, not how the operation ended.
    EXPECT_EQ(row.drive(&owners.browser, &owners.loader, false), com::S_OK);
    // Compares the whole list with a list of one, so a missing call, a second call, a wrong owner,
    // a wrong order of arguments and a wrong kept value all fail here.
    EXPECT_EQ(owners.record.calls, QStringList{row.expected});
  }
}

// There is no recorder in this test, so the returned code is the witness: the delegate has to
// notice the null owner and answer E_FAIL before it makes a call through it.
TEST(WVDelegatesTable, WithoutOwnerFailsAndCallsNothing) {
  for (const TRow& row : Rows()) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.drive(nullptr, nullptr, false), com::E_FAIL);
  }
}

// Unlike the test before, the owners are alive and recording. A delegate that still held on to its
// owner after Detach would therefore leave a line in the record.
TEST(WVDelegatesTable, DetachedFailsAndCallsNothing) {
  for (const TRow& row : Rows()) {
    SCOPED_TRACE(row.name);
    TOwners owners;
    EXPECT_EQ(row.drive(&owners.browser, &owners.loader, true), com::E_FAIL);
    // On failure the message lists the unexpected calls one per line, which shows directly what
    // got through.
    EXPECT_TRUE(owners.record.calls.isEmpty()) << owners.record.calls.join(QLatin1Char('\n')).toStdString();
  }
}

// An owner's exception never reaches the runtime: the call fails instead.
TEST(WVDelegatesTable, OwnerExceptionStopsAtInvoke) {
  for (const TRow& row : Rows()) {
    SCOPED_TRACE(row.name);
    TOwners owners;
    // Makes the recorder throw from the callback. It has to be set before the drive, and on the
    // record, which serves whichever of the two owners the row uses.
    owners.record.throwText = QStringLiteral("owner failed");
    // The same code as for a missing owner, so on its own it would not prove that the callback
    // ran; the check after it does.
    EXPECT_EQ(row.drive(&owners.browser, &owners.loader, false), com::E_FAIL);
    // The call is in the record although it threw, which shows that the failure came from the
    // owner's exception and not from a delegate that never called.
    EXPECT_EQ(owners.record.calls, QStringList{row.expected});
  }
}

}  // namespace
}  // namespace webview2test
