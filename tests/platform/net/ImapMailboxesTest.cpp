// What the IMAP client learns about mailboxes: LIST with its delimiter and
// attributes, the selected mailbox and its state, and the capability tests the
// mail engine asks.
#include "MailFixture.h"
#include "platform/net/ImapClient.h"
#include "support/MailServers.h"
#include "support/ScriptedServer.h"

using namespace net;

namespace {

class ImapMailboxTest : public MailTest {
 protected:
  void Configure(TImapClient& aClient, int aPort) {
    aClient.Settings().Host = QStringLiteral("localhost");
    aClient.Settings().Port = aPort;
    aClient.Settings().User = QStringLiteral("bob");
    aClient.Settings().Password = QStringLiteral("secret");
    aClient.Settings().Socket = SocketSettings(FRecorder);
  }
  // A started dovecot for bob with aMessages messages in INBOX.
  void StartDovecot(TDovecotServer& aServer, int aMessages, const QByteArray& aConfig = QByteArray()) {
    aServer.AddUser(QStringLiteral("bob"), QStringLiteral("secret"));
    for (int Index = 0; Index < aMessages; ++Index)
      aServer.AddMessage(QStringLiteral("bob"), "Subject: " + QByteArray::number(Index) + "\r\n\r\nbody\r\n");
    aServer.AddConfig(aConfig);
    ASSERT_TRUE(aServer.Start()) << aServer.Error().toStdString();
  }
  static QString Describe(const TImapListEntry& aEntry) {
    QStringList Attributes;
    for (const QByteArray& Attribute : aEntry.Attributes) Attributes << QString::fromLatin1(Attribute);
    return QStringLiteral("%1 [%2] (%3)")
        .arg(aEntry.Name, aEntry.Delimiter.isNull() ? QStringLiteral("NIL") : QString(aEntry.Delimiter),
             Attributes.join(QLatin1Char(' ')));
  }
  TCertificateRecorder FRecorder;
};

void ExpectOk(const TNetResult& aResult) { EXPECT_TRUE(aResult.Ok()) << aResult.Message.toStdString(); }

}  // namespace

TEST_F(ImapMailboxTest, ListsNamesDelimiterAndAttributesFromDovecot) {
  TDovecotServer Server(Folder(QStringLiteral("dovecot")));
  StartDovecot(Server, 0);
  TImapClient Client;
  Configure(Client, Server.ImapPort());
  ASSERT_TRUE(Client.Connect().Ok());
  // Nothing is known before the first LIST; the empty pattern names the
  // delimiter (a maildir's is the dot) and the root, which cannot be selected.
  EXPECT_TRUE(Client.MailboxSeparator().isNull());
  QList<TImapListEntry> Root;
  ExpectOk(Client.List(QString(), QString(), Root));
  ASSERT_EQ(Root.size(), 1);
  EXPECT_TRUE(Root[0].Name.isEmpty());
  EXPECT_TRUE(Root[0].NoSelect());
  EXPECT_EQ(Client.MailboxSeparator(), QLatin1Char('.'));

  // Dovecot sends the last three as atoms: "[" and "]" are no specials there.
  const QStringList Created = {QStringLiteral("Work"),         QStringLiteral("Work.Projects"),
                               QStringLiteral("Entw\u00fcrfe & Co"), QStringLiteral("q\"uo\\te"),
                               QStringLiteral("a]b [c]"),      QStringLiteral("x]y"),
                               QStringLiteral("x[y"),          QStringLiteral("[z")};
  for (const QString& Name : Created) {
    TImapReply Reply;
    ExpectOk(Client.Execute(TImapCommand("CREATE").Mailbox(Name), Reply));
  }
  QList<TImapListEntry> All;
  ExpectOk(Client.List(QString(), QStringLiteral("*"), All));
  QStringList Seen;
  for (const TImapListEntry& Entry : All) Seen << Describe(Entry);
  Seen.sort();
  EXPECT_EQ(Seen.join(QLatin1Char('\n')).toStdString(), "Entw\u00fcrfe & Co [.] (\\HasNoChildren)\n"
                                                        "INBOX [.] (\\HasNoChildren)\n"
                                                        "Work [.] (\\HasChildren)\n"
                                                        "Work.Projects [.] (\\HasNoChildren)\n"
                                                        "[z [.] (\\HasNoChildren)\n"
                                                        "a]b [c] [.] (\\HasNoChildren)\n"
                                                        "q\"uo\\te [.] (\\HasNoChildren)\n"
                                                        "x[y [.] (\\HasNoChildren)\n"
                                                        "x]y [.] (\\HasNoChildren)");
  // Every listed name, sent back, opens its mailbox.
  for (const TImapListEntry& Entry : All) {
    SCOPED_TRACE(Entry.Name.toStdString());
    EXPECT_FALSE(Entry.NoSelect());
    TImapMailbox State;
    ExpectOk(Client.Examine(Entry.Name, State));
    EXPECT_EQ(Client.SelectedMailbox(), Entry.Name);
  }
  // "%" stops at the delimiter.
  QList<TImapListEntry> Children;
  ExpectOk(Client.List(QStringLiteral("Work."), QStringLiteral("%"), Children));
  ASSERT_EQ(Children.size(), 1);
  EXPECT_EQ(Children[0].Name, QStringLiteral("Work.Projects"));
  // A pattern that matches nothing lists nothing and forgets nothing.
  ExpectOk(Client.List(QString(), QStringLiteral("Nowhere*"), Children));
  EXPECT_TRUE(Children.isEmpty());
  EXPECT_EQ(Client.MailboxSeparator(), QLatin1Char('.'));
  // A new connection learns it anew, with one LIST.
  ExpectOk(Client.Logout());
  EXPECT_TRUE(Client.MailboxSeparator().isNull());
  ASSERT_TRUE(Client.Connect().Ok());
  ExpectOk(Client.LearnMailboxSeparator());
  EXPECT_EQ(Client.MailboxSeparator(), QLatin1Char('.'));
  ExpectOk(Client.Logout());
}

