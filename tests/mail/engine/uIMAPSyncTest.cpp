// The IMAP thread's mailbox synchronisation against dovecot on loopback: what a
// folder opened or a check downloads, what it posts to the tab, and what the store
// holds after it. Python's imaplib plays a second client that changes the server
// between the thread's commands.
#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>

#include "IMAPAccountFixture.h"
#include "ImaplibPeer.h"
#include "mail/uEmailMessages.h"
#include "resources/elements/uEmailResourceElement.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "support/MailServers.h"

namespace {

constexpr int kMany = 2600;

class IMAPSyncTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    sFolder = new QTemporaryDir;
    sServer = new TDovecotServer(sFolder->path());
    sServer->AddConfig("namespace inbox {\n  inbox = yes\n  separator = /\n}\n");
    for (const char* User : {"fresh", "whole", "fallback", "custom", "cancel", "recreate", "many"})
      sServer->AddUser(QString::fromLatin1(User), QStringLiteral("secret"));
    // The seeded INBOX: 200 messages delivered now.
    for (int I = 1; I <= 200; ++I)
      sServer->AddMessage(QStringLiteral("cancel"), SampleMessage("seeded " + QByteArray::number(I)));
    // More than the server's answers of headers and the batches stored at once.
    for (int I = 1; I <= kMany; ++I)
      sServer->AddMessage(QStringLiteral("many"), SampleMessage("many " + QByteArray::number(I)));
    ASSERT_TRUE(sServer->Start()) << sServer->Error().toStdString();
  }
  static void TearDownTestSuite() {
    delete sServer;
    delete sFolder;
    sServer = nullptr;
    sFolder = nullptr;
  }

  // imaplib appends aCount messages to the mailbox, received aDaysAgo days ago.
  static void Append(const QString& aUser, const QByteArray& aMailBox, int aCount, int aDaysAgo,
                     const QByteArray& aSubject) {
    const TImaplibResult Done = RunImaplib(
        sServer->ImapPort(), aUser,
        "stamp = imaplib.Time2Internaldate(time.time() - " + QByteArray::number(aDaysAgo) + " * 86400)\n"
        "for i in range(" + QByteArray::number(aCount) + "):\n"
        "    msg = b'From: a@example.org\\r\\nSubject: " + aSubject + " %d\\r\\n\\r\\nbody\\r\\n' % i\n"
        "    typ, _ = M.append('" + aMailBox + "', None, stamp, msg)\n"
        "    assert typ == 'OK'\n");
    ASSERT_TRUE(Done.Ok) << Done.Errors.toStdString();
  }

  static QList<TPostedMessage> Only(const std::vector<TPostedMessage>& aReplies, win::UINT aMsg) {
    QList<TPostedMessage> Result;
    for (const TPostedMessage& Reply : aReplies)
      if (Reply.Msg == aMsg) Result.append(Reply);
    return Result;
  }

  static QTemporaryDir* sFolder;
  static TDovecotServer* sServer;
  TIMAPAccountFixture F;
};

QTemporaryDir* IMAPSyncTest::sFolder = nullptr;
TDovecotServer* IMAPSyncTest::sServer = nullptr;

