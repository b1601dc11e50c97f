// The e-mail options dialog run by script over a tab of the test's own: the
// default-account rules, the signatures, the global settings, Cancel, and the
// integrity checks against the real database threads.
#include "mail/ui/uEmailConfigDlg.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QWidget>
#include <functional>

#include "ControlsInsideTheirPage.h"
#include "DialogTestSupport.h"
#include "FetchManagerHarness.h"
#include "MailUiFixture.h"
#include "editors/composers/uMsgEditorHTMLLoader.h"
#include "foundation/uFileNames.h"
#include "mail/ui/uEmailAccountConfigForm.h"
#include "mail/ui/uSignatureEditor.h"
#include "platform/vcl/StyleManager.h"
#include "support/ExternalTool.h"
#include "support/manager/ManagerFixture.h"
#include "support/TextDump.h"

namespace {

// The e-mail tab's side: its lists and what was handed back.
class TTabDouble final : public IEmailConfigDlgTab {
 public:
  // The dialog gets records of its own, so edits there leave Accounts untouched until
  // CopyFromEmailConfigList is called. release() gives the copy up to aList, which holds raw
  // pointers.
  bool CopyToEmailConfigList(TFastObjectList<TEmailConfig>& aList) override {
    for (const auto& Account : Accounts) {
      auto Copy = std::make_unique<TEmailConfig>();
      Copy->CopyFromEmailConfig(Account.get());
      aList.Add(Copy.release());
    }
    return true;
  }
  bool CopyToSignatureInfoArray(TSignatureInfoArray& aSignatures) override {
    aSignatures = Signatures;
    return true;
  }
  // The list handed back replaces the old one as a whole, records marked deleted included. Without
  // the clear, a save would append to the accounts already there.
  bool CopyFromEmailConfigList(const TFastObjectList<TEmailConfig>& aList) override {
    Accounts.clear();
    for (int I = 0; I < aList.Count(); ++I) {
      Accounts.push_back(std::make_unique<TEmailConfig>());
      Accounts.back()->CopyFromEmailConfig(aList[I]);
    }
    return true;
  }
  bool CopyFromSignatureInfoArray(const TSignatureInfoArray& aSignatures) override {
    Signatures = aSignatures;
    return true;
  }
  // The two save calls write nothing; they are just counted. A count of 1 shows that OK reached
  // the saving step, a count of 0 that it was not reached.
  void SaveSignatures() override { ++SignatureSaves; }
  void SaveAccounts() override { ++AccountSaves; }

  void Add(int aID, const QString& aName, bool aDefault) {
    Accounts.push_back(std::make_unique<TEmailConfig>());
    TEmailConfig& Account = *Accounts.back();
    Account.ID = aID;
    Account.Name = aName;
    Account.Address = aName.toLower() + QStringLiteral("@test.invalid");
    Account.DefaultCfg = aDefault;
    Account.Used = true;
    // Both server records are filled by position, so reordering or inserting members in their type
    // silently changes what these values mean.
    Account.Incoming = {QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("h"), 110, 0, 0, 0};
    Account.Outgoing = {QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("h"), 25, 2, 0, 0};
  }

  std::vector<std::unique_ptr<TEmailConfig>> Accounts;
  TSignatureInfoArray Signatures;
  int SignatureSaves = 0;
  int AccountSaves = 0;
};

// A script takes the user's place: Run opens the dialog over Tab, and whatever form shows up is
// handed to the script for its type. What the dialog saved is then read from Tab and from the
// manager's settings.
class OptionsDialog : public MailUiFixture {
 public:  // the cases' steps reach the fixture's scripts

  void SetUp() override {
    MailUiFixture::SetUp();
    InstallMsgEditorHTMLLoader();
    // A fixed font list makes the font checks independent of the machine. Index 0 is DejaVu Sans
    // and index 1 DejaVu Serif; Arial must stay out of it, because one test needs a font that the
    // list lacks.
    Dialogs->FontFaces = QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif")};
    Main = std::make_unique<TMainFormScope>();
    Main->Form->Manager = FManager->Get();
  }
  void TearDown() override {
    // The main form holds a pointer to the fixture's manager, so it goes before the base class
    // tears its part down.
    Main.reset();
    MailUiFixture::TearDown();
  }