TEST_F(ImapMailboxTest, SelectedMailboxFollowsTheConnectionAndItsUpdates) {
  TDovecotServer Server(Folder(QStringLiteral("dovecot")));
  StartDovecot(Server, 2);
  TImapClient Client;
  Configure(Client, Server.ImapPort());
  ASSERT_TRUE(Client.Connect().Ok());
  EXPECT_FALSE(Client.HasSelectedMailbox());
  TImapMailbox Inbox;
  ExpectOk(Client.Select(QStringLiteral("INBOX"), Inbox));
  EXPECT_EQ(Client.SelectedMailbox(), QStringLiteral("INBOX"));
  EXPECT_EQ(Client.SelectedState().Exists, 2);
  EXPECT_EQ(Client.SelectedState().UidNext, 3);
  EXPECT_FALSE(Client.SelectedState().ReadOnly);

  // Another client adds a message and removes one: a NOOP brings both.
  TImapClient Other;
  Configure(Other, Server.ImapPort());
  ASSERT_TRUE(Other.Connect().Ok());
  TImapReply Reply;
  ExpectOk(Other.Execute(TImapCommand("APPEND").Mailbox(QStringLiteral("INBOX")).String(QByteArray("Subject: new\r\n\r\nthird\r\n")),
                         Reply));
  ExpectOk(Client.Execute(TImapCommand("NOOP"), Reply));
  EXPECT_EQ(Client.SelectedState().Exists, 3);
  TImapMailbox OtherInbox;
  ExpectOk(Other.Select(QStringLiteral("INBOX"), OtherInbox));
  ExpectOk(Other.Execute(TImapCommand("STORE").Atom("1").Atom("+FLAGS").Atom("(\\Deleted)"), Reply));
  ExpectOk(Other.Execute(TImapCommand("EXPUNGE"), Reply));
  ExpectOk(Client.Execute(TImapCommand("NOOP"), Reply));
  EXPECT_EQ(Client.SelectedState().Exists, 2);
  EXPECT_EQ(Client.SelectedMailbox(), QStringLiteral("INBOX"));

  // A SELECT that fails leaves nothing selected; EXAMINE then CLOSE neither; a
  // raw SELECT through Execute is not taken for one the client knows.
  TImapMailbox Missing;
  EXPECT_EQ(Client.Select(QStringLiteral("Missing"), Missing).Error, TNetError::neServerReply);
  EXPECT_FALSE(Client.HasSelectedMailbox());
  EXPECT_TRUE(Client.SelectedMailbox().isEmpty());
  ExpectOk(Client.Examine(QStringLiteral("INBOX"), Inbox));
  EXPECT_TRUE(Client.SelectedState().ReadOnly);
  ExpectOk(Client.Execute(TImapCommand("CLOSE"), Reply));
  EXPECT_FALSE(Client.HasSelectedMailbox());
  ExpectOk(Client.Execute(TImapCommand("SELECT").Mailbox(QStringLiteral("INBOX")), Reply));
  EXPECT_FALSE(Client.HasSelectedMailbox());
  // The end of the connection ends the selection.
  ExpectOk(Client.Select(QStringLiteral("INBOX"), Inbox));
  ExpectOk(Client.Logout());
  EXPECT_FALSE(Client.HasSelectedMailbox());
  ExpectOk(Other.Logout());
}

TEST_F(ImapMailboxTest, CapabilityTestsFollowWhatDovecotAnnounces) {
  struct TCase {
    const char* Name;
    QByteArray Config;
    bool Move, UidPlus, RawSearch, Id;
  };
  const TCase Cases[] = {
      {"dovecot as shipped", QByteArray(), true, true, false, true},
      {"with the provider extensions added", "imap_capability = +X-GM-EXT-1\n", true, true, true, true},
      {"a bare server", "imap_capability = IMAP4rev1 LITERAL+\n", false, false, false, false},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TDovecotServer Server(Folder(QString::fromLatin1(Case.Name)));
    StartDovecot(Server, 0, Case.Config);
    TImapClient Client;
    Configure(Client, Server.ImapPort());
    // Read after the log-in: dovecot tells the full list only then.
    const TNetResult Connected = Client.Connect();
    ASSERT_TRUE(Connected.Ok()) << Connected.Message.toStdString();
    EXPECT_EQ(Client.SupportsMove(), Case.Move);
    EXPECT_EQ(Client.SupportsUidPlus(), Case.UidPlus);
    EXPECT_EQ(Client.SupportsRawSearch(), Case.RawSearch);
    EXPECT_EQ(Client.SupportsId(), Case.Id);
    ExpectOk(Client.Logout());
  }
}

