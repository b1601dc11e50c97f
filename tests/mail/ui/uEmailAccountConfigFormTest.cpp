// The e-mail account form run by script: the defaults and port rules of its
// server pages, the log-in code mappings, the scheduler, the label and filter
// rules it hands back, and a load-then-save round trip of every field.
#include "mail/ui/uEmailAccountConfigForm.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>

#include "DialogTestSupport.h"
#include "MailUiFixture.h"
#include "support/manager/ManagerFixture.h"
#include "mail/ui/uEmailAccountConfigFormRules.h"
#include "mail/ui/uFilterEditorViewer.h"
#include "mail/ui/uLabelEditor.h"
#include "storage/messages/uEmailFolderTypes.h"
#include "ui/controls/uColorComboBox.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

// A stored IMAP account with every field away from a new record's value.
void FillStoredAccount(TEmailConfig& aConfig) {
  // The ID must match the accountid of the fixture's folders, or the form would not find "Bills"
  // for this account.
  aConfig.ID = 7;
  aConfig.Name = QStringLiteral("Work");
  aConfig.Address = QStringLiteral("alice@test.invalid");
  aConfig.Replyto = QStringLiteral("replies@test.invalid");
  // KeepAlive is in milliseconds while the form's box shows minutes: 15 * 60000 is 900000, and a
  // stored 1800000 appears as 30.
  aConfig.KeepAlive = 15 * 60000;
  // The values go in by position. Port 1993 is none of the default ports, so a form that put a
  // default in its place would be noticed.
  aConfig.Incoming = {QStringLiteral("alice"), QStringLiteral("in-secret"), QStringLiteral("imap.test.invalid"), 1993,
                      EMAIL_ACCTYPE_IMAP, EMAIL_SECAUTH_LOGIN, EMAIL_USETLS_IMPLICIT};
  aConfig.Outgoing = {QStringLiteral("alice.smtp"), QStringLiteral("out-secret"), QStringLiteral("smtp.test.invalid"),
                      2587, EMAIL_ACCTYPE_SMTP, EMAIL_SECAUTH_CRAM_MD5, EMAIL_USETLS_STARTTLS};
  aConfig.FlagsCfg[3] = {2, 4, QStringLiteral("boss"), QStringLiteral("From the boss")};
  TFilterItem Rule;
  Rule.ID = 40;
  Rule.AccountID = 7;
  // Folder 71 is "Bills" in the fixture's folder list; the filter editor finds its name through
  // this ID.
  Rule.FolderID = 71;
  Rule.Field = 3;
  Rule.SearchStr = QStringLiteral("invoice");
  Rule.FolderStr = QStringLiteral("Bills");
  Rule.Description = QStringLiteral("Invoices");
  aConfig.Filters = {Rule};
  aConfig.SignatureID = 12;
  aConfig.VCardID = 0;
  aConfig.Color = 0x000000FF;
  aConfig.AnnType = 0;
  aConfig.SyncPeriod = 9;
  aConfig.DelMsgs = false;
  aConfig.DownloadHeaders = false;
  aConfig.DefaultCfg = true;
  aConfig.Used = true;
}

// Runs the form without a user: Run hands each modal form to a script, and Viewer keeps the
// account record between runs. A test fills Viewer.Config() beforehand, acts inside the script and
// reads the same record afterwards.
class AccountForm : public MailUiFixture {
 protected:
  void SetUp() override {
    // The base comes first because it creates the manager that the main form is given below.
    MailUiFixture::SetUp();
    Main = std::make_unique<TMainFormScope>();
    Main->Form->Manager = FManager->Get();
    // The form puts "No signature" in front of these, so the signature with ID 12 stands at index
    // 2 of its box.
    Signatures = {{11, QStringLiteral("Short"), QStringLiteral("<p>A.</p>"), false, false},
                  {12, QStringLiteral("Long"), QStringLiteral("<p>Alice</p>"), false, false}};
    TEmailFolder Root;
    Root.id = 70, Root.accountid = 7, Root.FldrType = EMAIL_FOLDER_ROOT;
    TEmailFolder Bills;
    // The parent is the root, 70, and the account is 7. An account with another ID, such as a new
    // one with 0, does not get this folder.
    Bills.id = 71, Bills.accountid = 7, Bills.parentid = 70, Bills.FldrType = EMAIL_FOLDER_USER,
    Bills.name = QStringLiteral("Bills");
    Folders = {Root, Bills};
  }
  void TearDown() override {
    // The main form holds a pointer to the manager, so it goes before the base destroys the
    // manager.
    Main.reset();
    MailUiFixture::TearDown();
  }

