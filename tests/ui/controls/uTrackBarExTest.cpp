/*
 * Checks a track bar whose parts a handler can draw itself. A custom-draw notification goes to
 * OnCustomDraw with the part, its rectangle and a flag, and the flag decides whether the standard
 * drawing follows. The tests send such notifications directly, let the bar paint itself, and erase
 * its background. The recording style services show what was drawn the standard way.
 */
#include "ui/controls/uTrackBarEx.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <optional>

#include "platform/vcl/VclTestSupport.h"
#include "ui/controls/RecordingStyleServices.h"
#include "ui/controls/TrackBarNotify.h"

namespace {

// The bar is created after the style services are installed and destroyed before they are removed.
// The device context draws into Image, so Image is declared first and outlives it.
class TrackBarEx : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication().DialogService().SetPixelsPerInch(96);
    Style = std::make_shared<TRecordingStyleServices>();
    SetStyleServices(Style);
    Bar = TComponent::Create<TTrackBarEx>();
    Bar->SetBounds(0, 0, 200, 40);
  }
  void TearDown() override {
    Bar.reset();
    SetStyleServices(nullptr);
  }

  std::shared_ptr<TRecordingStyleServices> Style;
  std::unique_ptr<TTrackBarEx> Bar;
  QImage Image{QImage(200, 40, QImage::Format_RGB32)};
  gfx::TDeviceContext DC{Image};
};

}  // namespace

TEST_F(TrackBarEx, NotificationsMapToItemsAndAnswers) {
  struct TSeen {
    TTrackBarExItem Item;
    TRect Rect;
    bool CanvasOnPaintDC;
  };
  std::optional<TSeen> Seen;
  bool AskDefault = false;
  Bar->OnCustomDraw = [&](TTrackBarEx* Sender, TTrackBarExItem Item, const TRect& ARect, win::UINT, bool& DefaultDraw) {
    EXPECT_EQ(Sender, Bar.get());
    EXPECT_FALSE(DefaultDraw);
    // The canvas is compared inside the handler because it uses the notification's context for the
    // length of the call only; afterwards it lets go of it.
    Seen = TSeen{Item, ARect, Sender->Canvas()->Handle() == &DC};
    DefaultDraw = AskDefault;
  };
  struct TRow {
    const char* Name;
    win::DWORD Stage;
    std::uintptr_t ItemSpec;
    bool HandlerAsksDefault;
    win::UINT Code;
    win::LRESULT Answer;
    std::optional<TTrackBarExItem> Item;  // nullopt: the handler is not raised
  };
  // The bar first asks to be notified of its items, and only an item's pre-paint stage raises the
  // handler. The handler's flag becomes the answer: left false, the standard drawing is skipped;
  // set true, it goes ahead. Any other notification code is answered with 0.
  const TRow Rows[] = {
      {"pre-paint asks for the items", win::CDDS_PREPAINT, 0, false, win::NM_CUSTOMDRAW, win::CDRF_NOTIFYITEMDRAW, std::nullopt},
      {"post-paint too", win::CDDS_POSTPAINT, 0, false, win::NM_CUSTOMDRAW, win::CDRF_NOTIFYITEMDRAW, std::nullopt},
      {"tics, skipped", win::CDDS_ITEMPREPAINT, win::TBCD_TICS, false, win::NM_CUSTOMDRAW, win::CDRF_SKIPDEFAULT, tbiTics},
      {"thumb, drawn the standard way", win::CDDS_ITEMPREPAINT, win::TBCD_THUMB, true, win::NM_CUSTOMDRAW, win::CDRF_DODEFAULT, tbiThumb},
      {"channel", win::CDDS_ITEMPREPAINT, win::TBCD_CHANNEL, false, win::NM_CUSTOMDRAW, win::CDRF_SKIPDEFAULT, tbiChannel},
      {"an unknown part counts as the channel", win::CDDS_ITEMPREPAINT, 9, false, win::NM_CUSTOMDRAW, win::CDRF_SKIPDEFAULT, tbiChannel},
      {"item post-paint", win::CDDS_ITEMPOSTPAINT, win::TBCD_THUMB, false, win::NM_CUSTOMDRAW, win::CDRF_DODEFAULT, std::nullopt},
      {"another notification", win::CDDS_ITEMPREPAINT, win::TBCD_THUMB, false, 0xFFFFFFF0u, 0, std::nullopt},
  };
  Bar->Canvas()->Font().SetName(QStringLiteral("Verdana"));
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    // Cleared for each row, so a value left by the row before cannot pass for a call to the
    // handler.
    Seen.reset();
    AskDefault = Row.HandlerAsksDefault;
    const TRect Rect{5, 6, 50, 16};
    EXPECT_EQ(SendCustomDraw(*Bar, &DC, Row.Stage, Row.ItemSpec, Rect, Row.Code), Row.Answer);
    ASSERT_EQ(Seen.has_value(), Row.Item.has_value());
    if (!Row.Item) continue;
    EXPECT_EQ(Seen->Item, *Row.Item);
    EXPECT_EQ(Seen->Rect, Rect);
    EXPECT_TRUE(Seen->CanvasOnPaintDC) << "the canvas draws on the notification's context";
  }
  EXPECT_NE(Bar->Canvas()->Handle(), &DC) << "and lets go of it afterwards";
  EXPECT_EQ(Bar->Canvas()->Font().Name(), QStringLiteral("Verdana")) << "its font stays";

  Bar->OnCustomDraw = nullptr;
  // With no handler the item is left to the standard drawing, instead of being skipped because
  // nobody set the flag.
  EXPECT_EQ(SendCustomDraw(*Bar, &DC, win::CDDS_ITEMPREPAINT, win::TBCD_THUMB), win::CDRF_DODEFAULT);
  EXPECT_EQ(SendCustomDraw(*Bar, nullptr, win::CDDS_PREPAINT), 0) << "no context, no custom drawing";
}

