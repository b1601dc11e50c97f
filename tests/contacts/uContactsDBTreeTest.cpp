// contacts.db as a file and its tree: the schema of a new file against the
// committed golden file, the root row named in the language of the moment, the
// status bits that decide what a save writes, the notices of removed cards that go
// out only once the save committed, the root date that tells of a save in between,
// and a single contact stored on its own.
#include <QFile>

#include "i18n/uTranslations.h"
#include "contacts/ContactsDBTestSupport.h"
#include "storage/messages/uMessageDBMessages.h"

namespace {

using ContactsDBTree = ContactsDBTest;

// A golden file that is missing reads as empty, so the comparison with the schema fails.
QByteArray Golden(const QString& aName) {
  QFile File(QStringLiteral(QUILL_TEST_DATA_DIR "/contacts/data/golden/") + aName);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// Folder and contact names of a tree, depth first, contacts before sub-folders.
QString Outline(const TContactFolder& aFolder) {
  // Each folder is written in brackets, with its cards first and then its sub-folders by
  // recursion. A Club with the card Cy and an empty Juniors gives "[Club Cy [Juniors]]".
  QString Result = QLatin1Char('[') + aFolder.Name();
  for (const auto& Contact : aFolder.Contacts()) Result += QLatin1Char(' ') + Contact->PreferredFullName();
  for (const auto& Folder : aFolder.SubFolders()) Result += QLatin1Char(' ') + Outline(*Folder);
  return Result + QLatin1Char(']');
}

}  // namespace

TEST_F(ContactsDBTree, ANewFileHasTheGoldenSchemaAndOneRootNamedInTheLanguageOfTheMoment) {
  EXPECT_EQ(owner.StatusOf(DM_STATUS_CONTACTSDB_READY), 1);
  EXPECT_EQ(owner.CountMessages(DB_CREATING_MSG), 4) << "dbversion and the three tables";
  // The thread object is gone before the command line tool reads the schema, so the comparison
  // sees what was left in the file.
  thread.reset();
  EXPECT_EQ(SQLiteCli(File(), QStringLiteral(".schema")), Golden(QStringLiteral("contacts.schema")));
  // The root has no folder above it, which is stored as -1. Its date is the noon of the fake
  // clock, written as text.
  EXPECT_EQ(Cli(QStringLiteral("SELECT cfld_folderid, cfld_name, cfld_date FROM folders;")),
            QStringLiteral("-1|Contacts|2023-03-15 12:00:00"));

  // The messages of the first start are dropped, so that the count below tells only about the
  // second one.
  owner.ClearMessages();
  GlobalTranslations().DefaultSpanishValues();
  const QString Spanish = GlobalTranslations().GetItem(329);
  // The start is not asserted here, because a failure would leave the test with the Spanish texts
  // still set for the tests after it. The result is kept and checked once English is back.
  const bool Started = Start();
  std::unique_ptr<TContactFolder> Root = Started ? Load() : nullptr;
  GlobalTranslations().DefaultEnglishValues();
  ASSERT_TRUE(Root);
  EXPECT_EQ(owner.CountMessages(DB_CREATING_MSG), 0);
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM folders;")), QStringLiteral("1")) << "a second start adds nothing";
  // If both languages used the same word, the next check would prove nothing.
  EXPECT_NE(Spanish, QStringLiteral("Contacts"));
  EXPECT_EQ(Root->Name(), Spanish) << "whatever the row holds";
  EXPECT_EQ(Root->ParentFolderID(), -1);
  EXPECT_DOUBLE_EQ(Root->Date(), TFakeClock::kNoon);
}

TEST_F(ContactsDBTree, TheStatusBitsDecideWhatASaveWrites) {
  std::unique_ptr<TContactFolder> Root = Load();
  ASSERT_TRUE(Root);
  ASSERT_TRUE(Root->AddFolder(QStringLiteral("Work"), -1));
  ASSERT_TRUE(Root->AddFolder(QStringLiteral("Club"), -1));
  TContactFolder& Work = *SubFolder(*Root, QStringLiteral("Work"));
  TContactFolder& Club = *SubFolder(*Root, QStringLiteral("Club"));
  ASSERT_TRUE(AddCard(Work, QStringLiteral("Ann"), {QStringLiteral("ann@example.test;PREF=2")}));
  ASSERT_TRUE(AddCard(Work, QStringLiteral("Bea"), {QStringLiteral("bea@example.test")}));
  ASSERT_TRUE(AddCard(Club, QStringLiteral("Cy")));
  ASSERT_TRUE(AddCard(Club, QStringLiteral("Dee")));
  ASSERT_TRUE(AddCard(Club, QStringLiteral("Eve")));
  ASSERT_TRUE(Club.AddFolder(QStringLiteral("Juniors"), -1));
  // This card is new and deleted at once. It has no row to remove and must not get one either.
  ASSERT_TRUE(AddCard(*Root, QStringLiteral("Never stored")));
  Card(*Root, QStringLiteral("Never stored"))->SetIsDeleted(true);
  ASSERT_EQ(Save(*Root), 1);
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(f.cfld_name || ':' || c.con_name, ' ') FROM contacts c "
                               "JOIN folders f ON f.id=c.con_folderid ORDER BY c.id;")),
            QStringLiteral("Work:Ann Work:Bea Club:Cy Club:Dee Club:Eve"))
      << "a new folder goes in before its new contacts, which get its id; new and deleted: nothing";
  // Bea's address carries no PREF and is stored with 101, one beyond the highest value a card may
  // give, so it ranks behind any address with a stated PREF.
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(cem_email || '/' || cem_preferred, ' ') FROM emails;")),
            QStringLiteral("ann@example.test/2 bea@example.test/101"));
  // The one deleted card was never stored, so there is nobody to tell about it.
  EXPECT_TRUE(Notices().isEmpty());

  // Loading replaces the whole tree, so the references Work and Club now point to destroyed
  // folders. From here on, folders are looked up again by name.
  Root = Load();
  ASSERT_TRUE(Root);
  // Work was added before Club, yet Club comes first after loading.
  EXPECT_EQ(Outline(*Root), QStringLiteral("[Contacts [Club Cy Dee Eve [Juniors]] [Work Ann Bea]]")) << "name order";
  // The club goes with its three stored contacts and its empty sub-folder.
  const QString ClubIds = Cli(QStringLiteral("SELECT group_concat(id, ' ') FROM (SELECT id FROM contacts WHERE "
                                             "con_name IN ('Cy','Dee','Eve') ORDER BY id DESC);"));
  // Only the folder gets the bit. Its cards and sub-folder are not marked, and the save has to
  // remove them along with it. The ids were read beforehand, since the rows are gone afterwards.
  SubFolder(*Root, QStringLiteral("Club"))->SetIsDeleted(true);
  ASSERT_EQ(Save(*Root), 1);
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(cfld_name, ' ') FROM folders;")), QStringLiteral("Contacts Work"));
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(con_name, ' ') FROM contacts;")), QStringLiteral("Ann Bea"));
  // The addresses left are those of Ann and Bea.
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM emails;")), QStringLiteral("2"));
  QStringList Told;
  for (const int ContactID : Notices()) Told << QString::number(ContactID);
  EXPECT_EQ(Told.join(QLatin1Char(' ')), ClubIds) << "one notice a contact, from the last to the first";
  // One entry for each of the three notices: at the time it arrived, the change was already
  // visible in the file.
  EXPECT_EQ(CommittedAtNotices(), QList<bool>(3, true)) << "each sent once the save committed";
}

