// The policy lists of the service object: the ad-block host set and its modes,
// the hosts added while the program runs and their batch message to the settings
// database thread (a test thread on its row), the cookie-allowed hosts with the
// domain list editor (a double), the per-domain user agents, the phishing
// exceptions over a real phishtank.db, and the settings that switch them.
#include <gtest/gtest.h>

#include <QStringList>

#include "ManagerTestDoubles.h"
#include "foundation/uURI.h"
#include "foundation/uUserAgents.h"
#include "i18n/uTranslations.h"
#include "service/manager/uDownloadManager.h"
#include "storage/core/uDatabaseOwner.h"
#include "storage/settings/uUserAgentList.h"

namespace {

// Upper limit in milliseconds for the waits on start-up and on the phishing list. A wait ends as
// soon as its condition holds, so a large value costs time only on failure.
constexpr win::DWORD kPatience = 20000;

// The domain list editor as a user who edits the list one way and confirms, or
// cancels.
class TDomainEditorDouble final : public IDomainEditorLauncher {
 public:
  // What the editor was shown is recorded before the decision, so a cancelled run can be checked
  // too. Cancelling leaves aDomains untouched; confirming replaces the whole list with Edited.
  bool Execute(win::HWND aParentForm, const QString& aCaption, QStringList& aDomains) override {
    Parent = aParentForm;
    Caption = aCaption;
    Shown = aDomains;
    if (!Confirm) return false;
    aDomains = Edited;
    return true;
  }
  // Confirming is the default and Edited starts empty, so a test that sets neither would clear the
  // list.
  bool Confirm = true;
  QStringList Edited;
  win::HWND Parent = 0;
  QString Caption;
  QStringList Shown;
};

class PolicyLists : public testing::Test {
 protected:
  void SetUp() override {
    // Fixes the texts to English, which the comparison with the caption "Allowed domains" relies
    // on.
    GlobalTranslations().DefaultEnglishValues();
    Manager = std::make_unique<TDownloadManager>(&Owner);
    // The factory is set before the thread starts, so that the logging test thread takes the row.
    Manager->SetThreadFactory(TManagedThread::SettingsDB, TestThreadFactory(TManagedThread::SettingsDB, Log));
    Manager->StartThread(TManagedThread::SettingsDB);
    ASSERT_TRUE(win::RunUntil([&] { return (Manager->InitializedThreads() & DM_STATUS_SETTINGSDB_READY) != 0; },
                              kPatience));
  }
  // Ends start-up, so that the guarded setters take values.
  void FinishStartUp() {
    // Walks the bits 1, 2, 4 and so on up to the mask and reports success for those still missing.
    // Threads that are already ready, such as the settings database, are not reported twice. A
    // test that wants a real thread must start it before this call, or its bit is reported without
    // it.
    for (unsigned Bit = 1; Bit <= DM_STATUS_ALL_READY; Bit <<= 1) {
      if ((Manager->InitializedThreads() & Bit) == 0) Manager->NextStatus(Bit, true);
    }
    ASSERT_TRUE(win::RunUntil([&] { return Manager->Status() == DM_STATUS_RUNNING; }, kPatience));
  }
  // What the settings database thread was sent so far.
  std::vector<win::UINT> SentToSettings() {
    // The condition is never true, so this runs for the full 100 ms and gives posted messages time
    // to arrive in the log.
    win::RunUntil([] { return false; }, 100);
    return Log->ReceivedBy(TManagedThread::SettingsDB);
  }
  int CountSent(win::UINT aMsg) {
    // The log is never cleared, so the count covers the whole test: a second batch brings it to 2,
    // not back to 1.
    const std::vector<win::UINT> Sent = SentToSettings();
    return static_cast<int>(std::count(Sent.begin(), Sent.end(), aMsg));
  }

