// Scripted runs of the Telnet connect dialog.
#include "ftp/ui/uTelnetConnectFrm.h"

#include <gtest/gtest.h>

#include "DialogTestSupport.h"

namespace {

// The viewer outlives each run of the dialog, so tests can set its connection info beforehand and
// read the outcome afterwards.
class TelnetConnectFrm : public testing::Test {
 protected:
  // Execute returns only when the form has closed, so the script must close it in the end, by a
  // button or a key.
  bool Run(const std::function<void(TConnectFrm&)>& aScript) {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Form = dynamic_cast<TConnectFrm*>(&aForm);
      ASSERT_NE(Form, nullptr);
      aScript(*Form);
    });
    return Viewer.Execute(nullptr);
  }
  // Calls the key handler directly. The character is passed by reference, and the handler sets it
  // to null to show that it has used the key; 13 is Enter and 27 is Escape.
  static void Key(TConnectFrm& aForm, int aChar) {
    QChar Char(aChar);
    aForm.AddressEdtKeyPress(aForm.AddressEdt, Char);
    EXPECT_TRUE(Char.isNull()) << "swallowed";
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TConnectFrmViewer Viewer;
};

TEST_F(TelnetConnectFrm, OpensEmptyOnPort23AndHandsBackTheTrimmedHost) {
  const bool Result = Run([](TConnectFrm& Form) {
    EXPECT_EQ(Form.Caption(), QStringLiteral("Connect to telnet server"));
    EXPECT_EQ(Form.AddressLbl->Caption(), QStringLiteral("Address"));
    EXPECT_EQ(Form.PortLbl->Caption(), QStringLiteral("Port"));
    EXPECT_TRUE(Form.AddressEdt->Text().isEmpty());
    EXPECT_EQ(Form.PortEdt->Text(), QStringLiteral("23"));
    EXPECT_FALSE(Form.OkBtn->Enabled());
    Form.AddressEdt->SetText(QStringLiteral("  host.test  "));
    EXPECT_TRUE(Form.OkBtn->Enabled());
    Form.PortEdt->SetText(QStringLiteral("2323"));
    Form.OkBtn->PerformClick();
  });
  EXPECT_TRUE(Result);
  EXPECT_EQ(Viewer.ConnectionInfo().Address, QStringLiteral("host.test"));
  EXPECT_EQ(Viewer.ConnectionInfo().Port, 2323);
  // Once Execute has returned, the viewer must no longer point to the closed form.
  EXPECT_EQ(Viewer.Dialog(), nullptr);
}

TEST_F(TelnetConnectFrm, EnterOnABlankHostStaysOpenUntilCancelled) {
  // The dialog is left by Escape in the first round and by the Cancel button in the second; 0 is
  // no key, just the other case.
  for (const int Closing : {27, 0}) {
    const bool Result = Run([&](TConnectFrm& Form) {
      Form.AddressEdt->SetText(QStringLiteral("   "));
      EXPECT_FALSE(Form.OkBtn->Enabled());
      Key(Form, 13);
      EXPECT_TRUE(Form.Visible()) << "the close is refused";
      // Enter sets the result before the close is refused. Cancelling therefore has to set it back
      // to false, which the checks after Run confirm.
      EXPECT_TRUE(Viewer.FormResult()) << "marked confirmed all the same";
      if (Closing == 27) {
        Key(Form, 27);
      } else {
        Form.CancelBtn->PerformClick();
      }
    });
    EXPECT_FALSE(Result);
    EXPECT_FALSE(Viewer.FormResult());
    EXPECT_TRUE(Viewer.ConnectionInfo().Address.isEmpty());
  }
}

TEST_F(TelnetConnectFrm, AnInvalidPortKeepsTheDialogOpenAndCancelChangesNothing) {
  // Values set beforehand make "left unchanged" distinguishable from "cleared".
  Viewer.SetConnectionInfo({QStringLiteral("before"), 99});
  const bool Result = Run([](TConnectFrm& Form) {
    Form.AddressEdt->SetText(QStringLiteral("host.test"));
    // Empty, not a number, below the lowest port and above 65535. All four are tried in one
    // dialog, so each refusal must leave it usable for the next.
    for (const char* Port : {"", "abc", "0", "70000"}) {
      Form.PortEdt->SetText(QString::fromLatin1(Port));
      Form.OkBtn->PerformClick();
      EXPECT_TRUE(Form.Visible()) << Port;
    }
    Form.CancelBtn->PerformClick();
  });
  EXPECT_FALSE(Result);
  EXPECT_EQ(Viewer.ConnectionInfo().Address, QStringLiteral("before"));
  EXPECT_EQ(Viewer.ConnectionInfo().Port, 99);
}

}  // namespace
