// The news tab's commands on local articles, labels and folders and the news
// addresses given to it, with its real news thread over newsgroups.db and inn2:
// the read mark and the view's delete on a stored article, the label menu, the
// new-folder box, and addresses opened through OpenURI.
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "NewsPeerTest.h"
#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "mail/uArticle.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelControls.h"
#include "news/ui/uNNTPPanelStatus.h"
#include "platform/gfx/Bitmap.h"
#include "platform/vcl/ComboBox.h"
#include "service/manager/uNewsDatabaseCalls.h"
#include "service/ui/uFlagBitmaps.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

constexpr int kPatienceMs = 30000;
constexpr int kReadFlag = 0x20;

class NNTPPanelCommands : public NewsPeerTest {
 protected:
  void SetUp() override {
    GlobalTranslations().DefaultEnglishValues();
    StartManager(true);
  }
  void TearDown() override {
    if (Panel != nullptr) {
      EXPECT_TRUE(Main.Form->FreeComponent(Panel));
    }
    Panel = nullptr;
    NewsPeerTest::TearDown();
  }
  void MakePanel() {
    Panel = TComponent::CreateOwned<TNNTPPanel>(*Main.Form);
    Panel->SetParent(Main.Form.get());
    Panel->SetBounds(0, 0, 900, 600);
    Panel->SetDownloadManager(FManager);
    Panel->AfterCreation();
    ASSERT_TRUE(Idle());
  }
  bool Idle() {
    return RunQtUntil([&] { return Panel->ThreadInitialized() && Panel->Model().Tasks() == 0; }, kPatienceMs);
  }
  // The first local folder of that kind under the Local folders root.
  TTreeNode* Special(int aImage) const {
    const TTreeNode* const Root = Panel->LocalFoldersTN();
    for (int I = 0; Root != nullptr && I < Root->Count(); ++I)
      if (Root->Item(I)->ImageIndex() == aImage) return Root->Item(I);
    return nullptr;
  }
  TTreeNode* Named(const QString& aText) const {
    const TTreeNode* const Root = Panel->LocalFoldersTN();
    for (int I = 0; Root != nullptr && I < Root->Count(); ++I)
      if (Root->Item(I)->Text() == aText) return Root->Item(I);
    return nullptr;
  }
  void ShowSubscriptions() {
    if (Panel->SubscriptionsPanel()->Collapsed()) {
      Panel->SubscriptionsPanel()->Expand();
      Panel->SubscriptionsPanelExpand();
    }
  }
  // Opens the folder and its first article, as the user's clicks do.
  void OpenFirstArticle(TTreeNode* aFolder) {
    ShowSubscriptions();
    Panel->SubscriptionsTV()->SetSelected(aFolder);
    Panel->SubscriptionsTVClick();
    ASSERT_TRUE(Idle());
    ASSERT_GE(Panel->MessageEnumerator()->ListCount(), 1);
    Panel->MessageEnumerator()->SetListItemIndex(0);
    Panel->MessageEnumerator()->SetListSelItem(0, true);
    Panel->EnumeratorListClick();
    ASSERT_TRUE(Idle());
    ASSERT_GT(Panel->Model().ArticleID(), 0);
  }
  int FolderArticles(const TTreeNode* aFolder) {
    TNNTPHeaderInfoArray Headers;
    EXPECT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetLocalArtHeaders(static_cast<int>(aFolder->Data()), 0, Headers));
    return static_cast<int>(Headers.size());
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TNNTPPanel* Panel = nullptr;
};

