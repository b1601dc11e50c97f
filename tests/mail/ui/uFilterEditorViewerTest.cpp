// The filter rule editor run by script: the folder tree it offers for the
// rule's account, its OK rule and what it hands back.
#include "mail/ui/uFilterEditorViewer.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>
#include <functional>

#include "DialogTestSupport.h"
#include "MailUiFixture.h"
#include "support/manager/ManagerFixture.h"
#include "storage/messages/uEmailFolderTypes.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

// Runs the filter rule editor through its viewer, with a script in place of the user, and checks
// the folder tree, the state of OK and the values handed back. Each test starts from the rule and
// folder list that Reset builds, may alter them, and then calls Run, whose script acts on the form
// while Execute is still in progress. A script has to end by calling the OK or Cancel handler,
// because that is what closes the form and lets Execute return. The results are read from the
// viewer afterwards, when the form is gone.
TEmailFolder Folder(int aID, int aAccount, int aParent, int aType, const QString& aName = QString()) {
  TEmailFolder Result;
  Result.id = aID;
  Result.accountid = aAccount;
  Result.parentid = aParent;
  Result.FldrType = aType;
  Result.name = aName;
  return Result;
}

// Account 3 with its special folders, a user folder with a child, an unreadable
// folder and a nested root (both with children), and account 4 beside it.
TEmailFolderArray TwoAccounts() {
  // Account 4 comes first, so taking the first root in the list would show the wrong account. The
  // order matters in another way too: the tree expected in the first test lists siblings in the
  // order they have here. Id 27 occurs twice, once under 14 and once as its own parent, and may
  // appear only once in the tree.
  return {Folder(20, 4, 0, EMAIL_FOLDER_ROOT),
          Folder(21, 4, 20, EMAIL_FOLDER_INBOX),
          Folder(10, 3, 0, EMAIL_FOLDER_ROOT),
          Folder(11, 3, 10, EMAIL_FOLDER_INBOX),
          Folder(12, 3, 10, EMAIL_FOLDER_SENT),
          Folder(13, 3, 10, EMAIL_FOLDER_USER, QStringLiteral("Work")),
          Folder(14, 3, 13, EMAIL_FOLDER_USER, QStringLiteral("2024")),
          Folder(15, 3, 10, EMAIL_FOLDER_NONE, QStringLiteral("broken")),
          Folder(16, 3, 15, EMAIL_FOLDER_USER, QStringLiteral("under broken")),
          Folder(17, 3, 10, EMAIL_FOLDER_ROOT, QStringLiteral("nested root")),
          Folder(18, 3, 17, EMAIL_FOLDER_USER, QStringLiteral("under nested")),
          Folder(19, 3, 10, EMAIL_FOLDER_TRASH),
          Folder(22, 3, 10, EMAIL_FOLDER_ARCHIVE),
          Folder(23, 3, 10, EMAIL_FOLDER_DRAFT),
          Folder(24, 3, 10, EMAIL_FOLDER_TEMPLATE),
          // A loop of parents in a damaged store.
          Folder(25, 3, 26, EMAIL_FOLDER_USER, QStringLiteral("loop a")),
          Folder(26, 3, 25, EMAIL_FOLDER_USER, QStringLiteral("loop b")),
          Folder(27, 3, 14, EMAIL_FOLDER_USER, QStringLiteral("self")),
          Folder(27, 3, 27, EMAIL_FOLDER_USER, QStringLiteral("self again"))};
}

// Each node as "indent caption=data image", depth first.
QString TreeDump(TTreeView& aTree) {
  // Two spaces stand for each level, a plus for an expanded node and a star for the selected one.
  // The line "    2024=14 0 + *" is therefore a node at level 2 with data 14 and image 0, open and
  // selected. An empty tree gives an empty string.
  QString Dump;
  // A named std::function is needed because the lambda calls itself, which an auto variable could
  // not do in its own initializer.
  const std::function<void(TTreeNode*)> Walk = [&](TTreeNode* aNode) {
    Dump += QString(aNode->Level() * 2, QLatin1Char(' ')) + aNode->Text() + u'=' + QString::number(aNode->Data()) +
            u' ' + QString::number(aNode->ImageIndex()) + (aNode->Expanded() ? QStringLiteral(" +") : QString()) +
            (aTree.Selected() == aNode ? QStringLiteral(" *") : QString()) + u'\n';
    for (int I = 0; I < aNode->Count(); ++I) Walk(aNode->Item(I));
  };
  for (int I = 0; I < aTree.Items().RootCount(); ++I) Walk(aTree.Items().Root(I));
  return Dump;
}

