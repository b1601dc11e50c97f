#include "platform/runtimes/webview2/WebView2TestObjects.h"

#include "platform/win/Messages.h"
#include "support/comhost/ComTestLoops.h"

#include <array>
#include <gtest/gtest.h>

namespace webview2test {
namespace {

class WebView2Versions : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Runtime().Bound()) << Runtime().error.toStdString();
    Runtime().setMessageLoops(&fLoops);
  }
  void TearDown() override {
    if (!Runtime().Bound()) return;
    Runtime().setMessageLoops(nullptr);
    Runtime().resetVersions();
  }

  com::TComPtr<ICoreWebView2Environment> Create() {
    com::TComPtr<ICoreWebView2Environment> environment;
    auto handler = com::MakeComObject<TEnvironmentCompleted>([&](HRESULT, ICoreWebView2Environment* aMade) {
      environment = com::TComPtr<ICoreWebView2Environment>::Retain(aMade);
      return com::S_OK;
    });
    EXPECT_EQ(Runtime().create(handler.Get()), com::S_OK);
    EXPECT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, 5000));
    return environment;
  }

  TComTestLoops fLoops;
};

constexpr std::array<com::IID, 10> kEnvironmentVersions{
    ICoreWebView2Environment::kIid,  ICoreWebView2Environment2::kIid, ICoreWebView2Environment3::kIid,
    ICoreWebView2Environment4::kIid, ICoreWebView2Environment5::kIid, ICoreWebView2Environment6::kIid,
    ICoreWebView2Environment7::kIid, ICoreWebView2Environment8::kIid, ICoreWebView2Environment9::kIid,
    ICoreWebView2Environment10::kIid};

// Which of versions 1..10 the environment answers, as a string of 0 and 1.
std::string Answered(ICoreWebView2Environment& aEnvironment) {
  std::string answered;
  for (const com::IID& iid : kEnvironmentVersions) {
    void* raw = nullptr;
    const HRESULT result = aEnvironment.QueryInterface(iid, &raw);
    answered += result == com::S_OK ? '1' : '0';
    if (result == com::S_OK) {
      static_cast<IUnknown*>(raw)->Release();
    } else {
      EXPECT_EQ(result, com::E_NOINTERFACE);
      EXPECT_EQ(raw, nullptr);
    }
  }
  return answered;
}

TEST_F(WebView2Versions, AnEnvironmentAnswersVersionsOneToTheOfferedHighest) {
  for (std::int32_t highest = 1; highest <= 10; ++highest) {
    ASSERT_EQ(Runtime().offerVersions(static_cast<std::int32_t>(TVersionedKind::Environment), highest, 0), com::S_OK);
    auto environment = Create();
    ASSERT_TRUE(environment);
    EXPECT_EQ(Answered(*environment), std::string(std::size_t(highest), '1') + std::string(std::size_t(10 - highest), '0'))
        << highest;
  }
  // The offer binds objects made after it; one made before keeps what it had.
  Runtime().resetVersions();
  auto all = Create();
  ASSERT_EQ(Runtime().offerVersions(static_cast<std::int32_t>(TVersionedKind::Environment), 1, 0), com::S_OK);
  EXPECT_EQ(Answered(*all), "1111111111");
}

TEST_F(WebView2Versions, AGapAnswersTheLaterVersionAndRefusesTheMissingOne) {
  ASSERT_EQ(Runtime().offerVersions(static_cast<std::int32_t>(TVersionedKind::Environment), 10, 2), com::S_OK);
  auto environment = Create();
  ASSERT_TRUE(environment);
  EXPECT_EQ(Answered(*environment), "1011111111");
  // Every answer is the same object: its IUnknown is one pointer.
  auto third = environment.As<ICoreWebView2Environment3>();
  ASSERT_TRUE(third);
  EXPECT_EQ(third.As<IUnknown>().Get(), environment.As<IUnknown>().Get());
  EXPECT_FALSE(environment.As<ICoreWebView2Controller>());
}

