// The About box and the text viewer, run by script: which page a closing click
// asks for, the texts the box writes when shown, and the viewer's lines.
#include <QDate>
#include <QTest>

#include "AppTestSupport.h"
#include "app/uAboutFrm.h"
#include "app/uTextViewerFrm.h"
#include "foundation/uUserAgents.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/ScrollBox.h"
#include "ui/controls/uImgLibrary.h"

namespace {

// Run plays the user: a runner is in scope while Execute shows the box, and the script acts on the
// form it is given. What the box answered is read from Viewer afterwards.
class AboutBox : public TAppTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first here and torn down last below, so the image library lives
    // entirely inside its lifetime.
    TAppTest::SetUp();
    GlobalTranslations().DefaultEnglishValues();
    CreateGlobalImgLibrary();
  }
  void TearDown() override {
    DestroyGlobalImgLibrary();
    TAppTest::TearDown();
  }
  // Runs the box with aScript as the user; the viewer's answer.
  bool Run(const std::function<void(TAboutFrm&)>& aScript) {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Box = dynamic_cast<TAboutFrm*>(&aForm);
      // A failed ASSERT leaves only this lambda: with a form of another class the script is
      // skipped, and the test body itself goes on.
      ASSERT_NE(Box, nullptr);
      aScript(*Box);
    });
    return Viewer.Execute(MainForm.get());
  }

  // A member rather than a local of Run, so that a test can ask for the page and the dialog
  // pointer after the box has closed.
  TAboutFrmViewer Viewer;
};

}  // namespace

TEST_F(AboutBox, OkAndTheSystemMenuCloseWithNoPageToOpen) {
  EXPECT_TRUE(Run([](TAboutFrm& aBox) { aBox.OkBtn->PerformClick(); }));
  EXPECT_EQ(Viewer.ShowWebPage(), 0);
  EXPECT_EQ(Viewer.Dialog(), nullptr);
  EXPECT_TRUE(Run([](TAboutFrm& aBox) { aBox.Close(); }));
  EXPECT_EQ(Viewer.ShowWebPage(), 0);
}

