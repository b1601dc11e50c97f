/*
 * Pins the account record: its defaults, its copy, its comparison and its set of running tasks.
 * Fill and Filter build one populated account that the copy and comparison tests start from. The
 * tests depend on each other's subject: CopyFromEmailConfig is used to reset a record and to give
 * each comparison row its own account, and Compare is used to judge a copy. Fields that Compare
 * passes over are therefore asserted one by one after a copy.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RecordFieldTable.h"
#include "foundation/uEmailConfig.h"

using namespace Qt::StringLiterals;

namespace {

// The folder number is derived from the ID, so filters 1 and 2 point at folders 41 and 42 and can
// be told apart by destination as well as by text. The deleted and modified marks keep their
// defaults.
TFilterItem Filter(int aID, const QString& aSearch, const QString& aFolder) {
  TFilterItem Item;
  Item.ID = aID;
  Item.AccountID = 3;
  Item.FolderID = 40 + aID;
  Item.Field = LABEL_FIELD_SUBJECT;
  Item.SearchStr = aSearch;
  Item.FolderStr = aFolder;
  Item.Description = u"rule "_s + aSearch;
  return Item;
}

// An account with a value in every field that differs from a new record's.
void Fill(TEmailConfig& aConfig) {
  aConfig.ID = 9;
  aConfig.Name = u"Work"_s;
  aConfig.Address = u"me@example.org"_s;
  aConfig.Replyto = u"desk@example.org"_s;
  aConfig.TotalMsgs = 12;
  aConfig.AvlblMsgs = 4;
  // Ten minutes in milliseconds, against the 1800000 a new account has.
  aConfig.KeepAlive = 600000;
  aConfig.Incoming = {u"me"_s, u"secret"_s, u"imap.example.org"_s, 993, EMAIL_ACCTYPE_IMAP, EMAIL_SECAUTH_CRAM_MD5,
                      EMAIL_USETLS_IMPLICIT};
  aConfig.Outgoing = {u"me"_s, u"other"_s, u"smtp.example.org"_s, 587, EMAIL_ACCTYPE_SMTP, EMAIL_SECAUTH_LOGIN,
                      EMAIL_USETLS_STARTTLS};
  // Only slots 0 and 15 are filled. Those between keep an ImageIdx of -1, which is why the
  // comparison row that sets slot 7 to 3 is a real change.
  aConfig.FlagsCfg[0] = {LABEL_FIELD_SENDER, 2, u"boss"_s, u"From the boss"_s};
  aConfig.FlagsCfg[15] = {LABEL_FIELD_SUBJECT, 7, u"[list]"_s, u"Mailing list"_s};
  aConfig.Filters = {Filter(1, u"invoice"_s, u"Bills"_s), Filter(2, u"news"_s, u"Letters"_s)};
  aConfig.SignatureID = 5;
  aConfig.VCardID = 6;
  aConfig.Color = 0x00FF8000;
  aConfig.LastCheck = 45000.25;
  // A new account has 1 here and true in DelMsgs and DownloadHeaders, so zero and false are the
  // values that stand out.
  aConfig.AnnType = 0;
  aConfig.SyncPeriod = 9;
  aConfig.DelMsgs = false;
  aConfig.DownloadHeaders = false;
  aConfig.Deleted = true;
  aConfig.Modified = true;
  aConfig.Used = true;
  aConfig.Connected = true;
  // Checked and the task set are not filled in, because a copy does not carry them; the copy test
  // sets them on its source itself.
  aConfig.DefaultCfg = true;
}

}  // namespace

TEST(EmailConfig, ServerRecordInitializeClearsEveryField) {
  using R = TEmailServerConfig;
  R Server;
  // A cleared server record has acctype 0, whereas the Outgoing record of a new account has 2.
  // Initialize alone therefore does not give an outgoing server its account default.
  recordtest::ExpectFieldsAfter<R>(
      Server,
      {FIELD(R, user, QString()), FIELD(R, password, QString()), FIELD(R, host, QString()), FIELD(R, port, 0),
       FIELD(R, acctype, 0), FIELD(R, secauth, 0), FIELD(R, usetls, 0)},
      [](R& aServer) { aServer.Initialize(); });
}

// Every field of a scribbled record comes back to a new record's value when a new
// record is copied over it: this pins both the defaults and that the copy misses
// no field.
TEST(EmailConfig, DefaultsOfANewAccountReachEveryCopiedField) {
  using R = TEmailConfig;
  R Config;
  // The filter list is not in the field table below, so it is seeded by hand. Finding it empty
  // afterwards shows that the copy replaces the list instead of adding to it.
  Config.Filters = {Filter(1, u"x"_s, u"y"_s)};
  // Dotted names reach into the nested server records, and the label rules are sampled at slots 0
  // and 15. The loop at the end of the test checks the icon of the slots between.
  recordtest::ExpectFieldsAfter<R>(
      Config,
      {FIELD(R, ID, 0),
       FIELD(R, Name, QString()),
       FIELD(R, Address, QString()),
       FIELD(R, Replyto, QString()),
       FIELD(R, TotalMsgs, 0),
       FIELD(R, AvlblMsgs, 0),
       FIELD(R, KeepAlive, 1800000),
       FIELD(R, Incoming.user, QString()),
       FIELD(R, Incoming.password, QString()),
       FIELD(R, Incoming.host, QString()),
       FIELD(R, Incoming.port, 0),
       FIELD(R, Incoming.acctype, 0),
       FIELD(R, Incoming.secauth, 0),
       FIELD(R, Incoming.usetls, 0),
       FIELD(R, Outgoing.user, QString()),
       FIELD(R, Outgoing.password, QString()),
       FIELD(R, Outgoing.host, QString()),
       FIELD(R, Outgoing.port, 0),
       FIELD(R, Outgoing.acctype, 2),
       FIELD(R, Outgoing.secauth, 0),
       FIELD(R, Outgoing.usetls, 0),
       FIELD(R, FlagsCfg[0].Field, 0),
       FIELD(R, FlagsCfg[0].ImageIdx, -1),
       FIELD(R, FlagsCfg[0].SearchStr, QString()),
       FIELD(R, FlagsCfg[0].Description, QString()),
       FIELD(R, FlagsCfg[15].Field, 0),
       FIELD(R, FlagsCfg[15].ImageIdx, -1),
       FIELD(R, FlagsCfg[15].SearchStr, QString()),
       FIELD(R, FlagsCfg[15].Description, QString()),
       FIELD(R, SignatureID, 0),
       FIELD(R, VCardID, 0),
       FIELD(R, Color, TColor{0x1FFFFFFF}),
       FIELD(R, LastCheck, 0.0),
       FIELD(R, AnnType, quint8{1}),
       FIELD(R, SyncPeriod, 6),
       FIELD(R, DelMsgs, true),
       FIELD(R, DownloadHeaders, true),
       FIELD(R, Deleted, false),
       FIELD(R, Modified, false),
       FIELD(R, Used, false),
       FIELD(R, Connected, false),
       FIELD(R, DefaultCfg, false)},
      [](R& aConfig) {
        const R Fresh;
        aConfig.CopyFromEmailConfig(&Fresh);
      });
  EXPECT_TRUE(Config.Filters.isEmpty());

  // The task set and Checked stay out of the copy, so their defaults are read from a new record
  // directly.
  const R Fresh;
  EXPECT_TRUE(Fresh.EmptyTask());
  EXPECT_FALSE(Fresh.Checked);
  for (const TArticlesFlagsCfg& Rule : Fresh.FlagsCfg) EXPECT_EQ(Rule.ImageIdx, -1);
}

TEST(EmailConfig, CopyIsDeepAndLeavesTasksAndTheSpareMarkAlone) {
  TEmailConfig Source;
  Fill(Source);
  // Compare ignores these two marks on a filter, so the copy has to be asked for them separately
  // below.
  Source.Filters[1].deleted = true;
  Source.Filters[1].modified = true;
  // Source and copy get different tasks. Afterwards the copy must still hold its own and must not
  // have gained the source's, which rules out both overwriting and merging.
  Source.IncludeTask(TEmailCfgTasks::EMAIL_MOVE_TASK);
  Source.Checked = true;

  TEmailConfig Copy;
  Copy.IncludeTask(TEmailCfgTasks::EMAIL_ARCHIVE_TASK);
  Copy.CopyFromEmailConfig(&Source);
  // Equality here covers only the fields Compare looks at. The lines that follow check some it
  // skips: LastCheck, SyncPeriod, the state flags and a filter's folder name.
  EXPECT_TRUE(Copy.Compare(Source));
  EXPECT_EQ(Copy.LastCheck, 45000.25);
  EXPECT_EQ(Copy.SyncPeriod, 9);
  EXPECT_TRUE(Copy.Connected && Copy.Used && Copy.DefaultCfg && Copy.Deleted && Copy.Modified);
  ASSERT_EQ(Copy.Filters.size(), 2);
  EXPECT_EQ(Copy.Filters[0].FolderStr, u"Bills"_s);
  EXPECT_TRUE(Copy.Filters[1].deleted && Copy.Filters[1].modified);
  EXPECT_TRUE(Copy.HasTask(TEmailCfgTasks::EMAIL_ARCHIVE_TASK));
  EXPECT_FALSE(Copy.HasTask(TEmailCfgTasks::EMAIL_MOVE_TASK));
  EXPECT_FALSE(Copy.Checked);

  // What the source does afterwards never reaches the copy.
  Source.Name[0] = u'X';
  // Changes a string in place inside a nested record, where storage shared with the copy would
  // show.
  Source.Incoming.password.append(u"!"_s);
  Source.FlagsCfg[0].SearchStr = u"changed"_s;
  Source.Filters[0].SearchStr = u"changed"_s;
  // Shortens the source's list to one entry; the copy must still count two.
  Source.Filters.removeLast();
  EXPECT_EQ(Copy.Name, u"Work"_s);
  EXPECT_EQ(Copy.Incoming.password, u"secret"_s);
  EXPECT_EQ(Copy.FlagsCfg[0].SearchStr, u"boss"_s);
  EXPECT_EQ(Copy.Filters[0].SearchStr, u"invoice"_s);
  EXPECT_EQ(Copy.Filters.size(), 2);

  Copy.CopyFromEmailConfig(nullptr);
  EXPECT_EQ(Copy.Name, u"Work"_s) << "an absent source changes nothing";
}

TEST(EmailConfig, CompareLooksAtWhatTheAccountIsNotAtItsStateOfTheMoment) {
  struct TRow {
    const char* Name;
    // Edits one aspect of an account that is otherwise equal to Base.
    std::function<void(TEmailConfig&)> Change;
    bool Equal;
  };
  // The rows expecting true come first and name what Compare must overlook; those expecting false
  // name what it must notice. Each change has to differ from Fill's value, as TotalMsgs 13 does
  // from 12, or a false row would fail.
  const std::vector<TRow> Rows = {
      {"nothing", [](TEmailConfig&) {}, true},
      {"SyncPeriod", [](TEmailConfig& c) { c.SyncPeriod = 2; }, true},
      {"LastCheck", [](TEmailConfig& c) { c.LastCheck = 1; }, true},
      {"DefaultCfg", [](TEmailConfig& c) { c.DefaultCfg = false; }, true},
      {"DownloadHeaders", [](TEmailConfig& c) { c.DownloadHeaders = true; }, true},
      {"marks and connection",
       [](TEmailConfig& c) {
         // Fill set these four to true, so clearing them is a change in each.
         c.Deleted = c.Modified = c.Used = c.Connected = false;
         c.Checked = true;
         c.IncludeTask(TEmailCfgTasks::EMAIL_MESSAGE_TASK);
       },
       true},
      {"a filter's folder name", [](TEmailConfig& c) { c.Filters[0].FolderStr = u"Other"_s; }, true},
      {"a filter's marks", [](TEmailConfig& c) { c.Filters[1].deleted = c.Filters[1].modified = true; }, true},
      {"Name in another case", [](TEmailConfig& c) { c.Name = u"work"_s; }, false},
      {"TotalMsgs", [](TEmailConfig& c) { c.TotalMsgs = 13; }, false},
      {"AvlblMsgs", [](TEmailConfig& c) { c.AvlblMsgs = 0; }, false},
      {"KeepAlive", [](TEmailConfig& c) { c.KeepAlive = 0; }, false},
      {"DelMsgs", [](TEmailConfig& c) { c.DelMsgs = true; }, false},
      {"Color", [](TEmailConfig& c) { c.Color = 0; }, false},
      {"AnnType", [](TEmailConfig& c) { c.AnnType = 1; }, false},
      {"Incoming.usetls", [](TEmailConfig& c) { c.Incoming.usetls = EMAIL_USETLS_NONE; }, false},
      {"Outgoing.password", [](TEmailConfig& c) { c.Outgoing.password.clear(); }, false},
      {"the last label rule", [](TEmailConfig& c) { c.FlagsCfg[15].Description = u"List"_s; }, false},
      {"a label rule's icon", [](TEmailConfig& c) { c.FlagsCfg[7].ImageIdx = 3; }, false},
      {"filters in another order", [](TEmailConfig& c) { c.Filters.swapItemsAt(0, 1); }, false},
      {"one filter fewer", [](TEmailConfig& c) { c.Filters.removeLast(); }, false},
      {"a filter's destination", [](TEmailConfig& c) { c.Filters[1].FolderID = 1; }, false},
  };
  TEmailConfig Base;
  Fill(Base);
  for (const TRow& Row : Rows) {
    // A new record for each row keeps one row's change from leaking into the next.
    TEmailConfig Other;
    Other.CopyFromEmailConfig(&Base);
    Row.Change(Other);
    EXPECT_EQ(Base.Compare(Other), Row.Equal) << Row.Name;
    // Asked in both directions because the answer must be symmetric. With "one filter fewer" the
    // lists hold two and one entries, then one and two, so a comparison that walked only its own
    // list would be caught in one of them.
    EXPECT_EQ(Other.Compare(Base), Row.Equal) << Row.Name;
  }
  TEmailConfig Empty;
  TEmailConfig AlsoEmpty;
  EXPECT_TRUE(Empty.Compare(AlsoEmpty)) << "two empty filter lists";
}

TEST(EmailConfig, TasksInProgress) {
  TEmailConfig Config;
  // The set is read as 32 bits, so ordinal 40 has no bit of its own. A shift that wrapped at 32
  // would land on bit 8, which belongs to another task; the empty set checked next rules that out.
  const auto Beyond = static_cast<TEmailCfgTasks>(40);
  Config.IncludeTask(Beyond);
  EXPECT_TRUE(Config.EmptyTask()) << "an ordinal of 32 or above is ignored";
  EXPECT_FALSE(Config.HasTask(Beyond));

  Config.IncludeTask(TEmailCfgTasks::EMAIL_LOADHEADERS_TASK);
  Config.IncludeTask(TEmailCfgTasks::EMAIL_ARCHIVE_TASK);
  EXPECT_FALSE(Config.EmptyTask());
  EXPECT_TRUE(Config.HasTask(TEmailCfgTasks::EMAIL_ARCHIVE_TASK));
  EXPECT_FALSE(Config.HasTask(TEmailCfgTasks::EMAIL_MOVE_TASK));

  TEmailCfgTasksSet Union;
  Union.Include(TEmailCfgTasks::EMAIL_MOVE_TASK);
  Config.CopyTasks(Union);
  // Bit 0 comes from loading headers, bit 4 from the move already in Union and bit 16 from
  // archiving: 0x1 + 0x10 + 0x10000 = 0x10011.
  EXPECT_EQ(Union.ToInt(), 0x10011u) << "the account's tasks join those already in the set";

  // Excluding an ordinal out of range must be harmless too; the two real tasks are then removed
  // one at a time until nothing is left.
  Config.ExcludeTask(Beyond);
  Config.ExcludeTask(TEmailCfgTasks::EMAIL_LOADHEADERS_TASK);
  Config.ExcludeTask(TEmailCfgTasks::EMAIL_ARCHIVE_TASK);
  EXPECT_TRUE(Config.EmptyTask());
}
