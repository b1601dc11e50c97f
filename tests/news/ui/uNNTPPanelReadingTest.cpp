// The news tab as the user meets it, against inn2 on loopback: the controls and
// their two arrangements (with the pictures under docs/), the accordion, Go with
// the server's group list, a newsgroup's headers in blocks, an article in the
// viewer, the subscription check box and a news address walked step by step.
#include "news/ui/uNNTPPanel.h"

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "NewsPeerTest.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "news/uNNTPMessages.h"
#include "news/ui/uNNTPPanelControls.h"
#include "news/ui/uNNTPPanelStatus.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"
#include "support/IconPackages.h"
#include "support/ScriptedServer.h"
#include "support/TestSystemFolders.h"
#include "ui/controls/uCategoryPanelGroupEx.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uTreeViewEx.h"
#include "service/manager/uManagerSettings.h"

namespace {

constexpr int kPatienceMs = 30000;

// SetUp starts only the manager; each test calls MakePanel itself, so it can change the settings
// or the resolution before the panel is created. The panel belongs to Main.Form, and Panel is a
// plain pointer to it that FreePanel resets.
class NNTPPanelReading : public NewsPeerTest {
 public:
  void SetUp() override {
    GlobalTranslations().DefaultEnglishValues();
    StartManager(true);
  }
  void TearDown() override {
    // The panel is freed before the base fixture's TearDown runs, because it was given FManager
    // and stores changed settings there when it closes.
    FreePanel();
    // The resolution belongs to the application and would outlive the test; the arrangement test
    // leaves it at 144.
    EnsureApplication().DialogService().SetPixelsPerInch(96);
    NewsPeerTest::TearDown();
  }
  // An ASSERT in here ends only this helper, not the test that called it; after a time-out the
  // test still runs on with a recorded failure.
  void MakePanel(int aWidth = 1000, int aHeight = 640) {
    Panel = TComponent::CreateOwned<TNNTPPanel>(*Main.Form);
    Panel->SetParent(Main.Form.get());
    Panel->SetBounds(0, 0, aWidth, aHeight);
    Panel->SetDownloadManager(FManager);
    Panel->AfterCreation();
    ASSERT_TRUE(Idle());
  }
  // May be called again after the panel is gone: the pointer is reset, so the call in TearDown
  // does nothing when the test body has already closed the tab.
  void FreePanel() {
    if (Panel != nullptr) {
      EXPECT_TRUE(Main.Form->FreeComponent(Panel));
    }
    Panel = nullptr;
  }
  // Needs a panel. No outstanding task alone proves little while the thread is still starting, so
  // both conditions are checked. False means the time ran out, hence the ASSERT at the callers.
  bool Idle() {
    return RunQtUntil([&] { return Panel->ThreadInitialized() && Panel->Model().Tasks() == 0; }, kPatienceMs);
  }
  // Go to the inn2 server; the list shows its two groups.
  void Connect() {
    Panel->HostCb()->SetText(QStringLiteral("127.0.0.1"));
    Panel->PortEdt()->SetText(QString::number(ServerPort()));
    Panel->GoBtn()->Click();
    // Click records the task before it returns. The bit is looked at before Idle runs the event
    // loop, since the reply that arrives there clears it.
    EXPECT_TRUE(Panel->Model().HasTask(NNTP_TASK_NEWSGROUPS));
    ASSERT_TRUE(Idle());
    // Beside the two test groups inn2 keeps its own (control, junk, ...).
    ASSERT_GE(Panel->NewsGroupsLb()->Count(), 2);
    ASSERT_GE(RowOf("test.alpha"), 0);
    ASSERT_GE(RowOf("test.beta"), 0);
  }
  // Searches the rows as the list shows them now, by exact name. The result is good only while the
  // filter stays the same; -1 means the group is not listed.
  int RowOf(const char* aName) {
    for (int Row = 0; Row < Panel->NewsGroupsLb()->Count(); ++Row)
      if (Panel->NewsGroupsLb()->ItemText(Row) == QLatin1String(aName)) return Row;
    return -1;
  }
  // A click on row aRow of the group list, on its name or on its check box.
  void ClickGroup(int aRow, bool aCheckBox) {
    TListBoxEx* List = Panel->NewsGroupsLb();
    List->SetItemIndex(aRow);
    // The handlers are called directly in the order of a real click. Only the mouse-down gets a
    // horizontal position, and it decides for the click that follows: 40 pixels from the right
    // edge hits the check box, 10 from the left the name.
    Panel->NewsGroupsLbMouseDown(aCheckBox ? List->Width() - 40 : 10);
    Panel->NewsGroupsLbClick();
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TNNTPPanel* Panel = nullptr;
};

TEST_F(NNTPPanelReading, TheControlsTheirArrangementsAndTheAccordionStoreNothingUntilTheUserMovesSomething) {
  TTempSystemFolders SystemFolders;
  ASSERT_TRUE(SystemFolders.IsValid());
  SetResourceReader(&BuiltInIconPackage);
  CreateGlobalImgLibrary();
  // Undoes the set-up in reverse, also when an ASSERT leaves the test early. The panel has to go
  // first, while the image library its controls draw from still exists; TearDown would free it too
  // late.
  struct TLibraryScope {
    NNTPPanelReading& Test;
    ~TLibraryScope() {
      Test.FreePanel();
      DestroyGlobalImgLibrary();
      SetResourceReader(nullptr);
    }
  } Library{*this};
  for (const int Ppi : {96, 144}) {
    EnsureApplication().DialogService().SetPixelsPerInch(Ppi);
    // Multiplying before dividing keeps the sizes exact: at 144 the panel measures 1500 by 960.
    MakePanel(1000 * Ppi / 96, 640 * Ppi / 96);
    Main.Form->Show();
    // At creation: All newsgroups open with the group's full height, the tree
    // folded, the tool buttons off but the configuration, and nothing to store.
    EXPECT_FALSE(Panel->AllNewsgroupsPanel()->Collapsed());
    EXPECT_TRUE(Panel->SubscriptionsPanel()->Collapsed());
    EXPECT_EQ(Panel->AllNewsgroupsPanel()->Height(), Panel->NewsgroupsCPG()->MaxPanelHeight());
    EXPECT_TRUE(Panel->ToolButton(0)->Enabled());
    for (int I = 1; I < 6; ++I) EXPECT_FALSE(Panel->ToolButton(I)->Enabled()) << I;
    EXPECT_TRUE(Panel->LayoutLeftBtn()->Down());
    EXPECT_FALSE(Panel->LayoutTopBtn()->Down());
    EXPECT_EQ(Panel->EnumeratorPanel()->Align(), alLeft);
    EXPECT_FALSE(Panel->ConfigChanged());
    {
      // A row must hold a line of text with four pixels to spare. The list's font is selected into
      // its canvas first, because the extent is measured with the selected font.
      gfx::SIZE Text{};
      TListBoxEx* List = Panel->NewsGroupsLb();
      List->Canvas().Handle()->SelectObject(List->Font().Handle());
      List->Canvas().Handle()->GetTextExtentPoint32W(QStringLiteral("Wq"), Text);
      EXPECT_GE(List->ItemHeight(), Text.cy + 4);
    }
    const QString Suffix = Ppi == 96 ? QString() : QStringLiteral("-144dpi");
    if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
      Pump(50);
      ASSERT_TRUE(Panel->Widget()->grab().toImage().save(
          QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/news-tab-vertical%1.png").arg(Suffix)));
    }
    // The accordion: exactly one panel is open, and the steps store nothing.
    Panel->SubscriptionsPanel()->Expand();
    Panel->SubscriptionsPanelExpand();
    EXPECT_TRUE(Panel->AllNewsgroupsPanel()->Collapsed());
    EXPECT_FALSE(Panel->SubscriptionsPanel()->Collapsed());
    EXPECT_EQ(Panel->SubscriptionsPanel()->Height(), Panel->NewsgroupsCPG()->MaxPanelHeight());
    Panel->SubscriptionsPanel()->Collapse();
    Panel->SubscriptionsPanelCollapse();
    EXPECT_FALSE(Panel->AllNewsgroupsPanel()->Collapsed());
    EXPECT_TRUE(Panel->SubscriptionsPanel()->Collapsed());
    EXPECT_FALSE(Panel->ConfigChanged());
    // The active arrangement's button changes nothing; the other one arranges.
    Panel->LayoutBtnClick(Panel->LayoutLeftBtn());
    EXPECT_FALSE(Panel->ConfigChanged());
    Panel->LayoutBtnClick(Panel->LayoutTopBtn());
    // Arrangement 1 puts the headers on top, 0 puts them on the left. The splitter turns with
    // them, and the choice reaches the settings at once, unlike a moved splitter, which waits for
    // the tab to close.
    EXPECT_EQ(Panel->PanelArrangement(), 1);
    EXPECT_TRUE(Panel->ConfigChanged());
    EXPECT_EQ(Panel->EnumeratorPanel()->Align(), alTop);
    EXPECT_EQ(Panel->GripSplitter2()->Direction(), sdHorizontal);
    EXPECT_EQ(ManagerSettings(FManager)->NNTPPanelArrangement(), 1);
    if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
      Pump(50);
      ASSERT_TRUE(Panel->Widget()->grab().toImage().save(
          QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/news-tab-horizontal%1.png").arg(Suffix)));
    }
    // Going back to 0 matters for the next pass as well: the settings outlive the panel, and the
    // new one takes its arrangement from them.
    Panel->LayoutBtnClick(Panel->LayoutLeftBtn());
    EXPECT_EQ(ManagerSettings(FManager)->NNTPPanelArrangement(), 0);
    FreePanel();
  }
}

TEST_F(NNTPPanelReading, AMovedSplitterReachesTheSettingsWhenTheTabCloses) {
  MakePanel();
  const int Width = ManagerSettings(FManager)->NNTPNewsgroupsWidth() + 40;
  // The first splitter moved: the column is wider, the open panel keeps the full height.
  Panel->NewsgroupsPanel()->SetWidth(Width);
  EXPECT_TRUE(Panel->ConfigChanged());
  EXPECT_EQ(Panel->AllNewsgroupsPanel()->Height(), Panel->NewsgroupsCPG()->MaxPanelHeight());
  EXPECT_NE(ManagerSettings(FManager)->NNTPNewsgroupsWidth(), Width) << "nothing is written before the tab closes";
  FreePanel();
  EXPECT_EQ(ManagerSettings(FManager)->NNTPNewsgroupsWidth(), Width);
}

TEST_F(NNTPPanelReading, AnArrangementFromTheSettingsOutsideBothPlacesNoHeaderList) {
  // Set before the panel exists, since the arrangement is taken over at creation. The value 2 is
  // neither left (0) nor top (1): no button is down and the header list gets neither alignment.
  ManagerSettings(FManager)->SetNNTPPanelArrangement(2);
  MakePanel();
  EXPECT_FALSE(Panel->LayoutLeftBtn()->Down());
  EXPECT_FALSE(Panel->LayoutTopBtn()->Down());
  EXPECT_NE(Panel->EnumeratorPanel()->Align(), alLeft);
  EXPECT_NE(Panel->EnumeratorPanel()->Align(), alTop);
  ManagerSettings(FManager)->SetNNTPPanelArrangement(0);
}

// Nodes are told apart by their picture and their place in the tree, not by their text. The
// hand-made tree sets text and picture against each other to prove it.
TEST_F(NNTPPanelReading, TheTreeNodesDecideTheButtonsAndTranslationRenamesAllButTheUsersFolders) {
  MakePanel();
  // The first subscriptions reply ran the default task: the tab is initialised.
  EXPECT_FALSE(Panel->Model().Initializing());
  ASSERT_NE(Panel->SubscriptionsTN(), nullptr);
  ASSERT_NE(Panel->LocalFoldersTN(), nullptr);
  EXPECT_EQ(Panel->LocalFoldersTN()->Data(), kLocalFoldersRootID);
  EXPECT_EQ(Panel->SubscriptionsTN()->Text(), QStringLiteral("Subscriptions"));
  EXPECT_TRUE(TNNTPPanel::IsLocalFoldersRoot(Panel->LocalFoldersTN()));
  // The tree the database filled gives way to hand-made nodes.
  Panel->ClearSubscriptionNodes();
  Panel->ClearLocalFolderNodes();
  TTreeNodes& Nodes = Panel->SubscriptionsTV()->Items();
  TTreeNode* Trash = Nodes.AddChild(Panel->LocalFoldersTN(), QStringLiteral("old trash name"));
  Trash->SetImageIndex(NNTP_IMAGE_TRASH);
  // A user's folder that happens to be called Trash, inside the real one. Only its picture says
  // that the translation must leave it alone.
  TTreeNode* Mine = Nodes.AddChild(Trash, QStringLiteral("Trash"));
  Mine->SetImageIndex(NNTP_IMAGE_USER_FOLDER);
  TTreeNode* Server = Nodes.AddChild(Panel->SubscriptionsTN(), QStringLiteral("news.example"));
  Server->SetImageIndex(NNTP_IMAGE_SERVER);
  TTreeNode* Group = Nodes.AddChild(Server, QStringLiteral("test.alpha"));
  Group->SetImageIndex(NNTP_IMAGE_NEWSGROUP);
  EXPECT_TRUE(TNNTPPanel::IsServerNode(Server));
  EXPECT_TRUE(TNNTPPanel::IsNewsgroupNode(Group));
  EXPECT_FALSE(TNNTPPanel::IsNewsgroupNode(Server));
  EXPECT_TRUE(TNNTPPanel::IsTrashNode(Trash));
  EXPECT_TRUE(TNNTPPanel::IsInTrash(Mine));
  EXPECT_TRUE(TNNTPPanel::IsUnderLocalFolders(Mine));
  EXPECT_FALSE(TNNTPPanel::IsUnderLocalFolders(Group));
  EXPECT_TRUE(TNNTPPanel::IsUserFolderNode(Mine));
  EXPECT_FALSE(TNNTPPanel::IsServerNode(nullptr));
  // The buttons follow the tree's selection (configuration, add folder, remove
  // folder, remove newsgroup, refresh, edit).
  struct TRow {
    TTreeNode* Node;
    bool Enabled[6];
  };
  Panel->SubscriptionsPanel()->Expand();
  Panel->SubscriptionsPanelExpand();
  const TRow Rows[] = {{Group, {true, false, false, true, true, true}},
                       {Trash, {true, true, true, false, false, false}},
                       {Panel->LocalFoldersTN(), {true, true, false, false, false, false}},
                       {Server, {true, false, false, false, false, false}}};
  for (const TRow& Row : Rows) {
    Panel->SubscriptionsTV()->SetSelected(Row.Node);
    Panel->UpdateControls();
    for (int I = 0; I < 6; ++I)
      EXPECT_EQ(Panel->ToolButton(I)->Enabled(), Row.Enabled[I]) << Row.Node->Text().toStdString() << " " << I;
  }
  // The loop ended on Server, which is still selected; its Data was never set and reads 0.
  EXPECT_EQ(Panel->GetSelectedNodeID(), 0) << "the server node's data";
  Panel->SubscriptionsTV()->SetSelected(Trash);
  EXPECT_TRUE(Panel->GetTrashSelected());
  EXPECT_TRUE(Panel->GetLocalFolderSelected());
  EXPECT_FALSE(Panel->GetUserFolderSelected());
  GlobalTranslations().SetItem(477, QStringLiteral("Abos"));
  GlobalTranslations().SetItem(472, QStringLiteral("Papierkorb"));
  Panel->UpdateTranslation();
  EXPECT_EQ(Panel->SubscriptionsTN()->Text(), QStringLiteral("Abos"));
  EXPECT_EQ(Trash->Text(), QStringLiteral("Papierkorb"));
  EXPECT_EQ(Mine->Text(), QStringLiteral("Trash"));
  EXPECT_EQ(Server->Text(), QStringLiteral("news.example"));
  // The table is global; a fixture whose SetUp does not reset it would otherwise meet the German
  // words.
  GlobalTranslations().DefaultEnglishValues();
}

TEST_F(NNTPPanelReading, GoListsTheGroupsAGroupLoadsItsHeadersAndAHeaderItsArticle) {
  MakePanel();
  // Go without a host only empties the search field.
  Panel->SearchEdt()->SetText(QStringLiteral("alpha"));
  Panel->GoBtn()->Click();
  EXPECT_TRUE(Panel->SearchEdt()->Text().isEmpty());
  EXPECT_EQ(Panel->Model().Tasks(), 0u);
  Connect();
  QString Name;
  // Subscribed starts out as the opposite of what is expected, so the check below fails if the
  // call leaves it untouched.
  bool Allowed = true, Subscribed = true;
  qint64 High = 0, Low = -1;
  const int Alpha = RowOf("test.alpha"), Beta = RowOf("test.beta");
  const int Groups = Panel->NewsGroupsLb()->Count();
  ASSERT_TRUE(Panel->GetNewsgroupItem(Alpha, Name, Allowed, Subscribed, High, Low));
  EXPECT_EQ(Name, QStringLiteral("test.alpha"));
  // Both ends count: numbers 1 to 10 are 10 articles, 10 - 1 + 1. This holds for a group without
  // gaps in its numbers, such as the test server's.
  EXPECT_EQ(High - Low + 1, kAlphaArticles);
  EXPECT_FALSE(Subscribed);
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(Panel->URI() + u'/', Address());

  // The search filter keeps the rows whose name holds the text.
  Panel->SearchEdt()->SetText(QStringLiteral("beta"));
  Panel->ApplyNewsgroupFilter();
  EXPECT_EQ(Panel->NewsGroupsLb()->Count(), 1);
  Panel->SearchEdt()->SetText(QString());
  // An empty search text brings every group back. Beta was looked up in the full list, so the
  // click further down would hit another row if the filter were still on.
  Panel->ApplyNewsgroupFilter();
  ASSERT_EQ(Panel->NewsGroupsLb()->Count(), Groups);

  // The name of test.beta: its headers arrive with the progress of the blocks.
  ClickGroup(Beta, false);
  EXPECT_TRUE(Panel->Model().HasTask(NNTP_TASK_HEADERS));
  EXPECT_EQ(Panel->StatusBarText(), QStringLiteral("Loading article headers..."));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Panel->MessageEnumerator()->ListCount(), kBetaArticles);
  EXPECT_EQ(Panel->ProgressStatusPct(), 100);
  EXPECT_EQ(Panel->GetTabCaption(0), QStringLiteral("test.beta"));
  EXPECT_TRUE(Panel->StatusBarText().isEmpty());
  EXPECT_TRUE(Panel->GetListedNewsgroupShown());
  EXPECT_TRUE(Panel->ToolButton(4)->Enabled()) << "refresh: the listed group is shown";
  EXPECT_FALSE(Panel->ToolButton(3)->Enabled()) << "remove: no tree newsgroup selected";

  // A header: its article reaches the viewer and the header is marked read.
  TMessageEnumerator* List = Panel->MessageEnumerator();
  // The list allows several selected rows, so the current row and the selection are separate and
  // both have to be set before the click handler runs.
  List->SetListItemIndex(0);
  List->SetListSelItem(0, true);
  Panel->EnumeratorListClick();
  EXPECT_TRUE(Panel->Model().HasTask(NNTP_TASK_ARTICLE));
  ASSERT_TRUE(Idle());
  const QString MessageID = Panel->Model().GetHeaderText(3, 0);
  EXPECT_EQ(Panel->MessageViewer()->MsgID(), MessageID);
  EXPECT_TRUE(Panel->HasArticleContents());
  EXPECT_NE(Panel->Model().GetHeaderFlags(0) & 0x20, 0);
  EXPECT_TRUE(Panel->URI().startsWith(Address(QStringLiteral("test.beta/"))));
  // The viewer's actions for a group article: all but delete (local articles only).
  for (const TViewerButton Action : {TViewerButton::Print, TViewerButton::Save, TViewerButton::Reply,
                                     TViewerButton::Compose})
    EXPECT_TRUE(Panel->MessageViewer()->ButtonEnabled(Action)) << static_cast<int>(Action);
  EXPECT_FALSE(Panel->MessageViewer()->ButtonEnabled(TViewerButton::Delete));
  if (qEnvironmentVariableIsSet("QUILL_WRITE_PICTURES")) {
    Main.Form->Show();
    Pump(50);
    ASSERT_TRUE(Panel->Widget()->grab().toImage().save(QStringLiteral(QUILL_TEST_DATA_DIR "/../docs/news-tab.png")));
  }
  // The same row again loads nothing.
  Panel->EnumeratorListClick();
  EXPECT_FALSE(Panel->Model().HasTask(NNTP_TASK_ARTICLE));
  // With two rows selected a click loads nothing either.
  List->SetListItemIndex(1);
  List->SetListSelItem(0, true);
  List->SetListSelItem(1, true);
  ASSERT_EQ(List->ListSelCount(), 2);
  Panel->EnumeratorListClick();
  EXPECT_FALSE(Panel->Model().HasTask(NNTP_TASK_ARTICLE));
  EXPECT_EQ(Panel->Model().ShownTarget().MessageID, MessageID);
  EXPECT_TRUE(Service->Boxes.empty());
}

TEST_F(NNTPPanelReading, TheCheckBoxOfTheShownGroupSubscribesOnlyThatOfAnotherSelectsAndSubscribesIt) {
  MakePanel();
  Connect();
  const int Alpha = RowOf("test.alpha"), Beta = RowOf("test.beta");
  ClickGroup(Beta, false);
  ASSERT_TRUE(Idle());
  // The shown group's box: only the subscription changes.
  ClickGroup(Beta, true);
  EXPECT_TRUE(Panel->Model().HasTask(NNTP_TASK_SUBSCRIPTIONS));
  EXPECT_FALSE(Panel->Model().HasTask(NNTP_TASK_HEADERS));
  // Read before Idle: the row is ticked at once, without waiting for the subscriptions reply.
  EXPECT_TRUE(Panel->GetNewsgroupSubscribed(Beta));
  ASSERT_TRUE(Idle());
  ASSERT_EQ(Panel->Model().SubscriptionArray().size(), 1u);
  EXPECT_EQ(Panel->Model().SubscriptionArray()[0].newsgroup, QStringLiteral("test.beta"));
  // Another group's box: it is shown, subscribed and its headers load.
  ClickGroup(Alpha, true);
  EXPECT_TRUE(Panel->Model().HasTask(NNTP_TASK_HEADERS));
  EXPECT_TRUE(Panel->GetNewsgroupSubscribed(Alpha));
  EXPECT_EQ(Panel->Model().ShownTarget().Newsgroup, QStringLiteral("test.alpha"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Panel->MessageEnumerator()->ListCount(), kAlphaArticles);
  EXPECT_EQ(Panel->Model().SubscriptionArray().size(), 2u);
  // Port starts at 0 so that the 119 after the failed call is seen to come from GetServerInfo,
  // which fills in the default for an unknown server.
  int Port = 0;
  QString Host, User, Password;
  EXPECT_FALSE(Panel->GetServerInfo(987654, Port, Host, User, Password));
  EXPECT_EQ(Port, 119);
  EXPECT_TRUE(Panel->GetServerInfo(Panel->Model().SubscriptionArray()[0].ServerID, Port, Host, User, Password));
  EXPECT_EQ(Host, QStringLiteral("127.0.0.1"));
  EXPECT_TRUE(Service->Boxes.empty());
}

// Log-in data must stay with the host it was entered for. Two scripted servers record what they
// receive, so the test can look at the commands themselves.
TEST_F(NNTPPanelReading, GoToASecondHostWithEmptyFieldsSendsItNoLogInOfTheFirst) {
  // Both servers announce AUTHINFO USER, so the second one receiving no log-in cannot be put down
  // to a missing capability.
  const QByteArray Caps = "101 caps\r\nVERSION 2\r\nREADER\r\nAUTHINFO USER\r\n.\r\n";
  const QByteArray List = "215 list\r\nmisc.test 10 1 y\r\n.\r\n";
  // The script pairs each expected command with its reply. The capabilities are asked for twice,
  // because they may change once the log-in has succeeded.
  TScriptedServer First("200 first\r\n", {{"CAPABILITIES", Caps},
                                            {"AUTHINFO USER alice", "381 password\r\n"},
                                            {"AUTHINFO PASS secret", "281 ok\r\n"},
                                            {"CAPABILITIES", Caps},
                                            {"LIST", List},
                                            {"QUIT", "205 bye\r\n"}});
  TScriptedServer Second("200 second\r\n", {{"CAPABILITIES", Caps}, {"LIST", List}, {"QUIT", "205 bye\r\n"}});
  MakePanel();
  Panel->HostCb()->SetText(QStringLiteral("127.0.0.1"));
  Panel->PortEdt()->SetText(QString::number(First.Port()));
  Panel->UsernameEdt()->SetText(QStringLiteral("alice"));
  Panel->PasswordEdt()->SetText(QStringLiteral("secret"));
  Panel->GoBtn()->Click();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Panel->NewsGroupsLb()->Count(), 1);
  EXPECT_TRUE(First.Received().contains("AUTHINFO PASS secret"));
  // Another host, the log-in fields emptied: nothing of alice's reaches it.
  Panel->HostCb()->SetText(QStringLiteral("localhost"));
  Panel->PortEdt()->SetText(QString::number(Second.Port()));
  Panel->UsernameEdt()->SetText(QString());
  Panel->PasswordEdt()->SetText(QString());
  Panel->GoBtn()->Click();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Panel->NewsGroupsLb()->Count(), 1);
  // Proves that the second server was really asked; without it the two checks below would also
  // pass on an empty record.
  EXPECT_TRUE(Second.Received().contains("LIST"));
  EXPECT_FALSE(Second.Received().contains("AUTHINFO")) << Second.Received().toStdString();
  EXPECT_FALSE(Second.Received().contains("secret"));
  QString User, Password;
  Panel->GetServerLogin(User, Password);
  EXPECT_TRUE(User.isEmpty());
  EXPECT_TRUE(Password.isEmpty());
  EXPECT_FALSE(Panel->URI().contains(QStringLiteral("alice")));
  EXPECT_TRUE(Service->Boxes.empty());
}

TEST_F(NNTPPanelReading, APendingAddressWalksServerGroupAndArticleAndAFailureEndsIt) {
  MakePanel();
  struct TCase {
    const char* Path;
    QString Group;  // shown at the end; empty: none
    int Number;     // of the shown article; 0: none
  };
  const TCase Cases[] = {{"test.alpha/123", QStringLiteral("test.alpha"), 123},
                         {"test.beta", QStringLiteral("test.beta"), 0},
                         {"", QString(), 0},
                         {"no.such.group", QString(), 0}};
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Path);
    // The target of the previous case is cleared, so that Case.Group can only match what this walk
    // has shown.
    Panel->Model().SetShownTarget({});
    Panel->Model().SetPendingURI(Address(QString::fromLatin1(Case.Path)));
    Panel->Model().SetPendingAction(NNTP_PENDING_SERVER);
    ASSERT_TRUE(Panel->RunPendingAction());
    // Between two steps of the walk no task runs either: the walk is over once its
    // address is used up.
    ASSERT_TRUE(RunQtUntil(
        [&] {
          return Panel->Model().Tasks() == 0 && Panel->PendingAction() == 0 && Panel->Model().PendingURI().isEmpty();
        },
        kPatienceMs));
    // The address may be used up just as its last step starts a task, so the events run a little
    // longer before the final wait.
    Pump(50);
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(Panel->Model().PendingURI().isEmpty());
    EXPECT_GE(Panel->NewsGroupsLb()->Count(), 2);
    EXPECT_EQ(Panel->Model().ShownTarget().Newsgroup, Case.Group);
    if (Case.Number > 0) {
      // The address carries the article's number, not its row; the model turns 123 into the row
      // that must now be current.
      const int Row = Panel->MessageEnumerator()->ListItemIndex();
      EXPECT_EQ(Row, Panel->Model().FindHeaderByNumber(Case.Number));
      EXPECT_EQ(Panel->MessageViewer()->MsgID(), QStringLiteral("<%1@test.alpha.invalid>").arg(Case.Number));
    }
  }
  // A failure while an address is pending ends it.
  Panel->Model().SetPendingURI(Address(QStringLiteral("test.alpha")));
  Panel->Model().SetPendingAction(NNTP_PENDING_GROUP);
  // SendMessage returns only after the panel has handled the message, so the results can be
  // checked on the next line. Code 6 is the failed download of the newsgroups.
  win::SendMessage(Panel->Handle(), NNTP_ERROR_MSG, 6, 0);
  EXPECT_TRUE(Panel->Model().PendingURI().isEmpty());
  EXPECT_EQ(Panel->PendingAction(), 0);
  ASSERT_EQ(Service->Boxes.size(), 1u);
}

