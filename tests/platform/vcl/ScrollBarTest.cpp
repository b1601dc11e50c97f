// The standard scroll bar over Qt's bar, the plain windowed container, and the
// message dialog through the dialog service.
#include "platform/vcl/ScrollBar.h"

#include <QScrollBar>
#include <gtest/gtest.h>

#include "foundation/TestDialogService.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/StyleManager.h"
#include "platform/vcl/StyleServices.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/vcl/WinContainer.h"

namespace {

// Goes back to the desktop's look after a test.
struct TStyleScope {
  // A style that cannot be set is reported as a failure here, and the test carries on.
  explicit TStyleScope(const char* aName) { EXPECT_TRUE(TrySetStyle(QString::fromLatin1(aName))); }
  ~TStyleScope() { (void)TrySetStyle(QString::fromLatin1(kSystemStyleName)); }
};

// The cast is unchecked and relies on the control wrapping a QScrollBar. It lets the tests compare
// Qt's own values with the control's.
QScrollBar& QtBar(const TScrollBar& aBar) { return *static_cast<QScrollBar*>(aBar.BarWidget()); }

}  // namespace

TEST(ScrollBar, RangePageAndPositionCountAsTheClassLibraryCountsThem) {
  EnsureApplication();
  TScrollBar Bar(nullptr);
  int Changes = 0;
  Bar.OnChange = [&](TObject*) { ++Changes; };
  ASSERT_TRUE(Bar.SetParams(0, 0, 1000));
  ASSERT_TRUE(Bar.SetPageSize(400));
  // Positions run to Max - PageSize + 1; Qt's bar takes the same range and page.
  Bar.SetPosition(900);
  // 1000 - 400 + 1 = 601, so the 900 asked for is cut to the last position, and this counts as one
  // change.
  EXPECT_EQ(Bar.Position(), 601);
  EXPECT_EQ(QtBar(Bar).maximum(), 601);
  EXPECT_EQ(QtBar(Bar).pageStep(), 400);
  EXPECT_EQ(QtBar(Bar).value(), 601);
  EXPECT_EQ(Changes, 1);
  Bar.SetPosition(601);
  EXPECT_EQ(Changes, 1) << "no move, no change";
  // A page larger than the range, and a maximum below the page or the minimum, are refused.
  EXPECT_FALSE(Bar.SetPageSize(1002));
  EXPECT_FALSE(Bar.SetMax(300));
  EXPECT_FALSE(Bar.SetParams(0, 10, 5));
  EXPECT_EQ(Bar.Max(), 1000);
  EXPECT_EQ(Bar.PageSize(), 400);
  // A smaller range pulls the position in.
  ASSERT_TRUE(Bar.SetMax(500));
  // 500 - 400 + 1 = 101. The position moved from 601, so OnChange is raised although no one set it
  // directly.
  EXPECT_EQ(Bar.Position(), 101);
  EXPECT_EQ(Changes, 2);
  Bar.SetLargeChange(0);
  // A step of zero is raised to one.
  EXPECT_EQ(Bar.LargeChange(), 1);
}

TEST(ScrollBar, TheUsersMoveOnQtsBarIsTheControlsPositionAndRaisesOnChange) {
  EnsureApplication();
  TScrollBar Bar(nullptr);
  Bar.SetKind(TScrollBar::TKind::Vertical);
  Bar.SetBounds(0, 0, 17, 200);
  EXPECT_EQ(QtBar(Bar).orientation(), Qt::Vertical);
  EXPECT_EQ(QtBar(Bar).geometry(), QRect(0, 0, 17, 200));
  ASSERT_TRUE(Bar.SetParams(0, 0, 999));
  ASSERT_TRUE(Bar.SetPageSize(100));
  QList<int> Seen;
  // Reads the position inside the handler, so the control must have taken over Qt's value before
  // it raises OnChange.
  Bar.OnChange = [&](TObject*) { Seen.append(Bar.Position()); };
  QtBar(Bar).triggerAction(QAbstractSlider::SliderPageStepAdd);
  QtBar(Bar).triggerAction(QAbstractSlider::SliderSingleStepAdd);
  // The page step is the page size, 0 + 100, and the single step adds 1.
  EXPECT_EQ(Seen, (QList<int>{100, 101}));
  EXPECT_EQ(Bar.Position(), 101);
}