  // Members are destroyed in reverse order, so the manager goes first, while its log, its owner
  // and the data folders still exist. Keep Manager last.
  TPrivateDataFolders Data;
  TMainModuleDouble Owner;
  std::shared_ptr<TThreadLog> Log = std::make_shared<TThreadLog>();
  std::unique_ptr<TDownloadManager> Manager;
};

}  // namespace

// CheckAdBlocker answers true when the address may load and false when it is blocked.
TEST_F(PolicyLists, AnAdBlockedHostIsMatchedExactlyOverHttpAndHttpsOnly) {
  EXPECT_TRUE(Manager->CheckAdBlocker(QStringLiteral("http://ads.example.com/"))) << "nothing loaded yet";
  // A host listed twice is taken once, and the hosts after it still count.
  ASSERT_TRUE(Manager->CopyAdBlockHostsFromList(QStringList{
      QStringLiteral("ads.example.com"), QStringLiteral("tracker.test"), QStringLiteral("ads.example.com"),
      QStringLiteral("late.test")}));
  struct TCase {
    const char* Address;
    bool Loads;
  };
  // Scheme and host match in any letter case, and port, path and query play no part. Neither a
  // subdomain, nor the parent domain, nor a longer name that merely begins with a listed host is
  // blocked. An address without a scheme, or with ftp, loads.
  for (const TCase& Case : {TCase{"http://ads.example.com/banner.js", false},
                            TCase{"HTTPS://ADS.Example.COM/", false},
                            TCase{"https://tracker.test:8443/p?x=1", false},
                            TCase{"http://late.test/", false},
                            TCase{"http://sub.ads.example.com/", true},
                            TCase{"http://example.com/", true},
                            TCase{"http://ads.example.com.evil.test/", true},
                            TCase{"ftp://ads.example.com/file", true},
                            TCase{"ads.example.com", true},
                            TCase{"", true}}) {
    EXPECT_EQ(Manager->CheckAdBlocker(QString::fromLatin1(Case.Address)), Case.Loads) << Case.Address;
  }
  // Four names went in and three come out: the duplicate is dropped and the rest is sorted.
  QStringList Hosts;
  ASSERT_TRUE(Manager->CopyAdBlockHostsToList(Hosts));
  EXPECT_EQ(Hosts, (QStringList{QStringLiteral("ads.example.com"), QStringLiteral("late.test"),
                                QStringLiteral("tracker.test")}));
  TAdBlockerDomains Set;
  ASSERT_TRUE(Manager->CopyAdBlockHostsToList(Set));
  EXPECT_EQ(Set.size(), 3);

  // A set handed over whole replaces the old one.
  auto Replacement = std::make_unique<TAdBlockerDomains>();
  Replacement->insert(QStringLiteral("other.test"), true);
  // Ownership moves to the manager, so Replacement is empty afterwards.
  ASSERT_TRUE(Manager->CopyAdBlockHostsFromList(std::move(Replacement)));
  EXPECT_TRUE(Manager->CheckAdBlocker(QStringLiteral("http://ads.example.com/")));
  EXPECT_FALSE(Manager->CheckAdBlocker(QStringLiteral("http://other.test/")));
}

