// contacts.db look-ups and files: the contact of an address and its photo, a name
// or card by id handed out only for the id asked, the address suggestions (a stale
// one refused), the completion of recipient lists, the export numbered around the
// files already there, and the import into a new folder through the real contact
// model, pictures included.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>
#include <vector>

#include "contacts/ContactsDBTestSupport.h"
#include "contacts/uVCardPropertyPhoto.h"
#include "storage/messages/uMessageDBMessages.h"

namespace {

// The data directory macro has to be a string literal, because it is joined with the path at
// compile time. The closing slash lets file names be appended as they are.
const QString kDataDir = QStringLiteral(QUILL_TEST_DATA_DIR "/contacts/data/");

// The base fixture brings the database thread and the helpers Load, Save, Request and Cli. This
// class adds what the look-up tests repeat: filling the file, finding an id, and asking for
// suggestions in one call.
class ContactsDBLookups : public ContactsDBTest {
 protected:
  // Stores the cards in the root folder.
  void StoreCards(const std::vector<std::pair<QString, QStringList>>& aCards) {
    // A failed ASSERT returns only from this helper, not from the test that called it, so the test
    // runs on with an incomplete file and reports further failures of its own.
    std::unique_ptr<TContactFolder> Root = Load();
    ASSERT_TRUE(Root);
    // The cards are added to the tree in memory. The single Save below writes them all.
    for (const auto& [Name, Emails] : aCards) ASSERT_TRUE(AddCard(*Root, Name, Emails));
    ASSERT_EQ(Save(*Root), 1);
  }
  // The id is read from the file itself, not from the tree. The name goes into the SQL text
  // unescaped, so it must not hold an apostrophe. Output that is not one plain number becomes 0.
  int ContactID(const QString& aName) {
    return Cli(QStringLiteral("SELECT id FROM contacts WHERE con_name='%1';").arg(aName)).toInt();
  }
  // The suggestions for the text; "refused" when the copy is refused.
  QString Suggest(const QString& aText, bool aByAddress) {
    // The text must be handed over before the search is requested, and the request is skipped if
    // that fails. The flag travels as the request's number: 1 searches the addresses, 0 the names.
    if (!thread->CopySearchStr(aText) || Request(CONTACTSDB_SEARCH_AC_MSG, aByAddress ? 1 : 0) != 1)
      return QStringLiteral("failed");
    QStringList Names;
    QStringList Emails;
    // The text goes along once more, because the thread hands its answer out only for the text it
    // searched. The structure holds pointers to the two lists, which must therefore outlive it.
    TContactACData Data{aText, &Names, &Emails};
    if (!thread->CopyToACData(Data)) return QStringLiteral("refused");
    QStringList Rows;
    // Names and addresses are parallel lists, one pair a suggestion. Emails.value gives an empty
    // string beyond the end of its list, so a contact without an address shows up as "ANNE/".
    for (qsizetype I = 0; I < Names.size(); ++I) Rows << Names[I] + QLatin1Char('/') + Emails.value(I);
    // Sorting makes the expected text independent of the order of the suggestions.
    Rows.sort();
    return Rows.join(QLatin1Char(' '));
  }
  // A file that cannot be opened reads as empty, so a comparison with expected contents fails
  // instead of the test breaking off.
  static QByteArray Read(const QString& aPath) {
    QFile File(aPath);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }
};

}  // namespace

TEST_F(ContactsDBLookups, AnAddressFindsItsContactInItsExactCaseOnly) {
  StoreCards({{QStringLiteral("Ann"), {QStringLiteral("Ann@Example.test")}}});
  EXPECT_EQ(thread->SearchEmail(QStringLiteral("Ann@Example.test")), ContactID(QStringLiteral("Ann")));
  // Only the letter case differs from the stored address, and that is enough for a miss, which is
  // reported as -1.
  EXPECT_EQ(thread->SearchEmail(QStringLiteral("ann@example.test")), -1);
  QByteArray Picture;
  EXPECT_FALSE(thread->SearchContactPhoto(QStringLiteral("Ann@Example.test"), Picture)) << "no photo stored";
}