TEST_F(NNTPPanelCommands, TheReadMarkAndTheViewsDeleteActOnTheStoredArticle) {
  MakePanel();
  TTreeNode* Sent = Special(NNTP_IMAGE_SENT);
  TTreeNode* Trash = Special(NNTP_IMAGE_TRASH);
  ASSERT_NE(Sent, nullptr) << Panel->LocalFoldersTN()->Count();
  ASSERT_NE(Trash, nullptr);
  TArticle Article;
  ASSERT_TRUE(Article.LoadFromPlainText(GeneratedArticles("test.alpha", 7, 7)[0]));
  ASSERT_TRUE(
      NewsDatabaseCalls(FManager)->NNTP_InsertLocalArticle(Article, static_cast<int>(Sent->Data()), 0, 0, QString()));

  // No article asked for: neither the read mark nor a label posts anything.
  Panel->FlagMIClick(2147483647);
  Panel->FlagMIClick(3);
  EXPECT_EQ(Panel->Model().Tasks(), 0u);
  // A newsgroup article (a message-id, no local ID) is never deleted.
  Panel->Model().SetShownTarget({QStringLiteral("127.0.0.1"), QStringLiteral("test.alpha"), 0,
                                 QStringLiteral("<1@test.alpha.invalid>"), 0});
  Panel->MessageViewerDeleteClick();
  EXPECT_EQ(Panel->Model().Tasks(), 0u);

  OpenFirstArticle(Sent);
  const int ID = Panel->Model().ArticleID();
  TArticle Stored;
  int Signature = 0, Flags = 0;
  QString URI;
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetLocalArticle(ID, Stored, Signature, Flags, URI));
  const bool WasRead = (Flags & kReadFlag) != 0;
  // The mark of a local folder's article changes the local article.
  Panel->FlagMIClick(2147483647);
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetLocalArticle(ID, Stored, Signature, Flags, URI));
  EXPECT_NE((Flags & kReadFlag) != 0, WasRead);

  // From Sent it goes into the trash; from the trash for good. The reloaded
  // list lost the article the command acts on: it is opened again.
  OpenFirstArticle(Sent);
  EXPECT_EQ(Panel->Model().ArticleID(), ID);
  Panel->MessageViewerDeleteClick();
  EXPECT_TRUE(Panel->Model().HasTask(NNTP_TASK_REMOVE_ARTICLES));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(FolderArticles(Sent), 0);
  EXPECT_EQ(FolderArticles(Trash), 1);
  // Every news tab then reloads the shown folder's headers.
  EXPECT_EQ(Panel->MessageEnumerator()->ListCount(), 0);
  OpenFirstArticle(Trash);
  Panel->MessageViewerDeleteClick();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(FolderArticles(Trash), 0);
}

TEST_F(NNTPPanelCommands, TheLabelMenuShowsOnlyRulesInUseWithAPictureAndAlwaysTheReadItem) {
  MakePanel();
  TArticlesFlagsCfgArray Rules{};
  ClearArticlesFlagsCfgArray(Rules);
  Rules[0] = {3, 0, QStringLiteral("alpha"), QStringLiteral("Alpha")};
  Rules[1] = {0, 1, QStringLiteral("text"), QStringLiteral("No field")};
  Rules[2] = {1, 100000, QStringLiteral("x"), QStringLiteral("No picture")};
  ASSERT_TRUE(Panel->CopyFromArticlesFlagsCfgArray(Rules));
  // No header selected: no menu.
  EXPECT_FALSE(Panel->PrepareLabelMenu());
  for (int I = 0; I < 16; ++I) Panel->UpdateArtFlagMenuItem(Panel->CustomFlagMI(I));
  TBitmap Probe;
  const bool FirstHasPicture = CopyFlagBitmap(*FManager, Probe, 0);
  EXPECT_EQ(Panel->CustomFlagMI(0)->Visible(), FirstHasPicture);
  if (FirstHasPicture) {
    EXPECT_EQ(Panel->CustomFlagMI(0)->Caption(), QStringLiteral("Alpha"));
  }
  for (int I = 1; I < 16; ++I) EXPECT_FALSE(Panel->CustomFlagMI(I)->Visible()) << I;
  EXPECT_TRUE(Panel->ReadMI()->Visible());
  // Without any rule in use only Read is left.
  ClearArticlesFlagsCfgArray(Rules);
  ASSERT_TRUE(Panel->CopyFromArticlesFlagsCfgArray(Rules));
  for (int I = 0; I < 16; ++I) Panel->UpdateArtFlagMenuItem(Panel->CustomFlagMI(I));
  for (int I = 0; I < 16; ++I) EXPECT_FALSE(Panel->CustomFlagMI(I)->Visible()) << I;
  EXPECT_TRUE(Panel->ReadMI()->Visible());
}

