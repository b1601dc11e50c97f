// The per-domain user-agent editors: the rule editor's checks and kinds, and the
// list editor's buttons on its working copy, played by a scripted user.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "WebDialogTestSupport.h"
#include "foundation/uUserAgents.h"
#include "platform/win/Messages.h"
#include "service/manager/uUserAgentListCalls.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/settings/SettingsTestSupport.h"
#include "storage/settings/uUserAgentList.h"
#include "support/ReplyWindow.h"
#include "web/common/uUserAgentItemEditor.h"
#include "web/common/uUserAgentListEditor.h"

namespace {

// Gives both editors an owner form and a dialog service that records file dialogs and message
// boxes and answers them as the test says.
class UserAgentEditors : public testing::Test {
 protected:
  TMainFormScope Main;
  TInstalledDialogService Service;
};

// Selecting an item in code is followed by the change handler, which refills the text field for
// the new kind.
void Choose(TUserAgentItemEditorFrm& aForm, int aKind) {
  aForm.UserAgentCmb->SetItemIndex(aKind);
  aForm.UserAgentCmbChange(aForm.UserAgentCmb);
}

// The domains in list order, so that a comparison checks sorting and duplicates as well as
// content.
QStringList Domains(const TUserAgentList& aList) {
  QStringList Result;
  for (int I = 0; I < aList.Count(); ++I) Result << aList[I]->domain;
  return Result;
}

}  // namespace

// The kind kept in a rule and the kind whose text is sent are two different numberings. Safari is
// 4 in a rule but sends text 5, Edge is 5 and sends text 4, and Internet Explorer is 6 and sends
// text 1. Number 7 lies past the end of the table and is treated as Custom, without a text of its
// own.
TEST(UserAgentKinds, NamesAndTextsFollowTheKindTable) {
  const struct {
    int Kind;
    const char* Name;
    int SentKind;  // -1: no text of its own
  } Rows[] = {{0, "Quillmere", 0}, {1, "Custom", -1}, {2, "Chromium", 2}, {3, "FireFox", 3},
              {4, "Safari", 5},    {5, "Edge", 4},    {6, "Internet Explorer", 1}, {7, "Custom", -1}};
  for (const auto& Row : Rows) {
    EXPECT_EQ(UserAgentKindName(Row.Kind), QLatin1String(Row.Name)) << Row.Kind;
    EXPECT_EQ(UserAgentKindText(Row.Kind), Row.SentKind < 0 ? QString() : GetUserAgent(Row.SentKind)) << Row.Kind;
  }
  // If both texts were equal, the rows for Safari and Edge would pass even with the two numbers
  // mixed up.
  EXPECT_NE(GetUserAgent(4), GetUserAgent(5)) << "the crosswise kinds must be told apart";
}

// Walks one rule through refused domains, built-in kinds and a custom text. The caller's rule is
// read only after the dialog closes, where it must hold the tidied values and not what was typed.
TEST_F(UserAgentEditors, TheRuleEditorEnablesOkForAValidDomainAndACustomText) {
  TUserAgentItem Rule;
  Rule.uatype = kUserAgentSafari;
  TUserAgentItemEditorViewer Viewer;
  const bool Result = RunDialog<TUserAgentItemEditorFrm>(
      [&] { return Viewer.Execute(&Rule, Main.Form.get()); },
      [&](TUserAgentItemEditorFrm& Form) {
        EXPECT_EQ(Form.UserAgentCmb->ItemCount(), 7);
        EXPECT_EQ(Form.UserAgentCmb->ItemIndex(), kUserAgentSafari);
        EXPECT_EQ(Form.UserAgentEdt->Text(), GetUserAgent(5)) << "Safari sends kind 5";
        EXPECT_TRUE(Form.UserAgentEdt->ReadOnly());
        EXPECT_FALSE(Form.OkBtn->Enabled()) << "no domain yet";
        // A domain needs text on both sides of a dot: "com" has no dot, "a." has nothing after it,
        // and " . " has nothing at all around it.
        for (const char* Refused : {"com", "a.", " . "}) {
          Form.DomainEdt->SetText(QLatin1String(Refused));
          EXPECT_FALSE(Form.OkBtn->Enabled()) << Refused;
        }
        // Blanks and outer dots are removed and the case is lowered, so this entry is valid and
        // ends up in the rule as example.com.
        Form.DomainEdt->SetText(QStringLiteral(" .Example.COM. "));
        EXPECT_TRUE(Form.OkBtn->Enabled());
        Choose(Form, kUserAgentEdge);
        EXPECT_EQ(Form.UserAgentEdt->Text(), GetUserAgent(4)) << "Edge sends kind 4";
        Choose(Form, kUserAgentCustom);
        EXPECT_FALSE(Form.UserAgentEdt->ReadOnly());
        // Switching to Custom unlocks the field and keeps the text of Edge as a starting point, so
        // OK is allowed until the field is blanked.
        EXPECT_EQ(Form.UserAgentEdt->Text(), GetUserAgent(4)) << "Custom starts from the previous text";
        Form.UserAgentEdt->SetText(QStringLiteral("   "));
        EXPECT_FALSE(Form.OkBtn->Enabled()) << "Custom needs a text";
        Form.UserAgentEdt->SetText(QStringLiteral("  Agent/1.0  "));
        EXPECT_TRUE(Form.OkBtn->Enabled());
        WriteDocPicture(Form, "user-agent-rule-editor.png");
        Form.OkBtnClick(Form.OkBtn);
      });
  EXPECT_TRUE(Result);
  EXPECT_EQ(Rule.domain, QStringLiteral("example.com"));
  EXPECT_EQ(Rule.uatype, kUserAgentCustom);
  EXPECT_EQ(Rule.text, QStringLiteral("Agent/1.0"));
}

