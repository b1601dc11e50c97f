// What the program asks of the desktop: the window in front, from any thread,
// registered clipboard formats, the drag threshold and the monitors.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <thread>

#include "platform/vcl/Desktop.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Screens.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/TrayIcon.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"

namespace {

// The number itself is left open: the first name may get any value from 0xC000 up. The same name
// in capitals must then give that value again, and another name a different one.
TEST(Desktop, ClipboardFormatsAreNumberedOncePerNameIgnoringCase) {
  const win::UINT Moz = RegisterClipboardFormat(QStringLiteral("text/x-moz-url"));
  EXPECT_GE(Moz, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormat(QStringLiteral("TEXT/X-MOZ-URL")), Moz);
  const win::UINT Other = RegisterClipboardFormat(QStringLiteral("UniformResourceLocatorW"));
  EXPECT_NE(Other, Moz);
  // A name without characters registers nothing and answers 0, which lies below 0xC000 and so
  // cannot be taken for a format.
  EXPECT_EQ(RegisterClipboardFormat(QString()), 0u);
}

TEST(Desktop, TheWindowInFrontIsKnownToOtherThreads) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(10, 10, 200, 100);
  Form->Show();
  Form->Widget()->activateWindow();
  // Activation arrives through Qt's event loop, so the test allows it up to 3000 ms and stops here
  // if it never comes.
  ASSERT_TRUE(RunQtUntil([&] { return GetForegroundWindow() == Form->Handle(); }, 3000));
  EXPECT_TRUE(ApplicationActive());
  win::HWND SeenElsewhere = 0;
  // Joining at once finishes the write to SeenElsewhere before it is read and keeps the captured
  // locals alive while the thread runs.
  std::thread([&] { SeenElsewhere = GetForegroundWindow(); }).join();
  EXPECT_EQ(SeenElsewhere, Form->Handle());

  // From here the override answers for the system: with no window in front the application counts
  // as inactive, although the form is still shown.
  SetForegroundWindowOverride([] { return win::HWND{0}; });
  EXPECT_FALSE(ApplicationActive());
  SetForegroundWindowOverride({});
}

TEST(Desktop, APostedCloseClosesAFormAsItsCloseBoxDoes) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  int Queries = 0;
  Form->OnCloseQuery = [&](TObject*, bool& aCanClose) {
    ++Queries;
    // Query 1 is refused (1 > 1 is false) and query 2 accepted, so one handler covers both
    // outcomes.
    aCanClose = Queries > 1;
  };
  Form->Show();
  // Posting only queues the message; the form hears it once ProcessMessages runs.
  win::PostMessage(Form->Handle(), win::WM_CLOSE, 0, 0);
  win::ProcessMessages();
  EXPECT_TRUE(Form->Visible());  // refused
  win::PostMessage(Form->Handle(), win::WM_CLOSE, 0, 0);
  win::ProcessMessages();
  EXPECT_FALSE(Form->Visible());
  EXPECT_EQ(Queries, 2);
}

TEST(Desktop, TheDragThresholdIsTheApplications) {
  EnsureApplication();
  // The threshold outlives this test, so the value found here is put back at the end.
  const int Before = DragThreshold();
  SetDragThreshold(15);
  EXPECT_EQ(DragThreshold(), 15);
  SetDragThreshold(0);  // ignored
  EXPECT_EQ(DragThreshold(), 15);
  SetDragThreshold(Before);
}

TEST(Screens, ThePrimaryMonitorComesFirstAndTestsMayReplaceThem) {
  EnsureApplication();
  const std::vector<TMonitorInfo> Real = Monitors();
  ASSERT_FALSE(Real.empty());
  EXPECT_TRUE(Real.front().Primary);
  SetMonitorsOverride(std::vector<TMonitorInfo>{{TRect{0, 0, 800, 600}, TRect{0, 0, 800, 560}, true}});
  EXPECT_EQ(PrimaryWorkArea(), (TRect{0, 0, 800, 560}));
  // An empty list means no monitors at all, while nullopt below ends the override and brings the
  // real ones back.
  SetMonitorsOverride(std::vector<TMonitorInfo>{});
  EXPECT_EQ(PrimaryWorkArea(), (TRect{0, 0, 0, 0}));
  SetMonitorsOverride(std::nullopt);
  EXPECT_EQ(Monitors().size(), Real.size());
}

TEST(TrayIcon, WithoutANotificationAreaTheIconKeepsItsStateAndShowsNothing) {
  EnsureApplication();
  auto Icon = TComponent::Create<TTrayIcon>();
  Icon->SetHint(QStringLiteral("Quillmere 3.3.0"));
  Icon->SetVisible(true);
  EXPECT_EQ(Icon->Hint(), QStringLiteral("Quillmere 3.3.0"));
  EXPECT_TRUE(Icon->Visible());
  EXPECT_FALSE(Icon->Shown());  // offscreen: no notification area
}

TEST(LabelLayout, AOneLineTextIsCentredBetweenTopAndBottom) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 120, 80);
  auto* Label = TComponent::CreateOwned<TLabel>(*Form);
  Label->SetParent(Form.get());
  // Without this the label could shrink to its text and leave no spare height for the layout to
  // act on.
  Label->SetAutoSize(false);
  Label->SetBounds(0, 0, 120, 60);
  Label->SetCaption(QStringLiteral("Middle"));
  Label->SetColor(clWhite);
  Label->SetParentColor(false);
  Label->Font().SetColor(clBlack);
  // Renders the label and gives the first and last rows with a pixel darker than 128, or -1 twice
  // if there is none. One dark pixel settles a row, hence the break.
  const auto DarkRows = [&] {
    const QImage Image = Label->Widget()->grab().toImage();
    int First = -1, Last = -1;
    for (int Y = 0; Y < Image.height(); ++Y)
      for (int X = 0; X < Image.width(); ++X)
        if (qGray(Image.pixel(X, Y)) < 128) {
          if (First < 0) First = Y;
          Last = Y;
          break;
        }
    return std::pair{First, Last};
  };
  const auto [TopFirst, TopLast] = DarkRows();
  Label->SetLayout(tlCenter);
  const auto [MidFirst, MidLast] = DarkRows();
  EXPECT_LT(TopFirst, 10);
  EXPECT_GT(MidFirst, TopFirst + 10);
  // The label is 60 high, so its middle is row 30; the 4 rows of tolerance allow for where the
  // font places its letters.
  EXPECT_NEAR((MidFirst + MidLast) / 2, 30, 4);
}

}  // namespace