class FilterEditor : public MailUiFixture {
 protected:
  void SetUp() override {
    MailUiFixture::SetUp();
    // The base SetUp has to run first, since the main form is given the manager right after it is
    // created.
    Main = std::make_unique<TMainFormScope>();
    Main->Form->Manager = FManager->Get();
    Reset();
  }
  void Reset() {
    // Assigning a whole new item also resets fields that an earlier case changed. Folder 14 lies
    // two levels below the account root, so showing it as selected needs its parent opened.
    Rule = TFilterItem();
    Rule.AccountID = 3;
    Rule.FolderID = 14;
    Rule.Field = 3;
    Rule.SearchStr = QStringLiteral("invoice");
    Rule.Description = QStringLiteral("Bills");
    Folders = TwoAccounts();
  }
  void TearDown() override {
    // Undoes SetUp in reverse, so the main form is gone before the fixture that supplied its
    // manager is torn down.
    Main.reset();
    MailUiFixture::TearDown();
  }

  bool Run(const std::function<void(TFilterEditorFrm&)>& aScript) {
    // The scope must be a named local that lives through Execute; an unnamed temporary would end
    // before the form is shown.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      auto* Form = dynamic_cast<TFilterEditorFrm*>(&aForm);
      // A failed ASSERT leaves only this lambda, so the script is not run on a null form, but Run
      // itself carries on.
      ASSERT_NE(Form, nullptr);
      ++Shown;
      aScript(*Form);
    });
    // The account is passed beside the rule, so a case that changes Rule.AccountID changes both.
    return Viewer.Execute(Rule, Folders, QStringLiteral("Work account"), Rule.AccountID, nullptr);
  }

  std::unique_ptr<TMainFormScope> Main;
  TFilterEditorViewer Viewer;
  TFilterItem Rule;
  TEmailFolderArray Folders;
  int Shown = 0;
};

TEST_F(FilterEditor, OffersTheAccountsFoldersBelowItsRootAndHandsBackTheChoice) {
  const bool Ok = Run([&](TFilterEditorFrm& Form) {
    EXPECT_EQ(Form.Caption(), QStringLiteral("Filter editor"));
    // The top node has the caption given to Execute and data 0, not its record's id 10. Records 15
    // and 17 are left out together with their children 16 and 18, and the loop of 25 and 26 is
    // never reached from the root.
    EXPECT_EQ(TreeDump(*Form.FolderTv), QStringLiteral("Work account=0 5 +\n"
                                                       "  Inbox=11 2\n"
                                                       "  Sent=12 4\n"
                                                       "  Work=13 0 +\n"
                                                       "    2024=14 0 + *\n"
                                                       "      self=27 0\n"
                                                       "  Trash=19 1\n"
                                                       "  Archived=22 8\n"
                                                       "  Draft=23 3\n"
                                                       "  Template=24 7\n"));
    // Nine images cover the indexes 0 to 8; the highest one used above is 8, for the archive
    // folder.
    EXPECT_EQ(Form.FolderImL->Count(), 9);
    // The field number is the index in the combo box, with 0 standing for None.
    EXPECT_EQ(Form.FieldCb->ItemIndex(), 3);
    EXPECT_EQ(Form.FieldCb->ItemText(0), QStringLiteral("None"));
    EXPECT_TRUE(Form.OkBtn->Enabled());
    WriteDocsPicture(Form.Widget()->grab().toImage(), "filter-editor.png");
    // Selecting a node and then calling the handler plays a mouse click. Item 1 below the root is
    // Sent, hence folder 12 and its caption in the results.
    Form.FolderTv->SetSelected(Form.FolderTv->Items().Root(0)->Item(1));
    Form.FolderTvClick(Form.FolderTv);
    Form.TextEdt->SetText(QStringLiteral(" report "));
    Form.OkBtnClick(Form.OkBtn);
  });
  EXPECT_TRUE(Ok);
  EXPECT_EQ(Shown, 1);
  EXPECT_EQ(Viewer.SearchField(), 3);
  // The blanks around the typed text are kept.
  EXPECT_EQ(Viewer.SearchText(), QStringLiteral(" report "));
  EXPECT_EQ(Viewer.Description(), QStringLiteral("Bills"));
  EXPECT_EQ(Viewer.FolderID(), 12);
  EXPECT_EQ(Viewer.FolderStr(), QStringLiteral("Sent"));
  EXPECT_EQ(Viewer.EditorFrm(), nullptr);
  EXPECT_EQ(Rule.SearchStr, QStringLiteral("invoice")) << "the caller's rule is only copied";
}

