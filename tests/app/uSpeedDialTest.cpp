// The speed dial and its tiles, offscreen against a real service object: tile
// geometry and colours, pictures handed to a tile, the tile sizes and the
// grid's layout, the context menu by selection, clicks, middle clicks and tile
// drags driven with synthetic mouse input, the add dialog's address check, and
// the pictures in docs/.
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "AppTestSupport.h"
#include "app/uGDISpeedDialItem.h"
#include "bookmarks/uBookmarksDBThread.h"
#include "app/uSpeedDialPanel.h"
#include "ui/pages/uTabContentsPanel.h"
#include "i18n/uTranslations.h"
#include "platform/gfx/ImageCodec.h"
#include "platform/vcl/DragDrop.h"
#include "platform/vcl/Menus.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uManagerThreads.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "service/manager/uSpeedDialCalls.h"

namespace {

// A picture of one colour as a bitmap file, as the service object stores them.
QByteArray SolidBitmapFile(int aWidth, int aHeight, quint32 aArgb) {
  // The checks in here are EXPECT and not ASSERT, because ASSERT needs a function that returns
  // nothing.
  gfx::TImageData Pixels;
  EXPECT_TRUE(Pixels.Resize(aWidth, aHeight, aArgb));
  return gfx::EncodeBMP32(Pixels);
}

// Rows bottom-up, as a device-independent bitmap keeps them.
QByteArray SolidBuffer(int aWidth, int aHeight, quint32 aArgb) {
  // The cast to qsizetype comes before the multiplication, so a large size cannot overflow an int.
  // The bytes need no first value, as the fill below writes every one of them.
  QByteArray Buffer(qsizetype(aWidth) * aHeight * 4, Qt::Uninitialized);
  auto* Words = reinterpret_cast<quint32*>(Buffer.data());
  std::fill(Words, Words + qsizetype(aWidth) * aHeight, aArgb);
  return Buffer;
}

// The right and bottom of a QRect are its last pixels, hence the "<=": an area 100 wide visits 100
// columns. The area must lie inside the image, since QImage::pixel gives nothing useful outside
// it.
int CountPixels(const QImage& aImage, const QRect& aArea, const std::function<bool(QRgb)>& aTest) {
  int Count = 0;
  for (int Y = aArea.top(); Y <= aArea.bottom(); ++Y)
    for (int X = aArea.left(); X <= aArea.right(); ++X)
      if (aTest(aImage.pixel(X, Y))) ++Count;
  return Count;
}
// The limits leave room for blended edges: (220, 0, 0) still counts as red, while white fails
// because its green and blue are high.
bool Reddish(QRgb aPixel) { return qRed(aPixel) > 200 && qGreen(aPixel) < 60 && qBlue(aPixel) < 60; }

// --- The tiles

// Captions are measured and drawn with the application's fonts.
class SpeedDialTiles : public testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
};

TEST_F(SpeedDialTiles, AShapesRectanglesFollowItsSizeAndCorner) {
  TGDISpeedDialItem Tile(nullptr);
  Tile.AfterConstruction();
  Tile.SetLeft(30);
  Tile.SetTop(40);
  // The padding is half the corner in whole pixels, as the corner of 30 further down shows with
  // 15.
  EXPECT_EQ(Tile.Padding(), 7);
  // The padding is taken off on every side: 30 + 7 = 37 and 40 + 7 = 47, with 200 - 14 = 186 and
  // 150 - 14 = 136 for the size.
  EXPECT_EQ(Tile.InnerRect(), QRectF(37, 47, 186, 136));
  // Without a drawing context the caption line is twice the font size.
  EXPECT_FLOAT_EQ(Tile.TextHeight(), 23.0F);
  // The caption line sits at the bottom of the inner square with one pixel to spare: 47 + 136 - 23
  // - 1 = 159. The picture gets what is above it less one padding, 159 - 7 - 47 = 105 high.
  EXPECT_EQ(Tile.TextRect(), QRectF(37, 47 + 136 - 23 - 1, 186, 23));
  EXPECT_EQ(Tile.ImgRect(), QRectF(37, 47, 186, Tile.TextRect().y() - 7 - 47));
  // A new corner reaches the padding with the next change of size.
  Tile.SetRadius(30);
  EXPECT_EQ(Tile.Padding(), 7);
  Tile.SetWidth(201);
  EXPECT_EQ(Tile.Padding(), 15);
  // The left and top edges belong to the tile and the right and bottom ones do not, so two tiles
  // side by side could not both claim a point.
  EXPECT_TRUE(Tile.PointInControl(TPoint{30, 40}));
  EXPECT_FALSE(Tile.PointInControl(TPoint{30 + 201, 40}));
  EXPECT_FALSE(Tile.PointInControl(TPoint{30, 40 + 150}));
}

