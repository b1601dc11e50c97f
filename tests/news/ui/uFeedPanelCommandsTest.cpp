// What the user does in the feed tab, against feeds.db of the service object: the
// drop rules and a move, renaming and adding folders through the input box, the
// read mark and deletion on every selected item, OPML export with its overwrite
// question and import, and which label entries the item menu offers.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "FeedPanelTestSupport.h"
#include "FeedTestSupport.h"
#include "mail/ui/uMessageEnumerator.h"
#include "news/feeds/uFeedMessages.h"
#include "news/ui/uFeedPanel.h"
#include "news/ui/uFeedPanelStatus.h"
#include "news/ui/uFeedSelectorTree.h"
#include "platform/vcl/Buttons.h"
#include "service/manager/uFeedsDatabaseCalls.h"
#include "service/ui/uFlagBitmaps.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

// Drives a live feed panel through the handlers a user's clicks would reach, then checks the
// outcome with SQL on the database and on the panel itself. A test seeds folders and feeds first
// and builds the panel afterwards, so the first tree load already contains them. Select picks a
// node by its text, and the command then leaves a task bit that Idle waits out before stored
// results are read. Commands that open an input box need the scope returned by Answer to be alive
// during the call.
class FeedPanelCommands : public FeedPanelTest {
 protected:
  // Nodes are found by text, so a test must give its folders and feeds distinct names. A failed
  // ASSERT_NE returns from this helper only; the calling test carries on with the selection it
  // had.
  void Select(const QString& aText) {
    TTreeNode* Node = FindNode(Panel, aText);
    ASSERT_NE(Node, nullptr) << aText.toStdString();
    Panel->SelectorTree()->SetSelected(Node);
    Panel->SelectorTVClick();
  }
  // The name goes into the SQL text as it is, so it must hold no quote. toInt gives 0 when the
  // answer is not a number, which a test would then pass on as a folder id.
  int FolderID(const QString& aName) {
    return Cli(QStringLiteral("SELECT id FROM folders WHERE ffld_name='%1';").arg(aName)).toInt();
  }
  // Answers every input box with aText.
  static TRunnerScope Answer(const QString& aText) {
    // The text is captured by value because the lambda runs later, when the caller's temporary
    // string is gone. Keep the returned scope in a named variable around the command.
    return TRunnerScope([aText](TCustomForm& aForm) {
      auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm);
      // Another kind of form makes the cast null. The ASSERT macro can be used here because the
      // lambda returns void.
      ASSERT_NE(Box, nullptr);
      Box->Edit1->SetText(aText);
      Box->OkBtnClick(nullptr);
    });
  }
};

TEST_F(FeedPanelCommands, FoldersMoveOnlyOutsideThemselvesFeedsIntoAnyFolder) {
  ASSERT_TRUE(FeedsDatabaseCalls(FManager)->Feeds_AddFolder(QStringLiteral("A"), RootID()));
  ASSERT_TRUE(FeedsDatabaseCalls(FManager)->Feeds_AddFolder(QStringLiteral("B"), RootID()));
  // The id of A is read back from the database, so A has to be stored before its subfolder and its
  // feed.
  ASSERT_TRUE(FeedsDatabaseCalls(FManager)->Feeds_AddFolder(QStringLiteral("A1"), FolderID(QStringLiteral("A"))));
  ASSERT_GT(Subscribe(QStringLiteral("rss2-basic.xml"), FolderID(QStringLiteral("A")), QStringLiteral("F")), 0);
  Panel = MakePanel();
  TObject* Tree = Panel->SelectorTree();
  struct Case {
    const char* Dragged;
    const char* Target;
    bool Accepted;
  };
  // The tree is root > A > (A1, F) and root > B. A onto A1 is refused because the target lies
  // inside the dragged folder, and the root itself cannot be dragged. Dropping onto the present
  // parent is accepted: F onto A, and A onto the root.
  const Case Cases[] = {
      {"A", "A", false},  {"A", "A1", false}, {"A", "F", false},  {"A", "B", true},
      {"A", "Subscriptions", true},           {"Subscriptions", "B", false},
      {"F", "A", true},   {"F", "B", true},   {"F", "A1", true},  {"F", "Subscriptions", true},
  };
  for (const Case& c : Cases) {
    // CanDropOn receives only the source control and the target, so the dragged node is the one
    // selected here.
    Select(QString::fromUtf8(c.Dragged));
    EXPECT_EQ(Panel->CanDropOn(Tree, FindNode(Panel, QString::fromUtf8(c.Target))), c.Accepted)
        << c.Dragged << " onto " << c.Target;
  }
  // Only drags out of this tree count.
  Select(QStringLiteral("F"));
  EXPECT_FALSE(Panel->CanDropOn(Panel->ItemList(), FindNode(Panel, QStringLiteral("B"))));
  // Clicking F asked for its items. That task has to end first, so that the next Idle waits for
  // the move alone.
  ASSERT_TRUE(Idle(Panel));
  Panel->SelectorTVDragDrop(Tree, FindNode(Panel, QStringLiteral("B")));
  // The bit is set by the drop itself, so it is checked before Idle lets the thread's reply clear
  // it.
  EXPECT_TRUE(Panel->HasTask(FEED_TASK_MOVE_SUBSCRIPTION));
  ASSERT_TRUE(Idle(Panel));
  // No condition is needed, as the test has a single subscription.
  EXPECT_EQ(Cli(QStringLiteral("SELECT fsub_folderid FROM subscriptions;")).toInt(), FolderID(QStringLiteral("B")));
  // The tab reloaded its tree after the move.
  ASSERT_NE(FindNode(Panel, QStringLiteral("F")), nullptr);
  EXPECT_EQ(FindNode(Panel, QStringLiteral("F"))->Parent()->Text(), QStringLiteral("B"));
}