TEST(ScrollBar, TheFaceIsPaintedInTheActiveStylesColours) {
  EnsureApplication();
  TScrollBar Bar(nullptr);
  Bar.SetBounds(0, 0, 200, 17);
  ASSERT_TRUE(Bar.SetParams(0, 0, 999));
  ASSERT_TRUE(Bar.SetPageSize(100));
  Bar.SetPosition(899);  // the thumb at the right end, the track free in the middle
  const QPoint Track(100, 8);
  // Taken before the style changes, as the value to differ from.
  const QRgb Desktop = Bar.Widget()->grab().toImage().pixel(Track);
  // Declared outside the block so that the value outlives the scope, which goes back to the system
  // style at the closing brace.
  QRgb Styled = 0;
  {
    TStyleScope Style("Onyx Blue");
    Styled = Bar.Widget()->grab().toImage().pixel(Track);
  }
  EXPECT_NE(Styled, Desktop);
  // The dark style's track is dark.
  EXPECT_LT(QColor(Styled).lightness(), 100);
}

TEST(WinContainer, ItErasesNothingAndTheCornerFillsWithTheStylesButtonFace) {
  EnsureApplication();
  TWinContainer Container(nullptr);
  Container.SetBounds(0, 0, 17, 17);
  // Answering 1 tells the sender that the background is dealt with, so nothing is erased.
  EXPECT_EQ(Container.Perform(win::WM_ERASEBKGND, 0, 0), 1);
  // The container already exists when the style changes, so it has to use the active style's
  // colour when it paints. The expected colour is also read while this scope holds.
  TStyleScope Style("Onyx Blue");
  Container.SetCorner(true);
  const QImage Shot = Container.Widget()->grab().toImage();
  const TColor Face = ColorToRGB(StyleServices()->GetSystemColor(clBtnFace));
  EXPECT_EQ(gfx::ColorOfPixel(Shot.pixel(8, 8)), Face);
}

namespace {

// Records what it is asked and answers mrRetry, so the test can tell that both the arguments and
// the result passed through it. The starting values differ from those the test passes, so a field
// left unset would show.
class TDialogDouble final : public TTestDialogService {
 public:
  int MessageDialog(const QString& aText, TMsgDlgType aType, TMsgDlgButtons aButtons, int aHelpContext) override {
    Text = aText;
    Type = aType;
    Buttons = aButtons;
    HelpContext = aHelpContext;
    return mrRetry;
  }
  QString Text;
  TMsgDlgType Type = TMsgDlgType::mtInformation;
  TMsgDlgButtons Buttons = 0;
  int HelpContext = 0;
};

}  // namespace

TEST(MessageDlg, GoesThroughTheDialogServiceAndWithoutOneShowsNothing) {
  EnsureApplication();
  // The service is shared by the whole process, so it is kept here and put back at the end for
  // later tests.
  const std::shared_ptr<IDialogService> Before = DialogService();
  auto Double = std::make_shared<TDialogDouble>();
  SetDialogService(Double);
  EXPECT_EQ(MessageDlg(QStringLiteral("Go on?"), TMsgDlgType::mtWarning, mbRetry | mbCancel, 12), mrRetry);
  EXPECT_EQ(Double->Text, QStringLiteral("Go on?"));
  EXPECT_EQ(Double->Type, TMsgDlgType::mtWarning);
  EXPECT_EQ(Double->Buttons, static_cast<TMsgDlgButtons>(mbRetry | mbCancel));
  EXPECT_EQ(Double->HelpContext, 12);
  SetDialogService(nullptr);
  // With no service installed the call returns mrNone at once and does not wait for an answer.
  EXPECT_EQ(MessageDlg(QStringLiteral("Go on?"), TMsgDlgType::mtWarning, mbOK, 0), mrNone);
  SetDialogService(Before);
}