TEST_F(ContactsDBTree, AStoredContactMovedWithoutTheModifiedBitIsNotWritten) {
  std::unique_ptr<TContactFolder> Root = Load();
  ASSERT_TRUE(Root);
  ASSERT_TRUE(Root->AddFolder(QStringLiteral("A"), -1));
  ASSERT_TRUE(Root->AddFolder(QStringLiteral("B"), -1));
  // Two cards take the same way from A to B. They differ only in the modified bit, so the bit
  // alone can explain a different outcome.
  ASSERT_TRUE(AddCard(*SubFolder(*Root, QStringLiteral("A")), QStringLiteral("Moved quietly")));
  ASSERT_TRUE(AddCard(*SubFolder(*Root, QStringLiteral("A")), QStringLiteral("Moved marked")));
  ASSERT_EQ(Save(*Root), 1);
  Root = Load();
  ASSERT_TRUE(Root);
  TContactFolder& A = *SubFolder(*Root, QStringLiteral("A"));
  TContactFolder& B = *SubFolder(*Root, QStringLiteral("B"));
  // The card is handed to B first, and the emptied entry is then dropped from A. Taking from the
  // back keeps the remaining entries where they are.
  while (!A.Contacts().empty()) {
    B.Contacts().push_back(std::move(A.Contacts().back()));
    A.Contacts().pop_back();
  }
  Card(B, QStringLiteral("Moved marked"))->SetIsModified(true);
  ASSERT_EQ(Save(*Root), 1);
  // The unmarked card stays with A in the file although the tree had it in B. A move therefore has
  // to set the modified bit to last.
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(Row, ' ') FROM (SELECT c.con_name || ':' || f.cfld_name AS Row "
                               "FROM contacts c JOIN folders f ON f.id=c.con_folderid ORDER BY c.con_name);")),
            QStringLiteral("Moved marked:B Moved quietly:A"));
}