TEST_F(NNTPPanelCommands, ANewFolderIsAskedForOnlyOnLocalFoldersAndAnEmptyNameAddsNothing) {
  MakePanel();
  QStringList Answers;
  int Asked = 0;
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    auto* Box = dynamic_cast<TDoubleInputBox*>(&aForm);
    ASSERT_NE(Box, nullptr);
    ++Asked;
    EXPECT_EQ(Box->Caption(), QStringLiteral("Add a new folder"));
    Box->Edit1->SetText(Answers.takeFirst());
    Box->OkBtnClick(Box->OkBtn);
  });
  // Not on a subscription root.
  Panel->SubscriptionsTV()->SetSelected(Panel->SubscriptionsTN());
  Panel->AskNewFolder();
  EXPECT_EQ(Asked, 0);
  Answers = {QStringLiteral("Projects"), QString()};
  Panel->SubscriptionsTV()->SetSelected(Panel->LocalFoldersTN());
  Panel->AskNewFolder();
  ASSERT_TRUE(Idle());
  TTreeNode* Projects = Named(QStringLiteral("Projects"));
  ASSERT_NE(Projects, nullptr);
  EXPECT_EQ(Projects->ImageIndex(), NNTP_IMAGE_USER_FOLDER);
  const int Before = Panel->LocalFoldersTN()->Count();
  Panel->SubscriptionsTV()->SetSelected(Projects);
  Panel->AskNewFolder();
  EXPECT_EQ(Asked, 2);
  EXPECT_EQ(Panel->Model().Tasks(), 0u);
  EXPECT_EQ(Panel->LocalFoldersTN()->Count(), Before);
}

TEST_F(NNTPPanelCommands, AnAddressGivenWhileInitialisingWaitsAndOneGivenLaterWalksAtOnce) {
  Panel = TComponent::CreateOwned<TNNTPPanel>(*Main.Form);
  Panel->SetParent(Main.Form.get());
  Panel->SetBounds(0, 0, 900, 600);
  Panel->SetDownloadManager(FManager);
  // Before the thread's first answers the tab still initialises.
  ASSERT_TRUE(Panel->Model().Initializing());
  ASSERT_TRUE(Panel->OpenURI(Address(QStringLiteral("test.beta")), false));
  EXPECT_EQ(Panel->PendingAction(), NNTP_PENDING_SERVER);
  Panel->Model().SetPendingURI(QString());
  Panel->AfterCreation();
  ASSERT_TRUE(Idle());
  // With no subscription stored, the first reply still ran the page's default
  // task: the tab is ready for the next address.
  ASSERT_FALSE(Panel->Model().Initializing());

  struct TCase {
    QString URI;
    QString Group;  // shown at the end; empty: none
    int Number;     // of the selected article; 0: none
  };
  const TCase Cases[] = {
      {Address(), QString(), 0},
      {Address(QStringLiteral("test.beta")), QStringLiteral("test.beta"), 0},
      {Address(QStringLiteral("test.alpha/123")), QStringLiteral("test.alpha"), 123},
      {Address(QStringLiteral("test.beta/")), QStringLiteral("test.beta"), 0},
      {Address(QStringLiteral("test.alpha/%3C5%40test.alpha.invalid%3E")), QStringLiteral("test.alpha"), 0},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.URI.toStdString());
    Panel->Model().SetShownTarget({});
    ASSERT_TRUE(Panel->OpenURI(Case.URI, false));
    ASSERT_TRUE(RunQtUntil([&] { return Panel->Model().PendingURI().isEmpty() && Panel->Model().Tasks() == 0; },
                           kPatienceMs));
    EXPECT_EQ(Panel->Model().ShownTarget().Newsgroup, Case.Group);
    TURI Shown;
    Shown.SetURI(Panel->TabURI());
    EXPECT_TRUE(Shown.DecodedUsername().isEmpty() && Shown.DecodedPassword().isEmpty());
    if (Case.Number > 0) {
      EXPECT_EQ(Panel->MessageViewer()->MsgID(), QStringLiteral("<%1@test.alpha.invalid>").arg(Case.Number));
    } else if (!Case.Group.isEmpty()) {
      EXPECT_EQ(Panel->Model().ShownTarget().MessageID, QString());
    }
  }
  // Other schemes stay pending and are never opened.
  for (const QString& Other : {QStringLiteral("news://127.0.0.1/test.beta"), QStringLiteral("snews://127.0.0.1/x")}) {
    Panel->Model().SetShownTarget({});
    ASSERT_TRUE(Panel->OpenURI(Other, false));
    Pump(200);
    EXPECT_EQ(Panel->Model().PendingURI(), Other);
    EXPECT_EQ(Panel->Model().Tasks(), 0u);
    EXPECT_TRUE(Panel->Model().ShownTarget().Newsgroup.isEmpty());
  }
  EXPECT_TRUE(Service->Boxes.empty());
}

}  // namespace

