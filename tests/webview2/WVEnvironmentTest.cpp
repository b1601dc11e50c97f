/*
 * Tests TCoreWebView2Environment against a scripted runtime that can be told which interface
 * versions to offer. The tests cover a wrapper over nullptr, runtimes with versions missing, event
 * registration and its removal, controller requests that finish later, and the creation of the
 * smaller objects. Results are judged from three places: the fake loader's error log, the
 * runtime's call log filtered by EnvironmentCalls, and the callbacks both sinks write into
 * fRecord. OfferVersions has to come before Environment(), since it affects environments made
 * afterwards.
 */
#include "webview2/uWVCoreWebView2Environment.h"

#include "platform/runtimes/webview2/WebView2Browsers.h"
#include "webview2/WVFakeLoader.h"
#include "webview2/WVRecordingEvents.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using webview2::TVersionedKind;
using webview2test::Runtime;
using webview2test::TCallRecord;
using webview2test::TFakeGlobalLoader;
using webview2test::TRecordingBrowserEvents;
using webview2test::TRecordingLoaderEvents;

// Fixture with a fake loader and one sink of each kind, both writing to the same record, so an
// empty fRecord means that neither was called.
class WVEnvironment : public webview2test::WebView2Browsers {
 protected:
  // Environments made from now on answer versions 1 to aHighest but aMissing.
  static void OfferVersions(int aHighest, int aMissing = 0) {
    // With aMissing left at 0 nothing is skipped: (5) offers 1 to 5, while (10, 2) offers 1 and 3
    // to 10.
    ASSERT_EQ(Runtime().offerVersions(static_cast<std::int32_t>(TVersionedKind::Environment), aHighest, aMissing),
              com::S_OK);
  }

  // The members of the environment's calls logged since the fixture began.
  [[nodiscard]] QStringList EnvironmentCalls() const {
    QStringList members;
    for (const auto& entry : CallLog()) {
      const QJsonObject call = entry.toObject();
      // Members of later versions are logged under the base name too; add_ProcessInfosChanged,
      // which needs version 8, is found this way. Calls on other objects are left out and the
      // order of the log is kept.
      if (call.value(u"object").toString() == u"ICoreWebView2Environment")
        members << call.value(u"member").toString();
    }
    return members;
  }

  TFakeGlobalLoader fLoader;
  // Declared before the two sinks because members are initialised in declaration order and both
  // sinks are built from it.
  TCallRecord fRecord;
  TRecordingLoaderEvents fLoaderEvents{fRecord};
  TRecordingBrowserEvents fBrowserEvents{fRecord};
};

TEST_F(WVEnvironment, AWrapperOverNothingIsInert) {
  TCoreWebView2Environment wrapper(nullptr);
  // Starts as success, and is set back to it before each further request, so every E_FAIL below
  // was written by the refused call itself.
  webview2::HRESULT result = com::S_OK;
  EXPECT_FALSE(wrapper.Initialized());
  EXPECT_FALSE(wrapper.AddAllLoaderEvents(&fLoaderEvents));
  EXPECT_FALSE(wrapper.AddAllBrowserEvents(&fBrowserEvents));
  EXPECT_FALSE(wrapper.CreateCoreWebView2Controller(Parent(), &fBrowserEvents, result));
  EXPECT_EQ(result, com::E_FAIL);
  result = com::S_OK;
  EXPECT_FALSE(wrapper.CreateCoreWebView2CompositionController(Parent(), &fBrowserEvents, result));
  EXPECT_EQ(result, com::E_FAIL);
  result = com::S_OK;
  EXPECT_FALSE(wrapper.CreateCoreWebView2ControllerWithOptions(Parent(), nullptr, &fBrowserEvents, result));
  EXPECT_EQ(result, com::E_FAIL);
  result = com::S_OK;
  EXPECT_FALSE(wrapper.CreateCoreWebView2CompositionControllerWithOptions(Parent(), nullptr, &fBrowserEvents, result));
  EXPECT_EQ(result, com::E_FAIL);
  com::TComPtr<webview2::ICoreWebView2WebResourceResponse> response;
  com::TComPtr<webview2::ICoreWebView2WebResourceRequest> request;
  com::TComPtr<webview2::ICoreWebView2PointerInfo> pointer;
  com::TComPtr<com::IUnknown> provider;
  com::TComPtr<webview2::ICoreWebView2PrintSettings> print;
  com::TComPtr<webview2::ICoreWebView2ContextMenuItem> item;
  com::TComPtr<webview2::ICoreWebView2ControllerOptions> options;
  EXPECT_FALSE(wrapper.CreateWebResourceResponse(nullptr, 200, QStringLiteral("OK"), QString(), response));
  EXPECT_FALSE(wrapper.CreateWebResourceRequest(QStringLiteral("https://a.test/"), QStringLiteral("GET"), nullptr,
                                                QString(), request));
  EXPECT_FALSE(wrapper.CreateCoreWebView2PointerInfo(pointer));
  EXPECT_FALSE(wrapper.GetAutomationProviderForWindow(Parent(), provider));
  EXPECT_FALSE(wrapper.CreatePrintSettings(print));
  EXPECT_FALSE(wrapper.CreateContextMenuItem(QStringLiteral("Item"), nullptr,
                                             webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, item));
  EXPECT_FALSE(wrapper.CreateCoreWebView2ControllerOptions(options));
  EXPECT_TRUE(wrapper.BrowserVersionInfo().isEmpty());
  EXPECT_TRUE(wrapper.UserDataFolder().isEmpty());
  EXPECT_FALSE(wrapper.ProcessInfos());
  EXPECT_FALSE(wrapper.SupportsCompositionController());
  EXPECT_FALSE(wrapper.SupportsControllerOptions());
  EXPECT_EQ(wrapper.BaseIntf(), nullptr);
  // Wrapping nullptr is not logged as an error: no interface was asked for, so none was refused.
  EXPECT_TRUE(fLoader.errorLog.isEmpty());
  EXPECT_TRUE(fRecord.calls.isEmpty());
}

