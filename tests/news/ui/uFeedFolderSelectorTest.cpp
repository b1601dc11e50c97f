// The window that files a feed found on a web page, against feeds.db of the
// service object in a temporary folder: the tree load, the folder commands with
// their questions, where the subscription lands, when closing is allowed, the
// first load of a just started worker, and a failed insert.
#include "news/ui/uFeedFolderSelector.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <functional>

#include "FeedPanelTestSupport.h"
#include "news/feeds/uFeedMessages.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/uDoubleInputBox.h"
#include "service/manager/uFeedsDatabaseCalls.h"

namespace {

// Drives the selector by script through Run. The script must end the window itself: CancelBtnClick
// does so at once, OkBtnClick once the save has been answered.
class FeedFolderSelector : public FeedPanelTest {
 protected:
  // Runs the selector over aRecord; aPlay acts in the shown window. A second
  // window (the input box) goes to aInput. The launcher's answer.
  bool Run(const TFeedSubscription& aRecord, const std::function<void(TFeedFolderSelectorForm&)>& aPlay,
           const std::function<void(TDoubleInputBox&)>& aInput = {}) {
    // The runner is called for every window that opens, the input box included, so the box is
    // sorted out first and whatever remains must be the selector.
    const TRunnerScope Runner([&](TCustomForm& aForm) {
      if (auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm)) {
        if (aInput) aInput(*Box);
        return;
      }
      auto* Selector = dynamic_cast<TFeedFolderSelectorForm*>(&aForm);
      ASSERT_NE(Selector, nullptr);
      aPlay(*Selector);
    });
    TFeedFolderSelectorLauncher Launcher;
    return Launcher.Execute(Main.Form.get(), FManager, aRecord);
  }
  // Returns false after ten seconds and does not fail by itself, so a caller may assert on it or
  // merely count the successes.
  static bool Loaded(TFeedFolderSelectorForm& aForm) {
    return RunQtUntil([&] { return aForm.Updated() && aForm.Status() == 0; }, 10000);
  }
  static bool CanClose(TFeedFolderSelectorForm& aForm) {
    bool Result = true;
    if (aForm.OnCloseQuery) aForm.OnCloseQuery(&aForm, Result);
    return Result;
  }
  // The folder is left at its initial -1; the selection in the tree decides where the feed goes.
  static TFeedSubscription Record(const QString& aName, const QString& aLink) {
    TFeedSubscription Subscription;
    InitFeedSubscription(Subscription);
    Subscription.name = aName;
    Subscription.Link = aLink;
    return Subscription;
  }
};

// OK depends on the address and the folder buttons on the selected node; the test changes one at a
// time and reads the buttons after each change.
TEST_F(FeedFolderSelector, OkWaitsForTheTreeAndAnAddressTheRootTakesFoldersButStays) {
  const bool Answer = Run(Record(QStringLiteral("Loopback"), QString()), [&](TFeedFolderSelectorForm& aForm) {
    // During the first load the title-bar close is allowed.
    EXPECT_TRUE(CanClose(aForm));
    ASSERT_TRUE(Loaded(aForm));
    // Nothing has been clicked yet, so this selection comes from the load itself.
    TTreeNode* Root = aForm.FoldersTV()->Selected();
    ASSERT_NE(Root, nullptr);
    EXPECT_EQ(Root->Level(), 0);
    // A node's data holds the folder's id in feeds.db, which ties the tree to the database.
    EXPECT_EQ(static_cast<int>(Root->Data()), RootID());
    EXPECT_FALSE(aForm.OkBtn()->Enabled()) << "no address yet";
    EXPECT_TRUE(aForm.AddFolderBtn()->Enabled());
    EXPECT_FALSE(aForm.RemoveFolderBtn()->Enabled()) << "the root is never removed";
    aForm.URIEdt()->SetText(Address(QStringLiteral("rss2-basic.xml")));
    EXPECT_TRUE(aForm.OkBtn()->Enabled());
    aForm.URIEdt()->SetText(QString());
    EXPECT_FALSE(aForm.OkBtn()->Enabled());
    // A folder whose id is 0 or less offers no add.
    Root->SetData(0);
    // Setting the data changes the node alone; the click handler is what works out the buttons
    // again.
    aForm.FoldersTVClick();
    EXPECT_FALSE(aForm.AddFolderBtn()->Enabled());
    aForm.CancelBtnClick();
  });
  // Cancelling counts as a good end, so true does not mean that a feed was stored; the row count
  // has to show that.
  EXPECT_TRUE(Answer) << "a cancelled selector still ends well";
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM subscriptions;")), QStringLiteral("0"));
}

