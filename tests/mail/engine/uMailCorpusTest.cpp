// Real mail through dovecot on loopback and the account's IMAP thread: every
// message arrives, email.db keeps the very bytes the server sent, what the reader
// shows of each is what Python's email package reads, a signature still verifies
// after an export, and one odd message never stops a check.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <algorithm>

#include "IMAPAccountFixture.h"
#include "MailCorpus.h"
#include "mail/uArticle.h"
#include "mail/uEmailMessages.h"
#include "mail/uIMAPFetch.h"
#include "platform/net/ImapClient.h"
#include "service/manager/uEmailDatabaseCalls.h"
#include "support/CommandServer.h"
#include "support/MailServers.h"

namespace {

// The whole messages of the INBOX as the server sends them, by UID.
QHash<QString, QByteArray> ServerMessages(int aPort, const QString& aUser) {
  QHash<QString, QByteArray> Result;
  net::TImapClient Client;
  Client.Settings().Host = QStringLiteral("127.0.0.1");
  Client.Settings().Port = aPort;
  Client.Settings().User = aUser;
  Client.Settings().Password = QStringLiteral("secret");
  net::TImapMailbox Inbox;
  // A failed connect, EXAMINE or FETCH gives an empty map, which the caller's size check against
  // the corpus then turns into a test failure.
  if (!Client.Connect().Ok() || !Client.Examine(QStringLiteral("INBOX"), Inbox).Ok()) return Result;
  net::TImapReply Reply;
  // BODY.PEEK does not set the Seen flag and EXAMINE opened the mailbox read-only, so the account
  // thread later finds the messages as new as they were.
  if (!Client.Execute(net::TImapCommand("FETCH").Atom("1:*").Atom("(UID BODY.PEEK[])"), Reply).Ok()) return Result;
  for (const net::TImapResponse& Response : Reply.Untagged) {
    TIMAPFetchedMessage Message;
    // A response that is refused or carries no whole body is skipped, so a message the server
    // failed to send shows up as a map that is too small.
    if (ReadFetchResponse(Response, Message) && Message.HasWhole) Result.insert(Message.UID, Message.Whole);
  }
  // The messages are already in hand, so a failed logout does not matter.
  static_cast<void>(Client.Logout());
  return Result;
}

// Takes a copy because replace edits in place; the caller's bytes keep their CR LF for the exact
// comparison.
QByteArray LfLines(QByteArray aText) { return aText.replace("\r\n", "\n"); }

// Where the two readers part on a broken message, and ours is kept.
const char* const kKnownDifferences[] = {
    // An inner container reuses the outer boundary: ours still shows its text and
    // image, Python loses both.
    "msg_15.txt",
    // The outer boundary occurs inside inner parts: each reader splits it its own way.
    "msg_39.txt",
};

// File is closed, and so flushed, on return, before the path is handed to Python. A short write
// counts as a failure.
bool WriteFile(const QString& aPath, const QByteArray& aBytes) {
  QFile File(aPath);
  return File.open(QIODevice::WriteOnly) && File.write(aBytes) == aBytes.size();
}

TEST(MailCorpus, EveryMessageIsStoredAsTheServerSentItAndReadAsPythonReadsIt) {
  TCorpusServer Box(QStringLiteral("corpus"));
  QString Why;
  ASSERT_TRUE(Box.Start(Why)) << Why.toStdString();
  const QList<TCorpusMessage>& Corpus = Box.Corpus;
  const TDovecotServer& Server = Box.Server;
  QTemporaryDir& Folder = Box.Folder;
  const TGnuPGHome& GnuPG = Box.GnuPG;
  // The reference bytes come over a separate connection before the account makes its check, and
  // are matched to the stored rows by UID.
  const QHash<QString, QByteArray> Sent = ServerMessages(Server.ImapPort(), QStringLiteral("corpus"));
  ASSERT_EQ(Sent.size(), Corpus.size());

  // The server sends each file with CR LF lines.
  QHash<QByteArray, QString> Names;
  // Keys and lookups both go through LfLines, so a corpus file with bare LF lines is still found
  // from the CR LF bytes that were stored.
  for (const TCorpusMessage& Message : Corpus) Names.insert(LfLines(Message.Text), Message.Name);

  TIMAPAccountFixture F;
  // Whole messages, every one of them.
  ASSERT_TRUE(F.Open(Server.ImapPort(), QStringLiteral("corpus"), true, false, 1));
  F.Run(EMAIL_CHECK_ACCOUNT_MSG, 0, 0, EMAIL_ACCOUNTCHECKED_MSG);
  const int Inbox = F.Folder(QStringLiteral("INBOX"));
  const TEmailHeaderInfoArray Rows = F.Headers(Inbox);
  // The loop below goes by stored row and would not notice a message without one; this count does.
  ASSERT_EQ(Rows.size(), Corpus.size()) << F.ResponseText().toStdString();

  QStringList Paths;
  QStringList StoredNames;
  QList<std::shared_ptr<TArticle>> Stored;
  QString SignedPath;
  for (const TEmailHeaderInfo& Row : Rows) {
    SCOPED_TRACE(Row.UID.toStdString());
    // Shared, because the article is needed again after the loop, when Python has read all the
    // files in one run.
    auto Article = std::make_shared<TArticle>();
    int SignatureID = 0;
    ASSERT_TRUE(EmailDatabaseCalls(F.Manager)->EMAIL_GetMessage(Row.ID, *Article, SignatureID, false));
    const QByteArray Bytes = Article->SaveToPlainText();
    // An unknown UID gives an empty value here, so a row the server never listed fails too unless
    // it is empty itself.
    EXPECT_EQ(Bytes, Sent.value(Row.UID));
    const QString Path = Folder.filePath(QStringLiteral("stored-") + Row.UID + QStringLiteral(".eml"));
    ASSERT_TRUE(WriteFile(Path, Bytes));
    Paths << Path;
    // Without a matching corpus file the UID serves as the label. It is not among the known
    // differences, so a difference in such a message is still reported.
    StoredNames << Names.value(LfLines(Bytes), Row.UID);
    Stored << Article;
    if (Article->Message().Subject == QLatin1String(kSignedSubject)) {
      const QString Exports = Folder.filePath(QStringLiteral("export"));
      ASSERT_TRUE(QDir().mkpath(Exports));
      ASSERT_TRUE(Article->ExportToPath(Exports));
      const QStringList Files = QDir(Exports).entryList(QDir::Files);
      // Makes Files.first() unambiguous. A second message with the signed subject would put
      // another file in the same folder and stop the test here.
      ASSERT_EQ(Files.size(), 1);
      SignedPath = Exports + QLatin1Char('/') + Files.first();
    }
  }

  const QList<QJsonObject> Python = ReadWithPython(Paths);
  // Results are paired with Paths, Stored and StoredNames by position, so the counts have to agree
  // before anything is indexed.
  ASSERT_EQ(Python.size(), Paths.size());
  QStringList Differing;
  for (qsizetype I = 0; I < Paths.size(); ++I) {
    const QStringList Differences = DifferencesFromPython(*Stored[I], Python[I]);
    if (Differences.isEmpty()) continue;
    // Recorded before the known ones are skipped, so the comparison after the loop also fails when
    // a known difference has gone away.
    Differing << StoredNames[I];
    // Each const char* is compared with a QString here, which goes by content and not by pointer.
    if (std::find(std::begin(kKnownDifferences), std::end(kKnownDifferences), StoredNames[I]) !=
        std::end(kKnownDifferences))
      continue;
    ADD_FAILURE() << StoredNames[I].toStdString() << ":\n" << Differences.join(QLatin1Char('\n')).toStdString();
  }
  // The rows' order need not be the names' order. Sorting puts msg_15.txt before msg_39.txt, as
  // kKnownDifferences has them, so a new entry there must keep that order and be added to the
  // expected list below.
  Differing.sort();
  EXPECT_EQ(Differing, (QStringList{QLatin1String(kKnownDifferences[0]), QLatin1String(kKnownDifferences[1])}));

  // Still empty when no stored message had the signed subject; without this check the signature
  // would go untested.
  ASSERT_FALSE(SignedPath.isEmpty());
  QString Output;
  EXPECT_TRUE(VerifySignedFile(GnuPG.Path(), SignedPath, Output)) << Output.toStdString();
}

// Messages 2 and 3 are the odd ones, with ordinary mail on either side, so the test sees that the
// check gets past each of them and that the log names just those two.
TEST(MailCorpus, OddMessagesAreStoredAndNamedAndTheNextCheckGoesOn) {
  const QByteArray First = "From: a@example.org\r\nSubject: first\r\n\r\none\r\n";
  const QByteArray Headerless = "A digest without any header.\r\nIts second line.\r\n";
  // Starts at 36 bytes and grows by 1002 a line (10 for the name, 990 of filler, 2 for CR LF).
  // After 1227 lines it holds 1,229,490 bytes, the first size not below 1,228,800, and still has
  // no blank line to end the header.
  QByteArray HugeHeader = "From: c@example.org\r\nSubject: huge\r\n";
  while (HugeHeader.size() < 1200 * 1024) HugeHeader += "X-Filler: " + QByteArray(990, 'x') + "\r\n";
  HugeHeader += "\r\nthree\r\n";
  const QByteArray Fourth = "From: d@example.org\r\nSubject: fourth\r\n\r\nfour\r\n";
  QTemporaryDir Folder;
  TDovecotServer Server(Folder.path());
  Server.AddUser(QStringLiteral("odd"), QStringLiteral("secret"));
  for (const QByteArray& Text : {First, Headerless, HugeHeader, Fourth}) Server.AddMessage(QStringLiteral("odd"), Text);
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();

  TIMAPAccountFixture F;
  ASSERT_TRUE(F.Open(Server.ImapPort(), QStringLiteral("odd"), true, false, 1));
  std::vector<TPostedMessage> Replies = F.Run(EMAIL_CHECK_ACCOUNT_MSG, 0, 0, EMAIL_ACCOUNTCHECKED_MSG);
  const int Inbox = F.Folder(QStringLiteral("INBOX"));
  const TEmailHeaderInfoArray Rows = F.Headers(Inbox);
  ASSERT_EQ(Rows.size(), 4) << F.ResponseText().toStdString();
  EXPECT_EQ(F.WholeMessages(Inbox), 4);
  // A failed check posts EMAIL_STATUS_MSG, as the flood test below expects; an odd message may be
  // logged but must not bring one.
  for (const auto& Reply : Replies) EXPECT_NE(Reply.Msg, static_cast<win::UINT>(EMAIL_STATUS_MSG));
  const QString Log = F.ResponseText();
  // The space after the number ends it, so "Message 1 " would not be found in a line about a
  // message 10.
  EXPECT_TRUE(Log.contains(QStringLiteral("Message 2 ")) && Log.contains(QStringLiteral("no header fields")))
      << Log.toStdString();
  EXPECT_TRUE(Log.contains(QStringLiteral("Message 3 "))) << Log.toStdString();
  EXPECT_FALSE(Log.contains(QStringLiteral("Message 1 ")) || Log.contains(QStringLiteral("Message 4 ")));
  // Each kept as it came, and shown as text.
  for (const TEmailHeaderInfo& Row : Rows) {
    TArticle Article;
    int SignatureID = 0;
    ASSERT_TRUE(EmailDatabaseCalls(F.Manager)->EMAIL_GetMessage(Row.ID, Article, SignatureID, false));
    const QByteArray Bytes = Article.SaveToPlainText();
    // Rows are told apart by their bytes, so the test does not depend on the order in which
    // Headers returns them.
    if (Bytes.startsWith("A digest")) {
      EXPECT_TRUE(Article.RawText().startsWith(QStringLiteral("A digest")));
    }
    // Of the four messages just the huge one is over 1,048,576 bytes.
    if (Bytes.size() > 1024 * 1024) {
      EXPECT_EQ(Bytes, HugeHeader);
      // The header was not taken apart, yet its subject line has to be visible in the text shown.
      EXPECT_TRUE(Article.Unreadable());
      EXPECT_TRUE(Article.RawText().contains(QStringLiteral("Subject: huge")));
    }
  }

  // Nothing new: the second check fetches nothing more and ends as a check does.
  Replies = F.Run(EMAIL_CHECK_ACCOUNT_MSG, 0, 0, EMAIL_ACCOUNTCHECKED_MSG);
  // back() on an empty vector is undefined, so this has to stop the test first.
  ASSERT_FALSE(Replies.empty());
  EXPECT_EQ(Replies.back().Msg, static_cast<win::UINT>(EMAIL_ACCOUNTCHECKED_MSG));
  for (const auto& Reply : Replies) EXPECT_NE(Reply.Msg, static_cast<win::UINT>(EMAIL_STATUS_MSG));
  // Still four rows: the odd messages were not fetched again and stored a second time.
  EXPECT_EQ(F.Headers(Inbox).size(), 4);
}

// Both checks run on one fixture and one server process, with nothing reset between them, so
// whatever the failed check leaves behind is what the second has to cope with.
TEST(MailCorpus, AFloodingServerFailsOneCheckAndTheNextCheckWorks) {
  QTemporaryDir Folder;
  TCommandServer Flood(Folder.path());
  ASSERT_TRUE(Flood.Start(QStringLiteral("flood"), QStringLiteral("/usr/bin/python3"),
                          {QStringLiteral(QUILL_TEST_DATA_DIR "/scripts/imap_flood.py"), QStringLiteral("%PORT%"),
                           QStringLiteral("once")}))
      << Flood.Error().toStdString();
  TIMAPAccountFixture F;
  ASSERT_TRUE(F.Open(Flood.Port(), QStringLiteral("flooded"), true, false, 1));
  std::vector<TPostedMessage> Replies = F.Run(EMAIL_CHECK_ACCOUNT_MSG, 0, 0, EMAIL_ACCOUNTCHECKED_MSG);
  // At least the error status and the end of the check. The status must come directly before the
  // end, so a failed check still finishes for whoever waits on it.
  ASSERT_GE(Replies.size(), 2U);
  EXPECT_EQ(Replies[Replies.size() - 2].Msg, static_cast<win::UINT>(EMAIL_STATUS_MSG));
  EXPECT_TRUE(F.ResponseText().contains(QStringLiteral("larger than this client accepts")))
      << F.ResponseText().toStdString();

  Replies = F.Run(EMAIL_CHECK_ACCOUNT_MSG, 0, 0, EMAIL_ACCOUNTCHECKED_MSG);
  for (const auto& Reply : Replies) EXPECT_NE(Reply.Msg, static_cast<win::UINT>(EMAIL_STATUS_MSG));
  const int Inbox = F.Folder(QStringLiteral("INBOX"));
  // The message that follows the flood is stored once, with nothing kept from the failed check.
  ASSERT_EQ(F.Headers(Inbox).size(), 1);
  EXPECT_EQ(F.Headers(Inbox).first().Subject, QStringLiteral("after the flood"));
}

}  // namespace