TEST_F(PolicyLists, TheAdBlockModeDecidesWhichRequestsAreLookedUp) {
  // Needed because SetAdBlockerType ignores its value until the manager is running.
  FinishStartUp();
  ASSERT_TRUE(Manager->CopyAdBlockHostsFromList(QStringList{QStringLiteral("ads.example.com")}));
  const QString Blocked = QStringLiteral("https://ads.example.com/a");
  // These two stand for requests that are neither image nor media, one for each browser engine.
  // They are blocked only in the mode All.
  const TCefResourceType Script{3};
  const TWVWebResourceContext Document{1};
  struct TCase {
    TAdBlockerType Mode;
    bool ImageLoads, MediaLoads, ScriptLoads;
  };
  // Each mode is checked through the overloads of both browser engines, which must agree: Media
  // blocks images and media but lets the script through.
  for (const TCase& Case : {TCase{TAdBlockerType::Disabled, true, true, true},
                            TCase{TAdBlockerType::Media, false, false, true},
                            TCase{TAdBlockerType::All, false, false, false}}) {
    Manager->SetAdBlockerType(Case.Mode);
    ASSERT_EQ(Manager->AdBlockerType(), Case.Mode);
    // A scoped enum cannot be streamed, so failure messages show the mode as a number.
    const int Mode = static_cast<int>(Case.Mode);
    EXPECT_EQ(Manager->CheckAdBlocker(Blocked, TCefResourceType::RT_IMAGE), Case.ImageLoads) << Mode;
    EXPECT_EQ(Manager->CheckAdBlocker(Blocked, TCefResourceType::RT_MEDIA), Case.MediaLoads) << Mode;
    EXPECT_EQ(Manager->CheckAdBlocker(Blocked, Script), Case.ScriptLoads) << Mode;
    EXPECT_EQ(Manager->CheckAdBlocker(Blocked, COREWEBVIEW2_WEB_RESOURCE_CONTEXT_IMAGE), Case.ImageLoads) << Mode;
    EXPECT_EQ(Manager->CheckAdBlocker(Blocked, COREWEBVIEW2_WEB_RESOURCE_CONTEXT_MEDIA), Case.MediaLoads) << Mode;
    EXPECT_EQ(Manager->CheckAdBlocker(Blocked, Document), Case.ScriptLoads) << Mode;
    EXPECT_EQ(Manager->UseAdBlocker(), Case.Mode != TAdBlockerType::Disabled) << Mode;
  }
}

TEST_F(PolicyLists, TheSwitchesFollowTheirOwnStartUpRules) {
  // Still starting: the guarded setters refuse, the others take the value.
  Manager->SetConfigModified(false);
  // All three calls come too early and change nothing, which the type, the cookie switch and the
  // modified flag show below.
  Manager->SetAdBlockerType(TAdBlockerType::Media);
  Manager->SetUseAdBlocker(true);
  Manager->SetBlock3rdPartyCookies(true);
  EXPECT_EQ(Manager->AdBlockerType(), TAdBlockerType::Disabled);
  EXPECT_FALSE(Manager->Block3rdPartyCookies());
  EXPECT_FALSE(Manager->ConfigModified());
  Manager->SetUseDynamicUA(Manager->UseDynamicUA());
  EXPECT_TRUE(Manager->ConfigModified()) << "stored even unchanged and while starting";
  // Toggling from Disabled goes straight to All; Media is reached only through SetAdBlockerType.
  Manager->ToggleAdBlocker();
  EXPECT_EQ(Manager->AdBlockerType(), TAdBlockerType::All) << "no start-up guard";

  FinishStartUp();
  // The modified flag stays set once raised, so it is cleared before each step to tie the next
  // check to a single setter.
  Manager->SetConfigModified(false);
  // The toggle above left the type at All, so this call makes a real change; the repeated one
  // further down does not.
  Manager->SetUseAdBlocker(false);
  EXPECT_EQ(Manager->AdBlockerType(), TAdBlockerType::Disabled);
  EXPECT_TRUE(Manager->ConfigModified());
  Manager->SetConfigModified(false);
  Manager->SetUseAdBlocker(false);
  EXPECT_TRUE(Manager->ConfigModified()) << "marked also when nothing changed";
  Manager->SetConfigModified(false);
  Manager->SetAdBlockerType(TAdBlockerType::Disabled);
  EXPECT_FALSE(Manager->ConfigModified()) << "an unchanged type is no change";
  Manager->SetUseAdBlocker(true);
  EXPECT_EQ(Manager->AdBlockerType(), TAdBlockerType::All);
  Manager->ToggleAdBlocker();
  EXPECT_EQ(Manager->AdBlockerType(), TAdBlockerType::Disabled);
  Manager->SetBlock3rdPartyCookies(true);
  EXPECT_TRUE(Manager->Block3rdPartyCookies());
}