// Adding and removing both go through a question and then the database, and each answer brings a
// new tree with the root selected.
TEST_F(FeedFolderSelector, FolderCommandsAskFirstAndRebuildTheTree) {
  // Shared by both scripts: the selector's script sets the name, and the input box's script types
  // it when AddFolderBtnClick opens the box. An empty text thus gives no save, and Science gives
  // one.
  QString Typed;
  const bool Answer = Run(
      Record(QStringLiteral("Loopback"), Address(QStringLiteral("rss2-basic.xml"))),
      [&](TFeedFolderSelectorForm& aForm) {
        ASSERT_TRUE(Loaded(aForm));
        // An empty name posts nothing.
        Typed.clear();
        aForm.AddFolderBtnClick();
        EXPECT_FALSE(aForm.Saving());
        Typed = QStringLiteral("Science");
        aForm.AddFolderBtnClick();
        EXPECT_TRUE(aForm.Saving());
        EXPECT_FALSE(CanClose(aForm)) << "the title-bar close waits for the answer";
        ASSERT_TRUE(RunQtUntil([&] { return !aForm.Saving(); }, 10000));
        // The nodes are fetched only after the answer, because the rebuilt tree does not keep the
        // earlier ones.
        TTreeNode* Root = aForm.FoldersTV()->Items().GetFirstNode();
        ASSERT_NE(Root, nullptr);
        EXPECT_EQ(aForm.FoldersTV()->Selected(), Root);
        EXPECT_TRUE(Root->Expanded());
        ASSERT_EQ(Root->Count(), 1);
        EXPECT_EQ(Root->Item(0)->Text(), QStringLiteral("Science"));
        // No to the question posts nothing; yes deletes.
        aForm.FoldersTV()->SetSelected(Root->Item(0));
        aForm.FoldersTVClick();
        EXPECT_TRUE(aForm.RemoveFolderBtn()->Enabled());
        // The answer must be set before the click, since the question is put and answered inside
        // RemoveFolderBtnClick.
        Service->BoxAnswer = TMessageBoxResult::No;
        aForm.RemoveFolderBtnClick();
        EXPECT_FALSE(aForm.Saving());
        Service->BoxAnswer = TMessageBoxResult::Yes;
        aForm.RemoveFolderBtnClick();
        ASSERT_TRUE(aForm.Saving());
        ASSERT_TRUE(RunQtUntil([&] { return !aForm.Saving(); }, 10000));
        // Asks the tree for its root again; the pointer taken before the deletion may belong to a
        // node that is gone.
        EXPECT_EQ(aForm.FoldersTV()->Items().GetFirstNode()->Count(), 0);
        EXPECT_EQ(aForm.FoldersTV()->Selected(), aForm.FoldersTV()->Items().GetFirstNode());
        aForm.CancelBtnClick();
      },
      [&](TDoubleInputBox& aBox) {
        aBox.Edit1->SetText(Typed);
        aBox.OkBtnClick(nullptr);
      });
  EXPECT_TRUE(Answer);
  // The one row left is the root, so Science has gone from feeds.db as well as from the tree.
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM folders;")), QStringLiteral("1"));
}

