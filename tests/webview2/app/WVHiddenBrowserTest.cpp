// The main module's hidden WebView2 browsers as the program makes them: the binding's
// component in a hidden window parent, on the scripted runtime.
#include "app/uWebView2HiddenBrowser.h"

#include "platform/vcl/Forms.h"
#include "platform/win/Messages.h"
#include "webview2/WVBrowserFixture.h"

#include <QJsonObject>

namespace webview2test {
namespace {

// fModule is the parent every hidden browser is built on, and fLines collects the events in the
// order they arrive. The tests wait on those lines, not on return values, since creation and
// cookie lists finish later in the message loop.
class WVHiddenBrowser : public WVBrowserFixture {
 protected:
  void SetUp() override {
    WVBrowserFixture::SetUp();
    fModule = TComponent::Create<TCustomForm>();
  }
  void TearDown() override {
    // The hidden browser goes first because it was built on a reference to fModule, and the base
    // fixture is torn down once both are gone.
    fHidden.reset();
    fModule.reset();
    WVBrowserFixture::TearDown();
  }
  // A hidden browser whose events are heard as lines.
  TWebView2HiddenBrowser& MakeHidden(bool aPrivateMode) {
    TWebView2HiddenBrowser::TEvents events;
    events.AfterCreated = [this] { fLines << QStringLiteral("AfterCreated"); };
    events.InitializationError = [this] { fLines << QStringLiteral("InitializationError"); };
    events.ClearDataForOriginCompleted = [this] { fLines << QStringLiteral("ClearDataForOriginCompleted"); };
    events.GetCookiesCompleted = [this](bool aResult, const std::vector<TWebView2HiddenBrowser::TCookie>& aCookies) {
      // The event becomes one line, the flag as a number and the domains joined by blanks: two
      // cookies give "GetCookiesCompleted(1, a.test c.test)", an empty list
      // "GetCookiesCompleted(1, )".
      QStringList domains;
      for (const auto& cookie : aCookies) domains << cookie.Domain;
      // Written before the deletions below, so the line still names a cookie that is refused in
      // the same pass.
      fLines << QStringLiteral("GetCookiesCompleted(%1, %2)").arg(aResult).arg(domains.join(u' '));
      // The module deletes the cookies its policy refuses while the list is handed out.
      for (const auto& cookie : aCookies)
        if (cookie.Domain == fRefused) fHidden->DeleteCookie(cookie.Handle);
    };
    // A second call would free the first browser, so a returned reference holds only until then or
    // until TearDown.
    fHidden = std::make_unique<TWebView2HiddenBrowser>(aPrivateMode, *fModule, std::move(events));
    return *fHidden;
  }
  // Pumps messages until the exact line is there or kPumpMs has passed. Lines are never cleared,
  // so a text heard earlier answers at once; a repeated wait needs a text that differs.
  [[nodiscard]] bool Heard(const QString& aLine) {
    return win::RunUntil([&] { return fLines.contains(aLine); }, kPumpMs);
  }