TEST_F(TrackBarEx, PaintOffersTicsChannelAndThumbAndSkipsWhatTheHandlerDrew) {
  Bar->SetMax(10);
  Bar->SetPosition(5);
  std::vector<std::pair<TTrackBarExItem, TRect>> Items;
  Bar->OnCustomDraw = [&](TTrackBarEx* Sender, TTrackBarExItem Item, const TRect& ARect, win::UINT, bool& DefaultDraw) {
    Items.emplace_back(Item, ARect);
    if (Item == tbiThumb) {
      Sender->Canvas()->Brush().Color = clBlue;
      Sender->Canvas()->FillRect(ARect);
    }
    // The tics and the channel keep their standard drawing, while the thumb is left as the blue
    // rectangle filled above.
    DefaultDraw = Item != tbiThumb;
  };
  const QImage Shot = Bar->Widget()->grab().toImage();
  // The order matters: the thumb comes last and so lies over the channel.
  ASSERT_EQ(Items.size(), 3u);
  EXPECT_EQ(Items[0], std::make_pair(tbiTics, Bar->TicsRect()));
  EXPECT_EQ(Items[1], std::make_pair(tbiChannel, Bar->ChannelRect()));
  EXPECT_EQ(Items[2], std::make_pair(tbiThumb, Bar->ThumbRect()));
  const TRect Thumb = Bar->ThumbRect();
  EXPECT_EQ(gfx::ColorOfPixel(Shot.pixel(Thumb.Left + 2, Thumb.Top + 3)), gfx::RGB(0, 0, 255));
  // The style services recorded no element, though the bar did paint its tics and channel; the
  // thumb's drawing would have shown up here.
  EXPECT_EQ(Style->Elements(), std::vector<QString>{}) << "the thumb's own drawing was skipped";
}

TEST_F(TrackBarEx, EraseFollowsEraseBkgAndAlwaysAnswersOne) {
  Image.fill(qRgb(9, 9, 9));
  Bar->SetEraseBkg(false);
  // A nonzero answer tells the system that erasing is done. With EraseBkg off the answer is still
  // 1, but the image keeps its colour.
  EXPECT_EQ(Bar->Perform(win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(&DC), 0), 1);
  EXPECT_TRUE(Style->ParentBackgrounds.empty());
  EXPECT_EQ(gfx::ColorOfPixel(Image.pixel(100, 20)), gfx::RGB(9, 9, 9));

  Bar->SetEraseBkg(true);
  EXPECT_EQ(Bar->Perform(win::WM_ERASEBKGND, reinterpret_cast<win::WPARAM>(&DC), 0), 1);
  ASSERT_EQ(Style->ParentBackgrounds.size(), 1u);
  // With EraseBkg on, the style services are asked once to draw the parent's background, for the
  // bar's own window handle.
  EXPECT_EQ(Style->ParentBackgrounds[0], Bar->Handle());
}