TEST_F(ContactsDBLookups, ANameOrCardIsHandedOutOnlyForTheIdAsked) {
  StoreCards({{QStringLiteral("Ann"), {}}, {QStringLiteral("Bob"), {}}});
  // The marker text shows whether a refused copy wrote to its output all the same.
  QString Text = QStringLiteral("unchanged");
  EXPECT_FALSE(thread->CopyFullName(ContactID(QStringLiteral("Ann")), Text));
  EXPECT_TRUE(thread->CopyFullName(0, Text)) << "right after the start both ids are 0";
  // The accepted copy for id 0 may have changed the text, so the marker is set again before the
  // next refusal is checked.
  Text = QStringLiteral("unchanged");

  // The request makes the thread look the name up and remember it together with its id.
  // CopyFullName then only compares ids, so Bob is refused although he is stored.
  EXPECT_EQ(Request(CONTACTSDB_GET_FULLNAME_MSG, ContactID(QStringLiteral("Ann"))), 1);
  EXPECT_FALSE(thread->CopyFullName(ContactID(QStringLiteral("Bob")), Text));
  EXPECT_EQ(Text, QStringLiteral("unchanged"));
  ASSERT_TRUE(thread->CopyFullName(ContactID(QStringLiteral("Ann")), Text));
  EXPECT_EQ(Text, QStringLiteral("Ann"));
  // No card has the id 999. The failed request must not disturb Ann's name, which was fetched
  // before it.
  EXPECT_EQ(Request(CONTACTSDB_GET_FULLNAME_MSG, 999), 0);
  EXPECT_TRUE(thread->CopyFullName(ContactID(QStringLiteral("Ann")), Text)) << "a miss keeps the last result";

  EXPECT_EQ(Request(CONTACTSDB_GET_VCARD_MSG, ContactID(QStringLiteral("Bob"))), 1);
  // Ann's name is still held at this point, but the card is Bob's: the id kept for the name does
  // not open the card.
  EXPECT_FALSE(thread->CopyVCard(ContactID(QStringLiteral("Ann")), Text));
  ASSERT_TRUE(thread->CopyVCard(ContactID(QStringLiteral("Bob")), Text));
  EXPECT_EQ(Text, QStringLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Bob\r\nEND:VCARD\r\n"));
}

TEST_F(ContactsDBLookups, SuggestionsMatchAsciiLettersInAnyCaseAndAStaleOneIsRefused) {
  // The cards differ in where "ann" occurs: inside the name Joanna, in capitals in ANNE, and in
  // the domain of Bob's address. Joanna has two addresses, of which only one contains it.
  StoreCards({{QStringLiteral("Joanna"), {QStringLiteral("jo@example.test"), QStringLiteral("joanna@work.test")}},
              {QStringLiteral("ANNE"), {}},
              {QStringLiteral("Émile"), {QStringLiteral("emile@example.test")}},
              {QStringLiteral("Bob"), {QStringLiteral("bob@annex.test")}}});
  EXPECT_EQ(Suggest(QStringLiteral("ann"), false),
            QStringLiteral("ANNE/ Joanna/jo@example.test Joanna/joanna@work.test"));
  // A match by address gives only the matching addresses. Joanna's other one is left out, and so
  // is ANNE, who has none.
  EXPECT_EQ(Suggest(QStringLiteral("ann"), true), QStringLiteral("Bob/bob@annex.test Joanna/joanna@work.test"));
  EXPECT_EQ(Suggest(QStringLiteral("émile"), false), QString()) << "no case folding beyond ASCII";
  EXPECT_EQ(Suggest(QStringLiteral("   "), false), QString()) << "blanks only: no query, still an answer";

  // The user typed on while the search ran: its answer is not for the text now held.
  ASSERT_TRUE(thread->CopySearchStr(QStringLiteral("jo")));
  ASSERT_EQ(Request(CONTACTSDB_SEARCH_AC_MSG), 1);
  QStringList Names;
  QStringList Emails;
  // Joanna would match "joa" as well. The copy is refused because the texts differ, whatever the
  // result would have been.
  TContactACData Later{QStringLiteral("joa"), &Names, &Emails};
  EXPECT_FALSE(thread->CopyToACData(Later));
  EXPECT_TRUE(Names.isEmpty());
}

TEST_F(ContactsDBLookups, RecipientsWithOnlyANameOrOnlyAnAddressAreCompleted) {
  // The first Bob has the higher PREF number, so taking the first card found would give bob2 and
  // fail. Dee's two addresses share one PREF, which leaves their order in the card to decide.
  StoreCards({{QStringLiteral("Bob"), {QStringLiteral("bob2@example.test;PREF=2")}},
              {QStringLiteral("Bob"), {QStringLiteral("bob1@example.test;PREF=1")}},
              {QStringLiteral("Cy"), {QStringLiteral("cy@example.test")}},
              {QStringLiteral("Dee"), {QStringLiteral("dee1@example.test;PREF=2"), QStringLiteral("dee2@example.test;PREF=2")}}});
  TEmailHeaderLbxItemArray Array;
  // An empty list is refused in both directions: there is none to fetch yet, and none is accepted.
  EXPECT_FALSE(thread->CopyToAddressArray(Array)) << "nothing handed over yet";
  EXPECT_FALSE(thread->CopyFromAddressArray(Array));
  // Each entry holds its item type, address and name, in this order. The five cover a name alone,
  // an address alone, both, an address of blanks only, and a name whose card has equal PREFs.
  Array = {{1, QString(), QStringLiteral("Bob")},
           {2, QStringLiteral("cy@example.test"), QString()},
           {3, QStringLiteral("x@example.test"), QStringLiteral("Somebody")},
           {1, QStringLiteral("  "), QString()},
           {1, QString(), QStringLiteral("Dee")}};
  ASSERT_TRUE(thread->CopyFromAddressArray(Array));
  ASSERT_EQ(Request(CONTACTSDB_UPDATE_ADDRESSES_MSG), 1);
  // The answer goes into a second array, so that the checks cannot pass on values still standing
  // in the input.
  TEmailHeaderLbxItemArray Completed;
  ASSERT_TRUE(thread->CopyToAddressArray(Completed));
  // The checks below go by index, so the list has to come back with its length and order
  // unchanged.
  ASSERT_EQ(Completed.size(), 5);
  EXPECT_EQ(Completed[0].eMail, QStringLiteral("bob1@example.test")) << "the lowest PREF of every Bob";
  EXPECT_EQ(Completed[1].Name, QStringLiteral("Cy"));
  EXPECT_EQ(Completed[2].Name, QStringLiteral("Somebody")) << "both given: left alone";
  EXPECT_EQ(Completed[3].eMail, QStringLiteral("  ")) << "neither: left alone";
  EXPECT_EQ(Completed[3].ItemType, 1);
  EXPECT_EQ(Completed[4].eMail, QStringLiteral("dee1@example.test")) << "equal PREFs: the card's first";
}

TEST_F(ContactsDBLookups, TheExportNumbersAroundTheFilesAlreadyThere) {
  StoreCards({{QStringLiteral("Ann"), {QStringLiteral("ann@example.test")}},
              {QStringLiteral("Bob"), {}},
              {QStringLiteral("Cy"), {}}});
  QTemporaryDir Out;
  ASSERT_TRUE(Out.isValid());
  // The gap between the two files matters: the three cards have to take 2, then skip 3 and take 4
  // and 5.
  for (const char* Name : {"1.vcf", "3.vcf"}) {
    QFile Existing(Out.filePath(QLatin1String(Name)));
    ASSERT_TRUE(Existing.open(QIODevice::WriteOnly));
    Existing.write("kept");
  }
  thread->SetWorkDir(Out.path());
  EXPECT_EQ(Request(CONTACTSDB_EXPORT_MSG, 1), 1);
  // Sorting by name fixes the order of the listing. All five names together show that no card was
  // lost and no other number was used.
  EXPECT_EQ(QDir(Out.path()).entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name),
            (QStringList{QStringLiteral("1.vcf"), QStringLiteral("2.vcf"), QStringLiteral("3.vcf"),
                         QStringLiteral("4.vcf"), QStringLiteral("5.vcf")}));
  EXPECT_EQ(Read(Out.filePath(QStringLiteral("1.vcf"))), QByteArray("kept"));
  // The file starts with the three bytes of the UTF-8 byte order mark. The literal is split after
  // them because a hex escape takes in every hex digit that follows, and the B and E of BEGIN are
  // such digits.
  EXPECT_EQ(Read(Out.filePath(QStringLiteral("2.vcf"))),
            QByteArray("\xEF\xBB\xBF"
                       "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann\r\nEMAIL:ann@example.test\r\nEND:VCARD\r\n"));
  // Three bytes are skipped for the byte order mark, and the next eleven are the length of
  // BEGIN:VCARD.
  EXPECT_EQ(Read(Out.filePath(QStringLiteral("5.vcf"))).mid(3, 11), QByteArray("BEGIN:VCARD"));

  thread->SetWorkDir(Out.filePath(QStringLiteral("missing")));
  EXPECT_EQ(Request(CONTACTSDB_EXPORT_MSG, 1), 0);
}

