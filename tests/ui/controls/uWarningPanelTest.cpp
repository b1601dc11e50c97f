/*
 * Checks a warning bar made of a title panel, a message panel with labels and links, and a button
 * panel. The child controls exist only after AfterCreation, so the tests call it first unless they
 * look at the state before it. Clicks on the links run through one shared handler that picks the
 * event by the label's tag, and the events name the bar as their sender. The last test works
 * without the fixture, because it needs an image library filled from a temporary folder before a
 * bar is created.
 */
#include "ui/controls/uWarningPanel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <functional>

#include "foundation/uFileNames.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"
#include "support/TestSystemFolders.h"
#include "ui/controls/RecordingStyleServices.h"
#include "ui/controls/uImgLibrary.h"

namespace {

class WarningPanel : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication().DialogService().SetPixelsPerInch(96);
    Style = std::make_shared<TRecordingStyleServices>();
    SetStyleServices(Style);
    // Created after the style services are in place, and left without its children so that each
    // test decides when to call AfterCreation.
    Bar = TComponent::Create<TWarningPanel>();
    Bar->SetBounds(0, 0, 400, 260);
  }
  void TearDown() override {
    // The bar goes while the style services are still set. The cursor is reset because it belongs
    // to the whole program and would carry over into the next test.
    Bar.reset();
    SetScreenCursor(crDefault);
    SetStyleServices(nullptr);
  }

  // A left click as Qt delivers it: press and release inside the widget.
  static void ClickOn(TWinControl& aControl) {
    QWidget* W = aControl.Widget();
    const QPointF At(2, 2);
    QMouseEvent Press(QEvent::MouseButtonPress, At, W->mapToGlobal(At), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The release names the left button as its cause but reports no button as held, which is the
    // state once the button is up.
    QMouseEvent Release(QEvent::MouseButtonRelease, At, W->mapToGlobal(At), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(W, &Press);
    QCoreApplication::sendEvent(W, &Release);
  }

  std::shared_ptr<TRecordingStyleServices> Style;
  std::unique_ptr<TWarningPanel> Bar;
};

struct TTextProperty {
  const char* Name;
  std::function<QString(const TWarningPanel&)> Get;
  std::function<void(TWarningPanel&, const QString&)> Set;
};

// Each setter is paired with its getter, so one loop can check them all. The names also go into
// the test texts, which makes each text different and shows up a setter that writes to the wrong
// control.
const TTextProperty kTextProperties[] = {
    {"Title", &TWarningPanel::Title, &TWarningPanel::SetTitle},
    {"MessageText1", &TWarningPanel::MessageText1, &TWarningPanel::SetMessageText1},
    {"MessageText2", &TWarningPanel::MessageText2, &TWarningPanel::SetMessageText2},
    {"LinkText1", &TWarningPanel::LinkText1, &TWarningPanel::SetLinkText1},
    {"LinkText2", &TWarningPanel::LinkText2, &TWarningPanel::SetLinkText2},
    {"LinkText3", &TWarningPanel::LinkText3, &TWarningPanel::SetLinkText3},
    {"Footer", &TWarningPanel::Footer, &TWarningPanel::SetFooter},
    {"IgnoreText", &TWarningPanel::IgnoreText, &TWarningPanel::SetIgnoreText},
    {"CloseText", &TWarningPanel::CloseText, &TWarningPanel::SetCloseText},
};

}  // namespace

TEST_F(WarningPanel, TextsAreNoOpsBeforeTheChildrenExistAndReachThemAfter) {
  for (const TTextProperty& Property : kTextProperties) {
    SCOPED_TRACE(Property.Name);
    Property.Set(*Bar, QStringLiteral("early"));
    // Before the children exist the getter gives an empty text and the setter drops its value;
    // neither may reach for a label that is not there.
    EXPECT_EQ(Property.Get(*Bar), QString());
  }
  EXPECT_EQ(Bar->ImageBitmap(), nullptr);
  Bar->AfterCreation();
  for (const TTextProperty& Property : kTextProperties) {
    SCOPED_TRACE(Property.Name);
    EXPECT_EQ(Property.Get(*Bar), QString()) << "the early write did not stick anywhere";
    const QString Text = QStringLiteral("Text of ") + QLatin1String(Property.Name);
    Property.Set(*Bar, Text);
    EXPECT_EQ(Property.Get(*Bar), Text);
  }
  // Reads three of the texts from the controls themselves, so a property that only remembered its
  // value would not pass. The footer is the label with number 4.
  EXPECT_EQ(Bar->TitlePanel()->Caption(), QStringLiteral("Text of Title"));
  EXPECT_EQ(Bar->CloseButton()->Caption(), QStringLiteral("Text of CloseText"));
  EXPECT_EQ(Bar->LinkLabel(4)->Caption(), QStringLiteral("Text of Footer"));
}

