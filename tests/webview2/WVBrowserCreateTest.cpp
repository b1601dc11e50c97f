// The browser component's creation on the scripted runtime: when CreateBrowser is
// refused, each failure point's code and text, the component's own environment, the
// windowless form, what follows OnAfterCreated, the profile and private mode, and the
// profile-name filter.
#include "webview2/WVBrowserFixture.h"

#include "platform/runtimes/webview2/WebView2TestObjects.h"
#include "platform/win/Messages.h"
#include "webview2/uWVCoreWebView2Profile.h"
#include "webview2/uWVMiscFunctions.h"

#include <QDir>

namespace webview2test {
namespace {

// The codes the failure tests inject or expect back. The casts are needed because these values
// have the top bit set and do not fit a signed 32-bit HRESULT as plain literals; ErrorLine and
// CodedText take the same numbers unsigned.
constexpr webview2::HRESULT kFail = static_cast<webview2::HRESULT>(0x80004005u);
constexpr webview2::HRESULT kAbort = static_cast<webview2::HRESULT>(0x80004004u);
constexpr webview2::HRESULT kFileNotFound = static_cast<webview2::HRESULT>(0x80070002u);
constexpr webview2::HRESULT kInvalidWindowHandle = static_cast<webview2::HRESULT>(0x80070578u);

// Builds the line expected in the event log for a failed creation, to be compared as a whole
// string. The code is padded to eight lowercase hex digits, so 0x80004005 gives
// "OnInitializationError(80004005, ...)". The message goes in last, so a percent sign in it is not
// taken for a placeholder.
QString ErrorLine(std::uint32_t aCode, const QString& aMessage) {
  return QStringLiteral("OnInitializationError(%1, %2)").arg(aCode, 8, 16, QLatin1Char('0')).arg(aMessage);
}

// Builds the three-part message of failures that carry a code: what failed, the code, its
// explanation, separated by CRLF. Only the padded digits are upper-cased, which keeps the "0x" in
// lower case; 0x80070002 becomes "Error code : 0x80070002".
QString CodedText(const char* aWhat, std::uint32_t aCode, const QString& aCodeText) {
  return QLatin1String(aWhat) + QStringLiteral("\r\nError code : 0x") +
         QStringLiteral("%1").arg(aCode, 8, 16, QLatin1Char('0')).toUpper() + QStringLiteral("\r\n") + aCodeText;
}

// Caps the environment interface version the scripted runtime offers. Call it before StartLoader,
// because the loader's environment is made under the cap in force at that time. The assertion ends
// only this helper, so a failure here is recorded while the calling test runs on.
void OfferEnvironmentVersions(int aHighest) {
  ASSERT_EQ(Runtime().offerVersions(static_cast<std::int32_t>(webview2::TVersionedKind::Environment), aHighest, 0),
            com::S_OK);
}

// Makes these two members public because the case table's lambdas reach them through a
// WVBrowserCreate reference. The test body is in a class derived from this one, and C++ does not
// let it use protected members through a reference to its base.
class WVBrowserCreate : public WVBrowserFixture {
 public:
  using WVBrowserFixture::fData;
  using WVBrowserFixture::Parent;
};

// Calls CreateBrowser four times, of which only the third may reach the runtime: the first comes
// before the loader is ready, the second has no window handle and the last finds the browser
// already initialized.
TEST_F(WVBrowserCreate, IsRefusedWithoutHandleOrLoaderAndOnceInitializedButRetriedLater) {
  TWVBrowser& browser = NewBrowser();
  // No loader environment yet: refused, as the program's retry expects.
  StartLoader(false);
  EXPECT_FALSE(browser.CreateBrowser(Parent(), true));
  // The same browser object is kept while the loop finishes the loader, which shows that an early
  // refusal does not spoil a later attempt.
  ASSERT_TRUE(win::RunUntil([&] { return fLoader->Initialized(); }, kPumpMs));
  EXPECT_FALSE(browser.CreateBrowser(0, true));
  // These two refusals are silent: they return false without OnInitializationError, unlike the
  // failures in the case table below.
  EXPECT_TRUE(fHeard.events.isEmpty());

  ASSERT_TRUE(browser.CreateBrowser(Parent(), true));
  EXPECT_FALSE(browser.Initialized()) << "the controller comes later, from the loop";
  ASSERT_TRUE(WaitForCreation());
  EXPECT_TRUE(browser.Initialized());
  // The loader's shared environment: no environment event of the component's own.
  EXPECT_EQ(fHeard.events, QStringList({QStringLiteral("OnControllerCompleted"), QStringLiteral("OnAfterCreated")}));
  // Pointer identity proves that the loader's environment was reused rather than a second one
  // made.
  EXPECT_EQ(browser.CoreWebView2Environment()->BaseIntf(), fLoader->Environment());
  EXPECT_FALSE(browser.CreateBrowser(Parent(), true));
  // One controller request for four calls: the refused ones never got as far as the runtime.
  EXPECT_EQ(ArgumentsOf(QStringLiteral("CreateCoreWebView2ControllerWithOptions")).size(), 1);
}

// Initialized stays false until the controller arrives, so it cannot turn away a second call made
// before the loop runs. Both requests then complete, and OnAfterCreated is heard twice for one
// browser.
TEST_F(WVBrowserCreate, ASecondCreateWhileTheFirstWaitsIsAccepted) {
  StartLoader();
  TWVBrowser& browser = NewBrowser();
  ASSERT_TRUE(browser.CreateBrowser(Parent(), true));
  EXPECT_TRUE(browser.CreateBrowser(Parent(), true));
  ASSERT_TRUE(win::RunUntil([&] { return fHeard.events.count(QStringLiteral("OnAfterCreated")) == 2; }, kPumpMs));
  EXPECT_TRUE(browser.Initialized());
}

TEST_F(WVBrowserCreate, ANilEnvironmentMakesTheComponentsOwnWithItsOwnArguments) {
  // Set before StartLoader so that the loader's environment gets this switch. Its absence from the
  // component's own environment is checked below, so the two sets of arguments must differ.
  fLoader->SetAdditionalBrowserArguments(QStringLiteral("--no-pings"));
  StartLoader();
  TWVBrowser& browser = NewBrowser();
  browser.AdditionalBrowserArguments = QStringLiteral("--mute-audio");
  // The own environment gets its own folder, since WebView2 does not let environments with
  // different options share one user data folder.
  browser.SetUserDataFolder(fData.filePath(QStringLiteral("own")));
  ASSERT_TRUE(browser.CreateBrowser(Parent(), false));
  ASSERT_TRUE(WaitForCreation());
  ASSERT_TRUE(browser.Initialized()) << fHeard.events.join(u'\n').toStdString();
  EXPECT_EQ(fHeard.events, QStringList({QStringLiteral("OnEnvironmentCompleted"), QStringLiteral("OnControllerCompleted"),
                                        QStringLiteral("OnAfterCreated")}));
  // The counterpart of the shared case: passing false must give an environment other than the
  // loader's.
  EXPECT_NE(browser.CoreWebView2Environment()->BaseIntf(), fLoader->Environment());
  const QString switches = BackendArguments();
  EXPECT_TRUE(switches.contains(QStringLiteral("--mute-audio"))) << switches.toStdString();
  EXPECT_FALSE(switches.contains(QStringLiteral("--no-pings"))) << switches.toStdString();
  // Once created the folder is the environment's own.
  EXPECT_EQ(QDir(browser.UserDataFolder()), QDir(fData.filePath(QStringLiteral("own"))));
}

// The environment's own events reach the component only from an environment it made
// itself: a shared one keeps the loader's registrations.
TEST_F(WVBrowserCreate, OnlyAnOwnEnvironmentsEventsReachTheComponent) {
  // Scripts the same two environment events twice, for two views: the unnamed steps and those
  // marked "second". Both sets are played, so a silent shared browser is a real result and not
  // just a lack of events.
  UseScenario({Step("environment", "browser_process_exited"), Step("environment", "process_infos_changed"),
               Step("environment", "browser_process_exited", {}, "second"),
               Step("environment", "process_infos_changed", {}, "second")},
              {}, 2);
  StartLoader();
  // Tags each event with the browser that heard it. The name is captured by value because the
  // handlers run long after this lambda has returned.
  const auto hearEnvironment = [this](TWVBrowser& aBrowser, const QString& aName) {
    aBrowser.OnBrowserProcessExited = [this, aName](TWVBrowserBase&, webview2::ICoreWebView2Environment*,
                                                    webview2::ICoreWebView2BrowserProcessExitedEventArgs*) {
      fHeard.events << aName + QStringLiteral(".OnBrowserProcessExited");
    };
    aBrowser.OnProcessInfosChanged = [this, aName](TWVBrowserBase&, webview2::ICoreWebView2Environment*) {
      fHeard.events << aName + QStringLiteral(".OnProcessInfosChanged");
    };
  };
  TWVBrowser& first = NewBrowser();
  hearEnvironment(first, QStringLiteral("shared"));
  ASSERT_TRUE(first.CreateBrowser(Parent(), true));
  ASSERT_TRUE(WaitForCreation());
  // Takes the first browser out of the fixture's member so that it stays alive, with its handlers
  // set, while the second one is created and the events are played.
  auto shared = std::move(fBrowser);
  fHeard.events.clear();
  TWVBrowser& second = NewBrowser();
  hearEnvironment(second, QStringLiteral("own"));
  second.SetUserDataFolder(fData.filePath(QStringLiteral("own")));
  ASSERT_TRUE(second.CreateBrowser(Parent(), false));
  ASSERT_TRUE(WaitForCreation());
  // Drops the second browser's creation events, so the exact comparison below sees only what the
  // played steps caused.
  fHeard.events.clear();

  Play(com::TComPtr<ICoreWebView2>::Retain(shared->CoreWebView2()->BaseIntf()));
  Play(com::TComPtr<ICoreWebView2>::Retain(second.CoreWebView2()->BaseIntf()));
  (void)WaitForRecords(4);
  // Waits for the two expected events; the extra round of messages after it gives an unwanted
  // "shared" event the chance to show up before the list is compared.
  EXPECT_TRUE(win::RunUntil([&] { return fHeard.events.size() >= 2; }, kPumpMs));
  (void)win::ProcessMessages();
  // Four events are played and two arrive, both under "own".
  EXPECT_EQ(fHeard.events,
            QStringList({QStringLiteral("own.OnBrowserProcessExited"), QStringLiteral("own.OnProcessInfosChanged")}));
  shared.reset();
}

// Each failure point of the creation, with the code and text the owner gets.
TEST_F(WVBrowserCreate, EachFailurePointReportsItsCodeAndText) {
  // One row per failure point: prepare sets up the fault, create makes the call, and the rest is
  // the expected outcome.
  struct TCase {
    const char* name;
    std::function<void(WVBrowserCreate&, TWVBrowser&)> prepare;
    std::function<bool(WVBrowserCreate&, TWVBrowser&)> create;
    // What the create call returns. False means the error is reported before the call returns;
    // true means the request was taken and the failure comes later through the message loop.
    bool accepted;
    std::uint32_t code;
    QString message;
  };
  const auto shared = [](WVBrowserCreate& aTest, TWVBrowser& aBrowser) {
    return aBrowser.CreateBrowser(aTest.Parent(), true);
  };
  const auto own = [](WVBrowserCreate& aTest, TWVBrowser& aBrowser) {
    aBrowser.SetUserDataFolder(aTest.fData.filePath(QStringLiteral("own")));
    return aBrowser.CreateBrowser(aTest.Parent(), false);
  };
  const auto nothing = [](WVBrowserCreate&, TWVBrowser&) {};
  // The number in brackets tells apart failures of the same object. For the environment, (2) is a
  // refused call and (3) a failed completion; for the controller, (4) is a refused request and (2)
  // a failed completion. The two withheld-object rows report a code to the owner but have none in
  // their text.
  const std::vector<TCase> cases{
      {"own environment refused at the call",
       [](WVBrowserCreate& aTest, TWVBrowser& aBrowser) {
         // A path under the test's data folder that this test never creates, so the call itself
         // fails with the file-not-found code.
         aBrowser.BrowserExecPath = aTest.fData.filePath(QStringLiteral("missing-runtime"));
       },
       own, false, 0x80070002u,
       CodedText("There was an error creating the browser environment. (2)", 0x80070002u,
                 EnvironmentErrorText(kFileNotFound))},
      {"own environment failing at its completion",
       [](WVBrowserCreate&, TWVBrowser&) { InjectFailure(webview2::TFailureSite::Environment, kFail); }, own, true,
       0x80004005u,
       CodedText("There was an error creating the browser environment. (3)", 0x80004005u,
                 EnvironmentErrorText(kFail))},
      {"controller request refused", nothing,
       [](WVBrowserCreate&, TWVBrowser& aBrowser) { return aBrowser.CreateBrowser(0x7777, true); }, false,
       0x80070578u,
       CodedText("There was an error creating the controller. (4)", 0x80070578u,
                 ControllerErrorText(kInvalidWindowHandle))},
      {"controller failing at its completion",
       [](WVBrowserCreate&, TWVBrowser&) { InjectFailure(webview2::TFailureSite::Controller, kAbort); }, shared,
       true, 0x80004004u,
       CodedText("There was an error creating the controller. (2)", 0x80004004u,
                 QStringLiteral("The parent window was destroyed before the controller creation was finished."))},
      {"no core web view",
       [](WVBrowserCreate&, TWVBrowser&) { InjectFailure(webview2::TFailureSite::CoreWebViewWithheld, kFail); },
       shared, true, 0x80004005u, QStringLiteral("There was an error getting the browser webview.")},
      {"no settings",
       [](WVBrowserCreate&, TWVBrowser&) { InjectFailure(webview2::TFailureSite::SettingsWithheld, kFail); },
       shared, true, 0x80004005u, QStringLiteral("There was an error getting the browser settings.")},
      {"visual-hosting controller failing at its completion",
       [](WVBrowserCreate&, TWVBrowser&) { InjectFailure(webview2::TFailureSite::CompositionController, kAbort); },
       [](WVBrowserCreate& aTest, TWVBrowser& aBrowser) {
         return aBrowser.CreateWindowlessBrowser(aTest.Parent(), true);
       },
       true, 0x80004004u,
       CodedText("There was an error creating the composition controller. (2)", 0x80004004u,
                 CompositionControllerErrorText(kAbort))},
  };
  // One loader serves every row; only the browser and the event log are renewed between them.
  StartLoader();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    fHeard.events.clear();
    TWVBrowser& browser = NewBrowser();
    // The fault must be in place before create, since some rows fail inside that call.
    c.prepare(*this, browser);
    EXPECT_EQ(c.create(*this, browser), c.accepted);
    // A refused row has nothing on its way, so only accepted rows wait for the loop.
    if (c.accepted) {
      ASSERT_TRUE(WaitForCreation());
    }
    // Looks for the line among the events instead of comparing the whole list, because a late
    // failure may follow other completion events.
    EXPECT_TRUE(fHeard.Has(ErrorLine(c.code, c.message))) << fHeard.events.join(u'\n').toStdString();
    EXPECT_FALSE(fHeard.Has(QStringLiteral("OnAfterCreated")));
    EXPECT_FALSE(browser.Initialized());
    // The browser goes before the remaining messages are served, so nothing left from this row
    // reaches the next one's log.
    fBrowser.reset();
    (void)win::ProcessMessages();
  }
}

// The composition controller came with version 3 of the environment interface, so a cap of 2 must
// refuse the windowless form, and lifting the cap must allow it.
TEST_F(WVBrowserCreate, AWindowlessBrowserNeedsTheCompositionVersionAndIsMadeThroughIt) {
  OfferEnvironmentVersions(2);
  StartLoader();
  TWVBrowser& refused = NewBrowser();
  EXPECT_FALSE(refused.CreateWindowlessBrowser(Parent(), true));
  // Unlike a missing handle, this refusal is reported to the owner, and it is the only event.
  EXPECT_EQ(fHeard.events,
            QStringList(ErrorLine(0x80004005u, QStringLiteral("The environment doesn't support a composition controller."))));
  fBrowser.reset();
  Runtime().resetVersions();
  // The existing loader still holds an environment made under the cap, so resetting the versions
  // is not enough; a fresh loader has to make a new one.
  NewLoader();
  fHeard.events.clear();
  StartLoader();
  TWVBrowser& browser = NewBrowser();
  ASSERT_TRUE(browser.CreateWindowlessBrowser(Parent(), true));
  ASSERT_TRUE(WaitForCreation());
  EXPECT_TRUE(browser.Initialized());
  EXPECT_EQ(fHeard.events, QStringList({QStringLiteral("OnCompositionControllerCompleted"),
                                        QStringLiteral("OnControllerCompleted"), QStringLiteral("OnAfterCreated")}));
  ASSERT_NE(browser.CoreWebView2CompositionController(), nullptr);
  EXPECT_EQ(ArgumentsOf(QStringLiteral("CreateCoreWebView2CompositionControllerWithOptions")).size(), 1);
}

TEST_F(WVBrowserCreate, AfterCreatedTheDefaultAddressIsNavigatedAndPrintSettingsExist) {
  StartLoader();
  TWVBrowser& browser = NewBrowser();
  browser.DefaultURL = QStringLiteral("https://example.test/start");
  ASSERT_TRUE(browser.CreateBrowser(Parent(), true));
  ASSERT_TRUE(WaitForCreation());
  const auto navigations = ArgumentsOf(QStringLiteral("Navigate"));
  ASSERT_EQ(navigations.size(), 1);
  EXPECT_EQ(navigations.first().value(u"uri").toString(), QStringLiteral("https://example.test/start"));
  EXPECT_NE(browser.CoreWebView2PrintSettings(), nullptr);

  // Clears the first browser's Navigate from the log; otherwise the check that the second one does
  // not navigate would fail.
  Runtime().clearCallLog();
  fHeard.events.clear();
  // No DefaultURL is set here: creation must still complete, but without any navigation.
  TWVBrowser& blank = NewBrowser();
  ASSERT_TRUE(blank.CreateBrowser(Parent(), true));
  ASSERT_TRUE(WaitForCreation());
  EXPECT_TRUE(blank.Initialized());
  EXPECT_TRUE(ArgumentsOf(QStringLiteral("Navigate")).isEmpty());
}

TEST_F(WVBrowserCreate, TheProfileAndPrivateModeReachTheRuntimeThroughTheOptions) {
  StartLoader();
  TWVBrowser& browser = NewBrowser();
  // The name and the private flag travel in the options of the controller request, so both are set
  // before CreateBrowser.
  browser.SetProfileName(QStringLiteral("PrivateMode"));
  browser.IsInPrivateModeEnabled = true;
  ASSERT_TRUE(browser.CreateBrowser(Parent(), true));
  ASSERT_TRUE(WaitForCreation());
  const auto requests = ArgumentsOf(QStringLiteral("CreateCoreWebView2ControllerWithOptions"));
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests.first().value(u"profileName").toString(), QStringLiteral("PrivateMode"));
  EXPECT_TRUE(requests.first().value(u"inPrivate").toBool());
  EXPECT_EQ(browser.ProfileName(), QStringLiteral("PrivateMode"));
  // Reads the profile back from the runtime's own object, so the values are checked at three
  // places: in the request, on the component and in the created profile.
  TCoreWebView2Profile profile(browser.CoreWebView2()->Profile().Get());
  EXPECT_EQ(profile.ProfileName(), QStringLiteral("PrivateMode"));
  EXPECT_TRUE(profile.IsInPrivateModeEnabled());
}

