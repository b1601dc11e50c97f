// The login dialog, run by script offscreen against a service object whose web
// database thread keeps a temporary web.db: its two layouts, the remember box
// as the setting and a server's own choice say, remembered user names and
// passwords, and what OK stores.
#include "resources/ui/uLoginDialog.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>

#include "ManagerTestDoubles.h"
#include "foundation/TestDialogService.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/VclTestSupport.h"
#include "service/manager/uManagerMessages.h"
#include "support/manager/ManagerFixture.h"
#include "service/manager/uWebLoginCalls.h"
#include "service/manager/uManagerSettings.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uWebDBThread.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

// This is an upper limit and not a delay: each wait that uses it ends as soon as its condition
// holds, so a long value costs time only when a test is about to fail.
constexpr int kPatienceMs = 10000;
// SetUp gives the viewer this host and realm with port 443, and Remember and Check pass the same
// three values. They have to stay equal, or the dialog would look up another server than the one
// the test stored.
const QString kHost = QStringLiteral("intranet.example.test");
const QString kRealm = QStringLiteral("Staff");

class LoginDialog : public testing::Test {
 protected:
  void SetUp() override {
    GlobalTranslations().DefaultEnglishValues();
    Manager = std::make_unique<TManagerFixture>(&Owner);
    Main.Form->Manager = Manager->Get();
    Manager->StartThread(TManagedThread::WebDB);
    // The thread reports ready on its own, so the test has to wait here. Later calls post to this
    // thread and need it running.
    ASSERT_TRUE(RunQtUntil([&] { return (Manager->InitializedThreads() & DM_STATUS_WEBDB_READY) != 0; },
                           kPatienceMs));
    // The other readers report as well, so that start-up ends and settings can change.
    for (unsigned Bit = 1; Bit <= DM_STATUS_ALL_READY; Bit <<= 1) {
      // The web database's bit is left out because its real thread has just reported it; the other
      // bits have no thread started here and are reported by hand.
      if (Bit != DM_STATUS_WEBDB_READY) Manager->NextStatus(Bit, true);
    }
    ASSERT_TRUE(RunQtUntil([&] { return Manager->Status() == DM_STATUS_RUNNING; }, kPatienceMs));
    Viewer = std::make_unique<TLoginDialogViewer>(Manager->Get());
    Viewer->SetHost(kHost);
    Viewer->SetRealm(kRealm);
    Viewer->SetPort(443);
    Viewer->SetCaption(QStringLiteral("Login information required"));
    Viewer->SetTitle(QStringLiteral("It's required a user name and a password for \r\n'Staff' (https://x)"));
    Viewer->SetShowAutoFillCheck(true);
  }
  // Runs the dialog with aScript as the user.
  bool Run(const std::function<void(TLoginDialog&)>& aScript) {
    // The runner is installed only until this method returns, so every call brings its own script.
    // A failed ASSERT_NE leaves just the lambda: the script is then skipped.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Dialog = dynamic_cast<TLoginDialog*>(&aForm);
      ASSERT_NE(Dialog, nullptr);
      aScript(*Dialog);
      // A script that only looks at the dialog sets no modal result. Closing it here lets Execute
      // return; without that the run would not end.
      if (Dialog->ModalResult() == mrNone) Dialog->Close();
    });
    return Viewer->Execute(0);
  }
  // Stores an HTTP login of the server and waits for the reply.
  void Remember(const QString& aUser, const QString& aPassword, int aAutofill = 2) {
    THostAutoFillResultItem Host;
    // A server already stored is addressed by its ID, otherwise 0 is passed. In the test with two
    // logins, "ann" goes in with 0 and "bob" with the ID found for the same host.
    const int HostID = Check(Host) ? Host.ID : 0;
    WebLoginCalls(Manager->Get())
        ->Web_InsertAutofill(HostID, kHost, 443, kRealm, aAutofill, WEBAF_TYPE_HTTP_LOGIN, QString(), aUser, QString(),
                             aPassword, Window.Handle());
    // Waiting for the reply keeps the order: a dialog opened after this call finds the row already
    // stored.
    ASSERT_EQ(Window.Await(WEBDB_INSERT_AUTOFILL_DONE_MSG), 1);
  }
  // The server's remembered HTTP logins.
  bool Check(THostAutoFillResultItem& aHost) {
    const int ReqID =
        WebLoginCalls(Manager->Get())->Web_CheckAutofill(kHost, QString(), QString(), kRealm, 443, Window.Handle());
    // The results are copied only after exactly one reply has come, under the ID of this request.
    // False therefore means either no reply or nothing to copy.
    return Window.Await(WEBDB_CHECK_AUTOFILL_DONE_MSG) == 1 &&
           WebLoginCalls(Manager->Get())->Web_CopyCheckAutofillResults(ReqID, aHost);
  }
  // Lets the web database's answer to the dialog arrive.
  static void AwaitAnswer(const TLoginDialog& aDialog) {
    // The wait ends once the answer has set a request ID, or after 300 ms. Its outcome is dropped
    // on purpose, because a server with nothing stored is a normal case, as for the first login a
    // test makes.
    RunQtUntil([&] { return aDialog.HostAutofill().ReqID != 0; }, 300);
  }

  TPrivateDataFolders Folders;
  TMainFormScope Main;
  TInstalledDialogService Service;
  TMainModuleDouble Owner;
  std::unique_ptr<TManagerFixture> Manager;
  std::unique_ptr<TLoginDialogViewer> Viewer;
  TReplyWindow Window;
};