TEST_F(ImapMailboxTest, ListAnswersOfEveryShapeAndMalformedOnes) {
  // What dovecot never sends: no hierarchy, a backslash delimiter, names as a
  // literal, as NIL and as broken modified UTF-7, the other attributes, and the
  // extended data of RFC 5258.
  TScriptedServer Server(
      "* OK [CAPABILITY IMAP4rev1] hi\r\n",
      {{"Q0001 LOGIN \"bob\" \"secret\"", "Q0001 OK [CAPABILITY IMAP4rev1 X-GM-EXT-1] in\r\n"},
       {"Q0002 LIST \"\" \"\\*\"",
        "* LIST (\\Noinferiors \\Marked) NIL Flat\r\n"
        "* LIST (\\HasNoChildren \\UnMarked) \"\\\\\" \"back\\\\slash\"\r\n"
        "* LIST () \"\\\\\" {9}\r\nline]\r\nbr\r\n"
        "* LIST (\\NonExistent) \"\\\\\" Gone\r\n"
        "* LIST () \"\\\\\" NIL\r\n"
        "* LIST () \"\\\\\" &Jjo-\r\n"
        "* LIST () \"\\\\\" \"&bad\" (\"CHILDINFO\" (\"SUBSCRIBED\"))\r\n"
        "* 3 EXISTS\r\n"
        "Q0002 OK listed\r\n"},
       {"Q0003 LIST \"\" \"\\*\"", "* LIST \"/\" INBOX\r\nQ0003 OK listed\r\n"},
       {"Q0004 LIST \"\" \"\\*\"", "* LIST () \"//\" INBOX\r\nQ0004 OK listed\r\n"},
       {"Q0005 LIST \"\" \"%\"", "Q0005 NO [CANNOT] not now\r\n"},
       {"Q0006 NOOP", "Q0006 OK fine\r\n"}});
  TImapClient Client;
  Configure(Client, Server.Port());
  const TNetResult Connected = Client.Connect();
  ASSERT_TRUE(Connected.Ok()) << Connected.Message.toStdString();
  EXPECT_TRUE(Client.SupportsRawSearch());
  EXPECT_FALSE(Client.SupportsMove());

  QList<TImapListEntry> Entries;
  ExpectOk(Client.List(QString(), QStringLiteral("*"), Entries));
  QStringList Seen;
  for (const TImapListEntry& Entry : Entries) Seen << Describe(Entry);
  EXPECT_EQ(Seen.join(QLatin1Char('\n')).toStdString(), "Flat [NIL] (\\Noinferiors \\Marked)\n"
                                                        "back\\slash [\\] (\\HasNoChildren \\UnMarked)\n"
                                                        "line]\r\nbr [\\] ()\n"
                                                        "Gone [\\] (\\NonExistent)\n"
                                                        "NIL [\\] ()\n"
                                                        "\u263a [\\] ()\n"
                                                        "&bad [\\] ()");
  ASSERT_EQ(Entries.size(), 7);
  EXPECT_TRUE(Entries[0].NoInferiors() && Entries[0].Marked() && !Entries[0].NoSelect());
  EXPECT_TRUE(Entries[1].Unmarked());
  EXPECT_TRUE(Entries[3].NoSelect());
  EXPECT_EQ(Entries[5].RawName, QByteArray("&Jjo-"));
  EXPECT_EQ(Entries[6].RawName, QByteArray("&bad"));
  // The first answer names the delimiter: this server keeps no hierarchy there.
  EXPECT_TRUE(Client.MailboxSeparator().isNull());

  // An answer without its attributes, and a delimiter of two characters: a clear
  // failure, and the connection goes on.
  for (int Round = 0; Round < 2; ++Round) {
    const TNetResult Listed = Client.List(QString(), QStringLiteral("*"), Entries);
    EXPECT_EQ(Listed.Error, TNetError::neTransfer);
    EXPECT_TRUE(Listed.Message.contains(QStringLiteral("malformed LIST"))) << Listed.Message.toStdString();
    EXPECT_TRUE(Entries.isEmpty());
    EXPECT_TRUE(Client.Connected());
  }
  const TNetResult Refused = Client.List(QString(), QStringLiteral("%"), Entries);
  EXPECT_EQ(Refused.Error, TNetError::neServerReply);
  EXPECT_TRUE(Refused.Message.contains(QStringLiteral("not now")));
  TImapReply Reply;
  ExpectOk(Client.Execute(TImapCommand("NOOP"), Reply));
  EXPECT_TRUE(Server.Finished());
}