  // The form's script, and those of the editors it opens.
  bool Run(const std::function<void(TEmailAccountConfigForm&)>& aScript) {
    // The runner stays installed while the account form's script runs, so an editor opened by that
    // script comes back here and is told apart by its type. An editor for which the test set no
    // script fails the test instead of passing unnoticed.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      if (auto* Form = dynamic_cast<TEmailAccountConfigForm*>(&aForm)) {
        ++Shown;
        aScript(*Form);
      } else if (auto* Filter = dynamic_cast<TFilterEditorFrm*>(&aForm)) {
        ASSERT_TRUE(FilterScript);
        FilterScript(*Filter);
      } else if (auto* Label = dynamic_cast<TLabelEditorFrm*>(&aForm)) {
        ASSERT_TRUE(LabelScript);
        LabelScript(*Label);
      }
    });
    // True when the form was left by OK, false after Cancel.
    return Viewer.Execute(nullptr, Signatures, Folders);
  }

  // Fills the boxes OK depends on, apart from the two ports, which keep what the form put there.
  // Reply-to is left out because it is not required.
  static void Fill(TEmailAccountConfigForm& aForm) {
    aForm.GenNameEdt->SetText(QStringLiteral("Home"));
    aForm.GenAddressEdt->SetText(QStringLiteral("bob@test.invalid"));
    aForm.InHostEdt->SetText(QStringLiteral("pop.test.invalid"));
    aForm.InUsernameEdt->SetText(QStringLiteral("bob"));
    aForm.InPasswordEdt->SetText(QStringLiteral("pw"));
    aForm.OutHostEdt->SetText(QStringLiteral("smtp.test.invalid"));
    aForm.OutUsernameEdt->SetText(QStringLiteral("bob"));
    aForm.OutPasswordEdt->SetText(QStringLiteral("pw"));
  }
  static void Choose(TComboBox& aBox, int aIndex) {
    aBox.SetItemIndex(aIndex);
    // The handler is called by hand so that the form reacts as it would to a user's choice; it may
    // be unset, hence the test.
    if (aBox.OnChange) aBox.OnChange(&aBox);
  }

  std::unique_ptr<TMainFormScope> Main;
  TEmailAccountConfigFormViewer Viewer;
  TSignatureInfoArray Signatures;
  TEmailFolderArray Folders;
  std::function<void(TFilterEditorFrm&)> FilterScript;
  std::function<void(TLabelEditorFrm&)> LabelScript;
  int Shown = 0;
};

