// The e-mail composer tab offscreen, with the service object, email.db and the
// SMTP helper on loopback: opening it for a reply, a forward and a mailto:
// address, the attachments and their size question, the required fields, the
// close question, the default account, the error boxes, the layout, and a send
// with To, CC and BCC rows and an attachment.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DialogTestSupport.h"
#include "MailEngineHarness.h"
#include "app/uBrowserTabBody.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"
#include "ui/pages/uPagePanelLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "editors/composers/uEmailMsgEditorPanel.h"
#include "editors/composers/uMsgEditorMessages.h"
#include "editors/uArticleInfo.h"
#include "editors/ui/uMsgEditorPanel.h"
#include "foundation/TestDialogService.h"
#include "foundation/uCertificates.h"
#include "foundation/uDateTime.h"
#include "i18n/uTranslations.h"
#include "mail/uArticle.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/EditControls.h"
#include "storage/messages/uEmailFolderTypes.h"
#include "support/MailServers.h"
#include "support/TestCertificates.h"
#include "ui/tabs/uGenericTabHeader.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "service/manager/uManagerSettings.h"

namespace {

// An e-mail tab's panel that notes each time it is asked to read its lists again.
class TMailListDouble final : public TTabContentsPanel, public IEmailReaderPanel {
 public:
  // The log is held by reference, so it must outlive the panel. The test that uses it frees the
  // tab body before its log goes out of scope.
  TMailListDouble(TComponent* AOwner, QStringList& aLog) : TTabContentsPanel(AOwner), FLog(aLog) {}
  void UpdateHeaders(bool aUpdateFolders) override { FLog << QStringLiteral("headers %1").arg(aUpdateFolders); }

