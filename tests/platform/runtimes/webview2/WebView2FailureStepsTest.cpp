// Failures a test injects: every code of the environment's and the controllers' error
// tables (and one that is in none) reaches the creation's handler unchanged, later from
// the loop; a controller without its core web view and a core web view without its
// settings give the code and no object. Each failure is taken by one object only.
#include "platform/runtimes/webview2/WebView2Scenarios.h"

#include "platform/win/Messages.h"

namespace webview2test {
namespace {

// Arms one failure inside the runtime, runs a real creation against it, and checks what comes back
// to the handler. Inject names a site and a code through the runtime's own test export.
// CreateEnvironment and CreateController then start the call, confirm that nothing has answered
// yet, pump messages, and return the code with a flag for whether an object came. The tests rely
// on that order: inject first, create next, and then create once more without injecting to see
// that the failure is used up.
class WebView2FailureSteps : public WebView2Scenarios {
 protected:
  // The ASSERTs here leave only this helper. The calling test is marked as failed but carries on
  // with its next line, so the creation after a failed injection runs unarmed.
  void Inject(TFailureSite aSite, HRESULT aCode) {
    const auto inject = RuntimeExport<TQuillWebView2TestInjectFailure>(kQuillWebView2TestInjectFailureName);
    ASSERT_TRUE(inject);
    ASSERT_EQ(inject(static_cast<std::int32_t>(aSite), aCode), com::S_OK);
  }

  // What a fresh environment's creation handed its handler.
  std::pair<HRESULT, bool> CreateEnvironment() {
    // Starts at 1, which is neither S_OK nor one of the injected codes, so a handler that is never
    // called cannot pass for an expected answer.
    HRESULT code = 1;
    bool made = false;
    auto handler = com::MakeComObject<TEnvironmentCompleted>([&](HRESULT aResult, ICoreWebView2Environment* aMade) {
      code = aResult;
      made = aMade != nullptr;
      return com::S_OK;
    });
    EXPECT_EQ(Runtime().createWithOptions(nullptr, Wide(fFolder.filePath(QStringLiteral("data"))), nullptr,
                                          handler.Get()),
              com::S_OK);
    // This has to stand before the loop is pumped: a count above zero here means the handler ran
    // inside createWithOptions itself.
    EXPECT_EQ(handler->Calls(), 0) << "answered inside the call";
    EXPECT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, kPumpMs));
    return {code, made};
  }

  std::pair<HRESULT, bool> CreateController(bool aComposition) {
    HRESULT code = 1;
    bool made = false;
    int calls = 0;
    // Both handler types end here, since each interface converts to IUnknown. One counter and one
    // result pair then serve whichever kind of controller is being created.
    const auto note = [&](HRESULT aResult, IUnknown* aMade) {
      ++calls;
      code = aResult;
      made = aMade != nullptr;
      return com::S_OK;
    };
    auto plain = com::MakeComObject<TControllerCompleted>(
        [&](HRESULT aResult, ICoreWebView2Controller* aMade) { return note(aResult, aMade); });
    auto composition = com::MakeComObject<TCompositionControllerCompleted>(
        [&](HRESULT aResult, ICoreWebView2CompositionController* aMade) { return note(aResult, aMade); });
    if (aComposition) {
      auto environment3 = As<ICoreWebView2Environment3>(Environment());
      EXPECT_TRUE(environment3);
      // An ASSERT cannot be used in a function that returns a value, so the missing interface is
      // recorded by the EXPECT and the function leaves by hand. The caller then sees the code 1
      // and no object.
      if (!environment3) return {code, made};
      EXPECT_EQ(environment3->CreateCoreWebView2CompositionController(Parent(), composition.Get()), com::S_OK);
    } else {
      EXPECT_EQ(Environment()->CreateCoreWebView2Controller(Parent(), plain.Get()), com::S_OK);
    }
    EXPECT_EQ(calls, 0) << "answered inside the call";
    EXPECT_TRUE(win::RunUntil([&] { return calls > 0; }, kPumpMs));
    return {code, made};
  }
};

