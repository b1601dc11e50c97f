// The e-mail tab in a window's tab strip, over the service object, email.db and
// dovecot on loopback: a message fetched by POP3 is shown by the own engine, and
// its Reply opens a composer whose quoted lines are the body the engine laid out,
// escaped.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DialogTestSupport.h"
#include "MailEngineHarness.h"
#include "app/uBrowserTabBody.h"
#include "app/uBrowserTabHeader.h"
#include "app/uBrowserTabPage.h"
#include "app/uPageTypes.h"
#include "editors/composers/uEmailMsgEditorPanel.h"
#include "editors/composers/uMsgEditorHTMLLoader.h"
#include "editors/uArticleInfo.h"
#include "html/document/uDocument.h"
#include "html/panel/uHTMLDocPanel.h"
#include "i18n/uTranslations.h"
#include "mail/uEmailMessages.h"
#include "mail/ui/uEmailPanel.h"
#include "mail/ui/uMessageBodyPanel.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessageViewer.h"
#include "mail/ui/uViewerTabs.h"
#include "support/MailServers.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

constexpr int kPatienceMs = 30000;

class EmailPanelReplyTest : public testing::Test {
 protected:
  void SetUp() override {
    GlobalTranslations().DefaultEnglishValues();
    InstallMsgEditorHTMLLoader();
    TDownloadManager& Manager = Harness.Start();
    Dovecot.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
    Dovecot.AddMessage(QStringLiteral("alice"),
                       "From: Bob <bob@test.invalid>\r\nTo: alice@test.invalid\r\nSubject: Plans\r\n"
                       "Date: Mon, 06 May 2024 07:01:09 +0000\r\nMessage-ID: <p1@test.invalid>\r\n\r\n"
                       "Lunch at noon?\r\nBring <cake> & tea.\r\n");
    ASSERT_TRUE(Dovecot.Start());
    TEmailConfig Config;
    MakeAccount(Config, QStringLiteral("Home"));
    SetServer(Config.Incoming, EMAIL_ACCTYPE_POP3, Dovecot.Pop3Port(), EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
    Config.Incoming.user = QStringLiteral("alice");
    Config.KeepAlive = 0;
    ASSERT_GT(Harness.AddAccount(Config), 0);

    Main.Form->Manager = &Manager;
    Main.Form->SetBounds(0, 0, 1100, 700);
    Strip = TComponent::CreateOwned<TBrowserTabHeader>(*Main.Form);
    Body = TComponent::CreateOwned<TBrowserTabBody>(*Main.Form);
    Strip->SetParent(Main.Form.get());
    Strip->SetHeight(28);
    Body->SetParent(Main.Form.get());
    Body->SetAlign(alClient);
    Body->SetDownloadManager(&Manager);
    Strip->SetTabBody(Body);
    Body->SetTabHeader(Strip);
    Strip->AfterCreation();
    Body->AfterCreation();
    RegisterEmailPanel();
    RegisterEmailMsgEditorPanel();
    int PageID = -1;
    int PageIndex = -1;
    ASSERT_TRUE(Strip->AddPageType(kPageTypeEmail, true, PageID, PageIndex, QString(), 0, false));
    int ListIndex = -1;
    auto* Page = dynamic_cast<TBrowserTabPage*>(Body->SearchPageID(PageID, ListIndex));
    ASSERT_NE(Page, nullptr);
    Panel = dynamic_cast<TEmailPanel*>(Page->Panel());
    ASSERT_NE(Panel, nullptr);
    Main.Form->Show();
    ASSERT_TRUE(Idle());
  }
  void TearDown() override {
    if (Strip != nullptr) {
      EXPECT_TRUE(Main.Form->FreeComponent(Strip));
    }
    if (Body != nullptr) {
      EXPECT_TRUE(Main.Form->FreeComponent(Body));
    }
    Harness.Stop();
  }
  bool Idle() {
    return RunQtUntil(
        [&] {
          return Panel->ThreadInitialized() && Panel->State().PanelTasks() == 0 && Panel->State().NoAccountTasks(-1);
        },
        kPatienceMs);
  }
  TTreeNode* Inbox() {
    for (int R = 0; R < Panel->AccountsTV()->Items().RootCount(); ++R) {
      TTreeNode* Account = Panel->AccountsTV()->Items().Root(R);
      for (int I = 0; I < Account->Count(); ++I)
        if (Account->Item(I)->ImageIndex() == EMAIL_IMAGE_INBOX) return Account->Item(I);
    }
    return nullptr;
  }
  std::vector<TBrowserTabPage*> ComposerPages() {
    std::vector<TBrowserTabPage*> Result;
    for (int I = 0; I < Body->PageListCount(); ++I)
      if (auto* Page = dynamic_cast<TBrowserTabPage*>(Body->Pages(I));
          Page != nullptr && Page->PageType() == kPageTypeEmailMsgEditor)
        Result.push_back(Page);
    return Result;
  }

  TMailEngineHarness Harness;
  QTemporaryDir Folder;
  TDovecotServer Dovecot{Folder.path()};
  TMainFormScope Main;
  TInstalledDialogService Service;
  TBrowserTabHeader* Strip = nullptr;
  TBrowserTabBody* Body = nullptr;
  TEmailPanel* Panel = nullptr;
};

TEST_F(EmailPanelReplyTest, TheShownBodyIsQuotedEscapedInTheReplysComposer) {
  Panel->CheckAccounts(-1);
  ASSERT_TRUE(Idle());
  TTreeNode* Node = Inbox();
  ASSERT_NE(Node, nullptr);
  Panel->AccountsTV()->SetSelected(Node);
  Panel->AccountsTVMouseDown(Node, false);
  Panel->HandleTreeClick(Node, false);
  ASSERT_TRUE(Idle());
  ASSERT_EQ(Panel->MessageEnumerator()->ListCount(), 1);
  Panel->MessageEnumerator()->SetListItemIndex(0);
  Panel->MessageEnumerator()->SetListSelItem(0, true);
  Panel->LoadMessage(false);
  ASSERT_TRUE(Idle());

  // The body is the engine's document, made from the message's text.
  auto* Shown = dynamic_cast<TMessageBodyPanel*>(Panel->MessageViewer()->TabBody()->BodyPanel());
  ASSERT_NE(Shown, nullptr);
  EXPECT_TRUE(Shown->InsideEmailTab());
  ASSERT_TRUE(RunQtUntil(
      [&] { return Shown->DocPanel()->Document() != nullptr && Shown->DocPanel()->Document()->DocStatus() == 0; },
      kPatienceMs));
  EXPECT_EQ(Shown->DocPanel()->Document()->FMsgSubject, QStringLiteral("Plans"));

  Panel->MessageViewerReplyClick(kEditorActionReply);
  ASSERT_TRUE(RunQtUntil([&] { return !ComposerPages().empty(); }, kPatienceMs));
  ASSERT_EQ(ComposerPages().size(), 1u);
  auto* Composer = dynamic_cast<TEmailMsgEditorPanel*>(ComposerPages()[0]->Panel());
  ASSERT_NE(Composer, nullptr);
  ASSERT_TRUE(RunQtUntil([&] { return Composer->CompCreated() && Composer->Tasks() == 0; }, kPatienceMs));
  TArticleInfo Reply;
  ASSERT_TRUE(Composer->CopyToArticleInfo(Reply));
  EXPECT_EQ(Reply.EditorAction, kEditorActionReply);
  EXPECT_EQ(Reply.Subject, QStringLiteral("Re: Plans"));
  const QString Quoted = Reply.EditorHTML();
  EXPECT_TRUE(Quoted.contains(QStringLiteral("Lunch at noon?"))) << Quoted.toStdString();
  EXPECT_TRUE(Quoted.contains(QStringLiteral("Bring &lt;cake&gt; &amp; tea."))) << Quoted.toStdString();
  EXPECT_TRUE(Service->Boxes.empty());
}

}  // namespace
