// The chat settings dialog through its viewer: Cancel keeps the record, a font
// choice keeps the set's colour, the away message is kept when confirmed by
// OK or by Enter, colours come from their boxes.
#include "irc/ui/uChatConfigDlg.h"

#include <gtest/gtest.h>

#include "ChatServiceObject.h"
#include "ControlsInsideTheirPage.h"
#include "DialogTestSupport.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/tabs/uGenericTabHeader.h"

namespace {

// Drives the chat settings dialog the way a user would and checks what lands in the viewer's
// record. Run opens the dialog through Viewer.Execute, and the runner hands the form to a callback
// that fills fields and presses buttons. The callback works on the dialog's own IRCConfig, while
// the checks after Run read Viewer.IRCConfig, so they show whether the edits were handed back.
// SetUp gives that record known values beforehand.
class ChatConfigDlg : public testing::Test {
 protected:
  // Runs the dialog with aPlay; the viewer's answer.
  bool Run(const std::function<void(TChatConfigDlg&)>& aPlay) {
    // The runner has to exist before Execute and outlive it. A failed ASSERT in here leaves only
    // the lambda, so aPlay is not called on a form of another type.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Dialog = dynamic_cast<TChatConfigDlg*>(&aForm);
      ASSERT_NE(Dialog, nullptr);
      aPlay(*Dialog);
    });
    return Viewer.Execute(nullptr, nullptr);
  }
  void SetUp() override {
    Viewer.IRCConfig.Nickname = {QStringLiteral("Tahoma"), 9, 0, 0x000000};
    Viewer.IRCConfig.Comment = {QStringLiteral("Tahoma"), 9, 0, 0x808080};
    // Style 2 differs from the plain 0 of the other two sets, so a test can see a plain font
    // choice replace it.
    Viewer.IRCConfig.OtherText = {QStringLiteral("Tahoma"), 9, 2, 0xC0C0C0};
    Viewer.IRCConfig.BkgColor = 0xFFFFFF;
    Viewer.IRCConfig.AddLine = false;
    Viewer.IRCConfig.AwayMessage = QStringLiteral("I'm away!");
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TChatConfigDlgViewer Viewer;
};

TEST_F(ChatConfigDlg, CancelKeepsEverything) {
  EXPECT_FALSE(Run([](TChatConfigDlg& aDialog) {
    aDialog.SetFontChooser([](TWinControl*, const QFont&) { return std::optional<QFont>(QFont("Courier", 20)); });
    aDialog.ChooseFont(aDialog.IRCConfig.Nickname);
    aDialog.AwayMessageEdt->SetText(QStringLiteral("gone"));
    // Called by hand, so Cancel is tried after the edit's exit handler has run, not just with
    // unread text in the edit.
    aDialog.AwayMessageEdtExit();
    aDialog.CancelBtn->PerformClick();
  }));
  EXPECT_EQ(Viewer.IRCConfig.Nickname.FontName, QStringLiteral("Tahoma"));
  EXPECT_EQ(Viewer.IRCConfig.AwayMessage, QStringLiteral("I'm away!"));
}

TEST_F(ChatConfigDlg, OkTakesFontsColoursAndTheAwayMessage) {
  EXPECT_TRUE(Run([](TChatConfigDlg& aDialog) {
    EXPECT_EQ(ControlsPastTheirPage(aDialog), "");
    // The fields show the record.
    EXPECT_EQ(aDialog.AwayMessageEdt->Text(), QStringLiteral("I'm away!"));
    EXPECT_FALSE(aDialog.AddLineChk->Checked());
    QFont Bold("Courier", 14);
    Bold.setBold(true);
    // Bold is captured by value and the chooser also checks its start font: it must be offered the
    // Tahoma of the record, not a default.
    aDialog.SetFontChooser([Bold](TWinControl*, const QFont& aStart) {
      EXPECT_EQ(aStart.family(), QStringLiteral("Tahoma"));
      return std::optional<QFont>(Bold);
    });
    aDialog.ChooseFont(aDialog.IRCConfig.Comment);
    aDialog.CommentsColorCb->SetSelected(0x0000FF);
    // The handler is called explicitly after the selection is set in code, standing in for a
    // user's pick.
    aDialog.CommentsColorCb->OnSelect(aDialog.CommentsColorCb);
    aDialog.AddLineChk->SetChecked(true);
    aDialog.AddLineChk->OnClick(aDialog.AddLineChk);
    // Typed and confirmed by clicking OK, the edit still focused.
    aDialog.AwayMessageEdt->SetText(QStringLiteral("back at five"));
    aDialog.OKBtn->PerformClick();
  }));
  EXPECT_EQ(Viewer.IRCConfig.Comment.FontName, QStringLiteral("Courier"));
  EXPECT_EQ(Viewer.IRCConfig.Comment.FontSize, 14);
  // Bold alone gives style 1; the set began at 0.
  EXPECT_EQ(Viewer.IRCConfig.Comment.FontStyle, 1);
  EXPECT_EQ(Viewer.IRCConfig.Comment.Color, TColor(0x0000FF));
  // Only the comment colour was picked, so the nickname set must still have its black.
  EXPECT_EQ(Viewer.IRCConfig.Nickname.Color, TColor(0x000000));
  EXPECT_TRUE(Viewer.IRCConfig.AddLine);
  EXPECT_EQ(Viewer.IRCConfig.AwayMessage, QStringLiteral("back at five"));
}