TEST_F(NNTPPanelReading, AHeadersReplyForAnotherFolderChangesNothingAndTheLastBlockEndsTheTask) {
  MakePanel();
  // Folder 7 is the shown target, with no newsgroup; the replies below are matched against this
  // number.
  Panel->Model().SetShownTarget({QString(), QString(), 7, QString(), 0});
  // Both tasks are only noted in the model and nothing is sent to the thread, so just the messages
  // below can end them.
  Panel->Model().AddTask(NNTP_TASK_HEADERS);
  Panel->Model().AddTask(NNTP_TASK_NEWSGROUPS);
  Panel->ResetStatus(true);
  EXPECT_EQ(Panel->StatusBarText(), QStringLiteral("Loading article headers..."));
  win::SendMessage(Panel->Handle(), NNTP_HEADERS_AVAILABLE_MSG, 8, 40);
  EXPECT_EQ(Panel->ProgressStatusPct(), 0);
  EXPECT_TRUE(Panel->Model().HasTask(NNTP_TASK_HEADERS));
  win::SendMessage(Panel->Handle(), NNTP_HEADERS_AVAILABLE_MSG, 7, 40);
  EXPECT_EQ(Panel->ProgressStatusPct(), 40);
  EXPECT_TRUE(Panel->Model().HasTask(NNTP_TASK_HEADERS));
  // The same folder again, but 356 instead of 40 marks the end: the header task is over and the
  // status bar turns to the newsgroups task that is left.
  win::SendMessage(Panel->Handle(), NNTP_HEADERS_AVAILABLE_MSG, 7, 356);
  EXPECT_FALSE(Panel->Model().HasTask(NNTP_TASK_HEADERS));
  EXPECT_EQ(Panel->StatusBarText(), QStringLiteral("Getting newsgroups list..."));
  // A cancelled reply names in its first parameter the message that would have ended the task;
  // here that is the newsgroups list, the last one outstanding.
  win::SendMessage(Panel->Handle(), NNTP_CANCELLED_MSG, NNTP_LIST_DONE_MSG, 0);
  EXPECT_EQ(Panel->Status(), kPanelStatusIdle);
}

}  // namespace
