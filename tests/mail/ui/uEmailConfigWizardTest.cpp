// The new-account wizard run by script: provider recognition, ports and their
// hints, the steps and the save rule, and its Test button against dovecot and
// the SMTP helper on loopback through the service object's task queue.
#include "mail/ui/uEmailConfigWizard.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QWidget>
#include <functional>

#include "ControlsInsideTheirPage.h"
#include "DialogTestSupport.h"
#include "MailEngineHarness.h"
#include "MailUiFixture.h"
#include "foundation/uCertificates.h"
#include "support/MailServers.h"
#include "support/TestCertificates.h"

namespace {

// Drives the new-account wizard the way a user would: a script types, chooses and clicks while the
// form is open, and the account it ends with is copied into Result. The certificates and their
// folder are made once and shared by all tests here, while the main form, the dialog service and
// the harness are new for each test. The harness is started just by the test that needs a running
// task queue; the others check the form's own logic without a manager.
class Wizard : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sCerts = new TTestCertificateSet;
    ASSERT_TRUE(WriteTestCertificateSet(sFolder->path() + QStringLiteral("/certs"), QStringLiteral("localhost"),
                                        *sCerts));
    // The servers show certificates from this set. Its root has to be trusted before a test
    // connects, or even the good certificate would be turned down.
    ASSERT_TRUE(AddUserTrustedRoot(sCerts->Root->Cert.get()));
  }
  static void TearDownTestSuite() {
    delete sCerts;
    delete sFolder;
    sCerts = nullptr;
    sFolder = nullptr;
  }
  void SetUp() override {
    EnsureApplication();
    Main = std::make_unique<TMainFormScope>();
  }
  void TearDown() override {
    // The form may point at the harness's manager, so it goes first. Stop is also reached by tests
    // that never called Start.
    Main.reset();
    Harness.Stop();
  }

  bool Run(const std::function<void(TEmailConfigWizard&)>& aScript) {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Form = dynamic_cast<TEmailConfigWizard*>(&aForm);
      // Any form other than the wizard fails the test, and the return behind ASSERT_NE keeps the
      // script from running on a null pointer.
      ASSERT_NE(Form, nullptr);
      EXPECT_EQ(ControlsPastTheirPage(*Form), "");
      aScript(*Form);
    });
    TEmailConfigWizardViewer Viewer;
    const bool Ok = Viewer.Execute(nullptr);
    // The viewer ends with this function, so its record has to be copied out. This happens after
    // Cancel too, which replaces whatever an earlier run left in Result.
    Result.CopyFromEmailConfig(&Viewer.Config());
    return Ok;
  }

  // Calls the exit handler, where there is one, as leaving the field would. Steps that use SetText
  // alone skip that handler, so they test what the text change itself sets off.
  static void Type(TEdit& aEdit, const QString& aText) {
    aEdit.SetText(aText);
    if (aEdit.OnExit) aEdit.OnExit(&aEdit);
  }
  // Sets the index and then calls the change handler by hand, so the form reacts to the choice
  // before the next step.
  static void Choose(TComboBox& aBox, int aIndex) {
    aBox.SetItemIndex(aIndex);
    if (aBox.OnChange) aBox.OnChange(&aBox);
  }
  // Step 1 filled, then on to step 2.
  static void General(TEmailConfigWizard& aForm, const QString& aPassword = QStringLiteral("secret")) {
    // The order follows the form, and the step ends with Next, so the caller finds itself on the
    // incoming server's page. The password typed here is later expected for both servers.
    Type(*aForm.GenNameEdt, QStringLiteral("Alice"));
    Type(*aForm.GenAddressEdt, QStringLiteral("alice@test.invalid"));
    Type(*aForm.GenPasswordEdt, aPassword);
    aForm.NextBtnClick(aForm.NextBtn);
  }

  static QTemporaryDir* sFolder;
  static TTestCertificateSet* sCerts;
  // The application first: its own dialog service must be in place before the
  // scripted one is installed over it.
  const bool FApplication = (EnsureApplication(), true);
  TMailEngineHarness Harness;
  std::unique_ptr<TMainFormScope> Main;
  TInstalledDialogService Dialogs;
  TEmailConfig Result;
};