// An older runtime gives no controller options: a normal browser is made without its
// profile, a private one is refused instead of silently becoming a normal one.
TEST_F(WVBrowserCreate, WithoutControllerOptionsANormalBrowserLosesItsProfileAndAPrivateOneIsRefused) {
  // Controller options came with version 10 of the environment interface and print settings with
  // version 6, so a cap of 5 removes both.
  OfferEnvironmentVersions(5);
  StartLoader();
  TWVBrowser& normal = NewBrowser();
  normal.SetProfileName(QStringLiteral("Work"));
  ASSERT_TRUE(normal.CreateBrowser(Parent(), true));
  ASSERT_TRUE(WaitForCreation());
  EXPECT_TRUE(normal.Initialized());
  // The name "Work" set above is gone after creation, so the component does not claim a profile
  // the runtime never received.
  EXPECT_EQ(normal.ProfileName(), QString());
  // The call without options is the fallback taken for a normal browser.
  EXPECT_EQ(ArgumentsOf(QStringLiteral("CreateCoreWebView2Controller")).size(), 1);
  // Version 6 makes print settings; without it there are none.
  EXPECT_EQ(normal.CoreWebView2PrintSettings(), nullptr);

  Runtime().clearCallLog();
  fHeard.events.clear();
  TWVBrowser& privateOne = NewBrowser();
  privateOne.SetProfileName(QStringLiteral("PrivateMode"));
  privateOne.IsInPrivateModeEnabled = true;
  EXPECT_FALSE(privateOne.CreateBrowser(Parent(), true));
  EXPECT_EQ(fHeard.events,
            QStringList(ErrorLine(0x80004005u, QStringLiteral("The environment doesn't support private browsing."))));
  // The refusal comes before any controller is requested, so no normal browser is made behind the
  // owner's back.
  EXPECT_TRUE(ArgumentsOf(QStringLiteral("CreateCoreWebView2Controller")).isEmpty());
  (void)win::ProcessMessages();
  EXPECT_FALSE(privateOne.Initialized());
}

