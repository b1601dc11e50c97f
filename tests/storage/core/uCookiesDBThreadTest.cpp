// cookies.db: storing, the pre-selection and scope of a request, expiry at opening,
// the maintenance requests and the Cookie header of a request's list.
#include <gtest/gtest.h>

#include <QFile>

#include "foundation/uDateTime.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uURI.h"
#include "platform/win/Messages.h"
#include "storage/core/uCookiesDBThread.h"
#include "storage/settings/SettingsTestSupport.h"

namespace {
// One second counted in days, the unit of the date values here: now + 1 lies a day ahead, and now
// - 5 * kSecond lies five seconds back.
constexpr double kSecond = 1.0 / 86400;

// Serves as both owners the cookies thread is created with. The recording base collects the
// statuses and messages the tests count, while the overrides below answer the third-party question
// from a plain flag and a suffix test.
class TTestCookiesOwner : public TRecordingDatabaseOwner, public ICookiesOwner {
 public:
  // Third-party cookies allowed, else the document host must be the cookie's host or
  // lie inside its domain; the calls are counted.
  bool Check3rdPtyDomain(const QString& aCookieHost, const QStringList& aDocHosts) override {
    // Counted once per list, however many document hosts it holds; the single-host overload leaves
    // the counter alone. An empty list skips the loop, so the flag alone decides.
    ++Calls;
    for (const QString& host : aDocHosts)
      if (Check3rdPtyDomain(aCookieHost, host)) return true;
    return Allow3rdParty;
  }
  bool Check3rdPtyDomain(const QString& aCookieHost, const QString& aDocHost) override {
    return Allow3rdParty || aDocHost == aCookieHost || aDocHost.endsWith(u'.' + aCookieHost);
  }
  bool Allow3rdParty = false;
  int Calls = 0;
};

// Creation, Secure and HTTPonly keep the defaults of TBrowserCookie, so a test that depends on one
// of them sets it on the returned copy.
TBrowserCookie Cookie(const QString& aName, const QString& aValue, const QString& aDomain, const QString& aPath,
                      double aExpires, bool aHostOnly = false) {
  TBrowserCookie cookie;
  cookie.Name = aName;
  cookie.Value = aValue;
  cookie.Domain = aDomain;
  cookie.Path = aPath;
  cookie.Expires = aExpires;
  cookie.HostOnly = aHostOnly;
  return cookie;
}

class CookiesDB : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.Valid()); }
  // Creates the thread, runs it and waits up to 30 seconds for it to leave the initializing state.
  // Only IDLE counts as started, so an opening that ends in error and one that times out both
  // return false.
  bool Start() {
    thread = CreateDatabaseThread<TCookiesDBThread>(&owner, &owner);
    thread->Start();
    win::RunUntil([&] { return thread->Status() != THREAD_STATUS_INITIALIZING; }, 30000);
    return thread->Status() == THREAD_STATUS_IDLE;
  }
  // The old thread is destroyed before the next one is created, so that the two do not hold
  // cookies.db at the same time and the second goes through a full opening.
  void Restart() {
    thread.reset();
    ASSERT_TRUE(Start());
  }
  // The header a request to aAddress from a document on aDocHost gets from the store.
  QString Header(const char* aAddress, const QString& aDocHost = QStringLiteral("www.example.test")) {
    TURI uri;
    uri.SetURI(QString::fromUtf8(aAddress));
    TCookieList list;
    static_cast<void>(thread->GetCookies(uri, QStringList{aDocHost}, list));  // none found: an empty header
    // The scope test decides which cookies are in the list; this sort decides their order in the
    // header, which the expected strings below depend on.
    list.SortCookies();
    QString header;
    list.GetCookieHeader(header);
    return header;
  }
  // Looks at the file apart from the thread's own connection, so it shows what has really been
  // committed to cookies.db.
  QByteArray Cli(const QString& aSQL) { return SQLiteCli(folder.DataFolder() + QStringLiteral("cookies.db"), aSQL); }

  // Members are destroyed in reverse order: the thread goes while the owner it points to and the
  // folder with its file still exist. Keep thread declared after both.
  TSettingsTestFolder folder;
  TTestCookiesOwner owner;
  std::unique_ptr<TCookiesDBThread> thread;
  TReplyWindow window;
  // Taken once per test, so a time that was stored and the time expected later come from the same
  // value.
  const double now = NowUTC();
};
}  // namespace