// The colours are written with blue in the highest byte, so 0x0000FF is red. Each channel is
// lightened by itself: in that row red stays at 255 and the other two rise from 0 to 0xB2, as they
// do for black. The caption is black on an average of 128 and white on 126.
TEST_F(SpeedDialTiles, HighlightAndCaptionColoursComeFromTheTileColour) {
  const struct {
    TColor Tile;
    TColor Highlight;
    TColor Caption;
  } Rows[] = {
      {0x000000, 0xB2B2B2, 0xFFFFFF}, {0xFFFFFF, 0xFFFFFF, 0x000000}, {0xC0C0C0, 0xEDEDED, 0x000000},
      {0x808080, 0xDEDEDE, 0x000000},  // the channels average 128
      {0x7E7E7E, 0xDCDCDC, 0xFFFFFF},  // and 126
      {0x0000FF, 0xB2B2FF, 0xFFFFFF},  // red only: the average is 85
  };
  for (const auto& Row : Rows) {
    SCOPED_TRACE(testing::Message() << std::hex << Row.Tile);
    TGDISpeedDialItem Tile(nullptr);
    Tile.SetBkgColor(Row.Tile);
    EXPECT_EQ(Tile.HLBkgColor(), Row.Highlight);
    EXPECT_EQ(Tile.FontColor(), Row.Caption);
  }
}

TEST_F(SpeedDialTiles, APictureIsFittedIntoItsAreaAndBadBuffersAreRefused) {
  // A 200 x 145 tile leaves a picture area of 186 x 100.
  TGDISpeedDialItem Tile(nullptr);
  // The height gives the round picture area: 145 - 14 = 131, less 23 + 1 for the caption and 7 for
  // the gap, is 100.
  Tile.SetHeight(145);
  Tile.AfterConstruction();
  ASSERT_EQ(Tile.ImgRect().size(), QSizeF(186, 100));
  const QByteArray Square = SolidBuffer(100, 100, 0xFFFF0000);
  // The stride is in bytes, 100 pixels of four bytes each.
  ASSERT_TRUE(Tile.AssignBitmap(100, 100, 400, gfx::PixelFormat32bppARGB, &Square));
  // The square already has the area's height, so only the width leaves room: (186 - 100) / 2 = 43
  // on each side.
  EXPECT_EQ(Tile.PlacedImageRect(), QRectF(7 + 43, 7, 100, 100));
  const QByteArray Wide = SolidBuffer(372, 100, 0xFFFF0000);
  ASSERT_TRUE(Tile.AssignBitmap(372, 100, 372 * 4, gfx::PixelFormat32bppARGB, &Wide));
  // 372 x 100 is halved to fit the width, giving 186 x 50, and (100 - 50) / 2 = 25 centres it from
  // top to bottom.
  EXPECT_EQ(Tile.PlacedImageRect(), QRectF(7, 7 + 25, 186, 50));

  // One row too few: 99 * 400 = 39600 bytes, where 100 rows need 40000.
  const QByteArray Short = SolidBuffer(100, 99, 0xFFFF0000);
  const struct {
    const char* Name;
    int Width, Height, Stride;
    quint32 Format;
    const QByteArray* Buffer;
  } Refused[] = {
      {"zero stride", 100, 100, 0, gfx::PixelFormat32bppARGB, &Square},
      {"null buffer", 100, 100, 400, gfx::PixelFormat32bppARGB, nullptr},
      {"zero width", 0, 100, 400, gfx::PixelFormat32bppARGB, &Square},
      {"negative height", 100, -1, 400, gfx::PixelFormat32bppARGB, &Square},
      {"buffer shorter than its rows", 100, 100, 400, gfx::PixelFormat32bppARGB, &Short},
      {"stride shorter than a row", 100, 100, 200, gfx::PixelFormat32bppARGB, &Square},
      {"not a 32-bit format", 100, 100, 400, gfx::PixelFormat24bppRGB, &Square},
  };
  for (const auto& Row : Refused) {
    // A good picture is set again before each refused one. Only then does the missing image below
    // prove that a refusal also drops the picture the tile had.
    ASSERT_TRUE(Tile.AssignBitmap(100, 100, 400, gfx::PixelFormat32bppARGB, &Square));
    EXPECT_FALSE(Tile.AssignBitmap(Row.Width, Row.Height, Row.Stride, Row.Format, Row.Buffer)) << Row.Name;
    EXPECT_FALSE(Tile.HasImage()) << Row.Name;
  }
  EXPECT_FALSE(Tile.AssignBitmap(nullptr));
}