// The same rule goes through the editor twice. Cancel has to leave it as it was, although the
// domain field was changed; OK with a built-in kind then empties the old custom text, because the
// text of such a kind comes from the table.
TEST_F(UserAgentEditors, TheRuleEditorChangesNothingOnCancelAndClearsTheTextOfOtherKinds) {
  TUserAgentItem Rule;
  Rule.domain = QStringLiteral("old.test");
  Rule.uatype = kUserAgentCustom;
  Rule.text = QStringLiteral("Mine/1");
  TUserAgentItemEditorViewer Viewer;
  // A null rule gives false at once; there is nothing to edit, and no user is played for this
  // call.
  EXPECT_FALSE(Viewer.Execute(nullptr, nullptr));
  EXPECT_FALSE(RunDialog<TUserAgentItemEditorFrm>([&] { return Viewer.Execute(&Rule, nullptr); },
                                                 [](TUserAgentItemEditorFrm& Form) {
                                                   EXPECT_EQ(Form.UserAgentEdt->Text(), QStringLiteral("Mine/1"));
                                                   EXPECT_TRUE(Form.OkBtn->Enabled());
                                                   Form.DomainEdt->SetText(QStringLiteral("new.test"));
                                                   Form.CancelBtnClick(Form.CancelBtn);
                                                 }));
  EXPECT_EQ(Rule.domain, QStringLiteral("old.test"));
  EXPECT_TRUE(RunDialog<TUserAgentItemEditorFrm>([&] { return Viewer.Execute(&Rule, nullptr); },
                                                [](TUserAgentItemEditorFrm& Form) {
                                                  Choose(Form, kUserAgentFirefox);
                                                  Form.OkBtnClick(Form.OkBtn);
                                                }));
  EXPECT_EQ(Rule.uatype, kUserAgentFirefox);
  EXPECT_TRUE(Rule.text.isEmpty());
}

