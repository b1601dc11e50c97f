// The IRC connect dialog run offscreen by script: when OK may be pressed, what the
// close query refuses, what Enter and Escape do, and which profile comes back.
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QWidget>

#include "bookmarks/BookmarkProfileDumps.h"
#include "bookmarks/ConnectDialogTestSupport.h"
#include "bookmarks/ui/uIRCConnectFrm.h"
#include "i18n/uTranslations.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

// Checks the dialog by opening it through its viewer and running a script on the live form. The
// profile in Viewer.ConnectionInfo() fills the controls when a bookmark is edited, and OK copies
// them back before the close query decides, so even a refused OK changes the profile. Cancel
// copies nothing. The viewer is kept for the whole test, so a second Run opens with whatever the
// first one left behind.
class IRCConnectDialog : public ConnectDialogTest<TIRCConnectFrm, TIRCConnectFrmViewer> {
 protected:
  bool Run(bool aEditing, bool aShowName, const std::function<void(TIRCConnectFrm&)>& aScript) {
    return RunScript([&] { return Viewer.Execute(Main.Form.get(), aEditing, aShowName); }, aScript);
  }
  // Setting the text from code does not move the focus, so the exit handler is run by hand with
  // the edit as its sender. It is called without a check and fits only edits that have such a
  // handler.
  static void SetAndLeave(TEdit& aEdit, const QString& aText) {
    aEdit.SetText(aText);
    aEdit.OnExit(&aEdit);
  }
};

TEST_F(IRCConnectDialog, OkFollowsTheRequiredFields) {
  FillServer(Viewer.ConnectionInfo(), 1);
  // FillServer's nicknames are replaced by valid ones, so that OK starts out enabled and a later
  // change can be put down to the case being tried.
  Viewer.ConnectionInfo().SetNickname(QStringLiteral("Quill"));
  Viewer.ConnectionInfo().SetAltNickname(QStringLiteral("Quill_"));
  Viewer.ConnectionInfo().SetName(QStringLiteral("Saved server"));
  struct TCase {
    const char* Name;
    const char* Host;
    const char* Real;
    const char* Nick;
    const char* Alt;
    bool Ok;
  };
  // Apart from the first row, the refused cases break one requirement at a time. A nickname may
  // not start with a digit or a hyphen, though "a-9" shows that both are accepted later on;
  // brackets, backtick, caret, braces and bar are allowed even at the start, while a space or an
  // empty text is not.
  const TCase Cases[] = {
      {"n", "irc.example.net", "Real", "Quill", "Quill_", true},
      {"n", "", "Real", "Quill", "Quill_", false},
      {"n", "irc.example.net", "", "Quill", "Quill_", false},
      {"", "irc.example.net", "Real", "Quill", "Quill_", false},  // the name row is shown
      {"n", "irc.example.net", "Real", "4Quill", "Quill_", false},
      {"n", "irc.example.net", "Real", "Quill", "-Quill", false},
      {"n", "irc.example.net", "Real", "[Q]`^{|}", "a-9", true},
      {"n", "irc.example.net", "Real", "Quill", "", false},
      {"n", "irc.example.net", "Real", "Qu ill", "Quill_", false},
  };
  Run(true, true, [&](TIRCConnectFrm& Dialog) {
    EXPECT_EQ(Dialog.Caption(), QStringLiteral("IRC bookmark"));
    EXPECT_TRUE(Dialog.NamePnl->Visible());
    EXPECT_TRUE(Dialog.OkBtn->Enabled());
    for (const TCase& Case : Cases) {
      SCOPED_TRACE(std::string(Case.Name) + "/" + Case.Host + "/" + Case.Real + "/" + Case.Nick + "/" + Case.Alt);
      // All five edits are written in every round, so no case inherits a value from the one before
      // it.
      SetAndLeave(*Dialog.NameEdt, QString::fromUtf8(Case.Name));
      SetAndLeave(*Dialog.HostEdt, QString::fromUtf8(Case.Host));
      SetAndLeave(*Dialog.RealnameEdt, QString::fromUtf8(Case.Real));
      SetAndLeave(*Dialog.NicknameEdt, QString::fromUtf8(Case.Nick));
      SetAndLeave(*Dialog.AltNicknameEdt, QString::fromUtf8(Case.Alt));
      EXPECT_EQ(Dialog.OkBtn->Enabled(), Case.Ok);
    }
  });
  // Without the name row an empty name does not count.
  Run(true, false, [&](TIRCConnectFrm& Dialog) {
    EXPECT_EQ(Dialog.Caption(), QStringLiteral("Connect"));
    EXPECT_FALSE(Dialog.NamePnl->Visible());
    // The form must shrink when the name row is hidden instead of leaving a gap.
    EXPECT_LT(Dialog.Height(), 290);
    SetAndLeave(*Dialog.NameEdt, QString());
    EXPECT_TRUE(Dialog.OkBtn->Enabled());
  });
}

