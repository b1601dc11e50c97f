// email.db messages: the header query over a fixture of ten messages (search,
// date bounds, sort keys and the unused tail), the read state kept apart from the
// flag word, duplicates, the stored zlib stream of a real message, and the
// archive's year folders.
#include <QFile>
#include <QTemporaryDir>

#include "foundation/uDateTime.h"
#include "storage/messages/EmailDBTestSupport.h"
#include "support/ExternalTool.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Stores messages in the inbox of a new account and checks what the thread answers about them,
// with SQL from outside as the second witness. For the header query the rows of kMessages become
// message texts, go through Store, and come back from GetHeaders as one comma-joined string of
// subjects, so that selection and order are compared at once. SetUp has to run first, since
// account and inbox are the target of each store. The other tests store a few messages of their
// own and follow their flags, duplicates, stored bytes and moves between folders.
struct TFixtureMessage {
  const char* Subject;
  const char* From;
  const char* To;
  const char* Date;
  const char* Body;
};

// Ten messages, some alike on purpose: two senders called Smith in different
// cases, two on the same day, one with a budget in its text.
const TFixtureMessage kMessages[] = {
    {"Alpha", "John Smith <john@example.test>", "Carol <carol@example.test>", "Mon, 02 Jan 2023 08:00:00 +0000",
     "hello"},
    {"beta", "Jane <jane.SMITH@example.test>", "Dave <dave@example.test>", "Mon, 02 Jan 2023 23:30:00 +0000",
     "the budget for 2023"},
    {"Gamma", "Bob <bob@example.test>", "Carol <carol@example.test>", "Tue, 03 Jan 2023 00:00:00 +0000", "x"},
    {"delta", "Eve <eve@example.test>", "Frank <frank@example.test>", "Sun, 01 Jan 2023 12:00:00 +0000", "y"},
    {"Epsilon", "Ann <ann@example.test>", "Bob <bob@example.test>", "Wed, 04 Jan 2023 09:00:00 +0000", "z"},
    {"Lunch", "Cy <cy@example.test>", "Ann <ann@example.test>", "Thu, 05 Jan 2023 12:00:00 +0000", "noon"},
    {"lunch again", "Cy <cy@example.test>", "Ann <ann@example.test>", "Fri, 06 Jan 2023 12:00:00 +0000", "noon"},
    {"Zeta", "Dan <dan@example.test>", "Eve <eve@example.test>", "Sat, 07 Jan 2023 07:00:00 +0000", "q"},
    {"eta", "Fay <fay@example.test>", "Gil <gil@example.test>", "Sun, 08 Jan 2023 07:00:00 +0000", "r"},
    {"Theta", "Gus <gus@example.test>", "Hal <hal@example.test>", "Mon, 09 Jan 2023 07:00:00 +0000", "s"},
};

// Sets the date parts alone, for use as a filter bound that means a day. The result of the
// encoding is dropped, so pass dates that exist.
double Day(int aYear, int aMonth, int aDay) {
  double Value = 0;
  TDateTimeParts Parts;
  Parts.Year = aYear;
  Parts.Month = aMonth;
  Parts.Day = aDay;
  static_cast<void>(TryEncodeDateTime(Parts, Value));
  return Value;
}

class EmailDBMessages : public EmailDBTest {
 protected:
  // The base part comes first because AddAccount works on what it prepares, and the inbox can be
  // looked up only once the account has an id.
  void SetUp() override {
    EmailDBTest::SetUp();
    account = AddAccount();
    inbox = FolderOf(account, EMAIL_FOLDER_INBOX);
  }
  // A failing ASSERT leaves this helper but not the test that called it. The failure is recorded,
  // and the test goes on with fewer messages.
  void StoreFixture() {
    for (const TFixtureMessage& M : kMessages) {
      ASSERT_GT(Store(inbox, MakeEml(QString::fromLatin1(M.Subject), QString::fromLatin1(M.From),
                                     QString::fromLatin1(M.Date), QString::fromLatin1(M.Body),
                                     QString::fromLatin1(M.To))),
                0);
    }
  }
  // The subjects of the used entries, in order, and the length of the array.
  QString Query(int aOrder, const TFilterParameters& aFilter, qsizetype* aLength = nullptr) {
    // A new array for each call matters: GetHeaders leaves the array alone for an empty folder, so
    // a reused one could show the entries of an earlier query.
    TEmailHeaderInfoArray Headers;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return a string.
    EXPECT_TRUE(thread->GetHeaders(inbox, aOrder, aFilter, Headers));
    if (aLength != nullptr) *aLength = Headers.size();
    QStringList Subjects;
    // Latches at the first unused entry. With two matches among ten messages, entries 0 and 1 are
    // used and the other eight form the tail; a used entry after that is an error.
    bool Tail = false;
    for (const TEmailHeaderInfo& Header : Headers) {
      if (!Header.Used) {
        Tail = true;
        continue;
      }
      EXPECT_FALSE(Tail) << "used entries come first";
      Subjects << Header.Subject;
    }
    return Subjects.join(QLatin1Char(','));
  }