  // The account form and the signature editor open from inside aScript and arrive at this same
  // runner, hence the choice by type. The return value does not tell OK from Cancel: the settings
  // test expects true after both, so tests look at Tab's counters instead.
  bool Run(const std::function<void(TEmailConfigDlg&)>& aScript) {
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      if (auto* Dialog = dynamic_cast<TEmailConfigDlg*>(&aForm)) {
        aScript(*Dialog);
      } else if (auto* Form = dynamic_cast<TEmailAccountConfigForm*>(&aForm)) {
        // A form that opens without a script prepared for it fails the test here; calling an empty
        // std::function would throw instead. The ASSERT leaves just this lambda, not the test.
        ASSERT_TRUE(AccountScript);
        AccountScript(*Form);
      } else if (auto* Editor = dynamic_cast<TSignatureEditor*>(&aForm)) {
        ASSERT_TRUE(SignatureScript);
        SignatureScript(*Editor);
      }
    });
    TEmailConfigDlgViewer Viewer;
    return Viewer.Execute(nullptr, &Tab, {});
  }

  // Sets the row first and then calls the click handler by hand, so the handler sees the new
  // selection.
  static void Select(TEmailConfigDlg& aDialog, int aRow) {
    aDialog.AccountsLb->SetItemIndex(aRow);
    aDialog.AccountsLbClick(aDialog.AccountsLb);
  }
  // The account form confirms with its default box set as asked.
  void AccountFormSets(bool aDefault) {
    // The script runs later, when the form opens, so aDefault is captured by value. It stays in
    // AccountScript for later runs until another one replaces it.
    AccountScript = [aDefault](TEmailAccountConfigForm& Form) {
      EXPECT_EQ(ControlsPastTheirPage(Form), "");
      // An empty name means a new account, whose eight text fields need some content before OK. An
      // existing account keeps its data, so the default box is the one thing this script sets on
      // it.
      if (Form.GenNameEdt->Text().isEmpty()) {
        for (TEdit* Edit : {Form.GenNameEdt, Form.GenAddressEdt, Form.InHostEdt, Form.InUsernameEdt,
                            Form.InPasswordEdt, Form.OutHostEdt, Form.OutUsernameEdt, Form.OutPasswordEdt})
          Edit->SetText(QStringLiteral("new"));
      }
      Form.DefaultChk->SetChecked(aDefault);
      Form.OkBtnClick(Form.OkBtn);
    };
  }
  // "name:default,deleted,modified" of each record.
  static QString Dump(const TFastObjectList<TEmailConfig>& aList) {
    // Reads the records, not the list box, so deleted accounts show up too: "A:DX-" is account A
    // with the default flag still set, marked deleted and not modified.
    QStringList Rows;
    for (int I = 0; I < aList.Count(); ++I)
      Rows << aList[I]->Name + u':' + (aList[I]->DefaultCfg ? u'D' : u'-') + (aList[I]->Deleted ? u'X' : u'-') +
                  (aList[I]->Modified ? u'M' : u'-');
    return Rows.join(u' ');
  }

  std::unique_ptr<TMainFormScope> Main;
  TInstalledDialogService Dialogs;
  TTabDouble Tab;
  std::function<void(TEmailAccountConfigForm&)> AccountScript;
  std::function<void(TSignatureEditor&)> SignatureScript;
};

