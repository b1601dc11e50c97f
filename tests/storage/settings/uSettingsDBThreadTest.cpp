/*
 * Runs the settings thread against a real settings.db in a temporary folder and checks what it
 * stores, reports and hands over. In the usual path a test starts the thread, gives it data
 * through the owner object or a CopyFrom call, posts a message and waits for the reply that
 * arrives at a window. The file itself is then read with the SQLite command line, after the thread
 * was stopped or has answered its last request, so that the reading does not disturb a write.
 * Other tests call the thread's methods directly, without its message loop, or start a second
 * process that opens the same file. The interface translations and the start-up flags are shared
 * by the whole process, so they are put back after use.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "foundation/uFileNames.h"
#include "foundation/uStartUpFlags.h"
#include "platform/win/SpecialFolders.h"
#include "platform/win/Messages.h"
#include "storage/settings/SettingsTestSupport.h"
#include "storage/settings/uDefaultAdBlockHosts.h"
#include "support/FakeClock.h"
#include "support/ReplyWindow.h"
#include "support/TestChild.h"
#include "support/TestSystemFolders.h"

namespace {
// Windows language ids: primary language in the low 10 bits, sub-language above.
constexpr int kLangSpanishMexico = 10 | (2 << 10);
// Works out as 7 + 1024 = 1031, and the Mexican id as 10 + 2048 = 2058. The two parts are compared
// with lang_code and lang_subcode in the languages table: 1031 fits a row with 7 and 1 exactly,
// while 2058 shares just the primary language with the built-in Spanish row, which has 10 and 0.
constexpr int kLangGerman = 7 | (1 << 10);

// Gives each test its own data folder, owner, reply window and clock. The thread member stays null
// until Start, and again after Restart, so Post and calls through it need a started thread.
class SettingsDB : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.Valid()); }
  void TearDown() override {
    // The thread has to go first. It holds pointers to the owner and a function from the clock,
    // and it replies to the window; clock and window are declared after it, so the members' own
    // destruction order would remove them while it still runs.
    thread.reset();
    // The translations outlive the test. Without this reset, a test that ended in Spanish would
    // pass its texts and language name on to the next one.
    GlobalTranslations().DefaultEnglishValues();
    GlobalTranslations().SetLangName(QString());
  }
  // Starts the thread and waits for its start-up report; true when it succeeded.
  bool Start(int aUILanguage = 0) {
    // One test object plays all four partners of the thread, so whatever the thread reports or
    // hands over can be read in one place.
    thread = CreateDatabaseThread<TSettingsDBThread>(&owner(), &owner(), &owner(), &owner());
    // Set before Start, because the start-up load already picks the interface language. The
    // default 0 fits no stored language and so leads to English. The value is captured by copy
    // since the function outlives this call.
    thread->SetUILanguage([aUILanguage] { return aUILanguage; });
    thread->SetClock(clock.Function());
    thread->Start();
    // StatusOf gives -1 as long as nothing was reported, so the wait ends on a failure as well as
    // on a success. If no report comes within 30 seconds, the comparison below gives false too.
    win::RunUntil([&] { return owner().StatusOf(DM_STATUS_SETTINGSDB_READY) >= 0; }, 30000);
    return owner().StatusOf(DM_STATUS_SETTINGSDB_READY) == 1;
  }
  // Stops the thread; a new owner sees the next start.
  void Restart() {
    // The thread must be gone before the owner it points to is replaced. The new owner has no
    // status and no counted messages, so the next Start cannot mistake an old report for its own.
    // Values set on the old owner, such as uiLangID, are lost and must be set again.
    thread.reset();
    ownerObject = std::make_unique<TTestSettingsOwner>();
  }
  // The window handle travels as the first parameter and tells the thread where to reply. The
  // second carries a window's form id or a language id, depending on the message. A failed
  // assertion leaves just this helper, not the calling test.
  void Post(win::UINT aMsg, win::LPARAM aLParam = 0) {
    ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), aMsg, window.Handle(), aLParam));
  }
  // Uses a connection of its own, outside the thread. Each row comes back as a line ending in a
  // newline, with its columns separated by a bar.
  QByteArray Cli(const QString& aSQL) { return SQLiteCli(folder.DatabaseFile(), aSQL); }
  // For statements that print nothing; a query that returns rows would fail here. The tests call
  // it while no thread is running.
  void Fixture(const QString& aSQL) { ASSERT_TRUE(Cli(aSQL).isEmpty()); }

  // Declared first and so destroyed last, after everything that may still use files in it.
  TSettingsTestFolder folder;
  std::unique_ptr<TTestSettingsOwner> ownerObject = std::make_unique<TTestSettingsOwner>();
  TTestSettingsOwner& owner() { return *ownerObject; }
  std::unique_ptr<TSettingsDBThread> thread;
  TReplyWindow window;
  TFakeClock clock;
};

// Compared character for character with the output of .schema, so the spacing and the order of the
// statements count. A change to a table has to be made here in exactly the text the thread
// executes.
const char* const kSchema =
    "CREATE TABLE dbversion (id INTEGER PRIMARY KEY,dbv_major INTEGER,dbv_minor INTEGER,dbv_build INTEGER);\n"
    "CREATE TABLE languages (id INTEGER PRIMARY KEY,lang_name TEXT,lang_code INTEGER,lang_subcode INTEGER);\n"
    "CREATE TABLE adblock (id INTEGER PRIMARY KEY,adblck_host TEXT);\n"
    "CREATE TABLE cookieallow (id INTEGER PRIMARY KEY,cookiealw_host TEXT);\n"
    "CREATE TABLE startuppages (id INTEGER PRIMARY KEY,stup_url TEXT);\n"
    "CREATE TABLE useragent (id INTEGER PRIMARY KEY,ua_domain TEXT,ua_type INTEGER,ua_text TEXT);\n"
    "CREATE TABLE mime (id INTEGER PRIMARY KEY,mime_type INTEGER,mime_typestr TEXT,mime_subtype INTEGER,"
    "mime_subtypestr TEXT,mime_action INTEGER);\n"
    "CREATE TABLE protocols (id INTEGER PRIMARY KEY,prot_scheme INTEGER,prot_path TEXT,prot_schemestr TEXT,"
    "prot_action INTEGER);\n"
    "CREATE TABLE tabs (id INTEGER PRIMARY KEY,tabs_type INTEGER,tabs_url TEXT,tabs_index INTEGER,"
    "tabs_color INTEGER,tabs_formid INTEGER);\n"
    "CREATE TABLE translations (id INTEGER PRIMARY KEY,trans_lang_id INTEGER,trans_field INTEGER,trans_text TEXT);\n"
    "CREATE INDEX translations_idx ON translations (trans_lang_id);\n"
    "CREATE TRIGGER languages_bef_del BEFORE DELETE ON languages FOR EACH ROW BEGIN DELETE FROM translations WHERE "
    "(trans_lang_id=OLD.id); END;\n";
}  // namespace

TEST_F(SettingsDB, ANewFileHasTheSchemaTheDefaultsAndTheStamp) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(thread->Status(), THREAD_STATUS_IDLE);
  EXPECT_EQ(thread->ThreadsInfo(), QStringLiteral("SettingsDB (%1) - Status: 'IDLE'").arg(thread->ThreadID()));
  // One message for each of the ten tables in kSchema. The index and the trigger add none, and a
  // new file needs no upgrade.
  EXPECT_EQ(owner().CountMessages(DB_CREATING_MSG), 10);
  EXPECT_EQ(owner().CountMessages(DB_UPGRADING_MSG), 0);
  // Stops the thread but keeps the owner, unlike Restart, because the lists that the start-up load
  // handed over are checked further down.
  thread.reset();

  EXPECT_EQ(Cli(QStringLiteral(".schema")), kSchema);
  EXPECT_EQ(Cli(QStringLiteral("SELECT dbv_major, dbv_minor, dbv_build FROM dbversion;")), "3|3|0\n");
  // Equal numbers mean that no default host is stored twice.
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*), count(DISTINCT adblck_host) FROM adblock;")), "7049|7049\n");
  // Row ids follow the sorted order.
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM adblock a JOIN adblock b ON b.id = a.id + 1 "
                               "WHERE lower(b.adblck_host) <= lower(a.adblck_host);")),
            "0\n");
  // The smallest and the largest type are both 3, so all 280 rows share it, and a longest text of
  // 0 means that none has a text of its own.
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*), count(DISTINCT ua_domain), min(ua_type), max(ua_type), "
                               "max(length(ua_text)) FROM useragent;")),
            "280|280|3|3|0\n");
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM mime;")), "1359\n");
  // The entries end in a colon because prot_path is an empty text. With NULL there, the joined
  // text would be NULL too and group_concat would leave the row out.
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(prot_scheme || ':' || prot_schemestr || ':' || prot_action || ':' "
                               "|| prot_path, ' ') FROM protocols ORDER BY id;")),
            "24:dns:1: 34:ftp:1: 53:irc:1: 68:mailto:1: 86:news:1: 88:nntp:1: 92:pop:1: 120:telnet:1: "
            "133:whois:1:\n");
  EXPECT_EQ(Cli(QStringLiteral("SELECT id, lang_name, lang_code, lang_subcode FROM languages ORDER BY id;")),
            "1|English|9|0\n2|Spanish|10|0\n3|French|12|0\n");
  // The second column counts empty texts, so the expected line for English is 2038|0: all rows
  // present and none of them blank.
  for (const int code : {9, 10, 12}) {
    EXPECT_EQ(Cli(QStringLiteral("SELECT count(*), sum(length(trans_text) = 0) FROM translations t JOIN languages l "
                                 "ON l.id = t.trans_lang_id WHERE l.lang_code = %1;")
                      .arg(code))
                  .trimmed(),
              QByteArray::number(BuiltInTranslationRowCount(code)) + "|0");
  }
  // Pins the number itself. The loop above takes its expectation from the built-in texts, so it
  // would still pass if the texts and the stored rows shrank together.
  EXPECT_EQ(BuiltInTranslationRowCount(9), 2038);
  // Counts cannot be negative, so a sum of 0 proves all three tables empty.
  EXPECT_EQ(Cli(QStringLiteral("SELECT (SELECT count(*) FROM cookieallow) + (SELECT count(*) FROM tabs) + "
                               "(SELECT count(*) FROM startuppages);")),
            "0\n");

  // The start-up load handed the lists over.
  ASSERT_TRUE(owner().adBlockHosts);
  EXPECT_EQ(owner().adBlockHosts->size(), kDefaultAdBlockHostCount);
  EXPECT_EQ(owner().userAgents.size(), 280u);
  EXPECT_EQ(owner().uiLangID, 1);  // English, chosen for a user language that is not stored
  // The folder for the user's styles, with its two notes.
  QFile readme(folder.DataFolder() + QStringLiteral("CustomStyles/readme.txt"));
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
  EXPECT_EQ(readme.readAll(), "Copy your custom styles in this directory.\r\n");
  EXPECT_TRUE(QFile::exists(folder.DataFolder() + QStringLiteral("CustomStyles/leeme.txt")));
}

// The version stamp alone decides about the new seeding, not the contents. At 2.5.9 the user's
// rows give way to the 1359 and 9 defaults; at 2.6.0 the rows stay, and even an empty table is
// left empty.
TEST_F(SettingsDB, BelowTwoSixTheMimeAndProtocolTablesAreSeededAgain) {
  const struct {
    const char* name;
    const char* version;
    const char* mimeRows;
    const char* protocolRows;
    bool reseeded;
  } cases[] = {
      {"2.5.9", "2,5,9", "INSERT INTO mime VALUES (1,7,'text',10,'html',2);", "INSERT INTO protocols VALUES (1,34,'/bin/ftp','ftp',2);", true},
      {"2.6.0", "2,6,0", "INSERT INTO mime VALUES (1,7,'text',10,'html',2);", "INSERT INTO protocols VALUES (1,34,'/bin/ftp','ftp',2);", false},
      {"2.6.0, empty", "2,6,0", "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins without the file of the case before. In the first round there is nothing to
    // remove and the result is ignored.
    QFile::remove(folder.DatabaseFile());
    // The version is inserted as a ready list of values, so "2,5,9" turns into VALUES (2,5,9). The
    // other two markers take whole INSERT statements or nothing.
    Fixture(QStringLiteral(
                "CREATE TABLE dbversion (id INTEGER PRIMARY KEY,dbv_major INTEGER,dbv_minor INTEGER,dbv_build "
                "INTEGER); INSERT INTO dbversion (dbv_major,dbv_minor,dbv_build) VALUES (%1);"
                "CREATE TABLE mime (id INTEGER PRIMARY KEY,mime_type INTEGER,mime_typestr TEXT,mime_subtype INTEGER,"
                "mime_subtypestr TEXT,mime_action INTEGER); %2"
                "CREATE TABLE protocols (id INTEGER PRIMARY KEY,prot_scheme INTEGER,prot_path TEXT,prot_schemestr "
                "TEXT,prot_action INTEGER); %3"
                "CREATE TABLE adblock (id INTEGER PRIMARY KEY,adblck_host TEXT); "
                "INSERT INTO adblock (adblck_host) VALUES ('ads.test');")
                .arg(QLatin1String(c.version), QLatin1String(c.mimeRows), QLatin1String(c.protocolRows)));
    ASSERT_TRUE(Start());
    // Closes the thread's connection before the command line reads the file.
    Restart();
    const QByteArray mime = Cli(QStringLiteral("SELECT count(*) FROM mime;")).trimmed();
    const QByteArray protocols = Cli(QStringLiteral("SELECT count(*) FROM protocols;")).trimmed();
    if (c.reseeded) {
      EXPECT_EQ(mime, "1359");
      EXPECT_EQ(protocols, "9");
    } else {
      // The case's own row, if it has one, must be the single row left in the table.
      EXPECT_EQ(mime, c.mimeRows[0] ? "1" : "0");
      EXPECT_EQ(protocols, c.protocolRows[0] ? "1" : "0");
    }
    // An existing table keeps its rows and gets no defaults.
    EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(adblck_host) FROM adblock;")), "ads.test\n");
  }
}

TEST_F(SettingsDB, MissingColumnsAreAddedOneByOne) {
  Fixture(QStringLiteral(
      "CREATE TABLE protocols (id INTEGER PRIMARY KEY,prot_scheme INTEGER,prot_path TEXT);"
      "INSERT INTO protocols (prot_scheme, prot_path) VALUES (34, '/bin/ftp');"
      // An upgrade that stopped half-way: the first column of the pair is there.
      "CREATE TABLE tabs (id INTEGER PRIMARY KEY,tabs_type INTEGER,tabs_url TEXT,tabs_index INTEGER);"));
  ASSERT_TRUE(Start());
  // Four columns are missing, two in each table, but three messages are expected: the number of
  // upgrade messages does not equal the number of added columns.
  EXPECT_EQ(owner().CountMessages(DB_UPGRADING_MSG), 3);
  Restart();
  // SQLite appends an added column at the end of the table, so the upgraded table has its columns
  // in the same order as a new one in kSchema.
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(name) FROM pragma_table_info('protocols');")),
            "id,prot_scheme,prot_path,prot_schemestr,prot_action\n");
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(name) FROM pragma_table_info('tabs');")),
            "id,tabs_type,tabs_url,tabs_index,tabs_color,tabs_formid\n");
  // The old file had no stamp, so it counts as older than 2.6.0: its rule made way
  // for the defaults, whose columns are all set.
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM protocols WHERE prot_action IS NULL;")), "0\n");
  // A second start finds nothing to upgrade.
  ASSERT_TRUE(Start());
  // Restart supplied a new owner, so this count covers the second start alone.
  EXPECT_EQ(owner().CountMessages(DB_UPGRADING_MSG), 0);
}

// A built-in language is judged by its number of rows, not by their contents. An edited text
// leaves the 2038 English rows complete and survives; a deleted row makes it 2037, and the rewrite
// then replaces the edits as well.
TEST_F(SettingsDB, BuiltInLanguagesKeepTheUsersEditsAndAreRepairedWhenIncomplete) {
  ASSERT_TRUE(Start());
  Restart();
  Fixture(QStringLiteral("UPDATE translations SET trans_text='Edited' WHERE trans_lang_id=1 AND trans_field=2;"));
  ASSERT_TRUE(Start());
  // English is the interface language here, since Start was given no other, so the edited text
  // must show up in the shared translations.
  EXPECT_EQ(GlobalTranslations().GetItem(2), QStringLiteral("Edited"));
  Restart();
  EXPECT_EQ(Cli(QStringLiteral("SELECT trans_text FROM translations WHERE trans_lang_id=1 AND trans_field=2;")),
            "Edited\n");

  // One row short: the language is written again whole.
  Fixture(QStringLiteral("DELETE FROM translations WHERE trans_lang_id=1 AND trans_field=5;"));
  ASSERT_TRUE(Start());
  Restart();
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM translations WHERE trans_lang_id=1;")), "2038\n");
  // The earlier edit is gone, which shows that all rows were rewritten and not just the missing
  // one added.
  EXPECT_EQ(Cli(QStringLiteral("SELECT trans_text FROM translations WHERE trans_lang_id=1 AND trans_field=2;"))
                .trimmed(),
            BuiltInTranslation(9)->GetItem(2).toUtf8());

  // A deleted language takes its texts along (the trigger) and comes back.
  Fixture(QStringLiteral("DELETE FROM languages WHERE lang_code=12;"));
  // The trigger is stored in the file, so it also fires for a deletion made by the command line.
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM translations WHERE trans_lang_id=3;")), "0\n");
  ASSERT_TRUE(Start());
  Restart();
  // The old id returns because SQLite gives an INTEGER PRIMARY KEY the highest existing id plus
  // one: with 1 and 2 left, the new row gets 3.
  EXPECT_EQ(Cli(QStringLiteral("SELECT id, lang_name FROM languages WHERE lang_code=12;")), "3|French\n");
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM translations WHERE trans_lang_id=3;")).trimmed(),
            QByteArray::number(BuiltInTranslationRowCount(12)));
}

TEST_F(SettingsDB, SavedTabsRoundTripPerWindowProtectedAndMasked) {
  ASSERT_TRUE(Start());
  TTabInfoList first;
  // Index 1 is added before index 0 on purpose: the tabs must come back in the order of their
  // index. The top bits of this colour are set to show which of them survive the saving.
  first.AddItem(-1, 3, 1, QStringLiteral("https://second.example/"), static_cast<qint32>(0xFF000123), 1);
  first.AddItem(-1, 3, 0, QStringLiteral("https://first.example/"), kTabColorNone, 1);
  // The list has to be handed over before the message is posted, because the message carries no
  // more than the form id of the window.
  ASSERT_TRUE(thread->CopyFromTabInfoList(&first));
  Post(SETTINGSDB_SAVE_TABS_MSG, 1);
  EXPECT_EQ(window.Await(SETTINGSDB_TABS_SAVED_MSG), 1);
  TTabInfoList second;
  // The blanks around the address must not come back after loading.
  second.AddItem(-1, 5, 0, QStringLiteral("  https://third.example/  "), 0x00FF00, 2);
  ASSERT_TRUE(thread->CopyFromTabInfoList(&second));
  Post(SETTINGSDB_SAVE_TABS_MSG, 2);
  EXPECT_EQ(window.Await(SETTINGSDB_TABS_SAVED_MSG), 1);
  // Saving window 2 again with no tabs removes only its rows.
  TTabInfoList empty;
  // Called directly on the test's thread, after the reply to the last message, when the queue is
  // empty. Saving an empty list succeeds, unlike saving without any list.
  ASSERT_TRUE(thread->SaveTabInfoList(&empty, 2));
  ASSERT_TRUE(thread->CopyFromTabInfoList(&second));
  Post(SETTINGSDB_SAVE_TABS_MSG, 2);
  EXPECT_EQ(window.Await(SETTINGSDB_TABS_SAVED_MSG), 1);
  Restart();

  // The addresses are not stored as readable text, so a search for a part they all share finds
  // nothing.
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM tabs WHERE tabs_url LIKE '%example%';")), "0\n");
  // 520093987 is 0x1F000123: the three highest bits of 0xFF000123 are cleared when the tab is
  // saved.
  EXPECT_EQ(Cli(QStringLiteral("SELECT tabs_color FROM tabs WHERE tabs_index=1;")), "520093987\n");
  ASSERT_TRUE(Start());
  // Two tabs of window 1 and one of window 2. Window 2 was saved three times, so each save
  // replaces that window's rows and leaves the other window's alone.
  ASSERT_EQ(owner().tabs.size(), 3u);
  EXPECT_EQ(owner().tabs[0], std::make_tuple(3, 0, QStringLiteral("https://first.example/"), kTabColorNone, 1));
  EXPECT_EQ(owner().tabs[1], std::make_tuple(3, 1, QStringLiteral("https://second.example/"), 0x1F000123, 1));
  EXPECT_EQ(owner().tabs[2], std::make_tuple(5, 0, QStringLiteral("https://third.example/"), 0x00FF00, 2));

  // Window 1 alone, then every window (form id 0).
  Post(SETTINGSDB_DELETE_TABS_MSG, 1);
  // Answered only after the deletion before it in the queue (reading the file
  // meanwhile could make the thread's write fail).
  owner().startupPages = QStringList{QStringLiteral("https://start.example/")};
  Post(SETTINGSDB_SAVE_STARTUP_PAGES_MSG);
  EXPECT_EQ(window.Await(SETTINGSDB_STARTUP_PAGES_SAVED_MSG), 1);
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM tabs;")), "1\n");
  // Both rows of window 1 are gone and the row of window 2 is still there.
  EXPECT_EQ(Cli(QStringLiteral("SELECT tabs_formid FROM tabs;")), "2\n");
  EXPECT_TRUE(thread->DeleteTabInfoList(0));
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM tabs;")), "0\n");
}

// No list was handed over before the message. The thread must still answer, with 0, so that a
// waiting window does not wait in vain.
TEST_F(SettingsDB, SavingTabsWithoutAListRepliesFailure) {
  ASSERT_TRUE(Start());
  Post(SETTINGSDB_SAVE_TABS_MSG, 1);
  EXPECT_EQ(window.Await(SETTINGSDB_TABS_SAVED_MSG), 0);
}

TEST_F(SettingsDB, ProtocolsSaveAndReloadOverTheMessageLayer) {
  ASSERT_TRUE(Start());
  TProtocolList rules;
  rules.AddItem(-1, kProtocolSchemeCustom, kProtocolActionApplication, QStringLiteral("/usr/bin/magnet"),
                QStringLiteral("magnet"));
  // Added without a name: the name ftp expected below has to come from the scheme number 34.
  rules.AddItem(-1, 34, kProtocolActionSystemDefault, QString(), QString());
  ASSERT_TRUE(thread->CopyFromProtocolList(&rules));
  Post(SETTINGSDB_SAVE_PROTOCOLS_MSG);
  EXPECT_EQ(window.Await(DM_REFRESH_PROTOCOLS_MSG), 1);
  Post(SETTINGSDB_LOAD_PROTOCOLS_MSG);
  EXPECT_EQ(window.Await(DM_LOAD_PROTOCOLS_MSG), 1);
  std::unique_ptr<TProtocolList> loaded;
  // Takes the loaded list out of the thread. The reply before it says that the list is ready.
  ASSERT_TRUE(thread->CopyToProtocolList(loaded));
  ASSERT_EQ(loaded->Count(), 2);
  // The ftp rule was added second but comes first, so callers cannot rely on the order in which
  // they added the rules.
  EXPECT_EQ((*loaded)[0]->Scheme, 34);
  EXPECT_EQ((*loaded)[0]->SchemeStr(), QStringLiteral("ftp"));
  EXPECT_EQ((*loaded)[1]->SchemeStr(), QStringLiteral("magnet"));
  EXPECT_EQ((*loaded)[1]->Path, QStringLiteral("/usr/bin/magnet"));
  EXPECT_EQ((*loaded)[1]->Action, kProtocolActionApplication);

  // An empty list empties the table and succeeds.
  TProtocolList none;
  ASSERT_TRUE(thread->CopyFromProtocolList(&none));
  Post(SETTINGSDB_SAVE_PROTOCOLS_MSG);
  EXPECT_EQ(window.Await(DM_REFRESH_PROTOCOLS_MSG), 1);
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM protocols;")), "0\n");
}

TEST_F(SettingsDB, AdBlockHostsTakeEffectOnceTheyAreInTheTable) {
  ASSERT_TRUE(Start());
  // The repeated host is stored as two rows; adding does not look for duplicates.
  owner().newAdBlockHosts = QStringList{QStringLiteral("ads.test"), QStringLiteral("ads.test")};
  Post(SETTINGSDB_ADD_ADBLOCK_HOSTS_MSG);
  EXPECT_EQ(window.Await(SETTINGSDB_ADBLOCK_HOSTS_ADDED_MSG), 1);
  // The thread takes the new hosts out of the owner, so a second message would not add them again.
  EXPECT_TRUE(owner().newAdBlockHosts.isEmpty());
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM adblock WHERE adblck_host='ads.test';")), "2\n");
  // The set is read again from the table; the repeated row counts once.
  Post(SETTINGSDB_LOAD_ADBLOCK_HOSTS_MSG);
  ASSERT_TRUE(win::RunUntil(
      [&] {
        // The thread replaces the set while the test polls it, so each look takes the owner's
        // lock.
        std::lock_guard lock(owner().Lock);
        return owner().adBlockHosts && owner().adBlockHosts->contains(QStringLiteral("ads.test"));
      },
      10000));
  // Two rows in the table, but one more entry than the defaults in the set.
  EXPECT_EQ(owner().adBlockHosts->size(), kDefaultAdBlockHostCount + 1);

  // Saving the manager's set replaces the table.
  {
    std::lock_guard lock(owner().Lock);
    owner().adBlockHosts = std::make_unique<TAdBlockerDomains>();
    owner().adBlockHosts->insert(QStringLiteral("only.test"), true);
  }
  Post(SETTINGSDB_SAVE_ADBLOCK_HOSTS_MSG);
  // The thread works through its queue in order: once the next request has been
  // answered the save is done. (Reading the file while the thread writes could
  // make that write fail, so the table is read only then.)
  owner().newCookieHosts = QStringList{QStringLiteral("b.test"), QStringLiteral("A.test")};
  Post(SETTINGSDB_ADD_COOKIE_HOSTS_MSG);
  EXPECT_EQ(window.Await(SETTINGSDB_COOKIE_HOSTS_ADDED_MSG), 1);
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM adblock;")), "1\n");
  Post(SETTINGSDB_LOAD_COOKIE_HOSTS_MSG);
  ASSERT_TRUE(win::RunUntil(
      [&] {
        std::lock_guard lock(owner().Lock);
        return owner().cookieHosts.size() == 2;
      },
      10000));
  // Comes back sorted, although b.test was added first.
  EXPECT_EQ(owner().cookieHosts, (QStringList{"A.test", "b.test"}));
}

TEST_F(SettingsDB, LanguagesAndTranslationsOverTheMessageLayer) {
  ASSERT_TRUE(Start());
  Post(SETTINGSDB_GET_LANGUAGES_MSG);
  EXPECT_EQ(window.Await(SETTINGSDB_LANGUAGES_LOADED_MSG), 1);
  std::unique_ptr<TLanguageList> languages;
  ASSERT_TRUE(thread->CopyToLanguagesList(languages));
  ASSERT_EQ(languages->Count(), 3);
  // Sorted by name, so the positions differ from the ids: French is second here but has id 3.
  EXPECT_EQ((*languages)[0]->Name, QStringLiteral("English"));
  EXPECT_EQ((*languages)[1]->Name, QStringLiteral("French"));
  EXPECT_EQ((*languages)[2]->Name, QStringLiteral("Spanish"));

  Post(SETTINGSDB_GET_ALL_TRANSLATIONS_MSG);
  EXPECT_EQ(window.Await(SETTINGSDB_TRANSLATIONS_LOADED_MSG), 1);
  std::unique_ptr<TTranslationList> translations;
  ASSERT_TRUE(thread->CopyToTranslationList(translations));
  ASSERT_EQ(translations->Count(), 3);
  EXPECT_EQ((*translations)[2]->LangName(), QStringLiteral("Spanish"));
  EXPECT_EQ((*translations)[2]->GetItem(2), BuiltInTranslation(10)->GetItem(2));

  // An empty list, and a list whose second language cannot be stored, change nothing.
  TTranslationList empty;
  ASSERT_TRUE(thread->CopyFromTranslationList(&empty));
  Post(SETTINGSDB_SAVE_TRANSLATIONS_MSG);
  EXPECT_EQ(window.Await(SETTINGSDB_TRANSLATIONS_SAVED_MSG), 0);
  TTranslationList broken;
  // A copy, so that the loaded list stays intact for the successful save further down.
  broken.CopyFromList(translations.get());
  // Id 0 stands for a language that is not in the table yet. Together with texts that are all
  // empty, this makes the second entry one that cannot be stored.
  broken[1]->SetLangID(0);
  for (int slot = 0; slot < TTranslations::Count(); ++slot) broken[1]->SetItem(slot, QString());
  ASSERT_TRUE(thread->CopyFromTranslationList(&broken));
  Post(SETTINGSDB_SAVE_TRANSLATIONS_MSG);
  EXPECT_EQ(window.Await(SETTINGSDB_TRANSLATIONS_SAVED_MSG), 0);
  // The first entry of the broken list could have been stored, but the languages must be the same
  // as before the attempt.
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(id || lang_name) FROM languages;")),
            "1English,2Spanish,3French\n");

  // A new language is stored with its texts; the others are written again.
  translations->CreateTranslation(0, 7, 1, QStringLiteral("Deutsch"));
  (*translations)[3]->SetItem(2, QStringLiteral("Datei"));
  ASSERT_TRUE(thread->CopyFromTranslationList(translations.get()));
  Post(SETTINGSDB_SAVE_TRANSLATIONS_MSG);
  EXPECT_EQ(window.Await(SETTINGSDB_TRANSLATIONS_SAVED_MSG), 1);
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM languages;")), "4\n");

  // The user's language decides the interface language: an exact match first, then
  // the primary language, then English.
  Post(SETTINGSDB_LOAD_UI_TRANSLATION_MSG, -1);
  // An id of -1 leaves the choice to the thread, which goes by the user's language; other values
  // name a stored language. The user's language is still 0 here, so English is chosen.
  EXPECT_EQ(window.Await(MDM_UI_LANGUAGE_LOADED), 1);
  EXPECT_EQ(GlobalTranslations().LangName(), QStringLiteral("English"));
  thread->SetUILanguage([] { return kLangGerman; });
  Post(SETTINGSDB_LOAD_UI_TRANSLATION_MSG, -1);
  EXPECT_EQ(window.Await(MDM_UI_LANGUAGE_LOADED), 1);
  EXPECT_EQ(GlobalTranslations().LangName(), QStringLiteral("Deutsch"));
  EXPECT_EQ(GlobalTranslations().GetItem(2), QStringLiteral("Datei"));
  thread->SetUILanguage([] { return kLangSpanishMexico; });
  Post(SETTINGSDB_LOAD_UI_TRANSLATION_MSG, -1);
  EXPECT_EQ(window.Await(MDM_UI_LANGUAGE_LOADED), 1);
  EXPECT_EQ(GlobalTranslations().LangName(), QStringLiteral("Spanish"));
  // A language without texts answers 0 and leaves the interface texts alone.
  Post(SETTINGSDB_LOAD_UI_TRANSLATION_MSG, 999);
  EXPECT_EQ(window.Await(MDM_UI_LANGUAGE_LOADED), 0);
  EXPECT_EQ(GlobalTranslations().LangName(), QStringLiteral("Spanish"));
}

TEST_F(SettingsDB, AnInterfaceLanguageThatIsGoneFallsBackWithoutLosingTheChoice) {
  ASSERT_TRUE(Start());
  Restart();
  Fixture(QStringLiteral("INSERT INTO languages (id, lang_name, lang_code, lang_subcode) VALUES (4, 'Deutsch', 7, 1);"
                         "INSERT INTO translations (trans_lang_id, trans_field, trans_text) VALUES (4, 2, 'Datei');"));
  // Has to be set on the new owner before the start, because the start-up load reads the choice.
  owner().uiLangID = 4;
  ASSERT_TRUE(Start());
  EXPECT_EQ(GlobalTranslations().LangName(), QStringLiteral("Deutsch"));

  // The user deletes the language; the stored choice still names it.
  Restart();
  Fixture(QStringLiteral("DELETE FROM languages WHERE id = 4;"));
  const struct {
    const char* name;
    int systemLanguage;
    const char* expected;
  } cases[] = {
      {"the system's language when it is stored", kLangSpanishMexico, "Spanish"},
      {"else English", kLangGerman, "English"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Restart has just replaced the owner, so the choice of the deleted language must be made
    // again for each case.
    owner().uiLangID = 4;
    // Clears the name left by the round before, so that the check below can pass only if this
    // start loaded a language.
    GlobalTranslations().SetLangName(QString());
    ASSERT_TRUE(Start(c.systemLanguage));
    // A missing language must not count as a failed start.
    EXPECT_EQ(thread->Status(), THREAD_STATUS_IDLE);
    EXPECT_EQ(GlobalTranslations().LangName(), QString::fromLatin1(c.expected));
    EXPECT_EQ(owner().UILangID(), 4) << "the user's choice stays as it was stored";
  }
}

TEST_F(SettingsDB, StartupPagesAndUserAgentsAreSavedWhole) {
  ASSERT_TRUE(Start());
  // The page of blanks is kept as an entry of its own but loses its blanks, so it comes back as an
  // empty text.
  owner().startupPages = QStringList{QStringLiteral("https://start.example/"), QStringLiteral("   ")};
  Post(SETTINGSDB_SAVE_STARTUP_PAGES_MSG);
  EXPECT_EQ(window.Await(SETTINGSDB_STARTUP_PAGES_SAVED_MSG), 1);
  owner().userAgents = {{QStringLiteral("b.test"), kUserAgentChromium}, {QStringLiteral("a.test"), kUserAgentSafari}};
  Post(SETTINGSDB_SAVE_USER_AGENTS_MSG);
  // Answered only after the save before it in the queue.
  Post(SETTINGSDB_SAVE_STARTUP_PAGES_MSG);
  EXPECT_EQ(window.Await(SETTINGSDB_STARTUP_PAGES_SAVED_MSG), 1);
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM useragent;")), "2\n");
  Restart();
  ASSERT_TRUE(Start());
  EXPECT_EQ(owner().startupPages, (QStringList{"https://start.example/", ""}));
  ASSERT_EQ(owner().userAgents.size(), 2u);
  // The agents come back in the order of their domains: a.test was set second but is first.
  EXPECT_EQ(owner().userAgents[0], std::make_pair(QStringLiteral("a.test"), kUserAgentSafari));
}

// Jobs 15, 16 and 17 are expected in each case. Jobs 4 and 5 join them when the last checks are
// old or lie in the future, as after a clock was set back, and job 13 joins when usePhishTank is
// set.
TEST_F(SettingsDB, StartupJobsFollowTheLastChecks) {
  const struct {
    const char* name;
    double tldAge;  // days before now; negative: in the future
    double versionAge;
    bool phishTank;
    std::vector<quint8> types;
  } cases[] = {
      {"recent checks", 3, 0.5, false, {15, 16, 17}},
      {"old checks", 5, 2, false, {4, 5, 15, 16, 17}},
      {"checks in the future", -1, -1, true, {4, 5, 15, 16, 17, 13}},
  };
  ASSERT_TRUE(Start());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      std::lock_guard lock(owner().Lock);
      owner().jobs.clear();
      // Times are counted in days. An age of -1 gives now + 1, a check that seems to happen
      // tomorrow.
      owner().lastTLDCheck = clock.Now() - c.tldAge;
      owner().lastVersionCheck = clock.Now() - c.versionAge;
      owner().usePhishTank = c.phishTank;
    }
    Post(DB_ADD_JOBS_MSG);
    ASSERT_TRUE(win::RunUntil(
        [&] {
          std::lock_guard lock(owner().Lock);
          return owner().jobs.size() >= c.types.size();
        },
        10000));
    // The wait above ends as soon as enough jobs are there. This pause gives a surplus job time to
    // appear before the exact comparison.
    win::Sleep(50);
    std::lock_guard lock(owner().Lock);
    std::vector<quint8> types;
    for (const auto& job : owner().jobs) types.push_back(job.type);
    EXPECT_EQ(types, c.types);
    // An age of 3 days keeps the old time of the check; 5 days and -1 day move it to now. The
    // exact comparison works because the fake clock stands still between the calls.
    const bool tldAdded = c.tldAge > 4 || c.tldAge < 0;
    EXPECT_EQ(owner().lastTLDCheck, tldAdded ? clock.Now() : clock.Now() - c.tldAge);
    for (const auto& job : owner().jobs) {
      if (job.type == 4) {
        EXPECT_TRUE(job.id == 1 && job.interval == 15000);
      }
      if (job.type == 5) {
        EXPECT_TRUE(job.id == 2 && job.interval == 30000);
      }
      if (job.type == 13) {
        EXPECT_TRUE(job.id == 8 && job.interval == 36000);
      }
    }
  }
  // The safe-browsing registration only while no such job is scheduled.
  Post(SETTINGSDB_ADD_SAFE_BROWSING_JOB_MSG);
  // The last case left one job of type 13 in the list, so neither of the two messages may add
  // another.
  Post(SETTINGSDB_ADD_SAFE_BROWSING_JOB_MSG);
  // The test waits for no reply to these messages, so a fixed pause has to cover their handling.
  win::Sleep(200);
  std::lock_guard lock(owner().Lock);
  int registrations = 0;
  for (const auto& job : owner().jobs) registrations += job.type == 13 ? 1 : 0;
  EXPECT_EQ(registrations, 1);
}

namespace {
// The settings thread with the connection's own statements within reach.
class TSettingsDBThreadWithSQL : public TSettingsDBThread {
 public:
  using TSettingsDBThread::TSettingsDBThread;
  using TDatabaseThread::ExecuteSQL;
};
}  // namespace

TEST_F(SettingsDB, ASaveTheDiskRefusesEndsItsTransactionAndTheNextSaveWorks) {
  // The thread is created but not started. All calls below run on the test's own thread, so no
  // message or reply is needed.
  auto settings = CreateDatabaseThread<TSettingsDBThreadWithSQL>(&owner(), &owner(), &owner(), &owner());
  ASSERT_TRUE(settings->OpenDatabase(false));
  // A full disk, as the file sees it: two more pages and no further.
  const qint64 pages = settings->ReadPageCount();
  ASSERT_GT(pages, 0);
  ASSERT_EQ(settings->ExecuteSQL(QStringLiteral("PRAGMA max_page_count=%1;").arg(pages + 2)), SQLITE_ROW);
  QStringList many;
  // 3000 names of at least 22 characters make more than 66000 bytes, far beyond two pages of
  // SQLite's default 4096 bytes, so the save fails after part of it was written.
  for (int i = 0; i < 3000; ++i) many.append(QStringLiteral("tracker-%1.full.example").arg(i));
  EXPECT_FALSE(settings->AppendAdBlockHosts(&many));
  // SQLite rolled the whole transaction back by itself.
  EXPECT_FALSE(settings->InTransaction());
  EXPECT_EQ(settings->Status(), THREAD_STATUS_IDLE);

  // The limit belongs to this connection, so it is raised here without opening the file again.
  ASSERT_EQ(settings->ExecuteSQL(QStringLiteral("PRAGMA max_page_count=1000000;")), SQLITE_ROW);
  const QStringList few{QStringLiteral("one.example"), QStringLiteral("two.example")};
  EXPECT_TRUE(settings->AppendAdBlockHosts(&few));
  TTabInfoList tabs;
  // A second kind of save, which would fail to begin its transaction if an earlier one were still
  // open.
  EXPECT_TRUE(settings->SaveTabInfoList(&tabs, 1));
  settings.reset();
  // The defaults plus the two hosts of the second save. The 0 shows that not one row of the
  // refused save stayed behind.
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*), sum(adblck_host LIKE '%.full.example') FROM adblock;")),
            QByteArray::number(kDefaultAdBlockHostCount + 2) + "|0\n");
}

TEST_F(SettingsDB, AFileThatIsNoDatabaseFailsTheStartUp) {
  QFile file(folder.DatabaseFile());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The file lacks the header every SQLite database begins with, so SQLite refuses it instead of
  // treating it as an empty one.
  file.write(QByteArray(8192, 'x'));
  file.close();
  EXPECT_FALSE(Start());
  EXPECT_EQ(thread->Status(), THREAD_STATUS_ERROR);
  // After a failed start-up the thread ends by itself, without being told to stop.
  EXPECT_TRUE(win::RunUntil([&] { return thread->Finished(); }, 5000));
}

TEST_F(SettingsDB, WithoutTheServiceObjectNothingIsReported) {
  // The third partner is missing, and it is the one that would get the report. The Start helper is
  // not used because it would wait its full 30 seconds for that report.
  thread = CreateDatabaseThread<TSettingsDBThread>(&owner(), &owner(), nullptr, &owner());
  EXPECT_FALSE(thread->InitializeSettings());
  EXPECT_EQ(thread->Status(), THREAD_STATUS_ERROR);
  EXPECT_EQ(owner().StatusOf(DM_STATUS_SETTINGSDB_READY), -1);
  // The start-up gives up before it creates the file.
  EXPECT_FALSE(QFile::exists(folder.DatabaseFile()));
}

TEST_F(SettingsDB, WithoutADataFolderNothingIsOpenedInTheCurrentFolder) {
  // A portable copy whose program folder cannot be told: no data folder at all.
  win::SetSystemFolders(std::make_shared<TTestSystemFolders>());
  SetStartUpFlags(true, true);
  ASSERT_TRUE(GetAppDataFolder().isEmpty());
  QTemporaryDir Current;
  ASSERT_TRUE(Current.isValid());
  const QString Before = QDir::currentPath();
  // An empty folder plus a file name would be a relative path, which the system resolves against
  // the current folder. An empty folder of the test's own makes such a stray file visible.
  ASSERT_TRUE(QDir::setCurrent(Current.path()));

  EXPECT_FALSE(Start()) << "the start-up reports the failure";
  EXPECT_TRUE(thread->DBPath().isEmpty());
  EXPECT_EQ(thread->Status(), THREAD_STATUS_ERROR);
  thread.reset();
  // Hidden and system entries are included, so that no kind of file can be missed.
  EXPECT_TRUE(QDir(Current.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));

  // Must happen before the temporary folder is removed at the end of the test, because the process
  // would otherwise still stand in it.
  ASSERT_TRUE(QDir::setCurrent(Before));
  SetStartUpFlags(false, true);
}

TEST_F(SettingsDB, APortableCopyOnAReadOnlyFolderKeepsItsSettingsInMemory) {
  SetStartUpFlags(true, false);
  thread = CreateDatabaseThread<TSettingsDBThread>(&owner(), &owner(), &owner(), &owner());
  // The flags are put back before the database is opened: the path was settled when the thread was
  // created and does not change with them.
  SetStartUpFlags(false, true);
  EXPECT_EQ(thread->DBPath(), QStringLiteral(":memory:"));
  ASSERT_TRUE(thread->OpenDatabase(false));
  // The database in memory is created with the same ten tables as one on disk.
  EXPECT_EQ(owner().CountMessages(DB_CREATING_MSG), 10);
  EXPECT_FALSE(QFile::exists(folder.DatabaseFile()));
}

// --- Two processes on one file ------------------------------------------------------

namespace {
// Opens the settings.db of the data folder given and says when it is open.
const TRegisterTestChild kOpenChild("settingsdb-open", [](const QStringList& args) {
  // Uses the folder of the parent process, passed as the first argument, so that both work on the
  // same file.
  TSettingsTestFolder folder(args.value(0));
  TTestSettingsOwner owner;
  auto thread = CreateDatabaseThread<TSettingsDBThread>(&owner, &owner, &owner, &owner);
  std::printf("opening\n");
  // Output to a pipe is buffered. Without the flush the parent would not see the line before the
  // child ends, and its waits and time measurements depend on it.
  std::fflush(stdout);
  const bool opened = thread->OpenDatabase(false);
  std::printf("opened %d\n", opened ? 1 : 0);
  std::fflush(stdout);
  return 0;
});
}  // namespace

// The parent holds the mutex while the child tries to open the file. The child must announce its
// attempt, stay silent as long as the mutex is held, and finish once it is released.
TEST_F(SettingsDB, TwoProcessesExcludeEachOtherThroughTheFilesMutex) {
  ASSERT_TRUE(Start());
  // Hold the file's mutex the way this process's thread does around its work.
  TMutex mutex(thread->GetMutexName());
  mutex.Acquire();
  TChildProcess child;
  ASSERT_TRUE(child.StartTestChild(QStringLiteral("settingsdb-open"), {folder.Root()}));
  EXPECT_EQ(child.ReadLine(10000), "opening");
  // An empty result after half a second means that the child has printed nothing and is still
  // waiting in OpenDatabase.
  EXPECT_EQ(child.ReadLine(500), QByteArray());
  mutex.Release();
  EXPECT_EQ(child.ReadLine(20000), "opened 1");
  EXPECT_EQ(child.Wait(10000), 0);
}

// A first start killed while settings.db is being made (a crash, a power cut, a log-out)
// must leave a file the next start opens: at each of the points the creation is cut
// short, the second open succeeds and finds the whole schema with its stamp.
TEST_F(SettingsDB, AFirstStartKilledWhileTheFileIsMadeNeverKeepsTheNextOneOut) {
  // How long an undisturbed creation takes here, so that the points cover it.
  qint64 fullMs = 0;
  {
    TSettingsTestFolder timing;
    TChildProcess child;
    ASSERT_TRUE(child.StartTestChild(QStringLiteral("settingsdb-open"), {timing.Root()}));
    // The clock starts at this line and not at the launch, so the time needed to start a process
    // does not count as creation time.
    ASSERT_EQ(child.ReadLine(20000), "opening");
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(child.ReadLine(30000), "opened 1");
    fullMs = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    ASSERT_EQ(child.Wait(10000), 0);
  }
  constexpr int kPoints = 20;
  for (int point = 0; point < kPoints; ++point) {
    SCOPED_TRACE(point);
    TSettingsTestFolder killed;
    {
      TChildProcess child;
      ASSERT_TRUE(child.StartTestChild(QStringLiteral("settingsdb-open"), {killed.Root()}));
      ASSERT_EQ(child.ReadLine(20000), "opening");
      // Spreads the kills evenly over the creation. With 400 ms, point 0 kills at once, point 1
      // after 20 ms and point 19 after 380 ms. Microseconds keep the points apart even when the
      // creation takes fewer than 20 ms, and multiplying before dividing loses no fraction of a
      // step.
      std::this_thread::sleep_for(std::chrono::microseconds(fullMs * 1000 * point / kPoints));
      child.Kill();
      // The process must be gone, with its hold on the file, before the file is opened again. Its
      // exit code says nothing after a kill.
      static_cast<void>(child.Wait(10000));
    }
    TTestSettingsOwner owner;
    {
      auto reopened = CreateDatabaseThread<TSettingsDBThread>(&owner, &owner, &owner, &owner);
      // The child may have died while it held the file's mutex or with a half-written file;
      // opening has to cope with both.
      ASSERT_TRUE(reopened->OpenDatabase(false));
    }
    // The stamp must be complete at each point, whether the child wrote it before the kill or the
    // second open did. The inner block has closed the connection by now.
    EXPECT_EQ(SQLiteCli(killed.DatabaseFile(), QStringLiteral("SELECT dbv_major, dbv_minor, dbv_build FROM dbversion;")),
              "3|3|0\n");
  }
}
