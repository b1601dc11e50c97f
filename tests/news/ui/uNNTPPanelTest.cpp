// The news tab with its real news thread over the service object of the service
// tests and newsgroups.db: the start-up reads, failure and cancelled replies, and
// destruction while the thread still works.
#include "news/ui/uNNTPPanel.h"

#include <QSet>
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "NewsPeerTest.h"
#include "mail/ui/uMessageEnumerator.h"
#include "news/uNNTPMessages.h"
#include "news/uNNTPThread.h"
#include "news/ui/uNNTPBuiltInServers.h"
#include "news/ui/uNNTPPanelControls.h"
#include "news/ui/uNNTPPanelStatus.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/win/Messages.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

// SetUp creates the panel but leaves AfterCreation, and with it the start-up reads, to each test,
// so that one of them can destroy the tab while those reads are running.
class NNTPPanelTest : public NewsPeerTest {
 protected:
  void SetUp() override {
    StartManager(true);
    Panel = TComponent::CreateOwned<TNNTPPanel>(*Main.Form);
    Panel->SetParent(Main.Form.get());
    Panel->SetBounds(0, 0, 800, 500);
    Panel->SetDownloadManager(FManager);
  }
  void TearDown() override {
    // Freed while the service object still runs.
    if (Panel != nullptr) {
      EXPECT_TRUE(Main.Form->FreeComponent(Panel));
    }
    Panel = nullptr;
    NewsPeerTest::TearDown();
  }
  // Holds only after AfterCreation has been called, because the thread must have been initialised.
  // False means that ten seconds were not enough.
  bool Idle() {
    return RunQtUntil([&] { return Panel->ThreadInitialized() && Panel->Model().Tasks() == 0; }, 10000);
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TNNTPPanel* Panel = nullptr;
};

TEST_F(NNTPPanelTest, TheStartReadsEndWithEveryTaskAnsweredAndNoBox) {
  Panel->AfterCreation();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
  EXPECT_TRUE(Service->Boxes.empty());
  // Idle and never drawn busy: nothing to repaint. Drawn busy once: the idle
  // icon is repainted exactly once after the last task ended.
  EXPECT_FALSE(Panel->IncWaitStatus());
  // The task is only noted in the model and no request goes to the thread, so the cancelled reply
  // sent below is what ends it.
  Panel->Model().AddTask(NNTP_TASK_NEWSGROUPS);
  Panel->ResetStatus(true);
  EXPECT_EQ(Panel->Status(), kPanelStatusBusy);
  EXPECT_TRUE(Panel->IncWaitStatus());
  win::SendMessage(Panel->Handle(), NNTP_CANCELLED_MSG, NNTP_LIST_DONE_MSG, 0);
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
  EXPECT_TRUE(Panel->IncWaitStatus());
  EXPECT_FALSE(Panel->IncWaitStatus());
}

TEST_F(NNTPPanelTest, AFailureEndsItsTaskAndThePendingAddressACancelShowsNothing) {
  Panel->AfterCreation();
  ASSERT_TRUE(Idle());
  Panel->Model().AddTask(NNTP_TASK_HEADERS);
  Panel->Model().AddTask(NNTP_TASK_ARTICLE);
  Panel->Model().SetPendingURI(QStringLiteral("news://127.0.0.1/test.alpha/123"));
  // A made-up walk under way: the value 6 only has to survive the cancelled reply and be back at 0
  // after the failure.
  Panel->Model().SetPendingAction(6);
  // The first parameter names the reply that was cancelled, and so the task to end. The pending
  // address stays, since a cancelled article is no failure.
  win::SendMessage(Panel->Handle(), NNTP_CANCELLED_MSG, NNTP_ARTICLE_DONE_MSG, 0);
  EXPECT_FALSE(Panel->Model().HasTask(NNTP_TASK_ARTICLE));
  EXPECT_TRUE(Service->Boxes.empty());
  EXPECT_EQ(Panel->Model().PendingAction(), 6);
  // Code 7 belongs to the header task, the only one left, so the task set becomes empty. A failure
  // also drops the pending address and, unlike the cancel, shows a box.
  win::SendMessage(Panel->Handle(), NNTP_ERROR_MSG, 7, 0);
  EXPECT_EQ(Panel->Model().Tasks(), 0u);
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
  EXPECT_TRUE(Panel->Model().PendingURI().isEmpty());
  EXPECT_EQ(Panel->Model().PendingAction(), 0);
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Network error"));
  EXPECT_TRUE(Service->Boxes[0].Text.startsWith(QStringLiteral("There was an error downloading the article headers.")));
}

TEST_F(NNTPPanelTest, DestroyingTheTabWhileItsThreadWorksIsClean) {
  Panel->AfterCreation();
  // Straight away: the start reads are still on their way.
  ASSERT_TRUE(Main.Form->FreeComponent(Panel));
  Panel = nullptr;
  // Lets messages that the thread had already sent come through, now that their receiver is gone.
  Pump();
  EXPECT_TRUE(Service->Boxes.empty());
}

// The texts of a node's children with their pictures, "text:image", in order.
QStringList Children(const TTreeNode* aNode) {
  QStringList Rows;
  for (int I = 0; aNode != nullptr && I < aNode->Count(); ++I)
    Rows << QStringLiteral("%1:%2").arg(aNode->Item(I)->Text()).arg(aNode->Item(I)->ImageIndex());
  return Rows;
}

// Looks at direct children only and returns the first exact match, or null for a missing node or
// text. The pointer does not survive a rebuild of the tree.
TTreeNode* ChildNamed(const TTreeNode* aNode, const QString& aText) {
  for (int I = 0; aNode != nullptr && I < aNode->Count(); ++I)
    if (aNode->Item(I)->Text() == aText) return aNode->Item(I);
  return nullptr;
}

TEST_F(NNTPPanelTest, SubscriptionRowsGroupUnderTheirServerOnlyWhileTheyFollowEachOther) {
  Panel->AfterCreation();
  ASSERT_TRUE(Idle());
  const auto Row = [](int aServer, const char* aHost, const char* aGroup, int aGroupID) {
    TNNTPSubscriptionInfo Info;
    Info.ServerID = aServer;
    Info.host = QString::fromLatin1(aHost);
    Info.newsgroup = QString::fromLatin1(aGroup);
    Info.NewsgroupID = aGroupID;
    return Info;
  };
  // The rows come in the order host a, a, b, a. The last one does not join the first node but
  // opens another: three server nodes with two, one and one newsgroups.
  Panel->SetSubscriptionArray({Row(1, "a.example", "g.one", 11), Row(1, "a.example", "g.two", 12),
                               Row(2, "b.example", "g.three", 13), Row(3, "a.example", "g.four", 14)});
  Panel->FillSubscriptionsTree();
  const TTreeNode* const Root = Panel->SubscriptionsTN();
  ASSERT_NE(Root, nullptr);
  EXPECT_EQ(Children(Root), (QStringList{"a.example:1", "b.example:1", "a.example:1"}));
  EXPECT_EQ(Children(Root->Item(0)), (QStringList{"g.one:0", "g.two:0"}));
  // A server node carries its ServerID in Data, a newsgroup node its NewsgroupID, so a value can
  // be read only together with the node's kind.
  EXPECT_EQ(Root->Item(2)->Data(), 3);
  EXPECT_EQ(Root->Item(0)->Item(1)->Data(), 12);
  EXPECT_TRUE(Root->Expanded() && Root->Item(0)->Expanded());
  EXPECT_TRUE(Panel->SubscriptionsTV()->Visible());
  // A second fill replaces everything under the root.
  Panel->SetSubscriptionArray({Row(2, "b.example", "g.three", 13)});
  Panel->FillSubscriptionsTree();
  // Root was fetched before the second fill and is still valid: only the nodes below it are
  // replaced.
  EXPECT_EQ(Children(Root), (QStringList{"b.example:1"}));
}

TEST_F(NNTPPanelTest, LocalFoldersNestByParentAnOrphanIsHiddenAndALoopEnds) {
  Panel->AfterCreation();
  ASSERT_TRUE(Idle());
  const auto Folder = [](int aID, int aParent, int aFlag, const char* aName) {
    return TNNTPLocalFolderInfo{aID, aParent, aFlag, QString::fromLatin1(aName)};
  };
  // 7 names a parent that does not exist; the repeated ID 6 under 8 makes a
  // loop 6 -> 8 -> 6, which must end instead of recursing for ever.
  Panel->SetLocalFoldersArray({Folder(1, 0, 1, "x"), Folder(5, 0, 5, "x"), Folder(6, 5, 0, "Old"),
                               Folder(7, 42, 0, "Orphan"), Folder(2, 0, 2, "x"), Folder(8, 6, 0, "Loop"),
                               Folder(6, 8, 0, "Again")});
  Panel->FillLocalFoldersTree();
  const TTreeNode* const Root = Panel->LocalFoldersTN();
  ASSERT_NE(Root, nullptr);
  // The flags 1, 5 and 2 make special folders, whose captions do not come from the stored name x.
  // Their order is that of the array. Orphan is missing, because no folder 42 was found to hold
  // it.
  EXPECT_EQ(Children(Root), (QStringList{"Inbox:4", "Trash:3", "Sent:6"}));
  const TTreeNode* const Old = ChildNamed(Root->Item(1), QStringLiteral("Old"));
  ASSERT_NE(Old, nullptr);
  EXPECT_EQ(Old->ImageIndex(), NNTP_IMAGE_USER_FOLDER);
  EXPECT_TRUE(TNNTPPanel::IsInTrash(Old));
  TTreeNode* Found = nullptr;
  // Two rows carry the ID 6; the result is the folder directly under the trash, not the one that
  // closes the loop.
  EXPECT_TRUE(Panel->FindFolderNode(6, Found));
  EXPECT_EQ(Found, Old);
  // A failed search also sets the pointer to null, so a result from an earlier call cannot be
  // taken for a new one.
  EXPECT_FALSE(Panel->FindFolderNode(7, Found));
  EXPECT_EQ(Found, nullptr);
  // A special folder is never found as a user folder.
  EXPECT_FALSE(Panel->FindFolderNode(1, Found));
}

TEST_F(NNTPPanelTest, FoldersAreAddedTrashedDeletedAndAFailedRenameShowsTheOldName) {
  Panel->AfterCreation();
  ASSERT_TRUE(Idle());
  TTreeNode* const Root = Panel->LocalFoldersTN();
  ASSERT_NE(Root, nullptr);
  TTreeNode* Trash = nullptr;
  for (int I = 0; I < Root->Count(); ++I)
    if (TNNTPPanel::IsTrashNode(Root->Item(I))) Trash = Root->Item(I);
  ASSERT_NE(Trash, nullptr) << Children(Root).join(u' ').toStdString();
  const int TrashCount = Trash->Count();

  // Under the root the new folder's parent is 0: it is a top-level folder.
  Panel->AddFolder(Root, QString());
  // An empty name is refused before anything is sent; without that the task set would not be 0
  // here.
  EXPECT_EQ(Panel->Model().Tasks(), 0u);
  Panel->AddFolder(Root, QStringLiteral("Keep"));
  ASSERT_TRUE(Idle());
  // The reply rebuilds the folder nodes, so they are looked up again after a step. The folder's ID
  // stays the same and is what the test holds on to.
  TTreeNode* Keep = ChildNamed(Panel->LocalFoldersTN(), QStringLiteral("Keep"));
  ASSERT_NE(Keep, nullptr);
  EXPECT_EQ(Keep->ImageIndex(), NNTP_IMAGE_USER_FOLDER);
  const auto KeepID = static_cast<int>(Keep->Data());

  // Outside the trash removing moves it in; inside, it goes for good.
  Panel->SubscriptionsTV()->SetSelected(Keep);
  Panel->RemoveSelectedFolder();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(ChildNamed(Panel->LocalFoldersTN(), QStringLiteral("Keep")), nullptr);
  TTreeNode* InTrash = nullptr;
  ASSERT_TRUE(Panel->FindFolderNode(KeepID, InTrash));
  EXPECT_TRUE(TNNTPPanel::IsInTrash(InTrash));

  // The thread's rename failure puts the old caption back on that folder only.
  ASSERT_TRUE(Panel->Model().SetRenameFolderInfo(KeepID, QStringLiteral("Keep"), QStringLiteral("New")));
  InTrash->SetText(QStringLiteral("New"));
  // The second parameter is the folder's ID. With KeepID + 1 it names another folder than the
  // noted one, so the caption must stay as typed.
  win::SendMessage(Panel->Handle(), NNTP_ERROR_MSG, NNTP_ERR_RENAME_FOLDER, KeepID + 1);
  EXPECT_EQ(InTrash->Text(), QStringLiteral("New"));
  win::SendMessage(Panel->Handle(), NNTP_ERROR_MSG, NNTP_ERR_RENAME_FOLDER, KeepID);
  EXPECT_EQ(InTrash->Text(), QStringLiteral("Keep"));
  Service->Boxes.clear();

  // This folder is already in the trash, so it is deleted and the trash is back to its count from
  // the start.
  Panel->RemoveFolder(InTrash);
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(Panel->FindFolderNode(KeepID, InTrash));
  TTreeNode* TrashAfter = nullptr;
  for (int I = 0; I < Panel->LocalFoldersTN()->Count(); ++I)
    if (TNNTPPanel::IsTrashNode(Panel->LocalFoldersTN()->Item(I))) TrashAfter = Panel->LocalFoldersTN()->Item(I);
  ASSERT_NE(TrashAfter, nullptr);
  EXPECT_EQ(TrashAfter->Count(), TrashCount);
  // A special folder cannot be removed.
  Panel->SubscriptionsTV()->SetSelected(TrashAfter);
  Panel->RemoveSelectedFolder();
  EXPECT_EQ(Panel->Model().Tasks(), 0u);
}

TEST_F(NNTPPanelTest, TheHostBoxOffersTheBuiltInServersInOrderAndStartsEmpty) {
  Panel->AfterCreation();
  ASSERT_TRUE(Idle());
  const QStringList& Items = Panel->HostCb()->Items();
  ASSERT_EQ(Items.size(), kNNTPBuiltInServerCount);
  for (int I = 0; I < kNNTPBuiltInServerCount; ++I) EXPECT_EQ(Items[I], NNTPBuiltInServers()[I].toString());
  EXPECT_EQ(Items.first(), QStringLiteral("news.eternal-september.org"));
  // A set drops duplicates, so an equal size proves that no server is offered twice.
  EXPECT_EQ(QSet<QString>(Items.begin(), Items.end()).size(), kNNTPBuiltInServerCount);
  // Host names only: no port, no log-in, no path.
  for (const QString& Host : Items)
    EXPECT_FALSE(Host.contains(u':') || Host.contains(u'@') || Host.contains(u'/') || Host.isEmpty()) << Host.toStdString();
  EXPECT_TRUE(Panel->HostCb()->Text().isEmpty());
  EXPECT_EQ(Panel->PortEdt()->Text(), QStringLiteral("119"));
  EXPECT_EQ(Panel->PortEdt()->MaxLength(), 5);
}

TEST_F(NNTPPanelTest, OnlyAUsersFolderIsRenamedAndFoldersMoveOnlyWhereTheyMay) {
  Panel->AfterCreation();
  ASSERT_TRUE(Idle());
  Panel->SubscriptionsPanel()->Expand();
  Panel->SubscriptionsPanelExpand();
  Panel->AddFolder(Panel->LocalFoldersTN(), QStringLiteral("Outer"));
  ASSERT_TRUE(Idle());
  TTreeNode* Outer = ChildNamed(Panel->LocalFoldersTN(), QStringLiteral("Outer"));
  ASSERT_NE(Outer, nullptr);
  Panel->AddFolder(Outer, QStringLiteral("Inner"));
  ASSERT_TRUE(Idle());
  // Adding Inner rebuilt the tree, so the old Outer pointer must not be used any longer.
  Outer = ChildNamed(Panel->LocalFoldersTN(), QStringLiteral("Outer"));
  ASSERT_NE(Outer, nullptr);
  TTreeNode* Inner = ChildNamed(Outer, QStringLiteral("Inner"));
  ASSERT_NE(Inner, nullptr);
  TTreeNode* Special = nullptr;
  for (int I = 0; I < Panel->LocalFoldersTN()->Count(); ++I)
    if (TNNTPPanel::IsTrashNode(Panel->LocalFoldersTN()->Item(I))) Special = Panel->LocalFoldersTN()->Item(I);
  ASSERT_NE(Special, nullptr);

  // Roots and special folders keep their texts, and nothing is sent.
  TTreeViewEx* const Tree = Panel->SubscriptionsTV();
  for (TTreeNode* Node : {Panel->LocalFoldersTN(), Panel->SubscriptionsTN(), Special}) {
    Tree->SetSelected(Node);
    EXPECT_FALSE(Panel->SubscriptionsTVEditing(Node));
    // The text is passed by reference: for a node that may not be renamed the handler puts the old
    // caption back, and the tree shows that instead of what was typed.
    QString Text = QStringLiteral("typed");
    Panel->SubscriptionsTVEdited(Node, Text);
    EXPECT_EQ(Text, Node->Text());
    EXPECT_EQ(Panel->Model().Tasks(), 0u);
  }

  // A folder never goes onto itself, below itself or from another control.
  Tree->SetSelected(Outer);
  EXPECT_FALSE(Panel->CanDropOnNode(Tree, Outer));
  EXPECT_FALSE(Panel->CanDropOnNode(Tree, Inner));
  EXPECT_FALSE(Panel->CanDropOnNode(Panel, Special));
  EXPECT_FALSE(Panel->CanDropOnNode(Tree, Panel->SubscriptionsTN()));
  EXPECT_TRUE(Panel->CanDropOnNode(Tree, Special));

  // Inner dropped on the Local folders root becomes a top-level folder.
  Tree->SetSelected(Inner);
  EXPECT_TRUE(Panel->SubscriptionsTVEditing(Inner));
  const auto InnerID = static_cast<int>(Inner->Data());
  Panel->SubscriptionsTVDragDrop(Tree, Panel->LocalFoldersTN());
  ASSERT_TRUE(Idle());
  TTreeNode* Moved = ChildNamed(Panel->LocalFoldersTN(), QStringLiteral("Inner"));
  ASSERT_NE(Moved, nullptr);
  // The node is new but the folder is the same: a move changes the parent and keeps the ID.
  EXPECT_EQ(Moved->Data(), InnerID);

  // The rename goes through the thread into the database and the rebuilt tree.
  Tree->SetSelected(Moved);
  QString NewName = QStringLiteral("Renamed");
  Panel->SubscriptionsTVEdited(Moved, NewName);
  ASSERT_TRUE(Idle());
  TTreeNode* Renamed = nullptr;
  ASSERT_TRUE(Panel->FindFolderNode(InnerID, Renamed));
  EXPECT_EQ(Renamed->Text(), QStringLiteral("Renamed"));
  EXPECT_TRUE(Service->Boxes.empty());
}

TEST_F(NNTPPanelTest, TheTreeMenuShowsOnlyTheItemsOfTheSelection) {
  Panel->AfterCreation();
  ASSERT_TRUE(Idle());
  Panel->SubscriptionsPanel()->Expand();
  Panel->SubscriptionsPanelExpand();
  TNNTPSubscriptionInfo Row;
  Row.ServerID = 4;
  Row.host = QStringLiteral("news.example");
  Row.newsgroup = QStringLiteral("test.alpha");
  Row.NewsgroupID = 9;
  Panel->SetSubscriptionArray({Row});
  Panel->FillSubscriptionsTree();
  TTreeNode* const Server = Panel->SubscriptionsTN()->Item(0);
  TTreeNode* Trash = nullptr;
  TTreeNode* User = nullptr;
  for (int I = 0; I < Panel->LocalFoldersTN()->Count(); ++I)
    if (TNNTPPanel::IsTrashNode(Panel->LocalFoldersTN()->Item(I))) Trash = Panel->LocalFoldersTN()->Item(I);
  ASSERT_NE(Trash, nullptr);
  User = Panel->SubscriptionsTV()->Items().AddChild(Panel->LocalFoldersTN(), QStringLiteral("Mine"));
  User->SetImageIndex(NNTP_IMAGE_USER_FOLDER);
  // Visible items in menu order: Empty trash, Unsubscribe, Show all newsgroups,
  // Refresh newsgroup, Edit newsgroup, Edit server.
  struct TCase {
    TTreeNode* Node;
    bool Opens;
    const char* Visible;
  };
  // Reads from the left in menu order: 010110 for a newsgroup shows Unsubscribe, Refresh newsgroup
  // and Edit newsgroup. When the menu does not open, all six items are hidden as well.
  const TCase Cases[] = {{Trash, true, "100000"},         {Server->Item(0), true, "010110"},
                         {Server, true, "001001"},        {Panel->LocalFoldersTN(), false, "000000"},
                         {User, false, "000000"},          {nullptr, false, "000000"}};
  for (const TCase& Case : Cases) {
    Panel->SubscriptionsTV()->SetSelected(Case.Node);
    EXPECT_EQ(Panel->PrepareSubscriptionsMenu(), Case.Opens) << Case.Visible;
    QString Visible;
    for (int I = 0; I < 6; ++I) Visible += Panel->SubscriptionsMenuItem(I)->Visible() ? u'1' : u'0';
    EXPECT_EQ(Visible, QString::fromLatin1(Case.Visible));
  }
}

TEST_F(NNTPPanelTest, ALabelRuleIsInUseOnlyWithAFieldAndASearchText) {
  Panel->AfterCreation();
  ASSERT_TRUE(Idle());
  TArticlesFlagsCfgArray Rules{};
  // The values are field, image, search text and description. Rule 1 lacks the field and rule 2
  // the search text; the rest of the array stays empty.
  Rules[0] = {1, 7, QStringLiteral("alpha"), QStringLiteral("First")};
  Rules[1] = {0, 8, QStringLiteral("beta"), QStringLiteral("No field")};
  Rules[2] = {2, 9, QString(), QStringLiteral("No text")};
  ASSERT_TRUE(Panel->CopyFromArticlesFlagsCfgArray(Rules));
  EXPECT_TRUE(Panel->GetArtFlagUsed(0));
  EXPECT_EQ(Panel->GetArtFlagImage(0), 7);
  EXPECT_EQ(Panel->GetArtFlagDescription(0), QStringLiteral("First"));
  for (int I : {1, 2, 15}) {
    EXPECT_FALSE(Panel->GetArtFlagUsed(I)) << I;
    EXPECT_EQ(Panel->GetArtFlagImage(I), -1) << I;
  }
  EXPECT_EQ(Panel->GetArtFlagDescription(1), QStringLiteral("No field"));
  // The first indexes outside on either side are answered like an unused rule, with an empty
  // description.
  for (int I : {-1, 16}) {
    EXPECT_FALSE(Panel->GetArtFlagUsed(I));
    EXPECT_EQ(Panel->GetArtFlagImage(I), -1);
    EXPECT_TRUE(Panel->GetArtFlagDescription(I).isEmpty());
  }
  int Bitmap = 0;
  // Bitmap starts at 0, so the -1 shows that the handler wrote it for a rule that is not in use.
  // The header list gets its pictures from the same rules through this event.
  Panel->MessageEnumerator()->OnGetBitmapIndex(1, Bitmap);
  EXPECT_EQ(Bitmap, -1);
  Panel->MessageEnumerator()->OnGetBitmapIndex(0, Bitmap);
  EXPECT_EQ(Bitmap, 7);
}

}  // namespace