TEST_F(WVEnvironment, ARuntimeOfferingTwoToFiveFillsThoseAndLogsTheFirstRefusal) {
  OfferVersions(5);
  const auto environment = Environment();
  ASSERT_TRUE(environment);
  TCoreWebView2Environment wrapper(environment.Get());
  EXPECT_TRUE(wrapper.Initialized());
  EXPECT_EQ(wrapper.BaseIntf(), environment.Get());
  // Versions 6 to 10 are all absent, yet there is one entry, because the wrapper stops asking at
  // the first refusal.
  ASSERT_EQ(fLoader.errorLog.size(), 1);
  // 0x80004002 is E_NOINTERFACE, the standard COM answer for an interface that an object does not
  // have.
  EXPECT_EQ(fLoader.errorLog.first(), QStringLiteral("The QueryInterface call for ") +
                                          com::GuidToString(webview2::ICoreWebView2Environment6::kIid) +
                                          QStringLiteral(" failed. Error code : 0x80004002"));
  // Composition controllers come with version 3, which is offered; controller options need version
  // 10, which is not.
  EXPECT_TRUE(wrapper.SupportsCompositionController());
  EXPECT_FALSE(wrapper.SupportsControllerOptions());
  com::TComPtr<webview2::ICoreWebView2PrintSettings> print;
  // Print settings need version 6, the user data folder 7 and the process infos 8. All lie above
  // the offered 5, so each call falls back to false or an empty value.
  EXPECT_FALSE(wrapper.CreatePrintSettings(print));
  EXPECT_TRUE(wrapper.UserDataFolder().isEmpty());
  EXPECT_FALSE(wrapper.ProcessInfos());
  // The browser version belongs to the first interface, so it can be read whatever later versions
  // are missing.
  EXPECT_EQ(wrapper.BrowserVersionInfo(), QStringLiteral("103.0.1264.42"));
  // Version 2 is there: a request can be made; version 3 too: a pointer description.
  com::TComPtr<webview2::ICoreWebView2WebResourceRequest> request;
  EXPECT_TRUE(wrapper.CreateWebResourceRequest(QStringLiteral("https://a.test/"), QStringLiteral("GET"), nullptr,
                                               QString(), request));
  EXPECT_TRUE(request);
  com::TComPtr<webview2::ICoreWebView2PointerInfo> pointer;
  EXPECT_TRUE(wrapper.CreateCoreWebView2PointerInfo(pointer));
  EXPECT_TRUE(pointer);
  // Without version 8 the loader's third event cannot be registered; the first two are.
  Runtime().clearCallLog();
  // The result is false although two registrations went through, so false does not mean that
  // nothing was registered.
  EXPECT_FALSE(wrapper.AddAllLoaderEvents(&fLoaderEvents));
  EXPECT_EQ(EnvironmentCalls(),
            QStringList({QStringLiteral("add_NewBrowserVersionAvailable"), QStringLiteral("add_BrowserProcessExited")}));
}