TEST_F(PolicyLists, HostsAddedWhileRunningGoToTheSettingsDatabaseInOneBatch) {
  // Only the host is kept, in lower case: this address and the next both give ads.example.com, so
  // three calls leave two hosts in the batch.
  ASSERT_TRUE(Manager->AddNewAdBlockHosts(QStringLiteral("https://Ads.Example.COM/x.js")));
  ASSERT_TRUE(Manager->AddNewAdBlockHosts(QStringLiteral("http://ads.example.com/other")));
  ASSERT_TRUE(Manager->AddNewAdBlockHosts(QStringLiteral("http://second.test/")));
  // The test thread only logs the message and does not collect the hosts, so the batch stays open
  // and the later calls send nothing more.
  EXPECT_EQ(CountSent(SETTINGSDB_ADD_ADBLOCK_HOSTS_MSG), 1) << "only the first of a batch asks";
  EXPECT_TRUE(Manager->CheckAdBlocker(QStringLiteral("http://ads.example.com/"))) << "in force after the reload";
  // The list starts with an entry to show that the new hosts are appended and existing content is
  // kept.
  QStringList Taken = {QStringLiteral("kept.test")};
  ASSERT_TRUE(Manager->CopyAdBlockNewHostsToList(Taken));
  EXPECT_EQ(Taken, (QStringList{QStringLiteral("kept.test"), QStringLiteral("ads.example.com"),
                                QStringLiteral("second.test")}));
  QStringList Again;
  // Taking the hosts empties the batch, and that is also what lets the next addition send a
  // message again.
  ASSERT_TRUE(Manager->CopyAdBlockNewHostsToList(Again));
  EXPECT_TRUE(Again.isEmpty()) << "taken once";

  // The list form keeps the hosts as given; a new batch asks again.
  ASSERT_TRUE(Manager->AddNewAdBlockHosts(QStringList{QStringLiteral("Mixed.Test"), QStringLiteral("Mixed.Test")}));
  // One message for each of the two batches so far.
  EXPECT_EQ(CountSent(SETTINGSDB_ADD_ADBLOCK_HOSTS_MSG), 2);
  ASSERT_TRUE(Manager->CopyAdBlockNewHostsToList(Again));
  // The repeated host is stored once, but its capitals stay, unlike with the address form.
  EXPECT_EQ(Again, QStringList{QStringLiteral("Mixed.Test")});

  // The address form and the list form feed the same batch: both calls give shop.example.org, so
  // one host and one message result.
  ASSERT_TRUE(Manager->AddNewCookieAllowHosts(QStringLiteral("https://Shop.Example.org/cart")));
  ASSERT_TRUE(Manager->AddNewCookieAllowHosts(QStringList{QStringLiteral("shop.example.org")}));
  EXPECT_EQ(CountSent(SETTINGSDB_ADD_COOKIE_HOSTS_MSG), 1);
  QStringList Cookies;
  ASSERT_TRUE(Manager->CopyCookieAllowNewHostsToList(Cookies));
  EXPECT_EQ(Cookies, QStringList{QStringLiteral("shop.example.org")});
  // Hosts waiting in the batch do not count yet; the check looks only at the loaded list.
  EXPECT_FALSE(Manager->CheckCookieAllowed(QStringLiteral("shop.example.org"))) << "stored only";

  // Saving the full lists uses messages of its own, apart from those for added hosts.
  Manager->SaveAdBlockHosts();
  Manager->SaveCookieAllowHosts();
  EXPECT_EQ(CountSent(SETTINGSDB_SAVE_ADBLOCK_HOSTS_MSG), 1);
  EXPECT_EQ(CountSent(SETTINGSDB_SAVE_COOKIE_HOSTS_MSG), 1);
}