namespace {

TEST_F(NNTPPanelTest, FiftyThousandGroupsFilterAndEachRowNamesItsOwnGroup) {
  Panel->AfterCreation();
  ASSERT_TRUE(Idle());
  // The list is accepted only for the shown host, so one has to be set first.
  Panel->Model().SetShownGroup(QStringLiteral("big.example"), QString());
  TNewsgroupList Groups;
  constexpr int kGroups = 50000;
  for (int I = 0; I < kGroups; ++I)
    Groups.AddInfoItem(QStringLiteral("alt.group%1").arg(I, 5, 10, QLatin1Char('0')), I + 10, 1);
  // A list for another host than the shown one is dropped.
  EXPECT_FALSE(Panel->SetNewsGroupList(Groups, QStringLiteral("other.example")));
  // Host names are compared without regard to case.
  ASSERT_TRUE(Panel->SetNewsGroupList(Groups, QStringLiteral("BIG.example")));
  // SetNewsGroupList only hands the list over; this message makes the panel show it.
  win::SendMessage(Panel->Handle(), NNTP_LIST_DONE_MSG, 0, 0);
  ASSERT_EQ(Panel->NewsGroupsLb()->Count(), kGroups);
  QString Name;
  bool Allowed = false, Subscribed = false;
  qint64 High = 0, Low = 0;
  ASSERT_TRUE(Panel->GetNewsgroupItem(kGroups - 1, Name, Allowed, Subscribed, High, Low));
  EXPECT_EQ(Name, QStringLiteral("alt.group49999"));
  EXPECT_FALSE(Panel->GetNewsgroupItem(kGroups, Name, Allowed, Subscribed, High, Low));
  // The filter keeps 15 of them; every row of it is read, as painting does.
  Panel->SearchEdt()->SetText(QStringLiteral("4999"));
  Panel->ApplyNewsgroupFilter();
  // Fifteen five-digit numbers below 50000 contain 4999: 04999, 14999, 24999, 34999 and 44999,
  // where it stands at the end, and 49990 to 49999, where it stands at the start.
  ASSERT_EQ(Panel->NewsGroupsLb()->Count(), 15);
  QStringList Rows;
  for (int Row = 0; Row < Panel->NewsGroupsLb()->Count(); ++Row) {
    ASSERT_TRUE(Panel->GetNewsgroupItem(Row, Name, Allowed, Subscribed, High, Low));
    Rows << Name;
  }
  EXPECT_EQ(Rows.first(), QStringLiteral("alt.group04999"));
  EXPECT_EQ(Rows[1], QStringLiteral("alt.group14999"));
  EXPECT_EQ(Rows.last(), QStringLiteral("alt.group49999"));
  // The check box of a filtered row ticks that row's group.
  Panel->ToggleNewsgroupSubscribed(1);
  EXPECT_TRUE(Panel->GetNewsgroupSubscribed(1));
  Panel->SearchEdt()->SetText(QString());
  Panel->ApplyNewsgroupFilter();
  ASSERT_EQ(Panel->NewsGroupsLb()->Count(), kGroups);
  ASSERT_TRUE(Panel->GetNewsgroupItem(14999, Name, Allowed, Subscribed, High, Low));
  EXPECT_EQ(Name, QStringLiteral("alt.group14999"));
  EXPECT_TRUE(Subscribed);
}

}  // namespace