TEST_F(CookiesDB, ANewFileHasTheTableAndStoredCookiesReadBack) {
  ASSERT_TRUE(Start());
  // The ready status needs a wait of its own, since IDLE can be seen before the owner has received
  // it. Here 1 means success; a failed opening reports 0.
  EXPECT_TRUE(win::RunUntil([&] { return owner.StatusOf(DM_STATUS_COOKIESDB_READY) == 1; }, 10000));
  EXPECT_EQ(thread->ThreadsInfo(), QStringLiteral("CookiesDB (%1) - Status: 'IDLE'").arg(thread->ThreadID()));
  EXPECT_EQ(owner.CountMessages(DB_CREATING_MSG), 2);  // dbversion and cookies
  // The value holds an equals sign itself, so a reader that split name and value at the wrong
  // place would return something other than a=b.
  TBrowserCookie stored = Cookie(QStringLiteral("sid"), QStringLiteral("a=b"), QStringLiteral("www.example.test"),
                                 QStringLiteral("/"), now + 10, true);
  stored.Secure = true;
  stored.HTTPonly = true;
  ASSERT_TRUE(thread->StoreCookie(stored));
  thread.reset();
  EXPECT_EQ(Cli(QStringLiteral(".schema cookies")),
            "CREATE TABLE cookies (id INTEGER PRIMARY KEY,ck_name TEXT,ck_value TEXT,ck_domain TEXT,ck_path TEXT,"
            "ck_creation TEXT,ck_expires TEXT,ck_httponly INTEGER,ck_secure INTEGER,ck_hostonly INTEGER);\n");
  // The test left Creation unset, yet the column must hold a date that is not in the future.
  // Comparing texts works because the year comes first and each field has a fixed width; the last
  // 1 in the expected row is that comparison.
  EXPECT_EQ(Cli(QStringLiteral("SELECT ck_name, ck_value, ck_domain, ck_path, ck_expires, ck_httponly, ck_secure, "
                               "ck_hostonly, ck_creation <= datetime('now') FROM cookies;")),
            ("sid|a=b|www.example.test|/|" + TDatabaseThread::DateTimeToDBText(now + 10).toUtf8() + "|1|1|1|1\n"));

  ASSERT_TRUE(Start());
  TURI uri;
  uri.SetURI(QStringLiteral("https://www.example.test/page"));
  TCookieList list;
  ASSERT_TRUE(thread->GetCookies(uri, QStringLiteral("www.example.test"), list));
  ASSERT_EQ(list.Count(), 1);
  const TBrowserCookie& read = *list[0];
  EXPECT_TRUE(read.MustFree);
  EXPECT_TRUE(read.Persistent && read.Secure && read.HTTPonly && read.HostOnly);
  // Cookies read for a request carry no row number. The list for the cookie form, tested further
  // down, does fill ID.
  EXPECT_EQ(read.ID, 0);
  EXPECT_EQ(read.Value, QStringLiteral("a=b"));
  // Compared as text because the store keeps whole seconds; the fraction in now + 10 is lost, so
  // the two doubles need not be equal.
  EXPECT_EQ(TDatabaseThread::DateTimeToDBText(read.Expires), TDatabaseThread::DateTimeToDBText(now + 10));
}