// Works through the buttons of the list editor on a list without a backing store, then cancels.
// The rule editor opens on top of the list editor, so scripts are queued from within a running
// script.
TEST_F(UserAgentEditors, TheListEditorAddsEditsRemovesAndClearsItsCopy) {
  TModalScripts Scripts;
  TUserAgentListEditorLauncher Launcher;
  // Queues the user of the next rule editor. It has to be called before the click that opens the
  // editor, since the click returns only after that dialog is closed.
  const auto AddRule = [&](const char* aDomain) {
    Scripts.Then<TUserAgentItemEditorFrm>([aDomain](TUserAgentItemEditorFrm& Rule) {
      Rule.DomainEdt->SetText(QLatin1String(aDomain));
      Rule.OkBtnClick(Rule.OkBtn);
    });
  };
  Scripts.Then<TUserAgentListEditorFrm>([&](TUserAgentListEditorFrm& Form) {
    // A reference to the form's working copy, so the checks below see each change without fetching
    // the list again.
    const TUserAgentList& List = *Form.UserAgentList();
    EXPECT_EQ(List.Count(), 0) << "no central object: an empty copy";
    EXPECT_TRUE(Form.AddBtn->Enabled());
    EXPECT_TRUE(Form.ImportFileBtn->Enabled());
    EXPECT_FALSE(Form.RemoveBtn->Enabled());
    EXPECT_FALSE(Form.ExportFileBtn->Enabled());
    EXPECT_FALSE(Form.ClearBtn->Enabled());
    AddRule("zeta.test");
    Form.AddBtnClick(Form.AddBtn);
    AddRule("alpha.test");
    Form.AddBtnClick(Form.AddBtn);
    AddRule("Alpha.Test");
    Form.AddBtnClick(Form.AddBtn);
    // The list is kept in order of domain and Alpha.Test was lowered on entry, so zeta.test, added
    // first, comes last.
    EXPECT_EQ(Domains(List), (QStringList{"alpha.test", "alpha.test", "zeta.test"}))
        << "adding makes no duplicate test";
    EXPECT_EQ(Form.UserAgentLb->Count(), 3);
    // The two equal domains are at 0 and 1, and a search from the end meets 1 first.
    EXPECT_EQ(Form.UserAgentLbDataFind(QStringLiteral("alpha.test")), 1) << "the search runs from the end";
    EXPECT_TRUE(Form.ExportFileBtn->Enabled());
    // Cancelling the rule editor adds nothing.
    Scripts.Then<TUserAgentItemEditorFrm>([](TUserAgentItemEditorFrm& Rule) { Rule.CancelBtnClick(nullptr); });
    Form.AddBtnClick(Form.AddBtn);
    EXPECT_EQ(List.Count(), 3);

    // Editing the last rule onto a listed domain is dropped; in another case of its own, accepted.
    Form.UserAgentLb->SetItemIndex(2);
    // Called by hand after the selection was set in code, so that the edit button follows it.
    Form.UpdateToolButtons();
    EXPECT_TRUE(Form.EditBtn->Enabled());
    // Adding allows a duplicate but editing does not: zeta.test may not become alpha.test, which
    // is listed already, and the list stays as it was.
    AddRule("alpha.test");
    Form.EditBtnClick(Form.EditBtn);
    EXPECT_EQ(Domains(List), (QStringList{"alpha.test", "alpha.test", "zeta.test"}));
    Scripts.Then<TUserAgentItemEditorFrm>([](TUserAgentItemEditorFrm& Rule) {
      EXPECT_EQ(Rule.DomainEdt->Text(), QStringLiteral("zeta.test"));
      // Lowered, this is the rule's own domain. The duplicate test must not count the rule against
      // itself, or its kind could not be changed without renaming it.
      Rule.DomainEdt->SetText(QStringLiteral("ZETA.test"));
      Choose(Rule, kUserAgentEdge);
      Rule.OkBtnClick(Rule.OkBtn);
    });
    // The refused edit left the selection on the last rule, as the domain checked in the script
    // shows.
    Form.EditBtnClick(Form.EditBtn);
    EXPECT_EQ(List[2]->domain, QStringLiteral("zeta.test"));
    EXPECT_EQ(List[2]->uatype, kUserAgentEdge);

    WriteDocPicture(Form, "user-agent-list-editor.png");
    // Marks the first and the last of three rules. Removing 0 moves the last one from 2 to 1, so
    // that only the middle rule is left shows that both marks were followed by their first
    // positions.
    Form.UserAgentLb->SetSelected(0, true);
    Form.UserAgentLb->SetSelected(2, true);
    Form.RemoveBtnClick(Form.RemoveBtn);
    EXPECT_EQ(Domains(List), QStringList{"alpha.test"});
    Form.ClearBtnClick(Form.ClearBtn);
    EXPECT_EQ(List.Count(), 0);
    EXPECT_FALSE(Form.ClearBtn->Enabled());
    Form.CancelBtnClick(Form.CancelBtn);
  });
  EXPECT_FALSE(Launcher.Execute(nullptr));
  EXPECT_TRUE(Scripts.Done());
  EXPECT_EQ(Launcher.Dialog(), nullptr);
}

