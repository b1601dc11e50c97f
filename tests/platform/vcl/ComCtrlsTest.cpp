/*
 * Tests the progress bar, track bar and status bar through their public calls and through real Qt
 * paint, mouse and key events. Each test calls EnsureApplication first, since Qt widgets need an
 * application object. Grabbing a widget makes it paint within the call, so the recorded
 * notifications or the picture can be read straight afterwards. A scripted subclass of the track
 * bar catches the bar's own draw notifications, and its answers decide which ones follow.
 */
#include "platform/vcl/ComCtrls.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>
#include <vector>

#include "platform/gfx/DeviceContext.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

// Answers the custom-draw notifications by a script and records them.
class TScriptedTrackBar final : public TTrackBar {
 public:
  using TTrackBar::TTrackBar;

  struct TSeen {
    win::DWORD Stage;
    std::uintptr_t Item;
    TRect Rect;
  };
  win::LRESULT PrePaintAnswer = win::CDRF_DODEFAULT;
  win::LRESULT ItemAnswer = win::CDRF_DODEFAULT;
  std::vector<TSeen> Seen;

 protected:
  void WndProc(TMessage& aMessage) override {
    // Other messages go to the base class. The draw notification stops here, so its Result is just
    // what the script says.
    if (aMessage.Msg != win::CN_NOTIFY) {
      TTrackBar::WndProc(aMessage);
      return;
    }
    const auto* Draw = reinterpret_cast<const win::NMCUSTOMDRAW*>(aMessage.LParam);
    EXPECT_EQ(Draw->hdr.code, win::NM_CUSTOMDRAW);
    EXPECT_NE(Draw->hdc, nullptr);
    // The fields are copied, so a record stays valid after the sender's structure is gone.
    Seen.push_back(TSeen{Draw->dwDrawStage, Draw->dwItemSpec, Draw->rc});
    // The whole control's prepaint is matched by equality, because an item's prepaint carries the
    // same bit together with CDDS_ITEM. Postpaint stages fall through to 0.
    aMessage.Result = Draw->dwDrawStage == win::CDDS_PREPAINT ? PrePaintAnswer
                      : (Draw->dwDrawStage & win::CDDS_ITEM) && (Draw->dwDrawStage & win::CDDS_PREPAINT) ? ItemAnswer
                                                                                                      : 0;
  }
};

}  // namespace

TEST(ComCtrls, PositionsStayInTheirRange) {
  EnsureApplication();
  auto Progress = TComponent::Create<TProgressBar>();
  auto Track = TComponent::Create<TTrackBar>();
  struct TRow {
    int Min, Max, Position, Expected;
  };
  // The same two controls run through the rows, so each range replaces the one before. Beyond the
  // plain case the rows cover a position above the range (150 becomes 100), one below it (-5
  // becomes 10) and a range with a single value, where 3 becomes 0.
  const TRow Rows[] = {{0, 100, 50, 50}, {0, 100, 150, 100}, {10, 20, -5, 10}, {0, 0, 3, 0}};
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Position);
    Progress->SetMin(Row.Min);
    Progress->SetMax(Row.Max);
    Progress->SetPosition(Row.Position);
    EXPECT_EQ(Progress->Position(), Row.Expected);
    Track->SetMin(Row.Min);
    Track->SetMax(Row.Max);
    Track->SetPosition(Row.Position);
    EXPECT_EQ(Track->Position(), Row.Expected);
  }
  Progress->SetMin(0);
  Progress->SetMax(100);
  // 80 is valid when set and becomes too large only through the later SetMax(30), so the limit has
  // to be applied on a range change as well as in SetPosition.
  Progress->SetPosition(80);
  Progress->SetMax(30);
  EXPECT_EQ(Progress->Position(), 30) << "a smaller range pulls the position in";
}