TEST_F(FeedPanelCommands, ARenameToTheSameNamePostsNothingAnotherLetterCaseDoes) {
  ASSERT_TRUE(FeedsDatabaseCalls(FManager)->Feeds_AddFolder(QStringLiteral("Science"), RootID()));
  Panel = MakePanel();
  Select(QStringLiteral("Science"));
  EXPECT_TRUE(Panel->EditFolderBtn()->Enabled());
  EXPECT_TRUE(Panel->RemoveFolderBtn()->Enabled());
  {
    // The scope ends with the block, so the next Answer starts with the previous one gone.
    const TRunnerScope Runner = Answer(QStringLiteral("Science"));
    Panel->EditFolderClick();
  }
  // Tasks holds one bit for each running command; 0 straight after the click means nothing was
  // handed to the thread.
  EXPECT_EQ(Panel->Tasks(), 0u);
  {
    const TRunnerScope Runner = Answer(QStringLiteral("science"));
    Panel->EditFolderClick();
  }
  EXPECT_TRUE(Panel->HasTask(FEED_TASK_EDIT_FOLDER));
  ASSERT_TRUE(Idle(Panel));
  // The condition leaves out the root row, so the one folder made here is the whole answer.
  EXPECT_EQ(Cli(QStringLiteral("SELECT ffld_name FROM folders WHERE ffld_folderid<>-1;")), QStringLiteral("science"));
  // An added folder lands under the selected one.
  Select(QStringLiteral("science"));
  {
    const TRunnerScope Runner = Answer(QStringLiteral("Physics"));
    Panel->AddFolderClick();
  }
  ASSERT_TRUE(Idle(Panel));
  EXPECT_EQ(Cli(QStringLiteral("SELECT ffld_folderid FROM folders WHERE ffld_name='Physics';")).toInt(),
            FolderID(QStringLiteral("science")));
}

TEST_F(FeedPanelCommands, TheReadMarkAndDeletionActOnEverySelectedItem) {
  const int ID = Subscribe(QStringLiteral("rss2-basic.xml"), -1, QStringLiteral("Basic"));
  // The items must be stored before the panel is built and the feed clicked, because the list is
  // filled from the database.
  ASSERT_EQ(RunFeed(ID, QStringLiteral("rss2-basic.xml")), 2);
  Panel = MakePanel();
  Select(QStringLiteral("Basic"));
  ASSERT_TRUE(Idle(Panel));
  TMessageEnumerator* List = Panel->ItemList();
  ASSERT_EQ(List->ListCount(), 2);
  // The focused row and the selection marks are set separately; both rows are marked while the
  // focus is on row 1.
  List->SetListItemIndex(1);
  List->SetListSelItem(0, true);
  List->SetListSelItem(1, true);
  ASSERT_TRUE(Panel->PrepareItemMenu());
  Panel->FlagMIClick(FEED_READ_FLAG_INDEX);
  ASSERT_TRUE(Idle(Panel));
  // Acting on the focused row alone would give 1 here.
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM items WHERE fitm_read=1;")), QStringLiteral("2"));
  // Deletion needs a shown item; then every selected row goes.
  List->SetListItemIndex(0);
  List->SetListSelItem(0, true);
  Panel->SelectItem();
  ASSERT_TRUE(Idle(Panel));
  // The second row joins only after the page has loaded, since SelectItem keeps the old page while
  // several rows are selected.
  List->SetListSelItem(1, true);
  Panel->RemoveItemClick();
  ASSERT_TRUE(Idle(Panel));
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM items;")), QStringLiteral("0"));
  EXPECT_EQ(Panel->ShownItemCount(), 0);
}