TEST(AccountFormRules, PortsAndLogInCodes) {
  using namespace emailcfg;
  // Type 0 is POP3 and 1 is IMAP; of the TLS values only 1, implicit TLS, moves the ports. With no
  // type chosen (-1) the incoming port is 110 even under implicit TLS, while the outgoing one
  // depends on TLS alone and becomes 465.
  const struct {
    int Type, Tls, Incoming, Outgoing;
  } Ports[] = {{0, 0, 110, 25}, {0, 1, 995, 465}, {0, 2, 110, 25}, {0, 3, 110, 25},
               {1, 0, 143, 25}, {1, 1, 993, 465}, {1, 3, 143, 25}, {-1, 1, 110, 465}};
  for (const auto& P : Ports) {
    EXPECT_EQ(IncomingDefaultPort(P.Type, P.Tls), P.Incoming) << P.Type << ' ' << P.Tls;
    EXPECT_EQ(OutgoingDefaultPort(P.Tls), P.Outgoing) << P.Tls;
  }
  // Valid and Stored are separate answers, and 7 is the fallback passed to PortToStore. "+25"
  // counts as valid yet stores the fallback. So does "0000000025" with its ten characters, whereas
  // the nine of "000000025" store 25.
  const struct {
    const char* Text;
    bool Valid;
    int Stored;
  } Boxes[] = {{"995", true, 995},   {"1", true, 1},           {"65535", true, 65535}, {"0", false, 7},
               {"65536", false, 7},  {"", false, 7},           {"+25", true, 7},       {"-25", false, 7},
               {"0000000025", true, 7}, {"000000025", true, 25}, {"12a", false, 7},    {" 25", false, 7}};
  for (const auto& B : Boxes) {
    EXPECT_EQ(PortTextValid(QString::fromLatin1(B.Text)), B.Valid) << B.Text;
    EXPECT_EQ(PortToStore(QString::fromLatin1(B.Text), 7), B.Stored) << B.Text;
  }
  // The IMAP list has no entry for APOP, and its lookup falls back to index 0, which reads back as
  // user name and password.
  EXPECT_EQ(ImapIndexOfSecAuth(EMAIL_SECAUTH_APOP), 0);
  EXPECT_EQ(ImapIndexOfSecAuth(EMAIL_SECAUTH_LOGIN), 2);
  EXPECT_EQ(SecAuthOfImapIndex(1), EMAIL_SECAUTH_CRAM_MD5);
  EXPECT_EQ(SecAuthOfImapIndex(0), EMAIL_SECAUTH_USER_PASSWORD);
  EXPECT_EQ(OutgoingIndexOfSecAuth(EMAIL_SECAUTH_NONE), 0);
  // The outgoing lookup reports an unlisted code as -1 instead of falling back to an entry.
  EXPECT_EQ(OutgoingIndexOfSecAuth(EMAIL_SECAUTH_APOP), -1);
  EXPECT_EQ(SecAuthOfOutgoingIndex(0, 9), EMAIL_SECAUTH_NONE);
  // With nothing selected the second argument comes back unchanged, here 9.
  EXPECT_EQ(SecAuthOfOutgoingIndex(-1, 9), 9);
}