 private:
  QStringList& FLog;
};

// The sender's name carries markup, to show whether the quote escapes it, and Reply-To differs
// from From, to show which of them a reply takes.
const QByteArray kAnswered =
    "From: \"<b>Eve</b>\" <eve@test.invalid>\r\nTo: alice@test.invalid\r\nReply-To: list@test.invalid\r\n"
    "Subject: Plans\r\nDate: Mon, 06 May 2024 07:08:09 +0000\r\nMessage-ID: <p1@test.invalid>\r\n\r\nThe plans.\r\n";

// Each test gets its own mail engine, main form and dialog double. Open builds a composer on the
// form, Settled waits for its worker thread, and Record reads back what the composer holds.
// Message boxes are answered from Boxes->BoxAnswer and collected in Boxes->Boxes, so a test sets
// the answer before the step that asks.
class EmailMsgEditorPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    FManager = &FHarness.Start();
    Main.Form->Manager = FManager;
    Main.Form->SetBounds(0, 0, 900, 600);
    Main.Form->Show();
  }
  void TearDown() override {
    // The teardown runs against the order of the setup: the composer goes first because it works
    // with the manager, then the form lets go of the manager, and only then does the harness stop
    // it.
    if (Panel != nullptr) delete Panel;
    Main.Form->Manager = nullptr;
    FHarness.Stop();
  }
  // A composer as the tab page makes it, for the editor action.
  TEmailMsgEditorPanel& Open(int aAction, const TArticle* aMessage = nullptr, int aAccount = 0) {
    // This overwrites the pointer, so a test that opens several composers deletes the old one and
    // clears Panel before the next call.
    Panel = new TEmailMsgEditorPanel(Main.Form.get());
    Panel->SetParent(Main.Form.get());
    Panel->SetBounds(0, 0, 900, 600);
    Panel->SetDownloadManager(FManager);
    // The composer gets its worker thread here. Without this call a command finds nobody to take
    // it, as the test of the idle composer shows.
    Panel->AfterCreation();
    Panel->SetConfigID(aAccount);
    const QString From = QStringLiteral("alice@test.invalid");
    if (aAction == kEditorActionNew) {
      EXPECT_TRUE(Panel->CopyFromMessage(nullptr, -1, 0, aAction, From));
      Panel->SetTextFromArticleInfo(0);
    } else if (aAction == kEditorActionReply) {
      EXPECT_TRUE(Panel->CopyFromMessage(aMessage, 5, 0, aAction, From));
      Panel->SetReplyText({QStringLiteral("The plans.")}, From, 0);
    } else if (aAction == kEditorActionForward) {
      EXPECT_TRUE(Panel->CopyFromMessage(aMessage, -1, 0, aAction, From));
      Panel->SetForwardInfo({QStringLiteral("The plans.")}, From, 0);
    }
    // With action 0 nothing is filled in and the accounts are not read. The caller does both,
    // which lets the mailto: test set its address first.
    if (aAction != 0) Panel->GetEmailConfig();
    // The accounts are read on the worker thread, so what depends on them is certain only once no
    // task is left.
    EXPECT_TRUE(Settled());
    return *Panel;
  }
  // Pumps the event loop until the last task bit is cleared. The worker's answers arrive as
  // messages, so a plain wait without pumping would never see them. False means the time ran out.
  bool Settled(int aTimeout = 20000) {
    return RunQtUntil([&] { return Panel->Tasks() == 0; }, aTimeout);
  }
  // Copies the composer's present contents into a new record. It is a snapshot: later edits need
  // another call. A caller that keeps a reference into it must also keep the returned pointer.
  std::unique_ptr<TArticleInfo> Record() {
    auto Info = std::make_unique<TArticleInfo>();
    EXPECT_TRUE(Panel->CopyToArticleInfo(*Info));
    return Info;
  }
  static QStringList Attachments(const TArticleInfo& aInfo) {
    QStringList Names;
    // A record without attachments may have no list at all, which counts as no names.
    for (int I = 0; aInfo.Attachments() != nullptr && I < aInfo.Attachments()->Count(); ++I)
      Names.append((*aInfo.Attachments())[I]->FileName());
    return Names;
  }
  // The address also serves as the account's name. The default port 1 is for tests that do not
  // send; the one that delivers mail passes the port of its own server.
  int AddAccount(const QString& aAddress, bool aDefault, int aSmtpPort = 1) {
    TEmailConfig Account;
    MakeAccount(Account, aAddress);
    Account.Address = aAddress;
    Account.DefaultCfg = aDefault;
    SetServer(Account.Incoming, EMAIL_ACCTYPE_POP3, 1, EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
    SetServer(Account.Outgoing, EMAIL_ACCTYPE_SMTP, aSmtpPort, EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
    return FHarness.AddAccount(Account);
  }

  // Declared first and therefore destroyed last, after the form and the dialog double.
  TMailEngineHarness FHarness;
  TDownloadManager* FManager = nullptr;
  TMainFormScope Main;
  TInstalledDialogService Boxes;
  // A test that deletes the composer itself must set this back to null, or TearDown would delete
  // it a second time.
  TEmailMsgEditorPanel* Panel = nullptr;
};

TEST_F(EmailMsgEditorPanelTest, ReplyQuotesTheMessageAndAnswersTheSender) {
  TArticle Answered;
  ASSERT_TRUE(Answered.LoadFromPlainText(kAnswered));
  TEmailConfig Account;
  MakeAccount(Account, QStringLiteral("Work"));
  Account.Replyto = QStringLiteral("desk@test.invalid");
  SetServer(Account.Incoming, EMAIL_ACCTYPE_POP3, 1, EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
  SetServer(Account.Outgoing, EMAIL_ACCTYPE_SMTP, 1, EMAIL_USETLS_NONE, EMAIL_SECAUTH_USER_PASSWORD);
  Open(kEditorActionReply, &Answered, FHarness.AddAccount(Account));
  const auto Held = Record();
  const TArticleInfo& Info = *Held;
  // The name has to reach the HTML as text, so its angle brackets are escaped. The date goes
  // through the same local conversion as in the composer's quote, which keeps the test independent
  // of the time zone.
  const QString Header = DateTimeToLocalStr(Answered.Date()) + QStringLiteral(", &lt;b&gt;Eve&lt;/b&gt; : <br>");
  // The two sides are compared as standard strings so that a failure prints readable text.
  EXPECT_EQ(Info.HTML.toStdString(), QString(QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                                      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">"
                                      "<html><head></head><body><font face=\"Arial\" size=\"2\" color=\"black\">") +
                           Header + QStringLiteral("> The plans.<br></font></body></html>")).toStdString());
  EXPECT_EQ(Info.Subject, QStringLiteral("Re: Plans"));
  // The 5 given to CopyFromMessage must not end up as the record's ID. A draft saved with a stored
  // message's ID rewrites that message, so a reply starts with none.
  EXPECT_EQ(Info.ID, -1);
  EXPECT_EQ(Info.FromAddress, QStringLiteral("alice@test.invalid"));
  // The reply's own replies go where the account wants them, not where the
  // answered message wanted its own.
  EXPECT_EQ(Info.ReplyTo, QStringLiteral("desk@test.invalid"));
  ASSERT_EQ(Info.Recipients()->Count(), 1);
  EXPECT_EQ((*Info.Recipients())[0]->Address(), QStringLiteral("eve@test.invalid"));
  EXPECT_EQ((*Info.Recipients())[0]->Name(), QStringLiteral("<b>Eve</b>"));
  EXPECT_EQ(Panel->Addresses().TypeValue(kAddressTo), QStringLiteral("eve@test.invalid"));
  // Filling in the reply is no change by the user. If it were, closing an untouched reply would
  // already bring up the close question.
  EXPECT_FALSE(Panel->IsMessageModified());
  // Other readers see a quote only where the line starts with the marker.
  const QString Text = Panel->MsgEditorPnl()->SaveToPlainText();
  // Splitting first makes this a match of the whole line, so a quote with anything before its
  // marker would fail. Carriage returns are removed so that they do not stay at the line ends.
  EXPECT_TRUE(QString(Text).remove(QLatin1Char('\r')).split(QLatin1Char('\n')).contains(QStringLiteral("> The plans.")))
      << Text.toStdString();
}

TEST_F(EmailMsgEditorPanelTest, ReplyAndForwardOptionsAttachTheMessage) {
  TArticle Answered;
  ASSERT_TRUE(Answered.LoadFromPlainText(kAnswered));
  struct TCase {
    int Action, Option;
    QStringList Names;
  };
  // Option 0 only quotes, 1 attaches the message as message.zleml and 2 as message.eml. Reply and
  // forward have separate settings, and both get the case's value.
  const TCase Cases[] = {{kEditorActionReply, 0, {}},
                         {kEditorActionReply, 1, {"message.zleml"}},
                         {kEditorActionReply, 2, {"message.eml"}},
                         {kEditorActionForward, 0, {}},
                         {kEditorActionForward, 2, {"message.eml"}}};
  for (const TCase& Case : Cases) {
    // Packs action and option into one number for the failure text, since the options stay below
    // ten.
    SCOPED_TRACE(Case.Action * 10 + Case.Option);
    ManagerSettings(FManager)->SetEmailReplyOptions(Case.Option);
    ManagerSettings(FManager)->SetEmailForwardOptions(Case.Option);
    Open(Case.Action, &Answered);
    const auto Held = Record();
    const TArticleInfo& Info = *Held;
    EXPECT_EQ(Attachments(Info), Case.Names);
    if (Case.Action == kEditorActionForward) {
      EXPECT_EQ(Info.Subject, QStringLiteral("Fwd: Plans"));
      // A forward has nobody to go to yet, unlike a reply, which already names the sender.
      EXPECT_EQ(Info.Recipients()->Count(), 0);
      EXPECT_TRUE(Info.HTML.contains(QStringLiteral("> The plans.<br>")));
    }
    // Frees this round's composer before the next Open. Clearing the pointer keeps TearDown from
    // deleting the last one again.
    delete Panel;
    Panel = nullptr;
  }
}

TEST_F(EmailMsgEditorPanelTest, MailToFillsToAndCcRowsAndTheLaterDefaultAccountServes) {
  AddAccount(QStringLiteral("first@test.invalid"), true);
  // Both accounts are marked as default on purpose, and the one added later must win.
  const int Later = AddAccount(QStringLiteral("later@test.invalid"), true);
  Open(0);
  // Every part takes its own path: the addresses before the question mark become To rows, cc
  // becomes a CC row, and SUBJECT is recognised in spite of its capitals.
  Panel->SetMailToURI(QStringLiteral("mailto:a@x.test,b@x.test?cc=c@x.test&bcc=h@x.test&SUBJECT=Hello&body=Text"));
  // No account was chosen, so the composer picks one when the list arrives. The checks on the From
  // box and ConfigID need the wait that follows.
  Panel->GetEmailConfig();
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Panel->Addresses().TypeValue(kAddressTo), QStringLiteral("a@x.test,b@x.test"));
  EXPECT_EQ(Panel->CCValue(), QStringLiteral("c@x.test"));
  EXPECT_EQ(Panel->BCCValue(), QString());
  EXPECT_EQ(Panel->SubjectEdt()->Text(), QStringLiteral("Hello"));
  EXPECT_EQ(Panel->FromCb()->Text(), QStringLiteral("later@test.invalid"));
  EXPECT_EQ(Panel->ConfigID(), Later);
  EXPECT_EQ(Panel->FromCb()->ItemCount(), 2);
}

