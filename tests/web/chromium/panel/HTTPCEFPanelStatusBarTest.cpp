// The Chromium tab's status bar as it is painted and pointed at: the panels'
// widths at 96 and 144 pixels per inch against the pictures under docs/web/
// (QUILL_REWRITE_EXPECTED=1 writes them anew: look at them then), the loading
// progress filling panel 0, the icons' hints, and the external address asked
// for from the last icon.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "i18n/uTranslations.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Forms.h"
#include "support/IconPackages.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uStatusBarEx.h"
#include "web/chromium/panel/HTTPCEFPanelFixture.h"

namespace {

using namespace Qt::StringLiterals;

class HTTPCEFPanelStatusBar : public HTTPCEFPanelFixture {
 protected:
  void SetUp() override {
    HTTPCEFPanelFixture::SetUp();
    SetResourceReader(&BuiltInIconPackage);
    CreateGlobalImgLibrary();
  }
  void TearDown() override {
    HTTPCEFPanelFixture::TearDown();
    DestroyGlobalImgLibrary();
    SetResourceReader(nullptr);
  }
  // The tab at aPpi pixels per inch, its bar in the fixed face the pictures are drawn in.
  THTTPCEFPanel& MakeScaledPanel(int aPpi) {
    (*Boxes)->PixelsPerInch = aPpi;
    THTTPCEFPanel& Tab = MakePanel();
    Tab.StatusBar()->Font().SetName(u"DejaVu Sans"_s);
    Tab.StatusBar()->Font().SetSize(8);
    Pump();
    return Tab;
  }
  static QImage Grab(THTTPCEFPanel& aTab) {
    aTab.StatusBar()->Invalidate();
    Pump();
    return aTab.StatusBar()->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  static void Compare(const QImage& aImage, const QString& aName) {
    const QString Path = QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/web/") + aName + u".png"_s;
    if (qEnvironmentVariableIsSet("QUILL_REWRITE_EXPECTED")) {
      ASSERT_TRUE(aImage.save(Path)) << Path.toStdString();
      return;
    }
    const QImage Expected = QImage(Path).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(aImage.size(), Expected.size()) << aName.toStdString();
    int Different = 0;
    for (int Y = 0; Y < Expected.height(); ++Y)
      for (int X = 0; X < Expected.width(); ++X) Different += aImage.pixel(X, Y) != Expected.pixel(X, Y) ? 1 : 0;
    // Anti-aliased text may differ by a few pixels between font builds.
    EXPECT_LE(Different, Expected.width() * Expected.height() / 200) << aName.toStdString();
  }
  void CheckScale(int aPpi, const QString& aPicture) {
    THTTPCEFPanel& Tab = MakeScaledPanel(aPpi);
    TStatusBarEx& Bar = *Tab.StatusBar();
    const int Icon = aPpi * 30 / 96;
    ASSERT_EQ(Bar.Panels().size(), 6u);
    for (int I = 1; I < 6; ++I) EXPECT_EQ(Bar.Panels()[I].Width, Icon) << I;
    EXPECT_EQ(Bar.Panels()[0].Width, Bar.Width() - 5 * Icon);
    Tab.SetStatusBarText(u"Waiting for www.example.test"_s);
    Tab.SetProgress(0.5f);
    Compare(Grab(Tab), aPicture);
    (*Boxes)->PixelsPerInch = 96;
  }
};

}  // namespace

TEST_F(HTTPCEFPanelStatusBar, ThePanelsAt96PixelsPerInch) { CheckScale(96, u"chromium-status-bar-96dpi"_s); }

TEST_F(HTTPCEFPanelStatusBar, ThePanelsAt144PixelsPerInch) { CheckScale(144, u"chromium-status-bar-144dpi"_s); }

TEST_F(HTTPCEFPanelStatusBar, HalfTheProgressFillsHalfTheTextPanel) {
  THTTPCEFPanel& Tab = MakeScaledPanel(96);
  const int Width = Tab.StatusBar()->Panels()[0].Width;
  const QImage Empty = Grab(Tab);
  Tab.SetProgress(0.5f);
  const QImage Half = Grab(Tab);
  const int Row = Half.height() / 2;
  int Done = 0;
  for (int X = 0; X < Width; ++X) Done += Half.pixel(X, Row) != Empty.pixel(X, Row) ? 1 : 0;
  EXPECT_NEAR(Done, Width / 2, 3);
}

TEST_F(HTTPCEFPanelStatusBar, EachIconTellsItsSettingAndTheLastAsksForTheExternalAddress) {
  THTTPCEFPanel& Tab = MakePanel();
  Settings().SetCEFWBProxyType(2);
  Settings().SetAdBlockerType(TAdBlockerType::Disabled);
  Settings().SetPopUpBlocker(1);
  const QString Separator = u" : "_s;
  EXPECT_EQ(Tab.StatusPanelHint(1), Tr(1934)) << "a new tab's default agent";
  EXPECT_EQ(Tab.StatusPanelHint(2), Tr(855) + Separator + Tab.GetProxyInfo());
  EXPECT_EQ(Tab.StatusPanelHint(3), Tr(1593) + Separator + Tr(1595));
  EXPECT_EQ(Tab.StatusPanelHint(4), Tr(1575) + Separator + Tr(1577));
  EXPECT_EQ(Tab.StatusPanelHint(5), Tr(1495));
  Tab.SetUAImpersonator(3);
  Settings().SetAdBlockerType(TAdBlockerType::All);
  EXPECT_EQ(Tab.StatusPanelHint(1), Tr(1937));
  EXPECT_EQ(Tab.StatusPanelHint(3), Tr(1593) + Separator + Tr(1594));

  const int Last = Tab.StatusBar()->Width() - 5;
  ASSERT_EQ(Tab.GetStatusPanelAt(Last), 5);
  Tab.StatusBarMouseMove(Last, 3);
  EXPECT_EQ(Tab.StatusBar()->Hint(), Tr(1495));
  Tab.StatusBarMouseMove(2, 3);
  EXPECT_TRUE(Tab.StatusBar()->Hint().isEmpty()) << "the text panel has none";
  Settings().SetExternalIPServiceURI(u"http://127.0.0.1:8089/ip"_s);
  Module->ModuleCalls.clear();
  Tab.StatusBarMouseUp(mbRight, Last);
  EXPECT_TRUE(Module->ModuleCalls.isEmpty());
  Tab.StatusBarMouseUp(mbLeft, Last);
  EXPECT_EQ(Module->ModuleCalls, QStringList{u"RequestURL http://127.0.0.1:8089/ip %1"_s.arg(Tab.PageID())});
}

TEST_F(HTTPCEFPanelStatusBar, TheToolsAndTheFindBarCarryTheirPictures) {
  THTTPCEFPanel& Tab = MakePanel();
  for (int I = 0; I < 5; ++I) {
    SCOPED_TRACE(I);
    EXPECT_FALSE(Tab.SearchButton(I)->Glyph().Empty());
    EXPECT_EQ(Tab.SearchButton(I)->NumGlyphs(), 2) << "with the grey twin";
  }
  for (int Layout = 0; Layout < 3; ++Layout) EXPECT_FALSE(Tab.LayoutButton(Layout)->Glyph().Empty());
  int Tools = 0;
  for (int I = 0; I < Tab.ComponentCount(); ++I)
    if (auto* Button = dynamic_cast<TSpeedButton*>(Tab.Components(I));
        Button != nullptr && Button->Tag() >= 3 && Button->Tag() <= 6 && Button->Parent() != nullptr &&
        Button->Parent()->Parent() == static_cast<TWinControl*>(Tab.DevPanel())) {
      ++Tools;
      EXPECT_FALSE(Button->Glyph().Empty());
      EXPECT_EQ(Button->NumGlyphs(), 1);
    }
  EXPECT_EQ(Tools, 4);
}