TEST_F(AboutBox, AClickOnALinkClosesTheBoxAndNamesItsPage) {
  EXPECT_TRUE(Run([](TAboutFrm& aBox) {
    // A link's tag holds its row and its column: 6 is the name in row 6, 106 the licence beside it
    // and 206 that row's "Details".
    TLabel* Details = aBox.LinkByTag(206);
    ASSERT_NE(Details, nullptr);
    EXPECT_EQ(Details->Caption(), QStringLiteral("Details"));
    // A real mouse event sent to the widget, 3 pixels in from its corner, so the label's own click
    // handling is tested. The runs below call LinkClick directly.
    QTest::mouseClick(Details->Widget(), Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
  }));
  EXPECT_EQ(Viewer.ShowWebPage(), 206) << "the Chromium runtime's version page";
  EXPECT_TRUE(Run([](TAboutFrm& aBox) { aBox.LinkClick(aBox.WebPageLbl); }));
  EXPECT_EQ(Viewer.ShowWebPage(), 1000);
  // A click on something that is no label stores nothing, yet closes.
  EXPECT_TRUE(Run([](TAboutFrm& aBox) { aBox.LinkClick(aBox.OkBtn); }));
  // The run before left 1000 in the same viewer, so 0 also shows that an old answer does not carry
  // over to the next showing.
  EXPECT_EQ(Viewer.ShowWebPage(), 0);
}

TEST_F(AboutBox, TheBoxWritesTheVersionTheCurrentYearAndTheTranslatedTexts) {
  Run([](TAboutFrm& aBox) {
    EXPECT_EQ(aBox.AppNameLbl->Caption(), GetAppNameAndVersion() + QStringLiteral(" (64 bits)"));
    EXPECT_TRUE(aBox.CopyrightLbl->Caption().contains(QString::number(QDate::currentDate().year())))
        << aBox.CopyrightLbl->Caption().toStdString();
    EXPECT_EQ(aBox.Caption(), QStringLiteral("About Quillmere"));
    EXPECT_EQ(aBox.WebPageLbl->Caption(), GlobalTranslations().GetItem(1278));
    EXPECT_EQ(aBox.ThirdPartyLbl->Caption(), GlobalTranslations().GetItem(1293));
    EXPECT_EQ(aBox.ThanksLbl->Caption(), GlobalTranslations().GetItem(1635));
    // Only the ending is compared, a space and text 1646 in parentheses; what stands before it is
    // left open.
    EXPECT_TRUE(aBox.TranslatorLbl->Caption().endsWith(QStringLiteral(" (") + GlobalTranslations().GetItem(1646) +
                                                       QLatin1Char(')')));
    EXPECT_FALSE(aBox.LogoImg->Picture().Empty()) << "the logo";
    EXPECT_EQ(aBox.ThirdPartySBx->VertScrollPosition(), 0);
    // The rows: names at 17, licences at 200 and "Details" 67 further (both
    // moved right when the screen's font writes a name into them); every
    // link of a row on one line.
    EXPECT_EQ(aBox.LinkByTag(6)->Left(), 17);
    EXPECT_GE(aBox.LinkByTag(106)->Left(), 200);
    // The distance is checked, not the position, because both columns may shift together: licences
    // at 200 put "Details" at 267, licences at 230 put it at 297.
    EXPECT_EQ(aBox.LinkByTag(206)->Left() - aBox.LinkByTag(106)->Left(), 67);
    // The right edge of a name, its left plus its width, must stay short of the licence column, or
    // the two links would overlap.
    for (const int Tag : {1, 6, 16})
      EXPECT_LT(aBox.LinkByTag(Tag)->Left() + aBox.LinkByTag(Tag)->Width(), aBox.LinkByTag(106)->Left()) << Tag;
    EXPECT_EQ(aBox.LinkByTag(116)->Left(), aBox.LinkByTag(106)->Left());
    EXPECT_EQ(aBox.LinkByTag(106)->Top(), aBox.LinkByTag(6)->Top());
    EXPECT_EQ(aBox.LinkByTag(7)->Top() - aBox.LinkByTag(6)->Top(), 18);
    for (const int Tag : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 101, 112, 114, 116})
      EXPECT_NE(aBox.LinkByTag(Tag), nullptr) << Tag;
    EXPECT_EQ(aBox.LinkByTag(8), nullptr);
    EXPECT_EQ(aBox.LinkByTag(113), nullptr) << "the styles' vendor has no licence link";
    // A link shows the hand while the mouse is over it.
    aBox.LinkByTag(2)->Perform(win::CM_MOUSEENTER, 0, 0);
    EXPECT_EQ(ScreenCursor(), crHandPoint);
    aBox.LinkByTag(2)->Perform(win::CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(ScreenCursor(), crDefault);
    aBox.OkBtn->PerformClick();
  });
}

TEST_F(AboutBox, TheTextViewerShowsOneLinePerLineOfTheText) {
  TTextViewerLauncher Launcher;
  // Both kinds of line break split the text. A break at the very end adds no empty line, so
  // "unix\nlines\n" gives two lines, while an empty line in the middle is kept. An empty text
  // gives no lines at all.
  const struct {
    const char* Text;
    QStringList Lines;
  } Rows[] = {
      {"first\r\nsecond\r\nthird", {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}},
      {"unix\nlines\n", {QStringLiteral("unix"), QStringLiteral("lines")}},
      {"a\r\n\r\nb", {QStringLiteral("a"), QString(), QStringLiteral("b")}},
      {"", {}},
  };
  for (const auto& Row : Rows) {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Viewer = dynamic_cast<TTextViewerFrm*>(&aForm);
      ASSERT_NE(Viewer, nullptr);
      EXPECT_EQ(Viewer->TextMem->Lines(), Row.Lines) << Row.Text;
      EXPECT_EQ(Viewer->Caption(), QStringLiteral("Connection details"));
      EXPECT_EQ(Viewer->OkBtn->Caption(), GlobalTranslations().GetItem(187));
      EXPECT_EQ(Viewer->ClientWidth(), 750);
      EXPECT_EQ(Viewer->ClientHeight(), 500);
      Viewer->OkBtnClick(Viewer->OkBtn);
    });
    EXPECT_TRUE(Launcher.Execute(QString::fromUtf8(Row.Text), QStringLiteral("Connection details"), MainForm.get()));
    // The launcher is used again for the next row, so it must have let go of the closed form by
    // now.
    EXPECT_EQ(Launcher.Dialog(), nullptr);
  }
}