TEST_F(FeedPanelCommands, ExportAsksBeforeReplacingAFileImportAddsItsOwnFolder) {
  ASSERT_GT(Subscribe(QStringLiteral("rss2-basic.xml"), -1, QStringLiteral("Basic")), 0);
  Panel = MakePanel();
  QTemporaryDir Folder;
  const QString Target = Folder.filePath(QStringLiteral("feeds.opml"));
  {
    // The inner block closes the file before the panel touches it. Its content serves as a marker
    // that shows whether an export has overwritten it.
    QFile File(Target);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("keep");
  }
  // FileAnswers takes the place of the file dialog and BoxAnswer that of the user's button, so
  // both are set before the command runs.
  Service->FileAnswers = {Target};
  Service->BoxAnswer = TMessageBoxResult::No;
  Panel->ExportMIClick();
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Text,
            QStringLiteral("There is a file with that name.\r\n\r\nAre you sure you want to replace it?"));
  EXPECT_EQ(Panel->Tasks(), 0u);
  {
    QFile File(Target);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readAll(), QByteArray("keep"));
  }
  Service->FileAnswers = {Target};
  Service->BoxAnswer = TMessageBoxResult::Yes;
  Panel->ExportMIClick();
  ASSERT_TRUE(Idle(Panel));
  // Boxes keeps growing through the test: the refused question is 0, the accepted one 1 and the
  // success message 2.
  ASSERT_EQ(Service->Boxes.size(), 3u);
  EXPECT_EQ(Service->Boxes[2].Text, QStringLiteral("Feed subscriptions exported successfully."));
  {
    QFile File(Target);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_TRUE(File.readAll().contains(Address(QStringLiteral("rss2-basic.xml")).toUtf8()));
  }

  Service->FileAnswers = {FeedFixturePath(QStringLiteral("newsboat-export.opml"))};
  Panel->ImportMIClick();
  ASSERT_TRUE(Idle(Panel));
  EXPECT_NE(FindNode(Panel, QStringLiteral("Imported feed subscriptions")), nullptr);
  EXPECT_EQ(Cli(QStringLiteral("SELECT COUNT(*) FROM folders WHERE ffld_name='Imported feed subscriptions';")),
            QStringLiteral("1"));
  // A file that does not exist imports nothing.
  Service->FileAnswers = {Folder.filePath(QStringLiteral("missing.opml"))};
  Panel->ImportMIClick();
  // The missing file is noticed before anything is posted, so there is no task to wait for.
  EXPECT_EQ(Panel->Tasks(), 0u);
}

TEST_F(FeedPanelCommands, ALabelWithoutTextOrPictureIsHiddenInTheItemMenu) {
  const int ID = Subscribe(QStringLiteral("rss2-basic.xml"), -1, QStringLiteral("Basic"));
  ASSERT_EQ(RunFeed(ID, QStringLiteral("rss2-basic.xml")), 2);
  Panel = MakePanel();
  TArticlesFlagsCfgArray Rules;
  // Clearing comes first because the last loop relies on entries 3 to 15 holding no rule.
  ClearArticlesFlagsCfgArray(Rules);
  // The second value is the picture index and the third the text. Rule 0 has both, rule 1 lacks
  // the text, and rule 2 names picture 100000, which does not exist.
  Rules[0] = {1, 0, QStringLiteral("story"), QStringLiteral("Stories")};
  Rules[1] = {1, 1, QString(), QStringLiteral("No text")};
  Rules[2] = {2, 100000, QStringLiteral("x"), QStringLiteral("No picture")};
  Panel->CopyFromArticlesFlagsCfgArray(Rules);
  Select(QStringLiteral("Basic"));
  ASSERT_TRUE(Idle(Panel));
  Panel->ItemList()->SetListItemIndex(0);
  Panel->ItemList()->SetListSelItem(0, true);
  ASSERT_TRUE(Panel->PrepareItemMenu());
  TBitmap Probe;
  // Whether picture 0 can be loaded depends on the environment, so the test asks the same source
  // and expects the entry to be visible exactly when the picture is there.
  const bool FirstHasPicture = CopyFlagBitmap(*FManager, Probe, 0);
  EXPECT_EQ(Panel->CustomFlagMI(0)->Visible(), FirstHasPicture);
  if (FirstHasPicture) {
    EXPECT_EQ(Panel->CustomFlagMI(0)->Caption(), QStringLiteral("Stories"));
  }
  EXPECT_FALSE(Panel->CustomFlagMI(1)->Visible());
  EXPECT_FALSE(Panel->CustomFlagMI(2)->Visible());
  for (int I = 3; I < 16; ++I) EXPECT_FALSE(Panel->CustomFlagMI(I)->Visible()) << I;
}

}  // namespace
