// The Chromium tab's page state: the caption rules, the document generation,
// the feed lists of a stale page, the current address's date, the favicon
// address, the user-agent texts, the blocked popup, and the values that hold
// without a browser or a shown status bar.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <chrono>
#include <climits>
#include <thread>

#include "foundation/uTextHelpers.h"
#include "foundation/uUserAgents.h"
#include "html/document/uImageResourceElement.h"
#include "platform/gfx/DeviceContext.h"
#include "i18n/uTranslations.h"
#include "ui/controls/uStatusBarEx.h"
#include "web/common/uButtonBar.h"
#include "web/chromium/panel/HTTPCEFPanelFixture.h"
#include "web/chromium/uHTTPCEFPanelTasks.h"

namespace {

class HTTPCEFPanelState : public HTTPCEFPanelFixture {};

}  // namespace

TEST_F(HTTPCEFPanelState, TheCaptionPrefersThePendingAddressThenTheTitleThenTheAddress) {
  THTTPCEFPanel& Tab = MakePanel();
  const QString PrivateText = Tr(1622);
  ASSERT_FALSE(PrivateText.isEmpty());
  const struct {
    const char* Pending;
    const char* Title;
    const char* Current;
    bool Private;
    QString Caption;
  } Rows[] = {
      {"  About:BLANK ", "News", "https://news.example.test/", false, QString()},
      {"https://next.example.test/", "News", "https://news.example.test/", false,
       QStringLiteral("https://next.example.test/")},
      {"", "News", "https://news.example.test/", true, QStringLiteral("News - ") + PrivateText},
      {"", "News", "https://news.example.test/", false, QStringLiteral("News")},
      {"", "about:blank", "about:blank", false, QStringLiteral("about:blank")},  // a title is never tested
      {"", "", "about:blank", false, QString()},
      {"", "", "https://news.example.test/", true, QStringLiteral("https://news.example.test/")},
  };
  for (const auto& Row : Rows) {
    Tab.SetPrivateMode(Row.Private);
    Tab.SetPendingURI(QString::fromLatin1(Row.Pending));
    Tab.SetCurrentTitle(QString::fromLatin1(Row.Title));
    Tab.SetCurrentURI(QString::fromLatin1(Row.Current));
    EXPECT_EQ(Tab.GetTabCaption(0), Row.Caption) << Row.Pending << " | " << Row.Title << " | " << Row.Current;
  }
}

TEST_F(HTTPCEFPanelState, ANavigationMovesTheDocumentOnAndResetsThePage) {
  THTTPCEFPanel& Tab = MakePanel();
  Tab.SetDocID(kLastDocID);
  Tab.SetCurrentTitle(QStringLiteral("Old"));
  Tab.SetFavIconURI(QStringLiteral("https://old.example.test/favicon.ico"));
  Tab.StoreAuthInfo(QStringLiteral("https://old.example.test/"), QStringLiteral("old.example.test"),
                    QStringLiteral("realm"), QStringLiteral("user"), QStringLiteral("secret"), true);
  Tab.SetBlockedPopUpURL(QStringLiteral("https://popup.example.test/"));
  const QStringList Titles{QStringLiteral("Feed")};
  const QStringList URIs{QStringLiteral("https://old.example.test/feed")};
  ASSERT_TRUE(Tab.SetFeedInfo(&Titles, &URIs));
  Tab.SetSecureLockIcon(true);

  ASSERT_TRUE(Tab.BeforeNavigation(QStringLiteral("https://new.example.test/"), true, true));
  EXPECT_EQ(Tab.DocID(), 0u) << "4294967295 is never used";
  EXPECT_EQ(Tab.CurrentURI(), QStringLiteral("https://new.example.test/"));
  EXPECT_EQ(Tab.InitialURI(), QStringLiteral("https://new.example.test/"));
  EXPECT_TRUE(Tab.CurrentTitle().isEmpty());
  EXPECT_TRUE(Tab.FavIconURI().isEmpty());
  EXPECT_FALSE(Tab.AuthPending());
  EXPECT_FALSE(Tab.SameAuthInfo(QStringLiteral("https://old.example.test/"), QStringLiteral("old.example.test"),
                                QStringLiteral("realm"), QStringLiteral("user"), QStringLiteral("secret")));
  EXPECT_TRUE(Tab.BlockedPopUpURL().isEmpty());
  EXPECT_EQ(Tab.FeedItemsCount(), 0);
  EXPECT_FALSE(Tab.SecureLockIcon());
  EXPECT_NE(Tab.PendingTaskMask() & PT_URI, 0u) << "the address changed";

  ASSERT_TRUE(Tab.BeforeNavigation(QString(), false, true));
  EXPECT_EQ(Tab.DocID(), 1u);
  EXPECT_TRUE(Tab.CurrentURI().isEmpty()) << "back, forward and home wait for the runtime's address";
  EXPECT_EQ(Tab.InitialURI(), QStringLiteral("https://new.example.test/"));
}

