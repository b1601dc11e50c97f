// The mirror of an IMAP account's mailboxes in email.db: what UIDVALIDITY and
// UIDNEXT decide, the mailbox tree kept in step with the server's list, path
// splitting, the stored messages addressed by server UID, and the status of a
// mailbox as dovecot on loopback reports it.
#include <QTemporaryDir>

#include "platform/net/ImapClient.h"
#include "storage/messages/EmailDBTestSupport.h"
#include "support/MailServers.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Plays the server's side of a mailbox check and follows what the thread stores for it. A made-up
// or examined mailbox status goes into CreateIMAPSubFolder, which finds or makes the folder,
// compares the status with the stored one and answers the kind of download. After that
// StoreUIDNext has to record the end of the download; until then the stored UIDNEXT stays empty
// and the next check asks for the download again. The other tests build folders from paths or from
// the server's list and address messages by folder and UID.
net::TImapMailbox Mailbox(qint64 aValidity, qint64 aNext) {
  net::TImapMailbox Box;
  Box.UidValidity = aValidity;
  Box.UidNext = aNext;
  // The three counts differ, so a value written to the wrong column shows in the row.
  Box.Exists = 3;
  Box.Recent = 1;
  Box.Unseen = 2;
  // These two lists are stored as sums of flag bits. Five flags give 47 and the two permanent ones
  // give 36, which is 32 for seen and 4 for deleted.
  Box.Flags = {"\\Seen", "\\Answered", "\\Flagged", "\\Deleted", "\\Draft"};
  Box.PermanentFlags = {"\\Seen", "\\Deleted"};
  return Box;
}

class EmailDBMirror : public EmailDBTest {
 protected:
  void SetUp() override {
    EmailDBTest::SetUp();
    account = AddAccount();
    remote = FolderOf(account, EMAIL_FOLDER_INBOX);
  }
  // Answers the folder's id and writes the kind of download to aType. The thread's overload
  // without a mailbox is the one for folders known just by their path.
  int Create(const QString& aPath, const net::TImapMailbox& aBox, TIMAP4SearchType& aType,
             const QString& aSeparator = u"/"_s) {
    return thread->CreateIMAPSubFolder(account, aPath, aSeparator, aBox, aType);
  }
  // The path counts from below the remote root, so the root itself gives an empty text.
  QString Path(int aFolderID, const QString& aSeparator = u"/"_s) {
    QString Text;
    EXPECT_TRUE(thread->GetFolderPath(aFolderID, aSeparator, Text));
    return Text;
  }
  // Stored with flags 0, which leaves the message unread. The UID is what the look-ups by server
  // number find later.
  int StoreWithUID(int aFolderID, const QString& aSubject, const QString& aUID) {
    return Store(aFolderID, MakeEml(aSubject, u"a@example.test"_s, u"Mon, 02 Jan 2023 10:00:00 +0000"_s, u"t"_s), 0,
                 aUID);
  }

  int account = 0;
  // The account's inbox folder, under which the mailboxes of the server hang. The server's own
  // INBOX is a child of it and not this folder.
  int remote = 0;
};

}  // namespace

