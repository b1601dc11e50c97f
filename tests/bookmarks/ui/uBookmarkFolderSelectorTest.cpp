// The folder selector over a real bookmarks.db: its buttons' rules, the folder
// requests with their reloads, the close refused while a request is out, keys in
// the boxes, the bookmark filed into the chosen folder (read back with sqlite3)
// and the first load that is never lost.
#include <gtest/gtest.h>

#include "bookmarks/uBookmarkFolderSelectorThread.h"
#include "bookmarks/ui/BookmarkServiceFixture.h"
#include "bookmarks/ui/uBookmarkFolderSelectorForm.h"
#include "platform/vcl/Buttons.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

// Runs the folder selector as a modal window with a script in the user's place. The launcher opens
// the form, and the runner installed by Run receives it, waits for the tree and calls the script;
// an input box opened by the script comes to the same runner and is answered there. Folder
// requests are answered by a worker thread and reload the tree, so a script waits for the form to
// be idle again and then looks its nodes up anew. The last test talks to the worker thread without
// a form.
class FolderSelector : public BookmarkServiceFixture {
 protected:
  void SetUp() override {
    // The base comes first, because the main form below is given the manager it makes.
    BookmarkServiceFixture::SetUp();
    Main = std::make_unique<TMainFormScope>();
    Main->Form->Manager = Manager->Get();
    Dialogs = std::make_unique<TInstalledDialogService>();
    Page.SetName(QStringLiteral("A page"));
    // With an address already set, OK is enabled from the start; a test that needs other texts
    // changes Page before Run.
    Page.SetURI(QStringLiteral("https://page.test/"));
    Page.SetBookmarkType(BOOKMARK_TYPE_BOOKMARK);
  }
  void TearDown() override {
    // Taken down in the reverse order of SetUp, so the main form is gone before the manager it
    // points to.
    Dialogs.reset();
    Main.reset();
    BookmarkServiceFixture::TearDown();
  }
  // Runs the selector with aScript as the user once the tree is filled; the
  // input box, when one opens, takes NewFolderName and OK.
  bool Run(const std::function<void(TBookmarkFolderSelectorForm&)>& aScript) {
    // Called for whichever form is about to run, including a box opened while aScript is still
    // running, so the type of the form decides what is done.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      if (auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm)) {
        Box->Edit1->SetText(NewFolderName);
        Box->OkBtnClick(Box->OkBtn);
        return;
      }
      auto* Form = dynamic_cast<TBookmarkFolderSelectorForm*>(&aForm);
      ASSERT_NE(Form, nullptr);
      ASSERT_TRUE(WaitFilled(*Form));
      aScript(*Form);
      // Whatever the script left open ends the modal run.
      if (Form->ModalResult() == mrNone) Form->CancelBtnClick();
    });
    TBookmarkFolderSelectorLauncher Launcher;
    return Launcher.Execute(Main->Form.get(), Page);
  }
  static bool WaitFilled(TBookmarkFolderSelectorForm& aForm) {
    // The tree has to be filled and no request may be out; waiting for the status alone could end
    // before the first load.
    return RunQtUntil([&] { return aForm.Updated() && aForm.Status() == 0; }, 10000);
  }
  // The node of the tree with that id; nullptr when none.
  static TTreeNode* NodeOf(TBookmarkFolderSelectorForm& aForm, int aID) {
    // A depth-first search held in a std::function, so that it can call itself. It starts at the
    // first top node and covers only what lies below it.
    std::function<TTreeNode*(TTreeNode*)> Find = [&](TTreeNode* aNode) -> TTreeNode* {
      if (aNode->Data() == aID) return aNode;
      for (int i = 0; i < aNode->Count(); ++i)
        if (TTreeNode* Found = Find(aNode->Item(i))) return Found;
      return nullptr;
    };
    TTreeNode* Top = aForm.FFoldersTV->Items().GetFirstNode();
    return Top != nullptr ? Find(Top) : nullptr;
  }
  static void Select(TBookmarkFolderSelectorForm& aForm, TTreeNode* aNode) {
    aForm.FFoldersTV->SetSelected(aNode);
    // Called by hand, so the buttons match the selection before the script reads them.
    aForm.UpdateControls();
  }
  int FolderCount() const { return CliInt(QStringLiteral("SELECT count(*) FROM bookmarks WHERE bk_type=1;")); }

  std::unique_ptr<TMainFormScope> Main;
  std::unique_ptr<TInstalledDialogService> Dialogs;
  TBookmark Page;
  QString NewFolderName = QStringLiteral("New folder");
};

