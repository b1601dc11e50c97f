// The e-mail tab in a window's tab strip, over the service object, email.db and
// dovecot on loopback: a message fetched by POP3 is shown by the own engine, and
// its Reply opens a composer whose quoted lines are the body the engine laid out,
// escaped; an HTML message's picture on the loopback web server is fetched only
// after "Load external".
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "DialogTestSupport.h"
#include "MailEngineHarness.h"
#include "app/uBrowserTabBody.h"
#include "app/uBrowserTabHeader.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uPageTypes.h"
#include "ui/pages/uTabContentsPanel.h"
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
#include "service/manager/uManagerSettings.h"
#include "foundation/uMessageRecords.h"
#include "storage/messages/uMessageDBMessages.h"
#include "support/MailServers.h"
#include "support/NginxServer.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

// A news tab's panel that notes what the e-mail tab asks of it.
class TNewsReaderDouble final : public TTabContentsPanel, public INewsReaderPanel {
 public:
  // The log is held by reference, so each call the e-mail tab makes is appended straight to the
  // test's own list, where the test can read it.
  TNewsReaderDouble(TComponent* AOwner, QStringList& aLog) : TTabContentsPanel(AOwner), FLog(aLog) {}
  void UpdateLocalFolders(bool) override { FLog << QStringLiteral("local folders"); }
  void UpdateSignatures() override { FLog << QStringLiteral("signatures"); }

 private:
  QStringList& FLog;
};

// An upper limit for each wait, not a delay: a wait ends as soon as its condition holds, and its
// result tells whether that happened in time.
constexpr int kPatienceMs = 30000;