TEST_F(SpeedDialTiles, AnEmptyCellShowsThePlusSignEvenWithAPicture) {
  // The tile of 200 x 150 stands at 10, 10, so a margin of ten pixels stays white around it.
  QImage Surface(220, 170, QImage::Format_RGB32);
  gfx::TDeviceContext DC(Surface);
  TGDISpeedDialItem Tile(&DC);
  Tile.AfterConstruction();
  Tile.SetLeft(10);
  Tile.SetTop(10);
  const QByteArray Red = SolidBuffer(40, 30, 0xFFFF0000);
  ASSERT_TRUE(Tile.AssignBitmap(40, 30, 160, gfx::PixelFormat32bppARGB, &Red));
  Tile.SetCaption(QStringLiteral("Quill"));
  const QRect Whole(0, 0, Surface.width(), Surface.height());

  for (const bool HasInfo : {false, true}) {
    // Both rounds draw on the same surface, so without this fill the second would be judged with
    // the first one's pixels still under it.
    Surface.fill(Qt::white);
    Tile.SetHasInfo(HasInfo);
    Tile.Paint(false);
    // The picture has 40 * 30 = 1200 pixels, so more than 1000 red ones mean that it was drawn.
    // For the empty cell the same count has to stay below that, although the tile still holds the
    // picture.
    EXPECT_EQ(CountPixels(Surface, Whole, Reddish) > 1000, HasInfo) << HasInfo;
    // The middle of the plus sign is the caption colour over the tile.
    const QPolygonF Plus = Tile.PlusSign();
    // A cross has twelve corners; the thirteenth point repeats the first to close the outline.
    ASSERT_EQ(Plus.size(), 13);
    EXPECT_EQ(Plus.first(), Plus.last());
    const QPoint Middle = Plus.boundingRect().center().toPoint();
    const QRgb At = Surface.pixel(Middle);
    if (!HasInfo) {
      EXPECT_LT(qGray(At), 160) << "the dark cross over the light tile";
    }
  }
  // An inner square of 186 x 136: arms of 136 / 7.
  const QRectF Cross = Tile.PlusSign().boundingRect();
  // The arm is a seventh of the shorter inner side, and the cross is three arms wide: 3 * 136 / 7
  // is about 58.3.
  EXPECT_NEAR(Cross.width(), 3 * 136.0 / 7, 1e-9);
  EXPECT_NEAR(Cross.center().x(), Tile.InnerRect().center().x(), 1e-9);
}

// --- The page

// A web panel as the speed dial's parent: it counts the refreshes asked of it.
class TSpeedDialHostDouble final : public TTabContentsPanel, public ISpeedDialHost {
 public:
  using TTabContentsPanel::TTabContentsPanel;
  // The request is only counted and nothing is redrawn, so the tests can tell how often the dial
  // asked its parent.
  void RequestSpeedDialRefresh() override { ++Refreshes; }
  int Refreshes = 0;
};