// The folder and the name chosen in the window must reach the row, while the caller's record keeps
// its own values.
TEST_F(FeedFolderSelector, TheFeedLandsInTheFolderSelectedAtOkWithTheEditedTexts) {
  // Stored before the window opens, so the first load already shows the folder below the root.
  ASSERT_TRUE(FeedsDatabaseCalls(FManager)->Feeds_AddFolder(QStringLiteral("News"), RootID()));
  const int NewsID = Cli(QStringLiteral("SELECT id FROM folders WHERE ffld_name='News';")).toInt();
  const TFeedSubscription Caller = Record(QStringLiteral("Loopback"), Address(QStringLiteral("rss2-basic.xml")));
  const bool Answer = Run(Caller, [&](TFeedFolderSelectorForm& aForm) {
    ASSERT_TRUE(Loaded(aForm));
    TTreeNode* Root = aForm.FoldersTV()->Items().GetFirstNode();
    ASSERT_EQ(Root->Count(), 1);
    aForm.FoldersTV()->SetSelected(Root->Item(0));
    aForm.FoldersTVClick();
    aForm.NameEdt()->SetText(QStringLiteral("Edited name"));
    if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
      Pump(50);
      ASSERT_TRUE(aForm.Widget()->grab().toImage().save(QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/feed-folder-selector.png")));
    }
    aForm.OkBtnClick();
    EXPECT_TRUE(aForm.Saving());
    EXPECT_FALSE(CanClose(aForm));
    // A second OK while the save runs does nothing.
    aForm.OkBtnClick();
    ASSERT_TRUE(RunQtUntil([&] { return !aForm.Saving(); }, 10000));
  });
  EXPECT_TRUE(Answer);
  // The comparison covers the whole answer, so a second row from the repeated OK would add a line
  // and fail it. With a folder id of 2, the row reads 2, Edited name and the address, with bars
  // between them.
  EXPECT_EQ(Cli(QStringLiteral("SELECT fsub_folderid, fsub_name, fsub_link FROM subscriptions;")),
            QStringLiteral("%1|Edited name|%2").arg(NewsID).arg(Address(QStringLiteral("rss2-basic.xml"))));
  EXPECT_EQ(Caller.name, QStringLiteral("Loopback"));
  EXPECT_EQ(Caller.FolderID, -1);
}

// The trigger makes SQLite abort the insert, so the failure takes the same way back as a real one.
TEST_F(FeedFolderSelector, AFailedInsertIsReportedAndTheLauncherAnswersFalse) {
  // feeds.db itself refuses the row.
  Cli(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON subscriptions BEGIN SELECT RAISE(ABORT, 'no'); END;"));
  const bool Answer = Run(Record(QStringLiteral("Loopback"), Address(QStringLiteral("rss2-basic.xml"))),
                          [&](TFeedFolderSelectorForm& aForm) {
                            ASSERT_TRUE(Loaded(aForm));
                            aForm.OkBtnClick();
                            // Saving has to end after a failure too, or the window could never be
                            // closed.
                            ASSERT_TRUE(RunQtUntil([&] { return !aForm.Saving(); }, 10000));
                            EXPECT_TRUE(CanClose(aForm));
                          });
  // False stands for the failed insert here, whereas a cancelled window answers true.
  EXPECT_FALSE(Answer);
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("There was an error adding the feed subscription."));
}

// A load that gets lost only now and then would slip through a single opening, so the window is
// opened 200 times, with a new launcher each time.
TEST_F(FeedFolderSelector, EveryOpeningLoadsTheTreeWithTheWorkerJustStarted) {
  int Loads = 0;
  for (int I = 0; I < 200; ++I) {
    Run(Record(QStringLiteral("Loopback"), QString()), [&](TFeedFolderSelectorForm& aForm) {
      // Counts and does not assert, so one lost load does not stop the run and the final number
      // tells how many were lost. The cancel below runs either way and ends the window.
      if (Loaded(aForm)) ++Loads;
      aForm.CancelBtnClick();
    });
  }
  EXPECT_EQ(Loads, 200);
}

}  // namespace