TEST_F(CookiesDB, ARequestGetsTheCookiesInScopeLongestPathFirst) {
  ASSERT_TRUE(Start());
  const QString domain = QStringLiteral("example.test");
  TBrowserCookie older = Cookie(QStringLiteral("older"), QStringLiteral("1"), domain, QStringLiteral("/a"), now + 1);
  older.Creation = now - 2;
  TBrowserCookie newer = Cookie(QStringLiteral("newer"), QStringLiteral("2"), domain, QStringLiteral("/b"), now + 1);
  newer.Creation = now - 1;
  // Equal paths: the older first (the store keeps whole seconds).
  TBrowserCookie hostOnly = Cookie(QStringLiteral("hostonly"), QStringLiteral("h"), domain, QStringLiteral("/"), now + 1, true);
  // Five seconds back against three for root: the gap of two survives the cut to whole seconds, so
  // the order of these equal paths is certain.
  hostOnly.Creation = now - 5 * kSecond;
  TBrowserCookie root = Cookie(QStringLiteral("root"), QStringLiteral("r"), domain, QStringLiteral("/"), now + 1);
  root.Creation = now - 3 * kSecond;
  // Stored in an order that matches none of the expected headers, so a right answer cannot come
  // from the insertion order.
  for (const TBrowserCookie& cookie :
       {root,
        Cookie(QStringLiteral("deep"), QStringLiteral("d"), domain, QStringLiteral("/a/b"), now + 1), newer, older,
        // A character tail of the host, but not at a label boundary: the SQL takes it,
        // the scope test does not.
        Cookie(QStringLiteral("tail"), QStringLiteral("t"), QStringLiteral("ample.test"), QStringLiteral("/"), now + 1),
        hostOnly,
        Cookie(QStringLiteral("gone"), QStringLiteral("g"), domain, QStringLiteral("/"), now - 1)}) {
    ASSERT_TRUE(thread->StoreCookie(cookie)) << cookie.Name.toStdString();
  }
  // Path /a/b is longer than /a, and /a is longer than /, which gives deep, older, root. The
  // others drop out: newer lies under /b, hostonly needs the exact host example.test, tail fails
  // at the label boundary and gone has expired.
  EXPECT_EQ(Header("http://www.example.test/a/b/page"), QStringLiteral("deep=d;older=1;root=r"));
  // With the exact host, hostonly joins and precedes root because it is older. The cookie deep is
  // out, as /a/page does not lie under /a/b.
  EXPECT_EQ(Header("http://example.test/a/page"), QStringLiteral("older=1;hostonly=h;root=r"));
  EXPECT_EQ(Header("http://www.example.test/page"), QStringLiteral("root=r"));
  EXPECT_EQ(Header("http://example.test/b/page"), QStringLiteral("newer=2;hostonly=h;root=r"));
  // The document host equals the request host here, so the empty header comes from the cookie
  // domain and not from the third-party rule.
  EXPECT_EQ(Header("http://other.test/a/b/page", QStringLiteral("other.test")), QString());
  // The third-party rule: a document elsewhere gets nothing unless it is allowed.
  EXPECT_EQ(Header("http://www.example.test/page", QStringLiteral("other.test")), QString());
  // The owner is asked again at each request, so the changed flag counts at once, without
  // reopening the store.
  owner.Allow3rdParty = true;
  EXPECT_EQ(Header("http://www.example.test/page", QStringLiteral("other.test")), QStringLiteral("root=r"));
}

TEST_F(CookiesDB, StoringReplacesTheCookieOfTheSameNameDomainAndPath) {
  ASSERT_TRUE(Start());
  const QString domain = QStringLiteral("example.test");
  ASSERT_TRUE(thread->StoreCookie(Cookie(QStringLiteral("id"), QStringLiteral("1"), domain, QStringLiteral("/"), now + 1)));
  ASSERT_TRUE(thread->StoreCookie(Cookie(QStringLiteral("id"), QStringLiteral("2"), domain, QStringLiteral("/a"), now + 1)));
  ASSERT_TRUE(thread->StoreCookie(Cookie(QStringLiteral("ID"), QStringLiteral("3"), domain, QStringLiteral("/"), now + 1)));
  ASSERT_TRUE(thread->StoreCookie(Cookie(QStringLiteral("id"), QStringLiteral("4"), domain, QStringLiteral("/"), now + 1)));
  // Only the fourth cookie matches an earlier one in name, domain and path, so it replaces row 1
  // and gets the next number, 4. A different path, or a name in other case, makes a separate
  // cookie.
  EXPECT_EQ(Cli(QStringLiteral("SELECT id, ck_name, ck_value, ck_path FROM cookies ORDER BY id;")),
            "2|id|2|/a\n3|ID|3|/\n4|id|4|/\n");
  ASSERT_TRUE(thread->RemoveCookie(QStringLiteral("id"), domain, QStringLiteral("/a")));
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM cookies WHERE ck_path = '/a';")), "0\n");
}