class SpeedDial : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    // Menus and dialogs are compared with these texts, so they must be in place before the dial is
    // made.
    GlobalTranslations().DefaultEnglishValues();
    CreateGlobalImgLibrary();
    // The back buffer is made at the largest size a window may have.
    Screen->Metrics[win::SM_CXMAXTRACK] = 1200;
    Screen->Metrics[win::SM_CYMAXTRACK] = 900;
    Manager = std::make_unique<TManagerFixture>(&Owner);
    // Every change of the grid is saved in bookmarks.db by the program's own
    // bookmarks database thread.
    Manager->SetThreadFactory(TManagedThread::BookmarksDB, [](TDownloadManager& aManager) {
      // The factory has to be set before StartThread below, which uses it to make the thread.
      return std::unique_ptr<win::TThread>(CreateDatabaseThread<TBookmarksDBThread>(DatabaseOwner(&aManager)));
    });
    Manager->StartThread(TManagedThread::BookmarksDB);
    // Each thread reports with a bit of its own, so the test waits for this bit alone and ignores
    // the others. Clearing the tiles before that would reach a thread that is not ready.
    const unsigned Ready = ManagedThreadRow(TManagedThread::BookmarksDB).ReadyBit;
    ASSERT_TRUE(PumpUntil([&] { return (Manager->InitializedThreads() & Ready) != 0; }, 20000));
    // A new database comes with tiles of its own; the tests start from an empty grid.
    for (int P = 0; P < 12; ++P) (void)Manager->ClearSpeedDialInfo(P);
    Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 800, 520);
    // The form owns the host and the host owns the dial, so the test only keeps plain pointers to
    // both.
    Host = TComponent::CreateOwned<TSpeedDialHostDouble>(*Form);
    Host->SetParent(Form.get());
    Host->SetAlign(alClient);
    Host->Widget()->setFont(QFont(QStringLiteral("DejaVu Sans")));
    // Takes the place of showing the menu: it notes the captions of the visible entries and
    // reports success. It captures this fixture, so TearDown must take it out again before the
    // fixture ends.
    SetPopupMenuTracker([this](TMenu& aMenu, win::UINT, int, int) {
      QStringList Shown;
      for (int I = 0; I < aMenu.Items().Count(); ++I)
        if (aMenu.Items().Items(I)->Visible()) Shown << aMenu.Items().Items(I)->Caption();
      Menus.push_back(Shown);
      return true;
    });
  }
  void TearDown() override {
    SetPopupMenuTracker(nullptr);
    // The dial goes with the form first, because it works with the manager. The manager's threads
    // are then stopped before the manager itself is deleted.
    Form.reset();
    Manager->StopAllThreads();
    Manager.reset();
    DestroyGlobalImgLibrary();
    TAppTest::TearDown();
  }
  // The settings as the service object reads them at start.
  void Configure(const std::vector<std::pair<QString, int>>& aSettings, const QString& aBkgImage = QString()) {
    // Settings that are not named keep their earlier value, but the background picture is written
    // each time, so leaving it out clears it. A dial that already exists shows the change only
    // after RefreshSpeedDial or ShowSpeedDial.
    for (const auto& [Name, Value] : aSettings) StoreSetting(Name, Value);
    StoreSetting(QStringLiteral("SpeedDialBkgImage"), aBkgImage);
    ManagerSettings(Manager->Get())->LoadRegistryConfiguration();
  }
  TSpeedDialPanel& MakeDial(int aWidth, int aHeight) {
    // Parent, bounds and manager are set before AfterCreation, and the dial is shown only after
    // that. A second call in one test would put a second dial on the same host and leave the first
    // one there.
    Dial = TComponent::CreateOwned<TSpeedDialPanel>(*Host);
    Dial->SetParent(Host);
    Dial->SetBounds(0, 0, aWidth, aHeight);
    Dial->SetDownloadManager(Manager->Get());
    Dial->AfterCreation();
    Dial->SetVisible(true);
    Form->Show();
    Dial->ShowSpeedDial();
    Pump(20);
    return *Dial;
  }
  static QString Site(int aIndex) { return QStringLiteral("https://site%1.test/").arg(aIndex); }
  QString URIAt(int aPosition) {
    QString URI, Title;
    // The "-" stands for an empty cell and cannot be mistaken for a stored address.
    return SpeedDialCalls(Manager->Get())->GetSpeedDialInfo(aPosition, URI, Title) ? URI : QStringLiteral("-");
  }
  QPoint Centre(int aIndex) const {
    const TGDISpeedDialItem* Tile = Dial->Item(aIndex);
    // The point is in the dial's own coordinates, which is what the mouse events below take.
    return QPoint(Tile->Left() + Tile->Width() / 2, Tile->Top() + Tile->Height() / 2);
  }
  // Presses the left button at aFrom, moves to aTo in steps and lets go there.
  void DragTo(const QPoint& aFrom, const QPoint& aTo) {
    QWidget* W = Dial->Widget();
    // Hovering first makes the dial highlight the tile under the pointer before the button goes
    // down, as a real mouse would.
    Hover(aFrom);
    QTest::mousePress(W, Qt::LeftButton, Qt::NoModifier, aFrom);
    // Over a distance of 100 the pointer passes 20, 40, 60, 80 and 100, so the last step already
    // stands on the target when the button is released.
    for (int Step = 1; Step <= 5; ++Step) QTest::mouseMove(W, aFrom + (aTo - aFrom) * Step / 5);
    QTest::mouseRelease(W, Qt::LeftButton, Qt::NoModifier, aTo);
    Pump(20);
  }
  // The pointer over the point, no button held.
  void Hover(const QPoint& aAt) {
    QWidget* W = Dial->Widget();
    // Built by hand so that it carries no button at all; otherwise it could pass for a drag.
    // sendEvent delivers it at once, so the dial has answered when the call returns.
    QMouseEvent Move(QEvent::MouseMove, aAt, W->mapToGlobal(aAt), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(W, &Move);
  }
  void Click(Qt::MouseButton aButton, const QPoint& aAt) {
    Hover(aAt);
    QTest::mouseClick(Dial->Widget(), aButton, Qt::NoModifier, aAt);
    Pump(20);
  }
  // The back buffer's client area.
  QImage Render() const {
    // The buffer is as large as the biggest window, so only the dial's own part is cut out. RGB32
    // has no transparency to disturb a comparison of pixels.
    return Dial->BkgBitmap()->Image().copy(0, 0, Dial->Width(), Dial->Height()).convertToFormat(QImage::Format_RGB32);
  }

  TMainModuleDouble Owner;
  std::unique_ptr<TManagerFixture> Manager;
  std::unique_ptr<TCustomForm> Form;
  // Both pointers are dead once TearDown has reset the form that owns them.
  TSpeedDialHostDouble* Host = nullptr;
  TSpeedDialPanel* Dial = nullptr;
  std::vector<QStringList> Menus;
};