TEST_F(FolderSelector, OkNeedsAnAddressAndTypingOneNamesAnUnnamedBookmark) {
  Page.SetName(QString());
  Page.SetURI(QString());
  Run([&](TBookmarkFolderSelectorForm& Form) {
    EXPECT_FALSE(Form.FOkBtn->Enabled());
    Form.FURIEdt->SetText(QStringLiteral("https://typed.test/"));
    EXPECT_TRUE(Form.FOkBtn->Enabled());
    TBookmark Held;
    // The address takes the place of the empty name in the copy only, not in the edit on the form.
    ASSERT_TRUE(Form.CopyItem(Held));
    EXPECT_EQ(Held.Name(), QStringLiteral("https://typed.test/"));
    EXPECT_TRUE(Form.FNameEdt->Text().isEmpty()) << "the box is left alone";
    Form.FURIEdt->SetText(QString());
    EXPECT_FALSE(Form.FOkBtn->Enabled());
  });
}

TEST_F(FolderSelector, TheTopNodeCannotGoAndNewFoldersNeedAFolderWithAnId) {
  Run([&](TBookmarkFolderSelectorForm& Form) {
    TTreeNode* Top = Form.FFoldersTV->Items().GetFirstNode();
    ASSERT_NE(Top, nullptr);
    // A freshly loaded tree has its top node selected, which is the root folder of the database.
    EXPECT_EQ(Form.FFoldersTV->Selected(), Top);
    EXPECT_EQ(Top->Data(), RootID());
    EXPECT_FALSE(Form.FRemoveFolderBtn->Enabled());
    EXPECT_TRUE(Form.FAddFolderBtn->Enabled());
    ASSERT_GT(Top->Count(), 0);
    Select(Form, Top->Item(0));
    EXPECT_TRUE(Form.FRemoveFolderBtn->Enabled());
    EXPECT_TRUE(Form.FAddFolderBtn->Enabled());
    // A node without an id above 0 takes no new folder.
    Top->Item(0)->SetData(0);
    // Changing the data of a node does not touch the buttons, so the rule has to be applied again
    // by hand.
    Form.UpdateControls();
    EXPECT_FALSE(Form.FAddFolderBtn->Enabled());
  });
}

TEST_F(FolderSelector, CreatingAndDeletingAFolderReloadsTheTreeWithTheTopSelected) {
  const int Before = FolderCount();
  Run([&](TBookmarkFolderSelectorForm& Form) {
    TTreeNode* Top = Form.FFoldersTV->Items().GetFirstNode();
    Select(Form, Top->Item(0));
    // The id is kept as a number because the reload replaces the nodes; Top and its children are
    // not used after it.
    const int Parent = static_cast<int>(Top->Item(0)->Data());
    // Opens the input box, which the runner fills with NewFolderName and confirms, so the request
    // is already out when the call returns.
    Form.AddFolderBtnClick();
    EXPECT_TRUE(Form.Saving());
    // The title-bar close is refused while the request is out.
    Form.Close();
    EXPECT_TRUE(Form.Visible());
    ASSERT_TRUE(WaitFilled(Form));
    EXPECT_EQ(Form.FFoldersTV->Selected(), Form.FFoldersTV->Items().GetFirstNode());
    const int Added = CliInt(QStringLiteral("SELECT id FROM bookmarks WHERE bk_name='New folder' AND bk_parent_id=%1;")
                                 .arg(Parent));
    ASSERT_GT(Added, 0);
    ASSERT_NE(NodeOf(Form, Added), nullptr);
    EXPECT_EQ(FolderCount(), Before + 1);

    // Looked up by id in the reloaded tree, as the new folder had no node before.
    Select(Form, NodeOf(Form, Added));
    (*Dialogs)->BoxAnswer = TMessageBoxResult::Yes;
    // Deleting asks first, so the Yes has to be prepared before the click.
    Form.RemoveFolderBtnClick();
    ASSERT_TRUE(WaitFilled(Form));
    EXPECT_EQ(Form.FFoldersTV->Selected(), Form.FFoldersTV->Items().GetFirstNode());
    EXPECT_EQ(NodeOf(Form, Added), nullptr);
  });
  EXPECT_EQ(FolderCount(), Before);
}

