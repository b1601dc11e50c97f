// The resource-request handler with its cookie-access filter: against structures
// the test plays in the runtime's place, and over requests the scripted copy asks
// about on its IO thread.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <stdexcept>
#include <thread>

#include "chromium/wrappers/CefApplicationFixture.h"
#include "chromium/wrappers/CefBindingFixture.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFComponentInterfaces.h"
#include "chromium/wrappers/uCEFCookieAccessFilter.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFResourceRequestHandler.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "platform/runtimes/chromium/capi/cef_request_handler.h"
#include "support/LogCapture.h"
#include "support/chromium/RecordingChromiumEvents.h"
#include "support/chromium/TestCefTask.h"

namespace {

// Checks the resource-request handler from both of its sides. The binding tests call the function
// pointers of its C structure directly, or wrap that structure again and call it through the ref
// form, while a recording component answers through the events cell. The last test hangs the
// handler on a browser by way of TRawClient and TRawRequestHandler and lets the scenario named
// here ask the questions on the IO thread. References taken with Wrap have to be given back or
// handed on, and clearing the cell cuts the handler off from the component.
const char* const CResourceRequests = QUILL_SCENARIO_DIR "/resource-requests.json";

// Drops one reference the way the runtime would, through the structure's base. Null is accepted
// because optional arguments and results may be null.
template <class TStruct>
void Release(TStruct* aStructure) {
  if (aStructure != nullptr) aStructure->base.release(&aStructure->base);
}

class CefResourceRequests : public TCefBindingFixture {
 protected:
  TRecordingChromiumEvents FComponent;
  // Declared after FComponent because it is built from its address. Members are destroyed in
  // reverse order, so the cell also goes before the component it points to.
  TCefEventsCellRef FCell = MakeCefEventsCell(&FComponent);
};

// Wrap hands out a reference along with the pointer, so each test ends with Release(structure).
cef_resource_request_handler_t* StructureOf(const TRefPtr<TCustomResourceRequestHandler>& aHandler) {
  return reinterpret_cast<cef_resource_request_handler_t*>(aHandler->Wrap());
}

// Goes through the three ways a call can end: answered by the component, failed inside it, and
// asked when the cell no longer leads to one.
TEST_F(CefResourceRequests, BeforeLoadContinuesWithAClearedCellAndAfterAFailureReportedUnderItsName) {
  const TRefPtr<TCustomResourceRequestHandler> handler = MakeCounted<TCustomResourceRequestHandler>(FCell);
  cef_resource_request_handler_t* structure = StructureOf(handler);
  // RV_CANCEL differs from the fallback RV_CONTINUE, so seeing it proves the component was asked.
  FComponent.Answer(QStringLiteral("DoBeforeResourceLoad"), static_cast<int>(RV_CANCEL));
  EXPECT_EQ(structure->on_before_resource_load(structure, nullptr, nullptr, nullptr, nullptr), RV_CANCEL)
      << "the component's answer";
  TLogCapture log;
  FComponent.SetHook([](const QString& aOperation) {
    if (aOperation == QStringLiteral("DoBeforeResourceLoad")) throw std::runtime_error("blocked list broken");
  });
  // The exception must not cross the C call. It ends in a log line and RV_CONTINUE, although the
  // scripted answer is still RV_CANCEL.
  EXPECT_EQ(structure->on_before_resource_load(structure, nullptr, nullptr, nullptr, nullptr), RV_CONTINUE);
  EXPECT_EQ(log.WarningsOf("quill.chromium", QStringLiteral("TCustomResourceRequestHandler.OnBeforeResourceLoad "
                                                            "error : blocked list broken"))
                .size(),
            1);
  // The line above counts the expected message, this one the whole category, so a second warning
  // of another wording would show.
  EXPECT_EQ(log.WarningsOf("quill.chromium").size(), 1);
  FCell->Clear();
  EXPECT_EQ(structure->on_before_resource_load(structure, nullptr, nullptr, nullptr, nullptr), RV_CONTINUE);
  // The answered call and the one that threw make 2. The call after Clear never reached the
  // component, or this would be 3.
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoBeforeResourceLoad")), 2);
  Release(structure);
}

// Plays the runtime for the two questions whose argument is both read and written back: the new
// address and the flag for running the protocol.
TEST_F(CefResourceRequests, AnUnchangedRedirectGoesBackAsAFreshCopyAndTheProtocolFlagAsOneOrZero) {
  const TRefPtr<TCustomResourceRequestHandler> handler = MakeCounted<TCustomResourceRequestHandler>(FCell);
  cef_resource_request_handler_t* structure = StructureOf(handler);
  FComponent.ClearCalls();  // the filter question the handler asked when it was made
  const QString target = QStringLiteral("https://www.example.test/new.css");
  // The runtime's record, here a view of a text that stays alive.
  cef_string_t newUrl = TextToCefString(target);
  structure->on_resource_redirect(structure, nullptr, nullptr, nullptr, nullptr, &newUrl);
  // Same text at another place in memory, and now with a destructor: the handler wrote a copy of
  // its own into the record even though the component changed nothing.
  EXPECT_EQ(CefStringToText(&newUrl), target);
  EXPECT_NE(static_cast<const void*>(newUrl.str), static_cast<const void*>(target.utf16())) << "a fresh copy";
  EXPECT_NE(newUrl.dtor, nullptr) << "which the runtime owns";
  // The test stands where the runtime would, so freeing the copy falls to it.
  ClearCefString(&newUrl);
  structure->on_resource_redirect(structure, nullptr, nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(FComponent.CountOf(QStringLiteral("DoResourceRedirect")), 2);
  // The indexes 0 and 1 hold because ClearCalls dropped what was recorded while the handler was
  // made.
  EXPECT_EQ(FComponent.Calls()[0].Arguments.last(), target);
  EXPECT_EQ(FComponent.Calls()[1].Arguments.last(), QString()) << "a null record reads as an empty address";

  // The C side treats any value but zero as true. Starting from 5 shows that the flag is written
  // back as 1 and not just left alone.
  int allow = 5;
  structure->on_protocol_execution(structure, nullptr, nullptr, nullptr, &allow);
  EXPECT_EQ(allow, 1);
  allow = 0;
  structure->on_protocol_execution(structure, nullptr, nullptr, nullptr, &allow);
  EXPECT_EQ(allow, 0);
  Release(structure);
}

// The handler asks MustCreateCookieAccessFilter while it is being made, so the two halves of this
// test need two handlers, one made before the answer is set and one after.
TEST_F(CefResourceRequests, TheCookieFilterIsMadeOnlyWhenAskedForIsTheSameEachTimeAndForgetsTheComponent) {
  // A filter that is not null comes with a reference, so each successful call here needs its own
  // Release.
  const auto filterOf = [](cef_resource_request_handler_t* aStructure) {
    return aStructure->get_cookie_access_filter(aStructure, nullptr, nullptr, nullptr);
  };
  {
    const TRefPtr<TCustomResourceRequestHandler> handler = MakeCounted<TCustomResourceRequestHandler>(FCell);
    cef_resource_request_handler_t* structure = StructureOf(handler);
    EXPECT_EQ(filterOf(structure), nullptr);
    Release(structure);
  }
  // Has to come before the next handler is made; set later, it would no longer change whether that
  // handler has a filter.
  FComponent.Answer(QStringLiteral("MustCreateCookieAccessFilter"), true);
  const TRefPtr<TCustomResourceRequestHandler> handler = MakeCounted<TCustomResourceRequestHandler>(FCell);
  cef_resource_request_handler_t* structure = StructureOf(handler);
  cef_cookie_access_filter_t* first = filterOf(structure);
  cef_cookie_access_filter_t* second = filterOf(structure);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  const cef_cookie_t cookie{};
  // A refusal, because a filter without a component allows the cookie and returns 1, as seen
  // further down.
  FComponent.Answer(QStringLiteral("DoCanSendCookie"), false);
  EXPECT_EQ(first->can_send_cookie(first, nullptr, nullptr, nullptr, &cookie), 0) << "the component's refusal";
  EXPECT_EQ(FComponent.CountOf(QStringLiteral("DoCanSendCookie")), 1);

  FComponent.ClearCalls();
  // Cuts the handler and its filter off together. The scripted refusal is still in place but no
  // longer asked for: cookies are allowed, the load continues and no call is recorded.
  handler->RemoveReferences();
  EXPECT_EQ(first->can_send_cookie(first, nullptr, nullptr, nullptr, &cookie), 1);
  EXPECT_EQ(first->can_save_cookie(first, nullptr, nullptr, nullptr, nullptr, &cookie), 1);
  EXPECT_EQ(structure->on_before_resource_load(structure, nullptr, nullptr, nullptr, nullptr), RV_CONTINUE);
  EXPECT_TRUE(FComponent.Calls().empty());
  // first and second are the same filter but two references, so it is released twice.
  Release(first);
  Release(second);
  Release(structure);
}

// Each call makes the full trip: from the ref form into the C structure, on to the handler and the
// component, and back through the out arguments.
TEST_F(CefResourceRequests, TheRefFormCallsTheRuntimesHandlerAndReadsBackWhatItLeft) {
  // Our own handler, wrapped as the runtime would hand it back.
  FComponent.Answer(QStringLiteral("DoResourceResponse"), true);
  const TRefPtr<TCustomResourceRequestHandler> own = MakeCounted<TCustomResourceRequestHandler>(FCell);
  // The wrapper takes over the reference from Wrap, which is why this test has no Release.
  const TRefPtr<ICefResourceRequestHandler> wrapped = TCefResourceRequestHandlerRef::UnWrap(own->Wrap());
  FComponent.Answer(QStringLiteral("DoBeforeResourceLoad"), static_cast<int>(RV_CONTINUE_ASYNC));
  QString newUrl = QStringLiteral("https://www.example.test/b");
  wrapped->OnResourceRedirect(nullptr, nullptr, nullptr, nullptr, newUrl);
  EXPECT_EQ(newUrl, QStringLiteral("https://www.example.test/b"));
  bool allow = true;
  wrapped->OnProtocolExecution(nullptr, nullptr, nullptr, allow);
  EXPECT_TRUE(allow);
  EXPECT_TRUE(wrapped->OnResourceResponse(nullptr, nullptr, nullptr, nullptr));
  // Stays null because MustCreateCookieAccessFilter was not answered with true before the handler
  // was made.
  TRefPtr<ICefCookieAccessFilter> filter;
  wrapped->GetCookieAccessFilter(nullptr, nullptr, nullptr, filter);
  EXPECT_FALSE(filter);
  // An answer other than the fallback RV_CONTINUE, so it must have come from the component.
  EXPECT_EQ(wrapped->OnBeforeResourceLoad(nullptr, nullptr, nullptr, nullptr), RV_CONTINUE_ASYNC);
}

// What the component's application does on its IO thread: it adds a header to
// every request before it is sent.
class THeaderComponent : public TRecordingChromiumEvents {
 public:
  // The base is called first so that the call and its thread are recorded; its answer is dropped
  // in favour of RV_CONTINUE.
  TCefReturnValue DoBeforeResourceLoad(const TRefPtr<ICefBrowser>& browser, const TRefPtr<ICefFrame>& frame,
                                       const TRefPtr<ICefRequest>& request,
                                       const TRefPtr<ICefCallback>& callback) override {
    (void)TRecordingChromiumEvents::DoBeforeResourceLoad(browser, frame, request, callback);
    request->SetHeaderByName(QStringLiteral("DNT"), QStringLiteral("1"), true);
    return RV_CONTINUE;
  }
};

// A client and request handler of the runtime's C form: the request handler hands
// out the component's resource-request handler for every request.
class TRawRequestHandler : public TCefBaseRefCountedOwn {
 public:
  explicit TRawRequestHandler(TRefPtr<ICefResourceRequestHandler> aHandler)
      : TCefBaseRefCountedOwn(sizeof(cef_request_handler_t)), FHandler(std::move(aHandler)) {
    Data<cef_request_handler_t>()->get_resource_request_handler =
        [](cef_request_handler_t* aSelf, cef_browser_t* aBrowser, cef_frame_t* aFrame, cef_request_t* aRequest, int,
           int, const cef_string_t*, int*) {
          // These three arguments arrive with a reference each, which the callee must drop even
          // when it has no use for them. aSelf is not among them.
          Release(aBrowser);
          Release(aFrame);
          Release(aRequest);
          // The same handler goes out each time, with a reference for the runtime, while FHandler
          // keeps it alive between requests.
          return CefGetData<cef_resource_request_handler_t>(ObjectAs<TRawRequestHandler>(aSelf)->FHandler);
        };
  }

 private:
  const TRefPtr<ICefResourceRequestHandler> FHandler;
};

class TRawClient : public TCefBaseRefCountedOwn {
 public:
  // Passes the handler on to the request handler it creates, so holding the client is enough to
  // keep the whole chain alive.
  explicit TRawClient(TRefPtr<ICefResourceRequestHandler> aHandler)
      : TCefBaseRefCountedOwn(sizeof(cef_client_t)), FRequests(MakeCounted<TRawRequestHandler>(std::move(aHandler))) {
    // Wrap gives the runtime a new reference on each question, and FRequests keeps the client's
    // own.
    Data<cef_client_t>()->get_request_handler = [](cef_client_t* aSelf) {
      return reinterpret_cast<cef_request_handler_t*>(ObjectAs<TRawClient>(aSelf)->FRequests->Wrap());
    };
  }

 private:
  const TRefPtr<TRawRequestHandler> FRequests;
};

class CefScriptedResourceRequests : public TCefScriptedBindingFixture {};

// The whole path with no C call made by hand: the scenario asks, the component answers on the IO
// thread, and the record shows what came back to the runtime.
TEST_F(CefScriptedResourceRequests, TheQuestionsArriveOnTheIoThreadAndWhatTheComponentLeftReachesTheRuntime) {
  ASSERT_TRUE(StartBuiltCefRuntime());
  ASSERT_TRUE(LoadScenario(CResourceRequests));
  THeaderComponent component;
  const TCefEventsCellRef cell = MakeCefEventsCell(&component);
  {
    // Client and browser live in this block so that the test has let go of both before the record
    // is read and the runtime shut down.
    const TRefPtr<TRawClient> client =
        MakeCounted<TRawClient>(MakeCounted<TCustomResourceRequestHandler>(cell));
    TRefPtr<ICefBrowser> browser;
    // The browser has to be created on the runtime's UI thread. The lambda fills the outer
    // variable, which is read after RunOnCefUi has returned.
    ASSERT_TRUE(RunOnCefUi([&] {
      cef_window_info_t window{};
      cef_browser_settings_t settings{};
      // The runtime reads the structure's size from the structure itself, so it has to be set
      // before the call.
      settings.size = sizeof settings;
      browser = TCefBrowserRef::UnWrap(GCefExports.cef_browser_host_create_browser_sync(
          &window, reinterpret_cast<cef_client_t*>(client->Wrap()), nullptr, &settings, nullptr, nullptr));
    }));
    ASSERT_TRUE(browser);
    // Waits for the four scripted questions before closing, since they arrive on another thread
    // and a closed browser could cut them short.
    ASSERT_TRUE(WaitScenarioPlayed(4));
    EXPECT_TRUE(CloseScriptedBrowser(browser));
  }
  const QJsonArray record = ScriptedScenarioRecord();
  // Fatal, because the checks below index the entries 0 to 3, one for each question in the order
  // asked.
  ASSERT_EQ(record.size(), 4);
  EXPECT_EQ(record.at(0)["answer"].toInt(), RV_CONTINUE);
  const QJsonObject headers = record.at(0)["out"]["request"]["headers"].toObject();
  EXPECT_EQ(headers.value("DNT").toString(), "1") << "the header the component added";
  // The request's own header is still there beside the added one, so adding DNT did not replace
  // the rest.
  EXPECT_EQ(headers.value("Accept").toString(), "text/css");
  EXPECT_EQ(record.at(1)["out"]["new_url"].toString(), "https://www.example.test/new.css");
  EXPECT_EQ(record.at(2)["out"]["allow_os_execution"].toInt(), 1);
  // The component was given no answer for DoResourceResponse, so its false arrives as 0.
  EXPECT_EQ(record.at(3)["answer"].toInt(), 0);

  // Run on the IO thread just to learn which thread that is. The wait is reached only if the task
  // was posted.
  const auto io = MakeCounted<TTestCefTask>();
  ASSERT_TRUE(CefPostTask(TID_IO, io) && io->WaitForRun());
  QStringList events;
  for (const TChromiumEventCall& call : component.Calls()) {
    // Skips questions such as MustCreateCookieAccessFilter, which the handler asks while it is
    // made, on the test's own thread and not on IO.
    if (!call.Name.startsWith(QLatin1String("Do"))) continue;
    events << call.Name;
    EXPECT_EQ(call.Thread, io->Thread()) << call.Name.toStdString() << " came on another thread than IO";
  }
  EXPECT_EQ(events, QStringList({"DoBeforeResourceLoad", "DoResourceRedirect", "DoProtocolExecution",
                                 "DoResourceResponse"}));
  // Cleared while component still exists, so a late call from the runtime finds an empty cell.
  // Shutdown comes last, after the browser and client above are gone.
  cell->Clear();
  GCefExports.cef_shutdown();
}

}  // namespace