TEST_F(AccountForm, ANewAccountOpensOnPop3AndTheTypeSetsThePortWhileTlsOnlyTheLabel) {
  const bool Ok = Run([&](TEmailAccountConfigForm& Form) {
    EXPECT_EQ(Form.Caption(), QStringLiteral("eMail account configuration"));
    EXPECT_EQ(Form.SelectedPageIndex(), 0);
    EXPECT_EQ(Form.InAccountTypeCb->ItemText(Form.InAccountTypeCb->ItemIndex()), QStringLiteral("POP3"));
    EXPECT_EQ(Form.InPortEdt->Text(), QStringLiteral("110"));
    EXPECT_EQ(Form.OutPortEdt->Text(), QStringLiteral("25"));
    EXPECT_EQ(Form.InPOPAuthenticationCb->ItemText(Form.InPOPAuthenticationCb->ItemIndex()),
              QStringLiteral("Plain text"));
    EXPECT_EQ(Form.OutAuthenticationCb->ItemText(Form.OutAuthenticationCb->ItemIndex()), QStringLiteral("Plain text"));
    EXPECT_EQ(Form.InTLSSSLCb->ItemText(Form.InTLSSSLCb->ItemIndex()), QStringLiteral("none"));
    EXPECT_EQ(Form.InInitialSyncPeriodCb->ItemText(Form.InInitialSyncPeriodCb->ItemIndex()), QStringLiteral("1 month"));
    // The two signatures of the fixture and the "No signature" entry in front of them.
    EXPECT_EQ(Form.SignaturesCb->ItemCount(), 3);
    EXPECT_EQ(Form.SignaturesCb->ItemText(0), QStringLiteral("No signature"));
    EXPECT_EQ(Form.SelectedVCardLbl->Caption(), QStringLiteral("None"));
    EXPECT_TRUE(Form.InPasswordEdt->PasswordChar() == u'*' && Form.OutPasswordEdt->PasswordChar() == u'*');
    EXPECT_FALSE(Form.OkBtn->Enabled());
    // Page 0 last: the header opens on the last page added while it reports the
    // first as selected, so showing page 0 first would change nothing.
    for (const int Page : {1, 2, 3, 4, 5, 0}) {
      Form.ShowPage(Page);
      // Lets pending events run, so that the page just shown is laid out before it is grabbed.
      Pump(20);
      static const char* const Names[] = {"account-form-general.png", "account-form-incoming.png",
                                          "account-form-outgoing.png", "account-form-labels.png",
                                          "account-form-filters.png", "account-form-scheduler.png"};
      WriteDocsPicture(Form.Widget()->grab().toImage(), Names[Page]);
    }
    // From POP3 to IMAP the port box goes from 110 to 143, and the panel with the matching options
    // takes the other's place.
    Choose(*Form.InAccountTypeCb, 1);
    EXPECT_EQ(Form.InPortEdt->Text(), QStringLiteral("143"));
    EXPECT_TRUE(Form.InIMAPPnl->Visible());
    EXPECT_FALSE(Form.InPOPPnl->Visible());
    // Implicit TLS changes the suggested port in the label to 993, but the box stays at 143. That
    // is why the record saved below has port 143 together with implicit TLS.
    Choose(*Form.InTLSSSLCb, 1);
    EXPECT_EQ(Form.InPortEdt->Text(), QStringLiteral("143"));
    EXPECT_EQ(Form.InDefaultPortValueLbl->Caption(), QStringLiteral("993"));
    Choose(*Form.OutTLSSSLCb, 1);
    EXPECT_EQ(Form.OutPortEdt->Text(), QStringLiteral("25"));
    EXPECT_EQ(Form.OutDefaultPortValueLbl->Caption(), QStringLiteral("465"));
    Fill(Form);
    EXPECT_TRUE(Form.OkBtn->Enabled());
    Form.OkBtnClick(Form.OkBtn);
  });
  EXPECT_TRUE(Ok);
  const TEmailConfig& Saved = Viewer.Config();
  EXPECT_EQ(Saved.Incoming.acctype, EMAIL_ACCTYPE_IMAP);
  EXPECT_EQ(Saved.Incoming.port, 143);
  EXPECT_EQ(Saved.Incoming.usetls, EMAIL_USETLS_IMPLICIT);
  EXPECT_EQ(Saved.Outgoing.port, 25);
  // The log-in box was never touched, so this is the "Plain text" entry it opened on.
  EXPECT_EQ(Saved.Outgoing.secauth, EMAIL_SECAUTH_USER_PASSWORD);
  EXPECT_EQ(Saved.KeepAlive, 0) << "the scheduler box starts clear";
  EXPECT_TRUE(Saved.Used && Saved.Modified);
  EXPECT_EQ(Saved.ID, 0);
}

TEST_F(AccountForm, AStoredAccountKeepsItsPortWhenTheTypeChanges) {
  FillStoredAccount(Viewer.Config());
  Run([&](TEmailAccountConfigForm& Form) {
    EXPECT_EQ(Form.InPortEdt->Text(), QStringLiteral("1993"));
    // The label follows the new type together with the stored implicit TLS, which gives 995 for
    // POP3. The box keeps 1993 because the account already had a port of its own.
    Choose(*Form.InAccountTypeCb, 0);
    EXPECT_EQ(Form.InPortEdt->Text(), QStringLiteral("1993"));
    EXPECT_EQ(Form.InDefaultPortValueLbl->Caption(), QStringLiteral("995"));
    Form.CancelBtnClick(Form.CancelBtn);
  });
}