TEST_F(SpeedDial, TileSizesFollowTheSettingAndTheScreen) {
  const struct {
    int Size;
    int Ppi;
    int Width, Height, Radius;
  } Rows[] = {
      {0, 96, 125, 100, 8},   {1, 96, 167, 133, 10}, {2, 96, 250, 200, 15},
      {0, 144, 188, 150, 11}, {1, 144, 250, 200, 15}, {2, 144, 375, 300, 23},
  };
  MakeDial(1000, 600);
  for (const auto& Row : Rows) {
    SCOPED_TRACE(testing::Message() << "size " << Row.Size << " at " << Row.Ppi << " ppi");
    // The size is worked out from the exact value and not from the rounded one: 167 * 1.5 would be
    // 250.5, but the row for 144 ppi expects 250, which is 166.67 * 1.5. The smallest size gives
    // 125 * 1.5 = 187.5, rounded to 188.
    Screen->PixelsPerInch = Row.Ppi;
    Configure({{QStringLiteral("SpeedDialItemSize"), Row.Size}});
    Dial->RefreshSpeedDial();
    EXPECT_EQ(Dial->ItemWidth(), Row.Width);
    EXPECT_EQ(Dial->ItemHeight(), Row.Height);
    EXPECT_EQ(Dial->ItemRadius(), Row.Radius);
    // The last of the twelve tiles shows that the new size reached the whole grid and not only the
    // dial's own numbers.
    EXPECT_EQ(Dial->Item(11)->Width(), Row.Width);
  }

  // Automatic: 5 wide for 4 high, from the panel's size.
  Screen->PixelsPerInch = 96;
  Configure({{QStringLiteral("SpeedDialItemSize"), 3}});
  const struct {
    int PanelWidth, PanelHeight;
    int Width, Height, Radius;
  } Automatic[] = {{800, 800, 117, 93, 7}, {1000, 600, 130, 104, 8}, {90, 600, 130, 104, 8} /* no room: kept */};
  for (const auto& Row : Automatic) {
    SCOPED_TRACE(testing::Message() << Row.PanelWidth << " x " << Row.PanelHeight);
    // No refresh is needed here, as a change of the bounds works out the size again. The order of
    // the rows matters: the last one expects the size that the second one left behind.
    Dial->SetBounds(0, 0, Row.PanelWidth, Row.PanelHeight);
    EXPECT_EQ(Dial->ItemWidth(), Row.Width);
    EXPECT_EQ(Dial->ItemHeight(), Row.Height);
    EXPECT_EQ(Dial->ItemRadius(), Row.Radius);
  }
}

TEST_F(SpeedDial, TheGridIsCentredEvenWhenWiderThanThePanel) {
  Configure({{QStringLiteral("SpeedDialItemSize"), 1}});
  MakeDial(600, 520);
  ASSERT_EQ(Dial->ItemCount(), 12);
  // Four columns and five gaps take 4 * 167 + 5 * 20 = 768. (600 - 768) / 2 = -84, and the first
  // gap brings the first tile to -64, so the grid sticks out equally on both sides.
  EXPECT_EQ(Dial->Item(0)->Left(), -64);
  EXPECT_EQ(Dial->Item(1)->Left(), -64 + 20 + 167);
  // Tile 4 is the first of the second row, which makes four tiles to a row.
  EXPECT_EQ(Dial->Item(4)->Top(), Dial->Item(0)->Top() + 133 + 20);
  // Three rows with four gaps take 3 * 133 + 80 = 479. Of the remaining 41 pixels 20 go above, in
  // whole numbers, so the first tile stands at 40.
  EXPECT_EQ(Dial->Item(0)->Top(), 20 + (520 - 3 * 133 - 80) / 2);
  EXPECT_EQ(Dial->FindItem(TPoint{Dial->Item(5)->Left(), Dial->Item(5)->Top()}), 5);
  EXPECT_EQ(Dial->FindItem(TPoint{Dial->Item(5)->Left() - 1, Dial->Item(5)->Top()}), -1) << "the gap";
}