// Exports b.test, refuses to overwrite that file with a list holding only a.test, then imports it.
// The import bringing back b.test is the proof that the file was not touched.
TEST_F(UserAgentEditors, TheListEditorImportsAndExportsThroughTheFileDialogs) {
  QTemporaryDir Dir;
  const QString Export = Dir.filePath(QStringLiteral("rules.xbel"));
  TModalScripts Scripts;
  TUserAgentListEditorLauncher Launcher;
  Scripts.Then<TUserAgentListEditorFrm>([&](TUserAgentListEditorFrm& Form) {
    Scripts.Then<TUserAgentItemEditorFrm>([](TUserAgentItemEditorFrm& Rule) {
      Rule.DomainEdt->SetText(QStringLiteral("b.test"));
      Rule.OkBtnClick(Rule.OkBtn);
    });
    Form.AddBtnClick(Form.AddBtn);
    // Answers the save dialog with a path in the temporary folder where no file exists yet.
    Service->FileAnswers = {Export};
    Form.ExportFileBtnClick(Form.ExportFileBtn);
    ASSERT_EQ(Service->FileDialogs.size(), 1u);
    EXPECT_EQ(Service->FileDialogs[0].Kind, TFileDialogKind::Save);
    EXPECT_EQ(Service->FileDialogs[0].Options.Filter, QStringLiteral("XBEL files|*.xbel"));
    EXPECT_EQ(Service->FileDialogs[0].Options.DefaultExt, QStringLiteral("xbel"));
    EXPECT_TRUE(QFile::exists(Export));
    EXPECT_TRUE(Service->Boxes.empty()) << "a new file needs no question";

    // An existing file is replaced only when the user says so.
    Service->BoxAnswer = TMessageBoxResult::No;
    Service->FileAnswers = {Export};
    // Empties the list behind the form's buttons, so that the list and the file now have no rule
    // in common.
    ASSERT_TRUE(Form.UserAgentList()->RemoveItem(0));
    Scripts.Then<TUserAgentItemEditorFrm>([](TUserAgentItemEditorFrm& Rule) {
      Rule.DomainEdt->SetText(QStringLiteral("a.test"));
      Rule.OkBtnClick(Rule.OkBtn);
    });
    Form.AddBtnClick(Form.AddBtn);
    Form.ExportFileBtnClick(Form.ExportFileBtn);
    ASSERT_EQ(Service->Boxes.size(), 1u);
    EXPECT_EQ(Service->Boxes[0].Text,
              QStringLiteral("There is a file with that name.\r\n\r\nAre you sure you want to replace it?"));
    // The answer is given anew for the open dialog, which now reads the same file.
    Service->FileAnswers = {Export};
    Form.ImportFileBtnClick(Form.ImportFileBtn);
    EXPECT_EQ(Service->FileDialogs.back().Kind, TFileDialogKind::Open);
    // An import adds to the working copy instead of replacing it, and the result is in order of
    // domain again.
    EXPECT_EQ(Domains(*Form.UserAgentList()), (QStringList{"a.test", "b.test"})) << "the kept file merged in";
    EXPECT_EQ(Form.UserAgentLb->Count(), 2);
    Form.OkBtnClick(Form.OkBtn);
  });
  EXPECT_TRUE(Launcher.Execute(Main.Form.get()));
  EXPECT_TRUE(Scripts.Done());
}

namespace {

// The central object's keeping of the rules, over a real settings database thread:
// the editor's copy comes from the live rules, and a saved list replaces them and
// has the thread store them.
class TSettingsThreadRules final : public IUserAgentListCalls {
 public:
  TSettingsThreadRules(TTestSettingsOwner& aOwner, TSettingsDBThread& aThread, win::HWND aReplies)
      : FOwner(aOwner), FThread(aThread), FReplies(aReplies) {}
  bool CopyUserAgentsToList(TUserAgentList& aDstList) override { return FOwner.CopyUserAgentsToList(aDstList); }
  // Takes over the caller's list: its rules are copied to the owner and then freed, whether or not
  // the copy worked. The thread is asked to store them only after a good copy. True means the
  // request was queued, not that the rules are in the database yet.
  bool SaveUserAgentsList(TUserAgentList& aSrcList) override {
    ++Saves;
    const bool Copied = FOwner.CopyUserAgentsFromList(aSrcList);
    aSrcList.ClearAndFree();
    return Copied && win::PostThreadMessage(FThread.ThreadID(), SETTINGSDB_SAVE_USER_AGENTS_MSG, FReplies, 0);
  }
  // Counts the calls, including those that fail, so that 0 proves the editor never tried to save.
  int Saves = 0;