TEST_F(WarningPanel, ChildrenAreLaidOutAsBlocksOfTitleMessageAndButtons) {
  Bar->AfterCreation();
  // Title and buttons are 40 high each and the message panel gets what is left of the 260: rows 40
  // to 220. Right and bottom are the first column and row outside here.
  EXPECT_EQ(Bar->TitlePanel()->BoundsRect(), (TRect{0, 0, 400, 40}));
  EXPECT_EQ(Bar->ButtonPanel()->BoundsRect(), (TRect{0, 220, 400, 260}));
  EXPECT_EQ(Bar->MessagePanel()->BoundsRect(), (TRect{0, 40, 400, 220}));
  for (TPanel* Panel : {Bar->TitlePanel(), Bar->MessagePanel(), Bar->ButtonPanel()}) {
    EXPECT_EQ(Panel->Color(), clRed);
    EXPECT_TRUE(Panel->DoubleBuffered());
    EXPECT_FALSE(Panel->TabStop());
  }
  EXPECT_TRUE(Bar->TitlePanel()->ShowCaption());
  EXPECT_FALSE(Bar->MessagePanel()->ShowCaption());
  EXPECT_EQ(Bar->TitlePanel()->Font().Height(), -19);
  EXPECT_EQ(Bar->TitlePanel()->Font().Style(), static_cast<TFontStyles>(fsBold));
  EXPECT_EQ(Bar->TitlePanel()->Font().Color(), clWhite);

  // The first message line is docked to the top inside the padding; the footer
  // to the bottom.
  EXPECT_EQ(Bar->MessageLabel1()->BoundsRect(), (TRect{50, 10, 350, 73}));
  const TLabel* Footer = Bar->LinkLabel(4);
  EXPECT_EQ(Footer->Left(), 50);
  // The footer ends at 180, the height of the message panel, so there is no padding below it.
  EXPECT_EQ(Footer->Top() + Footer->Height(), 180);
  EXPECT_EQ(Bar->WarningImage()->BoundsRect(), (TRect{0, 0, 32, 40}));
  for (int Tag = 1; Tag <= 4; ++Tag) {
    SCOPED_TRACE(Tag);
    EXPECT_EQ(Bar->LinkLabel(Tag)->Tag(), Tag);
    EXPECT_EQ(Bar->LinkLabel(Tag)->Font().Style(), static_cast<TFontStyles>(fsUnderline));
    EXPECT_EQ(Bar->LinkLabel(Tag)->Font().Color(), clWhite);
  }
  // Close comes first in the tab order although the ignore button stands to its left.
  EXPECT_EQ(Bar->CloseButton()->TabOrder(), 0);
  EXPECT_EQ(Bar->IgnoreButton()->TabOrder(), 1);
  EXPECT_EQ(Bar->CloseButton()->Owner(), Bar->ButtonPanel());
}

TEST_F(WarningPanel, ButtonsStandCentredIgnoreFirstWithAGapOfOneButton) {
  Bar->AfterCreation();
  struct TRow {
    int PanelWidth;
    int IgnoreLeft;
    int CloseLeft;
  };
  // Two buttons of 89 and a gap of the same width make 267. The ignore button starts at (width -
  // 267) / 2 and the close button 178 further right: for 400 that is 133 / 2 = 66 and 244. For 200
  // it is -67 / 2 = -33, so the ignore button is cut off at the left edge.
  const TRow Rows[] = {
      {400, 66, 244},
      {267, 0, 178},
      {300, 16, 194},
      {200, -33, 145},  // narrower than the three widths: division toward zero
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.PanelWidth);
    // The same bar is resized for each row, so the buttons must be placed anew on a change of
    // width and not only at creation.
    Bar->SetWidth(Row.PanelWidth);
    EXPECT_EQ(Bar->ButtonPanel()->Width(), Row.PanelWidth);
    EXPECT_EQ(Bar->IgnoreButton()->Left(), Row.IgnoreLeft);
    EXPECT_EQ(Bar->CloseButton()->Left(), Row.CloseLeft);
    EXPECT_EQ(Bar->IgnoreButton()->Width(), 89);
  }
}