namespace {

TEST_F(NNTPPanelCommands, ALabelIsEditedOnlyOnTheSelectedFolderOfTheUser) {
  MakePanel();
  ShowSubscriptions();
  Panel->AddFolder(Panel->LocalFoldersTN(), QStringLiteral("Mine"));
  ASSERT_TRUE(Idle());
  TTreeNode* const Mine = Named(QStringLiteral("Mine"));
  ASSERT_NE(Mine, nullptr);
  TTreeViewEx* const Tree = Panel->SubscriptionsTV();
  // Refused before the edit starts: the roots and the special folders.
  for (TTreeNode* Node : {Panel->SubscriptionsTN(), Panel->LocalFoldersTN(), Special(NNTP_IMAGE_TRASH)}) {
    ASSERT_NE(Node, nullptr);
    Tree->SetSelected(Node);
    EXPECT_FALSE(Tree->EditNode(Node)) << Node->Text().toStdString();
    EXPECT_FALSE(Tree->IsEditing());
  }
  // A folder of the user, but not the selected one.
  EXPECT_FALSE(Tree->EditNode(Mine));
  Tree->SetSelected(Mine);
  EXPECT_TRUE(Tree->EditNode(Mine));
  Tree->EndEdit(true);
  EXPECT_EQ(Mine->Text(), QStringLiteral("Mine"));
}

}  // namespace

namespace {

TEST_F(NNTPPanelCommands, HeadersDroppedOnAnotherFolderMoveThereAndNeverOntoTheirOwn) {
  MakePanel();
  TTreeNode* const Sent = Special(NNTP_IMAGE_SENT);
  ASSERT_NE(Sent, nullptr);
  TArticle Article;
  ASSERT_TRUE(Article.LoadFromPlainText(GeneratedArticles("test.beta", 3, 3)[0]));
  ASSERT_TRUE(
      NewsDatabaseCalls(FManager)->NNTP_InsertLocalArticle(Article, static_cast<int>(Sent->Data()), 0, 0, QString()));
  Panel->AddFolder(Panel->LocalFoldersTN(), QStringLiteral("Kept"));
  ASSERT_TRUE(Idle());
  TTreeNode* Kept = Named(QStringLiteral("Kept"));
  ASSERT_NE(Kept, nullptr);
  OpenFirstArticle(Special(NNTP_IMAGE_SENT));
  const TObject* const Headers = Panel->MessageEnumerator()->List();
  // Onto their own folder, a root or a server: refused.
  EXPECT_FALSE(Panel->SubscriptionsTVDragOver(Headers, Special(NNTP_IMAGE_SENT)));
  EXPECT_FALSE(Panel->SubscriptionsTVDragOver(Headers, Panel->LocalFoldersTN()));
  EXPECT_FALSE(Panel->SubscriptionsTVDragOver(Headers, Panel->SubscriptionsTN()));
  Kept = Named(QStringLiteral("Kept"));
  ASSERT_TRUE(Panel->SubscriptionsTVDragOver(Headers, Kept));
  Panel->SubscriptionsTVDragDrop(Headers, Kept);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(FolderArticles(Special(NNTP_IMAGE_SENT)), 0);
  EXPECT_EQ(FolderArticles(Named(QStringLiteral("Kept"))), 1);
  // The shown folder's list followed the move.
  EXPECT_EQ(Panel->MessageEnumerator()->ListCount(), 0);
}

}  // namespace