TEST_F(HTTPCEFPanelState, FeedsOfAnOlderDocumentAreDroppedButStillAnnounced) {
  THTTPCEFPanel& Tab = MakePanel();
  const QStringList Titles{QStringLiteral("News"), QStringLiteral("Comments")};
  const QStringList URIs{QStringLiteral("https://example.test/news.rss"), QStringLiteral("https://example.test/c.rss")};
  ASSERT_TRUE(Tab.SetFeedInfo(&Titles, &URIs, Tab.DocID()));
  EXPECT_EQ(Tab.FeedItemsCount(), 2);
  QString URI;
  QString Title;
  Tab.GetFeedInfo(1, URI, Title);
  EXPECT_EQ(URI, QStringLiteral("https://example.test/c.rss"));
  EXPECT_EQ(Title, QStringLiteral("Comments"));
  Tab.GetFeedInfo(2, URI, Title);
  EXPECT_TRUE(URI.isEmpty() && Title.isEmpty());

  Pump();  // the first announcement is handled
  const QStringList Stale{QStringLiteral("Stale")};
  EXPECT_FALSE(Tab.SetFeedInfo(&Stale, &Stale, Tab.DocID() + 1));
  EXPECT_EQ(Tab.FeedItemsCount(), 2) << "the lists stay as they were";
  EXPECT_NE(Tab.PendingTaskMask() & PT_FEEDS, 0u);
  EXPECT_FALSE(Tab.SetFeedInfo(nullptr, &URIs));
}

TEST_F(HTTPCEFPanelState, OnlyADifferentAddressRenewsItsDate) {
  THTTPCEFPanel& Tab = MakePanel();
  Tab.SetCurrentURI(QStringLiteral("https://example.test/page"));
  const TDateTime First = Tab.CurrentURIDate();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  Tab.SetCurrentURI(QStringLiteral("https://example.test/page"));
  EXPECT_EQ(Tab.CurrentURIDate(), First);
  Tab.SetCurrentURI(QStringLiteral("https://example.test/Page"));
  EXPECT_EQ(Tab.CurrentURI(), QStringLiteral("https://example.test/Page"));
  EXPECT_GT(Tab.CurrentURIDate(), First);
}

TEST_F(HTTPCEFPanelState, TheDefaultFaviconSitsAtTheRootOfThePagesOrigin) {
  THTTPCEFPanel& Tab = MakePanel();
  EXPECT_EQ(Tab.DefaultFaviconURI(), QStringLiteral("favicon.ico")) << "no address anywhere";
  Tab.SetInitialURI(QStringLiteral("https://initial.example.test/start"));
  EXPECT_EQ(Tab.DefaultFaviconURI(), QStringLiteral("https://initial.example.test/favicon.ico"));
  Tab.SetCurrentURI(QStringLiteral("https://www.example.test:8443/a/b/page.html?q=1#top"));
  EXPECT_EQ(Tab.DefaultFaviconURI(), QStringLiteral("https://www.example.test:8443/favicon.ico"));
  EXPECT_EQ(Tab.ResFavIconURI(), Tab.DefaultFaviconURI()) << "no favicon picture yet";
  Tab.SetCurrentURI(QStringLiteral("about:blank"));
  EXPECT_EQ(Tab.DefaultFaviconURI(), QStringLiteral("about:favicon.ico"));
  EXPECT_EQ(Tab.CurrentOrigin(), QStringLiteral("about:"));
}