TEST_F(WVEnvironment, ARuntimeOfferingThreeButNotTwoFillsNone) {
  // Offers 1 and 3 to 10. The gap sits directly after the first version, where the wrapper's chain
  // of queries begins.
  OfferVersions(10, 2);
  const auto environment = Environment();
  ASSERT_TRUE(environment);
  TCoreWebView2Environment wrapper(environment.Get());
  // Initialized() depends on the base interface alone, so it holds even with no later version
  // filled.
  EXPECT_TRUE(wrapper.Initialized());
  ASSERT_EQ(fLoader.errorLog.size(), 1);
  EXPECT_TRUE(fLoader.errorLog.first().contains(com::GuidToString(webview2::ICoreWebView2Environment2::kIid)));
  // Version 3 is on offer but was not reached: the chain ended at 2, and a gap hides everything
  // above it.
  EXPECT_FALSE(wrapper.SupportsCompositionController());
  EXPECT_FALSE(wrapper.SupportsControllerOptions());
  EXPECT_FALSE(wrapper.ProcessInfos());
  EXPECT_TRUE(wrapper.UserDataFolder().isEmpty());
  // Both browser events belong to later versions, 5 and 8, so they are out of reach here as well.
  EXPECT_FALSE(wrapper.AddAllBrowserEvents(&fBrowserEvents));
}

TEST_F(WVEnvironment, LoaderEventsRegisterOnceAndGoWithTheWrapper) {
  const auto environment = Environment();
  ASSERT_TRUE(environment);
  {
    TCoreWebView2Environment wrapper(environment.Get());
    // An empty log means that every version the wrapper asked for was granted.
    EXPECT_TRUE(fLoader.errorLog.isEmpty());
    EXPECT_TRUE(wrapper.SupportsControllerOptions());
    EXPECT_FALSE(wrapper.AddAllLoaderEvents(nullptr));
    EXPECT_TRUE(wrapper.AddAllLoaderEvents(&fLoaderEvents));
    // The second call is refused without touching the runtime; the list below still holds one add
    // call for each event.
    EXPECT_FALSE(wrapper.AddAllLoaderEvents(&fLoaderEvents));
    // The browser's events are the same two registrations: refused too.
    EXPECT_FALSE(wrapper.AddAllBrowserEvents(&fBrowserEvents));
    EXPECT_EQ(EnvironmentCalls(), QStringList({QStringLiteral("add_NewBrowserVersionAvailable"),
                                               QStringLiteral("add_BrowserProcessExited"),
                                               QStringLiteral("add_ProcessInfosChanged")}));
    // Emptied just before the wrapper's scope ends, so the next list holds nothing but what its
    // destructor did.
    Runtime().clearCallLog();
  }
  // The destructor removes all three, in the order in which they were added.
  EXPECT_EQ(EnvironmentCalls(), QStringList({QStringLiteral("remove_NewBrowserVersionAvailable"),
                                             QStringLiteral("remove_BrowserProcessExited"),
                                             QStringLiteral("remove_ProcessInfosChanged")}));
  EXPECT_TRUE(fRecord.calls.isEmpty());
}

TEST_F(WVEnvironment, BrowserEventsRegisterOnce) {
  const auto environment = Environment();
  ASSERT_TRUE(environment);
  TCoreWebView2Environment wrapper(environment.Get());
  EXPECT_TRUE(wrapper.AddAllBrowserEvents(&fBrowserEvents));
  EXPECT_FALSE(wrapper.AddAllBrowserEvents(&fBrowserEvents));
  // One pair of add calls for two attempts: the refused one registered nothing more.
  EXPECT_EQ(EnvironmentCalls(),
            QStringList({QStringLiteral("add_BrowserProcessExited"), QStringLiteral("add_ProcessInfosChanged")}));
}