  int account = 0;
  int inbox = 0;
};

}  // namespace

TEST_F(EmailDBMessages, GetHeadersFiltersAndSortsTheTenMessageFixture) {
  StoreFixture();
  // Lets a table row build its filter in place: the lambda sets the fields the case is about, and
  // the rest keep their defaults.
  const auto Filter = [](auto aSet) {
    TFilterParameters F;
    aSet(F);
    return F;
  };
  const struct {
    const char* Name;
    // Read as fields of two bits, where 1 sorts ascending and 2 descending. From the low end they
    // are date, recipients, sender and subject: 0x01 is date ascending, 0x08 recipients
    // descending, 0x20 sender descending, 0x40 subject ascending. In 0xC1 the subject field holds
    // 3 and is ignored, which leaves the date, ascending.
    int Order;
    TFilterParameters Filter;
    // Order matters here, also between upper and lower case: a binary comparison puts "Zeta"
    // before "beta".
    const char* Subjects;
  } Cases[] = {
      {"no filter, by subject ascending (binary order)", 0x40, {},
       "Alpha,Epsilon,Gamma,Lunch,Theta,Zeta,beta,delta,eta,lunch again"},
      {"sender name or address, any ASCII case", 0x40, Filter([](TFilterParameters& F) { F.MsgFrom = u"smith"_s; }),
       "Alpha,beta"},
      {"recipients", 0x40, Filter([](TFilterParameters& F) { F.MsgTo = u"CAROL"_s; }), "Alpha,Gamma"},
      {"subject", 0x40, Filter([](TFilterParameters& F) { F.MsgSubject = u"lunch"_s; }), "Lunch,lunch again"},
      {"text", 0x40, Filter([](TFilterParameters& F) { F.MsgText = u"BUDGET"_s; }), "beta"},
      // The upper bound is the next midnight, which BETWEEN takes in.
      {"one whole day", 0x01,
       Filter([](TFilterParameters& F) { F.MsgDateFrom = F.MsgDateTo = Day(2023, 1, 2); }), "Alpha,beta,Gamma"},
      {"from a day on", 0x01, Filter([](TFilterParameters& F) { F.MsgDateFrom = Day(2023, 1, 8); }), "eta,Theta"},
      {"up to a whole day", 0x02, Filter([](TFilterParameters& F) { F.MsgDateTo = Day(2023, 1, 2); }),
       "Gamma,beta,Alpha,delta"},
      {"two conditions", 0x40, Filter([](TFilterParameters& F) {
         F.MsgFrom = u"cy"_s;
         F.MsgSubject = u"again"_s;
       }),
       "lunch again"},
      {"subject ascending wins over recipients descending", 0x42,
       Filter([](TFilterParameters& F) { F.MsgTo = u"ann"_s; }), "Lunch,lunch again"},
      {"sender descending", 0x20, Filter([](TFilterParameters& F) { F.MsgTo = u"carol"_s; }), "Alpha,Gamma"},
      {"recipients descending", 0x08, Filter([](TFilterParameters& F) { F.MsgSubject = u"eta"_s; }),
       "Theta,eta,Zeta,beta"},
      {"a field of 3 counts as none", 0xC1, Filter([](TFilterParameters& F) { F.MsgSubject = u"eta"_s; }),
       "beta,Zeta,eta,Theta"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    qsizetype Length = 0;
    EXPECT_EQ(Query(Case.Order, Case.Filter, &Length), QString::fromLatin1(Case.Subjects));
    // The count of the folder sets the length, so a caller has to look at Used and must not take
    // the size for the number of matches.
    EXPECT_EQ(Length, 10) << "sized by the folder, filtered or not";
  }
}

TEST_F(EmailDBMessages, HeaderRowsCarryTheStoredFieldsAndAnEmptyFolderLeavesTheArray) {
  // Starts with three entries and a marked subject, so that clearing, resizing or overwriting the
  // array would each show.
  TEmailHeaderInfoArray Headers(3);
  Headers[0].Subject = QStringLiteral("kept");
  EXPECT_TRUE(thread->GetHeaders(inbox, 0, {}, Headers));
  EXPECT_EQ(Headers.size(), 3);
  EXPECT_EQ(Headers[0].Subject, QStringLiteral("kept"));
  TIntegerDynArray IDs{7};
  // Unlike GetHeaders, which answers true for the empty folder, GetMsgIDs answers false. Both
  // leave the caller's array untouched.
  EXPECT_FALSE(thread->GetMsgIDs(inbox, IDs));
  EXPECT_EQ(IDs, TIntegerDynArray{7});

  const int ID = Store(inbox, MakeEml(u"Report"_s, u"Bob Writer <bob@example.test>"_s,
                                      u"Mon, 02 Jan 2023 10:00:00 +0000"_s, u"text"_s,
                                      u"Ann <ann@example.test>, Cy <cy@example.test>"_s),
                       MSG_FLAG_FLAGGED, QStringLiteral("uid-7"));
  ASSERT_TRUE(thread->GetHeaders(inbox, 0, {}, Headers));
  // The three old entries are gone: once the folder has a message, the array is sized to it.
  ASSERT_EQ(Headers.size(), 1);
  EXPECT_EQ(Headers[0].ID, ID);
  // The sender is split into name and address, while the recipients stay one string as the header
  // gave them.
  EXPECT_EQ(Headers[0].From_name, QStringLiteral("Bob Writer"));
  EXPECT_EQ(Headers[0].From_address, QStringLiteral("bob@example.test"));
  EXPECT_EQ(Headers[0].Recipients, QStringLiteral("Ann <ann@example.test>, Cy <cy@example.test>"));
  EXPECT_EQ(Headers[0].UID, QStringLiteral("uid-7"));
  EXPECT_EQ(Headers[0].Flags, MSG_FLAG_FLAGGED);
  EXPECT_EQ(TDatabaseThread::DateTimeToDBText(Headers[0].Date), QStringLiteral("2023-01-02 10:00:00"));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT msg_date FROM messages;")), QStringLiteral("2023-01-02 10:00:00"));
  ASSERT_TRUE(thread->GetMsgIDs(inbox, IDs));
  // The 7 from before is replaced, not added to.
  EXPECT_EQ(IDs, TIntegerDynArray{ID});
}

TEST_F(EmailDBMessages, TheSeenBitLivesOnlyInTheReadColumn) {
  // Stored without the seen bit, so the message counts as unread.
  const int ID = Store(inbox, MakeEml(u"s"_s, u"a@example.test"_s, u"Mon, 02 Jan 2023 10:00:00 +0000"_s, u"t"_s),
                       MSG_FLAG_TEXT);
  int Unread = -1;
  ASSERT_TRUE(thread->UnReadCount(inbox, Unread));
  EXPECT_EQ(Unread, 1);

  // 0x22 is the seen bit 0x20 together with the flagged bit 0x02. The first goes to msg_read as 1,
  // the second stays in msg_flags as 2. The text flag given at the store is gone, so this call
  // replaces the word and does not add to it.
  ASSERT_TRUE(thread->SetMessageFlags(ID, 0x22));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT msg_flags || ' ' || msg_read FROM messages;")), QStringLiteral("2 1"));
  QString UID;
  int Folder = 0;
  int Flags = 0;
  bool HasMessage = false;
  ASSERT_TRUE(thread->GetMessageUID(ID, UID, Folder, Flags, HasMessage));
  // Reading puts the two columns together again: 2 from msg_flags and 0x20 for msg_read give 0x22.
  EXPECT_EQ(Flags, 0x22);
  EXPECT_EQ(Folder, inbox);
  EXPECT_TRUE(HasMessage);

  // Toggling the seen and flagged bits.
  TIntegerDynArray Selection{ID, 9999};
  // Both bits were set, so toggling 0x22 clears them: msg_flags goes from 2 to 0 and msg_read from
  // 1 to 0.
  ASSERT_TRUE(thread->ToggleMessageFlags(0x22, Selection));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT msg_flags || ' ' || msg_read FROM messages;")), QStringLiteral("0 0"));
  ASSERT_TRUE(thread->UnReadCount(inbox, Unread));
  EXPECT_EQ(Unread, 1);

  // Reading the UID of an unread message marks it read.
  ASSERT_TRUE(thread->GetMessageUID(ID, UID, Folder, Flags, HasMessage));
  // The flags are those from before the call. The answer is 0 although the row is already marked
  // read when the call returns, so a caller can still tell that the message was new.
  EXPECT_EQ(Flags, 0);
  EXPECT_EQ(CliValue(QStringLiteral("SELECT msg_read FROM messages;")), QStringLiteral("1"));
  EXPECT_FALSE(thread->GetMessageUID(9999, UID, Folder, Flags, HasMessage));
  // For an unknown id the folder is set to -1, which replaces the inbox id left from the call
  // before.
  EXPECT_EQ(Folder, -1);
}

TEST_F(EmailDBMessages, AnEqualMessageWithoutUIDIsStoredOnceMessagesWithUIDsAreNotCompared) {
  const QByteArray Text = MakeEml(u"Same"_s, u"a@example.test"_s, u"Mon, 02 Jan 2023 10:00:00 +0000"_s, u"t"_s);
  const auto Article = Model().FromText(Text);
  // Starts as true so that the first insert has to write false itself.
  bool Exists = true;
  ASSERT_TRUE(thread->InsertMessage(*Article, inbox, 0, 0, true, Exists));
  EXPECT_FALSE(Exists);
  // A duplicate is not a failure: the call answers true, and just Exists tells that no row was
  // added.
  ASSERT_TRUE(thread->InsertMessage(*Article, inbox, 0, 0, true, Exists));
  EXPECT_TRUE(Exists);
  const auto WithUID = Model().FromText(Text, u"1"_s);
  ASSERT_TRUE(thread->InsertMessage(*WithUID, inbox, 0, 0, true, Exists));
  EXPECT_FALSE(Exists);
  // One row without a UID and one with "1". The text is the same in both, but a message that
  // brings a UID is stored without that comparison.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT count(*) FROM messages;")), QStringLiteral("2"));
  EXPECT_FALSE(thread->InsertMessage(*Article, 0, 0, 0, true, Exists)) << "no folder";
  // The answer is the id of the folder that holds the message, or -1 when there is none, so it
  // must not be used as a plain truth value.
  EXPECT_EQ(thread->MessagesExists(account, u"1"_s), inbox);
  EXPECT_EQ(thread->MessagesExists(account, u"2"_s), -1);
  // An empty UID matches nothing, even though the first stored message has none.
  EXPECT_EQ(thread->MessagesExists(account, QString()), -1);
}

TEST_F(EmailDBMessages, TheStoredBlobOfARealMessageInflatesToItsOriginalBytes) {
  // The file has to be installed on the machine; without it the test fails and is not skipped.
  QFile Source(QStringLiteral("/usr/lib/python3.11/test/test_email/data/msg_02.txt"));
  ASSERT_TRUE(Source.open(QIODevice::ReadOnly)) << "libpython3.11-testsuite";
  const QByteArray Original = Source.readAll();
  const auto Article = Model().FromText(Original);
  ASSERT_TRUE(Article);
  bool Exists = false;
  // The 7 comes back from GetMessage below as the signature.
  ASSERT_TRUE(thread->InsertMessage(*Article, inbox, 0, 7, true, Exists));
  QTemporaryDir Dir;
  const QString Blob = Dir.filePath(QStringLiteral("blob.z"));
  // writefile is a function of the sqlite3 shell and writes the blob byte for byte, where printing
  // it would not keep the bytes. No WHERE is needed, as this is the sole message.
  Cli(QStringLiteral("SELECT writefile('%1', msg_datastream) FROM messages;").arg(Blob));
  // Python's zlib is the outside reader of the stream.
  const TToolResult Python =
      RunTool(QStringLiteral("/usr/bin/python3"),
              {QStringLiteral("-c"), QStringLiteral("import sys,zlib;sys.stdout.buffer.write(zlib.decompress("
                                                    "open(sys.argv[1],'rb').read()))"),
               Blob});
  ASSERT_TRUE(Python.finished);
  EXPECT_EQ(Python.output, Original);

  // And the thread reads it back into a message object.
  const auto Loaded = Model().NewArticle();
  int Signature = 0;
  ASSERT_TRUE(thread->GetMessage(CliValue(u"SELECT id FROM messages;"_s).toInt(), *Loaded, true, Signature));
  // The bytes are compared with the file itself, so a changed line ending or character set on the
  // way in or out would show.
  EXPECT_EQ(Loaded->Text, Original);
  EXPECT_EQ(Signature, 7);
  // Loading a message leaves it marked read, as reading its UID does.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT msg_read FROM messages;")), QStringLiteral("1"));
}

TEST_F(EmailDBMessages, TheArchiveFilesDatedMessagesIntoYearFoldersAndAnswersWhatMoved) {
  const int Archive = FolderOf(account, EMAIL_FOLDER_ARCHIVE);
  const int Old = Store(inbox, MakeEml(u"old"_s, u"a@x.test"_s, u"Fri, 01 Jul 2022 10:00:00 +0000"_s, u"t"_s));
  const int New = Store(inbox, MakeEml(u"new"_s, u"a@x.test"_s, u"Sun, 01 Jan 2023 10:00:00 +0000"_s, u"t"_s));
  // An empty date stands for a message that cannot be assigned to a year.
  const int Undated = Store(inbox, MakeEml(u"undated"_s, u"a@x.test"_s, QString(), u"t"_s));
  ASSERT_GT(Old, 0);
  ASSERT_GT(New, 0);
  ASSERT_GT(Undated, 0);
  TIntegerDynArray Selection{Old, New, Undated};
  // The selection goes in as the wanted ids and comes back as the moved ones: of three, Old and
  // New remain. A caller that needs the original list has to keep a copy.
  ASSERT_TRUE(thread->ArchiveMessages(account, 0, Selection));
  EXPECT_EQ(Selection, (TIntegerDynArray{Old, New})) << "the undated message did not move";
  // Looks at direct children of the archive only. The year folders did not exist before, so the
  // call made them and named them after the year of each message.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(f.fld_name || ':' || m.msg_subject) FROM messages m "
                                    "JOIN folders f ON f.id=m.msg_folderid WHERE f.fld_parentid=%1;")
                         .arg(Archive)),
            QStringLiteral("2022:old,2023:new"));
  EXPECT_EQ(thread->GetFolderID(Undated), inbox);

  // A second message of 2023 goes into the same year folder.
  const int Later = Store(inbox, MakeEml(u"later"_s, u"a@x.test"_s, u"Mon, 02 Jan 2023 10:00:00 +0000"_s, u"t"_s));
  TIntegerDynArray None;
  // With an empty list the single id is taken, and the list still answers what moved.
  ASSERT_TRUE(thread->ArchiveMessages(account, Later, None));
  EXPECT_EQ(None, TIntegerDynArray{Later});
  // Still two, 2022 and 2023: an existing year folder is found again and no twin is made.
  EXPECT_EQ(CliValue(QStringLiteral("SELECT count(*) FROM folders WHERE fld_parentid=%1;").arg(Archive)),
            QStringLiteral("2"));
  EXPECT_EQ(thread->GetFolderID(Later), thread->GetFolderID(New));

  // Move, trash and delete by id.
  TIntegerDynArray Empty;
  // The single id counts here too, because the list is empty.
  ASSERT_TRUE(thread->TrashMessage(Undated, Empty));
  EXPECT_EQ(thread->GetFolderID(Undated), FolderOf(account, EMAIL_FOLDER_TRASH));
  ASSERT_TRUE(thread->MoveMessage(Undated, inbox, Empty));
  EXPECT_EQ(thread->GetFolderID(Undated), inbox);
  TIntegerDynArray Both{Old, New};
  ASSERT_TRUE(thread->DeleteMessage(Both));
  // Two overloads are in use, one for a list of ids and one for a single id; between them they
  // remove all but "later".
  ASSERT_TRUE(thread->DeleteMessage(Undated));
  EXPECT_EQ(CliValue(QStringLiteral("SELECT group_concat(msg_subject) FROM messages;")), QStringLiteral("later"));
  // An empty list alone names nothing to delete and answers false, unlike the calls above that
  // have a single id beside it.
  EXPECT_FALSE(thread->DeleteMessage(Empty));
}
