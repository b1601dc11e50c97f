// The WebView2 tab's panel on the screen: the tab icon as the tab strip draws it,
// focus and visibility of the browser's window parent and the status bar, the
// drag into another tabbed window, and the setters the worker thread calls.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "html/document/uImageResourceElement.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/vcl/StdCtrls.h"
#include "support/IconPackages.h"
#include "support/TestSystemFolders.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uStatusBarEx.h"
#include "web/common/uButtonBar.h"
#include "web/webview2/HTTPWV2PanelFixture.h"
#include "webview2/uWVBrowser.h"
#include "webview2/ui/uWVWindowParent.h"

namespace {

// Drives the panel from the test's own thread and reads the result from its widgets, from drawn
// pixels or from the log of WebView2 calls. MakePanel alone is enough for stacking and for the
// setters, while the focus and drag tests go through BrowsingPanel, which waits until the browser
// window exists. The icon library is made after the base fixture is up and outlasts the base's
// teardown. The last test plays the worker's part itself, calling the setters with chosen document
// numbers.
class HTTPWV2PanelView : public HTTPWV2PanelFixture {
 protected:
  // The icon library the wait frames and the pages' pictures come from.
  void SetUp() override {
    HTTPWV2PanelFixture::SetUp();
    ASSERT_TRUE(SystemFolders.IsValid());
    SetResourceReader(&BuiltInIconPackage);
    CreateGlobalImgLibrary();
  }
  void TearDown() override {
    // Whatever the base takes down can still draw from the icon library, which goes after it; the
    // resource reader is cleared last.
    HTTPWV2PanelFixture::TearDown();
    DestroyGlobalImgLibrary();
    SetResourceReader(nullptr);
  }
  // A panel with its browser window made (home page first).
  THTTPWV2Panel& BrowsingPanel() {
    Settings().SetNewBrowserTab(0);
    THTTPWV2Panel& Tab = MakePanel(96, [](THTTPWV2TabPage& aPage) { aPage.SetDefaultTask(0); });
    // The browser window is made while messages are pumped. Returning earlier would hand out a
    // panel that UnFocus leaves at full size. A timeout is reported, but the panel is returned all
    // the same.
    EXPECT_TRUE(PumpUntil([&] { return Tab.InitializedBrowser(); }));
    return Tab;
  }
  // The stacking order of the panel's children, bottom first.
  static QList<QWidget*> Stacking(THTTPWV2Panel& aTab) {
    // Qt moves a raised widget to the end of its parent's child list and a lowered one to the
    // front, so the list order is the stacking order. Children that are not widgets are left out.
    QList<QWidget*> Order;
    for (QObject* Child : aTab.Widget()->children())
      if (auto* Widget = qobject_cast<QWidget*>(Child)) Order << Widget;
    return Order;
  }
  // A 16-pixel favicon in four colours, so that scaling shows.
  static std::unique_ptr<TImageResourceElement> QuarteredFavIcon() {
    // A new QImage has uninitialised pixels; the four 8 x 8 rectangles below cover all of its 16 x
    // 16.
    QImage Picture(16, 16, QImage::Format_ARGB32);
    QPainter Paint(&Picture);
    Paint.fillRect(0, 0, 8, 8, QColor(220, 40, 40));
    Paint.fillRect(8, 0, 8, 8, QColor(40, 160, 60));
    Paint.fillRect(0, 8, 8, 8, QColor(40, 80, 220));
    Paint.fillRect(8, 8, 8, 8, QColor(240, 200, 40));
    // The painter has to let go of the picture before it is saved.
    Paint.end();
    QByteArray Png;
    QBuffer Stream(&Png);
    // A failed write or decode gives nullptr, which the caller has to check before it uses the
    // icon.
    if (!Stream.open(QIODevice::WriteOnly) || !Picture.save(&Stream, "PNG")) return nullptr;
    auto Decoded = std::make_unique<TImageResourceElement>(3, true);
    Decoded->SetURI(QStringLiteral("https://icons.example.test/favicon.png"));
    if (!Decoded->CopyFromBuffer(Png) || !Decoded->ProcessElementFavIcon()) return nullptr;
    return Decoded;
  }

