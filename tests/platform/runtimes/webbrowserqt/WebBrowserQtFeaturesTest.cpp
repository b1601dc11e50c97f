// The URL layer's feature switches on the web engine's pages: those the engine follows
// act on a page at once (the popup blocker, logins in addresses, malformed addresses),
// and those it holds read as what its pages show.
#include "WebBrowserQtFixture.h"

#include "support/EngineTestPages.h"

#include <QWebEngineView>

namespace webbrowserqt {
namespace {

constexpr std::int32_t kPopupManagement = 5;
constexpr std::int32_t kValidateUrl = 11;
constexpr std::int32_t kNoUserInfo = 15;
constexpr std::int32_t kInvalidUrl = static_cast<std::int32_t>(0x800C0002u);

class WebBrowserQtFeatures : public WebBrowserQtTest {
 protected:
  static void SetUpTestSuite() {
    WebBrowserQtTest::SetUpTestSuite();
    const QString root = fServer->DocumentRoot();
    // A timer's window.open, no user's: the title tells what the page got.
    ASSERT_TRUE(WriteEngineTestFile(root + "/unasked.html",
                                    "<!DOCTYPE html><title>Unasked</title><script>setTimeout(function(){"
                                    "document.title = window.open('one.html?unasked') ? 'opened' : 'blocked'},50)"
                                    "</script>"));
    ASSERT_TRUE(WriteEngineTestFile(root + "/prompt.html",
                                    "<!DOCTYPE html><title>Prompt</title><script>"
                                    "document.title = 'prompt ' + prompt('Name?', 'anne');</script>"));
    ASSERT_TRUE(WriteEngineTestFile(root + "/opener-shrunk.html",
                                    "<!DOCTYPE html><title>Shrunk opener</title><body style=margin:0>"
                                    "<div style=\"width:400px;height:300px\" "
                                    "onclick=\"window.open('shrunk.html','', 'width=300,height=200')\">open</div>"));
    ASSERT_TRUE(WriteEngineTestFile(root + "/shrunk.html",
                                    "<!DOCTYPE html><title>Shrunk</title><script>window.onload = function () {"
                                    "window.resizeTo(10, 10); window.moveTo(-5000, -5000); };</script>"));
  }
  void TearDown() override {
    // The switches are the process's: the next test finds them as the engine starts.
    for (const std::int32_t member : {kPopupManagement, kValidateUrl, kNoUserInfo})
      EXPECT_EQ(QtLibrary().setFeatureEnabled(member, SET_FEATURE_ON_PROCESS, 0), com::S_OK);
    WebBrowserQtTest::TearDown();
  }
  static void Switch(std::int32_t aMember, bool aOn) {
    ASSERT_EQ(QtLibrary().setFeatureEnabled(aMember, SET_FEATURE_ON_PROCESS, aOn ? 1 : 0), com::S_OK);
  }
};

// With popup management on, the engine's popup blocker stops a timer's window.open (the
// page gets no window, the host is asked nothing) while a click's still opens; off, the
// timer's opens too.
TEST_F(WebBrowserQtFeatures, PopupManagementBlocksAScriptsWindowThatNoUserAskedFor) {
  const TQtControl page = Control();
  ASSERT_TRUE(page.control);
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    Switch(kPopupManagement, on);
    const qsizetype asked = page.Of("NewWindow3").size();
    ASSERT_TRUE(Load(page, Url(on ? "/unasked.html?on" : "/unasked.html?off")));
    const QString wanted = on ? "blocked" : "opened";
    ASSERT_TRUE(Until([&] { return page.Property(DISPID_LOCATIONNAME) == wanted; }))
        << page.Property(DISPID_LOCATIONNAME).toStdString();
    EXPECT_EQ(page.Of("NewWindow3").size(), asked + (on ? 0 : 1));
  }
  // A click's window opens with the blocker on.
  Switch(kPopupManagement, true);
  ASSERT_TRUE(Load(page, Url("/opener.html")));
  const qsizetype before = page.Of("NewWindow3").size();
  ASSERT_TRUE(ClickUntil(100, 100, [&] { return page.Of("NewWindow3").size() > before; }));
  EXPECT_EQ(static_cast<std::uint32_t>(page.Of("NewWindow3").last().Numbers.value(0)) & NWMF_USERINITED,
            NWMF_USERINITED);
}

// With logins in addresses refused, the engine asks nothing of the server for one: the
// host hears the invalid-address status and the page shown stays; off, it loads.
TEST_F(WebBrowserQtFeatures, AnAddressWithALoginIsRefusedBeforeTheServerIsAsked) {
  const TQtControl page = Control();
  ASSERT_TRUE(page.control);
  ASSERT_TRUE(Load(page, Url("/two.html")));
  QString withLogin = Url("/one.html?login-on");
  withLogin.replace("http://", "http://anne:secret@");
  Switch(kNoUserInfo, true);
  const TVariant none = TVariant::NotGiven();
  ASSERT_EQ(page.control->Navigate(Wide(withLogin), &none, nullptr, nullptr, nullptr), com::S_OK);
  ASSERT_TRUE(Until([&] { return !page.Of("NavigateError").isEmpty(); })) << page.Names().join(' ').toStdString();
  EXPECT_EQ(page.Of("NavigateError").value(0).Numbers.value(0), kInvalidUrl);
  EXPECT_EQ(page.Property(DISPID_LOCATIONURL), Url("/two.html"));

  Switch(kNoUserInfo, false);
  withLogin.replace("login-on", "login-off");
  ASSERT_TRUE(Load(page, withLogin));
  EXPECT_EQ(page.Property(DISPID_LOCATIONNAME), "one");
  const QStringList log = fServer->AccessLogLines();
  EXPECT_TRUE(log.filter("login-on").isEmpty()) << log.join('\n').toStdString();
  EXPECT_EQ(log.filter("login-off").size(), 1) << log.join('\n').toStdString();
}

// With addresses validated, a malformed one is refused by the call; off, the engine is
// handed it and fails it itself.
TEST_F(WebBrowserQtFeatures, AMalformedAddressIsRefusedByTheCallWhileAddressesAreValidated) {
  const TQtControl page = Control();
  ASSERT_TRUE(page.control);
  ASSERT_TRUE(Load(page, Url("/two.html")));
  const QString malformed = QStringLiteral("http://exa mple.test/");
  const TVariant none = TVariant::NotGiven();
  Switch(kValidateUrl, true);
  EXPECT_EQ(page.control->Navigate(Wide(malformed), &none, nullptr, nullptr, nullptr), com::E_INVALIDARG);
  Switch(kValidateUrl, false);
  EXPECT_EQ(page.control->Navigate(Wide(malformed), &none, nullptr, nullptr, nullptr), com::S_OK);
}

// Two that the engine always holds, as its pages show: a prompt is dismissed, and a
// page's window keeps at least 100 pixels a side on the screen.
TEST_F(WebBrowserQtFeatures, TheEngineAlwaysDismissesPromptsAndKeepsWindowsOnTheScreen) {
  const TQtControl page = Control();
  ASSERT_TRUE(page.control);
  ASSERT_TRUE(Load(page, Url("/prompt.html")));
  ASSERT_TRUE(Until([&] { return page.Property(DISPID_LOCATIONNAME) == "prompt null"; }))
      << page.Property(DISPID_LOCATIONNAME).toStdString();
  EXPECT_TRUE(page.site->messages.isEmpty()) << "nothing asked the user";

  com::TComPtr<IWebBrowser2> receiver;
  const TQtControl popup = Control();
  ASSERT_TRUE(popup.control);
  receiver = popup.control;
  page.sink->handler = [&receiver](DISPID aDispId, TVariant* aArgs, std::int32_t) {
    if (aDispId == DISPID_NEWWINDOW2 && receiver)
      *aArgs[0].RefTarget<IDispatch*>() = com::TComPtr<IWebBrowser2>(receiver).Detach();
  };
  ASSERT_TRUE(Load(page, Url("/opener-shrunk.html")));
  ASSERT_TRUE(ClickUntilOn(0, 100, 100, [&] { return popup.site->asked.contains("resizeTo"); }))
      << popup.Names().join(' ').toStdString();
  // Asked for 10 by 10 at (-5000, -5000): 100 by 100, never moved off the screen.
  EXPECT_EQ(popup.Of("WindowSetWidth").last().Numbers.value(0), 100);
  EXPECT_EQ(popup.Of("WindowSetHeight").last().Numbers.value(0), 100);
  for (const char* side : {"WindowSetLeft", "WindowSetTop"})
    for (const TSeenEvent& moved : popup.Of(side)) EXPECT_GE(moved.Numbers.value(0), 0) << side;
}

}  // namespace
}  // namespace webbrowserqt