TEST_F(SpeedDial, TilesShowTheirBookmarksAndPictures) {
  // The last argument chooses which of the stored pictures the tile shows; here it is the icon, a
  // red square that the test can count.
  ASSERT_TRUE(Manager->SetSpeedDialInfo(0, Site(0), QStringLiteral("Zero"), {}, SolidBitmapFile(16, 16, 0xFFFF0000),
                                        {}, TSpeedDialItem::USED_IMG_FAVICON));
  // The snapshot is chosen but missing, and the icon is no picture at all.
  ASSERT_TRUE(Manager->SetSpeedDialInfo(1, Site(1), QString(), {}, SolidBitmapFile(16, 16, 0xFFFF0000), {},
                                        TSpeedDialItem::USED_IMG_SNAPSHOT));
  ASSERT_TRUE(Manager->SetSpeedDialInfo(2, Site(2), QStringLiteral("Two"), {}, QByteArray("no picture"), {},
                                        TSpeedDialItem::USED_IMG_FAVICON));
  MakeDial(800, 520);
  EXPECT_TRUE(Dial->ItemHasInfo(0));
  EXPECT_FALSE(Dial->ItemHasInfo(3));
  // An index past the last tile answers no, like an empty cell.
  EXPECT_FALSE(Dial->ItemHasInfo(12));
  EXPECT_EQ(Dial->Item(0)->Caption(), QStringLiteral("Zero"));
  EXPECT_EQ(Dial->Item(1)->Caption(), Site(1)) << "no title: the address";
  const QImage Page = Render();
  const auto RedIn = [&](int aIndex) {
    return CountPixels(Page, Dial->Item(aIndex)->PlacedImageRect().toRect(), Reddish);
  };
  // The icon has 16 * 16 = 256 pixels, so 100 leaves room for blended edges.
  EXPECT_GT(RedIn(0), 100) << "the icon";
  // This tile has a red icon stored as well, but a missing choice does not fall back on another
  // stored picture.
  EXPECT_EQ(RedIn(1), 0) << "the web-page picture, not the icon";
  ASSERT_TRUE(Dial->Item(1)->HasImage());
  ASSERT_TRUE(Dial->Item(2)->HasImage());
  EXPECT_EQ(Page.copy(Dial->Item(1)->PlacedImageRect().toRect()),
            Page.copy(Dial->Item(2)->PlacedImageRect().toRect().translated(Dial->Item(1)->Left() - Dial->Item(2)->Left(), 0)))
      << "both show the web-page picture";
  EXPECT_FALSE(Dial->Item(3)->HasImage());

  // The hint is the highlighted tile's caption, only over a bookmark.
  Hover(Centre(0));
  EXPECT_EQ(Dial->HightlightedItem(), 0);
  EXPECT_TRUE(Dial->ShowHint());
  EXPECT_EQ(Dial->Hint(), QStringLiteral("Zero"));
  EXPECT_EQ(Dial->Widget()->cursor().shape(), Qt::PointingHandCursor);
  Hover(Centre(3));
  EXPECT_EQ(Dial->HightlightedItem(), 3);
  // The tile is highlighted all the same; only the hint needs a bookmark.
  EXPECT_FALSE(Dial->ShowHint());
  Hover(QPoint(2, 2));
  EXPECT_EQ(Dial->HightlightedItem(), -1);
  EXPECT_EQ(Dial->Widget()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(SpeedDial, TheMenuShowsWhatTheClickedCellAllows) {
  ASSERT_TRUE(SpeedDialCalls(Manager->Get())->AddSpeedDialInfo(0, Site(0), QStringLiteral("Zero")));
  // Only the choice is stored here, with no custom picture to go with it; the tick in the menu
  // follows the choice.
  ASSERT_TRUE(Manager->SpeedDialSetUsedImg(0, TSpeedDialItem::USED_IMG_CUSTOM));
  MakeDial(800, 520);
  const TTranslationsEx& T = GlobalTranslations();
  Click(Qt::RightButton, QPoint(2, 2));
  Click(Qt::RightButton, Centre(4));
  Click(Qt::RightButton, Centre(0));
  // The checks below index the list, so the test must stop if one of the three clicks brought no
  // menu.
  ASSERT_EQ(Menus.size(), 3u);
  EXPECT_EQ(Menus[0], QStringList({T.GetItem(116), T.GetItem(165)})) << "outside every tile";
  EXPECT_EQ(Menus[1], QStringList({T.GetItem(1181), "-", T.GetItem(116), T.GetItem(165)})) << "an empty tile";
  EXPECT_EQ(Menus[2].size(), 14) << "a bookmark: all but add";
  EXPECT_FALSE(Menus[2].contains(T.GetItem(1181)));
  // The dots are added to the caption by the program and are not part of the translated text.
  EXPECT_TRUE(Menus[2].contains(T.GetItem(1882) + QStringLiteral("...")));
  // The numbers below are positions in the whole menu and count the hidden entries too, unlike the
  // recorded lists.
  TMenuItem& Root = Dial->PopupMenu()->Items();
  EXPECT_FALSE(Root.Items(9)->Checked()) << "the icon";
  EXPECT_TRUE(Root.Items(10)->Checked()) << "the custom picture";

  // Entries raise their events with the selected tile.
  std::vector<int> Deleted;
  Dial->OnDelete = [&](TObject*, int aPosition) { Deleted.push_back(aPosition); };
  // The tile comes from the last right click, which was on tile 0; the entry itself knows no
  // position.
  Root.Items(7)->Click();
  EXPECT_EQ(Deleted, std::vector<int>{0});

  // A new language reaches all but the four entries that keep the first one.
  const QString Open = T.GetItem(1659), Add = T.GetItem(1181);
  GlobalTranslations().SetItem(1659, QStringLiteral("Ouvrir le lien"));
  GlobalTranslations().SetItem(1181, QStringLiteral("Ajouter un signet"));
  Dial->UpdateTranslation();
  EXPECT_EQ(Root.Items(0)->Caption(), QStringLiteral("Ouvrir le lien"));
  EXPECT_EQ(Root.Items(5)->Caption(), Add);
  // The translations are shared by the whole program, so later tests would find the French texts
  // without this.
  GlobalTranslations().SetItem(1659, Open);
  GlobalTranslations().SetItem(1181, Add);
}

TEST_F(SpeedDial, ClicksOpenAndDragsMoveTiles) {
  for (int P = 0; P < 3; ++P)
    ASSERT_TRUE(SpeedDialCalls(Manager->Get())->AddSpeedDialInfo(P, Site(P), QStringLiteral("t")));
  MakeDial(800, 520);
  std::vector<std::pair<QString, int>> Raised;
  Dial->OnOpen = [&](TObject*, int aPosition) { Raised.emplace_back(QStringLiteral("open"), aPosition); };
  Dial->OnOpenNewTab = [&](TObject*, int aPosition) { Raised.emplace_back(QStringLiteral("new tab"), aPosition); };

  // A click is a drag that ends where it began.
  DragTo(Centre(1), Centre(1) + QPoint(3, 2));
  Click(Qt::MiddleButton, Centre(2));
  Click(Qt::MiddleButton, Centre(7));
  // Two events and no third: the middle click on tile 7, which is empty, raises nothing. The small
  // drag before it stayed within tile 1 and so counts as a click.
  EXPECT_EQ(Raised, (std::vector<std::pair<QString, int>>{{"open", 1}, {"new tab", 2}}));
  EXPECT_FALSE(Dragging());
  EXPECT_FALSE(Dial->DraggingItems());
  EXPECT_EQ(Dial->DraggedItemIdx(), -1);

  // Released over the gap between tiles: nothing moves.
  const QPoint Gap(Dial->Item(1)->Left() - 10, Centre(1).y());
  // The gap is 20 wide, so ten pixels to the left of tile 1 is its middle.
  DragTo(Centre(0), Gap);
  EXPECT_EQ(URIAt(0), Site(0));
  EXPECT_EQ(Host->Refreshes, 0);
  EXPECT_FALSE(Dial->DraggingItems());

  // Tile 0 onto cell 5: the tiles between shift towards the old cell.
  DragTo(Centre(0), Centre(5));
  EXPECT_EQ(URIAt(5), Site(0));
  // Site 1 moves from cell 1 to cell 0, while site 0 leaves it for cell 5: the tile is moved and
  // not swapped.
  EXPECT_EQ(URIAt(0), Site(1));
  EXPECT_EQ(Host->Refreshes, 1);
  // Still the two events from the clicks above: a drag that moves a tile must not open it as well.
  EXPECT_EQ(Raised.size(), 2u);
  EXPECT_EQ(Dial->DraggedItemIdx(), -1);
}

TEST_F(SpeedDial, AClickOnAnEmptyTileAddsOnlyAFullAddress) {
  MakeDial(800, 520);
  QString Typed;
  // Runs in place of the user whenever a dialog opens. Typed is captured by reference, so each
  // attempt below sets it first.
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm);
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->Caption(), GlobalTranslations().GetItem(344));
    Box->Edit1->SetText(QStringLiteral("Quill"));
    Box->Edit2->SetText(Typed);
    Box->OkBtnClick(Box->OkBtn);
  });
  Typed = QStringLiteral("quill.test");
  // Pressing and releasing at the same point is a left click, which opens the add dialog on an
  // empty tile.
  DragTo(Centre(6), Centre(6));
  EXPECT_EQ(URIAt(6), QStringLiteral("-"));
  ASSERT_EQ(Screen->Boxes.size(), 1u);
  EXPECT_EQ(Screen->Boxes[0].Text, GlobalTranslations().GetItem(1809));
  EXPECT_EQ(Screen->Boxes[0].Icon, TMessageBoxIcon::Error);
  // A refused address changes nothing, so the host is not asked for a refresh either.
  EXPECT_EQ(Host->Refreshes, 0);

  Typed = QStringLiteral("https://quill.test/start");
  DragTo(Centre(6), Centre(6));
  EXPECT_EQ(URIAt(6), Typed);
  EXPECT_EQ(Host->Refreshes, 1);
  // The boxes add up over the whole test, so one in all means that the second attempt raised none.
  EXPECT_EQ(Screen->Boxes.size(), 1u);
}