QTemporaryDir* Wizard::sFolder = nullptr;
TTestCertificateSet* Wizard::sCerts = nullptr;

TEST_F(Wizard, RecognisesAProviderFromTheAddressAndFillsBothServers) {
  const struct {
    // The address is tried without a name, without a domain, in mixed case and with blanks. Outer
    // blanks are dropped; the one after the @ stays in the user name but does not prevent GMail
    // from being recognised.
    const char* Address;
    const char* Password;
    TEmailProvider Provider;
    const char* User;
    const char* InHost;
    const char* OutHost;
  } Cases[] = {
      {"@gmail.com", "pw", TEmailProvider::Unknown, "", "", ""},
      {"alice@", "pw", TEmailProvider::Unknown, "", "", ""},
      {"alice@gmail.com", " ", TEmailProvider::Unknown, "alice@gmail.com", "", ""},
      {"  Alice.Smith@ GMail.COM ", "pw", TEmailProvider::GMail, "Alice.Smith@ GMail.COM", "pop.gmail.com",
       "smtp.gmail.com"},
      {"Bob@yahoo.com", "pw", TEmailProvider::Yahoo, "Bob", "pop.mail.yahoo.com", "smtp.mail.yahoo.com"},
      {"carol@example.org", "pw", TEmailProvider::Unknown, "carol@example.org", "", ""},
  };
  for (const auto& Case : Cases) {
    Run([&](TEmailConfigWizard& Form) {
      Type(*Form.GenAddressEdt, QString::fromUtf8(Case.Address));
      // Typed after the address, so its exit handler runs when both values that recognition needs
      // are there.
      Type(*Form.GenPasswordEdt, QString::fromUtf8(Case.Password));
      EXPECT_EQ(Form.EmailProvider(), Case.Provider) << Case.Address;
      EXPECT_EQ(Form.InUsernameEdt->Text(), QString::fromUtf8(Case.User)) << Case.Address;
      EXPECT_EQ(Form.OutUsernameEdt->Text(), QString::fromUtf8(Case.User)) << Case.Address;
      EXPECT_EQ(Form.InHostEdt->Text(), QString::fromUtf8(Case.InHost)) << Case.Address;
      EXPECT_EQ(Form.OutHostEdt->Text(), QString::fromUtf8(Case.OutHost)) << Case.Address;
      if (Case.Provider != TEmailProvider::Unknown) {
        EXPECT_EQ(Form.InAccountTypeCb->ItemIndex(), 0) << "a provider starts on POP3";
        // 995 goes with the implicit TLS checked next. Without a provider the port remains 110, as
        // the other branch expects.
        EXPECT_EQ(Form.InPortEdt->Text(), QStringLiteral("995"));
        EXPECT_EQ(Form.InTLSSSLCb->ItemIndex(), EMAIL_USETLS_IMPLICIT);
      } else {
        EXPECT_EQ(Form.InPortEdt->Text(), QStringLiteral("110"));
      }
      Form.CancelBtnClick(Form.CancelBtn);
    });
  }
}

