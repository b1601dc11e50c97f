// The styled scroll bars over the control under a custom style: when they are
// made, when they show, their bounds, their extents from the page, their positions,
// and the page scrolled by them; and a picture of them over a page.
#include "web/trident/TridentFixture.h"

#include <QScrollBar>
#include <QWidget>

#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/StyleManager.h"
#include "platform/vcl/StyleServices.h"
#include "platform/vcl/WinContainer.h"
#include "platform/win/Messages.h"

namespace tridenttest {

namespace {

// The browser is 400 by 300 at (10, 20) of its parent.
constexpr int kLeft = 10, kTop = 20, kWidth = 400, kHeight = 300;

// These are the values of the page's document element. A page may give the body's own values
// separately, and a client width of 0 is what sends the bars to the body for their extents.
QJsonObject Metrics(int aClientWidth, int aScrollWidth, int aScrollHeight, int aScrollTop = 0, int aScrollLeft = 0) {
  return QJsonObject{{QStringLiteral("clientWidth"), aClientWidth},
                     {QStringLiteral("scrollWidth"), aScrollWidth},
                     {QStringLiteral("scrollHeight"), aScrollHeight},
                     {QStringLiteral("scrollTop"), aScrollTop},
                     {QStringLiteral("scrollLeft"), aScrollLeft}};
}

TRect BoundsOf(const TWinControl& aControl) { return aControl.BoundsRect(); }

}  // namespace

class TridentScrollBarsTest : public TridentTest {
 protected:
  // The base set-up comes first, as the pages are served through what it prepares.
  void SetUp() override {
    TridentTest::SetUp();
    // Each page stands for one case against the 400 by 300 browser: 380 by 200 fits, 1200 by 2000
    // needs both bars, and 380 by 2000 only the vertical one. The last two split their values
    // between the document element and the body, so that the source of each value shows in the
    // result.
    ServePages({PageWithMetrics(QStringLiteral("http://fits.test/"), Metrics(380, 380, 200)),
                PageWithMetrics(QStringLiteral("http://large.test/"), Metrics(380, 1200, 2000)),
                PageWithMetrics(QStringLiteral("http://tall.test/"), Metrics(380, 380, 2000)),
                PageWithMetrics(QStringLiteral("http://body.test/"), Metrics(0, 100, 100),
                                QJsonObject{{QStringLiteral("ScrollWidth"), 1500},
                                            {QStringLiteral("ScrollHeight"), 900},
                                            {QStringLiteral("ScrollTop"), 150},
                                            {QStringLiteral("ScrollLeft"), 0}}),
                PageWithMetrics(QStringLiteral("http://scrolled.test/"), Metrics(380, 1200, 2000, 0, 40),
                                QJsonObject{{QStringLiteral("ScrollTop"), 250}})});
  }