TEST_F(EmailMsgEditorPanelTest, AttachmentsAskOnlyForChosenFilesOfTenMebibytes) {
  Open(kEditorActionNew);
  QTemporaryDir Folder;
  // Makes a file of a given length by resizing it, without writing its contents, and returns its
  // path. The file is closed when the local object goes.
  auto Make = [&](const QString& aName, qint64 aSize) {
    QFile File(Folder.filePath(aName));
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    EXPECT_TRUE(File.resize(aSize));
    return File.fileName();
  };
  // Two of these add up to exactly the limit, while this one and less.bin together stay one byte
  // below it.
  const QString Half = Make(QStringLiteral("half.bin"), kLargeAttachmentsSize / 2);
  const QString Less = Make(QStringLiteral("less.bin"), kLargeAttachmentsSize / 2 - 1);
  Boxes->BoxAnswer = TMessageBoxResult::No;
  // The sizes of one call are added up, and reaching the limit is enough to ask. The same file
  // given twice counts twice. The answer No drops the whole batch and leaves the message
  // unchanged.
  Panel->AddAttachmentFiles({Half, Half});
  ASSERT_EQ(Boxes->Boxes.size(), 1u);
  EXPECT_EQ(Boxes->Boxes[0].Title, GlobalTranslations().GetItem(1663));
  EXPECT_TRUE(Attachments(*Record()).isEmpty());
  EXPECT_FALSE(Panel->IsMessageModified());

  // One byte below the limit there is no question, so the count of boxes stays at the one from
  // before, and both files go in.
  Panel->AddAttachmentFiles({Half, Less});
  EXPECT_EQ(Boxes->Boxes.size(), 1u);
  EXPECT_EQ(Attachments(*Record()), (QStringList{"half.bin", "less.bin"}));
  EXPECT_TRUE(Panel->IsMessageModified());
  // A dropped file never asks, whatever its size.
  const QString Big = Make(QStringLiteral("big.bin"), kLargeAttachmentsSize);
  EXPECT_TRUE(Panel->AddAttachmentFile(Big));
  EXPECT_EQ(Boxes->Boxes.size(), 1u);
  // A file that does not exist is refused with false and adds nothing, so the count below is
  // three: half.bin, less.bin and big.bin.
  EXPECT_FALSE(Panel->AddAttachmentFile(Folder.filePath(QStringLiteral("missing.bin"))));
  EXPECT_EQ(Record()->Attachments()->Count(), 3);
}