TEST_F(SpeedDial, TheEditDialogStartsWithTheTileAndStoresOnlyAFullAddress) {
  ASSERT_TRUE(SpeedDialCalls(Manager->Get())->AddSpeedDialInfo(2, Site(2), QStringLiteral("Two")));
  MakeDial(800, 520);
  QString Typed;
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm);
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->Caption(), GlobalTranslations().GetItem(345));
    EXPECT_EQ(Box->Edit1->Text(), QStringLiteral("Two"));
    EXPECT_EQ(Box->Edit2->Text(), Site(2));
    Box->Edit2->SetText(Typed);
    Box->OkBtnClick(Box->OkBtn);
  });
  // If a dialog did open here, the runner would fail, since it expects the title and address of
  // tile 2.
  Dial->ShowEditBookmarkDlg(5);  // an empty cell: no dialog
  Typed = QStringLiteral("not an address");
  Dial->ShowEditBookmarkDlg(2);
  // After the refusal the old address is still stored; the typed text does not replace it.
  EXPECT_EQ(URIAt(2), Site(2));
  ASSERT_EQ(Screen->Boxes.size(), 1u);
  EXPECT_EQ(Screen->Boxes[0].Title, GlobalTranslations().GetItem(345));
  Typed = Site(9);
  Dial->ShowEditBookmarkDlg(2);
  EXPECT_EQ(URIAt(2), Site(9));
  // One refresh in three calls: neither the empty cell nor the refused address asks for one.
  EXPECT_EQ(Host->Refreshes, 1);
}