  std::unique_ptr<TCustomForm> fModule;
  std::unique_ptr<TWebView2HiddenBrowser> fHidden;
  QStringList fLines;
  QString fRefused;
};

TEST_F(WVHiddenBrowser, ThePrivateBrowserIsMadeWithItsProfileAndReportsWhenCreated) {
  StartLoader();
  TWebView2HiddenBrowser& hidden = MakeHidden(true);
  EXPECT_FALSE(hidden.Initialized());
  // True means only that creation was asked for; Initialized() is checked again after the event.
  ASSERT_TRUE(hidden.CreateBrowser());
  ASSERT_TRUE(Heard(QStringLiteral("AfterCreated")));
  EXPECT_TRUE(hidden.Initialized());
  EXPECT_TRUE(hidden.IsInPrivateModeEnabled());
  const auto profiles = ArgumentsOf(QStringLiteral("put_ProfileName"));
  ASSERT_EQ(profiles.size(), 1);
  EXPECT_EQ(profiles.front().value(u"value").toString(), QStringLiteral("PrivateMode"));
  EXPECT_FALSE(hidden.UserAgent().isEmpty());

  ASSERT_TRUE(hidden.ClearDataForOrigin(QStringLiteral("*")));
  EXPECT_TRUE(Heard(QStringLiteral("ClearDataForOriginCompleted")));
  // Without its window parent the browser cannot be made again, and nothing breaks.
  hidden.DestroyContainer();
  EXPECT_FALSE(hidden.CreateBrowser());
}

TEST_F(WVHiddenBrowser, AControllerThatCannotBeMadeReportsAnInitializationError) {
  StartLoader();
  TWebView2HiddenBrowser& hidden = MakeHidden(false);
  // Set before CreateBrowser, which still answers true: the failure arrives later, as an event.
  InjectFailure(webview2::TFailureSite::Controller, com::E_FAIL);
  ASSERT_TRUE(hidden.CreateBrowser());
  EXPECT_TRUE(Heard(QStringLiteral("InitializationError")));
  EXPECT_FALSE(hidden.Initialized());
}

// The cookie job: the list walked through one wrapper, the refused domain's cookie
// deleted while the list is handed out.
TEST_F(WVHiddenBrowser, TheCookieListIsHandedOutAndARefusedCookieDeleted) {
  // The fixture's own browser comes first and the cookies are added through the fixture; the
  // hidden browser then lists the same jar.
  CreateBrowser();
  for (const char* domain : {"a.test", "refused.test", "c.test"})
    AddCookie(QStringLiteral("id"), QLatin1String(domain), QStringLiteral("/"));
  TWebView2HiddenBrowser& hidden = MakeHidden(false);
  ASSERT_TRUE(hidden.CreateBrowser());
  ASSERT_TRUE(Heard(QStringLiteral("AfterCreated")));
  // The handler reads fRefused when the list arrives, so it has to be set before GetCookies.
  fRefused = QStringLiteral("refused.test");
  ASSERT_TRUE(hidden.GetCookies({}));
  ASSERT_TRUE(Heard(QStringLiteral("GetCookiesCompleted(1, a.test refused.test c.test)")))
      << fLines.join(u'\n').toStdString();
  ASSERT_TRUE(hidden.GetCookies({}));
  EXPECT_TRUE(Heard(QStringLiteral("GetCookiesCompleted(1, a.test c.test)"))) << fLines.join(u'\n').toStdString();
  hidden.DeleteAllCookies();
  ASSERT_TRUE(hidden.GetCookies({}));
  EXPECT_TRUE(Heard(QStringLiteral("GetCookiesCompleted(1, )"))) << fLines.join(u'\n').toStdString();
}

// The settings push reaches only a browser that exists.
TEST_F(WVHiddenBrowser, SettingsReachOnlyAnInitializedBrowser) {
  StartLoader();
  TWebView2HiddenBrowser& hidden = MakeHidden(false);
  // Drops the calls made by the loader's start, so that the empty log below speaks for the two
  // setters alone.
  Runtime().clearCallLog();
  hidden.SetScriptEnabled(false);
  hidden.SetUserAgent(QStringLiteral("Quill/1.0"));
  EXPECT_TRUE(CallLog().isEmpty());
  ASSERT_TRUE(hidden.CreateBrowser());
  ASSERT_TRUE(Heard(QStringLiteral("AfterCreated")));
  // The false given before creation was dropped, not kept and sent later.
  EXPECT_TRUE(ArgumentsOf(QStringLiteral("put_IsScriptEnabled")).isEmpty());
  hidden.SetScriptEnabled(false);
  hidden.SetIsPasswordAutosaveEnabled(true);
  hidden.SetIsGeneralAutofillEnabled(true);
  hidden.SetUserAgent(QStringLiteral("Quill/1.0"));
  EXPECT_EQ(hidden.UserAgent(), QStringLiteral("Quill/1.0"));
  // The log has not been cleared since before creation, so a count of one also shows that the
  // early SetUserAgent was never replayed.
  for (const char* member :
       {"put_IsScriptEnabled", "put_IsPasswordAutosaveEnabled", "put_IsGeneralAutofillEnabled", "put_UserAgent"})
    EXPECT_EQ(ArgumentsOf(QLatin1String(member)).size(), 1) << member;
}

}  // namespace
}  // namespace webview2test