TEST_F(IRCConnectDialog, EnterAndEscapeAndTheCloseQuery) {
  FillServer(Viewer.ConnectionInfo(), 2);
  Viewer.ConnectionInfo().SetNickname(QStringLiteral("Quill"));
  Viewer.ConnectionInfo().SetAltNickname(QStringLiteral("Quill_"));
  Viewer.ConnectionInfo().SetName(QStringLiteral("Saved server"));
  // Kept aside because the refused OK below writes the empty host into the profile, and the second
  // run needs the original to repair it.
  const QString Host = Viewer.ConnectionInfo().Host();
  // An emptied host confirmed with Enter does not close; the text never gets the key.
  EXPECT_FALSE(Run(true, true, [&](TIRCConnectFrm& Dialog) {
    Dialog.HostEdt->SetText(QString());
    Dialog.HostEdt->SetFocus();
    PressKey(*Dialog.HostEdt, Qt::Key_Return, QStringLiteral("\r"));
    // After the Enter key the same refusal is provoked through the handler, which works whatever
    // the state of the button, so the close query itself must hold the form open.
    Dialog.OkBtnClick(nullptr);
    EXPECT_TRUE(Dialog.Visible());
    EXPECT_TRUE(Dialog.HostEdt->Text().isEmpty());
    Dialog.HostEdt->SetText(QStringLiteral("back"));
    // Escape ends the run as a cancel. The text "back" remains in the edit but is not copied, so
    // the profile still holds the empty host.
    PressKey(*Dialog.HostEdt, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(Dialog.HostEdt->Text(), QStringLiteral("back"));
  }));
  // Enter in an edit acts as OK.
  EXPECT_TRUE(Run(true, true, [&](TIRCConnectFrm& Dialog) {
    // The refused close above had already copied the emptied host.
    EXPECT_FALSE(Dialog.OkBtn->Enabled());
    // Restoring the host enables OK again; without it the Enter key below would be refused like
    // the one in the first run.
    SetAndLeave(*Dialog.HostEdt, Host);
    EXPECT_TRUE(Dialog.OkBtn->Enabled());
    Dialog.NicknameEdt->SetFocus();
    PressKey(*Dialog.NicknameEdt, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(Dialog.Visible());
  }));
  EXPECT_EQ(Viewer.ConnectionInfo().Nickname(), QStringLiteral("Quill"));
  // Equal to the saved text only because the second run stored it over the empty host.
  EXPECT_EQ(Viewer.ConnectionInfo().Host(), Host);
}

TEST_F(IRCConnectDialog, EveryFieldRoundTripsAndEncodingsStay) {
  FillServer(Viewer.ConnectionInfo(), 3);
  Viewer.ConnectionInfo().SetNickname(QStringLiteral("Quill"));
  Viewer.ConnectionInfo().SetAltNickname(QStringLiteral("Quill_"));
  Viewer.ConnectionInfo().SetName(QStringLiteral("Saved server"));
  // An encoding from the list is needed here, as one that is not offered would come back as -1 and
  // spoil the comparison.
  Viewer.ConnectionInfo().SetTextEncoding(IRC_ENCODING_UTF8);
  Viewer.ConnectionInfo().SetPort(7000);
  TIRCBookmark Before;
  // The viewer's profile is overwritten by OK, so the expected values are copied beforehand.
  Before.CopyBookmark(&Viewer.ConnectionInfo());
  EXPECT_TRUE(Run(true, true, [&](TIRCConnectFrm& Dialog) {
    EXPECT_EQ(Dialog.EncodingCb->ItemIndex(), IRC_ENCODING_UTF8);
    EXPECT_EQ(Dialog.PasswordEdt->PasswordChar(), QLatin1Char('*'));
    Dialog.OkBtnClick(nullptr);
  }));
  EXPECT_EQ(DumpServer(Viewer.ConnectionInfo()).toStdString(), DumpServer(Before).toStdString());
  EXPECT_EQ(Viewer.ConnectionInfo().Name(), Before.Name());

  // An encoding the list does not offer shows no choice and is stored as -1.
  Viewer.ConnectionInfo().SetTextEncoding(IRC_ENCODING_UTF16LE);
  EXPECT_TRUE(Run(true, false, [&](TIRCConnectFrm& Dialog) {
    EXPECT_EQ(Dialog.EncodingCb->ItemIndex(), -1);
    Dialog.OkBtnClick(nullptr);
  }));
  EXPECT_EQ(Viewer.ConnectionInfo().TextEncoding(), -1);
}

TEST_F(IRCConnectDialog, ANewServerStartsEmptyAndThePortKeepsItsRange) {
  FillServer(Viewer.ConnectionInfo(), 4);
  TIRCBookmark Before;
  Before.CopyBookmark(&Viewer.ConnectionInfo());
  // With editing off, the form opens with empty fields and defaults although the viewer holds a
  // filled profile. The result is false because the script never confirms.
  EXPECT_FALSE(Run(false, true, [&](TIRCConnectFrm& Dialog) {
    for (TEdit* Edit : {Dialog.NameEdt, Dialog.HostEdt, Dialog.UsernameEdt, Dialog.PasswordEdt, Dialog.NicknameEdt,
                        Dialog.AltNicknameEdt, Dialog.RealnameEdt})
      EXPECT_TRUE(Edit->Text().isEmpty());
    EXPECT_EQ(Dialog.PortSpn->Value(), 6667);
    EXPECT_FALSE(Dialog.UseTLSChk->Checked());
    EXPECT_EQ(Dialog.EncodingCb->ItemIndex(), IRC_ENCODING_SYSTEM_DEFAULT);
    EXPECT_EQ(Dialog.EncodingCb->Items().value(0), QStringLiteral("System default"));
    EXPECT_FALSE(Dialog.OkBtn->Enabled());
    // Typed numbers are forced into 1 to 65535: "0" is raised to 1 and "70000" cut to 65535. Text
    // that is no number reads as 1, and 6697 passes unchanged.
    for (const auto& [Text, Value] : {std::pair{"0", 1}, std::pair{"70000", 65535}, std::pair{"x", 1},
                                      std::pair{"6697", 6697}}) {
      Dialog.PortSpn->SetText(QLatin1StringView(Text));
      EXPECT_EQ(Dialog.PortSpn->Value(), Value) << Text;
    }
    Dialog.PortSpn->SetValue(65535);
    Dialog.PortSpn->SetFocus();
    // A step up from the maximum must stay there and not wrap round to the low end.
    PressKey(*Dialog.PortSpn, Qt::Key_Up, QString());
    EXPECT_EQ(Dialog.PortSpn->Value(), 65535);
    // The letter arrives with its text like a typed one, and the edit must swallow it so that the
    // digits stay as they were.
    PressKey(*Dialog.PortSpn, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(Dialog.PortSpn->Text(), QStringLiteral("65535"));
    // The picture of the bookmark form; QUILL_WRITE_PICTURES=1 refreshes it.
    Dialog.NameEdt->SetText(QStringLiteral("Example network"));
    Dialog.HostEdt->SetText(QStringLiteral("irc.example.net"));
    Dialog.NicknameEdt->SetText(QStringLiteral("quill"));
    Dialog.AltNicknameEdt->SetText(QStringLiteral("quill_"));
    Dialog.RealnameEdt->SetText(QStringLiteral("Quill User"));
    Dialog.PasswordEdt->SetText(QStringLiteral("secret"));
    // Lets the form paint the texts just set before it is grabbed.
    Pump(50);
    const QImage Image = Dialog.Widget()->grab().toImage();
    EXPECT_FALSE(Image.isNull());
    // The grab is checked in every run, but a file is written only when the variable exists,
    // whatever its value.
    if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
      EXPECT_TRUE(Image.save(QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/controls/irc-connect-dialog.png")));
    }
  }));
  // Cancel leaves the viewer's profile as it was.
  EXPECT_EQ(DumpServer(Viewer.ConnectionInfo()).toStdString(), DumpServer(Before).toStdString());
}

}  // namespace