  TTempSystemFolders SystemFolders;
};

TEST_F(HTTPWV2PanelView, TheTabIconIsTheWaitFrameTheFavIconOrThePagesOwnPicture) {
  for (const int Ppi : {96, 192}) {
    SCOPED_TRACE(Ppi);
    THTTPWV2Panel& Tab = MakePanel(Ppi);
    ASSERT_TRUE(WaitReady());
    // Gives 16 pixels at 96 dpi and 32 at 192. With the margins the strip is 60 x 20 in the first
    // case and 108 x 36 in the second.
    const int Size = 16 * Ppi / 96;
    // Three cells side by side: busy, favicon, neither.
    QImage Strip(3 * (Size + 4), Size + 4, QImage::Format_ARGB32);
    Strip.fill(QColor(255, 255, 255));
    gfx::TDeviceContext DC(Strip);
    // Each cell keeps a margin of 2 pixels on its sides: at 96 dpi cell 1 runs from 1 * 20 + 2 =
    // 22 to 38.
    const auto Cell = [&](int aIndex) {
      const int Left = aIndex * (Size + 4) + 2;
      return TRect{Left, 2, Left + Size, 2 + Size};
    };
    const auto Decoded = QuarteredFavIcon();
    ASSERT_NE(Decoded, nullptr);
    ASSERT_TRUE(Tab.SetFavIconImage(Decoded.get()));
    EXPECT_TRUE(Tab.HasFavIcon());

    // The favicon is already set at this point, so cell 0 shows that a busy tab draws the wait
    // frame in preference to it.
    Tab.SetStatus(kPanelStatusBusy);
    EXPECT_TRUE(Tab.DrawIcon(&DC, 0, Cell(0), Cell(0)));
    Tab.SetStatus(kPanelStatusIdle);
    EXPECT_TRUE(Tab.DrawIcon(&DC, 0, Cell(1), Cell(1)));
    const TRect FavIcon = Cell(1);
    EXPECT_EQ(QColor(Strip.pixel(FavIcon.Left + 1, FavIcon.Top + 1)), QColor(220, 40, 40));
    // At 192 dpi this samples offset 30 of 32. An icon drawn at its own 16 pixels would leave the
    // white background there instead of the bottom right quarter's yellow.
    EXPECT_EQ(QColor(Strip.pixel(FavIcon.Left + Size - 2, FavIcon.Top + Size - 2)), QColor(240, 200, 40))
        << "scaled by the screen's density";
    EXPECT_FALSE(Tab.SetFavIconImage(nullptr));
    FreePage();
    THTTPWV2Panel& Plain = MakePanel(Ppi);
    ASSERT_TRUE(WaitReady());
    Plain.SetStatus(kPanelStatusIdle);
    EXPECT_FALSE(Plain.HasFavIcon());
    EXPECT_TRUE(Plain.DrawIcon(&DC, 0, Cell(2), Cell(2))) << "the page's own tab picture";
    // Compared once all three cells are drawn, with a separate reference name for each density,
    // such as webview2-tab-icons-96.
    CompareWebPicture(Strip, QStringLiteral("webview2-tab-icons-%1").arg(Ppi));
    FreePage();
  }
}

TEST_F(HTTPWV2PanelView, UnFocusShrinksTheBrowsersWindowAndShowPageIDBringsItBack) {
  THTTPWV2Panel& Waiting = MakePanel();
  Waiting.UnFocus();
  EXPECT_EQ(Waiting.WebBrowserContainer()->Align(), alClient) << "without a browser window nothing shrinks";
  FreePage();

  THTTPWV2Panel& Tab = BrowsingPanel();
  Tab.UnFocus();
  // An alClient control is stretched to fill its parent, so a zero size holds only with the
  // alignment off. ShowPageID sets the alignment again and the width comes back with it.
  EXPECT_EQ(Tab.WebBrowserContainer()->Align(), alNone);
  EXPECT_EQ(Tab.WebBrowserContainer()->Width(), 0);
  EXPECT_EQ(Tab.WebBrowserContainer()->Height(), 0);
  EXPECT_TRUE(Tab.ShowPageID(0));
  EXPECT_EQ(Tab.WebBrowserContainer()->Align(), alClient);
  EXPECT_GT(Tab.WebBrowserContainer()->Width(), 0);
}

TEST_F(HTTPWV2PanelView, HidingAndShowingTheBrowserOrderTheWindowParentAndTheStatusBar) {
  THTTPWV2Panel& Tab = MakePanel();
  QWidget* Container = Tab.WebBrowserContainer()->Widget();
  QWidget* Bar = Tab.StatusBar()->Widget();
  Tab.HideWebBrowser();
  QList<QWidget*> Order = Stacking(Tab);
  // With only two children the back pair and the front pair would be the same widgets, and the
  // checks below could not tell hiding from showing.
  ASSERT_GE(Order.size(), 3);
  // Index 0 is the very back, so the status bar must lie beneath the browser's container.
  EXPECT_EQ(Order.mid(0, 2), (QList<QWidget*>{Bar, Container})) << "both at the back, the bar last";
  EXPECT_TRUE(Tab.StatusBar()->Visible());

  Tab.ShowWebBrowser();
  Order = Stacking(Tab);
  // The pair keeps its inner order at the other end of the list: the container is the topmost
  // child, with the bar right under it.
  EXPECT_EQ(Order.mid(Order.size() - 2), (QList<QWidget*>{Bar, Container})) << "both at the front, the browser last";
  EXPECT_TRUE(Tab.WebBrowserContainer()->Visible());

  Tab.SetVisibleStatusBar(false);
  EXPECT_FALSE(Tab.StatusBar()->Visible());
  EXPECT_FALSE(Tab.StatusBar()->Enabled());
  // Called a second time to prove that showing the browser does not bring back a bar that was
  // switched off.
  Tab.ShowWebBrowser();
  EXPECT_FALSE(Tab.StatusBar()->Visible()) << "the wanted state holds";
  Tab.SetVisibleStatusBar(true);
  EXPECT_TRUE(Tab.StatusBar()->Visible());
  EXPECT_TRUE(Tab.StatusBar()->Enabled());

  Tab.SetBrowserVisible(false);
  EXPECT_FALSE(Tab.GetBrowserVisible());
  EXPECT_TRUE(Tab.EraseBkg());
  Tab.SetBrowserVisible(true);
  EXPECT_FALSE(Tab.EraseBkg());
}

TEST_F(HTTPWV2PanelView, ADraggedPageLendsItsBrowserToTheNewWindowAndTakesItBack) {
  THTTPWV2Panel& Tab = BrowsingPanel();
  // The cast starts from the plain tab page, as for a caller that knows no more than that, and
  // finds the interface at run time.
  auto* Browser = dynamic_cast<IBrowserWindowParent*>(static_cast<TTabPage*>(TabPage));
  ASSERT_NE(Browser, nullptr) << "what the drag looks for";
  TPanel Other(nullptr);
  // Making the browser logged its own calls, among them the creation of the controller; without
  // this the check for no new controller would fail.
  ClearCallLog();
  Browser->SetNewBrowserParent(Other.Handle());
  Browser->RestoreBrowserParent();
  Pump();
  const auto Parents = Calls(QStringLiteral("ICoreWebView2Controller"), QStringLiteral("put_ParentWindow"));
  // One call lends the browser and one takes it back. Their values are the window handles, first
  // the other panel's and then the container's.
  ASSERT_EQ(Parents.size(), 2);
  EXPECT_EQ(Parents[0].value(u"value").toInteger(), static_cast<qint64>(Other.Handle()));
  EXPECT_EQ(Parents[1].value(u"value").toInteger(), static_cast<qint64>(Tab.WebBrowserContainer()->Handle()));
  EXPECT_TRUE(Calls(QStringLiteral("ICoreWebView2Environment"), QStringLiteral("CreateCoreWebView2Controller")).isEmpty())
      << "no browser made anew";
  EXPECT_TRUE(Tab.InitializedBrowser());
}

TEST_F(HTTPWV2PanelView, TheWorkersSettersStoreOnlyForTheCurrentDocument) {
  THTTPWV2Panel& Tab = MakePanel();
  Tab.SetCurrentURI(QStringLiteral("https://news.example.test/world/today.html"));
  // Document 5 is the current one; the calls with 4 and 6 below stand for pages that are not.
  Tab.SetDocID(5);
  const QStringList Titles{QStringLiteral("World")};
  const QStringList Feeds{QStringLiteral("https://news.example.test/world/feed.xml")};

  EXPECT_FALSE(Tab.SetFeedInfo(Titles, Feeds, 4));
  EXPECT_EQ(Tab.FeedItemsCount(), 0);
  EXPECT_NE(Tab.PendingTaskMask() & kWV2TaskFeeds, 0u) << "raised for an older document too";
  EXPECT_TRUE(Tab.SetFeedInfo(Titles, Feeds, 5));
  QString URI, Title;
  Tab.GetFeedInfo(0, URI, Title);
  EXPECT_EQ(URI, Feeds.front());
  EXPECT_EQ(Title, Titles.front());

  EXPECT_FALSE(Tab.SetFavIconInfo(QStringLiteral("https://news.example.test/old.ico"), 4));
  EXPECT_TRUE(Tab.FavIconURI().isEmpty());
  // Unlike the feeds, a favicon for another document leaves its task bit clear.
  EXPECT_EQ(Tab.PendingTaskMask() & kWV2TaskFavIcon, 0u);
  // An empty address is accepted and replaced by favicon.ico at the root of the current page's
  // host; the /world/ folder is dropped.
  EXPECT_TRUE(Tab.SetFavIconInfo(QString(), 5));
  EXPECT_EQ(Tab.FavIconURI(), QStringLiteral("https://news.example.test/favicon.ico")) << "the page's default";
  EXPECT_NE(Tab.PendingTaskMask() & kWV2TaskFavIcon, 0u);
  EXPECT_TRUE(Tab.SetFavIconInfo(QStringLiteral("https://cdn.example.test/i.png"), 5));
  EXPECT_EQ(Tab.FavIconURI(), QStringLiteral("https://cdn.example.test/i.png"));

  // Number 6 is higher than the current 5 and is refused too: this setter wants a match, not
  // merely a number that is recent enough.
  EXPECT_FALSE(Tab.SetBigFavIconInfo(QStringLiteral("https://cdn.example.test/big.png"), 6));
  EXPECT_TRUE(Tab.BigFavIconURI().isEmpty());
  // Falls back to the favicon stored a few lines above, so the result depends on that earlier
  // call.
  EXPECT_TRUE(Tab.SetBigFavIconInfo(QString(), 5));
  EXPECT_EQ(Tab.BigFavIconURI(), QStringLiteral("https://cdn.example.test/i.png")) << "the favicon instead";
  EXPECT_NE(Tab.PendingTaskMask() & kWV2TaskBigFavIcon, 0u);
}

}  // namespace