// Sends one key press for each character, with key code 0, so only the event's text says what was
// typed. Qt gives a widget's focus to its focus proxy if it has one, so the keys go there too.
// sendEvent returns after delivery, and the caller can check the text at once.
void Type(TWinControl& aControl, const QString& aText) {
  QWidget* Target = aControl.Widget()->focusProxy() ? aControl.Widget()->focusProxy() : aControl.Widget();
  for (const QChar C : aText) {
    QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(C));
    QCoreApplication::sendEvent(Target, &Press);
  }
}

}  // namespace

TEST_F(LoginDialog, WithoutTheRememberBoxTheButtonsTakeItsPlaceAndTheDialogIsOneRowShorter) {
  // The measurements live outside the scripts because the two layouts can only be compared after
  // both runs.
  int WithBox = 0, WithoutBox = 0, ButtonsWith = 0, ButtonsWithout = 0, BoxTop = 0;
  Run([&](TLoginDialog& D) {
    WithBox = D.ClientHeight();
    ButtonsWith = D.Panel1->Top();
    BoxTop = D.SaveLoginInfoChk->Top();
    EXPECT_TRUE(D.SaveLoginInfoChk->Visible());
    EXPECT_EQ(D.Caption(), Viewer->Caption());
    EXPECT_EQ(D.TitleLbl->Caption(), Viewer->Title());
    EXPECT_EQ(D.UsernameLbl->Caption(), QStringLiteral("Username"));
    EXPECT_EQ(D.SaveLoginInfoChk->Caption(), QStringLiteral("Remember login information"));
    EXPECT_EQ(D.PasswordEdt->PasswordChar(), u'*');
    EXPECT_TRUE(D.StayOnTop());
  });
  Viewer->SetShowAutoFillCheck(false);
  Run([&](TLoginDialog& D) {
    WithoutBox = D.ClientHeight();
    ButtonsWithout = D.Panel1->Top();
    EXPECT_FALSE(D.SaveLoginInfoChk->Visible());
  });
  EXPECT_EQ(WithBox, 179);
  EXPECT_EQ(WithBox - WithoutBox, 17 + 6) << "a row: the box and its gap";
  // With a gap of 6 below the password's edge at 115, the box starts at 121 and ends at 138, and
  // the buttons start at 144. Without the box they move up by 23 to 121.
  EXPECT_EQ(ButtonsWith - (BoxTop + 17), BoxTop - 115) << "as far below the box as the box below the password";
  EXPECT_EQ(ButtonsWithout, BoxTop) << "in the box's place";
}

TEST_F(LoginDialog, TheRememberBoxFollowsTheSettingForAnUnknownServer) {
  struct TRow {
    int Setting;
    bool Enabled;
    bool Checked;
  };
  // Setting 1 differs from 0 only in the tick: the box is checked but the user can't change it.
  // Only 2 leaves the choice open. The setting is changed before each run, so each dialog starts
  // from it.
  for (const TRow& Row : {TRow{0, false, false}, TRow{1, false, true}, TRow{2, true, true}}) {
    ManagerSettings(Manager->Get())->SetCEFWBAutoFill(Row.Setting);
    Run([&](TLoginDialog& D) {
      // A condition that is never true turns this into a fixed wait of 150 ms during which events
      // are still served.
      RunQtUntil([] { return false; }, 150);  // the look-up finds no host: nothing changes
      EXPECT_EQ(D.SaveLoginInfoChk->Enabled(), Row.Enabled) << Row.Setting;
      EXPECT_EQ(D.SaveLoginInfoChk->Checked(), Row.Checked) << Row.Setting;
    });
  }
}