TEST_F(EmailDBMirror, UIDValidityAndUIDNextDecideWhatToDownload) {
  using enum TIMAP4SearchType;
  // Begins with the value that is not expected, so the call has to write its answer.
  TIMAP4SearchType Type = imap4NoDownload;
  const int Work = Create(u"INBOX/Work"_s, Mailbox(100, 5), Type);
  ASSERT_GT(Work, 0);
  EXPECT_EQ(Type, imap4DownloadRecent) << "a new mailbox";
  const int Inbox = thread->GetIMAPSubFolderID(account, u"INBOX"_s, u"/"_s);
  // Joining with NULL would give NULL in SQL, so the lone "|" also shows that both columns hold
  // empty text.
  EXPECT_EQ(CliValue(u"SELECT fld_uidvalidity || '|' || fld_uidnext FROM folders WHERE id=%1;"_s.arg(Inbox)), u"|"_s)
      << "the segment on the way stays plain";
  // The order is validity, UIDNEXT, total, recent, unseen, flags, changeable flags, state. Nothing
  // stands between the first two bars because the UIDNEXT 5 is held back.
  EXPECT_EQ(CliValue(u"SELECT fld_uidvalidity || '|' || fld_uidnext || '|' || fld_totalmsgs || '|' || fld_recentmsgs "
                     "|| '|' || fld_unseenmsgs || '|' || fld_flags || '|' || fld_chngflags || '|' || fld_state FROM "
                     "folders WHERE id=%1;"_s.arg(Work)),
            u"100||3|1|2|47|36|0"_s)
      << "no UIDNEXT until the download reached its end";
  ASSERT_GT(StoreWithUID(Work, u"one"_s, u"1"_s), 0);
  // Ends the first download. Without this the first step below would answer imap4DownloadRecent,
  // although nothing changed on the server.
  ASSERT_TRUE(thread->StoreUIDNext(Work, 5));

  // Each step starts from what the one before stored, so the order counts. From 100/5, a UIDNEXT
  // of 6 asks for new messages, the same 6 for nothing. Then validity 200 makes the old UIDs
  // worthless, so the stored message goes and recent mail is fetched, even with UIDNEXT still 6.
  const struct {
    const char* Name;
    qint64 Validity;
    qint64 Next;
    TIMAP4SearchType Expected;
    int MessagesLeft;
  } Steps[] = {
      {"nothing changed", 100, 5, imap4NoDownload, 1},
      {"new messages", 100, 6, imap4DownloadNew, 1},
      {"the same again", 100, 6, imap4NoDownload, 1},
      {"a new UIDVALIDITY empties the folder", 200, 6, imap4DownloadRecent, 0},
  };
  for (const auto& Step : Steps) {
    SCOPED_TRACE(Step.Name);
    // The folder keeps its id in every step; a new UIDVALIDITY empties it but does not make
    // another one.
    EXPECT_EQ(Create(u"INBOX/Work"_s, Mailbox(Step.Validity, Step.Next), Type), Work);
    EXPECT_EQ(Type, Step.Expected);
    EXPECT_EQ(CliValue(u"SELECT count(*) FROM messages WHERE msg_folderid=%1;"_s.arg(Work)).toInt(), Step.MessagesLeft);
    QString Validity;
    QString Next;
    ASSERT_TRUE(thread->GetUIDValidatyNext(Work, Validity, Next));
    EXPECT_EQ(Validity, QString::number(Step.Validity));
    const bool Downloads = Step.Expected != imap4NoDownload;
    // As long as a download is due, the stored UIDNEXT reads as empty, also where an older value
    // was there before the call.
    EXPECT_EQ(Next, Downloads ? QString() : QString::number(Step.Next));
    // The download's end.
    if (Downloads) ASSERT_TRUE(thread->StoreUIDNext(Work, Step.Next));
  }
  // A folder without a stored UIDVALIDITY (made by the listing) downloads recent mail.
  TIMAP4SearchType Listed = imap4NoDownload;
  EXPECT_GT(thread->CreateIMAPSubFolder(account, u"Lists"_s, u"/"_s, Listed), 0);
  // The folder exists already, so it does not matter which of the two arguments is evaluated
  // first.
  EXPECT_EQ(Create(u"Lists"_s, Mailbox(1, 1), Type), thread->GetIMAPSubFolderID(account, u"Lists"_s, u"/"_s));
  EXPECT_EQ(Type, imap4DownloadRecent);
}

