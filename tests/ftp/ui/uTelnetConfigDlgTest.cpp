// Scripted runs of the Telnet settings dialog.
#include "ftp/ui/uTelnetConfigDlg.h"

#include <gtest/gtest.h>

#include "ControlsInsideTheirPage.h"
#include "DialogTestSupport.h"
#include "ui/controls/uColorComboBox.h"

namespace {

// The viewer holds the settings before and after the dialog. Scripts check and change the open
// dialog, while the tests read the viewer once Run has returned to see what was taken over.
class TelnetConfigDlg : public testing::Test {
 protected:
  void SetUp() override {
    // A fixed list of faces makes the font box's content independent of the fonts installed on the
    // machine.
    Service->FontFaces = QStringList{QStringLiteral("Aaa Sans"), QStringLiteral("DejaVu Sans"),
                                     QStringLiteral("DejaVu Sans Mono")};
    Viewer.FFontName = QStringLiteral("DejaVu Sans Mono");
    Viewer.FFontSize = 14;
    // This is a style code, not a list position. The two agree for italic (2), but underline is
    // position 3 with code 4, and strikethrough is position 4 with code 16.
    Viewer.FFontStyle = 2;
    Viewer.FFontColor = 0x000080;
    Viewer.FBackgroundColor = 0xFFFFFF;
    Viewer.FCacheSize = 160;
  }
  // Execute blocks until the dialog closes, so the runner must be in place first, and each script
  // has to end by closing the dialog. The result is true after OK and false after Cancel. A failed
  // ASSERT_NE leaves only the lambda, not the test.
  bool Run(const std::function<void(TTelnetConfigDlg&)>& aScript) {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Dialog = dynamic_cast<TTelnetConfigDlg*>(&aForm);
      ASSERT_NE(Dialog, nullptr);
      aScript(*Dialog);
    });
    return Viewer.Execute(nullptr, false, nullptr);
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TTelnetConfigDlgViewer Viewer;
};

TEST_F(TelnetConfigDlg, OpensOnGeneralWithTheStoredValues) {
  const bool Result = Run([](TTelnetConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.Caption(), QStringLiteral("Telnet configuration"));
    EXPECT_EQ(ControlsPastTheirPage(Dialog), "");
    EXPECT_EQ(Dialog.SelectedPageIndex(), 0);
    EXPECT_EQ(Dialog.CacheSizeCb->ItemCount(), 10);
    EXPECT_EQ(Dialog.CacheSizeCb->ItemText(Dialog.CacheSizeCb->ItemIndex()), QStringLiteral("160"));
    EXPECT_EQ(Dialog.FontNameCb->ItemText(Dialog.FontNameCb->ItemIndex()), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(Dialog.FontSizeEdt->Text(), QStringLiteral("14"));
    EXPECT_EQ(Dialog.FontStyleCb->Items(),
              (QStringList{"Normal", "Bold", "Italic", "Underline", "Strikethrough"}));
    EXPECT_EQ(Dialog.FontStyleCb->ItemIndex(), 2);
    // The mask keeps the low 24 bits, so only the colour value is compared and not what the top
    // byte may hold.
    EXPECT_EQ(static_cast<int>(Dialog.ForegroundColorCb->Selected()) & 0xFFFFFF, 0x000080);
    EXPECT_EQ(Dialog.FontExampleLbl->Caption(), QStringLiteral("Font example\r\nDejaVu Sans Mono 14"));
    // Strikethrough and underline store their codes.
    Dialog.FontStyleCb->SetItemIndex(4);
    // The select handler is called by hand after the position is set, standing in for a user's
    // choice. The handler is what turns the position into the stored code.
    Dialog.FontStyleCbSelect(Dialog.FontStyleCb);
    EXPECT_EQ(Dialog.FFontStyle, 16);
    Dialog.FontStyleCb->SetItemIndex(3);
    Dialog.FontStyleCbSelect(Dialog.FontStyleCb);
    EXPECT_EQ(Dialog.FFontStyle, 4);
    Dialog.CacheSizeCb->SetItemIndex(0);
    Dialog.CacheSizeCbSelect(Dialog.CacheSizeCb);
    Dialog.OKBtn->PerformClick();
  });
  EXPECT_TRUE(Result);
  // The last choice counts: 16 was stored first, then 4. The cache size of 40 belongs to the first
  // entry of its list.
  EXPECT_EQ(Viewer.FFontStyle, 4);
  EXPECT_EQ(Viewer.FCacheSize, 40);
  EXPECT_EQ(Viewer.FFontName, QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(Viewer.FFontSize, 14);
}

// The dialog shows 400, the first font and 150 in place of 130, "No Such Font" and 200. Pressing
// OK without touching anything must hand back the stored values, not the ones shown.
TEST_F(TelnetConfigDlg, ValuesTheListsCannotShowAreKeptAndCancelChangesNothing) {
  Viewer.FCacheSize = 130;
  Viewer.FFontName = QStringLiteral("No Such Font");
  Viewer.FFontSize = 200;
  const bool Kept = Run([](TTelnetConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.CacheSizeCb->ItemText(Dialog.CacheSizeCb->ItemIndex()), QStringLiteral("400"));
    EXPECT_EQ(Dialog.FontNameCb->ItemIndex(), 0);
    EXPECT_EQ(Dialog.FontSizeEdt->Text(), QStringLiteral("150"));
    Dialog.OKBtn->PerformClick();
  });
  EXPECT_TRUE(Kept);
  EXPECT_EQ(Viewer.FCacheSize, 130);
  EXPECT_EQ(Viewer.FFontName, QStringLiteral("No Such Font"));
  EXPECT_EQ(Viewer.FFontSize, 200);

  // The same viewer is used again, so the style is still 2 from SetUp. The dialog's own choice of
  // bold must not reach it on Cancel.
  const bool Cancelled = Run([](TTelnetConfigDlg& Dialog) {
    Dialog.FontStyleCb->SetItemIndex(1);
    Dialog.FontStyleCbSelect(Dialog.FontStyleCb);
    Dialog.CancelBtn->PerformClick();
  });
  EXPECT_FALSE(Cancelled);
  EXPECT_EQ(Viewer.FFontStyle, 2);
}

}  // namespace
