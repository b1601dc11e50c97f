// The FTP connect dialog run offscreen by script: the state rules of its
// Advanced page, the name row, Enter and Escape, and every field of a site.
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QWidget>

#include "bookmarks/BookmarkProfileDumps.h"
#include "bookmarks/ConnectDialogTestSupport.h"
#include "bookmarks/ui/uFTPConnectFrm.h"
#include "i18n/uTranslations.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

// Opens the dialog through its viewer and lets a script act on the live form while it is shown.
// The profile in Viewer.ConnectionInfo() fills the controls when the form opens and takes their
// values back on OK, while Cancel leaves it alone. Tests therefore prepare the profile first, act
// inside the script and check the profile after Run has returned. The viewer lives as long as the
// test, so a later Run starts from what an earlier one stored.
class FTPConnectDialog : public ConnectDialogTest<TFTPConnectFrm, TFTPConnectFrmViewer> {
 protected:
  // Returns what Execute reports, which the tests expect to be true after an accepted OK and false
  // after Cancel or Escape.
  bool Run(bool aEditing, bool aShowName, const std::function<void(TFTPConnectFrm&)>& aScript) {
    return RunScript([&] { return Viewer.Execute(Main.Form.get(), false, aEditing, aShowName); }, aScript);
  }
};

TEST_F(FTPConnectDialog, AdvancedPageStateRules) {
  Viewer.ConnectionInfo().SetHost(QStringLiteral("ftp.example.org"));
  Viewer.ConnectionInfo().SetUseTLS(FTP_TLS_NONE);
  // The AUTH command and the protection are stored with values that do not fit a site without TLS,
  // so the locked values seen in the form must come from its rules and not from the profile.
  Viewer.ConnectionInfo().SetAUTHCmd(3);
  Viewer.ConnectionInfo().SetDataPortProtection(1);
  Viewer.ConnectionInfo().SetTryNATFastTrack(false);
  Viewer.ConnectionInfo().SetPassive(false);
  Viewer.ConnectionInfo().SetUseExtensionDataPort(false);
  Run(true, false, [&](TFTPConnectFrm& D) {
    EXPECT_EQ(D.ShownPage(), 0);
    // TLS none: AUTH, CCC and protection locked at Auto, unchecked and Clear.
    EXPECT_FALSE(D.AUTHCmdCb->Enabled());
    EXPECT_EQ(D.AUTHCmdCb->ItemIndex(), 0);
    EXPECT_FALSE(D.UseCCCChk->Enabled());
    EXPECT_FALSE(D.UseCCCChk->Checked());
    EXPECT_FALSE(D.DataPortProtectionCb->Enabled());
    EXPECT_EQ(D.DataPortProtectionCb->ItemIndex(), 0);
    // A TLS mode: protection follows CCC.
    D.UseTLSCb->SetItemIndex(FTP_TLS_EXPLICIT);
    // After the index is set from code the rules are applied by an explicit call. The check boxes
    // further down need none, because SetChecked alone brings the dependent controls up to date.
    D.UpdateControls();
    EXPECT_TRUE(D.AUTHCmdCb->Enabled());
    EXPECT_TRUE(D.UseCCCChk->Enabled());
    EXPECT_EQ(D.DataPortProtectionCb->ItemIndex(), 1);
    EXPECT_TRUE(D.DataPortProtectionCb->Enabled());
    // CCC forces the protection back to index 0 and locks it; without CCC the same TLS mode had
    // moved it to 1.
    D.UseCCCChk->SetChecked(true);
    EXPECT_EQ(D.DataPortProtectionCb->ItemIndex(), 0);
    EXPECT_FALSE(D.DataPortProtectionCb->Enabled());
    // NAT fast track forces passive and the extensions on.
    D.TryNATFastTrackChk->SetChecked(true);
    EXPECT_TRUE(D.PassiveChk->Checked());
    EXPECT_FALSE(D.PassiveChk->Enabled());
    EXPECT_TRUE(D.UseExtensionDataPortChk->Checked());
    EXPECT_FALSE(D.UseExtensionDataPortChk->Enabled());
    D.TryNATFastTrackChk->SetChecked(false);
    EXPECT_TRUE(D.PassiveChk->Enabled());
    EXPECT_TRUE(D.UseExtensionDataPortChk->Enabled());
    // ... unless IPv6 keeps the extensions on.
    D.TryNATFastTrackChk->SetChecked(true);
    // The extensions box now has two reasons to stay on. Removing the fast track frees the passive
    // box only, because the IP version still holds the other one.
    D.IPVersionCb->SetItemIndex(1);
    D.TryNATFastTrackChk->SetChecked(false);
    EXPECT_TRUE(D.PassiveChk->Enabled());
    EXPECT_FALSE(D.UseExtensionDataPortChk->Enabled());
    EXPECT_TRUE(D.UseExtensionDataPortChk->Checked());
    // Connect mode: no name row, OK follows the host alone.
    EXPECT_FALSE(D.NameEdt->Visible());
    EXPECT_EQ(D.Caption(), QStringLiteral("Connect"));
    D.HostEdt->SetText(QString());
    EXPECT_FALSE(D.OkBtn->Enabled());
    D.HostEdt->SetText(QStringLiteral("h"));
    EXPECT_TRUE(D.OkBtn->Enabled());
  });
}

