/*
 * Checks the dialog service that EnsureApplication sets up: system metrics and fonts scaled to the
 * screen's pixels per inch, and message boxes built on Qt. The resolution is shared by the whole
 * process, so a scope object changes it and puts it back. A message box blocks its caller, so each
 * test first sets a timer whose callback inspects the box and presses a button from inside the
 * box's own event loop.
 */
#include "platform/vcl/QtDialogService.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "foundation/uDisplayMetrics.h"
#include "platform/gfx/Font.h"
#include "platform/vcl/StyleServices.h"
#include "platform/vcl/VclTypes.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

// Puts the screen back at 96 pixels per inch after a test.
struct TPpiScope {
  explicit TPpiScope(int aValue) { EnsureApplication().DialogService().SetPixelsPerInch(aValue); }
  // Runs on every way out of the scope, so a failed ASSERT cannot leave later tests at another
  // resolution.
  ~TPpiScope() { EnsureApplication().DialogService().SetPixelsPerInch(96); }
};

}  // namespace

TEST(QtDialogService, InstalledWithStylesAndScalesBySettablePixelsPerInch) {
  EnsureApplication();
  EXPECT_TRUE(AreStylesEnabled());
  EXPECT_TRUE(IsSystemStyleActive());
  struct TRow {
    int Ppi;
    int ScrollBar;
    int MenuCheck;
  };
  // 144 is one and a half times 96, and halves round up: 17 becomes 25.5 and so 26, 15 becomes
  // 22.5 and so 23.
  for (const TRow Row : {TRow{96, 17, 15}, TRow{144, 26, 23}}) {
    SCOPED_TRACE(Row.Ppi);
    const TPpiScope Ppi(Row.Ppi);
    EXPECT_EQ(GetScreenPixelsPerInch(), Row.Ppi);
    EXPECT_EQ(DialogService()->SystemMetric(SM_CXVSCROLL), Row.ScrollBar);
    EXPECT_EQ(DialogService()->SystemMetric(SM_CXMENUCHECK), Row.MenuCheck);
    TSize Size;
    GetScrollBarSize(Size);
    EXPECT_GT(Size.cx, 0);
    EXPECT_EQ(Size.cx, Size.cy);
  }
  // The largest window reaches past the desktop by its frame.
  EXPECT_GT(DialogService()->SystemMetric(win::SM_CXMAXTRACK), 0);
}

TEST(QtDialogService, MessageBoxStaysOnTopAndAnswersTheButtonPressed) {
  EnsureApplication();
  bool SawTopmost = false;
  // Must be set before the box opens, since MessageBox does not return until a button is pressed.
  QTimer::singleShot(20, [&] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(Box, nullptr);
    SawTopmost = Box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    EXPECT_EQ(Box->text(), QStringLiteral("Delete it?"));
    // Clicking closes the box, and only then does the waiting call below return its answer.
    Box->button(QMessageBox::No)->click();
  });
  const TMessageBoxResult Answer = DialogService()->MessageBox(0, QStringLiteral("Quillmere"),
                                                               QStringLiteral("Delete it?"),
                                                               TMessageBoxIcon::Question, TMessageBoxButtons::YesNo);
  EXPECT_EQ(Answer, TMessageBoxResult::No);
  EXPECT_TRUE(SawTopmost);
}

TEST(QtDialogService, NewFontsMeasureTheirPointsAtTheScreensPixelsPerInch) {
  EnsureApplication();
  {
    // The inner block ends the scope, so the second font is created at 96 again.
    const TPpiScope Ppi(144);
    TFont Font;
    EXPECT_EQ(Font.PixelsPerInch(), 144);
    Font.SetSize(8);
    // Points are 1/72 inch: 8 * 144 / 72 = 16. The sign follows the Windows rule that a negative
    // height means character height.
    EXPECT_EQ(Font.Height(), -16);
  }
  TFont Font;
  EXPECT_EQ(Font.PixelsPerInch(), 96);
  Font.SetSize(8);
  // 8 * 96 / 72 is about 10.67, which rounds to 11.
  EXPECT_EQ(Font.Height(), -11);
}

TEST(QtDialogService, TypedMessageBoxTakesItsCaptionButtonsAndIconFromTheType) {
  EnsureApplication();
  bool Seen = false;
  QTimer::singleShot(0, [&] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(Box, nullptr);
    Seen = true;
    EXPECT_EQ(Box->windowTitle(), QStringLiteral("Quillmere"));
    EXPECT_EQ(Box->text(), QStringLiteral("Try again?"));
    EXPECT_EQ(Box->icon(), QMessageBox::Warning);
    EXPECT_EQ(Box->standardButtons(), QMessageBox::Retry | QMessageBox::Cancel);
    Box->button(QMessageBox::Retry)->click();
  });
  // Retry and Cancel (5) with the exclamation icon (0x30): the answer is Retry's id.
  EXPECT_EQ(DialogService()->TypedMessageBox(0, QStringLiteral("Try again?"), QStringLiteral("Quillmere"), 0x35), 4);
  // Proves that the callback got past its null check and that its expectations really ran.
  EXPECT_TRUE(Seen);
}
