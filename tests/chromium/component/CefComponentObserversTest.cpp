// The component's observer and callback objects as the runtime calls them, and the
// observers the component registers when its browser was created.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "chromium/component/CefComponentFixture.h"
#include "chromium/component/uCEFDevToolsMessageObserver.h"
#include "chromium/component/uCEFMediaObserver.h"
#include "chromium/component/uCEFMediaSinkDeviceInfoCallback.h"
#include "chromium/component/uCEFResolveCallback.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFBrowserHost.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFMediaRouter.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "platform/runtimes/chromium/capi/cef_media.h"
#include "support/LogCapture.h"

namespace {

// Calls the component's callback and observer objects through their C structures, as the runtime
// would, and checks which TChromiumCore events come out. In these direct tests MakeCefEventsCell
// ties an object to the core, TRuntimeHold exposes its structure, and a call through a function
// pointer ends in the owner's handler on the test's own thread. What a handler throws must stop
// before the C caller and appear as a warning, which TLogCapture reads. Two tests create a browser
// instead and let the scripted runtime make the calls, so their handlers share atomics or locked
// data with the test.
class CefComponentObservers : public TCefComponentFixture {};

// The runtime's hold on one of our structures, for the length of a test.
template <class TStruct, class TObject>
class TRuntimeHold {
 public:
  // CefGetData hands out the structure together with a reference, which the destructor gives back
  // through the structure's own release function. The destructor does not check for null, so
  // aObject must hold an object.
  explicit TRuntimeHold(const TRefPtr<TObject>& aObject) : FData(CefGetData<TStruct>(aObject)) {}
  ~TRuntimeHold() { FData->base.release(&FData->base); }
  // A copy would release the same single reference a second time.
  TRuntimeHold(const TRuntimeHold&) = delete;
  TRuntimeHold& operator=(const TRuntimeHold&) = delete;
  TStruct* operator->() const { return FData; }
  TStruct* get() const { return FData; }