TEST_F(EmailDBMirror, ASelectionKilledBeforeItsDownloadEndedIsDownloadedAgain) {
  using enum TIMAP4SearchType;
  // The rounds build on each other: the first ends at 100/5, the second sees UIDNEXT 7, the third
  // a changed validity.
  const struct {
    const char* Name;
    qint64 Validity;
    qint64 Next;
    TIMAP4SearchType First;
  } Cases[] = {
      {"a new mailbox", 100, 5, imap4DownloadRecent},
      {"new messages", 100, 7, imap4DownloadNew},
      {"a new UIDVALIDITY", 200, 7, imap4DownloadRecent},
  };
  TIMAP4SearchType Type = imap4NoDownload;
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const int Work = Create(u"Work"_s, Mailbox(Case.Validity, Case.Next), Type);
    ASSERT_GT(Work, 0);
    EXPECT_EQ(Type, Case.First);
    // What the next check finds when the program was killed at once after the
    // selection's store: the same mailbox, still to be downloaded.
    EXPECT_EQ(Create(u"Work"_s, Mailbox(Case.Validity, Case.Next), Type), Work);
    // Even the second round, which began with imap4DownloadNew, now answers imap4DownloadRecent:
    // the empty UIDNEXT no longer tells where the new messages start.
    EXPECT_EQ(Type, imap4DownloadRecent);
    ASSERT_TRUE(thread->StoreUIDNext(Work, Case.Next));
    EXPECT_EQ(Create(u"Work"_s, Mailbox(Case.Validity, Case.Next), Type), Work);
    EXPECT_EQ(Type, imap4NoDownload) << "a download that reached its end";
  }
}

TEST_F(EmailDBMirror, MailboxPathsSplitAtTheirSeparatorAndGiveTheirPathBack) {
  TIMAP4SearchType Type = TIMAP4SearchType::imap4NoDownload;
  // In the last row there is no separator, so the dot and the slash are ordinary characters of a
  // single name.
  const struct {
    const char* Path;
    const char* Separator;
    const char* Segments;  // the names from the remote root down, as stored
  } Cases[] = {
      {"INBOX/Work/2024", "/", "INBOX,Work,2024"},
      {"Archive.Old", ".", "Archive,Old"},
      {"Plain.Name/x", "", "Plain.Name/x"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Path);
    const QString Separator = QString::fromLatin1(Case.Separator);
    const int Folder = thread->CreateIMAPSubFolder(account, QString::fromLatin1(Case.Path), Separator, Type);
    ASSERT_GT(Folder, 0);
    // An empty separator cannot split anything, so a comma takes its place for reading.
    // "Plain.Name/x" has no comma and comes back as one segment.
    EXPECT_EQ(Path(Folder, Separator.isEmpty() ? u","_s : Separator).split(Separator.isEmpty() ? u","_s : Separator),
              QString::fromLatin1(Case.Segments).split(u','));
    EXPECT_TRUE(thread->FolderIsRemote(Folder));
    // Without a separator the look-up answers 0 even for a folder that exists, so that row is left
    // out here.
    if (!Separator.isEmpty()) {
      EXPECT_EQ(thread->GetIMAPSubFolderID(account, QString::fromLatin1(Case.Path), Separator), Folder);
    }
  }
  // INBOX/Work was made by the first case, so the 0 is due to the missing separator.
  EXPECT_EQ(thread->GetIMAPSubFolderID(account, u"INBOX/Work"_s, QString()), 0) << "no separator, no look-up";
  EXPECT_EQ(thread->GetIMAPSubFolderID(account, u"INBOX/Nothing"_s, u"/"_s), 0);
  EXPECT_EQ(thread->GetIMAPSubFolderID(account, u"inbox/work"_s, u"/"_s), 0) << "names compare exactly";
  EXPECT_EQ(Path(remote), QString()) << "the remote root has no path";
  // Remote means below the remote root: the root itself and the account's own special folders are
  // not.
  EXPECT_FALSE(thread->FolderIsRemote(remote));
  EXPECT_FALSE(thread->FolderIsRemote(FolderOf(account, EMAIL_FOLDER_SENT)));
  const int Work = thread->GetIMAPSubFolderID(account, u"INBOX/Work"_s, u"/"_s);
  EXPECT_EQ(Path(Work, QString()), u"Work"_s) << "without a separator only the name";
}