TEST_F(OptionsDialog, DefaultAccountRules) {
  // Accounts fills the tab, Act plays the user, After is the expected Dump and Rows the expected
  // number of lines in the list box. The last two can differ: "A:DX- B:D-M" holds two records but
  // shows 1 row.
  const struct {
    const char* Name;
    std::function<void(TTabDouble&)> Accounts;
    std::function<void(OptionsDialog&, TEmailConfigDlg&)> Act;
    const char* After;
    int Rows;
  } Cases[] = {
      {"the first account added becomes default", [](TTabDouble&) {},
       [](OptionsDialog& F, TEmailConfigDlg& D) {
         // The form confirms with its default box cleared, yet the record must come out with D: a
         // lone account is the default whatever the box says.
         F.AccountFormSets(false);
         D.AddAccountBtnClick(D.AddAccountBtn);
       },
       "new:D-M", 1},
      {"a second account marked default takes it from the first",
       [](TTabDouble& T) { T.Add(1, QStringLiteral("A"), true), T.Add(2, QStringLiteral("B"), false); },
       [](OptionsDialog& F, TEmailConfigDlg& D) {
         // Just B is opened, but A is expected with M as well, since losing the default changes
         // its record too.
         F.AccountFormSets(true);
         Select(D, 1);
         D.EditAccountBtnClick(D.EditAccountBtn);
       },
       "A:--M B:D-M", 2},
      {"the first account keeps the default when its box is cleared",
       [](TTabDouble& T) { T.Add(1, QStringLiteral("A"), true), T.Add(2, QStringLiteral("B"), false); },
       [](OptionsDialog& F, TEmailConfigDlg& D) {
         // Clearing the box on A would leave no default, and the first account is where it falls
         // back to. So A keeps D, and B is not touched at all.
         F.AccountFormSets(false);
         Select(D, 0);
         D.EditAccountBtnClick(D.EditAccountBtn);
       },
       "A:D-M B:---", 2},
      {"another account's cleared default goes to the first",
       [](TTabDouble& T) { T.Add(1, QStringLiteral("A"), false), T.Add(2, QStringLiteral("B"), true); },
       [](OptionsDialog& F, TEmailConfigDlg& D) {
         // B gives the default up and A, never opened, receives it. Both records have changed, so
         // both carry M.
         F.AccountFormSets(false);
         Select(D, 1);
         D.EditAccountBtnClick(D.EditAccountBtn);
       },
       "A:D-M B:--M", 2},
      {"removing the default passes it to the first remaining",
       [](TTabDouble& T) { T.Add(1, QStringLiteral("A"), true), T.Add(2, QStringLiteral("B"), false); },
       [](OptionsDialog&, TEmailConfigDlg& D) {
         // The removed record keeps its D and gets X, so after a removal two records can carry D.
         // The default in use is the one without X.
         Select(D, 0);
         D.RemoveAccountBtnClick(D.RemoveAccountBtn);
       },
       "A:DX- B:D-M", 1},
      {"removing the last leaves no default", [](TTabDouble& T) { T.Add(1, QStringLiteral("A"), true); },
       [](OptionsDialog&, TEmailConfigDlg& D) {
         Select(D, 0);
         D.RemoveAccountBtnClick(D.RemoveAccountBtn);
       },
       "A:DX-", 0},
      {"editing one of two unsaved accounts changes that one",
       [](TTabDouble& T) { T.Add(0, QStringLiteral("A"), true), T.Add(0, QStringLiteral("B"), false); },
       [](OptionsDialog& F, TEmailConfigDlg& D) {
         // Both accounts have ID 0, so the ID cannot tell them apart; an edit matched by ID could
         // land on the wrong record. This script changes the name and leaves the default box as
         // the form set it.
         F.AccountScript = [](TEmailAccountConfigForm& Form) {
           Form.GenNameEdt->SetText(QStringLiteral("A2"));
           Form.OkBtnClick(Form.OkBtn);
         };
         Select(D, 0);
         D.EditAccountBtnClick(D.EditAccountBtn);
       },
       "A2:D-M B:---", 2},
  };
  for (const auto& Case : Cases) {
    // A new double also resets the save counters, which lets the check after the run expect
    // exactly 1 for every case.
    Tab = TTabDouble();
    Case.Accounts(Tab);
    Dialogs->Boxes.clear();
    // The removal cases ask before deleting and need Yes to go on.
    Dialogs->BoxAnswer = TMessageBoxResult::Yes;
    EXPECT_TRUE(Run([&](TEmailConfigDlg& Dialog) {
      Case.Act(*this, Dialog);
      // The checks sit inside the script, before OK, because the dialog is at hand only while Run
      // is executing.
      EXPECT_EQ(Dump(Dialog.EmailConfigList()), QString::fromLatin1(Case.After)) << Case.Name;
      EXPECT_EQ(Dialog.AccountsLb->Count(), Case.Rows) << Case.Name;
      Dialog.OKBtnClick(Dialog.OKBtn);
    })) << Case.Name;
    EXPECT_EQ(Tab.AccountSaves, 1) << Case.Name;
  }
  // The question names the account.
  ASSERT_EQ(Dialogs->Boxes.size(), 0u) << "the last case asked nothing";
  Tab = TTabDouble();
  Tab.Add(1, QStringLiteral("A"), true);
  Dialogs->BoxAnswer = TMessageBoxResult::No;
  Run([&](TEmailConfigDlg& Dialog) {
    Select(Dialog, 0);
    Dialog.RemoveAccountBtnClick(Dialog.RemoveAccountBtn);
    EXPECT_EQ(Dialog.AccountsLb->Count(), 1) << "No keeps it";
    // Ends the dialog, which would otherwise stay open after the script.
    Dialog.CancelBtnClick(Dialog.CancelBtn);
  });
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Title, QStringLiteral("Account deletion"));
  EXPECT_EQ(Dialogs->Boxes[0].Icon, TMessageBoxIcon::Warning);
  EXPECT_TRUE(Dialogs->Boxes[0].Text.endsWith(QStringLiteral("\r\nAccount : A (a@test.invalid)")))
      << Dialogs->Boxes[0].Text.toStdString();
}