TEST_F(Wizard, PortHintsAndTheProvidersImapSettings) {
  Run([&](TEmailConfigWizard& Form) {
    Form.NextBtnClick(Form.NextBtn);
    // Choosing TLS leaves the port at 110 and just offers 995 as a hint, so a port the user typed
    // is not overwritten.
    Choose(*Form.InTLSSSLCb, 1);
    EXPECT_EQ(Form.InPortEdt->Text(), QStringLiteral("110"));
    EXPECT_TRUE(Form.InPortEdt->ShowHint());
    EXPECT_EQ(Form.InPortEdt->Hint(), QStringLiteral("Default port 995"));
    // SetText alone is enough to take the hint away, so it follows each change of the text and
    // does not wait for the field to be left. The hint on the TLS box goes with it.
    Form.InPortEdt->SetText(QStringLiteral("995"));
    EXPECT_FALSE(Form.InPortEdt->ShowHint());
    EXPECT_FALSE(Form.InTLSSSLCb->ShowHint());
    // Without a provider, the type sets the port of the type and TLS choice.
    Choose(*Form.InAccountTypeCb, 1);
    // Changing the type does set the port, unlike changing TLS: IMAP with the TLS choice made
    // above gives 993. The list of log-in methods is swapped along with it.
    EXPECT_EQ(Form.InPortEdt->Text(), QStringLiteral("993"));
    EXPECT_TRUE(Form.InIMAPAuthenticationCb->Visible());
    EXPECT_FALSE(Form.InPOPAuthenticationCb->Visible());
    Form.CancelBtnClick(Form.CancelBtn);
  });
  Run([&](TEmailConfigWizard& Form) {
    Type(*Form.GenAddressEdt, QStringLiteral("alice@gmail.com"));
    Type(*Form.GenPasswordEdt, QStringLiteral("pw"));
    // Overwrites what recognition filled in, to see which typed values survive a change of type.
    // The host is replaced by the provider's IMAP server, while the user name stays.
    Form.InUsernameEdt->SetText(QStringLiteral("typed"));
    Form.InHostEdt->SetText(QStringLiteral("typed.host"));
    Choose(*Form.InAccountTypeCb, 1);
    EXPECT_EQ(Form.InHostEdt->Text(), QStringLiteral("imap.gmail.com"));
    EXPECT_EQ(Form.InPortEdt->Text(), QStringLiteral("993"));
    EXPECT_EQ(Form.InUsernameEdt->Text(), QStringLiteral("typed"));
    EXPECT_EQ(Form.InIMAPAuthenticationCb->ItemIndex(), 0);
    Form.CancelBtnClick(Form.CancelBtn);
  });
}