TEST_F(EmailMsgEditorPanelTest, CardsAndScansDoNotMarkTheMessageChanged) {
  Open(kEditorActionNew);
  // The attachment comes from memory, with its name and type given by the caller. Unlike chosen
  // files, it leaves the modified flag alone.
  Panel->AddArticleInfoAttachment(QByteArray("BEGIN:VCARD\r\nEND:VCARD\r\n"), QStringLiteral("vCard.vcf"),
                                  QStringLiteral("text/vcard"));
  EXPECT_EQ(Attachments(*Record()), QStringList{"vCard.vcf"});
  EXPECT_FALSE(Panel->IsMessageModified());
  // No scanner service is installed here: the scan button stays hidden.
  EXPECT_FALSE(Panel->AddImageBtn()->Visible());
}

TEST_F(EmailMsgEditorPanelTest, CloseQuestionOnlyAfterAChange) {
  Open(kEditorActionNew);
  EXPECT_TRUE(Panel->CanClose());
  EXPECT_TRUE(Boxes->Boxes.empty());
  Panel->SubjectEdt()->SetText(QStringLiteral("Changed"));
  // The answer must be set beforehand, because CanClose asks and evaluates it within the same
  // call. No keeps the composer open and Yes lets it close.
  Boxes->BoxAnswer = TMessageBoxResult::No;
  EXPECT_FALSE(Panel->CanClose());
  ASSERT_EQ(Boxes->Boxes.size(), 1u);
  EXPECT_EQ(Boxes->Boxes[0].Title, GlobalTranslations().GetItem(327));
  Boxes->BoxAnswer = TMessageBoxResult::Yes;
  EXPECT_TRUE(Panel->CanClose());
}