  // A container that was never made counts as not shown, so a test that needs it to exist has to
  // check the pointer itself.
  [[nodiscard]] bool Shown(const TWinControl* aContainer) const { return aContainer && aContainer->Visible(); }
};

// Bars need both a custom style and the border element. The test takes away one condition at a
// time, first before any bars exist, where none may be made, and then afterwards, where the
// existing ones must hide.
TEST_F(TridentScrollBarsTest, WithoutACustomStyleOrTheBorderElementNoBarsAreMade) {
  Show();
  NavigateTo(QStringLiteral("http://large.test/"));
  EXPECT_EQ(fBrowser->VScrollBarContainer(), nullptr);
  EXPECT_EQ(fBrowser->HScrollBarContainer(), nullptr);
  EXPECT_EQ(fBrowser->ScrollCornerContainer(), nullptr);

  // The browser leaves its parent so that the elements and the style are already in place when
  // Show creates the window again.
  fBrowser->SetParent(nullptr);
  fBrowser->SetStyleElements(seFont | seClient);
  UseCustomStyle();
  Show();
  NavigateTo(QStringLiteral("http://large.test/"));
  EXPECT_EQ(fBrowser->VScrollBarContainer(), nullptr);
  // The border element given back under the style makes them.
  fBrowser->SetStyleElements(seFont | seClient | seBorder);
  // No navigation lies between the change and this check: the bars are made and shown for the page
  // already loaded.
  ASSERT_NE(fBrowser->VScrollBarContainer(), nullptr);
  EXPECT_TRUE(Shown(fBrowser->VScrollBarContainer()));
  // Taken away again, it hides them, and showing the browser again leaves them hidden.
  fBrowser->SetStyleElements(seFont | seClient);
  // Hiding and showing the browser makes it set up its bars afresh, which must not bring them back
  // while the border element is missing.
  fBrowser->SetVisible(false);
  fBrowser->SetVisible(true);
  EXPECT_FALSE(Shown(fBrowser->VScrollBarContainer()));
  EXPECT_FALSE(Shown(fBrowser->HScrollBarContainer()));
  EXPECT_FALSE(Shown(fBrowser->ScrollCornerContainer()));
  // The bars have to be visible again here, or the checks after the change to the system style
  // would pass without that change doing anything.
  fBrowser->SetStyleElements(seFont | seClient | seBorder);
  ASSERT_TRUE(Shown(fBrowser->VScrollBarContainer()));
  // The desktop's look hides them.
  ASSERT_TRUE(TrySetStyle(QString::fromLatin1(kSystemStyleName)));
  EXPECT_FALSE(Shown(fBrowser->VScrollBarContainer()));
  EXPECT_FALSE(Shown(fBrowser->HScrollBarContainer()));
  EXPECT_FALSE(Shown(fBrowser->ScrollCornerContainer()));
}

// Pages that draw their own bars (the web engine's) are never covered: under the style
// no bar is made over them, and bars made before are hidden at the next set-up.
TEST_F(TridentScrollBarsTest, OverPagesThatDrawTheirOwnBarsNoStyledBarShows) {
  Exports().setPagesDrawScrollBars(com::kTrue);
  UseCustomStyle();
  Show();
  NavigateTo(QStringLiteral("http://large.test/"));
  // Resizing, hiding and showing are further occasions on which bars could be made, besides the
  // load. After all of them the containers must still be null, not merely hidden.
  fBrowser->SetBounds(kLeft, kTop, 500, 350);
  fBrowser->SetVisible(false);
  fBrowser->SetVisible(true);
  EXPECT_EQ(fBrowser->VScrollBarContainer(), nullptr);
  EXPECT_EQ(fBrowser->HScrollBarContainer(), nullptr);
  EXPECT_EQ(fBrowser->ScrollCornerContainer(), nullptr);

  Exports().setPagesDrawScrollBars(com::kFalse);
  // Leaving the parent and showing again gives the browser a new window, so the bars are set up
  // under the changed setting.
  fBrowser->SetParent(nullptr);
  Show();
  NavigateTo(QStringLiteral("http://large.test/"));
  // This half needs bars that exist and show, since the point of what follows is that they get
  // hidden.
  ASSERT_TRUE(Shown(fBrowser->VScrollBarContainer()));
  ASSERT_TRUE(Shown(fBrowser->ScrollCornerContainer()));
  Exports().setPagesDrawScrollBars(com::kTrue);
  fBrowser->SetParent(nullptr);
  Show();
  NavigateTo(QStringLiteral("http://large.test/"));
  fBrowser->SetVisible(false);
  fBrowser->SetVisible(true);
  for (const TWinContainer* container :
       {fBrowser->VScrollBarContainer(), fBrowser->HScrollBarContainer(), fBrowser->ScrollCornerContainer()})
    EXPECT_FALSE(Shown(container));
}

TEST_F(TridentScrollBarsTest, APageThatFitsShowsNoneAndALargerOneBothWithTheCorner) {
  UseCustomStyle();
  // The parent is set without loading a page, to check the moment when the containers exist but
  // have no extents to show.
  fBrowser->SetParent(fParent.get());
  Pump();
  ASSERT_NE(fBrowser->VScrollBarContainer(), nullptr);
  // The containers are the parent's children, over the browser; nothing shows without a page.
  EXPECT_EQ(fBrowser->VScrollBarContainer()->Parent(), fParent.get());
  EXPECT_EQ(fBrowser->HScrollBarContainer()->Parent(), fParent.get());
  EXPECT_EQ(fBrowser->ScrollCornerContainer()->Parent(), fParent.get());
  EXPECT_TRUE(fBrowser->ScrollCornerContainer()->Corner());
  EXPECT_FALSE(Shown(fBrowser->VScrollBarContainer()));

  NavigateTo(QStringLiteral("http://fits.test/"));
  EXPECT_FALSE(Shown(fBrowser->VScrollBarContainer()));
  EXPECT_FALSE(Shown(fBrowser->HScrollBarContainer()));
  EXPECT_FALSE(Shown(fBrowser->ScrollCornerContainer()));
  // A page without bars needs no second look, so the timer is not left running for it.
  EXPECT_FALSE(fBrowser->ScrollBarTimerActive());

  NavigateTo(QStringLiteral("http://large.test/"));
  ASSERT_TRUE(Shown(fBrowser->VScrollBarContainer()));
  ASSERT_TRUE(Shown(fBrowser->HScrollBarContainer()));
  ASSERT_TRUE(Shown(fBrowser->ScrollCornerContainer()));
  // With the browser at (10, 20) and 400 by 300 in size, these are 410 and 320 in the parent's
  // coordinates. The containers' bounds are in the same coordinates, because they are children of
  // the parent.
  const int right = kLeft + kWidth, bottom = kTop + kHeight;
  // The vertical bar stops above the horizontal one; the corner fills the square between.
  EXPECT_EQ(BoundsOf(*fBrowser->VScrollBarContainer()),
            (TRect{right - kVerticalBarWidth, kTop, right, bottom - kHorizontalBarHeight}));
  EXPECT_EQ(BoundsOf(*fBrowser->HScrollBarContainer()),
            (TRect{kLeft, bottom - kHorizontalBarHeight, right - kVerticalBarWidth, bottom}));
  EXPECT_EQ(BoundsOf(*fBrowser->ScrollCornerContainer()),
            (TRect{right - kVerticalBarWidth, bottom - kHorizontalBarHeight, right, bottom}));
  // The bar itself lies inside its container, so its bounds start at (0, 0) and not at the
  // browser's place in the parent.
  EXPECT_EQ(BoundsOf(*fBrowser->VScrollBar()), (TRect{0, 0, kVerticalBarWidth, kHeight - kHorizontalBarHeight}));
  // The maximum is the full extent of the page, and the page size is the part in view. Since the
  // horizontal bar covers a strip at the bottom, the view is 300 less that bar's height.
  EXPECT_EQ(fBrowser->VScrollBar()->Max(), 2000);
  EXPECT_EQ(fBrowser->VScrollBar()->PageSize(), kHeight - kHorizontalBarHeight);
  EXPECT_EQ(fBrowser->VScrollBar()->LargeChange(), kHeight - kHorizontalBarHeight);
  EXPECT_EQ(fBrowser->HScrollBar()->Max(), 1200);
  EXPECT_EQ(fBrowser->HScrollBar()->PageSize(), kWidth - kVerticalBarWidth);

  // Timer 10 looks again through the message loop, then stops.
  ASSERT_TRUE(fBrowser->ScrollBarTimerActive());
  // The message is posted by hand so that the test need not wait for the interval to pass. One
  // tick must be enough to stop the timer and must leave the bars showing.
  ASSERT_TRUE(win::PostMessage(fBrowser->Handle(), win::WM_TIMER, 10, 0));
  EXPECT_TRUE(win::ProcessMessages());
  EXPECT_FALSE(fBrowser->ScrollBarTimerActive());
  EXPECT_TRUE(Shown(fBrowser->VScrollBarContainer()));

  // Only taller: the vertical bar runs the whole height, without corner.
  NavigateTo(QStringLiteral("http://tall.test/"));
  EXPECT_TRUE(Shown(fBrowser->VScrollBarContainer()));
  EXPECT_FALSE(Shown(fBrowser->HScrollBarContainer()));
  EXPECT_FALSE(Shown(fBrowser->ScrollCornerContainer()));
  // With no horizontal bar nothing is taken off the height, so the page size goes back to the full
  // 300. A value kept from the page before would be too small.
  EXPECT_EQ(fBrowser->VScrollBar()->PageSize(), kHeight);
  EXPECT_EQ(BoundsOf(*fBrowser->VScrollBarContainer()), (TRect{right - kVerticalBarWidth, kTop, right, bottom}));

  // A larger browser lays the bars out again.
  fBrowser->SetBounds(kLeft, kTop, 500, 350);
  EXPECT_EQ(BoundsOf(*fBrowser->VScrollBarContainer()),
            (TRect{kLeft + 500 - kVerticalBarWidth, kTop, kLeft + 500, kTop + 350}));
  EXPECT_EQ(fBrowser->VScrollBar()->PageSize(), 350);
}

// Extents and offsets follow different rules. A client width of 0 moves both extents to the body,
// while each offset falls back to the body by itself when the element's own is 0.
TEST_F(TridentScrollBarsTest, ExtentsWithoutClientWidthAndOffsetsOfZeroComeFromTheBody) {
  UseCustomStyle();
  Show();
  NavigateTo(QStringLiteral("http://body.test/"));
  ASSERT_TRUE(Shown(fBrowser->VScrollBarContainer()));
  ASSERT_TRUE(Shown(fBrowser->HScrollBarContainer()));
  // The document element says 100 by 100, which would fit and show no bars, so 1500 and 900 can
  // only have come from the body.
  EXPECT_EQ(fBrowser->HScrollBar()->Max(), 1500);
  EXPECT_EQ(fBrowser->VScrollBar()->Max(), 900);
  // The command-state changes of the load read the offsets: 0 on the element, the body's.
  EXPECT_EQ(fBrowser->VScrollBar()->Position(), 150);
  EXPECT_EQ(fBrowser->HScrollBar()->Position(), 0);

  NavigateTo(QStringLiteral("http://scrolled.test/"));
  // The element's top is 0, so the body's 250 is taken, while its left of 40 is not 0 and stands.
  // The two offsets are decided separately, even for one page.
  EXPECT_EQ(fBrowser->VScrollBar()->Position(), 250);
  EXPECT_EQ(fBrowser->HScrollBar()->Position(), 40);
}

TEST_F(TridentScrollBarsTest, MovingABarScrollsThePage) {
  UseCustomStyle();
  Show();
  NavigateTo(QStringLiteral("http://large.test/"));
  ASSERT_TRUE(Shown(fBrowser->VScrollBarContainer()));
  Exports().clearCallLog();
  // The cast is unchecked, so these lines rely on the bar's widget being a QScrollBar. Driving it
  // by slider actions takes the same way through Qt as a user's click.
  auto& bar = *static_cast<QScrollBar*>(fBrowser->VScrollBar()->BarWidget());
  bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
  auto& across = *static_cast<QScrollBar*>(fBrowser->HScrollBar()->BarWidget());
  across.triggerAction(QAbstractSlider::SliderSingleStepAdd);
  const QList<QJsonObject> scrolls = Calls(QStringLiteral("Page"), QStringLiteral("scrollTo"));
  // Two moves give two scrolls, so setting a bar's position does not cause an extra one.
  ASSERT_EQ(scrolls.size(), 2);
  EXPECT_EQ(scrolls[0].value(QLatin1String("url")).toString(), QStringLiteral("http://large.test/"));
  // The bar starts at 0, and a page step moves it by its large change, which is 300 less the
  // height of the horizontal bar.
  EXPECT_EQ(scrolls[0].value(QLatin1String("y")).toInt(), kHeight - kHorizontalBarHeight);
  EXPECT_EQ(scrolls[0].value(QLatin1String("x")).toInt(), 0);
  EXPECT_EQ(scrolls[1].value(QLatin1String("x")).toInt(), 1);
  // Each scroll sends both offsets. Moving the horizontal bar by 1 must repeat the vertical
  // position reached before, or the page would jump back to the top.
  EXPECT_EQ(scrolls[1].value(QLatin1String("y")).toInt(), kHeight - kHorizontalBarHeight);
}

TEST_F(TridentScrollBarsTest, ThePictureOfTheBarsOverAPageIsDrawnInTheStyle) {
  UseCustomStyle();
  Show();
  NavigateTo(QStringLiteral("http://large.test/"));
  ASSERT_TRUE(Shown(fBrowser->ScrollCornerContainer()));
  // The picture is taken from the parent, because the bars are its children and not the browser's.
  // The rectangle is the browser's own, so the pixel positions below count from the browser's top
  // left corner.
  const QImage shot = fParent->Widget()->grab(QRect(kLeft, kTop, kWidth, kHeight)).toImage();
  // The page is the control's white sheet; the corner is the style's button face.
  EXPECT_EQ(shot.pixel(kWidth / 2, kHeight / 2) & 0xFFFFFFu, 0xFFFFFFu);
  const TColor face = ColorToRGB(StyleServices()->GetSystemColor(clBtnFace));
  // Two pixels in from the right and bottom edges, at (398, 298), lies the corner square and not a
  // bar.
  EXPECT_EQ(gfx::ColorOfPixel(shot.pixel(kWidth - 2, kHeight - 2)), face);
  EXPECT_NE(shot.pixel(kWidth - kVerticalBarWidth / 2, kHeight / 2) & 0xFFFFFFu, 0xFFFFFFu) << "a bar, not the page";
  // The picture is written only when the variable is set, so an ordinary run checks the pixels and
  // leaves the documentation's image as it is.
  if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
    EXPECT_TRUE(shot.save(QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/web/legacy-scroll-bars.png")));
  }
}

}  // namespace tridenttest