TEST_F(FTPConnectDialog, DataPortKindsOpenAsStored) {
  // Kind is the list index: 1 for a fixed port, 2 for a range and 0 for neither. A range needs
  // both ends, so 50000 without a maximum opens as kind 0.
  struct TCase {
    int Port, Min, Max, Kind;
    bool First, Second;
  };
  for (const TCase& Case : {TCase{2121, 0, 0, 1, true, false}, TCase{0, 50000, 50100, 2, true, true},
                            TCase{0, 50000, 0, 0, false, false}, TCase{0, 0, 0, 0, false, false}}) {
    // The sums 2121, 100100, 50000 and 0 differ, which is enough to tell the cases apart in a
    // failure message.
    SCOPED_TRACE(Case.Port + Case.Min + Case.Max);
    Viewer.ConnectionInfo().SetHost(QStringLiteral("h"));
    Viewer.ConnectionInfo().SetDataPort(Case.Port);
    Viewer.ConnectionInfo().SetDataPortMin(Case.Min);
    Viewer.ConnectionInfo().SetDataPortMax(Case.Max);
    EXPECT_TRUE(Run(true, true, [&](TFTPConnectFrm& D) {
      EXPECT_EQ(D.DataPortCb->ItemIndex(), Case.Kind);
      // The first spin edit serves two kinds: it holds the fixed port in kind 1 and the lower end
      // in kind 2. The second edit and the dash appear for a range only.
      EXPECT_EQ(D.DataPortMinSpn->Visible(), Case.First);
      EXPECT_EQ(D.DataPortMaxSpn->Visible(), Case.Second);
      EXPECT_EQ(D.DataPortDashLbl->Visible(), Case.Second);
      if (Case.Kind == 1) {
        EXPECT_EQ(D.DataPortMinSpn->Value(), Case.Port);
      }
      // The name row is shown in this run, so a name is given before OK.
      D.NameEdt->SetText(QStringLiteral("n"));
      D.OkBtnClick(nullptr);
    }));
    // OK writes only the chosen kind and sets the others to 0. The half range of 50000 and 0
    // therefore comes back as 0 and 0.
    const bool Range = Case.Kind == 2;
    EXPECT_EQ(Viewer.ConnectionInfo().DataPort(), Case.Kind == 1 ? Case.Port : 0);
    EXPECT_EQ(Viewer.ConnectionInfo().DataPortMin(), Range ? Case.Min : 0);
    EXPECT_EQ(Viewer.ConnectionInfo().DataPortMax(), Range ? Case.Max : 0);
  }
}

TEST_F(FTPConnectDialog, EnterActsAsOkEscapeAsCancelAndNeitherReachesTheEdit) {
  Viewer.ConnectionInfo().SetHost(QStringLiteral("ftp.example.org"));
  Viewer.ConnectionInfo().SetName(QStringLiteral("Site"));
  EXPECT_TRUE(Run(true, true, [&](TFTPConnectFrm& D) {
    EXPECT_EQ(D.Caption(), QStringLiteral("FTP bookmark"));
    D.AccountEdt->SetText(QStringLiteral("acct"));
    D.HostEdt->SetFocus();
    // The key carries its text as a real press would. Had the edit taken it, the host checked
    // after the run would have changed.
    PressKey(*D.HostEdt, Qt::Key_Return, QStringLiteral("\r"));
  }));
  EXPECT_EQ(Viewer.ConnectionInfo().Host(), QStringLiteral("ftp.example.org"));
  EXPECT_EQ(Viewer.ConnectionInfo().Account(), QStringLiteral("acct"));
  EXPECT_FALSE(Run(true, true, [&](TFTPConnectFrm& D) {
    D.AccountEdt->SetText(QStringLiteral("other"));
    D.HostEdt->SetFocus();
    PressKey(*D.HostEdt, Qt::Key_Escape, QStringLiteral("\x1b"));
    // The form object still exists inside the script, so the edit can be read after Escape to see
    // that the key did not alter it.
    EXPECT_EQ(D.HostEdt->Text(), QStringLiteral("ftp.example.org"));
  }));
  EXPECT_EQ(Viewer.ConnectionInfo().Account(), QStringLiteral("acct"));
  // An emptied host does not close with a positive result.
  EXPECT_FALSE(Run(true, true, [&](TFTPConnectFrm& D) {
    D.HostEdt->SetText(QString());
    // The handler is called directly, whatever the state of the button, so the refusal must come
    // from the closing itself. The script then has to cancel, as the form is still open.
    D.OkBtnClick(nullptr);
    EXPECT_TRUE(D.Visible());
    D.HostEdt->SetText(QStringLiteral("x"));
    D.CancelBtnClick(nullptr);
  }));
}