// Two runs over the same tab. The first changes accounts, signatures and the reply setting and
// then cancels, so everything must be as before; the second makes other changes and confirms them
// with OK.
TEST_F(OptionsDialog, SettingsFontAndCancelWriteNothingUntilOk) {
  Tab.Add(1, QStringLiteral("A"), true);
  Tab.Signatures = {{5, QStringLiteral("Short"), QStringLiteral("<p>A.</p>"), false, false}};
  // The reply option starts at 2, so the switch to 0 in the cancelled run would be noticed if it
  // leaked into the settings.
  FManager->Settings().SetEmailReplyOptions(2);
  AccountFormSets(false);
  SignatureScript = [](TSignatureEditor& Editor) {
    Editor.NameEdt()->SetText(QStringLiteral("Long"));
    Editor.SetSigContents(QStringLiteral("<p>Alice Long</p>"));
    Editor.OkBtnClick(Editor.OkBtn());
  };
  EXPECT_TRUE(Run([&](TEmailConfigDlg& Dialog) {
    EXPECT_EQ(Dialog.Caption(), QStringLiteral("eMail configuration"));
    EXPECT_FALSE(Dialog.DefaultProgramsBtn->Visible());
    EXPECT_FALSE(Dialog.SPADBtn->Visible());
    EXPECT_EQ(Dialog.ReplyGr->ItemIndex(), 2);
    // The General page's lists end inside the page.
    for (const TWinControl* Field : {static_cast<TWinControl*>(Dialog.ReplyGr), static_cast<TWinControl*>(Dialog.ForwardGr)})
      EXPECT_LE(Field->Left() + Field->Width(), Field->Parent()->ClientWidth() - 8);
    EXPECT_EQ(ControlsPastTheirPage(Dialog), "");
    // A font the screen lacks shows the first one but stays as it was.
    EXPECT_EQ(Dialog.DefaultFontCmb->ItemIndex(), 0);
    // Arial is not among the font faces given in SetUp. The box and DefaultFont() therefore
    // disagree until the box's exit handler takes over its selection, as the second run does.
    EXPECT_EQ(Dialog.DefaultFont(), QStringLiteral("Arial"));
    static const char* const Pictures[] = {"email-options-general.png", "email-options-accounts.png",
                                           "email-options-interface.png", "email-options-signatures.png",
                                           "email-options-database.png"};
    // Page 0 comes last so that the general page is in front for the extra picture below. The file
    // names are looked up by page number, so this order does not affect them.
    for (const int Page : {1, 2, 3, 4, 0}) {
      Dialog.ShowPage(Page);
      // Lets pending Qt events run, so the page just shown is laid out and painted before it is
      // grabbed.
      Pump(20);
      WriteDocsPicture(Dialog.Widget()->grab().toImage(), Pictures[Page]);
    }
    // The general page in the default style, as a first start shows it.
    if (RewritingExpectedFiles() && TrySetStyle(QStringLiteral("Onyx Blue"))) {
      Dialog.Widget()->update();
      Pump(20);
      WriteDocsPicture(Dialog.Widget()->grab().toImage(), "email-options-general-onyx-blue.png");
      // Puts the usual style back, so the steps below do not run under the picture's style.
      EXPECT_TRUE(TrySetStyle(QStringLiteral("Windows")));
    }
    Dialog.AddAccountBtnClick(Dialog.AddAccountBtn);
    Select(Dialog, 0);
    Dialog.EditAccountBtnClick(Dialog.EditAccountBtn);
    // The answer has to be in place before the click, because the question comes up within the
    // click handler.
    Dialogs->BoxAnswer = TMessageBoxResult::Yes;
    Dialog.RemoveAccountBtnClick(Dialog.RemoveAccountBtn);
    Dialog.SignaturesLb->SetItemIndex(0);
    Dialog.SignaturesLbClick(Dialog.SignaturesLb);
    Dialog.EditSignatureBtnClick(Dialog.EditSignatureBtn);
    Dialog.RemoveSignatureBtnClick(Dialog.RemoveSignatureBtn);
    Dialog.ReplyGr->SetItemIndex(0);
    // Setting the index is followed by a direct call of the handler, so the dialog takes note of
    // the choice before Cancel.
    Dialog.ReplyGr->OnChange(Dialog.ReplyGr);
    Dialog.CancelBtnClick(Dialog.CancelBtn);
  }));
  ASSERT_EQ(Tab.Accounts.size(), 1u);
  EXPECT_FALSE(Tab.Accounts[0]->Deleted);
  EXPECT_EQ(Tab.Signatures[0].name, QStringLiteral("Short"));
  // Neither counter can be negative, so a sum of 0 means that neither kind of save took place.
  EXPECT_EQ(Tab.AccountSaves + Tab.SignatureSaves, 0);
  EXPECT_EQ(FManager->Settings().EmailReplyOptions(), 2);

  EXPECT_TRUE(Run([&](TEmailConfigDlg& Dialog) {
    // SignatureScript from the first run is still installed, so the new signature is named "Long"
    // and lands behind "Short". Row 0, removed next, is thus "Short".
    Dialog.AddSignatureBtnClick(Dialog.AddSignatureBtn);
    Dialog.SignaturesLb->SetItemIndex(0);
    Dialog.SignaturesLbClick(Dialog.SignaturesLb);
    Dialog.RemoveSignatureBtnClick(Dialog.RemoveSignatureBtn);
    EXPECT_EQ(Dialog.SignaturesLb->Count(), 1);
    Dialog.DefaultFontCmb->SetItemIndex(1);
    Dialog.DefaultFontCmbExit(Dialog.DefaultFontCmb);
    EXPECT_EQ(Dialog.DefaultFont(), QStringLiteral("DejaVu Serif"));
    Dialog.ForwardGr->SetItemIndex(1);
    Dialog.ForwardGr->OnChange(Dialog.ForwardGr);
    Dialog.LayoutRg->SetItemIndex(1);
    Dialog.LayoutRg->OnChange(Dialog.LayoutRg);
    Dialog.OKBtnClick(Dialog.OKBtn);
  }));
  // One line is left in the list box, yet two signatures come back: the removed one stays in the
  // array with its deleted flag, so that the tab can learn of the removal.
  ASSERT_EQ(Tab.Signatures.size(), 2);
  EXPECT_TRUE(Tab.Signatures[0].deleted);
  // A signature added in the dialog comes back with INT_MIN as its id, in contrast to a stored one
  // such as the 5 of "Short".
  EXPECT_EQ(Tab.Signatures[1].id, INT_MIN);
  EXPECT_EQ(Tab.Signatures[1].name, QStringLiteral("Long"));
  EXPECT_TRUE(Tab.Signatures[1].contents.contains(QStringLiteral("Alice Long")));
  EXPECT_EQ(Tab.SignatureSaves, 1);
  EXPECT_EQ(FManager->Settings().EmailForwardOptions(), 1);
  EXPECT_EQ(FManager->Settings().EmailPanelArrangement(), 1);
  EXPECT_EQ(FManager->Settings().DefaultViewerFont(), QStringLiteral("DejaVu Serif"));
  // The tray choice is one of the settings a service object that never started
  // keeps to itself.
}

