// The login queue's state machine, over a fake clock, fake engine callbacks and a
// scripted dialog launcher: one entry per protection space, the newest waiting
// entry shown first, a nested announcement refused while a dialog is open, the
// 30-second re-queue after a refusal and the dialog's title.
#include "resources/logins/uLoginManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/win/Messages.h"
#include "support/FakeClock.h"

namespace {

const QString kURI = QStringLiteral("https://www.example.test/secret/report.pdf");
const QString kHost = QStringLiteral("www.example.test");
const QString kRealm = QStringLiteral("Secure Area");

class TRecordingCallback final : public ICefAuthCallback {
 public:
  void Cont(const QString& aUsername, const QString& aPassword) override {
    Calls.push_back(QStringLiteral("Cont %1 %2").arg(aUsername, aPassword));
  }
  void Cancel() override { Calls.push_back(QStringLiteral("Cancel")); }
  std::vector<QString> Calls;
};

// What the user does when a dialog opens; runs with the launcher's fields set.
struct TDialogAnswer {
  bool Ok = false;
  QString Username;
  QString Password;
};

class TScriptedViewer final : public ILoginDialogViewer {
 public:
  void SetShowAutoFillCheck(bool aValue) override { ShowAutoFillCheck = aValue; }
  void SetHost(const QString& aValue) override { Host = aValue; }
  void SetRealm(const QString& aValue) override { Realm = aValue; }
  void SetPort(int aValue) override { Port = aValue; }
  void SetCaption(const QString& aValue) override { Caption = aValue; }
  void SetTitle(const QString& aValue) override { Title = aValue; }
  QString Username() const override { return Answer.Username; }
  QString Password() const override { return Answer.Password; }
  bool Execute(win::HWND aParentForm) override {
    if (Showing) {
      ++Refused;
      return false;
    }
    Showing = true;
    Parents.push_back(aParentForm);
    Shown.push_back(Realm);
    // The modal loop serves what arrives meanwhile.
    if (WhileOpen) WhileOpen();
    Showing = false;
    return Answer.Ok;
  }

  bool ShowAutoFillCheck = false;
  QString Host, Realm, Caption, Title;
  int Port = 0;
  TDialogAnswer Answer;
  bool Showing = false;
  int Refused = 0;
  std::vector<QString> Shown;
  std::vector<win::HWND> Parents;
  std::function<void()> WhileOpen;
};

class TRecordingOwner final : public ILoginManagerOwner {
 public:
  win::HWND ActiveFormHandle() const override { return 77; }
  void ResumeDownloads(const QString& aURI, const QString& aHost, const QString& aRealm, const QString& aUsername,
                       const QString& aPassword) override {
    Resumed.push_back(QStringList{aURI, aHost, aRealm, aUsername, aPassword}.join(u'|'));
  }
  std::vector<QString> Resumed;
};

class LoginManager : public testing::Test {
 protected:
  LoginManager() : Manager(&Owner) {
    auto Scripted = std::make_unique<TScriptedViewer>();
    Viewer = Scripted.get();
    Manager.SetLoginDialogViewer(std::move(Scripted));
    Manager.SetClock(Clock.Function());
  }
  // The manager's hidden window serves what was posted to it.
  void Pump() { win::RunUntil([] { return false; }, 20); }
  int Search(const QString& aURI, const QString& aHost, const QString& aRealm, int aPort,
             std::shared_ptr<ICefAuthCallback> aCallBack = nullptr, bool* aSendMsg = nullptr) {
    QString User, Password;
    bool SendMsg = false;
    const int Status = Manager.SearchRealm(aURI, aHost, aRealm, aPort, User, Password, SendMsg, std::move(aCallBack));
    if (aSendMsg) *aSendMsg = SendMsg;
    return Status;
  }
  int StatusOf(const QString& aRealm, int aPort = 443) { return Manager.GetItemStatus(kURI, kHost, aRealm, aPort); }

  TFakeClock Clock;
  TRecordingOwner Owner;
  TLoginManager Manager;
  TScriptedViewer* Viewer = nullptr;
};

}  // namespace