TEST_F(PolicyLists, CookieAllowedDomainsCoverTheirSubdomainsAndAreEditedInTheDomainEditor) {
  // With nothing loaded the answer is false, meaning not allowed, while the ad-block check answers
  // true for an empty set.
  EXPECT_FALSE(Manager->CheckCookieAllowed(QStringLiteral("example.com"))) << "nothing loaded yet";
  ASSERT_TRUE(Manager->CopyCookieAllowHostsFromList(
      QStringList{QStringLiteral("example.com"), QStringLiteral(".bad."), QStringLiteral("bank.test")}));
  struct TCase {
    const char* Domain;
    bool Allowed;
  };
  for (const TCase& Case : {TCase{"example.com", true}, TCase{".example.com", true}, TCase{"...example.com", true},
                            TCase{"www.example.com", true}, TCase{"example.net", false}, TCase{"com", false},
                            TCase{"", false}, TCase{"...", false}, TCase{"bank.test", true}}) {
    EXPECT_EQ(Manager->CheckCookieAllowed(QString::fromLatin1(Case.Domain)), Case.Allowed) << Case.Domain;
  }
  QStringList Hosts;
  ASSERT_TRUE(Manager->CopyCookieAllowHostsToList(Hosts));
  // The stored hosts come back as given, dots included, and sorted; the dot puts ".bad." ahead of
  // the letters.
  EXPECT_EQ(Hosts, (QStringList{QStringLiteral(".bad."), QStringLiteral("bank.test"), QStringLiteral("example.com")}));

  EXPECT_FALSE(Manager->ShowAllowedDomains(0)) << "no editor registered";
  auto Editor = std::make_unique<TDomainEditorDouble>();
  // The manager takes ownership on the next line. This plain pointer is valid only as long as the
  // manager keeps the launcher, so do not register another one while it is in use.
  TDomainEditorDouble* Seen = Editor.get();
  Manager->SetDomainEditorLauncher(std::move(Editor));
  Seen->Confirm = false;
  EXPECT_FALSE(Manager->ShowAllowedDomains(42));
  EXPECT_EQ(Seen->Caption, QStringLiteral("Allowed domains"));
  EXPECT_EQ(Seen->Parent, 42u);
  EXPECT_EQ(Seen->Shown, Hosts);
  EXPECT_TRUE(Manager->CheckCookieAllowed(QStringLiteral("example.com"))) << "cancelled: unchanged";
  // Cancelling neither changes the list nor asks for it to be saved.
  EXPECT_EQ(CountSent(SETTINGSDB_SAVE_COOKIE_HOSTS_MSG), 0);

  Seen->Confirm = true;
  Seen->Edited = {QStringLiteral("new.test")};
  EXPECT_TRUE(Manager->ShowAllowedDomains(42));
  EXPECT_FALSE(Manager->CheckCookieAllowed(QStringLiteral("example.com")));
  EXPECT_TRUE(Manager->CheckCookieAllowed(QStringLiteral("www.new.test")));
  EXPECT_EQ(CountSent(SETTINGSDB_SAVE_COOKIE_HOSTS_MSG), 1);
}