TEST_F(LoginDialog, AServersOwnChoiceAndItsRememberedLoginsFillTheDialog) {
  // The order matters: the first login creates the host with choice 0, and the second, stored with
  // 2, must not replace that choice.
  Remember(QStringLiteral("ann"), QStringLiteral("ann-pw"), 0);
  Remember(QStringLiteral("bob"), QStringLiteral("bob-pw"));
  ManagerSettings(Manager->Get())->SetCEFWBAutoFill(2);
  Run([&](TLoginDialog& D) {
    AwaitAnswer(D);
    EXPECT_FALSE(D.SaveLoginInfoChk->Enabled()) << "the host's choice 0 replaces the setting's 2";
    EXPECT_FALSE(D.SaveLoginInfoChk->Checked());
    EXPECT_EQ(D.UsernameCb->Items(), QStringList({QStringLiteral("ann"), QStringLiteral("bob")}));
    D.UsernameCb->SetDroppedDown(false);
    D.UsernameCb->SetItemIndex(1);
    // The handler is called directly, so the password check does not depend on whether setting the
    // index in code raises a change event.
    D.UsernameCbChange(D.UsernameCb);
    EXPECT_EQ(D.PasswordEdt->Text(), QStringLiteral("bob-pw"));
    // The box's edit takes the keys.
    TWinControl* Edit = D.UsernameCb->ControlCount() > 0 ? D.UsernameCb->Controls(0) : D.UsernameCb;
    Edit->SetFocus();
    // The text expected next is "x" and not "bobx", so the key has to replace the name chosen
    // above.
    Type(*Edit, QStringLiteral("x"));
    EXPECT_EQ(D.UsernameCb->Text(), QStringLiteral("x"));
    EXPECT_TRUE(D.PasswordEdt->Text().isEmpty()) << "a typed name has no password";
    D.Close();
  });
  EXPECT_EQ(Viewer->Username(), QStringLiteral("x")) << "handed over as typed, also on Cancel";
}

TEST_F(LoginDialog, OkRemembersANewLoginOnceAndUpdatesAChangedPassword) {
  ManagerSettings(Manager->Get())->SetCEFWBAutoFill(2);
  const auto Answer = [&](const QString& aUser, const QString& aPassword) {
    return Run([&](TLoginDialog& D) {
      AwaitAnswer(D);
      D.UsernameCb->SetText(aUser);
      D.PasswordEdt->SetText(aPassword);
      // What a click of OK does: its event, then its modal result.
      D.OkBtnClick(D.OkBtn);
      // Without this result Run would close the dialog itself, and the answer would not count as
      // OK.
      D.SetModalResult(mrOk);
    });
  };
  // Each call asks the database again and gives "user=password" for each row. An unknown host and
  // a missing reply both give an empty list.
  const auto Stored = [&] {
    THostAutoFillResultItem Host;
    QStringList Rows;
    if (Check(Host))
      for (const TAutoFillResults& Row : Host.ResArray) Rows << Row.Value1 + u'=' + Row.Value2;
    return Rows;
  };
  EXPECT_TRUE(Answer(QStringLiteral(" ann "), QStringLiteral("pw1")));
  EXPECT_EQ(Viewer->Username(), QStringLiteral(" ann ")) << "the requester gets the text as typed";
  // Execute returns without waiting for the login to be stored, so the database is asked
  // repeatedly until the row appears.
  ASSERT_TRUE(RunQtUntil([&] { return Stored().size() == 1; }, kPatienceMs));
  EXPECT_EQ(Stored(), QStringList({QStringLiteral("ann=pw1")})) << "stored trimmed";
  EXPECT_TRUE(Answer(QStringLiteral("ann"), QStringLiteral("pw1")));
  // That nothing is stored can't be waited for, so a wrong second row gets 100 ms to show up
  // before the check.
  RunQtUntil([] { return false; }, 100);
  EXPECT_EQ(Stored(), QStringList({QStringLiteral("ann=pw1")})) << "the same login is not stored again";
  EXPECT_TRUE(Answer(QStringLiteral("ann"), QStringLiteral("pw2")));
  // The whole list is compared, so a second row beside the old one would fail as well as an
  // unchanged password.
  ASSERT_TRUE(RunQtUntil([&] { return Stored() == QStringList({QStringLiteral("ann=pw2")}); }, kPatienceMs))
      << "a new password updates the row";
  // Two spaces trim to an empty name. The dialog still ends with OK and hands over the password;
  // only the storing is left out, so the one row of "ann" remains.
  EXPECT_TRUE(Answer(QStringLiteral("  "), QStringLiteral("pw3")));
  RunQtUntil([] { return false; }, 100);
  EXPECT_EQ(Stored().size(), 1) << "an empty name is never stored";
  EXPECT_EQ(Viewer->Password(), QStringLiteral("pw3"));
}

TEST_F(LoginDialog, ASecondDialogWhileOneIsOpenIsRefused) {
  // Starting with true makes the test fail if the script never runs.
  bool Nested = true;
  Run([&](TLoginDialog&) { Nested = Viewer->Execute(0); });
  EXPECT_FALSE(Nested);
  // Checked after the outer dialog has ended: the refused call must not leave the viewer marked as
  // showing.
  EXPECT_FALSE(Viewer->FormIsShowing());
}