// Needs neither fixture nor runtime, as the filter works when the name is set. In the first case
// "!" is removed, then the trailing dots and blanks, while the two leading blanks stay. In the
// last, 66 characters are cut to 64, leaving 63 letters and a dot, and the dot is then trimmed.
TEST(WVBrowserProfileName, KeepsTheAllowedCharactersAtMost64AndNoTrailingDotsOrBlanks) {
  const QString seventy = QString(70, u'a');
  struct TCase {
    QString given;
    QString stored;
  } const cases[] = {
      {QStringLiteral("  My Profile!.. "), QStringLiteral("  My Profile")},
      {seventy, QString(64, u'a')},
      {QStringLiteral("a#$()+-.@_~Z9 b"), QStringLiteral("a#$()+-.@_~Z9 b")},
      {QStringLiteral("K\u00e9ln\u0416\U0001F600/\\:*?\"<>|%&'!,;=[]^`{}x"), QStringLiteral("Klnx")},
      {QStringLiteral("Name. . ."), QStringLiteral("Name")},
      {QStringLiteral(". ."), QString()},
      // The cut comes first: a dot that becomes the last character goes too.
      {QString(63, u'b') + QStringLiteral(".cd"), QString(63, u'b')},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.given.toStdString());
    // A new browser for each case, so no name is left over from the one before.
    TWVBrowser browser;
    browser.SetProfileName(c.given);
    EXPECT_EQ(browser.ProfileName(), c.stored);
  }
}

}  // namespace
}  // namespace webview2test