TEST_F(EmailMsgEditorPanelTest, SendNeedsToAndFromWhileADraftDoesNot) {
  const int Account = AddAccount(QStringLiteral("alice@test.invalid"), true);
  Open(kEditorActionNew, nullptr, Account);
  // No recipient has been entered, so the send ends at its own check: one box, and no task bit,
  // which means that no command is under way.
  Panel->SubmitMessage();
  ASSERT_EQ(Boxes->Boxes.size(), 1u);
  EXPECT_EQ(Boxes->Boxes[0].Title, GlobalTranslations().GetItem(342));
  EXPECT_EQ(Boxes->Boxes[0].Text, GlobalTranslations().GetItem(343));
  EXPECT_EQ(Panel->Tasks(), 0);

  Panel->SaveAsDraft();
  // The bit is set as soon as the command is given and goes away only with the worker's answer, so
  // it can be checked before the wait.
  EXPECT_TRUE(Panel->HasTask(kTaskSaveDraft));
  ASSERT_TRUE(Settled());
  TIntegerDynArray IDs;
  EXPECT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_GetMsgIDs(
      EmailDatabaseCalls(FManager)->EMAIL_GetFolderID(Account, EMAIL_FOLDER_DRAFT), IDs));
  EXPECT_EQ(IDs.size(), 1u);
  // Still the one box from the send. The draft was stored without asking for a recipient.
  EXPECT_EQ(Boxes->Boxes.size(), 1u);
}

TEST_F(EmailMsgEditorPanelTest, ACommandItsThreadNeverTookLeavesTheComposerIdle) {
  // Without AfterCreation the composer has no worker thread to take the command.
  Panel = new TEmailMsgEditorPanel(Main.Form.get());
  Panel->SetParent(Main.Form.get());
  Panel->SetDownloadManager(FManager);
  Panel->SaveAsDraft();
  // The bit of a command that was not taken has to be withdrawn at once. No answer will come to
  // clear it, and the composer would look busy for good.
  EXPECT_EQ(Panel->Tasks(), 0);
}