TEST_F(SpeedDial, ABackgroundPictureOfThePanelsProportionsFillsIt) {
  const QString Picture = Folders->DataFolder() + QStringLiteral("background.png");
  // Four times 190 x 120 is exactly 760 x 480, so keeping the proportions leaves no stripe. The
  // green background would show through at a corner if it did.
  QImage Red(190, 120, QImage::Format_RGB32);  // 760 x 480, a quarter
  Red.fill(qRgb(220, 0, 0));
  ASSERT_TRUE(Red.save(Picture));
  Configure({{QStringLiteral("SpeedDialBkgType"), 2},
             {QStringLiteral("SpeedDialBkgColor"), 0x00FF00},
             {QStringLiteral("SpeedDialBkgProportional"), 1}},
            Picture);
  MakeDial(760, 480);
  ASSERT_TRUE(Dial->HasBackgroundImage());
  QImage Page = Render();
  // One pixel inside each corner: 760 - 2 = 758 and 480 - 2 = 478.
  for (const QPoint Corner : {QPoint(1, 1), QPoint(758, 1), QPoint(1, 478), QPoint(758, 478)})
    EXPECT_TRUE(Reddish(Page.pixel(Corner))) << Corner.x() << ", " << Corner.y();
  Dial->HideSpeedDial();
  EXPECT_FALSE(Dial->HasBackgroundImage());

  // A picture that is not there leaves the colour.
  Configure({}, Folders->DataFolder() + QStringLiteral("gone.png"));
  // Only the name of the picture has changed since the first display. Its type and the green
  // colour are still stored, and a missing file falls back to that colour.
  Dial->ShowSpeedDial();
  EXPECT_FALSE(Dial->HasBackgroundImage());
  // The mask drops the unused top byte. 0x0000FF << 8 is 0x00FF00, green, which reads the same in
  // either byte order.
  EXPECT_EQ(Render().pixel(1, 1) & 0xFFFFFF, 0x0000FFu << 8);
}

TEST_F(SpeedDial, PicturesForTheDocumentation) {
  ASSERT_TRUE(Manager->SetSpeedDialInfo(0, Site(0), QStringLiteral("Quillmere news"), {},
                                        SolidBitmapFile(48, 48, 0xFF2E7D32), {}, TSpeedDialItem::USED_IMG_FAVICON));
  ASSERT_TRUE(Manager->SetSpeedDialInfo(1, Site(1), QStringLiteral("A title far too long for one tile's caption line"),
                                        {}, {}, {}, TSpeedDialItem::USED_IMG_FAVICON));
  ASSERT_TRUE(Manager->SetSpeedDialInfo(5, Site(5), QString(), {}, SolidBitmapFile(64, 32, 0xFF1565C0), {},
                                        TSpeedDialItem::USED_IMG_FAVICON));
  // Here too the highest byte is blue, so 0x604020 is a dark blue with 0x20 of red.
  Configure({{QStringLiteral("SpeedDialBkgType"), 1}, {QStringLiteral("SpeedDialBkgColor"), 0x604020}});
  MakeDial(760, 480);
  // An empty tile is highlighted on purpose before the picture is taken, so the comparison covers
  // that state too.
  Hover(Centre(6));
  ExpectLikePicture(Render(), "speed-dial.png");

  // Single tiles side by side: empty, empty highlighted, a bookmark, a
  // bookmark highlighted, on the panel's white.
  QImage Strip(4 * 180, 150, QImage::Format_RGB32);
  Strip.fill(Qt::white);
  gfx::TDeviceContext DC(Strip);
  const QByteArray Picture = SolidBuffer(48, 48, 0xFF2E7D32);
  for (int I = 0; I < 4; ++I) {
    // Every tile is made anew, so neither a picture nor a caption is carried from one to the next.
    TGDISpeedDialItem Tile(&DC);
    Tile.SetFontName(QStringLiteral("DejaVu Sans"));
    Tile.AfterConstruction();
    // Each tile has 180 pixels to itself and is 160 wide, so they stand at 10, 190, 370 and 550
    // with 20 between them.
    Tile.SetLeft(10 + I * 180);
    Tile.SetTop(10);
    Tile.SetWidth(160);
    Tile.SetHeight(128);
    Tile.SetHasInfo(I >= 2);
    if (Tile.HasInfo()) {
      Tile.SetCaption(QStringLiteral("Quillmere news"));
      ASSERT_TRUE(Tile.AssignBitmap(48, 48, 48 * 4, gfx::PixelFormat32bppARGB, &Picture));
    }
    // Odd numbers are highlighted and numbers from 2 up have a bookmark, which gives each of the
    // four combinations once.
    Tile.Paint(I % 2 == 1);
  }
  ExpectLikePicture(Strip, "speed-dial-tiles.png");
}

}  // namespace
