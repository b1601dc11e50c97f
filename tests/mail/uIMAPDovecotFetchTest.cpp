// The fetch and search forms of the IMAP thread against dovecot on loopback: what
// the thread sends is what a real server takes, and what it reads back is that
// server's answer.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "foundation/uDateTime.h"
#include "mail/uIMAPFetch.h"
#include "mail/uIMAPSearch.h"
#include "platform/net/ImapClient.h"
#include "support/MailServers.h"

namespace {

QByteArray Message(int aIndex, const QByteArray& aSubject) {
  return "From: sender" + QByteArray::number(aIndex) + "@example.org\r\nSubject: " + aSubject +
         "\r\nMessage-ID: <m" + QByteArray::number(aIndex) + "@example.org>\r\n\r\nbody " +
         QByteArray::number(aIndex) + "\r\n";
}

TEST(IMAPDovecotFetch, BatchedFetchAndSearchAgainstARealServer) {
  QTemporaryDir Folder;
  TDovecotServer Server(Folder.path());
  Server.AddUser(QStringLiteral("carol"), QStringLiteral("secret"));
  const QList<QByteArray> Subjects = {"plain", "say \"hi\" \\ there", "Gr\xC3\xBC\xC3\x9F" "e", "plain again"};
  for (int I = 0; I < Subjects.size(); ++I) Server.AddMessage(QStringLiteral("carol"), Message(I + 1, Subjects[I]));
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();

  net::TImapClient Client;
  Client.Settings().Host = QStringLiteral("localhost");
  Client.Settings().Port = Server.ImapPort();
  Client.Settings().User = QStringLiteral("carol");
  Client.Settings().Password = QStringLiteral("secret");
  const net::TNetResult Connected = Client.Connect();
  ASSERT_TRUE(Connected.Ok()) << Connected.Message.toStdString();
  net::TImapMailbox Inbox;
  ASSERT_TRUE(Client.Select(QStringLiteral("INBOX"), Inbox).Ok());
  ASSERT_EQ(Inbox.Exists, Subjects.size());

  // Two batches of at most three; headers only are peeked: nothing becomes seen.
  QList<TIMAPFetchedMessage> Fetched;
  for (const QByteArray& Set : SequenceSets({1, 2, 3, 4}, 3)) {
    net::TImapReply Reply;
    const net::TNetResult Done =
        Client.Execute(net::TImapCommand("FETCH").Atom(Set).Atom(FetchItems(true)), Reply);
    ASSERT_TRUE(Done.Ok()) << Done.Message.toStdString();
    for (const net::TImapResponse& Response : Reply.Untagged) {
      TIMAPFetchedMessage Message;
      if (ReadFetchResponse(Response, Message)) Fetched << Message;
    }
  }
  ASSERT_EQ(Fetched.size(), Subjects.size());
  const TDateTime Now = NowUTC();
  for (int I = 0; I < Fetched.size(); ++I) {
    EXPECT_EQ(Fetched[I].Sequence, I + 1);
    EXPECT_FALSE(Fetched[I].UID.isEmpty());
    EXPECT_TRUE(Fetched[I].HasHeader);
    EXPECT_FALSE(Fetched[I].HasWhole);
    EXPECT_TRUE(Fetched[I].Header.contains("Subject: " + Subjects[I] + "\r\n"));
    EXPECT_EQ(Fetched[I].Flags & imfSeen, 0);
    // The delivery date, within a day of now whatever the zones.
    EXPECT_NEAR(Fetched[I].InternalDateUTC, Now, 1.0);
  }

  // A search text with a quote and a backslash, one with non-ASCII letters, and a
  // date: each reaches the server as a search it can run.
  const struct {
    TIdIMAP4SearchRecArray Search;
    QList<qint64> Expected;
  } Searches[] = {
      {{TIdIMAP4SearchRec{0, 0, QStringLiteral("say \"hi\" \\ there"), TIdIMAP4SearchKey::skSubject, {}}}, {2}},
      {{TIdIMAP4SearchRec{0, 0, QStringLiteral("Grüße"), TIdIMAP4SearchKey::skSubject, {}}}, {3}},
      {{TIdIMAP4SearchRec{0, 0, QStringLiteral("plain"), TIdIMAP4SearchKey::skSubject, {}},
        TIdIMAP4SearchRec{Now - 2, 0, {}, TIdIMAP4SearchKey::skSince, {}}},
       {1, 4}},
      {{TIdIMAP4SearchRec{Now + 3, 0, {}, TIdIMAP4SearchKey::skSince, {}}}, {}},
  };
  for (const auto& Case : Searches) {
    net::TImapCommand Command("NOOP");
    QString Error;
    ASSERT_TRUE(BuildSearchCommand(Case.Search, Command, Error)) << Error.toStdString();
    net::TImapReply Reply;
    const net::TNetResult Done = Client.Execute(Command, Reply);
    ASSERT_TRUE(Done.Ok()) << Done.Message.toStdString();
    EXPECT_EQ(ReadSearchNumbers(Reply.Untagged), Case.Expected) << Case.Search[0].Text.toStdString();
  }

  // The whole message: fetching it marks it seen, as a download of whole messages must.
  net::TImapReply Whole;
  ASSERT_TRUE(Client.Execute(net::TImapCommand("FETCH").Atom("2").Atom(FetchItems(false)), Whole).Ok());
  TIMAPFetchedMessage Second;
  for (const net::TImapResponse& Response : Whole.Untagged) static_cast<void>(ReadFetchResponse(Response, Second));
  EXPECT_TRUE(Second.HasWhole);
  EXPECT_TRUE(Second.Whole.endsWith("body 2\r\n"));
  net::TImapReply Flags;
  ASSERT_TRUE(Client.Execute(net::TImapCommand("FETCH").Atom("2").Atom("(FLAGS)"), Flags).Ok());
  TIMAPFetchedMessage Seen;
  for (const net::TImapResponse& Response : Flags.Untagged) static_cast<void>(ReadFetchResponse(Response, Seen));
  EXPECT_TRUE(Seen.HasFlags);
  EXPECT_NE(Seen.Flags & imfSeen, 0);
  EXPECT_TRUE(Client.Logout().Ok());
}

}  // namespace
