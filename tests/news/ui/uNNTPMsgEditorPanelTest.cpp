// The news composer offscreen, with its real thread over the service object,
// newsgroups.db and inn2 on loopback: no subscriptions, an answer posted to the
// server and filed in Sent, the reply options' attachment, the close question
// after a change of group, drafts rewritten in place, and a post to an address
// that is no news address.
#include "editors/composers/uNNTPMsgEditorPanel.h"

#include <gtest/gtest.h>

#include "DialogTestSupport.h"
#include "NewsPeerTest.h"
#include "NewsServerReader.h"
#include "NewsSubscriptionSupport.h"
#include "editors/composers/uMsgEditorHTMLLoader.h"
#include "editors/composers/uMsgEditorMessages.h"
#include "editors/uArticleInfo.h"
#include "foundation/uNewsgroupList.h"
#include "foundation/uURI.h"
#include "i18n/uTranslations.h"
#include "mail/uArticle.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "platform/win/Messages.h"
#include "service/manager/uNewsDatabaseCalls.h"
#include "service/manager/uManagerSettings.h"

namespace {

// Runs the news composer with its own worker thread against a test server and the local news
// database. Open builds a composer for a new article, a reply or a stored draft and waits until it
// is idle. The tests then set fields, submit or save, and compare message boxes, folder counts and
// the server's article numbers. Work reaches the thread as posted messages while a task bit stays
// set on the panel, so results are read once Tasks is back at 0. The fixture holds one composer at
// a time.
constexpr int kPatienceMs = 30000;
// The two flags are what NNTP_GetFolderID takes to find the Drafts and Sent folders.
constexpr int kDraftFlag = 3;
constexpr int kSentFlag = 2;

class NNTPMsgEditorPanelTest : public NewsPeerTest {
 protected:
  // The English texts are installed first because the tests compare box titles and messages
  // literally. The form receives the manager only after StartManager has created it.
  void SetUp() override {
    GlobalTranslations().DefaultEnglishValues();
    InstallMsgEditorHTMLLoader();
    StartManager(true);
    Main.Form->Manager = FManager;
  }
  // The composer goes first, while the manager it works with still exists. Tests that delete it
  // themselves set Panel to null, so this delete then does nothing.
  void TearDown() override {
    delete Panel;
    Panel = nullptr;
    NewsPeerTest::TearDown();
  }
  // Call it before Open: the composer loads its list of groups while it starts.
  void Subscribe() { ASSERT_TRUE(SubscribeGroup(*FManager, Address(), QStringLiteral("test.alpha"), kAlphaArticles)); }
  // A composer as the tab page makes it; an answer to article 1 of test.alpha
  // for editor action 3.
  TNNTPMsgEditorPanel& Open(int aAction, const TArticle* aArticle = nullptr, int aID = -1) {
    // The manager is set before AfterCreation and the address before the editor action. Checks use
    // EXPECT, not ASSERT, because a function that returns a reference cannot leave through a bare
    // return.
    Panel = new TNNTPMsgEditorPanel(Main.Form.get());
    Panel->SetParent(Main.Form.get());
    Panel->SetBounds(0, 0, 900, 600);
    Panel->SetDownloadManager(FManager);
    Panel->AfterCreation();
    Panel->SetURI(Address(QStringLiteral("test.alpha")));
    if (aAction == kEditorActionReply) {
      EXPECT_TRUE(Panel->CopyFromArticle(aArticle, Address(QStringLiteral("test.alpha")),
                                         QStringLiteral("<1@test.alpha.invalid>"), 3, -1));
      Panel->SetReplyText({QStringLiteral("The quoted line.")}, QString(), 0);
    } else if (aAction == kEditorActionEdit) {
      // aID is the draft's id in the database, which ties a later save to that same row. The other
      // two actions do not use it.
      EXPECT_TRUE(Panel->CopyFromArticle(aArticle, Address(QStringLiteral("test.alpha")), QString(), 2, aID));
      Panel->SetTextFromArticleInfo(0);
    } else {
      Panel->SetEditorAction(1);
    }
    EXPECT_TRUE(Idle());
    return *Panel;
  }
  // Tasks is also 0 before the thread exists, so the thread and the created controls are part of
  // the condition. After that, 100 ms of messages are handled and Tasks is looked at again, which
  // catches a task started by a late message.
  bool Idle() {
    return RunQtUntil([&] { return Panel->Thread() != nullptr && Panel->Tasks() == 0 && Panel->CompCreated(); },
                      kPatienceMs) &&
           (Pump(100), Panel->Tasks() == 0);
  }
  // Generates article 1 of test.alpha locally, so a reply needs no download first.
  static void LoadAnswered(TArticle& aArticle) {
    EXPECT_TRUE(aArticle.LoadFromPlainText(GeneratedArticles("test.alpha", 1, 1)[0]));
  }
  // Gives -1 when the folder is missing or cannot be read, which keeps a failure apart from an
  // empty folder with 0. The folder id is checked first, so a missing folder is never queried.
  int FolderCount(int aFlag) {
    TNNTPHeaderInfoArray Headers;
    const int Folder = NewsDatabaseCalls(FManager)->NNTP_GetFolderID(aFlag);
    return Folder > 0 && NewsDatabaseCalls(FManager)->NNTP_GetLocalArtHeaders(Folder, 0, Headers)
               ? static_cast<int>(Headers.size())
               : -1;
  }
  // Gives 0 when the folder has no article or the read fails.
  int FirstInFolder(int aFlag) {
    TNNTPHeaderInfoArray Headers;
    return NewsDatabaseCalls(FManager)->NNTP_GetLocalArtHeaders(NewsDatabaseCalls(FManager)->NNTP_GetFolderID(aFlag), 0,
                                                                Headers) &&
                   !Headers.empty()
               ? Headers[0].ID
               : 0;
  }
  // Sets the sender and the subject but no group, which a new article takes from its address if
  // that group is subscribed.
  void Fill(TNNTPMsgEditorPanel& aPanel, const QString& aSubject) {
    aPanel.FromCb()->SetText(QStringLiteral("Poster <poster@test.invalid>"));
    aPanel.SubjectEdt()->SetText(aSubject);
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TNNTPMsgEditorPanel* Panel = nullptr;
};

TEST_F(NNTPMsgEditorPanelTest, WithoutSubscriptionsNothingCanBePostedButADraftIsStored) {
  TNNTPMsgEditorPanel& Composer = Open(kEditorActionNew);
  EXPECT_EQ(Composer.NewsgroupCb()->ItemCount(), 0);
  // newsgroups.db answers an empty subscription list as a failed read: the
  // composer says so (code 5) and is idle again.
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Network error"));
  EXPECT_TRUE(Service->Boxes[0].Text.startsWith(QStringLiteral("There was an error loading the newsgroups.")));
  EXPECT_EQ(Composer.Status(), 0);
  Fill(Composer, QStringLiteral("Nowhere to go"));
  // Sender and subject are filled in, so the missing group is what prevents sending.
  EXPECT_FALSE(Composer.CanSend());
  Composer.SubmitMessage();
  // Box 0 is still the one from loading the groups; the refusal is box 1, and no task was started
  // for it.
  ASSERT_EQ(Service->Boxes.size(), 2u);
  EXPECT_EQ(Service->Boxes[1].Title, QStringLiteral("Incomplete message fields"));
  EXPECT_EQ(Composer.Tasks(), 0);
  // The count is taken before saving, so the check does not depend on what the folder held.
  const int Drafts = FolderCount(kDraftFlag);
  Composer.SaveAsDraft();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(FolderCount(kDraftFlag), Drafts + 1);
}

TEST_F(NNTPMsgEditorPanelTest, AnAnswerIsPostedToTheServerAndFiledInSent) {
  Subscribe();
  TArticle Article;
  LoadAnswered(Article);
  TNNTPMsgEditorPanel& Composer = Open(kEditorActionReply, &Article);
  ASSERT_EQ(Composer.NewsgroupCb()->ItemCount(), 1);
  EXPECT_EQ(Composer.NewsgroupCb()->ItemText(0), QStringLiteral("test.alpha (127.0.0.1)"));
  // The group is chosen without a click because the composer's address matches the subscription.
  EXPECT_EQ(Composer.NewsgroupCb()->ItemIndex(), 0);
  EXPECT_TRUE(Composer.IsEditing());
  EXPECT_FALSE(Composer.SelectedNewsgroupURI().contains(u'@'));
  // Only the sender is set: the subject of a reply comes from the answered article.
  Composer.FromCb()->SetText(QStringLiteral("Poster <poster@test.invalid>"));
  ASSERT_TRUE(Composer.CanSend());
  ASSERT_GT(ServerHigh(ServerPort(), "test.alpha"), 0);
  // The group's highest article number, read just before posting. A single accepted post raises it
  // by one, so a double post would show as Before + 2.
  const int Before = ServerHigh(ServerPort(), "test.alpha");
  const int Sent = FolderCount(kSentFlag);
  Composer.SubmitMessage();
  ASSERT_TRUE(RunQtUntil([&] { return Composer.Tasks() == 0; }, kPatienceMs));
  ASSERT_EQ(Service->Boxes.size(), 1u) << Service->Boxes[0].Text.toStdString();
  EXPECT_EQ(Service->Boxes[0].Text, QStringLiteral("Article sent successfully."));
  EXPECT_EQ(ServerHigh(ServerPort(), "test.alpha"), Before + 1);
  EXPECT_EQ(FolderCount(kSentFlag), Sent + 1);
}

TEST_F(NNTPMsgEditorPanelTest, TheReplyOptionsAttachTheAnsweredArticleOnce) {
  Subscribe();
  TArticle Article;
  LoadAnswered(Article);
  struct TCase {
    int Option;
    QString Name;  // empty: no attachment
  };
  for (const TCase& Case : {TCase{0, QString()}, TCase{1, QStringLiteral("article.zleml")},
                            TCase{2, QStringLiteral("article.eml")}}) {
    SCOPED_TRACE(Case.Option);
    // The option is set before Open, so it is in force when the reply is put together.
    ManagerSettings(FManager)->SetNNTPReplyOptions(Case.Option);
    TNNTPMsgEditorPanel& Composer = Open(kEditorActionReply, &Article);
    TArticleInfo Record;
    ASSERT_TRUE(Composer.CopyToArticleInfo(Record));
    // An article without attachments may have no list at all, and null counts as 0 here.
    const int Count = Record.Attachments() != nullptr ? Record.Attachments()->Count() : 0;
    EXPECT_EQ(Count, Case.Name.isEmpty() ? 0 : 1);
    if (Count == 1) {
      EXPECT_EQ((*Record.Attachments())[0]->FileName(), Case.Name);
    }
    // Open overwrites Panel, and TearDown frees only the last one, so each round removes its own
    // composer.
    delete Panel;
    Panel = nullptr;
  }
}

TEST_F(NNTPMsgEditorPanelTest, ChangingOnlyTheGroupMakesTheCloseAsk) {
  Subscribe();
  TNNTPMsgEditorPanel& Composer = Open(kEditorActionNew);
  // A new article's address is a subscription: it is chosen, and unchanged.
  ASSERT_EQ(Composer.NewsgroupCb()->ItemIndex(), 0);
  EXPECT_FALSE(Composer.IsMessageModified());
  // -1 clears the choice. Neither text nor subject is touched, so the group alone has to count as
  // a change.
  Composer.NewsgroupCb()->SetItemIndex(-1);
  EXPECT_TRUE(Composer.IsMessageModified());
  Service->BoxAnswer = TMessageBoxResult::No;
  // Answering No to the question keeps the composer open.
  EXPECT_FALSE(Composer.CanClose());
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Modified article"));
}

TEST_F(NNTPMsgEditorPanelTest, ADraftOpenedFromDraftIsRewrittenInPlace) {
  Subscribe();
  {
    TNNTPMsgEditorPanel& Composer = Open(kEditorActionNew);
    Fill(Composer, QStringLiteral("First words"));
    Composer.SaveAsDraft();
    // The draft is written by the thread, so the composer must not be deleted before the task
    // ends.
    ASSERT_TRUE(Idle());
    delete Panel;
    Panel = nullptr;
  }
  // The exact count matters: the checks at the end need a single draft to compare with.
  ASSERT_EQ(FolderCount(kDraftFlag), 1);
  const int ID = FirstInFolder(kDraftFlag);
  TArticle Stored;
  int Signature = 0, Flags = 0;
  QString URI;
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetLocalArticle(ID, Stored, Signature, Flags, URI));
  EXPECT_FALSE(URI.contains(u'@'));
  // Passing ID along with the stored article is what makes the next save an update.
  TNNTPMsgEditorPanel& Composer = Open(kEditorActionEdit, &Stored, ID);
  Composer.SubjectEdt()->SetText(QStringLiteral("Second words"));
  Composer.SaveAsDraft();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(FolderCount(kDraftFlag), 1);
  // The same count with the same id means the row was changed in place, not deleted and added
  // again.
  EXPECT_EQ(FirstInFolder(kDraftFlag), ID);
  ASSERT_TRUE(NewsDatabaseCalls(FManager)->NNTP_GetLocalArticle(ID, Stored, Signature, Flags, URI));
  EXPECT_EQ(Stored.Subject(), QStringLiteral("Second words"));
}

TEST_F(NNTPMsgEditorPanelTest, APostToAnAddressThatIsNoNewsAddressAnswersCodeOne) {
  Subscribe();
  TNNTPMsgEditorPanel& Composer = Open(kEditorActionNew);
  // The box's group would replace the address: none is chosen.
  Composer.NewsgroupCb()->SetItemIndex(-1);
  Fill(Composer, QStringLiteral("Lost"));
  Composer.SetURI(QStringLiteral("http://127.0.0.1/test.alpha"));
  // The task bit and the message are sent by hand because SubmitMessage would stop at the missing
  // group and never reach the thread. The bit comes first, so that the thread's answer has
  // something to end.
  Composer.AddTask(kTaskSend);
  ASSERT_TRUE(win::PostThreadMessage(Composer.WorkerThreadID(), MSGEDITOR_SEND_MSG, 0, 0));
  ASSERT_TRUE(RunQtUntil([&] { return Composer.Tasks() == 0; }, kPatienceMs));
  ASSERT_EQ(Service->Boxes.size(), 1u);
  EXPECT_EQ(Service->Boxes[0].Title, QStringLiteral("Network error"));
  EXPECT_TRUE(Service->Boxes[0].Text.startsWith(QStringLiteral("There was an error sending the article.")));
  EXPECT_TRUE(Service->Boxes[0].Text.endsWith(QStringLiteral("(Error code : 1)")));
}

}  // namespace

namespace {

TEST_F(NNTPMsgEditorPanelTest, AStoppedPostClearsTheBusyBitWithoutABox) {
  Subscribe();
  TNNTPMsgEditorPanel& Composer = Open(kEditorActionNew);
  Fill(Composer, QStringLiteral("Stopped"));
  // The fields are complete, so the missing box later on cannot be put down to an article that was
  // unfit to send.
  ASSERT_TRUE(Composer.CanSend());
  // Both queued before the thread takes the first: the stop meets the task.
  Composer.AddTask(kTaskSend);
  ASSERT_TRUE(win::PostThreadMessage(Composer.WorkerThreadID(), MSGEDITOR_SEND_MSG, 0, 0));
  ASSERT_TRUE(win::PostThreadMessage(Composer.WorkerThreadID(), MSGEDITOR_STOP_MSG, 0, 0));
  ASSERT_TRUE(RunQtUntil([&] { return Composer.Tasks() == 0; }, kPatienceMs));
  // Tasks may reach 0 before a late message is handled; another 300 ms gives an unwanted box time
  // to appear.
  Pump(300);
  EXPECT_TRUE(Service->Boxes.empty());
  EXPECT_EQ(Composer.Status(), 0);
}

}  // namespace