TEST_F(IMAPSyncTest, AFirstCheckFetchesTheLastMonthThenOnlyWhatChanged) {
  Append(QStringLiteral("fresh"), "INBOX", 4, 60, "old");
  Append(QStringLiteral("fresh"), "INBOX", 3, 0, "new");
  // "Ask" counts as one month.
  ASSERT_TRUE(F.Open(sServer->ImapPort(), QStringLiteral("fresh"), true, true, 0));
  std::vector<TPostedMessage> Replies = F.Run(EMAIL_CHECK_ACCOUNT_MSG, 0, 0, EMAIL_ACCOUNTCHECKED_MSG);
  const int Inbox = F.Folder(QStringLiteral("INBOX"));
  ASSERT_GT(Inbox, 0);
  win::WPARAM Key = 0;
  ASSERT_TRUE(EmailNewMsgsWParam(F.AccountID, Inbox, Key));
  const auto Account = static_cast<win::WPARAM>(F.AccountID);
  EXPECT_EQ(Replies, (std::vector<TPostedMessage>{{EMAIL_TOTALMSGS_MSG, Account, 3},
                                                   {EMAIL_NEWMSGS_MSG, Key, 5},
                                                   {EMAIL_NEWMSGS_MSG, Key, 6},
                                                   {EMAIL_NEWMSGS_MSG, Key, 7},
                                                   {EMAIL_ACCOUNTCHECKED_MSG, Account, 0}}));
  EXPECT_EQ(F.UIDs(Inbox), (QStringList{QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")}));
  EXPECT_EQ(F.WholeMessages(Inbox), 0);

  // Nothing new: the count as total and as the final refresh, nothing fetched.
  Replies = F.Run(EMAIL_CHECK_ACCOUNT_MSG, 0, 0, EMAIL_ACCOUNTCHECKED_MSG);
  EXPECT_EQ(Replies, (std::vector<TPostedMessage>{{EMAIL_TOTALMSGS_MSG, Account, 7},
                                                   {EMAIL_NEWMSGS_MSG, Key, 7},
                                                   {EMAIL_ACCOUNTCHECKED_MSG, Account, 0}}));

  // Another client flags message 6 and a message arrives: the newest day is
  // walked again. The first entry always refreshes, unchanged ones only move the
  // progress, the changed one and the new one refresh.
  ASSERT_TRUE(RunImaplib(sServer->ImapPort(), QStringLiteral("fresh"),
                         "M.select('INBOX')\nM.uid('STORE', '6', '+FLAGS', '(\\\\Flagged)')\n")
                  .Ok);
  Append(QStringLiteral("fresh"), "INBOX", 1, 0, "newer");
  Replies = F.LoadFolder(Inbox);
  EXPECT_EQ(Replies, (std::vector<TPostedMessage>{{EMAIL_TOTALMSGS_MSG, Account, 4},
                                                   {EMAIL_NEWMSGS_MSG, Key, 5},
                                                   {EMAIL_NEWMSGS_MSG, Key, 6},
                                                   {EMAIL_PROGRESS_MSG, Account, 7},
                                                   {EMAIL_NEWMSGS_MSG, Key, 8},
                                                   {EMAIL_HEADERS_LOADED_MSG, static_cast<win::WPARAM>(Inbox),
                                                    static_cast<win::LPARAM>(F.AccountID)}}));
  EXPECT_EQ(F.UIDs(Inbox).size(), 4);
  EXPECT_NE(EmailDatabaseCalls(F.Manager)->EMAIL_GetMessageFlags(Inbox, QStringLiteral("6")) & 0x02, 0);
}

TEST_F(IMAPSyncTest, WholeMessagesAreFetchedAgainEachWalkAndMarkedRead) {
  Append(QStringLiteral("whole"), "INBOX", 2, 0, "whole");
  ASSERT_TRUE(F.Open(sServer->ImapPort(), QStringLiteral("whole"), true, false, 4));
  F.Run(EMAIL_CHECK_ACCOUNT_MSG, 0, 0, EMAIL_ACCOUNTCHECKED_MSG);
  const int Inbox = F.Folder(QStringLiteral("INBOX"));
  EXPECT_EQ(F.WholeMessages(Inbox), 2);
  // A whole download is a read message, on the server as in the store.
  const TImaplibResult Seen =
      RunImaplib(sServer->ImapPort(), QStringLiteral("whole"),
                 "M.select('INBOX')\nprint(len(M.search(None, 'UNSEEN')[1][0].split()))\n");
  EXPECT_EQ(Seen.Output, "0");
  for (const TEmailHeaderInfo& Row : F.Headers(Inbox)) EXPECT_NE(Row.Flags & 0xA0, 0) << Row.UID.toStdString();

  Append(QStringLiteral("whole"), "INBOX", 1, 0, "later");
  const std::vector<TPostedMessage> Replies = F.LoadFolder(Inbox);
  // Walked again: the stored two are updated (progress), the new one is inserted.
  EXPECT_EQ(Only(Replies, EMAIL_PROGRESS_MSG).size(), 1);
  EXPECT_EQ(F.WholeMessages(Inbox), 3);
  EXPECT_EQ(F.UIDs(Inbox).size(), 3);
}

TEST_F(IMAPSyncTest, ASinceSearchWithoutResultsFallsBackToTheFirstUnseen) {
  Append(QStringLiteral("fallback"), "INBOX", 2, 0, "today");
  ASSERT_TRUE(F.Open(sServer->ImapPort(), QStringLiteral("fallback")));
  F.Run(EMAIL_CHECK_ACCOUNT_MSG, 0, 0, EMAIL_ACCOUNTCHECKED_MSG);
  const int Inbox = F.Folder(QStringLiteral("INBOX"));
  ASSERT_EQ(F.UIDs(Inbox).size(), 2);
  // Today's messages go, an old one comes: SINCE the newest stored day finds
  // nothing, and the range from the first unseen message brings it.
  ASSERT_TRUE(RunImaplib(sServer->ImapPort(), QStringLiteral("fallback"),
                         "M.select('INBOX')\nM.store('1:*', '+FLAGS', '(\\\\Deleted)')\nM.expunge()\n")
                  .Ok);
  Append(QStringLiteral("fallback"), "INBOX", 1, 90, "old");
  F.Run(EMAIL_CHECK_ACCOUNT_MSG, 0, 0, EMAIL_ACCOUNTCHECKED_MSG);
  // Nothing deleted on the server leaves the store by a synchronisation.
  EXPECT_EQ(F.UIDs(Inbox), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

TEST_F(IMAPSyncTest, ACustomSearchDownloadsItsMatchesAndARefusedOneFails) {
  Append(QStringLiteral("custom"), "INBOX", 3, 0, "apple");
  Append(QStringLiteral("custom"), "INBOX", 2, 0, "pear");
  ASSERT_TRUE(F.Open(sServer->ImapPort(), QStringLiteral("custom")));
  // The folder row exists after a list of the mailboxes.
  ASSERT_EQ(F.Run(EMAIL_IMAP_GET_FOLDERS_MSG, 0, 0, EMAIL_IMAP_FOLDERS_MSG).back().Msg, EMAIL_IMAP_FOLDERS_MSG);
  const int Inbox = F.Folder(QStringLiteral("INBOX"));
  ASSERT_GT(Inbox, 0);
  {
    const std::lock_guard Guard(F.Tab->Lock);
    F.Tab->SearchParameters.Search = {TIdIMAP4SearchRec{0, 0, QStringLiteral("pear"), TIdIMAP4SearchKey::skSubject, {}}};
  }
  std::vector<TPostedMessage> Replies = F.LoadFolder(Inbox);
  EXPECT_EQ(Replies.back().Msg, EMAIL_HEADERS_LOADED_MSG);
  EXPECT_EQ(F.UIDs(Inbox), (QStringList{QStringLiteral("4"), QStringLiteral("5")}));
  {
    const std::lock_guard Guard(F.Tab->Lock);
    EXPECT_FALSE(F.Tab->SearchParameters.Pending());
    // The newest two, whatever the mode.
    F.Tab->SearchParameters.RecentAmount = 4;
  }
  F.LoadFolder(Inbox);
  EXPECT_EQ(F.UIDs(Inbox).size(), 5 - 1);
  {
    const std::lock_guard Guard(F.Tab->Lock);
    // dovecot knows no raw search: the search fails, and only ALL would be retried.
    F.Tab->SearchParameters.Search = {TIdIMAP4SearchRec{0, 0, QStringLiteral("x"), TIdIMAP4SearchKey::skGmailRaw, {}}};
  }
  Replies = F.LoadFolder(Inbox);
  ASSERT_EQ(Replies.size(), 2u);
  EXPECT_EQ(Replies[0], (TPostedMessage{EMAIL_STATUS_MSG, esLoadHeaders, static_cast<win::LPARAM>(F.AccountID)}));
  EXPECT_EQ(Replies[1].Msg, EMAIL_IMAP_FOLDER_FAILED_MSG);
  EXPECT_FALSE(F.ResponseText().isEmpty());
  {
    const std::lock_guard Guard(F.Tab->Lock);
    F.Tab->SearchParameters.Search = {TIdIMAP4SearchRec{}};
  }
  EXPECT_EQ(F.LoadFolder(Inbox).back().Msg, EMAIL_HEADERS_LOADED_MSG);
  EXPECT_EQ(F.UIDs(Inbox).size(), 5);
}

TEST_F(IMAPSyncTest, ACancelStopsTheWalkAndTheCommandStillSucceeds) {
  ASSERT_TRUE(F.Open(sServer->ImapPort(), QStringLiteral("cancel"), true, true, 1));
  F.Thread->SetCancelTask(true);
  const std::vector<TPostedMessage> Replies = F.Run(EMAIL_CHECK_ACCOUNT_MSG, 0, 0, EMAIL_ACCOUNTCHECKED_MSG);
  const auto Account = static_cast<win::WPARAM>(F.AccountID);
  EXPECT_EQ(Replies, (std::vector<TPostedMessage>{{EMAIL_TOTALMSGS_MSG, Account, 200}, {EMAIL_ACCOUNTCHECKED_MSG, Account, 0}}));
  // One cancel stops one walk. A download of all messages fetches the 200, in
  // batches.
  const int Inbox = F.Folder(QStringLiteral("INBOX"));
  {
    const std::lock_guard Guard(F.Tab->Lock);
    F.Tab->SearchParameters.Search = {TIdIMAP4SearchRec{}};
  }
  const std::vector<TPostedMessage> All = F.LoadFolder(Inbox);
  EXPECT_EQ(All.back().Msg, EMAIL_HEADERS_LOADED_MSG);
  EXPECT_EQ(F.UIDs(Inbox).size(), 200);
  // Every message is new: one refresh each.
  EXPECT_EQ(Only(All, EMAIL_NEWMSGS_MSG).size(), 200);
}

TEST_F(IMAPSyncTest, AFirstSyncOfManyAnswersRefreshesForEachMessageOnceInOrder) {
  ASSERT_TRUE(F.Open(sServer->ImapPort(), QStringLiteral("many"), true, true, 1));
  const std::vector<TPostedMessage> Replies = F.Run(EMAIL_CHECK_ACCOUNT_MSG, 0, 0, EMAIL_ACCOUNTCHECKED_MSG);
  const int Inbox = F.Folder(QStringLiteral("INBOX"));
  win::WPARAM Key = 0;
  ASSERT_TRUE(EmailNewMsgsWParam(F.AccountID, Inbox, Key));
  const auto Account = static_cast<win::WPARAM>(F.AccountID);
  std::vector<TPostedMessage> Expected{{EMAIL_TOTALMSGS_MSG, Account, kMany}};
  for (int I = 1; I <= kMany; ++I) Expected.push_back({EMAIL_NEWMSGS_MSG, Key, I});
  Expected.push_back({EMAIL_ACCOUNTCHECKED_MSG, Account, 0});
  EXPECT_EQ(Replies, Expected);
  const QStringList UIDs = F.UIDs(Inbox);
  EXPECT_EQ(UIDs.size(), kMany);
  EXPECT_EQ(QSet<QString>(UIDs.cbegin(), UIDs.cend()).size(), kMany);
}

TEST_F(IMAPSyncTest, AMailboxMadeAgainIsEmptiedAndFetchedAgain) {
  ASSERT_TRUE(RunImaplib(sServer->ImapPort(), QStringLiteral("recreate"), "M.create('Lists/Rust')\n").Ok);
  Append(QStringLiteral("recreate"), "Lists/Rust", 3, 0, "first");
  ASSERT_TRUE(F.Open(sServer->ImapPort(), QStringLiteral("recreate")));
  F.Run(EMAIL_IMAP_GET_FOLDERS_MSG, 0, 0, EMAIL_IMAP_FOLDERS_MSG);
  const int Rust = F.Folder(QStringLiteral("Lists/Rust"));
  ASSERT_GT(Rust, 0);
  F.LoadFolder(Rust);
  ASSERT_EQ(F.UIDs(Rust).size(), 3);
  ASSERT_TRUE(RunImaplib(sServer->ImapPort(), QStringLiteral("recreate"),
                         "M.delete('Lists/Rust')\nM.create('Lists/Rust')\n")
                  .Ok);
  Append(QStringLiteral("recreate"), "Lists/Rust", 1, 0, "second");
  // Opened from INBOX's selection, so the mailbox is selected anew.
  F.Run(EMAIL_CHECK_ACCOUNT_MSG, 0, 0, EMAIL_ACCOUNTCHECKED_MSG);
  EXPECT_EQ(F.LoadFolder(Rust).back().Msg, EMAIL_HEADERS_LOADED_MSG);
  const TEmailHeaderInfoArray Rows = F.Headers(Rust);
  ASSERT_EQ(Rows.size(), 1);
  EXPECT_EQ(Rows[0].Subject, QStringLiteral("second 0"));
}

}  // namespace