TEST_F(ContactsDBLookups, AnImportMakesANewFolderEachTimeAndKeepsPicturesWithinTheLimits) {
  // The import works through a whole directory, so the chosen corpus files are copied into one of
  // their own. Only the bare file name is used for the copy, as there is no "corpus" folder below
  // the temporary one.
  QTemporaryDir In;
  ASSERT_TRUE(In.isValid());
  for (const char* Name : {"corpus/own-rfc6350.vcf", "corpus/khard-40.vcf", "corpus/abook-export.vcf"})
    ASSERT_TRUE(QFile::copy(kDataDir + QLatin1String(Name), In.filePath(QFileInfo(QLatin1String(Name)).fileName())));
  // A picture beyond the card's limit for inline pictures stays text.
  {
    // Both files are closed at the end of this block, which puts their contents on disk before the
    // import opens them.
    QFile Big(In.filePath(QStringLiteral("big.vcf")));
    ASSERT_TRUE(Big.open(QIODevice::WriteOnly));
    Big.write("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Big Picture\r\nPHOTO:data:image/png;base64,");
    // Folded, as a line of a card may not be that long.
    for (qsizetype Written = 0; Written <= kVCardMaxInlinePictureChars; Written += 1000)
      Big.write(QByteArray(1000, 'A') + "\r\n ");
    // The last round of the loop ended with a line break and a blank, so this text continues the
    // folded line. The loop also runs when the count equals the limit, so the picture exceeds it:
    // a limit of 3000 would give four rounds and 4000 characters.
    Big.write("AAAA\r\nEND:VCARD\r\n");
    // The contents form a card, so only the file's extension can keep it out of the import.
    QFile Ignored(In.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(Ignored.open(QIODevice::WriteOnly));
    Ignored.write("BEGIN:VCARD\r\nFN:Not a vcf file\r\nEND:VCARD\r\n");
  }
  thread->SetWorkDir(In.path());
  // The same directory is imported three times, so the second and third run find the folder name
  // already taken and need a number behind it.
  for (int Run = 0; Run < 3; ++Run) ASSERT_EQ(Request(CONTACTSDB_IMPORT_MSG), 1);
  // The root has the parent -1, so the condition leaves only the imported folders.
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(cfld_name, '|') FROM folders WHERE cfld_folderid>0 ORDER BY id;")),
            QStringLiteral("Imported contacts|Imported contacts (1)|Imported contacts (2)"));
  const int First = Cli(QStringLiteral("SELECT id FROM folders WHERE cfld_name='Imported contacts';")).toInt();
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM contacts WHERE con_folderid=%1;").arg(First)),
            QStringLiteral("9")) << "4 + 1 + 3 cards of the corpus and the big one";
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM contacts WHERE con_name='Not a vcf file';")), QStringLiteral("0"));
  // The first column tells that no photo was stored, the second that the picture is still in the
  // text of the card.
  EXPECT_EQ(Cli(QStringLiteral("SELECT con_photo IS NULL, instr(con_vcard, 'data:image/png;base64,AAAA') > 0 FROM "
                               "contacts WHERE con_name='Big Picture' AND con_folderid=%1;")
                    .arg(First)),
            QStringLiteral("1|1"));
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM contacts WHERE con_folderid=%1 AND con_photo IS NOT NULL;")
                    .arg(First)),
            QStringLiteral("1")) << "the data: picture of the 4.0 examples, decoded and kept as BMP";
  // 42 4D are the letters BM, with which a BMP file starts.
  EXPECT_EQ(Cli(QStringLiteral("SELECT hex(substr(con_photo, 1, 2)) FROM contacts WHERE con_photo IS NOT NULL "
                               "LIMIT 1;")),
            QStringLiteral("424D"));

  // The stored photo comes back for the contact's address, and the cards go out again.
  const QString Address = Cli(QStringLiteral("SELECT e.cem_email FROM emails e JOIN contacts c ON "
                                             "c.id=e.cem_contactid WHERE c.con_photo IS NOT NULL LIMIT 1;"));
  QByteArray Stored;
  // The contact with the photo is chosen by its photo alone. The look-up by address can be checked
  // only if it has an address.
  if (!Address.isEmpty()) {
    EXPECT_TRUE(thread->SearchContactPhoto(Address, Stored));
    gfx::TImageData Picture;
    // Decoding shows that the bytes handed out form a whole picture, which the two letters checked
    // above cannot.
    ASSERT_TRUE(gfx::DecodeImage(Stored, Picture));
    EXPECT_GT(Picture.Width, 0);
  }
  QTemporaryDir Out;
  ASSERT_TRUE(Out.isValid());
  thread->SetWorkDir(Out.path());
  ASSERT_EQ(Request(CONTACTSDB_EXPORT_MSG, 1), 1);
  // Three imports of nine cards each give 27 files, as the root itself holds no cards.
  EXPECT_EQ(QDir(Out.path()).entryList({QStringLiteral("*.vcf")}, QDir::Files).size(), 27);
  TContactModelAccess Model;
  std::vector<TStoredContact> Back;
  ASSERT_TRUE(Model.ReadVCardFile(Out.filePath(QStringLiteral("1.vcf")), Back));
  ASSERT_EQ(Back.size(), 1u);
  // The directory was empty, so the contact with id 1 went into 1.vcf. The text read back ends
  // with a line break that the stored column does not have, hence the one appended here.
  EXPECT_EQ(Back[0].VCard, Cli(QStringLiteral("SELECT con_vcard FROM contacts WHERE id=1;")) + QStringLiteral("\r\n"))
      << "the stored text, line for line";

  thread->SetWorkDir(In.filePath(QStringLiteral("missing")));
  EXPECT_EQ(Request(CONTACTSDB_IMPORT_MSG), 0);
}