TEST_F(AccountForm, OkWaitsForEveryServerBoxAndTwoValidPorts) {
  Run([&](TEmailAccountConfigForm& Form) {
    Fill(Form);
    // This choice makes the outgoing user and password required, so the first two cases below can
    // disable OK.
    Choose(*Form.OutAuthenticationCb, 1);  // user name and password
    ASSERT_TRUE(Form.OkBtn->Enabled());
    const struct {
      const char* Name;
      TEdit* Edit;
      QString Text;
    } Cases[] = {{"no outgoing user", Form.OutUsernameEdt, QString()},
                 {"no outgoing password", Form.OutPasswordEdt, QString()},
                 {"no incoming host", Form.InHostEdt, QString()},
                 {"no name", Form.GenNameEdt, QString()},
                 {"incoming port 0", Form.InPortEdt, QStringLiteral("0")},
                 {"incoming port 65536", Form.InPortEdt, QStringLiteral("65536")},
                 {"empty outgoing port", Form.OutPortEdt, QString()}};
    // Each case spoils one box, expects OK to go off, then puts the old text back and expects it
    // on again. The restoring keeps the cases independent: a box left spoilt would hold OK down
    // for all that follow.
    for (const auto& Case : Cases) {
      const QString Before = Case.Edit->Text();
      Case.Edit->SetText(Case.Text);
      EXPECT_FALSE(Form.OkBtn->Enabled()) << Case.Name;
      Case.Edit->SetText(Before);
      EXPECT_TRUE(Form.OkBtn->Enabled()) << Case.Name;
    }
    // The reply-to box is not required.
    Form.GenReplyToEdt->SetText(QString());
    EXPECT_TRUE(Form.OkBtn->Enabled());
    // A server without log-in needs neither outgoing user nor password.
    Form.OutUsernameEdt->SetText(QString());
    Form.OutPasswordEdt->SetText(QString());
    EXPECT_FALSE(Form.OkBtn->Enabled());
    // Index 0 stands for no log-in, so the two boxes just emptied no longer count and OK comes
    // back without new text.
    Choose(*Form.OutAuthenticationCb, 0);
    EXPECT_TRUE(Form.OkBtn->Enabled());
    Form.CancelBtnClick(Form.CancelBtn);
  });
}

// APOP has a place in neither list. The outgoing lookup yields -1 for it, yet the form shows
// "Plain text", and OK writes what is shown: the stored code is replaced even though nobody
// touched the boxes.
TEST_F(AccountForm, LogInCodesTheListsCannotShowAreSavedAsPlainText) {
  FillStoredAccount(Viewer.Config());
  Viewer.Config().Incoming.secauth = EMAIL_SECAUTH_APOP;
  Viewer.Config().Outgoing.secauth = EMAIL_SECAUTH_APOP;
  Viewer.Config().KeepAlive = 1800000;
  EXPECT_TRUE(Run([&](TEmailAccountConfigForm& Form) {
    EXPECT_EQ(Form.InIMAPAuthenticationCb->ItemIndex(), 0);
    EXPECT_EQ(Form.OutAuthenticationCb->ItemText(Form.OutAuthenticationCb->ItemIndex()), QStringLiteral("Plain text"));
    EXPECT_TRUE(Form.CheckNewMessagesChk->Checked());
    // 1800000 ms divided by 60000 gives 30 minutes.
    EXPECT_EQ(Form.UpdateEdt->Value(), 30);
    EXPECT_TRUE(Form.UpdateEdt->Enabled());
    Form.CheckNewMessagesChk->SetChecked(false);
    // The click handler is called by hand after the box is cleared; it switches off the interval
    // and the announcer.
    Form.CheckNewMessagesChkClick(Form.CheckNewMessagesChk);
    EXPECT_FALSE(Form.UpdateEdt->Enabled());
    EXPECT_FALSE(Form.AnnouncerCbx->Enabled());
    Form.OkBtnClick(Form.OkBtn);
  }));
  EXPECT_EQ(Viewer.Config().Incoming.secauth, EMAIL_SECAUTH_USER_PASSWORD);
  EXPECT_EQ(Viewer.Config().Outgoing.secauth, EMAIL_SECAUTH_USER_PASSWORD);
  // A cleared scheduler box is stored as 0, whatever interval stood in the disabled box.
  EXPECT_EQ(Viewer.Config().KeepAlive, 0);
}