// Each test gets its own mail server, account, window and e-mail tab, while the web server and its
// access log are shared by the whole suite. Request counts therefore add up across tests: a
// further test that fetches the same picture would upset the exact 0 and 1 expected below.
class EmailPanelReplyTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sServer = new TNginxServer(sFolder->path());
    sServer->EnableAccessLog();
    QImage Picture(16, 16, QImage::Format_RGB32);
    Picture.fill(Qt::blue);
    ASSERT_TRUE(Picture.save(sServer->DocumentRoot() + QStringLiteral("/remote.png")));
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
  }
  static void TearDownTestSuite() {
    if (sServer != nullptr) {
      EXPECT_TRUE(sServer->Stop());
    }
    // The server works inside the temporary folder, so it goes first and the folder's removal
    // comes after it.
    delete sServer;
    delete sFolder;
    sServer = nullptr;
    sFolder = nullptr;
  }
  void SetUp() override {
    // Translations are global to the process, so a language left by another test would otherwise
    // carry over into the texts compared here.
    GlobalTranslations().DefaultEnglishValues();
    InstallMsgEditorHTMLLoader();
    TDownloadManager& Manager = Harness.Start();
    Dovecot.AddUser(QStringLiteral("alice"), QStringLiteral("secret"));
    // The second body line carries angle brackets and an ampersand on purpose: these are the
    // characters that show whether the reply's quoting escapes them. Without a Content-Type header
    // the body counts as plain text.
    Dovecot.AddMessage(QStringLiteral("alice"),
                       "From: Bob <bob@test.invalid>\r\nTo: alice@test.invalid\r\nSubject: Plans\r\n"
                       "Date: Mon, 06 May 2024 07:01:09 +0000\r\nMessage-ID: <p1@test.invalid>\r\n\r\n"
                       "Lunch at noon?\r\nBring <cake> & tea.\r\n");
    // The picture's address can only be built at run time, from the web server the suite has
    // already started.
    Dovecot.AddMessage(QStringLiteral("alice"),
                       (QStringLiteral("From: Shop <shop@test.invalid>\r\nTo: alice@test.invalid\r\nSubject: Offer\r\n"
                                       "Date: Mon, 06 May 2024 08:01:09 +0000\r\nMessage-ID: <o1@test.invalid>\r\n"
                                       "MIME-Version: 1.0\r\nContent-Type: text/html; charset=utf-8\r\n\r\n"
                                       "<p>Look</p><img src=\"") +
                        sServer->Url(QStringLiteral("/remote.png")) + QStringLiteral("\">\r\n"))
                           .toUtf8());
    ASSERT_TRUE(Dovecot.Start());
    TEmailConfig Config;
    MakeAccount(Config, QStringLiteral("Home"));
    SetServer(Config.Incoming, EMAIL_ACCTYPE_POP3, Dovecot.Pop3Port(), EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
    Config.Incoming.user = QStringLiteral("alice");
    Config.KeepAlive = 0;
    ASSERT_GT(Harness.AddAccount(Config), 0);

    Main.Form->Manager = &Manager;
    Main.Form->SetBounds(0, 0, 1100, 700);
    // The main form owns both the strip and the body. They are linked to each other, and the body
    // gets the manager, before either AfterCreation runs.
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
    // Both factories have to be registered before a page of their type is added. The first serves
    // the AddPageType call just below, the second the composer page that a reply opens later.
    RegisterTabPanelFactory(kPageTypeEmail, CreateEmailPanel);
    RegisterTabPanelFactory(kPageTypeEmailMsgEditor, CreateEmailMsgEditorPanel);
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
    // TearDown also runs when an ASSERT ended SetUp early, so either pointer may still be null.
    // The tab's components are freed before the harness stops the manager they work with.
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
          // The tab is idle once its thread is initialized, no task of its own is pending and no
          // account has one (-1 stands for all accounts). On a timeout the result is false.
          return Panel->ThreadInitialized() && Panel->State().PanelTasks() == 0 && Panel->State().NoAccountTasks(-1);
        },
        kPatienceMs);
  }
  TTreeNode* Inbox() {
    for (int R = 0; R < Panel->AccountsTV()->Items().RootCount(); ++R) {
      TTreeNode* Account = Panel->AccountsTV()->Items().Root(R);
      // The inbox is found by its image rather than its caption, among the direct children of each
      // account's root node.
      for (int I = 0; I < Account->Count(); ++I)
        if (Account->Item(I)->ImageIndex() == EMAIL_IMAGE_INBOX) return Account->Item(I);
    }
    return nullptr;
  }
  // Checks the account, opens the inbox and the message of that subject, and
  // gives its body once the engine laid it out.
  TMessageBodyPanel* OpenMessage(const QString& aSubject) {
    Panel->CheckAccounts(-1);
    if (!Idle()) return nullptr;
    TTreeNode* Node = Inbox();
    if (Node == nullptr) return nullptr;
    Panel->AccountsTV()->SetSelected(Node);
    Panel->AccountsTVMouseDown(Node, false);
    Panel->HandleTreeClick(Node, false);
    if (!Idle()) return nullptr;
    TMessageEnumerator& List = *Panel->MessageEnumerator();
    for (int I = 0; I < List.ListCount(); ++I) {
      TEmailHeaderInfo Row;
      // A list row is mapped to its header through the ID shown there, and the subject decides, so
      // the test doesn't depend on the order in which the two messages are listed.
      if (!Panel->State().FindHeaderByID(Panel->State().ShownID(I), Row) || Row.Subject != aSubject) continue;
      List.SetListItemIndex(I);
      List.SetListSelItem(I, true);
      Panel->LoadMessage(false);
      if (!Idle()) return nullptr;
      auto* Shown = dynamic_cast<TMessageBodyPanel*>(Panel->MessageViewer()->TabBody()->BodyPanel());
      const bool Laid = Shown != nullptr && RunQtUntil(
                                                [&] {
                                                  // Idle covers the tab's tasks but not the engine's
                                                  // layout, hence this second wait. Comparing the
                                                  // subject keeps a document of some other message
                                                  // from being taken for the one just opened.
                                                  const TDocument* Document = Shown->DocPanel()->Document();
                                                  return Document != nullptr && Document->DocStatus() == 0 &&
                                                         Document->FMsgSubject == aSubject;
                                                },
                                                kPatienceMs);
      return Laid ? Shown : nullptr;
    }
    return nullptr;
  }
  // Counts the log lines that contain the path, over everything the shared server has served so
  // far.
  qsizetype Requests(const QString& aPath) const { return sServer->AccessLogLines().filter(aPath).size(); }
  std::vector<TBrowserTabPage*> ComposerPages() {
    std::vector<TBrowserTabPage*> Result;
    for (int I = 0; I < Body->PageListCount(); ++I)
      if (auto* Page = dynamic_cast<TBrowserTabPage*>(Body->Pages(I));
          Page != nullptr && Page->PageType() == kPageTypeEmailMsgEditor)
        Result.push_back(Page);
    return Result;
  }

  static QTemporaryDir* sFolder;
  static TNginxServer* sServer;
  TMailEngineHarness Harness;
  // Declared before the mail server, which takes its path on construction. Members are destroyed
  // in reverse order, so the folder also outlives the server.
  QTemporaryDir Folder;
  TDovecotServer Dovecot{Folder.path()};
  TMainFormScope Main;
  TInstalledDialogService Service;
  TBrowserTabHeader* Strip = nullptr;
  TBrowserTabBody* Body = nullptr;
  // Borrowed from its page, so TearDown doesn't free it separately.
  TEmailPanel* Panel = nullptr;
};