// The checks answer from the databases' own threads.
class OptionsDialogChecks : public OptionsDialog {
 protected:
  void SetUp() override {
    OptionsDialog::SetUp();
    // The three databases the dialog checks run on their own threads.
    Main->Form->Manager = &Harness.Start(false, false, true, [](TManagerFixture& aManager) {
      for (const TManagedThread Thread : {TManagedThread::EmailDB, TManagedThread::SignatureDB, TManagedThread::ContactsDB})
        aManager.SetThreadFactory(Thread, {});
    });
  }
  void TearDown() override {
    // The pointer is cleared before the harness stops, so the form, which lives until the base
    // TearDown, does not keep a manager that is gone.
    Main->Form->Manager = nullptr;
    Harness.Stop();
    OptionsDialog::TearDown();
  }
  TFetchManagerHarness Harness;
};

TEST_F(OptionsDialogChecks, TheIntegrityButtonsShowTheirResult) {
  for (const int Database : {0, 1, 2}) {
    SCOPED_TRACE(Database);
    Dialogs->Boxes.clear();
    Run([&](TEmailConfigDlg& Dialog) {
      // The order must match the database numbers of the loop: 0 e-mail, 1 contacts, 2 signatures.
      TButton* const Buttons[] = {Dialog.CheckBtn, Dialog.ContactsCheckBtn, Dialog.SignaturesCheckBtn};
      TButton* Button = Buttons[Database];
      // Goes through the button's own OnClick, so a button wired to the wrong handler or to none
      // is noticed as well.
      Button->OnClick(Button);
      // The click just starts the check. The result comes later from another thread, and until
      // then the button panel is locked.
      EXPECT_TRUE(Dialog.Checking());
      EXPECT_FALSE(Dialog.ButtonPnl->Enabled());
      // Events must keep running while waiting, or the answer could not reach the dialog; the
      // limit keeps a lost answer from hanging the test.
      ASSERT_TRUE(RunQtUntil([&] { return !Dialog.Checking(); }, 20000));
      EXPECT_TRUE(Dialog.ButtonPnl->Enabled());
      Dialog.CancelBtnClick(Dialog.CancelBtn);
    });
    ASSERT_EQ(Dialogs->Boxes.size(), 1u);
    EXPECT_EQ(Dialogs->Boxes[0].Text, QStringLiteral("The database integrity check was successful."));
    EXPECT_EQ(Dialogs->Boxes[0].Icon, TMessageBoxIcon::Information);
  }
}