// Viewer's record is left as new, with ID 0, while the fixture's folders belong to account 7. The
// editor's tree therefore holds a single node, the root, and a filter cannot be aimed at it.
TEST_F(AccountForm, ANewAccountOffersOnlyItsRootToTheFilterEditor) {
  int EditorRuns = 0;
  FilterScript = [&](TFilterEditorFrm& Editor) {
    ++EditorRuns;
    ASSERT_EQ(Editor.FolderTv->Items().Count(), 1);
    Editor.FieldCb->SetItemIndex(1);
    Editor.TextEdt->SetText(QStringLiteral("x"));
    Editor.DescriptionEdt->SetText(QStringLiteral("y"));
    Editor.FolderTv->SetSelected(Editor.FolderTv->Items().Root(0));
    Editor.FolderTvClick(Editor.FolderTv);
    EXPECT_FALSE(Editor.OkBtn->Enabled());
    // Calling the handler directly goes past the disabled button, so the editor itself has to turn
    // the root down; the form is then checked to have gained no filter.
    Editor.OkBtnClick(Editor.OkBtn);
  };
  Run([&](TEmailAccountConfigForm& Form) {
    Form.GenNameEdt->SetText(QStringLiteral("New"));
    Form.AddFilterBtnClick(Form.AddFilterBtn);
    EXPECT_EQ(Form.Filters().size(), 0);
    EXPECT_EQ(Form.FiltersLb->Count(), 0);
    Form.CancelBtnClick(Form.CancelBtn);
  });
  // Without this count the test would also pass if the editor had never opened, since the filter
  // list would be empty then too.
  EXPECT_EQ(EditorRuns, 1);
}

TEST_F(AccountForm, FiltersComeBackMarkedAndLabelsEditFromTheSelectedRow) {
  FillStoredAccount(Viewer.Config());
  // A copy of the first rule with its own ID, so that one rule can be removed and the other edited
  // in the same run.
  TFilterItem Second = Viewer.Config().Filters[0];
  Second.ID = 41;
  Second.Description = QStringLiteral("Second");
  Viewer.Config().Filters.append(Second);
  FilterScript = [&](TFilterEditorFrm& Editor) {
    EXPECT_EQ(Editor.FolderStr(), QStringLiteral("Bills"));
    Editor.TextEdt->SetText(QStringLiteral("receipt"));
    Editor.OkBtnClick(Editor.OkBtn);
  };
  LabelScript = [&](TLabelEditorFrm& Editor) {
    // FillStoredAccount sets rule 3 only, so rule 0 opens blank.
    EXPECT_EQ(Editor.FieldCb->ItemIndex(), 0) << "a cleared rule";
    EXPECT_EQ(Editor.TextEdt->Text(), QString());
    Editor.FieldCb->SetItemIndex(3);
    Editor.TextEdt->SetText(QStringLiteral("urgent"));
    Editor.ImageCb->SetItemIndex(1);
    Editor.DescriptionEdt->SetText(QStringLiteral("Urgent"));
    Editor.OkBtnClick(Editor.OkBtn);
  };
  EXPECT_TRUE(Run([&](TEmailAccountConfigForm& Form) {
    ASSERT_EQ(Form.FiltersLb->Count(), 2);
    EXPECT_FALSE(Form.RemoveFilterBtn->Enabled());
    Form.FiltersLb->SetItemIndex(0);
    Form.FiltersLbClick(Form.FiltersLb);
    // The list box loses the row, but the rule stays in the array with its deleted mark. From here
    // on row 0 of the list is Filters[1], so the edit that follows must reach the second rule and
    // not the removed one.
    Form.RemoveFilterBtnClick(Form.RemoveFilterBtn);
    EXPECT_EQ(Form.FiltersLb->Count(), 1);
    Form.FiltersLb->SetItemIndex(0);
    Form.FiltersLbClick(Form.FiltersLb);
    Form.EditFilterBtnClick(Form.EditFilterBtn);
    // The grid always has a current row; it starts on rule 0.
    EXPECT_EQ(Form.FlagsGrd->Row(), 1);
    EXPECT_TRUE(Form.EditFlagBtn->Enabled());
    Form.EditFlagBtnClick(Form.EditFlagBtn);
    EXPECT_EQ(Form.FlagsGrd->Cells(1, 1), QStringLiteral("urgent"));
    // Grid rows run one ahead of the rules: row 4 is rule 3, the "boss" label, just as row 1 above
    // was rule 0.
    Form.FlagsGrd->SetCurrent(0, 4);
    Form.FlagsGrdClick(Form.FlagsGrd);
    Form.DeleteFlagBtnClick(Form.DeleteFlagBtn);
    Form.OkBtnClick(Form.OkBtn);
  }));
  const TEmailConfig& Saved = Viewer.Config();
  // Both rules come back, the removed one included; its mark tells it apart.
  ASSERT_EQ(Saved.Filters.size(), 2);
  EXPECT_TRUE(Saved.Filters[0].deleted);
  // Removing a rule does not count as modifying it, so the two marks stay separate.
  EXPECT_FALSE(Saved.Filters[0].modified);
  EXPECT_TRUE(Saved.Filters[1].modified);
  EXPECT_EQ(Saved.Filters[1].SearchStr, QStringLiteral("receipt"));
  // The edit changed the search text alone, and the folder chosen earlier survives it.
  EXPECT_EQ(Saved.Filters[1].FolderID, 71);
  EXPECT_EQ(Saved.FlagsCfg[0].SearchStr, QStringLiteral("urgent"));
  EXPECT_EQ(Saved.FlagsCfg[0].ImageIdx, 1);
  EXPECT_EQ(Saved.FlagsCfg[3].Field, 0) << "deleted";
  // A deleted label keeps its slot and is cleared in place, with -1 for no picture, so the other
  // rules do not move up.
  EXPECT_EQ(Saved.FlagsCfg[3].ImageIdx, -1);
}