TEST_F(HTTPCEFPanelState, EachUserAgentChoiceStoresItsText) {
  THTTPCEFPanel& Tab = MakePanel();
  EXPECT_EQ(Tab.UAImpersonator(), 999);
  EXPECT_TRUE(Tab.UAImpersonatorText().isEmpty());
  const struct {
    int Value;
    QString Text;
  } Rows[] = {
      {4, GetUserAgent(UA_KIND_SAFARI)}, {5, GetUserAgent(UA_KIND_EDGE)},     {0, GetUserAgent(UA_KIND_OWN)},
      {2, GetUserAgent(UA_KIND_CHROME)}, {3, GetUserAgent(UA_KIND_FIREFOX)}, {6, GetUserAgent(UA_KIND_IE11)},
      {1, QString()},                    {999, QString()},                   {-3, QString()},
  };
  ASSERT_NE(GetUserAgent(5), GetUserAgent(4));
  for (const auto& Row : Rows) {
    Tab.SetUAImpersonator(Row.Value);
    EXPECT_EQ(Tab.UAImpersonator(), Row.Value);
    EXPECT_EQ(Tab.UAImpersonatorText(), Row.Text) << Row.Value;
  }
}

TEST_F(HTTPCEFPanelState, TheBlockedPopupIsRecognisedOnceAndForgottenAnyway) {
  THTTPCEFPanel& Tab = MakePanel();
  const QString Popup = QStringLiteral("https://popup.example.test/");
  EXPECT_FALSE(Tab.CheckBlockedPopUpURL(QString())) << "nothing stored";
  Tab.SetBlockedPopUpURL(Popup);
  EXPECT_FALSE(Tab.CheckBlockedPopUpURL(QStringLiteral("https://other.example.test/")));
  EXPECT_FALSE(Tab.CheckBlockedPopUpURL(Popup)) << "the other address made it forget";
  Tab.SetBlockedPopUpURL(Popup);
  EXPECT_TRUE(Tab.CheckBlockedPopUpURL(Popup));
  EXPECT_TRUE(Tab.BlockedPopUpURL().isEmpty());
}

TEST_F(HTTPCEFPanelState, WithoutABrowserTheZoomIsTheDefaultAndTheTabMayClose) {
  THTTPCEFPanel& Tab = MakePanel();
  EXPECT_EQ(Tab.ZoomStep(), 6);
  EXPECT_TRUE(Tab.CanUnload());
  EXPECT_TRUE(Tab.IncZoomStep());
  EXPECT_TRUE(Tab.ResetZoomStep());
  EXPECT_FALSE(Tab.HasDocument());
  EXPECT_TRUE(Tab.DocumentURL().isEmpty());
  EXPECT_TRUE(Tab.DocumentHost().isEmpty());
  EXPECT_FALSE(Tab.SecureURIScheme());
}

TEST_F(HTTPCEFPanelState, HidingTheDeveloperToolsKeepsTheLastLayout) {
  THTTPCEFPanel& Tab = MakePanel();
  EXPECT_EQ(Tab.DevToolsLayout(), INT_MAX);
  EXPECT_EQ(Tab.LastDevToolsLayout(), 2);
  Tab.SetDevToolsLayout(1);
  EXPECT_EQ(Tab.DevToolsLayout(), 1);
  EXPECT_EQ(Tab.LastDevToolsLayout(), 1);
  Tab.SetDevToolsLayout(INT_MAX);
  EXPECT_EQ(Tab.DevToolsLayout(), INT_MAX);
  EXPECT_EQ(Tab.LastDevToolsLayout(), 1);
  Tab.SetDevToolsLayout(0);
  EXPECT_EQ(Tab.LastDevToolsLayout(), 0);
}