TEST(ComCtrls, TrackBarThumbFollowsThePositionAlongTheChannel) {
  EnsureApplication();
  auto Bar = TComponent::Create<TTrackBar>();
  Bar->SetBounds(0, 0, 200, 40);
  Bar->SetMax(10);
  const TRect Channel = Bar->ChannelRect();
  EXPECT_EQ(Channel, (TRect{8, 15, 192, 19})) << "centred on the thumb, which sits over the tics";
  struct TRow {
    int Position;
    int Centre;
  };
  // Centres run from the channel's first pixel, 8, to its last, 191, as Right is exclusive. That
  // makes 183 pixels for 10 steps, rounded to the nearest: position 3 gives 8 + 54.9, so 63, and
  // position 5 gives 8 + 91.5, so 100.
  const TRow Rows[] = {{0, 8}, {5, 100}, {10, 191}, {3, 63}};
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Position);
    Bar->SetPosition(Row.Position);
    const TRect Thumb = Bar->ThumbRect();
    EXPECT_EQ(Thumb.Right - Thumb.Left, 11);
    // The thumb is 11 wide, so five pixels lie on each side of its centre.
    EXPECT_EQ(Thumb.Left + 5, Row.Centre);
    EXPECT_EQ(Thumb.Bottom - Thumb.Top, 20);
    EXPECT_EQ(Bar->PositionAt(Row.Centre), Row.Position) << "the centre stands for the position";
  }
  // Points beyond the channel count as its nearer end, so the result stays within the range.
  EXPECT_EQ(Bar->PositionAt(-50), 0);
  EXPECT_EQ(Bar->PositionAt(500), 10);
  EXPECT_EQ(Bar->TicsRect().Top, Bar->ThumbRect().Bottom + 1);
}

TEST(ComCtrls, TrackBarPaintRunsTheCustomDrawProtocol) {
  EnsureApplication();
  auto Bar = TComponent::Create<TScriptedTrackBar>();
  Bar->SetBounds(0, 0, 200, 40);
  using S = TScriptedTrackBar::TSeen;
  // Reduces the records to stage and item, so that the order can be compared in one go; the
  // rectangles are checked apart.
  const auto Stages = [&] {
    std::vector<std::pair<win::DWORD, std::uintptr_t>> Result;
    for (const S& Seen : Bar->Seen) Result.emplace_back(Seen.Stage, Seen.Item);
    return Result;
  };
  using V = std::vector<std::pair<win::DWORD, std::uintptr_t>>;

  Bar->Widget()->grab();
  EXPECT_EQ(Stages(), (V{{win::CDDS_PREPAINT, 0}})) << "no item notifications unless asked for";

  Bar->Seen.clear();
  // Items are announced when the prepaint answer asks for them, and a postpaint when the matching
  // prepaint asked for it. These two answers bring the full sequence: tics, channel and thumb,
  // framed by the control's own pair.
  Bar->PrePaintAnswer = win::CDRF_NOTIFYITEMDRAW | win::CDRF_NOTIFYPOSTPAINT;
  Bar->ItemAnswer = win::CDRF_NOTIFYPOSTPAINT;
  Bar->Widget()->grab();
  EXPECT_EQ(Stages(), (V{{win::CDDS_PREPAINT, 0},
                         {win::CDDS_ITEMPREPAINT, win::TBCD_TICS},
                         {win::CDDS_ITEMPOSTPAINT, win::TBCD_TICS},
                         {win::CDDS_ITEMPREPAINT, win::TBCD_CHANNEL},
                         {win::CDDS_ITEMPOSTPAINT, win::TBCD_CHANNEL},
                         {win::CDDS_ITEMPREPAINT, win::TBCD_THUMB},
                         {win::CDDS_ITEMPOSTPAINT, win::TBCD_THUMB},
                         {win::CDDS_POSTPAINT, 0}}));
  // Entries 3 and 5 are the prepaints of channel and thumb. Their rectangles must agree with the
  // public getters.
  EXPECT_EQ(Bar->Seen[3].Rect, Bar->ChannelRect());
  EXPECT_EQ(Bar->Seen[5].Rect, Bar->ThumbRect());

  Bar->Seen.clear();
  // Without ticks the tics item drops out of the sequence, and no postpaint follows because
  // neither answer asks for one.
  Bar->SetTickStyle(tsNone);
  Bar->PrePaintAnswer = win::CDRF_NOTIFYITEMDRAW;
  Bar->ItemAnswer = win::CDRF_SKIPDEFAULT;
  const QImage Skipped = Bar->Widget()->grab().toImage();
  EXPECT_EQ(Stages(), (V{{win::CDDS_PREPAINT, 0},
                         {win::CDDS_ITEMPREPAINT, win::TBCD_CHANNEL},
                         {win::CDDS_ITEMPREPAINT, win::TBCD_THUMB}}));
  // The corner gives the background colour. Channel and thumb overlap at the thumb's centre, so
  // one pixel there tells that neither was drawn.
  const gfx::COLORREF Background = gfx::ColorOfPixel(Skipped.pixel(0, 0));
  const TRect Thumb = Bar->ThumbRect();
  EXPECT_EQ(gfx::ColorOfPixel(Skipped.pixel((Thumb.Left + Thumb.Right) / 2, (Thumb.Top + Thumb.Bottom) / 2)),
            Background)
      << "skipped parts are not drawn";

  Bar->Seen.clear();
  // Skipping at the first stage ends the whole paint: neither items nor a postpaint follow.
  Bar->PrePaintAnswer = win::CDRF_SKIPDEFAULT;
  Bar->Widget()->grab();
  EXPECT_EQ(Stages(), (V{{win::CDDS_PREPAINT, 0}}));
}