TEST_F(WebView2FailureSteps, EachInjectedCreationCodeReachesItsHandlerUnchanged) {
  // The environment's table, and a code no table lists.
  const HRESULT environmentCodes[] = {
      static_cast<HRESULT>(0x80004005), static_cast<HRESULT>(0x80010106), static_cast<HRESULT>(0x800401F0),
      static_cast<HRESULT>(0x80070002), static_cast<HRESULT>(0x80070005), static_cast<HRESULT>(0x80070032),
      static_cast<HRESULT>(0x80070050), static_cast<HRESULT>(0x80070070), static_cast<HRESULT>(0x8007064E),
      static_cast<HRESULT>(0x8007139F), static_cast<HRESULT>(0x80070490)};
  // Each round injects one code and creates one environment, so a code that was altered on its way
  // shows up under its own trace.
  for (const HRESULT code : environmentCodes) {
    SCOPED_TRACE(code);
    Inject(TFailureSite::Environment, code);
    const auto [given, made] = CreateEnvironment();
    EXPECT_EQ(given, code);
    EXPECT_FALSE(made);
  }
  // Nothing is injected before this creation. It succeeds only if the last round's failure was
  // taken by that round's environment.
  const auto [after, madeAfter] = CreateEnvironment();
  EXPECT_EQ(after, com::S_OK) << "a failure is taken once";
  EXPECT_TRUE(madeAfter);

  // The controllers' tables (E_ABORT, the invalid state) and one of no table.
  const HRESULT controllerCodes[] = {static_cast<HRESULT>(0x80004004), static_cast<HRESULT>(0x8007139F),
                                     static_cast<HRESULT>(0x80004005)};
  // Two kinds of controller times three codes gives six creations, each armed at the site that
  // belongs to its kind.
  for (const bool composition : {false, true}) {
    for (const HRESULT code : controllerCodes) {
      SCOPED_TRACE(testing::Message() << code << (composition ? " composition" : " plain"));
      Inject(composition ? TFailureSite::CompositionController : TFailureSite::Controller, code);
      const auto [given, made] = CreateController(composition);
      EXPECT_EQ(given, code);
      EXPECT_FALSE(made);
    }
  }
  // A plain controller's failure is no composition controller's.
  Inject(TFailureSite::Controller, static_cast<HRESULT>(0x80004004));
  // The order of these three calls is the test. The composition controller must pass the armed
  // plain site untouched, the first plain controller then takes 0x80004004, and the second plain
  // one is clean again. If both kinds shared one slot, the first call would get the code and the
  // second would get S_OK.
  EXPECT_EQ(CreateController(true).first, com::S_OK);
  EXPECT_EQ(CreateController(false).first, static_cast<HRESULT>(0x80004004));
  EXPECT_EQ(CreateController(false).first, com::S_OK);
}

TEST_F(WebView2FailureSteps, AWithheldViewOrSettingsGiveTheCodeAndNoObject) {
  // S_OK is in the list on purpose: the getter then reports success and still hands out nothing,
  // so a caller has to test the pointer as well as the code.
  for (const HRESULT code : {com::S_OK, com::E_FAIL, com::kInvalidState}) {
    SCOPED_TRACE(code);
    Inject(TFailureSite::CoreWebViewWithheld, code);
    com::TComPtr<ICoreWebView2Controller> controller;
    auto handler = com::MakeComObject<TControllerCompleted>([&](HRESULT aResult, ICoreWebView2Controller* aMade) {
      // The withheld view does not disturb the creation. The controller arrives with S_OK, and the
      // injected code appears only when its view is asked for.
      EXPECT_EQ(aResult, com::S_OK);
      // The pointer is only lent for the length of the callback, so a reference is taken to keep
      // the controller usable after the handler returns.
      controller = com::TComPtr<ICoreWebView2Controller>::Retain(aMade);
      return com::S_OK;
    });
    ASSERT_EQ(Environment()->CreateCoreWebView2Controller(Parent(), handler.Get()), com::S_OK);
    ASSERT_TRUE(win::RunUntil([&] { return handler->Calls() > 0; }, kPumpMs));
    ASSERT_TRUE(controller);
    com::TComPtr<ICoreWebView2> view;
    EXPECT_EQ(controller->get_CoreWebView2(view.Put()), code);
    EXPECT_FALSE(view) << "the controller has no core web view";
    (void)controller->Close();

    // Armed before the browser is made. The view must be present this time, which also shows that
    // the withheld view above was used up by the first controller.
    Inject(TFailureSite::SettingsWithheld, code);
    TBrowser browser = Browser();
    ASSERT_TRUE(browser.webView);
    com::TComPtr<ICoreWebView2Settings> settings;
    EXPECT_EQ(browser.webView->get_Settings(settings.Put()), code);
    EXPECT_FALSE(settings);
    (void)browser.controller->Close();
  }
  // Taken once: the next browser is whole.
  TBrowser whole = Browser();
  ASSERT_TRUE(whole.webView);
  com::TComPtr<ICoreWebView2Settings> settings;
  EXPECT_EQ(whole.webView->get_Settings(settings.Put()), com::S_OK);
  EXPECT_TRUE(settings);
  (void)whole.controller->Close();

  const auto inject = RuntimeExport<TQuillWebView2TestInjectFailure>(kQuillWebView2TestInjectFailureName);
  // The values 5 and -1 lie just outside the sites on either side, and both are refused. If 5 ever
  // becomes a site, this line needs the next free value.
  EXPECT_EQ(inject(5, com::E_FAIL), com::E_INVALIDARG);
  EXPECT_EQ(inject(-1, com::E_FAIL), com::E_INVALIDARG);
}

}  // namespace
}  // namespace webview2test
