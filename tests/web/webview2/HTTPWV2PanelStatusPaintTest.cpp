// The WebView2 tab's status bar as it is painted: in the plain and the program's
// own style, with each ad-blocker and popup-blocker mode, against the pictures
// under docs/web/ (QUILL_REWRITE_EXPECTED=1 writes them anew: look at them then);
// the picture each mode picks; the status text's place in the text panel; and
// nothing painted for a bar that is not wanted.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <initializer_list>
#include <iterator>

#include "platform/gfx/Bitmap.h"
#include "platform/vcl/StyleManager.h"
#include "support/IconPackages.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uStatusBarEx.h"
#include "web/webview2/HTTPWV2PanelFixture.h"

namespace {

using namespace Qt::StringLiterals;

struct TModes {
  TAdBlockerType AdBlocker;
  int PopupBlocker;
};

// One row per picture strip: the ad blocker off and on, each popup mode and one
// without a picture.
constexpr TModes kModes[] = {
    {TAdBlockerType::Disabled, 0}, {TAdBlockerType::Media, 1}, {TAdBlockerType::All, 2}, {TAdBlockerType::Disabled, 7}};

class HTTPWV2PanelStatusPaint : public HTTPWV2PanelFixture {
 protected:
  void SetUp() override {
    HTTPWV2PanelFixture::SetUp();
    SetResourceReader(&BuiltInIconPackage);
    CreateGlobalImgLibrary();
  }
  void TearDown() override {
    HTTPWV2PanelFixture::TearDown();
    (void)TrySetStyle(QString::fromLatin1(kSystemStyleName));
    DestroyGlobalImgLibrary();
    SetResourceReader(nullptr);
  }
  // A tab in the plain or the program's own style, its bar in the fixed face the
  // pictures are drawn in.
  THTTPWV2Panel& StyledPanel(bool aThemed) {
    const QString Style = aThemed ? u"Onyx Blue"_s : QString::fromLatin1(kSystemStyleName);
    Dialogs->Styles = aThemed;
    Dialogs->StyleName = Style;
    Settings().SetVisualStyleName(Style);
    EXPECT_TRUE(TrySetStyle(Style));
    THTTPWV2Panel& Tab = MakePanel();
    Tab.StatusBar()->Font().SetName(u"DejaVu Sans"_s);
    Tab.StatusBar()->Font().SetSize(8);
    Pump();
    return Tab;
  }
  static QImage Grab(THTTPWV2Panel& aTab) {
    aTab.StatusBar()->Invalidate();
    Pump();
    return aTab.StatusBar()->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The bar once per mode, stacked.
  QImage Strips(THTTPWV2Panel& aTab) {
    QList<QImage> Rows;
    for (const TModes& Mode : kModes) {
      Settings().SetAdBlockerType(Mode.AdBlocker);
      Settings().SetPopUpBlocker(Mode.PopupBlocker);
      Rows << Grab(aTab);
    }
    QImage All(Rows[0].width(), Rows[0].height() * static_cast<int>(Rows.size()), QImage::Format_RGB32);
    QPainter Paint(&All);
    for (int I = 0; I < Rows.size(); ++I) Paint.drawImage(0, I * Rows[0].height(), Rows[I]);
    return All;
  }
  // How many pixels of the area differ from its first pixel.
  static int Marked(const QImage& aImage, const QRect& aArea) {
    int Count = 0;
    const QRgb Ground = aImage.pixel(aArea.topLeft());
    for (int Y = aArea.top(); Y <= aArea.bottom(); ++Y)
      for (int X = aArea.left(); X <= aArea.right(); ++X) Count += aImage.pixel(X, Y) != Ground ? 1 : 0;
    return Count;
  }
};

TEST_F(HTTPWV2PanelStatusPaint, EachBlockerModeInThePlainAndTheProgramsOwnStyle) {
  for (const bool Themed : {false, true}) {
    SCOPED_TRACE(Themed);
    THTTPWV2Panel& Tab = StyledPanel(Themed);
    Tab.SetStatusBarText(u"Waiting for www.example.test"_s);
    CompareWebPicture(Strips(Tab), Themed ? u"webview2-status-bar-themed"_s : u"webview2-status-bar-plain"_s);
    FreePage();
  }
}

TEST_F(HTTPWV2PanelStatusPaint, EachModeShowsItsOwnPicture) {
  THTTPWV2Panel& Tab = StyledPanel(false);
  // Pictures of one colour each; the ad blocker's is a strip of two squares,
  // the first shown while it blocks.
  const auto Paint = [&](int aIndicator, std::initializer_list<QRgb> aSquares) {
    TBitmap* Picture = Tab.IndicatorBitmap(aIndicator);
    ASSERT_NE(Picture, nullptr);
    Picture->SetSize(16 * static_cast<int>(aSquares.size()), 16);
    for (int Y = 0; Y < 16; ++Y)
      for (int X = 0; X < Picture->Width(); ++X) Picture->ScanLine(Y)[X] = std::data(aSquares)[X / 16];
  };
  const QRgb Red = qRgb(220, 0, 0), Green = qRgb(0, 200, 0), Blue = qRgb(0, 0, 230), Yellow = qRgb(240, 220, 0),
             Magenta = qRgb(200, 0, 200);
  Paint(2, {Red, Green});
  Paint(4, {Blue});
  Paint(5, {Yellow});
  Paint(6, {Magenta});
  const auto Centre = [&](int aPanel) {
    const QImage Picture = Grab(Tab);
    return Picture.pixel(Tab.GetStatusBarPanelLeft(aPanel) + Tab.StatusBar()->Panels()[aPanel].Width / 2,
                         Picture.height() / 2);
  };
  const QRgb Ground = Centre(0);
  struct TCase {
    TModes Modes;
    QRgb AdBlocker, PopupBlocker;
  };
  const TCase Cases[] = {{{TAdBlockerType::All, 0}, Red, Blue},
                         {{TAdBlockerType::Media, 1}, Red, Yellow},
                         {{TAdBlockerType::Disabled, 2}, Green, Magenta},
                         {{TAdBlockerType::Disabled, 7}, Green, Ground}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Modes.PopupBlocker);
    Settings().SetAdBlockerType(Case.Modes.AdBlocker);
    Settings().SetPopUpBlocker(Case.Modes.PopupBlocker);
    EXPECT_EQ(Centre(2), Case.AdBlocker);
    EXPECT_EQ(Centre(3), Case.PopupBlocker) << "another mode has no picture";
  }
}

TEST_F(HTTPWV2PanelStatusPaint, TheStatusTextStartsAQuarterOfTheBarsHeightIn) {
  for (const bool Themed : {false, true}) {
    SCOPED_TRACE(Themed);
    THTTPWV2Panel& Tab = StyledPanel(Themed);
    Tab.SetStatusBarText(u"||||"_s);
    const QImage Picture = Grab(Tab);
    const int Height = Tab.StatusBar()->Height();
    const int Indent = Themed ? (Height - 1) / 4 : Height / 4;
    // The first column of the text panel with a pixel other than the ground's.
    const QRgb Ground = Picture.pixel(1, Height / 2);
    int First = -1;
    for (int X = 1; X < Tab.StatusBar()->Panels()[0].Width - 2 && First < 0; ++X)
      for (int Y = 2; Y < Height - 2 && First < 0; ++Y)
        if (Picture.pixel(X, Y) != Ground) First = X;
    ASSERT_GE(First, 0) << "the text was painted";
    EXPECT_GE(First, Indent);
    EXPECT_LE(First, Indent + 2) << "a glyph's own side bearing at most";
    FreePage();
  }
}

TEST_F(HTTPWV2PanelStatusPaint, AHiddenBarPaintsNothingOfItsOwn) {
  THTTPWV2Panel& Tab = StyledPanel(false);
  const QImage Shown = Grab(Tab);
  Tab.SetStatusBarText(u"Waiting"_s);
  Tab.SetVisibleStatusBar(false);
  Tab.StatusBar()->SetVisible(true);
  Tab.StatusBar()->SetEnabled(true);
  const QImage Hidden = Grab(Tab);
  EXPECT_EQ(Marked(Hidden, QRect(Tab.GetStatusBarPanelLeft(4) + 2, 2, 20, Hidden.height() - 4)), 0)
      << "the connection picture is not painted while the bar is not wanted";
  EXPECT_GT(Marked(Shown, QRect(Tab.GetStatusBarPanelLeft(4) + 2, 2, 20, Shown.height() - 4)), 20);
}

}  // namespace