// Both runs use the same viewer: the first shows that Cancel writes nothing back, and the second
// starts from that untouched record.
TEST_F(AccountForm, CancelLeavesTheRecordAndOkRoundTripsEveryField) {
  FillStoredAccount(Viewer.Config());
  EXPECT_FALSE(Run([&](TEmailAccountConfigForm& Form) {
    Form.GenNameEdt->SetText(QStringLiteral("changed"));
    Form.CancelBtnClick(Form.CancelBtn);
  }));
  EXPECT_EQ(Viewer.Config().Name, QStringLiteral("Work"));
  EXPECT_FALSE(Viewer.ResultOk());

  TEmailConfig Expected;
  // Filled separately, because OK writes into Viewer's own record and a reference to that would be
  // compared with itself.
  FillStoredAccount(Expected);
  EXPECT_TRUE(Run([&](TEmailAccountConfigForm& Form) {
    EXPECT_EQ(Form.SelectedSignatureID(), 12);
    EXPECT_EQ(Form.SignaturesCb->ItemIndex(), 2);
    EXPECT_EQ(Form.AccountName(), QStringLiteral("Work (alice@test.invalid)"));
    Form.OkBtnClick(Form.OkBtn);
  }));
  const TEmailConfig& Saved = Viewer.Config();
  // The checks that follow name the fields one by one, so the round trip does not rest on which of
  // them Compare looks at.
  EXPECT_TRUE(Saved.Compare(Expected));
  EXPECT_EQ(Saved.Incoming, Expected.Incoming);
  // The outgoing record's protocol is a new record's.
  TEmailServerConfig Out = Expected.Outgoing;
  // FillStoredAccount sets a protocol here, but the form does not carry it over, so the expected
  // record takes the default before the two are compared whole.
  Out.acctype = TEmailConfig().Outgoing.acctype;
  EXPECT_EQ(Saved.Outgoing, Out);
  EXPECT_EQ(Saved.ID, 7);
  EXPECT_EQ(Saved.Replyto, Expected.Replyto);
  EXPECT_EQ(Saved.KeepAlive, Expected.KeepAlive);
  EXPECT_EQ(Saved.SignatureID, 12);
  EXPECT_EQ(Saved.Color, static_cast<TColor>(0x000000FF));
  EXPECT_EQ(Saved.AnnType, 0);
  EXPECT_EQ(Saved.SyncPeriod, 9);
  EXPECT_EQ(Saved.DelMsgs, false);
  EXPECT_EQ(Saved.DownloadHeaders, false);
  EXPECT_EQ(Saved.DefaultCfg, true);
  ASSERT_EQ(Saved.Filters.size(), 1);
  EXPECT_EQ(Saved.Filters[0].Description, QStringLiteral("Invoices"));
  EXPECT_EQ(Saved.FlagsCfg[3].SearchStr, QStringLiteral("boss"));
  // OK marks the record as modified even though no box was changed.
  EXPECT_TRUE(Saved.Used && Saved.Modified);
}

}  // namespace