TEST_F(WarningPanel, ClicksReachTheirEventsWithTheBarAsSender) {
  Bar->AfterCreation();
  std::vector<std::pair<QString, TObject*>> Calls;
  const auto Record = [&](const char* aName) {
    // The name is copied into the handler, while the list is held by reference and has to outlive
    // the clicks.
    return [&Calls, aName](TObject* Sender) { Calls.emplace_back(QLatin1String(aName), Sender); };
  };
  Bar->OnLink1Click = Record("link1");
  Bar->OnLink3Click = Record("link3");
  Bar->OnFooterClick = Record("footer");
  Bar->OnCloseClick = Record("close");
  Bar->OnIgnoreClick = Record("ignore");

  struct TRow {
    const char* Name;
    TWinControl* Target;
    const char* Expected;  // nullptr: no event
  };
  const TRow Rows[] = {
      {"link 1", Bar->LinkLabel(1), "link1"},
      {"link 2 without a handler", Bar->LinkLabel(2), nullptr},
      {"link 3", Bar->LinkLabel(3), "link3"},
      {"footer", Bar->LinkLabel(4), "footer"},
      {"close button", Bar->CloseButton(), "close"},
      {"ignore button", Bar->IgnoreButton(), "ignore"},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    Calls.clear();
    ClickOn(*Row.Target);
    if (Row.Expected == nullptr) {
      EXPECT_TRUE(Calls.empty());
      continue;
    }
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].first, QLatin1String(Row.Expected));
    EXPECT_EQ(Calls[0].second, Bar.get());
  }

  // The shared link handler ignores senders that are not labels and tags it
  // does not know.
  Calls.clear();
  // Calls the handler directly with a button as sender, which a real click on a label would not
  // do. The close event has a recorder too, so it would show if it were raised by mistake.
  Bar->LinkLabel(1)->OnClick(Bar->CloseButton());
  // The handler goes by the tag, so with 9 the same label that raised link1 before now raises
  // nothing. Changing a label's tag cuts it off from its event.
  Bar->LinkLabel(1)->SetTag(9);
  ClickOn(*Bar->LinkLabel(1));
  EXPECT_TRUE(Calls.empty());
}

TEST_F(WarningPanel, HoveringALinkSetsTheCursorOfTheWholeProgram) {
  Bar->AfterCreation();
  QWidget* Link = Bar->LinkLabel(2)->Widget();
  QEnterEvent Enter(QPointF(1, 1), QPointF(1, 1), Link->mapToGlobal(QPointF(1, 1)));
  QCoreApplication::sendEvent(Link, &Enter);
  EXPECT_EQ(ScreenCursor(), crHandPoint);
  // Qt's override cursor applies to the whole application and is null when none is set. The null
  // after leaving shows that the cursor was taken back and not just replaced by an arrow.
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
  QEvent Leave(QEvent::Leave);
  QCoreApplication::sendEvent(Link, &Leave);
  EXPECT_EQ(ScreenCursor(), crDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WarningPanel, ImageBitmapTakesACopyAndItsSize) {
  Bar->AfterCreation();
  TBitmap Picture;
  Picture.SetPixelFormat(pf32bit);
  Picture.SetSize(24, 20);
  Picture.Canvas().Brush().Color = gfx::RGB(1, 2, 250);
  Picture.Canvas().FillRect(TRect{0, 0, 24, 20});
  Bar->SetImageBitmap(&Picture);
  // Null is ignored and does not clear the picture; the checks below still find the 24 by 20
  // bitmap.
  Bar->SetImageBitmap(nullptr);

  TBitmap* Shown = Bar->ImageBitmap();
  ASSERT_NE(Shown, nullptr);
  // The bar keeps its own bitmap, so the caller may free or change Picture afterwards. The image
  // control takes on the picture's width of 24.
  EXPECT_NE(Shown, &Picture);
  EXPECT_EQ(Shown->Width(), 24);
  EXPECT_EQ(Shown->Height(), 20);
  EXPECT_EQ(Bar->WarningImage()->Width(), 24);
  EXPECT_EQ(gfx::ColorOfPixel(Shown->ScanLine(10)[5]), gfx::RGB(1, 2, 250));
}

TEST_F(WarningPanel, FocusGoesToTheCloseButtonOnlyWhenItCanTakeIt) {
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 420, 300);
  Bar->SetParent(Form.get());
  Bar->SetFocusedComponent();  // no children yet: nothing happens
  Bar->AfterCreation();
  Form->Show();
  Form->Widget()->activateWindow();
  // A disabled button cannot take the focus, and the call must then leave things as they are.
  Bar->CloseButton()->SetEnabled(false);
  Bar->SetFocusedComponent();
  EXPECT_FALSE(Bar->CloseButton()->Focused());
  Bar->CloseButton()->SetEnabled(true);
  Bar->SetFocusedComponent();
  // The window has to be active before the button reports the focus, so this waits for the event
  // loop.
  EXPECT_TRUE(RunQtUntil([&] { return Bar->CloseButton()->Focused(); }, 2000));
  // Form is a local and is destroyed at the end of this test, before TearDown frees the bar, so
  // the bar is taken off it first.
  Bar->SetParent(nullptr);
}