TEST_F(LoginManager, OneEntryServesAProtectionSpaceAnyLetterCaseAndAnotherPortOrSchemeAsksAgain) {
  auto First = std::make_shared<TRecordingCallback>();
  auto Second = std::make_shared<TRecordingCallback>();
  bool SendMsg = false;
  EXPECT_EQ(Search(kURI, kHost, kRealm, 443, First, &SendMsg), LOGIN_STATUS_PENDING);
  EXPECT_TRUE(SendMsg);
  EXPECT_EQ(Search(QStringLiteral("https://WWW.EXAMPLE.TEST/other"), QStringLiteral("WWW.Example.Test"),
                   QStringLiteral("secure area"), 443, Second, &SendMsg),
            LOGIN_STATUS_PENDING);
  EXPECT_FALSE(SendMsg) << "the second request waits with the first";
  EXPECT_EQ(Manager.Items().size(), 1);

  EXPECT_EQ(Search(QStringLiteral("https://www.example.test:8443/x"), kHost, kRealm, 8443, nullptr, &SendMsg),
            LOGIN_STATUS_PENDING);
  EXPECT_TRUE(SendMsg) << "another port is another space";
  EXPECT_EQ(Search(QStringLiteral("http://www.example.test:443/x"), kHost, kRealm, 443, nullptr, &SendMsg),
            LOGIN_STATUS_PENDING);
  EXPECT_TRUE(SendMsg) << "another scheme is another space";
  EXPECT_EQ(Manager.Items().size(), 3);

  // The user answers the newest entry (http), then the 8443 one, then the first.
  Viewer->Answer = {true, QStringLiteral("ann"), QStringLiteral("pw")};
  Manager.SendLoginPending(true);
  Pump();
  EXPECT_EQ(Viewer->Port, 443);
  EXPECT_TRUE(Viewer->ShowAutoFillCheck);
  Manager.SendLoginPending(false);
  Pump();
  EXPECT_EQ(Viewer->Port, 8443);
  Manager.SendLoginPending(false);
  Pump();
  EXPECT_FALSE(Viewer->ShowAutoFillCheck);
  EXPECT_EQ(Viewer->Shown.size(), 3u);
  EXPECT_EQ(Viewer->Parents.front(), 77);
  ASSERT_EQ(First->Calls.size(), 1u);
  EXPECT_EQ(First->Calls[0], QStringLiteral("Cont ann pw"));
  EXPECT_TRUE(Second->Calls.empty()) << "a later request's callback is not kept";

  QString User, Password;
  EXPECT_EQ(Manager.SearchRealm(kURI, kHost, kRealm, 443, User, Password, SendMsg, nullptr), LOGIN_STATUS_GRANTED);
  EXPECT_EQ(User, QStringLiteral("ann"));
  EXPECT_EQ(Password, QStringLiteral("pw"));
  EXPECT_TRUE(Manager.SearchRealm(kURI, kHost, kRealm, 443, User, Password));
  EXPECT_FALSE(Manager.SearchRealm(kURI, kHost, QStringLiteral("Other"), 443, User, Password));
  EXPECT_TRUE(User.isEmpty());
  ASSERT_EQ(Owner.Resumed.size(), 3u);
  EXPECT_EQ(Owner.Resumed.back(), QStringList({kURI, kHost, kRealm, QStringLiteral("ann"), QStringLiteral("pw")}).join(u'|'));
}

TEST_F(LoginManager, AnnouncingWithoutAWaitingEntryPostsNothing) {
  Manager.SendLoginPending(false);
  Pump();
  EXPECT_TRUE(Viewer->Shown.empty());
  EXPECT_EQ(StatusOf(kRealm), 0);
  EXPECT_FALSE(Manager.SetItemStatus(kURI, kHost, kRealm, 443, LOGIN_STATUS_GRANTED)) << "no entry";
}

TEST_F(LoginManager, ANestedAnnouncementRefusesTheOlderEntryWhileADialogIsOpen) {
  auto Older = std::make_shared<TRecordingCallback>();
  auto Newer = std::make_shared<TRecordingCallback>();
  Search(kURI, kHost, QStringLiteral("Older"), 443, Older);
  Search(kURI, kHost, QStringLiteral("Newer"), 443, Newer);
  Manager.SendLoginPending(true);
  Manager.SendLoginPending(true);
  Viewer->Answer = {true, QStringLiteral("ann"), QStringLiteral("pw")};
  Viewer->WhileOpen = [this] { Pump(); };
  Pump();

  ASSERT_EQ(Viewer->Shown.size(), 1u) << "the user sees one dialog";
  EXPECT_EQ(Viewer->Shown[0], QStringLiteral("Newer"));
  EXPECT_EQ(Viewer->Refused, 1);
  EXPECT_EQ(StatusOf(QStringLiteral("Newer")), LOGIN_STATUS_GRANTED);
  EXPECT_EQ(StatusOf(QStringLiteral("Older")), LOGIN_STATUS_CANCELLED);
  ASSERT_EQ(Older->Calls.size(), 1u);
  EXPECT_EQ(Older->Calls[0], QStringLiteral("Cancel"));
  EXPECT_EQ(Newer->Calls.size(), 1u);
  EXPECT_EQ(Owner.Resumed.size(), 2u) << "the refused entry's requesters are woken too";
}