TEST_F(ContactsDBLookups, CallersOnOtherThreadsShareTheFileWithTheThreadsOwnRequests) {
  StoreCards({{QStringLiteral("Joanna"), {QStringLiteral("jo@example.test")}}});
  // Two threads count into this variable at the same time, so it has to be atomic.
  std::atomic<int> Found{0};
  std::vector<std::thread> Callers;
  for (int Caller = 0; Caller < 2; ++Caller) {
    // The lambda captures the test's local variables by reference, so the threads must be joined
    // before the test returns.
    Callers.emplace_back([&] {
      for (int Round = 0; Round < 20; ++Round) {
        if (thread->SearchEmail(QStringLiteral("jo@example.test")) > 0) ++Found;
        QString Name;
        // These two results do not matter. The calls are there to touch the thread's shared name
        // and search text while its own requests run.
        static_cast<void>(thread->CopyFullName(0, Name));
        static_cast<void>(thread->CopySearchStr(QStringLiteral("jo")));
      }
    });
  }
  for (int Round = 0; Round < 10; ++Round) {
    // EXPECT is used in this loop because a failed ASSERT would return before the joins, and
    // destroying a running std::thread ends the whole program.
    EXPECT_EQ(Request(CONTACTSDB_SEARCH_AC_MSG), 1);
    std::unique_ptr<TContactFolder> Root = Load();
    EXPECT_TRUE(Root);
  }
  for (std::thread& Caller : Callers) Caller.join();
  // Two callers with twenty rounds each give 40, so not one look-up may have failed while the file
  // was in use.
  EXPECT_EQ(Found.load(), 40);
  EXPECT_EQ(thread->Status(), THREAD_STATUS_IDLE);
}