TEST_F(HTTPCEFPanelState, AHiddenStatusBarNeitherShowsNorTakesText) {
  THTTPCEFPanel& Tab = MakePanel();
  Tab.SetStatusBarText(QStringLiteral("Loading"));
  EXPECT_EQ(Tab.StatusBarText(), QStringLiteral("Loading"));
  Tab.SetVisibleStatusBar(false);
  EXPECT_FALSE(Tab.StatusBar()->Visible());
  EXPECT_FALSE(Tab.StatusBar()->Enabled());
  EXPECT_TRUE(Tab.StatusBarText().isEmpty());
  Tab.SetStatusBarText(QStringLiteral("Done"));
  Tab.SetVisibleStatusBar(true);
  EXPECT_TRUE(Tab.StatusBar()->Visible());
  EXPECT_EQ(Tab.StatusBarText(), QStringLiteral("Loading")) << "the write while hidden was ignored";
}

TEST_F(HTTPCEFPanelState, TheStatusFollowsThePendingAddressWithoutABrowser) {
  THTTPCEFPanel& Tab = MakePanel();
  Tab.SetPendingURI(QStringLiteral("https://example.test/"));
  Tab.UpdateStatusFromPendingURI();
  EXPECT_EQ(Tab.Status(), kPanelStatusBusy);
  Tab.SetPendingURI(QString());
  Tab.UpdateStatus();
  EXPECT_EQ(Tab.Status(), kPanelStatusIdle);
  EXPECT_FALSE(Tab.ButtonBar()->Loading());
  Tab.SetDelayed(true);
  EXPECT_TRUE(Tab.Delayed());
}

TEST_F(HTTPCEFPanelState, TheTabIconIsTheDecodedFaviconUnlessTheTabIsBusy) {
  THTTPCEFPanel& Tab = MakePanel();
  const auto Decoded = DecodedFavIcon(QColor(255, 0, 0), QStringLiteral("https://icons.example.test/favicon.png"));
  ASSERT_NE(Decoded, nullptr);

  EXPECT_FALSE(Tab.HasFavIcon());
  EXPECT_FALSE(Tab.CopyFavIconFromImage(nullptr));
  ASSERT_TRUE(Tab.CopyFavIconFromImage(Decoded.get()));
  EXPECT_TRUE(Tab.HasFavIcon());
  EXPECT_EQ(Tab.ResFavIconURI(), QStringLiteral("https://icons.example.test/favicon.png"));
  EXPECT_EQ(Tab.ResFavIconURIHash(), HashString(QStringLiteral("https://icons.example.test/favicon.png")));

  const auto Draw = [&] {
    QImage Surface(16, 16, QImage::Format_ARGB32);
    Surface.fill(QColor(255, 255, 255));
    gfx::TDeviceContext DC(Surface);
    const bool Drawn = Tab.DrawIcon(&DC, 0, TRect{0, 0, 16, 16}, TRect{0, 0, 16, 16});
    return std::make_pair(Drawn, QColor(Surface.pixel(8, 8)));
  };
  Tab.SetStatus(kPanelStatusIdle);
  const auto [Drawn, Centre] = Draw();
  EXPECT_TRUE(Drawn);
  EXPECT_EQ(Centre, QColor(255, 0, 0));
  Tab.SetStatus(kPanelStatusBusy);
  EXPECT_NE(Draw().second, QColor(255, 0, 0)) << "the busy animation instead";

  Tab.SetStatus(kPanelStatusIdle);
  ASSERT_TRUE(Tab.BeforeNavigation(QStringLiteral("https://next.example.test/"), false, true));
  EXPECT_FALSE(Tab.HasFavIcon()) << "a new document has no favicon yet";
  EXPECT_NE(Draw().second, QColor(255, 0, 0));
}