TEST_F(OptionsDialogChecks, ADamagedEmailDatabaseFailsItsCheck) {
  // An index whose stored definition no longer matches its entries, written
  // beside the store's own tables by the sqlite3 program.
  const QString Path = GetAppDataFolder() + QStringLiteral("email.db");
  // The sqlite3 program creates a file that does not exist, so without this check a wrong path
  // would go unnoticed and the damage would land in a new, unrelated database.
  ASSERT_TRUE(QFile::exists(Path)) << Path.toStdString();
  // The index is built over a, with entries 1, 2 and 3, and then its stored text is changed to
  // name b. A check now looks for 5, 6 and 7 and does not find them. writable_schema is what
  // permits the change to sqlite_master.
  const TToolResult Sqlite =
      RunTool(QStringLiteral("/usr/bin/sqlite3"),
              {Path, QStringLiteral("CREATE TABLE dmg(a, b); CREATE INDEX dmg_i ON dmg(a);"
                                    "INSERT INTO dmg VALUES(1, 5), (2, 6), (3, 7); PRAGMA writable_schema=ON;"
                                    "UPDATE sqlite_master SET sql='CREATE INDEX dmg_i ON dmg(b)' "
                                    "WHERE name='dmg_i';")});
  // Two separate checks: the program may not run to its end at all, or it may end with an error
  // from the SQL.
  ASSERT_TRUE(Sqlite.finished);
  ASSERT_EQ(Sqlite.exitCode, 0) << Sqlite.errors.toStdString();
  Run([&](TEmailConfigDlg& Dialog) {
    Dialog.CheckBtnClick(Dialog.CheckBtn);
    ASSERT_TRUE(RunQtUntil([&] { return !Dialog.Checking(); }, 20000));
    Dialog.CancelBtnClick(Dialog.CancelBtn);
  });
  ASSERT_EQ(Dialogs->Boxes.size(), 1u);
  EXPECT_EQ(Dialogs->Boxes[0].Text, QStringLiteral("Database integrity check failed!"));
  EXPECT_EQ(Dialogs->Boxes[0].Icon, TMessageBoxIcon::Error);
}

}  // namespace