TEST_F(EmailMsgEditorPanelTest, ErrorBoxesShowTheCodesText) {
  Open(kEditorActionNew);
  // The error message itself carries only a code, so the server's words have to be in place before
  // it is handled.
  Panel->SetResponseText(QStringLiteral("550 no such user"));
  // Stands in for a running send, without involving the worker thread.
  Panel->AddTask(kTaskSend);
  // Perform runs the handler before it returns, so the bit and the box can be checked without
  // pumping messages.
  Panel->Perform(MSGEDITOR_ERROR_MSG, kComposerErrorRefused, 0);
  EXPECT_FALSE(Panel->HasTask(kTaskSend));
  ASSERT_EQ(Boxes->Boxes.size(), 1u);
  EXPECT_EQ(Boxes->Boxes[0].Title, GlobalTranslations().GetItem(1044));
  EXPECT_TRUE(Boxes->Boxes[0].Text.startsWith(GlobalTranslations().GetItem(320)));
  EXPECT_TRUE(Boxes->Boxes[0].Text.endsWith(QStringLiteral("550 no such user")));
  // A stopped send only clears its bit.
  Panel->AddTask(kTaskSend);
  Panel->Perform(MSGEDITOR_ERROR_MSG, kComposerErrorStopped, 0);
  EXPECT_EQ(Panel->Tasks(), 0);
  EXPECT_EQ(Boxes->Boxes.size(), 1u);
}

TEST_F(EmailMsgEditorPanelTest, HeaderLayoutScalesWithTheScreen) {
  for (const int Ppi : {96, 192}) {
    SCOPED_TRACE(Ppi);
    // Set before Open, because the layout is worked out while the composer is built.
    Boxes->PixelsPerInch = Ppi;
    Open(kEditorActionNew);
    // Scales a distance given for 96 pixels per inch: at 192 the left edge 100 becomes 200 and the
    // gap 3 becomes 6.
    const auto S = [Ppi](int aValue) { return aValue * Ppi / 96; };
    EXPECT_EQ(Panel->FromCb()->Left(), S(100));
    EXPECT_EQ(Panel->SubjectEdt()->Left(), S(100));
    // The button keeps its distance from the right edge, so it is measured from the panel's width.
    // The subject row below likewise follows the real height of the From box.
    EXPECT_EQ(Panel->AddAttchmentBtn()->Left(), Panel->InfoPanel()->Width() - S(26));
    EXPECT_EQ(Panel->SubjectEdt()->Top(), Panel->FromCb()->Top() + Panel->FromCb()->Height() + S(3));
    EXPECT_EQ(Panel->SendBtn()->Width(), S(23));
    delete Panel;
    Panel = nullptr;
  }
}