TEST_F(EmailDBMirror, StoreIMAPFoldersMakesTheListedMailboxesAndArchivesVanishedOnes) {
  const int Archive = FolderOf(account, EMAIL_FOLDER_ARCHIVE);
  QStringList First{u"INBOX"_s, u"INBOX/Work"_s, u"INBOX/Work/Sub"_s, u"Old"_s, u"Old/Deep"_s, u"Sent"_s};
  ASSERT_TRUE(thread->StoreIMAPFolders(account, u"/"_s, First));
  const int Old = thread->GetIMAPSubFolderID(account, u"Old"_s, u"/"_s);
  const int Deep = thread->GetIMAPSubFolderID(account, u"Old/Deep"_s, u"/"_s);
  ASSERT_GT(Old, 0);
  // A message in the deeper folder shows whether archiving keeps the content of a mailbox that has
  // vanished.
  ASSERT_GT(StoreWithUID(Deep, u"kept"_s, u"9"_s), 0);

  // Old is gone from the server; INBOX/Work survives through its child alone.
  QStringList Second{u"INBOX"_s, u"INBOX/Work/Sub"_s, u"Sent"_s};
  ASSERT_TRUE(thread->StoreIMAPFolders(account, u"/"_s, Second));
  // Just the top of the vanished subtree gets the archive as its parent. Deep keeps Old as its
  // parent and so travels along.
  EXPECT_EQ(CliValue(u"SELECT fld_parentid FROM folders WHERE id=%1;"_s.arg(Old)).toInt(), Archive);
  EXPECT_EQ(CliValue(u"SELECT fld_parentid FROM folders WHERE id=%1;"_s.arg(Deep)).toInt(), Old)
      << "the subtree moved whole";
  EXPECT_EQ(CliValue(u"SELECT count(*) FROM messages WHERE msg_folderid=%1;"_s.arg(Deep)), u"1"_s);
  EXPECT_GT(thread->GetIMAPSubFolderID(account, u"INBOX/Work"_s, u"/"_s), 0);
  // The look-up searches below the remote root, where Old no longer is, although its row exists
  // with the same id.
  EXPECT_EQ(thread->GetIMAPSubFolderID(account, u"Old"_s, u"/"_s), 0);
  EXPECT_FALSE(thread->FolderIsRemote(Old));

  // Without an archive the folders are made and nothing moves.
  ASSERT_TRUE(thread->DeleteFolder(Archive, account));
  QStringList Third{u"New"_s};
  ASSERT_TRUE(thread->StoreIMAPFolders(account, u"/"_s, Third));
  EXPECT_GT(thread->GetIMAPSubFolderID(account, u"New"_s, u"/"_s), 0);
  // Sub is not in the third list, yet it stays in place: with no archive to move to, a vanished
  // mailbox is neither moved nor deleted.
  EXPECT_GT(thread->GetIMAPSubFolderID(account, u"INBOX/Work/Sub"_s, u"/"_s), 0);
}