TEST_F(FilterEditor, OkNeedsAFieldBothTextsAndAFolderOfTheAccount) {
  const struct {
    const char* Name;
    std::function<void(TFilterItem&, TEmailFolderArray&)> Arrange;
    // Left empty, this skips the comparison of the tree.
    QString Tree;
    bool OkAtShow;
    bool OkAfterRootClick;
  } Cases[] = {
      {"no folders at all", [](TFilterItem&, TEmailFolderArray& F) { F.clear(); }, QString(), false, false},
      {"no root record of the account", [](TFilterItem& R, TEmailFolderArray&) { R.AccountID = 5; },
       QStringLiteral("Work account=0 5 *\n"), false, false},
      {"the rule's folder is gone", [](TFilterItem& R, TEmailFolderArray&) { R.FolderID = 99; }, QString(), false, false},
      {"field None", [](TFilterItem& R, TEmailFolderArray&) { R.Field = 0; }, QString(), false, false},
      {"empty text", [](TFilterItem& R, TEmailFolderArray&) { R.SearchStr.clear(); }, QString(), false, false},
      {"empty description", [](TFilterItem& R, TEmailFolderArray&) { R.Description.clear(); }, QString(), false, false},
  };
  for (const auto& Case : Cases) {
    Reset();
    Case.Arrange(Rule, Folders);
    Run([&](TFilterEditorFrm& Form) {
      EXPECT_EQ(Form.OkBtn->Enabled(), Case.OkAtShow) << Case.Name;
      // Rule was altered by Arrange, so its values tell which case is running.
      if (Rule.Field == 0) {
        EXPECT_EQ(Form.FieldCb->ItemIndex(), 0) << Case.Name;
      }
      if (Rule.FolderID == 99) {
        EXPECT_EQ(Form.FolderTv->Selected(), nullptr) << Case.Name;
      }
      if (Form.FolderTv->Items().RootCount() > 0) {
        Form.FolderTv->SetSelected(Form.FolderTv->Items().Root(0));
        Form.FolderTvClick(Form.FolderTv);
        // The account node carries data 0, which does not count as a folder, so OK stays disabled
        // after the click.
        EXPECT_EQ(Form.FolderID(), 0) << Case.Name;
      } else {
        EXPECT_EQ(Form.FolderTv->Items().Count(), 0) << Case.Name;
      }
      if (!Case.Tree.isEmpty()) {
        // The dump is taken after the root was selected, which is why the expected text ends in a
        // star.
        EXPECT_EQ(TreeDump(*Form.FolderTv), Case.Tree) << Case.Name;
      }
      EXPECT_EQ(Form.OkBtn->Enabled(), Case.OkAfterRootClick) << Case.Name;
      // Only the folder was missing in this case; the field and both texts still hold Reset's
      // values, so choosing Inbox is enough to enable OK.
      if (Rule.FolderID == 99) {
        // A folder clicked mends the rule.
        Form.FolderTv->SetSelected(Form.FolderTv->Items().Root(0)->Item(0));
        Form.FolderTvClick(Form.FolderTv);
        EXPECT_TRUE(Form.OkBtn->Enabled()) << Case.Name;
      }
      Form.CancelBtnClick(Form.CancelBtn);
    });
  }
}

TEST_F(FilterEditor, EnterAndEscapeAreSwallowedAndCancelHandsNothingBack) {
  const bool Ok = Run([&](TFilterEditorFrm& Form) {
    for (TEdit* Edit : {Form.TextEdt, Form.DescriptionEdt})
      for (const int Key : {Qt::Key_Return, Qt::Key_Escape}) {
        // If the edit passes its focus on to an inner widget, the key must go there, as a real
        // keystroke would.
        QWidget* Line = Edit->Widget()->focusProxy() ? Edit->Widget()->focusProxy() : Edit->Widget();
        QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier,
                        Key == Qt::Key_Return ? QStringLiteral("\r") : QStringLiteral("\x1b"));
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QCoreApplication::sendEvent(Line, &Press);
      }
    // Still visible means that neither key acted as OK or Cancel.
    EXPECT_TRUE(Form.Visible());
    EXPECT_EQ(Form.TextEdt->Text(), QStringLiteral("invoice"));
    EXPECT_EQ(Form.DescriptionEdt->Text(), QStringLiteral("Bills"));
    Form.TextEdt->SetText(QStringLiteral("changed"));
    Form.FieldCb->SetItemIndex(1);
    Form.CancelBtnClick(Form.CancelBtn);
  });
  EXPECT_FALSE(Ok);
  // The text and field changed before Cancel must not show up here. The folder is -1, distinct
  // from the 0 of a click on the account node.
  EXPECT_EQ(Viewer.SearchField(), 0);
  EXPECT_EQ(Viewer.SearchText(), QString());
  EXPECT_EQ(Viewer.Description(), QString());
  EXPECT_EQ(Viewer.FolderID(), -1);
  EXPECT_EQ(Viewer.FolderStr(), QString());
}

}  // namespace