TEST_F(EmailMsgEditorPanelTest, SendDeliversToCcAndBccRowsWithTheAttachment) {
  QTemporaryDir Folder;
  TSmtpHelperServer Server(Folder.path());
  ASSERT_TRUE(Server.Start(QStringLiteral("alice"), QStringLiteral("secret"))) << Server.Error().toStdString();
  // The port is known only once the server has started, so the account is made after it.
  const int Account = AddAccount(QStringLiteral("alice@test.invalid"), true, Server.Port());
  Open(kEditorActionNew, nullptr, Account);
  Panel->FromCb()->SetText(QStringLiteral("alice@test.invalid"));
  Panel->SubjectEdt()->SetText(QStringLiteral("Figures"));
  Panel->MsgEditorPnl()->LoadFromText(QStringLiteral("The figures are attached."));
  Panel->Addresses().SetAddressesAt(0, QStringLiteral("bob@test.invalid"), kAddressTo);
  Panel->SetCCValue(QStringLiteral("carol@test.invalid"));
  Panel->SetBCCValue(QStringLiteral("dave@test.invalid"));
  QFile Sheet(Folder.filePath(QStringLiteral("figures.csv")));
  ASSERT_TRUE(Sheet.open(QIODevice::WriteOnly));
  Sheet.write("a,b\n1,2\n");
  Sheet.close();
  Panel->AddAttachmentFiles({Sheet.fileName()});
  Panel->SubmitMessage();
  EXPECT_TRUE(Panel->HasTask(kTaskSend));
  ASSERT_TRUE(Settled(30000));
  // A failed send ends in a message box and clears its task bit just like a good one, so any box
  // is reported here with its text.
  for (const auto& Box : Boxes->Boxes) ADD_FAILURE() << Box.Title.toStdString() << ": " << Box.Text.toStdString();
  const QByteArray Received = Server.Message(1);
  EXPECT_TRUE(Received.contains("To: bob@test.invalid")) << Received.constData();
  EXPECT_TRUE(Received.contains("Cc: carol@test.invalid")) << Received.constData();
  // The hidden recipient must not appear anywhere in the delivered message, yet the envelope below
  // must name him, since that is what gets the mail to him.
  EXPECT_FALSE(Received.contains("dave@")) << Received.constData();
  EXPECT_TRUE(Received.contains("figures.csv")) << Received.constData();
  EXPECT_TRUE(Received.contains("The figures are attached.")) << Received.constData();
  EXPECT_EQ(Server.Envelope(1), (QList<QByteArray>{"alice@test.invalid", "bob@test.invalid", "carol@test.invalid",
                                                   "dave@test.invalid"}));
  TIntegerDynArray Sent;
  EXPECT_TRUE(EmailDatabaseCalls(FManager)->EMAIL_GetMsgIDs(
      EmailDatabaseCalls(FManager)->EMAIL_GetFolderID(Account, EMAIL_FOLDER_SENT), Sent));
  EXPECT_EQ(Sent.size(), 1u);
}

TEST_F(EmailMsgEditorPanelTest, ASentOrStoredMessageRefreshesTheWindowsMailLists) {
  // A window body with one e-mail tab; the composer sits in the same body.
  QStringList Log;
  // The factory captures the local log by reference. It is unregistered at the end of the test, so
  // that no later test builds a panel that writes to a log which is gone.
  RegisterTabPanelFactory(kPageTypeEmail, [&](TBrowserTabPage& aPage) -> TTabContentsPanel* {
    return TComponent::CreateOwned<TMailListDouble>(aPage, Log);
  });
  auto* Header = TComponent::CreateOwned<TGenericTabHeader>(*Main.Form);
  auto* Body = TComponent::CreateOwned<TBrowserTabBody>(*Main.Form);
  Header->SetParent(Main.Form.get());
  Body->SetParent(Main.Form.get());
  Body->SetAlign(alClient);
  // Header and body refer to each other, and both links are made before either one's
  // AfterCreation.
  Header->SetTabBody(Body);
  Body->SetTabHeader(Header);
  Header->AfterCreation();
  Body->AfterCreation();
  int PageID = -1, PageIndex = -1;
  // Adding the page builds the panel double through the factory. This logs nothing, so the entries
  // checked below come from the composer's messages alone.
  ASSERT_TRUE(Header->AddPageType(kPageTypeEmail, false, PageID, PageIndex, QString(), 0, false));
  Open(kEditorActionNew);
  // Open puts the composer directly on the form. It is moved into the body so that it shares a
  // window body with the e-mail tab.
  Panel->SetParent(Body);

  (void)Panel->Perform(MSGEDITOR_SAVED_MSG, 0, kSavedDraft);
  // The 0 is the aUpdateFolders argument: the list reads its headers again but not its folders.
  EXPECT_EQ(Log, QStringList{QStringLiteral("headers 0")});
  (void)Panel->Perform(MSGEDITOR_SENT_MSG, 0, 0);
  EXPECT_EQ(Log, (QStringList{QStringLiteral("headers 0"), QStringLiteral("headers 0")}));
  // The composer is now a child of the body, so it goes before the body is freed.
  delete Panel;
  Panel = nullptr;
  EXPECT_TRUE(Main.Form->FreeComponent(Body));
  EXPECT_TRUE(Main.Form->FreeComponent(Header));
  RegisterTabPanelFactory(kPageTypeEmail, nullptr);
}

}  // namespace