TEST_F(EmailDBMirror, MessagesAreFoundMovedFlaggedArchivedAndDeletedByServerUID) {
  TIMAP4SearchType Type = TIMAP4SearchType::imap4NoDownload;
  const int Work = thread->CreateIMAPSubFolder(account, u"Work"_s, u"/"_s, Type);
  const int Other = thread->CreateIMAPSubFolder(account, u"Other"_s, u"/"_s, Type);
  const int A = StoreWithUID(Work, u"a"_s, u"11"_s);
  ASSERT_GT(A, 0);
  ASSERT_GT(StoreWithUID(Work, u"b"_s, u"12"_s), 0);
  ASSERT_GT(StoreWithUID(Work, u"c"_s, u"13"_s), 0);
  // Has no UID, like a message the server does not know. It must survive the comparison with the
  // server's list further down.
  ASSERT_GT(Store(Work, MakeEml(u"local"_s, u"a@example.test"_s, u"Mon, 02 Jan 2023 10:00:00 +0000"_s, u"t"_s)), 0);

  // With a folder given, the answer is a plain yes or no; the overload without one answers the
  // folder's id or -1.
  EXPECT_TRUE(thread->MessagesExists(account, Work, u"12"_s));
  EXPECT_FALSE(thread->MessagesExists(account, Other, u"12"_s));
  EXPECT_FALSE(thread->MessagesExists(account, Work, QString()));
  int ID = 0;
  ASSERT_TRUE(thread->GetMessageID(Work, u"11"_s, ID));
  EXPECT_EQ(ID, A);
  ASSERT_TRUE(thread->SetMessageFlags(Work, u"11"_s, MSG_FLAG_SEEN | MSG_FLAG_ANSWERED));
  EXPECT_EQ(thread->GetMessageFlags(Work, u"11"_s), MSG_FLAG_SEEN | MSG_FLAG_ANSWERED);
  // The answered flag is the 1 in msg_flags, and the seen flag is the 1 in msg_read.
  EXPECT_EQ(CliValue(u"SELECT msg_flags || ' ' || msg_read FROM messages WHERE id=%1;"_s.arg(A)), u"1 1"_s);
  // An unknown UID gives 0, which looks the same as a message without flags.
  EXPECT_EQ(thread->GetMessageFlags(Work, u"99"_s), 0);

  // The target comes first and the source second: 12 was in Work and is then found in Other.
  ASSERT_TRUE(thread->MoveMessage(Other, Work, QStringList{u"12"_s}));
  EXPECT_EQ(thread->MessagesExists(account, u"12"_s), Other);
  // Here the list comes first and the folder second, the other way round from the move.
  ASSERT_TRUE(thread->DeleteMessage(QStringList{u"12"_s}, Other));
  EXPECT_EQ(thread->MessagesExists(account, u"12"_s), -1);

  // The server still lists 11: 13 goes to the archive, the local message stays.
  QStringList Listed{u"11"_s};
  // The type of the list picks the meaning: with texts, the second argument is a folder and the
  // list names the UIDs to keep; with integers, as for local messages, it is a message id and the
  // list names what to move. Of 11 and 13 just 13 is not listed, and it goes into the archive
  // folder itself, not into a year folder.
  ASSERT_TRUE(thread->ArchiveMessages(account, Work, Listed));
  EXPECT_EQ(thread->MessagesExists(account, u"13"_s), FolderOf(account, EMAIL_FOLDER_ARCHIVE));
  EXPECT_EQ(thread->MessagesExists(account, u"11"_s), Work);
  EXPECT_EQ(CliValue(u"SELECT msg_folderid FROM messages WHERE msg_subject='local';"_s).toInt(), Work);
  QStringList Nothing;
  // An empty list is not "nothing to do". It says that the server holds no message any more, so 11
  // is archived too.
  ASSERT_TRUE(thread->ArchiveMessages(account, Work, Nothing));
  EXPECT_EQ(thread->MessagesExists(account, u"11"_s), FolderOf(account, EMAIL_FOLDER_ARCHIVE));
}