TEST_F(FTPConnectDialog, EveryFieldRoundTripsAndUnofferedProxyTypesStoreMinusOne) {
  TFTPBookmark& Site = Viewer.ConnectionInfo();
  FillSite(Site, 5);
  // Values the dialog can show: a TLS mode with CCC (protection Clear), no fast
  // track, a fixed data port, numbers within the spin edits.
  Site.SetUseTLS(FTP_TLS_IMPLICIT);
  Site.SetUseCCC(true);
  // With CCC on, the dialog forces the protection to 0; another stored value would come back
  // changed and break the comparison.
  Site.SetDataPortProtection(0);
  Site.SetTryNATFastTrack(false);
  Site.SetIPVersion(0);
  Site.SetAUTHCmd(4);
  Site.SetDataPort(2121);
  // A fixed port is stored with both range ends at 0, so only zeros survive the round trip.
  Site.SetDataPortMin(0);
  Site.SetDataPortMax(0);
  Site.Proxy().ProxyType = 4;
  Site.SetPort(2100);
  // The six times are different numbers, so two fields swapped on the way in or out would show in
  // the dump.
  Site.SetIdleTimeMS(1001);
  Site.SetIntervalMS(1002);
  Site.SetTransferTimeout(1003);
  Site.SetListenTimeout(1004);
  Site.SetReadTimeout(1005);
  Site.SetConnectTimeout(1006);
  Site.Proxy().Port = 3128;
  TFTPBookmark Before;
  // Site refers to the viewer's own profile, which OK overwrites, so the expected values need a
  // copy of their own.
  Before.CopyBookmark(&Site);
  EXPECT_TRUE(Run(true, true, [&](TFTPConnectFrm& D) { D.OkBtnClick(nullptr); }));
  EXPECT_EQ(DumpSite(Site).toStdString(), DumpSite(Before).toStdString());
  EXPECT_EQ(Site.Name(), Before.Name());

  for (int Type : {6, 7}) {
    // Set anew in each pass, because OK in the pass before has replaced the type with -1.
    Site.Proxy().ProxyType = Type;
    EXPECT_TRUE(Run(true, true, [&](TFTPConnectFrm& D) {
      EXPECT_EQ(D.ProxyTypeCmb->ItemIndex(), -1);
      D.OkBtnClick(nullptr);
    }));
    EXPECT_EQ(Site.Proxy().ProxyType, -1);
  }
}

TEST_F(FTPConnectDialog, PicturesOfThePages) {
  Viewer.ConnectionInfo().SetHost(QStringLiteral("ftp.example.org"));
  Viewer.ConnectionInfo().SetName(QStringLiteral("Example files"));
  Viewer.ConnectionInfo().SetUsername(QStringLiteral("anonymous"));
  Run(true, true, [&](TFTPConnectFrm& D) {
    const char* Names[] = {"general", "proxy", "advanced"};
    for (int Page = 0; Page < 3; ++Page) {
      D.ShowPage(Page);
      EXPECT_EQ(D.ShownPage(), Page);
      // Gives the page just shown time to lay out and paint before it is grabbed.
      Pump(50);
      const QImage Image = D.Widget()->grab().toImage();
      EXPECT_FALSE(Image.isNull());
      // QUILL_WRITE_PICTURES=1 refreshes the pictures in docs/controls.
      if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
        EXPECT_TRUE(Image.save(QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/controls/ftp-connect-dialog-%1.png")
                                   .arg(QLatin1StringView(Names[Page]))));
      }
    }
  });
}

}  // namespace