TEST_F(WebView2Versions, OffersOutOfRangeAreRefusedAndChangeNothing) {
  const auto environment = static_cast<std::int32_t>(TVersionedKind::Environment);
  struct TCase {
    std::int32_t kind, highest, missing;
  };
  for (const TCase& bad : {TCase{environment, 0, 0}, TCase{environment, 11, 0}, TCase{environment, 5, 1},
                           TCase{environment, 5, 6}, TCase{environment, 5, -1}, TCase{99, 1, 0}, TCase{-1, 1, 0},
                           TCase{static_cast<std::int32_t>(TVersionedKind::Controller), 5, 0}}) {
    EXPECT_EQ(Runtime().offerVersions(bad.kind, bad.highest, bad.missing), com::E_INVALIDARG)
        << bad.kind << " " << bad.highest << " " << bad.missing;
  }
  auto made = Create();
  ASSERT_TRUE(made);
  EXPECT_EQ(Answered(*made), "1111111111");
  for (const TVersionedKind kind : {TVersionedKind::Controller, TVersionedKind::CoreWebView, TVersionedKind::Settings,
                                    TVersionedKind::NewWindowRequestedArgs}) {
    EXPECT_EQ(Runtime().offerVersions(static_cast<std::int32_t>(kind), 2, 0), com::S_OK);
  }
}

// The three environment events, each by its add and remove methods.
struct TEventCase {
  const char* name;
  std::function<HRESULT(ICoreWebView2Environment&, EventRegistrationToken*, com::TComPtr<IUnknown>&)> add;
  std::function<HRESULT(ICoreWebView2Environment&, EventRegistrationToken)> remove;
};

template <typename Handler, typename Version, auto Add, auto Remove>
TEventCase EventCase(const char* aName) {
  return TEventCase{
      aName,
      [](ICoreWebView2Environment& aEnvironment, EventRegistrationToken* aToken, com::TComPtr<IUnknown>& aHandler) {
        auto handler = com::MakeComObject<Handler>();
        aHandler = handler.template As<IUnknown>();
        auto version = com::TComPtr<ICoreWebView2Environment>::Retain(&aEnvironment).template As<Version>();
        return (version.Get()->*Add)(handler.Get(), aToken);
      },
      [](ICoreWebView2Environment& aEnvironment, EventRegistrationToken aToken) {
        auto version = com::TComPtr<ICoreWebView2Environment>::Retain(&aEnvironment).template As<Version>();
        return (version.Get()->*Remove)(aToken);
      }};
}

// References on an IUnknown-only pointer: add one and drop it to read the count.
ULONG ReferencesOf(IUnknown& aObject) {
  aObject.AddRef();
  return aObject.Release() - 1;  // minus the pointer the test holds
}

TEST_F(WebView2Versions, AnAcceptedHandlerHoldsOneReferenceUntilRemovedOrTheEnvironmentDies) {
  const TEventCase cases[] = {
      EventCase<TNewBrowserVersionHandler, ICoreWebView2Environment,
                &ICoreWebView2Environment::add_NewBrowserVersionAvailable,
                &ICoreWebView2Environment::remove_NewBrowserVersionAvailable>("NewBrowserVersionAvailable"),
      EventCase<TBrowserProcessExitedHandler, ICoreWebView2Environment5,
                &ICoreWebView2Environment5::add_BrowserProcessExited,
                &ICoreWebView2Environment5::remove_BrowserProcessExited>("BrowserProcessExited"),
      EventCase<TProcessInfosChangedHandler, ICoreWebView2Environment8,
                &ICoreWebView2Environment8::add_ProcessInfosChanged,
                &ICoreWebView2Environment8::remove_ProcessInfosChanged>("ProcessInfosChanged"),
  };
  for (const TEventCase& event : cases) {
    auto environment = Create();
    ASSERT_TRUE(environment) << event.name;
    com::TComPtr<IUnknown> handler;
    EventRegistrationToken token;
    ASSERT_EQ(event.add(*environment, &token, handler), com::S_OK) << event.name;
    EXPECT_NE(token.value, 0) << event.name;
    EXPECT_EQ(ReferencesOf(*handler), 1u) << event.name;
    EXPECT_EQ(event.remove(*environment, token), com::S_OK) << event.name;
    EXPECT_EQ(ReferencesOf(*handler), 0u) << event.name;
    EXPECT_EQ(event.remove(*environment, token), com::S_OK) << event.name << ": removing twice is harmless";

    // A registration still there when the environment dies is dropped with it.
    EventRegistrationToken second;
    ASSERT_EQ(event.add(*environment, &second, handler), com::S_OK) << event.name;
    EXPECT_NE(second.value, token.value) << event.name;
    EXPECT_EQ(ReferencesOf(*handler), 1u) << event.name;
    environment.Reset();
    EXPECT_EQ(ReferencesOf(*handler), 0u) << event.name;

    // A refused registration (no token to fill) holds nothing.
    environment = Create();
    ASSERT_TRUE(environment);
    EXPECT_EQ(event.add(*environment, nullptr, handler), com::E_POINTER) << event.name;
    EXPECT_EQ(ReferencesOf(*handler), 0u) << event.name;
  }
}

}  // namespace
}  // namespace webview2test