TEST_F(EmailDBMirror, AHeaderOnlyRowIsCompletedLaterAndTheNewestInternalDateIsFound) {
  TIMAP4SearchType Type = TIMAP4SearchType::imap4NoDownload;
  const int Work = thread->CreateIMAPSubFolder(account, u"Work"_s, u"/"_s, Type);
  // Starts at -1 to show that the call sets 0 when the folder has no date to give, besides
  // answering false.
  TDateTime Newest = -1;
  EXPECT_FALSE(thread->GetLastInternalDate(Work, Newest));
  EXPECT_EQ(Newest, 0);
  const QByteArray Text = MakeEml(u"headers"_s, u"Bob <bob@example.test>"_s, u"Mon, 02 Jan 2023 10:00:00 +0000"_s,
                                  u"body"_s, u"Ann <ann@example.test>"_s);
  auto Article = Model().FromText(Text, u"21"_s);
  // Days with a fraction, so .5 is noon; the second message lies exactly one day later.
  Article->IMAPInternalDate = 45000.5;
  ASSERT_TRUE(thread->StoreHeader(account, *Article, Work, MSG_FLAG_SEEN));
  auto Later = Model().FromText(Text, u"22"_s);
  Later->IMAPInternalDate = 45001.5;
  ASSERT_TRUE(thread->StoreHeader(account, *Later, Work, 0));
  ASSERT_TRUE(thread->GetLastInternalDate(Work, Newest));
  // Compared as database text, in whole seconds, because the date went through that form and the
  // doubles need not agree to the last bit.
  EXPECT_EQ(TDatabaseThread::DateTimeToDBText(Newest), TDatabaseThread::DateTimeToDBText(45001.5));

  int ID = 0;
  ASSERT_TRUE(thread->GetMessageID(Work, u"21"_s, ID));
  QString UID;
  int Folder = 0;
  int Flags = 0;
  bool HasMessage = true;
  // HasMessage begins as true, so the false for a row without its text must come from the call.
  ASSERT_TRUE(thread->GetMessageUID(ID, UID, Folder, Flags, HasMessage));
  EXPECT_FALSE(HasMessage);
  EXPECT_EQ(Flags, MSG_FLAG_SEEN);
  EXPECT_EQ(CliValue(u"SELECT msg_to FROM messages WHERE id=%1;"_s.arg(ID)), u"Ann <ann@example.test>"_s);
  // Fills the row found by its id instead of inserting another. The caller passes the full flags,
  // so seen has to be repeated beside the text flag.
  ASSERT_TRUE(thread->UpdateMessage(*Article, ID, Work, MSG_FLAG_SEEN | MSG_FLAG_TEXT, 0));
  ASSERT_TRUE(thread->GetMessageUID(ID, UID, Folder, Flags, HasMessage));
  EXPECT_TRUE(HasMessage);
  EXPECT_EQ(UID, u"21"_s);
  EXPECT_EQ(Flags, MSG_FLAG_SEEN | MSG_FLAG_TEXT);
}

TEST_F(EmailDBMirror, AFetchedBatchIsStoredInItsOrderAndACutDownloadIsMadeAgain) {
  using enum TIMAP4SearchType;
  TIMAP4SearchType Type = imap4NoDownload;
  const int Work = Create(u"Work"_s, Mailbox(100, 5), Type);
  ASSERT_GT(Work, 0);
  const int Stored = StoreWithUID(Work, u"stored"_s, u"1"_s);
  ASSERT_GT(Stored, 0);
  TEmailHeaderBatch Batch;
  // UID 3 comes before 2 on purpose: ordering the rows by id then shows the order of the batch,
  // which ordering by UID would not match.
  for (const QString& UID : {u"3"_s, u"2"_s}) {
    auto Article = Model().FromText(
        MakeEml(u"batch "_s + UID, u"Bob <bob@example.test>"_s, u"Mon, 02 Jan 2023 10:00:00 +0000"_s, u"t"_s), UID);
    ASSERT_TRUE(Article);
    Batch.Headers.append({Model().Fields(*Article), UID == u"3"_s ? MSG_FLAG_SEEN : 0});
  }
  // Changes to messages already stored are addressed by row id, not by UID, and travel in the same
  // batch as the new headers.
  Batch.FlagChanges.append({Stored, MSG_FLAG_FLAGGED | MSG_FLAG_SEEN});
  // Folder 0 is refused, as it is for InsertMessage.
  EXPECT_FALSE(thread->StoreHeaders(account, 0, Batch));
  ASSERT_TRUE(thread->StoreHeaders(account, Work, Batch));
  // Each row reads uid:subject:flagged:read. In SQLite & binds tighter than !=, the reverse of C,
  // so the bit is masked before the comparison. Message 1 got both bits from the flag change, 3
  // came with seen alone, 2 with neither.
  EXPECT_EQ(CliValue(u"SELECT group_concat(msg_uid || ':' || msg_subject || ':' || (msg_flags & %1 != 0) || ':' || "
                     "msg_read, ' ') FROM (SELECT * FROM messages WHERE msg_folderid=%2 ORDER BY id);"_s
                         .arg(MSG_FLAG_FLAGGED)
                         .arg(Work)),
            u"1:stored:1:1 3:batch 3:0:1 2:batch 2:0:0"_s);

  // A download that did not reach its end leaves no UIDNEXT: the same mailbox is
  // downloaded again, its stored rows kept.
  ASSERT_TRUE(thread->StoreUIDNext(Work, -1));
  EXPECT_EQ(Create(u"Work"_s, Mailbox(100, 5), Type), Work);
  EXPECT_EQ(Type, imap4DownloadRecent);
  // One message stored by hand and two from the batch. The validity is still 100, so nothing is
  // emptied, unlike after a new UIDVALIDITY.
  EXPECT_EQ(CliValue(u"SELECT count(*) FROM messages WHERE msg_folderid=%1;"_s.arg(Work)).toInt(), 3);
  ASSERT_TRUE(thread->StoreUIDNext(Work, 5));
  EXPECT_EQ(Create(u"Work"_s, Mailbox(100, 5), Type), Work);
  EXPECT_EQ(Type, imap4NoDownload);
}