TEST_F(PolicyLists, AUserAgentRuleAppliesToItsDomainAndBelowWithTheTextOfItsKind) {
  // Both outputs start with values the call must overwrite, which proves that they are set even
  // when the result is false.
  int Type = -1;
  QString Text = QStringLiteral("x");
  EXPECT_FALSE(Manager->CheckUserAgentDomain(QStringLiteral("https://example.com/"), Type, Text));
  EXPECT_EQ(Type, kUserAgentChromium);
  EXPECT_TRUE(Text.isEmpty());

  TUserAgentList Rules;
  // One rule for each kind from 0 to 6, a second custom rule without text, and the kind 9, which
  // has no text of its own.
  const struct {
    const char* Domain;
    int Type;
    const char* Text;
  } Given[] = {{"own.test", 0, ""},          {"custom.test", 1, "  My Agent/1.0  "}, {"empty.test", 1, ""},
               {"chrome.test", 2, ""},       {"firefox.test", 3, ""},                {"safari.test", 4, ""},
               {"edge.test", 5, ""},         {"ie.test", 6, ""},                      {"odd.test", 9, "ignored"}};
  for (const auto& Rule : Given) {
    auto Item = std::make_unique<TUserAgentItem>();
    Item->domain = QString::fromLatin1(Rule.Domain);
    Item->uatype = Rule.Type;
    Item->text = QString::fromLatin1(Rule.Text);
    // The list takes over the item, hence the release.
    Rules.Add(Item.release());
  }
  ASSERT_TRUE(Manager->CopyUserAgentsFromList(Rules));
  // The manager takes the items out of the list instead of copying them, so the caller's list is
  // empty afterwards.
  EXPECT_EQ(Rules.Count(), 0) << "the rules changed owner";

  struct TCase {
    const char* Address;
    bool Found;
    int Type;
    QString Text;
  };
  // The result tells whether there is a text to use, not whether a rule exists: empty.test and
  // odd.test have rules, yet give false along with their kind. An unlisted address reports 2, the
  // same number as the chrome.test rule, so only the result tells them apart. Custom text is
  // trimmed, and a rule also reaches names two levels down, as with deep.sub.firefox.test.
  const TCase Cases[] = {
      {"https://own.test/", true, 0, GetUserAgent(UA_KIND_OWN)},
      {"https://www.custom.test/a", true, 1, QStringLiteral("My Agent/1.0")},
      {"https://empty.test/", false, 1, QString()},
      {"https://chrome.test/", true, 2, GetUserAgent(UA_KIND_CHROME)},
      {"https://deep.sub.firefox.test/", true, 3, GetUserAgent(UA_KIND_FIREFOX)},
      {"https://safari.test/", true, 4, GetUserAgent(UA_KIND_SAFARI)},
      // Before the WebView2 runtime told its agent Edge has no text: the tab's own goes.
      {"https://edge.test/", false, 5, QString()},
      {"https://ie.test/", true, 6, GetUserAgent(UA_KIND_IE11)},
      {"https://odd.test/", false, 9, QString()},
      {"https://unlisted.example/", false, 2, QString()},
  };
  for (const TCase& Case : Cases) {
    // Text is deliberately worth watching here because it is not reset between cases: after
    // custom.test it holds "My Agent/1.0", and empty.test must clear it.
    Type = -1;
    EXPECT_EQ(Manager->CheckUserAgentDomain(QString::fromLatin1(Case.Address), Type, Text), Case.Found)
        << Case.Address;
    EXPECT_EQ(Type, Case.Type) << Case.Address;
    EXPECT_EQ(Text, Case.Text) << Case.Address;
  }

  // A copy for the editor, sorted by domain; the editor's save replaces the rules.
  TUserAgentList Copy;
  ASSERT_TRUE(Manager->CopyUserAgentsToList(Copy));
  ASSERT_EQ(Copy.Count(), 9);
  // It was given fourth but comes first in the sorted copy.
  EXPECT_EQ(Copy[0]->domain, QStringLiteral("chrome.test"));
  auto Only = std::make_unique<TUserAgentItem>();
  Only->domain = QStringLiteral("new.test");
  Only->uatype = 3;
  TUserAgentList Edited;
  Edited.Add(Only.release());
  // Saving does two things: the new rules apply at once, and the settings database thread is asked
  // to store them.
  EXPECT_TRUE(Manager->SaveUserAgentsList(Edited));
  EXPECT_EQ(CountSent(SETTINGSDB_SAVE_USER_AGENTS_MSG), 1);
  EXPECT_FALSE(Manager->CheckUserAgentDomain(QStringLiteral("https://chrome.test/"), Type, Text));
  EXPECT_TRUE(Manager->CheckUserAgentDomain(QStringLiteral("https://new.test/"), Type, Text));
  // The rule for chrome.test is already gone from the manager, yet the copy still holds its own
  // item.
  EXPECT_EQ(Copy[0]->domain, QStringLiteral("chrome.test")) << "the editor's copy is its own";
}