 private:
  TStruct* const FData;
};

constexpr cef_errorcode_t CResolved = 0;
constexpr cef_errorcode_t CNameNotResolved = -105;

// Resolves aAddresses through aData twice, as a runtime that calls back once too often.
void ResolveTwice(cef_resolve_callback_t* aData, const QStringList& aAddresses) {
  // The list belongs to this function and is freed after both calls. Each text is a view of its
  // address, valid for one pass, which is enough because appending copies it into the list.
  cef_string_list_t list = GCefExports.cef_string_list_alloc();
  for (const QString& address : aAddresses) {
    const cef_string_t text = TextToCefString(address);
    GCefExports.cef_string_list_append(list, &text);
  }
  aData->on_resolve_completed(aData, CResolved, list);
  // The second call carries another result, so if it got through, it would show up as an
  // additional answer with -105.
  aData->on_resolve_completed(aData, CNameNotResolved, list);
  GCefExports.cef_string_list_free(list);
}

TEST_F(CefComponentObservers, AResolveCallbackCalledTwiceRaisesOnResolvedHostAvailableOnce) {
  TChromiumCore core;
  std::vector<std::pair<int, QStringList>> answers;
  core.OnResolvedHostAvailable = [&](TChromiumCore&, int aResult, const QStringList& aIps) {
    answers.emplace_back(aResult, aIps);
  };
  const TRefPtr<TCefCustomResolveCallback> callback =
      MakeCounted<TCefCustomResolveCallback>(MakeCefEventsCell(&core));
  {
    // The hold ends with this block, before the reference count is checked below.
    const TRuntimeHold<cef_resolve_callback_t, TCefCustomResolveCallback> data(callback);
    ResolveTwice(data.get(), {"192.0.2.10", "2001:db8::10"});
  }
  // An ASSERT, because the next lines index the first answer and must not run on an empty vector.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].first, CResolved);
  EXPECT_EQ(answers[0].second, QStringList({"192.0.2.10", "2001:db8::10"}));
  EXPECT_TRUE(callback->HasOneRef()) << "the runtime's reference went back";
}

// An Own callback whose operation fails: the runtime's call reports it and returns.
class TFailingResolveCallback final : public TCefResolveCallbackOwn {
 public:
  // Derives from the Own class directly, so the exception is met by the C entry point instead of
  // by TCefCustomResolveCallback.
  void OnResolveCompleted(cef_errorcode_t, const QStringList&) override { throw std::runtime_error("no answer"); }
};

TEST_F(CefComponentObservers, AFailureInAResolveCallbackIsReportedUnderItsNameAndGoesNoFurther) {
  TChromiumCore core;
  int raised = 0;
  core.OnResolvedHostAvailable = [&](TChromiumCore&, int, const QStringList&) {
    ++raised;
    throw std::runtime_error("owner failed");
  };
  // The capture has to exist before the calls, since it is asked afterwards for the warnings they
  // caused.
  TLogCapture capture;
  const TRefPtr<TCefCustomResolveCallback> custom = MakeCounted<TCefCustomResolveCallback>(MakeCefEventsCell(&core));
  {
    const TRuntimeHold<cef_resolve_callback_t, TCefCustomResolveCallback> data(custom);
    ResolveTwice(data.get(), {"192.0.2.10"});
  }
  // The first call uses up the delivery even though the handler threw, so the second call neither
  // reaches the owner nor logs another warning.
  EXPECT_EQ(raised, 1) << "a failed delivery still was the one delivery";
  EXPECT_EQ(capture.WarningsOf("quill.chromium", "TCefCustomResolveCallback.OnResolveCompleted error : owner failed")
                .size(),
            1);
  const TRefPtr<TFailingResolveCallback> own = MakeCounted<TFailingResolveCallback>();
  {
    const TRuntimeHold<cef_resolve_callback_t, TFailingResolveCallback> data(own);
    ResolveTwice(data.get(), {});
  }
  // Here the warning bears the name of the C function, and there are two of them: the Own class
  // has no once-only rule, so both calls reach the failing operation.
  EXPECT_EQ(
      capture.WarningsOf("quill.chromium", "cef_resolve_callback_on_resolve_completed error : no answer").size(), 2);
}

TEST_F(CefComponentObservers, NoSinksStillRaiseOnSinksAndAnEmptyRouteMessagePassesTheEmptyText) {
  TChromiumCore core;
  std::vector<std::size_t> sinkCounts;
  QStringList messages;
  core.OnSinks = [&](TChromiumCore&, const TCefMediaSinkArray& aSinks) { sinkCounts.push_back(aSinks.size()); };
  core.OnRouteMessageReceived = [&](TChromiumCore&, const TRefPtr<ICefMediaRoute>& aRoute, const QString& aText) {
    // The null route given by the runtime arrives as an empty reference, so a handler must test it
    // before use.
    EXPECT_FALSE(aRoute);
    messages.append(aText);
  };
  const TRefPtr<TCustomMediaObserver> observer = MakeCounted<TCustomMediaObserver>(MakeCefEventsCell(&core));
  const TRuntimeHold<cef_media_observer_t, TCustomMediaObserver> data(observer);
  data->on_sinks(data.get(), 0, nullptr);
  const char pong[] = "pong";
  // Three cases in turn: a pointer with size 0, a null pointer with size 4, and a pointer with
  // size 4. The first two must give an empty text, the second without reading through the null
  // pointer; the third gives "pong", without the array's closing zero.
  data->on_route_message_received(data.get(), nullptr, pong, 0);
  data->on_route_message_received(data.get(), nullptr, nullptr, 4);
  data->on_route_message_received(data.get(), nullptr, pong, 4);
  EXPECT_EQ(sinkCounts, std::vector<std::size_t>{0});
  EXPECT_EQ(messages, QStringList({"", "", "pong"}));

  // Cuts the observer off from the component while the runtime still holds its structure. The next
  // call has to return quietly, leaving the count at the one entry from before.
  observer->RemoveReferences();
  data->on_sinks(data.get(), 0, nullptr);
  EXPECT_EQ(sinkCounts.size(), 1u) << "a released observer reaches nobody";
}

TEST_F(CefComponentObservers, AFailureInAnObserverForwardIsReportedUnderItsNameAndGoesNoFurther) {
  TChromiumCore core;
  // Takes any number of arguments of any type, so this one lambda fits each of the nine event
  // signatures below.
  const auto fail = [](auto&&...) { throw std::runtime_error("boom"); };
  core.OnSinks = fail;
  core.OnRoutes = fail;
  core.OnRouteStateChanged = fail;
  core.OnRouteMessageReceived = fail;
  core.OnDevToolsRawMessage = fail;
  core.OnDevToolsMethodRawResult = fail;
  core.OnDevToolsRawEvent = fail;
  core.OnDevToolsAgentAttached = fail;
  core.OnDevToolsAgentDetached = fail;
  const TCefEventsCellRef cell = MakeCefEventsCell(&core);
  const TRefPtr<TCustomMediaObserver> media = MakeCounted<TCustomMediaObserver>(cell);
  const TRefPtr<TCustomDevToolsMessageObserver> devTools = MakeCounted<TCustomDevToolsMessageObserver>(cell);
  // Declared after the observers, so the holds are released before the observers' own references
  // go.
  const TRuntimeHold<cef_media_observer_t, TCustomMediaObserver> m(media);
  const TRuntimeHold<cef_dev_tools_message_observer_t, TCustomDevToolsMessageObserver> d(devTools);
  const QString methodName = QStringLiteral("Page.loadEventFired");
  const cef_string_t method = TextToCefString(methodName);  // views methodName
  const char json[] = "{}";

  TLogCapture capture;
  m->on_sinks(m.get(), 0, nullptr);
  m->on_routes(m.get(), 0, nullptr);
  m->on_route_state_changed(m.get(), nullptr, CEF_MRCS_CONNECTED);
  m->on_route_message_received(m.get(), nullptr, json, 2);
  // With the handler failing, the answer is 0, the same as for a message the owner did not take.
  EXPECT_EQ(d->on_dev_tools_message(d.get(), nullptr, json, 2), 0);
  d->on_dev_tools_method_result(d.get(), nullptr, 3, 1, json, 2);
  d->on_dev_tools_event(d.get(), nullptr, &method, json, 2);
  d->on_dev_tools_agent_attached(d.get(), nullptr);
  d->on_dev_tools_agent_detached(d.get(), nullptr);
  // Each forward must log exactly one warning, under the observer's class and method. That name
  // can differ from the component's event: OnDevToolsRawMessage is reported as OnDevToolsMessage.
  for (const char* where : {"TCustomMediaObserver.OnSinks", "TCustomMediaObserver.OnRoutes",
                            "TCustomMediaObserver.OnRouteStateChanged", "TCustomMediaObserver.OnRouteMessageReceived",
                            "TCustomDevToolsMessageObserver.OnDevToolsMessage",
                            "TCustomDevToolsMessageObserver.OnDevToolsMethodResult",
                            "TCustomDevToolsMessageObserver.OnDevToolsEvent",
                            "TCustomDevToolsMessageObserver.OnDevToolsAgentAttached",
                            "TCustomDevToolsMessageObserver.OnDevToolsAgentDetached"}) {
    EXPECT_EQ(capture.WarningsOf("quill.chromium", QString::fromUtf8(where) + " error : boom").size(), 1) << where;
  }
}

TEST_F(CefComponentObservers, ADevToolsMessageTheOwnerHandledIsAnsweredAsTaken) {
  TChromiumCore core;
  QByteArray seen;
  core.OnDevToolsRawMessage = [&](TChromiumCore&, TCefBrowserArg, const void* aMessage, std::size_t aSize,
                                  bool& aHandled) {
    // The bytes are copied by length, as the message comes as a pointer and a size with no promise
    // of a closing zero.
    seen = QByteArray(static_cast<const char*>(aMessage), static_cast<qsizetype>(aSize));
    // The flag set here becomes the C function's return value: the result has an "id" and is
    // answered with 1, the event has none and is answered with 0.
    aHandled = seen.contains("\"id\"");
  };
  const TRefPtr<TCustomDevToolsMessageObserver> observer =
      MakeCounted<TCustomDevToolsMessageObserver>(MakeCefEventsCell(&core));
  const TRuntimeHold<cef_dev_tools_message_observer_t, TCustomDevToolsMessageObserver> d(observer);
  const QByteArray result = R"({"id":1,"result":{}})";
  EXPECT_EQ(d->on_dev_tools_message(d.get(), nullptr, result.constData(), size_t(result.size())), 1);
  EXPECT_EQ(seen, result);
  const QByteArray event = R"({"method":"Page.loadEventFired"})";
  EXPECT_EQ(d->on_dev_tools_message(d.get(), nullptr, event.constData(), size_t(event.size())), 0);
}

TEST_F(CefComponentObservers, TheDevToolsObserverOfAnAgentEventAloneIsRegisteredOnceTheBrowserWasCreated) {
  TChromiumCore core;
  std::atomic<int> attached{0};
  // Starts out true and can only be cleared, so a single call on the wrong thread or without a
  // browser stays visible to the check at the end.
  std::atomic<bool> onUi{true};
  // Set before the browser is created, because that is when the component registers its observer.
  core.OnDevToolsAgentAttached = [&](TChromiumCore&, TCefBrowserArg aBrowser) {
    attached.fetch_add(1);
    if (!aBrowser || !CefCurrentlyOn(TID_UI)) onUi.store(false);
  };
  ASSERT_TRUE(CreateAndWait(core));
  const TRefPtr<ICefBrowserHost> host = core.Browser()->GetHost();
  ASSERT_TRUE(host);
  // The method's own result does not matter here; the call is what brings the agent to attach. An
  // id of 0 leaves the numbering to the runtime, and a return other than 0 means the call was
  // accepted.
  EXPECT_NE(host->ExecuteDevToolsMethod(0, QStringLiteral("Browser.getVersion"), nullptr), 0);
  ASSERT_TRUE(WaitUntil([&] { return attached.load() == 1; }));
  // An empty task on the UI thread lets work queued there earlier run first, so a second
  // attachment would be counted before the next check.
  ASSERT_TRUE(RunOnCefUi([] {}));
  EXPECT_EQ(attached.load(), 1);
  EXPECT_TRUE(onUi.load());
  EXPECT_TRUE(CloseAndWait(core));
}

TEST_F(CefComponentObservers, ADeviceInfoCallbackCalledTwiceRaisesItsEventOnceAndReportsAFailure) {
  TChromiumCore core;
  QStringList seen;
  core.OnMediaSinkDeviceInfo = [&](TChromiumCore&, const QString& aIp, int aPort, const QString& aModel) {
    // The handler records first and throws afterwards, so one run shows both that the event was
    // delivered and that its failure was reported.
    seen.append(QStringLiteral("%1:%2 %3").arg(aIp).arg(aPort).arg(aModel));
    throw std::runtime_error("owner failed");
  };
  const QString ip = QStringLiteral("192.0.2.7");
  const QString model = QStringLiteral("Screen 4");
  const cef_media_sink_device_info_t info{TextToCefString(ip), 8009, TextToCefString(model)};  // views both
  TLogCapture capture;
  const TRefPtr<TCefCustomMediaSinkDeviceInfoCallback> callback =
      MakeCounted<TCefCustomMediaSinkDeviceInfoCallback>(MakeCefEventsCell(&core));
  {
    const TRuntimeHold<cef_media_sink_device_info_callback_t, TCefCustomMediaSinkDeviceInfoCallback> data(callback);
    // The same answer is given twice. The first call delivers it and logs the failure; the second
    // must do neither, which leaves one entry in seen and one warning.
    data->on_media_sink_device_info(data.get(), &info);
    data->on_media_sink_device_info(data.get(), &info);
  }
  EXPECT_EQ(seen, QStringList{"192.0.2.7:8009 Screen 4"});
  EXPECT_EQ(capture
                .WarningsOf("quill.chromium",
                            "TCefCustomMediaSinkDeviceInfoCallback.OnMediaSinkDeviceInfo error : owner failed")
                .size(),
            1);
}

TEST_F(CefComponentObservers, TheMediaObserverHearsTheRoutersSinksOnceTheBrowserWasCreated) {
  ASSERT_TRUE(LoadComponentScenario("no-sinks.json"));
  TChromiumCore core;
  std::mutex lock;  // guards counts and devices
  std::vector<std::size_t> counts;
  QStringList devices;
  core.OnMediaSinkDeviceInfo = [&](TChromiumCore&, const QString& aIp, int aPort, const QString& aModel) {
    const std::lock_guard guard(lock);
    devices.append(QStringLiteral("%1:%2 %3").arg(aIp).arg(aPort).arg(aModel));
  };
  // Every device callback made in OnSinks uses this cell, so its answer comes back as this core's
  // OnMediaSinkDeviceInfo.
  const TCefEventsCellRef cell = MakeCefEventsCell(&core);
  core.OnSinks = [&](TChromiumCore&, const TCefMediaSinkArray& aSinks) {
    // The devices are asked before the lock is taken. If a sink answered within the call,
    // OnMediaSinkDeviceInfo would lock the same mutex on the same thread, and std::mutex cannot be
    // locked twice.
    for (const TRefPtr<ICefMediaSink>& sink : aSinks)
      sink->GetDeviceInfo(TRefPtr<ICefBaseRefCounted>(MakeCounted<TCefCustomMediaSinkDeviceInfoCallback>(cell)));
    const std::lock_guard guard(lock);
    counts.push_back(aSinks.size());
  };
  ASSERT_TRUE(CreateAndWait(core));
  // The scenario yields two notifications, first one sink and then none, so the counts read {1,
  // 0}. The test takes the lock for each look, since the handlers may be running on another
  // thread.
  ASSERT_TRUE(WaitUntil([&] {
    const std::lock_guard guard(lock);
    return counts.size() == 2;
  }));
  {
    const std::lock_guard guard(lock);
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 0}));
  }
  // A wait of its own, since the device's answer may come after both notifications. Only the first
  // had a sink to ask, so one device is expected.
  ASSERT_TRUE(WaitUntil([&] {
    const std::lock_guard guard(lock);
    return !devices.isEmpty();
  }));
  {
    const std::lock_guard guard(lock);
    EXPECT_EQ(devices, QStringList{"192.0.2.7:8009 Screen 4"});
  }
  EXPECT_TRUE(CloseAndWait(core));
}

}  // namespace