TEST_F(ContactsDBTree, ASaveThatRollsBackChangesNothingAndTellsNothing) {
  std::unique_ptr<TContactFolder> Root = Load();
  ASSERT_TRUE(Root);
  ASSERT_TRUE(AddCard(*Root, QStringLiteral("Kept")));
  ASSERT_EQ(Save(*Root), 1);
  Root = Load();
  ASSERT_TRUE(Root);
  // The root row refuses this one save.
  Cli(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON folders WHEN NEW.cfld_name='Refused' "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
  // One save carries two changes, the name that the trigger refuses and the deletion of a card.
  // The failure of the first has to undo the second as well.
  Root->SetName(QStringLiteral("Refused"));
  Card(*Root, QStringLiteral("Kept"))->SetIsDeleted(true);
  EXPECT_EQ(Save(*Root), 0);
  EXPECT_EQ(Cli(QStringLiteral("SELECT con_name FROM contacts;")), QStringLiteral("Kept"));
  EXPECT_TRUE(Notices().isEmpty()) << "the card still exists";
}

TEST_F(ContactsDBTree, TheRootDateTellsWhetherAnotherWindowSavedInBetween) {
  std::unique_ptr<TContactFolder> Root = Load();
  ASSERT_TRUE(Root);
  // The thread is given the date this tree was loaded with. The request answers 1 as long as the
  // root in the file still has it.
  thread->SetFolderDate(Root->Date());
  EXPECT_EQ(Request(CONTACTSDB_CHECK_ROOT_DATE_MSG), 1);

  // Another window saves a minute later.
  Root->SetDate(Root->Date() + 60 * TFakeClock::kSecond);
  // The root is marked as changed so that its new date is written with the save.
  Root->SetIsModified(true);
  ASSERT_EQ(Save(*Root), 1);
  // The thread still holds the date from before the save, which no longer matches.
  EXPECT_EQ(Request(CONTACTSDB_CHECK_ROOT_DATE_MSG), 0);

  Cli(QStringLiteral("UPDATE folders SET cfld_date='' WHERE cfld_folderid=-1;"));
  // The given date and the empty stored one both amount to 0, yet the answer is no: 0 does not
  // count as a date that agrees.
  thread->SetFolderDate(0);
  EXPECT_EQ(Request(CONTACTSDB_CHECK_ROOT_DATE_MSG), 0) << "a stored date of 0";
  Cli(QStringLiteral("DELETE FROM folders;"));
  EXPECT_EQ(Request(CONTACTSDB_CHECK_ROOT_DATE_MSG), 0) << "no root";
}

TEST_F(ContactsDBTree, ASingleContactIsAlwaysInsertedAsANewRow) {
  // This folder was never loaded from the file. It only serves to build a card.
  TContactFolder Scratch;
  ASSERT_TRUE(AddCard(Scratch, QStringLiteral("Solo"), {QStringLiteral("solo@example.test;PREF=1")}));
  TVCard& Solo = *Scratch.Contacts().back();
  // The id and the old bit make the card look like one already stored as row 77. The row found
  // below has the id 1, so both are ignored.
  Solo.SetID(77);
  Solo.SetIsOld(true);
  EXPECT_EQ(Request(CONTACTSDB_SAVE_CONTACT_MSG, 5), 0) << "nothing handed over";
  ASSERT_TRUE(thread->CopyContact(Solo));
  // The request's number is the id of the folder that the contact goes into, here the root.
  const int RootID = Cli(QStringLiteral("SELECT id FROM folders;")).toInt();
  EXPECT_EQ(Request(CONTACTSDB_SAVE_CONTACT_MSG, RootID), 1);
  EXPECT_EQ(Cli(QStringLiteral("SELECT c.id, c.con_folderid, c.con_name, e.cem_email, e.cem_preferred FROM contacts c "
                               "JOIN emails e ON e.cem_contactid=c.id;")),
            QStringLiteral("1|%1|Solo|solo@example.test|1").arg(RootID));
  EXPECT_EQ(Request(CONTACTSDB_SAVE_CONTACT_MSG, RootID), 0) << "the handed-over contact went with the save";
}

TEST_F(ContactsDBTree, AfterAFailedCheckTheTreeRequestsFailButTheExportWorks) {
  thread->SetStatus(THREAD_STATUS_ERROR);  // what a failed integrity check leaves
  EXPECT_EQ(Request(CONTACTSDB_SELECT_ALL_MSG), 0);
  // An empty tree is enough here, since the save is expected to fail whatever it contains.
  TContactFolder Root;
  EXPECT_EQ(Save(Root), 0);
  EXPECT_EQ(Request(CONTACTSDB_CHECK_ROOT_DATE_MSG), 0);
  EXPECT_EQ(Request(CONTACTSDB_GET_FULLNAME_MSG, 1), 0);
  ASSERT_TRUE(thread->CopySearchStr(QStringLiteral("ann")));
  // The search answers even in the error state, unlike the requests above it.
  EXPECT_EQ(Request(CONTACTSDB_SEARCH_AC_MSG), 1) << "finds nothing, and says so";
  // None of the requests, failed or answered, may put the thread back to idle.
  EXPECT_EQ(thread->Status(), THREAD_STATUS_ERROR);
}