 private:
  // Plain references: the owner and the thread belong to the fixture, and no rules may be saved
  // once TearDown has ended the thread.
  TTestSettingsOwner& FOwner;
  TSettingsDBThread& FThread;
  win::HWND FReplies;
};

// Adds a settings database and its thread to the editors' fixture, and connects the list editor to
// them through the launcher.
class UserAgentListStore : public UserAgentEditors {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.Valid());
    Thread = CreateDatabaseThread<TSettingsDBThread>(&Owner, &Owner, &Owner, &Owner);
    Thread->Start();
    // The status is negative until the thread reports. Any report ends the wait, so a failed start
    // is seen at once by the next check, which accepts only 1, and not after the 30 seconds.
    win::RunUntil([&] { return Owner.StatusOf(DM_STATUS_SETTINGSDB_READY) >= 0; }, 30000);
    ASSERT_EQ(Owner.StatusOf(DM_STATUS_SETTINGSDB_READY), 1);
    Rules = std::make_unique<TSettingsThreadRules>(Owner, *Thread, Replies.Handle());
    // The launcher gets a bare pointer; the fixture keeps the object alive for as long as the
    // launcher is used.
    Launcher.SetUserAgentListCalls(Rules.get());
  }
  // Ends the thread while the owner, the reply window and the folder it works with still exist.
  void TearDown() override { Thread.reset(); }
  // What useragent holds once the thread worked off its queue.
  QByteArray Stored() {
    // Used as a marker: the thread takes its messages in order, so once the reply to this request
    // arrives, a rule list queued earlier has been dealt with. Reading the table without it could
    // come too soon.
    EXPECT_TRUE(win::PostThreadMessage(Thread->ThreadID(), SETTINGSDB_SAVE_STARTUP_PAGES_MSG, Replies.Handle(), 0));
    EXPECT_EQ(Replies.AwaitMessage(SETTINGSDB_STARTUP_PAGES_SAVED_MSG).WParam, 1u);
    // Read with a separate program from the database file, so the check sees what was really
    // written and not what the thread holds in memory.
    return SQLiteCli(Folder.DatabaseFile(),
                     QStringLiteral("SELECT ua_domain || ' ' || ua_type FROM useragent ORDER BY ua_domain;"));
  }

  // The folder comes first so that it is destroyed last, after the members that work on its
  // database.
  TSettingsTestFolder Folder;
  TTestSettingsOwner Owner;
  TReplyWindow Replies;
  std::unique_ptr<TSettingsDBThread> Thread;
  std::unique_ptr<TSettingsThreadRules> Rules;
  TUserAgentListEditorLauncher Launcher;
};

}  // namespace

// Runs the same edit twice, first cancelled and then confirmed, and compares the stored table each
// time.
TEST_F(UserAgentListStore, OkHandsTheListToBeStoredAndCancelStoresNothing) {
  // Put straight into the live rules and not into the database, so the editor's copy can only have
  // come from the owner.
  Owner.userAgents = {{QStringLiteral("kept.test"), kUserAgentEdge}};
  TModalScripts Scripts;
  const auto Edit = [&](bool aConfirm) {
    // The script runs after Edit has returned, so the flag is captured by value; a reference to
    // the parameter would no longer be valid.
    Scripts.Then<TUserAgentListEditorFrm>([&, aConfirm](TUserAgentListEditorFrm& Form) {
      // Holds in the second run too: the new.test rule of the cancelled run never reached the live
      // rules.
      EXPECT_EQ(Domains(*Form.UserAgentList()), QStringList{"kept.test"}) << "a copy of the live rules";
      Scripts.Then<TUserAgentItemEditorFrm>([](TUserAgentItemEditorFrm& Rule) {
        Rule.DomainEdt->SetText(QStringLiteral("new.test"));
        Choose(Rule, kUserAgentFirefox);
        Rule.OkBtnClick(Rule.OkBtn);
      });
      Form.AddBtnClick(Form.AddBtn);
      if (aConfirm)
        Form.OkBtnClick(Form.OkBtn);
      else
        Form.CancelBtnClick(Form.CancelBtn);
    });
  };
  // Taken before any editing, so the check after Cancel does not depend on what a fresh database
  // holds.
  const QByteArray Before = Stored();
  Edit(false);
  EXPECT_FALSE(Launcher.Execute(nullptr));
  EXPECT_EQ(Rules->Saves, 0);
  EXPECT_EQ(Stored(), Before) << "Cancel stores nothing";
  Edit(true);
  EXPECT_TRUE(Launcher.Execute(nullptr));
  EXPECT_TRUE(Scripts.Done());
  EXPECT_EQ(Rules->Saves, 1);
  // The whole list was stored, the untouched rule included. The number is the rule's kind, not the
  // kind it sends: Edge is written as 5, although its text is that of 4.
  EXPECT_EQ(Stored(), QByteArray("kept.test 5\nnew.test 3\n"));
}