TEST(ComCtrls, TrackBarMovesByMouseAndKeysAndReportsChanges) {
  EnsureApplication();
  auto Bar = TComponent::Create<TTrackBar>();
  Bar->SetBounds(0, 0, 200, 40);
  Bar->SetMax(10);
  Bar->SetPageSize(3);
  int Changes = 0;
  Bar->OnChange = [&](TObject*) { ++Changes; };
  QWidget* W = Bar->Widget();
  // Qt keeps the button that changed apart from the buttons held: a move has no changed button,
  // and a release no longer lists the left one as held. sendEvent delivers within the call, so the
  // position can be read on return.
  const auto Mouse = [&](QEvent::Type aType, int aX, Qt::MouseButtons aButtons) {
    QMouseEvent Event(aType, QPointF(aX, 20), W->mapToGlobal(QPointF(aX, 20)),
                      aType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, aButtons, Qt::NoModifier);
    QCoreApplication::sendEvent(W, &Event);
  };
  // A press moves the thumb straight to the point: 100 is the centre for 5. The drag to 155 lies
  // 147 of 183 pixels along the channel, about 8.03 steps, so 8.
  Mouse(QEvent::MouseButtonPress, 100, Qt::LeftButton);
  EXPECT_EQ(Bar->Position(), 5);
  Mouse(QEvent::MouseMove, 155, Qt::LeftButton);
  EXPECT_EQ(Bar->Position(), 8);
  Mouse(QEvent::MouseButtonRelease, 155, Qt::NoButton);
  // Pixel 20 would mean position 1 if the drag were still on.
  Mouse(QEvent::MouseMove, 20, Qt::NoButton);
  EXPECT_EQ(Bar->Position(), 8) << "no drag after the release";
  EXPECT_EQ(Changes, 2);

  struct TRow {
    int Key;
    int Expected;
  };
  // The rows build on each other, starting from 8. Arrows step by one, page keys by the page size
  // of 3, and at 10 the last Right is held at the maximum.
  const TRow Rows[] = {{Qt::Key_Left, 7}, {Qt::Key_Right, 8}, {Qt::Key_PageUp, 5}, {Qt::Key_PageDown, 8},
                       {Qt::Key_Home, 0}, {Qt::Key_End, 10},  {Qt::Key_Right, 10}};
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Key);
    QKeyEvent Down(QEvent::KeyPress, Row.Key, Qt::NoModifier);
    QCoreApplication::sendEvent(W, &Down);
    EXPECT_EQ(Bar->Position(), Row.Expected);
  }
  // Two changes by mouse and six by key: OnChange follows a changed position, not each event.
  EXPECT_EQ(Changes, 8) << "the last key changed nothing";
}