TEST_F(CookiesDB, AFailedInsertKeepsTheCookieItWouldHaveReplaced) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(thread->StoreCookie(
      Cookie(QStringLiteral("id"), QStringLiteral("old"), QStringLiteral("example.test"), QStringLiteral("/"), now + 1)));
  thread.reset();
  // A trigger of the test's own makes every insert fail after the deletion ran.
  ASSERT_TRUE(Cli(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON cookies BEGIN SELECT RAISE(ABORT, 'no'); END;"))
                  .isEmpty());
  // The trigger was added while no thread had the file open; this opening accepts the altered
  // file, so the failure comes from the insert alone.
  ASSERT_TRUE(Start());
  EXPECT_FALSE(thread->StoreCookie(
      Cookie(QStringLiteral("id"), QStringLiteral("new"), QStringLiteral("example.test"), QStringLiteral("/"), now + 1)));
  // Deletion and insert share one transaction. The refused insert rolls both back, which restores
  // the old row and leaves no transaction open to block the next store.
  EXPECT_FALSE(thread->InTransaction());
  EXPECT_EQ(Cli(QStringLiteral("SELECT ck_value FROM cookies;")), "old\n");
}

TEST_F(CookiesDB, ExpiredRowsAreNeverSentAndGoneAfterReopening) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(thread->StoreCookie(Cookie(QStringLiteral("live"), QStringLiteral("1"), QStringLiteral("example.test"),
                                         QStringLiteral("/"), now + 1)));
  ASSERT_TRUE(thread->StoreCookie(Cookie(QStringLiteral("dead"), QStringLiteral("1"), QStringLiteral("example.test"),
                                         QStringLiteral("/"), now - 1)));
  // The expired cookie was accepted and its row still exists, as the count of 2 shows, but the
  // request filters it by date. The row itself goes at the next opening.
  EXPECT_EQ(Header("http://example.test/"), QStringLiteral("live=1"));
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM cookies;")), "2\n");
  Restart();
  EXPECT_EQ(Cli(QStringLiteral("SELECT ck_name FROM cookies;")), "live\n");
}

TEST_F(CookiesDB, TheCookieListFormReadsAndDeletesThroughRequests) {
  // Requests from the form are posted to the thread, with the window to answer in WParam. The rows
  // do not travel in the reply: it says whether there are some, and CopyResults then hands them
  // over once.
  ASSERT_TRUE(Start());
  // An empty table: the reply says no row, and the result is an empty list.
  ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), COOKIESDB_SELECT_ALL_MSG, window.Handle(), 0));
  const TRecordedMessage none = window.AwaitMessage(COOKIESDB_SELECT_ALL_DONE_MSG);
  EXPECT_EQ(none.Msg, COOKIESDB_SELECT_ALL_DONE_MSG);
  EXPECT_EQ(none.WParam, 0u);
  TFastList<TBrowserCookie> empty;
  EXPECT_TRUE(thread->CopyResults(empty));
  EXPECT_EQ(empty.Count(), 0);
  EXPECT_FALSE(thread->CopyResults(empty));  // taken already

  for (const char* name : {"b", "a", "c"})
    ASSERT_TRUE(thread->StoreCookie(Cookie(QString::fromLatin1(name), QStringLiteral("v"),
                                           QStringLiteral("example.test"), QStringLiteral("/"), now + 1)));
  ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), COOKIESDB_SELECT_ALL_MSG, window.Handle(), 0));
  EXPECT_EQ(window.Await(COOKIESDB_SELECT_ALL_DONE_MSG), 1);
  TFastList<TBrowserCookie> all;
  ASSERT_TRUE(thread->CopyResults(all));
  ASSERT_EQ(all.Count(), 3);
  EXPECT_EQ(all[0]->Name, QStringLiteral("a"));
  // Stored as b, a, c, the cookies got rows 1, 2 and 3. The result is sorted by name, so a comes
  // first and still carries its row number 2.
  EXPECT_EQ(all[0]->ID, 2);
  EXPECT_EQ(all[2]->Name, QStringLiteral("c"));
  // CopyResults passed the cookies to the caller, so this list has to free them.
  all.ClearAndFree();

  // LParam names the row to delete. The reply gives success in WParam and repeats the row number
  // in LParam, so a form can tell which request was answered.
  ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), COOKIESDB_DELETE_MSG, window.Handle(), 2));
  const TRecordedMessage deleted = window.AwaitMessage(COOKIESDB_DELETED_MSG);
  EXPECT_EQ(deleted.WParam, 1u);
  EXPECT_EQ(deleted.LParam, 2);
  EXPECT_EQ(Cli(QStringLiteral("SELECT group_concat(ck_name) FROM cookies;")), "b,c\n");
  ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), COOKIESDB_DELETE_ALL_MSG, window.Handle(), 0));
  EXPECT_EQ(window.Await(COOKIESDB_ALL_DELETED_MSG), 1);
  EXPECT_EQ(Cli(QStringLiteral("SELECT count(*) FROM cookies;")), "0\n");
  ASSERT_TRUE(win::PostThreadMessage(thread->ThreadID(), DB_QUICK_CHECK_MSG, window.Handle(), 0));
  EXPECT_EQ(window.Await(DB_CHECK_DONE_MSG), 1);
}