TEST_F(Wizard, NextIgnoresTheBoxesWhileSaveWaitsForThemAndValidPorts) {
  EXPECT_TRUE(Run([&](TEmailConfigWizard& Form) {
    EXPECT_EQ(Form.Caption(), QStringLiteral("eMail account configuration wizard"));
    EXPECT_FALSE(Form.PrevBtn->Enabled());
    EXPECT_FALSE(Form.TestBtn->Enabled());
    EXPECT_FALSE(Form.SaveBtn->Visible());
    EXPECT_EQ(Form.GenPasswordEdt->PasswordChar(), u'*');
    WriteDocsPicture(Form.Widget()->grab().toImage(), "account-wizard-step1.png");
    // Nothing has been typed yet, and still the wizard moves on; missing values hold back Save,
    // not Next.
    Form.NextBtnClick(Form.NextBtn);
    EXPECT_EQ(Form.PanelIdx(), 1);
    EXPECT_TRUE(Form.TestBtn->Enabled());
    EXPECT_TRUE(Form.IncomingPnl->Visible());
    WriteDocsPicture(Form.Widget()->grab().toImage(), "account-wizard-step2.png");
    Form.NextBtnClick(Form.NextBtn);
    EXPECT_EQ(Form.PanelIdx(), 2);
    EXPECT_FALSE(Form.NextBtn->Visible());
    EXPECT_TRUE(Form.SaveBtn->Visible());
    EXPECT_FALSE(Form.SaveBtn->Enabled());
    // The button is hidden on the last step, but the handler is called directly to show that the
    // index stops at 2.
    Form.NextBtnClick(Form.NextBtn);
    EXPECT_EQ(Form.PanelIdx(), 2);
    // Two steps back lead from index 2 to 0, where General can fill the first page and move on
    // again.
    Form.PrevBtnClick(Form.PrevBtn);
    Form.PrevBtnClick(Form.PrevBtn);
    General(Form);
    Form.InHostEdt->SetText(QStringLiteral("pop.test.invalid"));
    Form.InUsernameEdt->SetText(QStringLiteral("alice"));
    // Index 2 of the POP3 list is expected as EMAIL_SECAUTH_CRAM_MD5 in the finished record.
    Choose(*Form.InPOPAuthenticationCb, 2);
    Form.NextBtnClick(Form.NextBtn);
    Form.OutUsernameEdt->SetText(QStringLiteral("alice"));
    // The outgoing host is still empty. Filling it enables Save at once, without the field being
    // left.
    EXPECT_FALSE(Form.SaveBtn->Enabled());
    Form.OutHostEdt->SetText(QStringLiteral("smtp.test.invalid"));
    EXPECT_TRUE(Form.SaveBtn->Enabled());
    // One value on each side of the valid range: 99999 is above 65535, the highest TCP port, and 0
    // is below the lowest usable one.
    for (const char* Bad : {"99999", "0"}) {
      Form.OutPortEdt->SetText(QString::fromLatin1(Bad));
      EXPECT_FALSE(Form.SaveBtn->Enabled()) << Bad;
    }
    // With a valid port again, the empty user name below is the one thing left that can disable
    // Save.
    Form.OutPortEdt->SetText(QStringLiteral("587"));
    // A server without log-in needs no user name.
    Form.OutUsernameEdt->SetText(QString());
    EXPECT_FALSE(Form.SaveBtn->Enabled());
    // Index 0 is no log-in, saved as EMAIL_SECAUTH_NONE, so Save no longer asks for a user name.
    Choose(*Form.OutAuthenticationCb, 0);
    EXPECT_TRUE(Form.SaveBtn->Enabled());
    WriteDocsPicture(Form.Widget()->grab().toImage(), "account-wizard-step3.png");
    Form.SaveBtnClick(Form.SaveBtn);
  }));
  EXPECT_EQ(Result.Name, QStringLiteral("Alice"));
  EXPECT_EQ(Result.Incoming.host, QStringLiteral("pop.test.invalid"));
  // This port was never typed; it is the one the form starts with.
  EXPECT_EQ(Result.Incoming.port, 110);
  EXPECT_EQ(Result.Incoming.secauth, EMAIL_SECAUTH_CRAM_MD5);
  EXPECT_EQ(Result.Incoming.password, QStringLiteral("secret"));
  EXPECT_EQ(Result.Outgoing.password, QStringLiteral("secret"));
  EXPECT_EQ(Result.Outgoing.port, 587);
  EXPECT_EQ(Result.Outgoing.secauth, EMAIL_SECAUTH_NONE);
  EXPECT_TRUE(Result.Used && Result.Modified);
  // The rest is a new record's.
  const TEmailConfig Fresh;
  // Compared with a fresh record and not with fixed values, so a change of the defaults does not
  // break this test.
  EXPECT_EQ(Result.KeepAlive, Fresh.KeepAlive);
  EXPECT_EQ(Result.AnnType, Fresh.AnnType);
  EXPECT_EQ(Result.DelMsgs, Fresh.DelMsgs);
  EXPECT_EQ(Result.DefaultCfg, false);
  EXPECT_TRUE(Result.Filters.isEmpty());

  // The form is filled before Cancel, so an empty name shows that nothing typed reached the
  // viewer's record. A leftover from the run above would read "Alice".
  EXPECT_FALSE(Run([&](TEmailConfigWizard& Form) {
    General(Form);
    Form.CancelBtnClick(Form.CancelBtn);
  }));
  EXPECT_TRUE(Result.Name.isEmpty());
  EXPECT_FALSE(Result.Used);
}

// One Test click against a loopback server: the box it ends with.
struct TServerCase {
  const char* Name;
  bool Incoming;
  int AccType;  // incoming only
  // A function, so the port is asked for when the case runs and not copied into the table.
  std::function<int()> Port;
  int UseTls;
  const char* Password;
  // The cases that ask for TLS use localhost, the name the certificates were made for; the others
  // can use the bare loopback address.
  const char* Host;
  bool Working;
};