TEST(ComCtrls, StatusBarPanelsSplitTheWidthAndTheLastStretches) {
  EnsureApplication();
  auto Bar = TComponent::Create<TStatusBar>();
  Bar->SetBounds(0, 0, 300, 20);
  Bar->AddPanel(QStringLiteral("a"), 60);
  Bar->AddPanel(QStringLiteral("b"), 100);
  // The last panel's own width of 10 gives way: it runs from 160 to the bar's edge at 300.
  Bar->AddPanel(QStringLiteral("c"), 10);
  EXPECT_EQ(Bar->PanelRect(0), (TRect{0, 0, 60, 20}));
  EXPECT_EQ(Bar->PanelRect(1), (TRect{60, 0, 160, 20}));
  EXPECT_EQ(Bar->PanelRect(2), (TRect{160, 0, 300, 20}));
  EXPECT_EQ(Bar->PanelRect(3), TRect{});
  // In simple mode the bar is one panel across its full width, so index 1 is out of range although
  // three panels were added.
  Bar->SetSimplePanel(true);
  EXPECT_EQ(Bar->PanelRect(0), (TRect{0, 0, 300, 20}));
  EXPECT_EQ(Bar->PanelRect(1), TRect{});
  EXPECT_EQ(Bar->Align(), alBottom);
}

TEST(ComCtrls, TheOwnerPaintsEachStatusPanelOverTheBarsOwnLook) {
  EnsureApplication();
  auto Bar = TComponent::Create<TStatusBar>();
  Bar->SetBounds(0, 0, 200, 20);
  Bar->AddPanel(QStringLiteral("text"), 120);
  Bar->AddPanel(QString(), 40);
  Bar->AddPanel(QString(), 40);
  std::vector<std::pair<int, TRect>> Painted;
  // Only panel 1 is filled. It spans 120 to 160, so the pixel at 140 must be red and the one at
  // 180, in panel 2, must not.
  Bar->OnDrawPanel = [&](gfx::HDC aDC, int aPanel, const TRect& aRect) {
    Painted.emplace_back(aPanel, aRect);
    if (aPanel == 1) aDC->FillRect(aRect, gfx::CreateSolidBrush(gfx::RGB(255, 0, 0)));
  };
  const QImage Picture = Bar->Widget()->grab().toImage();
  ASSERT_EQ(Painted.size(), 3u);
  for (int I = 0; I < 3; ++I) {
    EXPECT_EQ(Painted[I].first, I);
    EXPECT_EQ(Painted[I].second, Bar->PanelRect(I));
  }
  EXPECT_EQ(Picture.pixelColor(140, 10), QColor(255, 0, 0));
  EXPECT_NE(Picture.pixelColor(180, 10), QColor(255, 0, 0));
}

TEST(ComCtrls, AnActivatedHintShowsAtOnceAndNoneTakesItAway) {
  TApplication& App = EnsureApplication();
  auto Bar = TComponent::Create<TStatusBar>();
  Bar->SetBounds(10, 10, 200, 20);
  Bar->Widget()->show();
  ASSERT_TRUE(RunQtUntil([&] { return Bar->Widget()->isVisible(); }, 2000));
  Bar->SetHint(QStringLiteral("Popup blocker : Allow all popup windows"));
  Bar->SetShowHint(true);
  // ActivateHint takes screen coordinates, hence the conversion. The check follows without running
  // the loop, as the tip has to be up when the call returns.
  App.ActivateHint(Bar->ClientToScreen(TPoint{50, 5}));
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Popup blocker : Allow all popup windows"));
  Bar->SetShowHint(false);
  App.ActivateHint(Bar->ClientToScreen(TPoint{50, 5}));
  EXPECT_TRUE(RunQtUntil([] { return !QToolTip::isVisible(); }, 5000)) << "the tip fades out";
}