TEST_F(CookiesDB, AFileThatIsNoDatabaseMakesEveryCallANoOp) {
  QFile file(folder.DataFolder() + QStringLiteral("cookies.db"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Filled rather than left empty: SQLite takes a file of zero length for a new database, whereas
  // these bytes lack its file header and make the opening fail.
  file.write(QByteArray(8192, 'x'));
  file.close();
  EXPECT_FALSE(Start());
  EXPECT_EQ(thread->Status(), THREAD_STATUS_ERROR);
  EXPECT_TRUE(win::RunUntil([&] { return owner.StatusOf(DM_STATUS_COOKIESDB_READY) == 0; }, 10000));
  EXPECT_FALSE(thread->StoreCookie(
      Cookie(QStringLiteral("id"), QStringLiteral("1"), QStringLiteral("example.test"), QStringLiteral("/"), now + 1)));
  EXPECT_EQ(Header("http://example.test/"), QString());
  // The reply is posted even when nothing can be deleted, so a form that waits for it gets its 0.
  EXPECT_FALSE(thread->DeleteAllCookies(window.Handle()));
  EXPECT_EQ(window.Await(COOKIESDB_ALL_DELETED_MSG), 0);
}

TEST_F(CookiesDB, APortableCopyOnAReadOnlyFolderStartsEmptyEveryRun) {
  SetStartUpFlags(true, false);
  // Two runs are needed: the empty header at the start of the second shows that the cookie of the
  // first vanished with its in-memory database.
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(thread->DBPath(), QStringLiteral(":memory:"));
    EXPECT_EQ(Header("http://example.test/"), QString());
    ASSERT_TRUE(thread->StoreCookie(Cookie(QStringLiteral("id"), QStringLiteral("1"), QStringLiteral("example.test"),
                                           QStringLiteral("/"), now + 1)));
    EXPECT_EQ(Header("http://example.test/"), QStringLiteral("id=1"));
    thread.reset();
  }
  // The flags are not part of the fixture and would otherwise stay set for the tests that follow.
  SetStartUpFlags(false, true);
  EXPECT_FALSE(QFile::exists(folder.DataFolder() + QStringLiteral("cookies.db")));
}

TEST(CookieList, TheHeaderJoinsNameValuePairsWithoutBlanks) {
  TCookieList list;
  EXPECT_TRUE([&] {
    QString header;
    list.GetCookieHeader(header);
    return header.isEmpty();
  }());
  TBrowserCookie a;
  a.Name = QStringLiteral("a");
  a.Value = QStringLiteral("1");
  TBrowserCookie b;
  b.Name = QStringLiteral("b");
  b.Value = QStringLiteral("2");
  list.Add(&a);
  // A null entry is skipped together with its separator: the result is a=1;b=2, with no doubled
  // semicolon.
  list.Add(nullptr);
  list.Add(&b);
  QString header;
  list.GetCookieHeader(header);
  EXPECT_EQ(header, QStringLiteral("a=1;b=2"));
  list.Clear();  // the cookies are the test's
}