TEST_F(Wizard, TestReportsWhetherTheServerTakesTheSettings) {
  // Test hands its work to the service object's queue, so this test needs a manager that is really
  // running.
  Main->Form->Manager = &Harness.Start();
  TDovecotServer Dovecot(sFolder->path() + QStringLiteral("/dovecot"));
  Dovecot.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
  ASSERT_TRUE(Dovecot.Start()) << Dovecot.Error().toStdString();
  TSmtpHelperServer Smtp(sFolder->path() + QStringLiteral("/smtp"));
  Smtp.SetTls(sCerts->Good);
  ASSERT_TRUE(Smtp.Start(QStringLiteral("alice"), QStringLiteral("secret"))) << Smtp.Error().toStdString();
  // No SetTls here, so this server has no encryption to offer. A wizard asked for TLS must then
  // report a failure and not go on in plain text.
  TSmtpHelperServer Plain(sFolder->path() + QStringLiteral("/plain"));
  ASSERT_TRUE(Plain.Start(QStringLiteral("alice"), QStringLiteral("secret"))) << Plain.Error().toStdString();
  TSmtpHelperServer Expired(sFolder->path() + QStringLiteral("/expired"));
  Expired.SetTls(sCerts->Expired);
  ASSERT_TRUE(Expired.Start(QStringLiteral("alice"), QStringLiteral("secret"))) << Expired.Error().toStdString();
  TSmtpHelperServer WrongHost(sFolder->path() + QStringLiteral("/wronghost"));
  WrongHost.SetTls(sCerts->WrongHost);
  ASSERT_TRUE(WrongHost.Start(QStringLiteral("alice"), QStringLiteral("secret"))) << WrongHost.Error().toStdString();
  const int Closed = [] {
    // A port nothing listens on: one the system just handed out and took back.
    TSmtpSinkServer Sink(sFolder->path() + QStringLiteral("/closed"));
    // The sink closes its port when the lambda returns. If it could not start, port 1 stands in.
    return Sink.Start() ? Sink.Port() : 1;
  }();
  const TServerCase Cases[] = {
      {"POP3", true, 0, [&] { return Dovecot.Pop3Port(); }, 0, "secret", "127.0.0.1", true},
      {"IMAP", true, 1, [&] { return Dovecot.ImapPort(); }, 0, "secret", "127.0.0.1", true},
      {"POP3 wrong password", true, 0, [&] { return Dovecot.Pop3Port(); }, 0, "wrong", "127.0.0.1", false},
      {"IMAP closed port", true, 1, [&] { return Closed; }, 0, "secret", "127.0.0.1", false},
      {"SMTP STARTTLS and AUTH", false, 0, [&] { return Smtp.Port(); }, 2, "secret", "localhost", true},
      {"SMTP wrong password", false, 0, [&] { return Smtp.Port(); }, 2, "wrong", "localhost", false},
      {"SMTP closed port", false, 0, [&] { return Closed; }, 0, "secret", "127.0.0.1", false},
      {"SMTP TLS required, none offered", false, 0, [&] { return Plain.Port(); }, 2, "secret", "localhost", false},
      {"SMTP expired certificate", false, 0, [&] { return Expired.Port(); }, 2, "secret", "localhost", false},
      {"SMTP certificate for another host", false, 0, [&] { return WrongHost.Port(); }, 2, "secret", "localhost",
       false},
  };
  for (const TServerCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    Dialogs->Boxes.clear();
    Run([&](TEmailConfigWizard& Form) {
      // The password goes in on the first page, so a wrong one reaches the server the same way as
      // a right one.
      General(Form, QString::fromLatin1(Case.Password));
      TEdit& Host = Case.Incoming ? *Form.InHostEdt : *Form.OutHostEdt;
      TEdit& Port = Case.Incoming ? *Form.InPortEdt : *Form.OutPortEdt;
      if (Case.Incoming) {
        // The type has to be chosen before the port is typed, because choosing it sets a port of
        // its own and would overwrite the server's.
        Choose(*Form.InAccountTypeCb, Case.AccType);
        Form.InUsernameEdt->SetText(QStringLiteral("alice"));
        Choose(*Form.InTLSSSLCb, Case.UseTls);
      } else {
        // General stops on the incoming page, so the outgoing server is one Next further.
        Form.NextBtnClick(Form.NextBtn);
        Form.OutUsernameEdt->SetText(QStringLiteral("alice"));
        Choose(*Form.OutTLSSSLCb, Case.UseTls);
      }
      Host.SetText(QString::fromLatin1(Case.Host));
      Port.SetText(QString::number(Case.Port()));
      Form.TestBtnClick(Form.TestBtn);
      // The click has returned but the test is still under way: its answer arrives through the
      // event loop, which has not run since.
      ASSERT_EQ(Form.Status(), kWizardTesting);
      EXPECT_NE(Case.Incoming ? Form.IncCfgID() : Form.OutCfgID(), 0);
      // Only Cancel is left to the user.
      for (TWinControl* Control : {static_cast<TWinControl*>(Form.PrevBtn), static_cast<TWinControl*>(Form.NextBtn),
                                   static_cast<TWinControl*>(Form.TestBtn), static_cast<TWinControl*>(Form.SaveBtn),
                                   static_cast<TWinControl*>(Form.IncomingPnl)})
        EXPECT_FALSE(Control->Enabled());
      EXPECT_TRUE(Form.CancelBtn->Enabled());
      // Waits for the form to go back to idle, with a limit so that a lost answer fails the test
      // and does not hang it.
      ASSERT_TRUE(RunQtUntil([&] { return Form.Status() == kWizardIdle; }, 30000));
      EXPECT_TRUE(Form.TestBtn->Enabled());
      EXPECT_TRUE(Form.PrevBtn->Enabled());
      Form.CancelBtnClick(Form.CancelBtn);
    });
    // Exactly one box, so an answer reported twice would fail as well.
    ASSERT_EQ(Dialogs->Boxes.size(), 1u);
    const auto& Box = Dialogs->Boxes[0];
    EXPECT_EQ(Box.Title, QStringLiteral("eMail account configuration"));
    const QString Side = Case.Incoming ? QStringLiteral("incoming") : QStringLiteral("outgoing");
    // A failure goes on with the server's own answer ("Authentication failed", …).
    const QString Verdict = QStringLiteral("The configuration for %1 messages is %2")
                                .arg(Side, Case.Working ? QStringLiteral("working") : QStringLiteral("not working"));
    if (Case.Working) {
      EXPECT_EQ(Box.Text, Verdict);
    } else {
      // After the verdict and the two line breaks at least one more character must follow, so an
      // empty reason does not pass.
      EXPECT_TRUE(Box.Text.startsWith(Verdict + QStringLiteral("\n\n")) && Box.Text.size() > Verdict.size() + 2)
          << Box.Text.toStdString();
    }
    // Picks the POP3 and the SMTP case by the end of their names. A case renamed differently would
    // lose this check without any failure.
    if (QByteArray(Case.Name).endsWith("wrong password")) {
      EXPECT_TRUE(Box.Text.contains(QStringLiteral("authentication"), Qt::CaseInsensitive)) << Box.Text.toStdString();
    }
    EXPECT_EQ(Box.Icon, Case.Working ? TMessageBoxIcon::Information : TMessageBoxIcon::Error);
    // The server's own words end up in the box, and they must not bring the password back onto the
    // screen.
    EXPECT_FALSE(Box.Text.contains(QLatin1String(Case.Password)));
  }
  // This server accepted a log-in during the run, yet its first message must be missing: the test
  // stops short of sending mail.
  EXPECT_TRUE(Smtp.Message(1).isEmpty()) << "a test sends nothing";

  // Closing while a test runs stops the task: nothing is reported afterwards.
  Dialogs->Boxes.clear();
  EXPECT_FALSE(Run([&](TEmailConfigWizard& Form) {
    General(Form);
    Form.InHostEdt->SetText(QStringLiteral("127.0.0.1"));
    Form.InUsernameEdt->SetText(QStringLiteral("alice"));
    Form.InPortEdt->SetText(QString::number(Dovecot.Pop3Port()));
    Form.TestBtnClick(Form.TestBtn);
    // Makes sure that Cancel really falls into a running test; otherwise the check for silence
    // below would prove nothing.
    EXPECT_EQ(Form.Status(), kWizardTesting);
    Form.CancelBtnClick(Form.CancelBtn);
  }));
  // Gives a late answer time to arrive. Without the wait the box list would be empty simply
  // because no events had run.
  Pump(1500);
  EXPECT_TRUE(Dialogs->Boxes.empty());
}

}  // namespace
