// The news tab opens the news composer in a window of its own kind: a tab strip
// and body with a news tab over the service object, newsgroups.db and inn2 on
// loopback. A new article for the shown group, an answer to a server article
// that quotes the article's text as the viewer's document hands it over, is
// posted and then shows in the tab's Sent folder without a click, and a double
// click on that stored article that opens it for editing.
#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "NewsPeerTest.h"
#include "NewsSubscriptionSupport.h"
#include "app/uBrowserTabBody.h"
#include "app/uBrowserTabHeader.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"
#include "editors/composers/uMsgEditorHTMLLoader.h"
#include "editors/composers/uNNTPMsgEditorPanel.h"
#include "editors/uArticleInfo.h"
#include "editors/ui/uMsgEditorPanel.h"
#include "html/document/uDocument.h"
#include "html/panel/uHTMLDocPanel.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uMessageBodyPanel.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "mail/ui/uViewerTabs.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelControls.h"
#include "platform/vcl/ComboBox.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

constexpr int kPatienceMs = 30000;

class NNTPPanelCompose : public NewsPeerTest {
 protected:
  void SetUp() override {
    GlobalTranslations().DefaultEnglishValues();
    InstallMsgEditorHTMLLoader();
    StartManager(true);
    ASSERT_TRUE(SubscribeGroup(*FManager, Address(), QStringLiteral("test.alpha"), kAlphaArticles));
    Main.Form->Manager = FManager;
    Main.Form->SetBounds(0, 0, 1000, 700);
    Strip = TComponent::CreateOwned<TBrowserTabHeader>(*Main.Form);
    Body = TComponent::CreateOwned<TBrowserTabBody>(*Main.Form);
    Strip->SetParent(Main.Form.get());
    Strip->SetHeight(28);
    Body->SetParent(Main.Form.get());
    Body->SetAlign(alClient);
    Body->SetDownloadManager(FManager);
    Strip->SetTabBody(Body);
    Body->SetTabHeader(Strip);
    Strip->AfterCreation();
    Body->AfterCreation();
    RegisterTabPanelFactory(kPageTypeNNTP, CreateNNTPPanel);
    RegisterTabPanelFactory(kPageTypeNNTPMsgEditor, CreateNNTPMsgEditorPanel);
    int PageID = -1;
    int PageIndex = -1;
    ASSERT_TRUE(Strip->AddPageType(kPageTypeNNTP, false, PageID, PageIndex, QString(), 0, false));
    News = dynamic_cast<TNNTPPanel*>(PanelOf(PageID));
    ASSERT_NE(News, nullptr);
    ASSERT_TRUE(Idle());
  }
  void TearDown() override {
    if (Strip != nullptr) {
      EXPECT_TRUE(Main.Form->FreeComponent(Strip));
    }
    if (Body != nullptr) {
      EXPECT_TRUE(Main.Form->FreeComponent(Body));
    }
    NewsPeerTest::TearDown();
  }
  TTabContentsPanel* PanelOf(int aPageID) {
    int ListIndex = -1;
    auto* Page = dynamic_cast<TBrowserTabPage*>(Body->SearchPageID(aPageID, ListIndex));
    return Page != nullptr ? Page->Panel() : nullptr;
  }
  bool Idle() {
    return RunQtUntil([&] { return News->ThreadInitialized() && News->Model().Tasks() == 0; }, kPatienceMs);
  }
  // The composer pages of the window, oldest first.
  std::vector<TBrowserTabPage*> ComposerPages() {
    std::vector<TBrowserTabPage*> Result;
    for (int I = 0; I < Body->PageListCount(); ++I)
      if (auto* Page = dynamic_cast<TBrowserTabPage*>(Body->Pages(I)); Page != nullptr &&
                                                                        Page->PageType() == kPageTypeNNTPMsgEditor)
        Result.push_back(Page);
    return Result;
  }
  // The one composer the tab opened, once its thread has loaded the groups.
  TNNTPMsgEditorPanel* OpenedComposer() {
    // The answer waits for the view's text, which comes through the message loop.
    if (!RunQtUntil([&] { return !ComposerPages().empty(); }, kPatienceMs)) return nullptr;
    const std::vector<TBrowserTabPage*> Pages = ComposerPages();
    if (Pages.size() != 1) return nullptr;
    auto* Composer = dynamic_cast<TNNTPMsgEditorPanel*>(Pages[0]->Panel());
    if (Composer == nullptr ||
        !RunQtUntil([&] { return Composer->Thread() != nullptr && Composer->Tasks() == 0 && Composer->CompCreated(); },
                    kPatienceMs))
      return nullptr;
    return Composer;
  }
  TTreeNode* Special(int aImage) const {
    const TTreeNode* const Root = News->LocalFoldersTN();
    for (int I = 0; Root != nullptr && I < Root->Count(); ++I)
      if (Root->Item(I)->ImageIndex() == aImage) return Root->Item(I);
    return nullptr;
  }
  void OpenAddress(const QString& aURI) {
    ASSERT_TRUE(News->OpenURI(aURI, false));
    ASSERT_TRUE(RunQtUntil([&] { return News->Model().PendingURI().isEmpty() && News->Model().Tasks() == 0; },
                           kPatienceMs));
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TBrowserTabHeader* Strip = nullptr;
  TBrowserTabBody* Body = nullptr;
  TNNTPPanel* News = nullptr;
};

TEST_F(NNTPPanelCompose, TheComposeButtonOnAShownGroupWritesANewArticleToIt) {
  // Nothing shown: no group to post to, no composer.
  News->NewArticle();
  EXPECT_TRUE(ComposerPages().empty());
  OpenAddress(Address(QStringLiteral("test.alpha/12")));
  EXPECT_EQ(News->NewsgroupURI(), Address(QStringLiteral("test.alpha")));
  News->MessageViewerComposeClick();
  TNNTPMsgEditorPanel* Composer = OpenedComposer();
  ASSERT_NE(Composer, nullptr);
  EXPECT_EQ(Composer->URI(), Address(QStringLiteral("test.alpha")));
  EXPECT_EQ(Composer->EditorAction(), kEditorActionNew);
  // The composer's group list comes from the database thread after it opens.
  EXPECT_TRUE(RunQtUntil([&] { return Composer->NewsgroupCb()->ItemIndex() == 0; }, kPatienceMs));
  EXPECT_EQ(Composer->SelectedNewsgroupURI(), Address(QStringLiteral("test.alpha")));
  EXPECT_TRUE(Service->Boxes.empty());
}

TEST_F(NNTPPanelCompose, AnAnswerIsPostedShowsInSentAndOpensThereForEditing) {
  OpenAddress(Address(QStringLiteral("test.alpha/1")));
  ASSERT_TRUE(RunQtUntil([&] { return News->HasArticleContents(); }, kPatienceMs));
  // The answer quotes what the view's document shows, once it is laid out.
  auto* Shown = dynamic_cast<TMessageBodyPanel*>(News->MessageViewer()->TabBody()->BodyPanel());
  ASSERT_NE(Shown, nullptr);
  ASSERT_TRUE(RunQtUntil(
      [&] { return Shown->DocPanel()->Document() != nullptr && Shown->DocPanel()->Document()->DocStatus() == 0; },
      kPatienceMs));
  News->MessageViewerReplyClick();
  TNNTPMsgEditorPanel* Composer = OpenedComposer();
  ASSERT_NE(Composer, nullptr);
  const QString Quoted = Composer->MsgEditorPnl()->SaveToPlainText();
  EXPECT_TRUE(Quoted.contains(QStringLiteral("> A body line."))) << Quoted.toStdString();
  // The group's address, not the answered article's.
  EXPECT_EQ(Composer->URI(), Address(QStringLiteral("test.alpha")));
  TArticleInfo Answer;
  ASSERT_TRUE(Composer->CopyToArticleInfo(Answer));
  EXPECT_EQ(Answer.EditorAction, kEditorActionReply);
  EXPECT_EQ(Answer.MessageID, QStringLiteral("<1@test.alpha.invalid>"));
  EXPECT_EQ(Answer.ID, -1);
  EXPECT_EQ(Answer.Subject, QStringLiteral("Re: test.alpha article 1"));

  // The news tab shows Sent while the answer goes out: the composer's post
  // reloads its headers.
  if (News->SubscriptionsPanel()->Collapsed()) {
    News->SubscriptionsPanel()->Expand();
    News->SubscriptionsPanelExpand();
  }
  News->SubscriptionsTV()->SetSelected(Special(NNTP_IMAGE_SENT));
  News->SubscriptionsTVClick();
  ASSERT_TRUE(Idle());
  ASSERT_EQ(News->MessageEnumerator()->ListCount(), 0);
  Composer->FromCb()->SetText(QStringLiteral("Poster <poster@test.invalid>"));
  // The group list comes from the database thread; sent before it, the answer lacks its group.
  ASSERT_TRUE(RunQtUntil([&] { return Composer->NewsgroupCb()->ItemIndex() == 0; }, kPatienceMs));
  Composer->SubmitMessage();
  ASSERT_TRUE(RunQtUntil([&] { return ComposerPages().empty(); }, kPatienceMs))
      << (Service->Boxes.empty() ? std::string("no box") : Service->Boxes[0].Text.toStdString());
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("Article sent successfully."));
  ASSERT_TRUE(RunQtUntil([&] { return News->MessageEnumerator()->ListCount() == 1 && News->Model().Tasks() == 0; },
                         kPatienceMs));

  // A double click on the stored answer edits it, at its stored address.
  News->MessageEnumerator()->SetListItemIndex(0);
  News->MessageEnumerator()->SetListSelItem(0, true);
  News->EnumeratorListClick();
  ASSERT_TRUE(RunQtUntil([&] { return News->HasArticleContents() && News->Model().Tasks() == 0; }, kPatienceMs));
  const int Stored = News->Model().ArticleID();
  ASSERT_GT(Stored, 0);
  EXPECT_EQ(News->LocalArtURI(), Address(QStringLiteral("test.alpha")));
  News->EnumeratorListDblClick();
  TNNTPMsgEditorPanel* Editor = OpenedComposer();
  ASSERT_NE(Editor, nullptr);
  TArticleInfo Edited;
  ASSERT_TRUE(Editor->CopyToArticleInfo(Edited));
  EXPECT_EQ(Edited.EditorAction, kEditorActionEdit);
  EXPECT_EQ(Edited.ID, Stored);
  EXPECT_EQ(Editor->URI(), Address(QStringLiteral("test.alpha")));
  EXPECT_EQ(Service->Boxes.size(), 1u);
}

}  // namespace