TEST_F(PolicyLists, APhishingAddressIsRefusedUnlessTheUserAllowedItOrProtectionIsOff) {
  // Started before FinishStartUp, so that the ready bit comes from the real thread and is not
  // merely reported by the fixture.
  Manager->StartThread(TManagedThread::PhishTankDB);
  ASSERT_TRUE(win::RunUntil([&] { return (Manager->InitializedThreads() & DM_STATUS_PHISHTANKDB_READY) != 0; },
                            kPatience));
  FinishStartUp();
  ASSERT_TRUE(Manager->UsePhishTank());
  const QString Listed = QStringLiteral("http://login.bank-example.test/verify.php?id=7");
  ASSERT_TRUE(Manager->PhishTank_UpdateURIs(QStringList{Listed, QStringLiteral("https://phish.test")}));
  // HTTP_AllowedURI answers true when the address is refused, so this waits until the list has
  // reached the database and takes effect.
  ASSERT_TRUE(win::RunUntil([&] { return Manager->HTTP_AllowedURI(Listed); }, kPatience))
      << "the stored list refuses it";
  struct TCase {
    const char* Address;
    bool Refused;
  };
  // Outer spaces and the letter case of scheme and host do not matter, a missing scheme still
  // finds the http entry, and a bare host equals the one with a trailing slash. The query must
  // match exactly: id=7 is refused and id=8 is not.
  for (const TCase& Case : {TCase{"  http://login.bank-example.test/verify.php?id=7 ", true},
                            TCase{"HTTP://LOGIN.BANK-EXAMPLE.TEST/verify.php?id=7", true},
                            TCase{"login.bank-example.test/verify.php?id=7", true},
                            TCase{"https://phish.test/", true},
                            TCase{"https://phish.test", true},
                            TCase{"http://login.bank-example.test/verify.php?id=8", false},
                            TCase{"ftp://phish.test/", false},
                            TCase{"", false}}) {
    EXPECT_EQ(Manager->HTTP_AllowedURI(QString::fromLatin1(Case.Address)), Case.Refused) << Case.Address;
  }

  // The user opens it anyway, in whatever letter case: allowed for this run.
  EXPECT_FALSE(Manager->HTTP_AddAllowedURI(QStringLiteral("   ")));
  EXPECT_TRUE(Manager->HTTP_AddAllowedURI(QStringLiteral("HTTPS://Phish.TEST")));
  EXPECT_FALSE(Manager->HTTP_AllowedURI(QStringLiteral("https://phish.test/")));
  // HTTP_CheckAllowedURI works the other way round: true means that the user has made an exception
  // for the address.
  EXPECT_TRUE(Manager->HTTP_CheckAllowedURI(QStringLiteral("https://PHISH.test/")));
  EXPECT_TRUE(Manager->HTTP_AllowedURI(Listed)) << "the other listed address is still refused";

  // The address is still in the stored list; the switch alone lifts the refusal.
  Manager->SetUsePhishTank(false);
  EXPECT_FALSE(Manager->HTTP_AllowedURI(Listed)) << "no phishing protection, no refusal";
}

// Does not use the fixture, because no thread may be started here.
TEST(PolicyListsAlone, WithoutThePhishingThreadNothingIsFound) {
  TPrivateDataFolders Data;
  TMainModuleDouble Owner;
  TDownloadManager Manager(&Owner);
  EXPECT_FALSE(Manager.PhishTank_UpdateURIs(QStringList{QStringLiteral("http://a.test/")}));
  TURI URI;
  URI.SetURI(QStringLiteral("http://a.test/"));
  EXPECT_FALSE(Manager.PhishTank_SearchURI(URI));
  // False means not refused: without the thread no address is looked up, so the page opens.
  EXPECT_FALSE(Manager.HTTP_AllowedURI(QStringLiteral("http://a.test/")));
}