TEST_F(LoginManager, ARefusedLoginIsAskedAgainOnlyMoreThanThirtySecondsAfterItsTimeStamp) {
  auto First = std::make_shared<TRecordingCallback>();
  Search(kURI, kHost, kRealm, 443, First);
  Viewer->Answer = {false, QStringLiteral("typed"), QString()};
  Manager.SendLoginPending(false);
  Pump();
  EXPECT_EQ(StatusOf(kRealm), LOGIN_STATUS_CANCELLED);
  ASSERT_EQ(First->Calls.size(), 1u);
  EXPECT_EQ(First->Calls[0], QStringLiteral("Cancel"));
  ASSERT_EQ(Owner.Resumed.size(), 1u) << "woken whatever the answer";
  EXPECT_TRUE(Owner.Resumed[0].endsWith(QStringLiteral("|typed|")));

  Clock.AdvanceSeconds(30);
  bool SendMsg = true;
  EXPECT_EQ(Search(kURI, kHost, kRealm, 443, nullptr, &SendMsg), LOGIN_STATUS_CANCELLED);
  EXPECT_FALSE(SendMsg);
  // A status-1 request leaves a refused entry alone.
  EXPECT_TRUE(Manager.SetItemStatus(kURI, kHost, kRealm, 443, LOGIN_STATUS_PENDING));
  EXPECT_EQ(StatusOf(kRealm), LOGIN_STATUS_CANCELLED);

  Clock.AdvanceSeconds(1.5);
  auto Again = std::make_shared<TRecordingCallback>();
  EXPECT_EQ(Search(kURI, kHost, kRealm, 443, Again, &SendMsg), LOGIN_STATUS_PENDING);
  EXPECT_TRUE(SendMsg);
  Viewer->Answer = {true, QStringLiteral("ann"), QStringLiteral("pw")};
  Manager.SendLoginPending(false);
  Pump();
  ASSERT_EQ(Again->Calls.size(), 1u) << "the re-queued entry keeps the new callback";
  EXPECT_EQ(Again->Calls[0], QStringLiteral("Cont ann pw"));
  EXPECT_EQ(First->Calls.size(), 1u);

  // Refused by the server: a granted entry goes back to the queue.
  EXPECT_TRUE(Manager.SetItemStatus(kURI, kHost, kRealm, 443, LOGIN_STATUS_PENDING));
  EXPECT_EQ(StatusOf(kRealm), LOGIN_STATUS_PENDING);
  EXPECT_TRUE(Manager.Add(kURI, kHost, kRealm, 443, nullptr));
  EXPECT_EQ(Manager.Items().size(), 1) << "Add finds the entry";
}

TEST_F(LoginManager, TheTitleQuotesTheRealmAndNamesTheAddress) {
  Search(QStringLiteral("http://h.test/a"), QStringLiteral("h.test"), QStringLiteral("O'Neil"), 80);
  Manager.SendLoginPending(false);
  Pump();
  EXPECT_EQ(Viewer->Caption, QStringLiteral("Login information required"));
  EXPECT_EQ(Viewer->Title, QStringLiteral("It's required a user name and a password for \r\n'O''Neil' (http://h.test/a)"));
  EXPECT_EQ(Viewer->Host, QStringLiteral("h.test"));
  EXPECT_EQ(Viewer->Realm, QStringLiteral("O'Neil"));
  EXPECT_EQ(Viewer->Port, 80);
}

TEST(LoginManagerWithoutOwner, LeavesEntriesWaitingAndShowsNothing) {
  TLoginManager Manager(nullptr);
  auto Scripted = std::make_unique<TScriptedViewer>();
  TScriptedViewer* Viewer = Scripted.get();
  Manager.SetLoginDialogViewer(std::move(Scripted));
  QString User, Password;
  bool SendMsg = false;
  EXPECT_EQ(Manager.SearchRealm(kURI, kHost, kRealm, 443, User, Password, SendMsg, nullptr), LOGIN_STATUS_PENDING);
  Manager.SendLoginPending(false);
  win::RunUntil([] { return false; }, 20);
  EXPECT_TRUE(Viewer->Shown.empty());
  EXPECT_EQ(Manager.GetItemStatus(kURI, kHost, kRealm, 443), LOGIN_STATUS_PENDING);
}