TEST_F(EmailDBMirror, TheStatusOfADovecotMailboxIsStoredAsTheServerGaveIt) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  // Keeps its data in the temporary directory. The user and the two messages are added before the
  // start, so the first examine sees them.
  TDovecotServer Server(Dir.path());
  Server.AddUser(u"bob"_s, u"secret"_s);
  for (int I = 0; I < 2; ++I)
    Server.AddMessage(u"bob"_s, "Subject: " + QByteArray::number(I) + "\r\n\r\nbody\r\n");
  ASSERT_TRUE(Server.Start()) << Server.Error().toStdString();
  net::TImapClient Client;
  Client.Settings().Host = u"localhost"_s;
  // Read after the start, when the server is known to be running.
  Client.Settings().Port = Server.ImapPort();
  Client.Settings().User = u"bob"_s;
  Client.Settings().Password = u"secret"_s;
  Client.Settings().Auth = net::TImapAuth::iaLogin;
  const net::TNetResult Connected = Client.Connect();
  ASSERT_TRUE(Connected.Ok()) << Connected.Message.toStdString();
  net::TImapMailbox Inbox;
  // EXAMINE opens a mailbox read-only, so looking at it does not alter the state that the second
  // examine is compared with.
  ASSERT_TRUE(Client.Examine(u"INBOX"_s, Inbox).Ok());

  TIMAP4SearchType Type = TIMAP4SearchType::imap4NoDownload;
  const int Folder = thread->CreateIMAPSubFolder(account, u"INBOX"_s, u"/"_s, Inbox, Type);
  ASSERT_GT(Folder, 0);
  EXPECT_EQ(Type, TIMAP4SearchType::imap4DownloadRecent);
  // The query text is kept because the same row is read twice, before and after the UIDNEXT is
  // recorded.
  const QString Row = u"SELECT fld_uidvalidity || '|' || fld_uidnext || '|' || fld_totalmsgs || '|' || fld_state "
                      "FROM folders WHERE id=%1;"_s.arg(Folder);
  // The 2 is the number of messages added above. The last column is 1 here, while the made-up
  // status in the first test gives 0.
  EXPECT_EQ(CliValue(Row), u"%1||2|1"_s.arg(Inbox.UidValidity)) << "the UIDNEXT waits for the download's end";
  ASSERT_TRUE(thread->StoreUIDNext(Folder, Inbox.UidNext));
  EXPECT_EQ(CliValue(Row), u"%1|%2|2|1"_s.arg(Inbox.UidValidity).arg(Inbox.UidNext));
  // The same mailbox examined again: nothing to download.
  net::TImapMailbox Again;
  ASSERT_TRUE(Client.Examine(u"INBOX"_s, Again).Ok());
  // No mail arrived in between, so validity and UIDNEXT equal the stored pair and the same folder
  // id comes back.
  EXPECT_EQ(thread->CreateIMAPSubFolder(account, u"INBOX"_s, u"/"_s, Again, Type), Folder);
  EXPECT_EQ(Type, TIMAP4SearchType::imap4NoDownload);
  static_cast<void>(Client.Logout());
}