TEST(WarningPanelIcon, IconThirtyTwoIsLoadedOverTheTitleColourUnlessTheStyleGivesOne) {
  EnsureApplication().DialogService().SetPixelsPerInch(96);
  TTempSystemFolders Root;
  ASSERT_TRUE(Root.IsValid());
  // The reader gives empty data for every resource, so the icon can only come from the file
  // written below.
  SetResourceReader([](const QString&) { return QByteArray(); });
  // Created after the temporary folders and the reader are set up. The path it then gives for size
  // 32 is where the test has to put its file, and the folder may not exist yet.
  CreateGlobalImgLibrary();
  const QString IconFile = GlobalImgLibrary->PNGImagePath(32, true);
  ASSERT_TRUE(QDir().mkpath(QFileInfo(IconFile).path()));
  QImage Icon(32, 32, QImage::Format_ARGB32);
  Icon.fill(Qt::transparent);
  // Only the middle 16 by 16 pixels, 8 to 23, are opaque. Pixel (0, 0) of the result therefore
  // shows the background colour and pixel (16, 16) the icon.
  for (int Y = 8; Y < 24; ++Y)
    for (int X = 8; X < 24; ++X) Icon.setPixel(X, Y, qRgb(255, 200, 0));
  ASSERT_TRUE(Icon.save(IconFile, "PNG"));

  auto Style = std::make_shared<TRecordingStyleServices>();
  SetStyleServices(Style);
  struct TRow {
    const char* Name;
    bool TryUseThemes;
    bool StyleGivesColour;
    TColor Expected;
  };
  const TRow Rows[] = {
      {"no style colour: the title's red", true, false, clRed},
      {"the style's panel colour", true, true, gfx::RGB(30, 60, 90)},
      {"themes not tried", false, true, clRed},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    // The style object is shared by the rows, so a colour left from the row before has to be
    // removed.
    Style->FillColors.clear();
    if (Row.StyleGivesColour) Style->FillColors[QStringLiteral("tpPanelBackground")] = gfx::RGB(30, 60, 90);
    auto Bar = TComponent::Create<TWarningPanel>();
    // Set before AfterCreation, because the icon is loaded and laid over its background there.
    Bar->SetTryUseThemes(Row.TryUseThemes);
    Bar->SetBounds(0, 0, 400, 260);
    Bar->AfterCreation();
    TBitmap* Shown = Bar->ImageBitmap();
    ASSERT_NE(Shown, nullptr);
    EXPECT_EQ(Shown->Width(), 32);
    EXPECT_EQ(Shown->Height(), 32);
    EXPECT_EQ(Shown->TransparentColor(), Row.Expected);
    EXPECT_EQ(gfx::ColorOfPixel(Shown->ScanLine(0)[0]), ColorToRGB(Row.Expected));
    EXPECT_EQ(gfx::ColorOfPixel(Shown->ScanLine(16)[16]), gfx::RGB(255, 200, 0));
  }
  // The bars are gone by now, as each one ended with its pass through the loop, so the globals
  // they used can be taken down.
  SetStyleServices(nullptr);
  DestroyGlobalImgLibrary();
  SetResourceReader(nullptr);
}