QTemporaryDir* EmailPanelReplyTest::sFolder = nullptr;
TNginxServer* EmailPanelReplyTest::sServer = nullptr;

TEST_F(EmailPanelReplyTest, TheShownBodyIsQuotedEscapedInTheReplysComposer) {
  TMessageBodyPanel* Shown = OpenMessage(QStringLiteral("Plans"));
  ASSERT_NE(Shown, nullptr);
  EXPECT_TRUE(Shown->InsideEmailTab());
  Panel->MessageViewerReplyClick(kEditorActionReply);
  ASSERT_TRUE(RunQtUntil([&] { return !ComposerPages().empty(); }, kPatienceMs));
  ASSERT_EQ(ComposerPages().size(), 1u);
  auto* Composer = dynamic_cast<TEmailMsgEditorPanel*>(ComposerPages()[0]->Panel());
  ASSERT_NE(Composer, nullptr);
  // The page exists before its editor has finished loading. Reading the article earlier could miss
  // the quoted text.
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

TEST_F(EmailPanelReplyTest, ARemotePictureIsFetchedOnlyOnLoadExternal) {
  // With this setting on, opening the message could fetch the picture by itself, and the count of
  // 0 below would prove nothing.
  ASSERT_FALSE(ManagerSettings(&Harness.Manager())->LoadExternalLinks());
  TMessageBodyPanel* Shown = OpenMessage(QStringLiteral("Offer"));
  ASSERT_NE(Shown, nullptr);
  // The condition is never true, so events are processed for the full 500 ms. That gives an
  // unwanted request time to show up in the log before the count is taken.
  RunQtUntil([] { return false; }, 500);
  EXPECT_EQ(Requests(QStringLiteral("/remote.png")), 0);
  Panel->MessageViewer()->LoadExternalBtnClick();
  EXPECT_TRUE(RunQtUntil([&] { return Requests(QStringLiteral("/remote.png")) == 1; }, kPatienceMs));
  // Asked for once: the button does nothing more.
  Panel->MessageViewer()->LoadExternalBtnClick();
  RunQtUntil([] { return false; }, 500);
  EXPECT_EQ(Requests(QStringLiteral("/remote.png")), 1);
}

TEST_F(EmailPanelReplyTest, SignaturesStoredInTheEmailOptionsReachTheNewsTabs) {
  QStringList Log;
  RegisterTabPanelFactory(kPageTypeNNTP, [&](TBrowserTabPage& aPage) -> TTabContentsPanel* {
    return TComponent::CreateOwned<TNewsReaderDouble>(aPage, Log);
  });
  int PageID = -1, PageIndex = -1;
  ASSERT_TRUE(Strip->AddPageType(kPageTypeNNTP, false, PageID, PageIndex, QString(), 0, false));
  // signatures.db answers the options dialog's store.
  (void)Panel->Perform(SIGNATURES_SAVED_MSG, 1, 0);
  // The whole log is compared: exactly one signatures call, and no update of the local folders. It
  // is read right after Perform, with no wait in between, so the news tab must be told while the
  // message is being handled.
  EXPECT_EQ(Log, QStringList{QStringLiteral("signatures")});
  ASSERT_TRUE(Idle());
  // The registration outlasts the test, and its lambda refers to the local Log, so it is withdrawn
  // while Log still exists.
  RegisterTabPanelFactory(kPageTypeNNTP, nullptr);
}

}  // namespace