TEST_F(WVEnvironment, ControllerRequestsCompleteLaterThroughTheirDelegates) {
  const auto environment = Environment();
  ASSERT_TRUE(environment);
  TCoreWebView2Environment wrapper(environment.Get());
  com::TComPtr<webview2::ICoreWebView2ControllerOptions> options;
  ASSERT_TRUE(wrapper.CreateCoreWebView2ControllerOptions(options));
  ASSERT_TRUE(options);

  // One row for each way to ask for a controller: start makes the request and callback is the
  // beginning of the record it must lead to, a success code followed by an object's address. The
  // variants with options report through the same callbacks as those without.
  struct TCase {
    const char* what;
    std::function<bool(webview2::HRESULT&, TWVDelegateList&)> start;
    const char* callback;
  } const cases[] = {
      {"controller",
       [&](webview2::HRESULT& aResult, TWVDelegateList& aList) {
         return wrapper.CreateCoreWebView2Controller(Parent(), &fBrowserEvents, aResult, &aList);
       },
       "browser.HandleControllerCompleted(0x00000000, @"},
      {"composition controller",
       [&](webview2::HRESULT& aResult, TWVDelegateList& aList) {
         return wrapper.CreateCoreWebView2CompositionController(Parent(), &fBrowserEvents, aResult, &aList);
       },
       "browser.HandleCompositionControllerCompleted(0x00000000, @"},
      {"controller with options",
       [&](webview2::HRESULT& aResult, TWVDelegateList& aList) {
         return wrapper.CreateCoreWebView2ControllerWithOptions(Parent(), options.Get(), &fBrowserEvents, aResult,
                                                                &aList);
       },
       "browser.HandleControllerCompleted(0x00000000, @"},
      {"composition controller with options",
       [&](webview2::HRESULT& aResult, TWVDelegateList& aList) {
         return wrapper.CreateCoreWebView2CompositionControllerWithOptions(Parent(), options.Get(), &fBrowserEvents,
                                                                           aResult, &aList);
       },
       "browser.HandleCompositionControllerCompleted(0x00000000, @"},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.what);
    fRecord.calls.clear();
    // A new list for each case, so the count of 1 below can only be this request's delegate.
    TWVDelegateList outstanding;
    // Starts as a failure, so S_OK has to come from the call.
    webview2::HRESULT result = com::E_FAIL;
    ASSERT_TRUE(test.start(result, outstanding));
    EXPECT_EQ(result, com::S_OK);
    // A successful start means that the request was accepted; the controller arrives later, once
    // messages are pumped.
    EXPECT_TRUE(fRecord.calls.isEmpty()) << "completed inside the call";
    EXPECT_EQ(outstanding.Outstanding(), 1);
    // ASSERT guards the first() below, which must not be called on an empty list.
    ASSERT_TRUE(win::RunUntil([&] { return !fRecord.calls.isEmpty(); }, webview2test::kPumpMs));
    ASSERT_EQ(fRecord.calls.size(), 1);
    EXPECT_TRUE(fRecord.calls.first().startsWith(QLatin1StringView(test.callback))) << fRecord.calls.first().toStdString();
    (void)win::ProcessMessages();
    // Looked at after one more round of messages and not straight after the callback, to let the
    // completion finish and the delegate leave the list.
    EXPECT_EQ(outstanding.Outstanding(), 0);
  }
}

TEST_F(WVEnvironment, AFullRuntimeMakesItsObjects) {
  const auto environment = Environment();
  ASSERT_TRUE(environment);
  TCoreWebView2Environment wrapper(environment.Get());
  com::TComPtr<webview2::ICoreWebView2WebResourceResponse> response;
  // The content stream may be null: a response can be made of a status and its reason alone.
  EXPECT_TRUE(wrapper.CreateWebResourceResponse(nullptr, 404, QStringLiteral("Not Found"), QString(), response));
  EXPECT_TRUE(response);
  com::TComPtr<webview2::ICoreWebView2PrintSettings> print;
  EXPECT_TRUE(wrapper.CreatePrintSettings(print));
  EXPECT_TRUE(print);
  com::TComPtr<webview2::ICoreWebView2ContextMenuItem> item;
  EXPECT_TRUE(wrapper.CreateContextMenuItem(QStringLiteral("Look up"), nullptr,
                                            webview2::COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND, item));
  EXPECT_TRUE(item);
  com::TComPtr<com::IUnknown> provider;
  EXPECT_TRUE(wrapper.GetAutomationProviderForWindow(Parent(), provider));
  EXPECT_TRUE(provider);
  // Window 0 is refused, and the provider obtained just above is cleared, so a caller does not
  // keep an old object after a failure.
  EXPECT_FALSE(wrapper.GetAutomationProviderForWindow(0, provider));
  EXPECT_FALSE(provider);
  EXPECT_TRUE(wrapper.ProcessInfos());
  EXPECT_EQ(wrapper.UserDataFolder(), fFolder.filePath(QStringLiteral("data")));
  // Without browser events nobody would hear of the controller: not even asked.
  webview2::HRESULT result = com::S_OK;
  EXPECT_FALSE(wrapper.CreateCoreWebView2Controller(Parent(), nullptr, result));
  // The same E_FAIL as over nullptr, although this environment works; the missing sink alone
  // decides it.
  EXPECT_EQ(result, com::E_FAIL);
}

}  // namespace