TEST_F(FolderSelector, EnterAndEscapeInTheBoxesInsertNothing) {
  const int Before = CliInt(QStringLiteral("SELECT count(*) FROM bookmarks;"));
  Run([&](TBookmarkFolderSelectorForm& Form) {
    ASSERT_TRUE(Form.FOkBtn->Enabled());
    // The casts give both edits one pointer type, which the braced list needs.
    for (TEdit* Edit : {static_cast<TEdit*>(Form.FNameEdt), static_cast<TEdit*>(Form.FURIEdt)}) {
      const QString Text = Edit->Text();
      Edit->SetFocus();
      // The key comes with its character, so an edit that let it through would have the carriage
      // return or the escape in its text.
      TWinControl::DeliverInput(*Edit, win::WM_KEYDOWN, win::VK_RETURN, 0, QStringLiteral("\r"));
      TWinControl::DeliverInput(*Edit, win::WM_KEYDOWN, win::VK_ESCAPE, 0, QString(QChar(0x1B)));
      EXPECT_EQ(Edit->Text(), Text);
    }
    EXPECT_FALSE(Form.Saving());
    // Neither key closes the form or starts a store; the count after the run confirms that nothing
    // was filed.
    EXPECT_EQ(Form.ModalResult(), mrNone);
  });
  Pump(200);
  EXPECT_EQ(CliInt(QStringLiteral("SELECT count(*) FROM bookmarks;")), Before);
}

TEST_F(FolderSelector, OkFilesTheBookmarkInTheSelectedFolder) {
  int Chosen = 0;
  const bool Stored = Run([&](TBookmarkFolderSelectorForm& Form) {
    TTreeNode* Top = Form.FFoldersTV->Items().GetFirstNode();
    // The second child is chosen because the top node is selected anyway and would prove nothing
    // about the choice.
    Select(Form, Top->Item(1));
    // Copied out, as the nodes are gone when the database is read after the run.
    Chosen = static_cast<int>(Top->Item(1)->Data());
    Form.OKBtnClick();
    EXPECT_TRUE(Form.Saving());
    Form.Close();
    EXPECT_TRUE(Form.Visible()) << "closing waits for the answer";
    // OK only sends the request; mrOk is set once the answer is in.
    ASSERT_TRUE(RunQtUntil([&] { return Form.ModalResult() == mrOk; }, 10000));
  });
  EXPECT_TRUE(Stored);
  EXPECT_EQ(CliValue(QStringLiteral("SELECT bk_name||'|'||bk_parent_id FROM bookmarks WHERE bk_uri='https://page.test/';")),
            QStringLiteral("A page|%1").arg(Chosen));
}

TEST_F(FolderSelector, EveryOpeningLoadsTheTreeEvenWithTheWorkerJustStarted) {
  // The worker starts right before the window shows: its first load must wait
  // for the worker's queue rather than be lost.
  int Filled = 0;
  // The order of worker start and first load depends on timing, so a single run could pass by
  // luck.
  for (int i = 0; i < 200; ++i) {
    Run([&](TBookmarkFolderSelectorForm& Form) {
      // Reached only after the wait in Run succeeded, so a lost load leaves the count below 200.
      if (Form.FFoldersTV->Items().GetFirstNode() != nullptr) ++Filled;
    });
  }
  EXPECT_EQ(Filled, 200);
}

TEST(FolderSelectorThread, RepliesNothingOnceTerminated) {
  TReplyWindow Window;
  TBookmarkFolderSelectorThread Thread(nullptr, nullptr, nullptr, Window.Handle());
  Thread.Start();
  // The ready message is awaited first, because a message can be posted to a thread only once it
  // has a queue.
  ASSERT_EQ(Window.Await(THREAD_READY_MSG), 0);
  EXPECT_EQ(Thread.Status(), 0);
  // Without a service object an operation fails and says so.
  ASSERT_TRUE(win::PostThreadMessage(Thread.ThreadID(), FOLDER_SELECTOR_DELETE_FOLDER_MSG, 5, 0));
  // The reply carries the result, and 0 stands for failure.
  EXPECT_EQ(Window.Await(FOLDER_SELECTOR_FOLDER_DELETED_MSG), 0);
  Thread.Terminate();
  // After Terminate the reply is dropped and the caller gets false, so a window that is closing is
  // not sent a late answer.
  EXPECT_FALSE(Thread.SendCompMessage(FOLDER_SELECTOR_FOLDER_DELETED_MSG, 1, 0));
}

}  // namespace