TEST_F(ChatConfigDlg, AFontChoiceKeepsTheColourAndEnterKeepsTheAwayMessage) {
  EXPECT_TRUE(Run([](TChatConfigDlg& aDialog) {
    aDialog.SetFontChooser([](TWinControl*, const QFont&) { return std::optional<QFont>(QFont("Courier", 11)); });
    aDialog.ChooseFont(aDialog.IRCConfig.OtherText);
    // An empty optional is a chooser that was cancelled; the nickname font must then stay Tahoma.
    aDialog.SetFontChooser([](TWinControl*, const QFont&) { return std::optional<QFont>(); });
    aDialog.ChooseFont(aDialog.IRCConfig.Nickname);
    aDialog.AwayMessageEdt->SetText(QStringLiteral("lunch"));
    QChar Enter(13);
    aDialog.AwayMessageEdtKeyPress(Enter);
    // The key is passed by reference, and the handler sets it to null to swallow the Enter.
    EXPECT_TRUE(Enter.isNull());
    // The dialog's record is emptied after the first Enter, so the final "lunch" has to be written
    // again by what follows.
    aDialog.IRCConfig.AwayMessage.clear();
    aDialog.AwayMessageEdt->SetText(QStringLiteral("lunch"));
    QChar Again(13);
    aDialog.AwayMessageEdtKeyPress(Again);
    aDialog.OKBtnClick();
    aDialog.Close();
  }));
  EXPECT_EQ(Viewer.IRCConfig.OtherText.FontName, QStringLiteral("Courier"));
  // The chosen font is plain, so style 2 becomes 0. A QFont carries no colour, which is why
  // 0xC0C0C0 has to survive the choice.
  EXPECT_EQ(Viewer.IRCConfig.OtherText.FontStyle, 0);
  EXPECT_EQ(Viewer.IRCConfig.OtherText.Color, TColor(0xC0C0C0));
  EXPECT_EQ(Viewer.IRCConfig.Nickname.FontName, QStringLiteral("Tahoma"));
  EXPECT_EQ(Viewer.IRCConfig.AwayMessage, QStringLiteral("lunch"));
}

}  // namespace

namespace {

// The integrity check against a service object whose IRC bookmarks database
// thread keeps a temporary ircbookmarks.db.
class ChatConfigDlgCheck : public ChatConfigDlg {
 protected:
  // The base SetUp fills the record first; if the service object fails to start, the fatal
  // assertion keeps the test body from running.
  void SetUp() override {
    ChatConfigDlg::SetUp();
    ASSERT_TRUE(ServiceObject.Start(*Main.Form, true));
  }

  // As a member of the derived class it is destroyed before Main, whose form it was started on.
  TChatServiceObject ServiceObject;
};

TEST_F(ChatConfigDlgCheck, WhileTheCheckRunsTheDialogIsDisabledUntilItsAnswer) {
  // Sets up its own runner because Run passes null for the service object, and this check needs a
  // real one.
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto* Dialog = dynamic_cast<TChatConfigDlg*>(&aForm);
    ASSERT_NE(Dialog, nullptr);
    Dialog->CheckBtn->PerformClick();
    EXPECT_FALSE(Dialog->GenericTabHeader1->Enabled());
    EXPECT_FALSE(Dialog->GenericTabBody1->Enabled());
    EXPECT_FALSE(Dialog->ButtonPnl->Enabled()) << "OK and Cancel";
    // The database thread answers the dialog's window.
    ASSERT_TRUE(RunQtUntil([&] { return Dialog->ButtonPnl->Enabled(); }, 20000));
    EXPECT_TRUE(Dialog->GenericTabHeader1->Enabled());
    EXPECT_TRUE(Dialog->GenericTabBody1->Enabled());
    // The box must already be there when the buttons come back, so the count is taken before
    // Cancel.
    ASSERT_EQ(Service->Boxes.size(), 1u) << "the answer came with its box";
    Dialog->CancelBtn->PerformClick();
  });
  EXPECT_FALSE(Viewer.Execute(nullptr, ServiceObject.Get()));
  // Counted again after closing, which shows that Cancel added no box, and guards the index below.
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("The database integrity check was successful."));
}

}  // namespace
