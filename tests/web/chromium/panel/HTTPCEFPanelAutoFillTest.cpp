// Saved logins in the Chromium tab against a real web.db in the test's profile:
// the form data read from a submission, the fill script, the list under the
// user-name field with its keys, the frame that gets the login, storing by the
// host's rule, and the host taken from the frame, never from the page's base.
#include <gtest/gtest.h>

#include "chromium/component/ui/uCEFChromium.h"
#include "storage/core/StorageTestSupport.h"
#include "ui/controls/uListBoxEx.h"
#include "web/chromium/panel/CEFAutoFillTestSupport.h"
#include "web/chromium/panel/HTTPCEFPanelEventsSupport.h"
#include "web/chromium/panel/HTTPCEFPanelFixture.h"
#include "web/chromium/uHTTPCEFPanelAutoFill.h"

namespace {

using namespace Qt::StringLiterals;

const QString kLoginHost = u"login.example.test"_s;
const QString kFormURL = u"https://login.example.test/form.html"_s;
const QString kMainURL = u"https://www.example.test/news.html"_s;

TEST(LoginFormData, SubmittedValuesAreDecodedAsTheBrowserEncodedThem) {
  const struct {
    const char* Data;
    bool Found;
    QString User;
    QString Password;
  } kRows[] = {
      {"user=%41b&pass=a+b%C3%A9", true, u"Ab"_s, u"a bé"_s},
      {"USER=x&Pass=y%2By", true, u"x"_s, u"y+y"_s},
      {"user=first&user=second&pass=p", true, u"first"_s, u"p"_s},
      {"junk&=v&user=u&pass=100%", true, u"u"_s, u"100%"_s},
      {"user=u&pass=%zz%4", true, u"u"_s, u"%zz%4"_s},
      {"user=u", false, u"u"_s, {}},
      {"", false, {}, {}},
  };
  for (const auto& Row : kRows) {
    SCOPED_TRACE(Row.Data);
    TCEFFormInfo Form;
    Form.Username.name = u"user"_s;
    Form.Password.name = u"pass"_s;
    EXPECT_EQ(ParseLoginFormData(Row.Data, Form), Row.Found);
    EXPECT_EQ(Form.Username.value, Row.User);
    EXPECT_EQ(Form.Password.value, Row.Password);
  }
}

TEST(LoginFormData, ThePortIsTheAddresssOwnOrItsSchemesDefault) {
  EXPECT_EQ(LoginPort(QUrl(u"https://a.test/x"_s)), 443);
  EXPECT_EQ(LoginPort(QUrl(u"http://a.test/x"_s)), 80);
  EXPECT_EQ(LoginPort(QUrl(u"ftp://a.test/"_s)), 21);
  EXPECT_EQ(LoginPort(QUrl(u"https://a.test:8443/"_s)), 8443);
  EXPECT_EQ(LoginPort(QUrl(u"gopher://a.test/"_s)), 0);
}

TEST(LoginFillScript, NamesAndValuesAreStringLiteralsWhateverTheyHold) {
  const QString Script = LoginFillScript({u"user\"name"_s, u"o'neil \"x\" \\ \u2028"_s, u"pw"_s, u"p\";alert(1);//"_s, 1});
  EXPECT_TRUE(Script.contains(u"document.getElementsByName(\"user\\\"name\");"_s)) << Script.toStdString();
  EXPECT_TRUE(Script.contains(u"x[i].value = \"o'neil \\\"x\\\" \\\\ \\u2028\";"_s)) << Script.toStdString();
  EXPECT_TRUE(Script.contains(u"y[i].value = \"p\\\";alert(1);//\";"_s)) << Script.toStdString();
  EXPECT_TRUE(Script.contains(u"x[i].hasAttribute(\"type\")"_s));
  EXPECT_TRUE(LoginFillScript({u"e"_s, u"a@b.test"_s, u"pw"_s, u"p"_s, 2}).contains(u"\"email\""_s));
  EXPECT_TRUE(LoginFillScript({u"u"_s, u"a"_s, u"pw"_s, u"p"_s, 3}).isEmpty());
}

class HTTPCEFPanelAutoFill : public HTTPCEFPanelFixture {
 protected:
  void SetUp() override {
    WebDatabase = true;
    HTTPCEFPanelFixture::SetUp();
    ASSERT_TRUE(LoadComponentScenario("login-frames.json"));
  }
  // The runtime's frame is let go before the fixture counts what is still held.
  void TearDown() override {
    Form = nullptr;
    HTTPCEFPanelFixture::TearDown();
  }

  // The tab with its page shown; Form is then the page's frame of the login form.
  THTTPCEFPanel& Tab() {
    THTTPCEFPanel& T = MakePanel();
    T.WebBrowser()->SetDefaultUrl(kMainURL);
    EXPECT_TRUE(CreateBrowserAndWait(T));
    EXPECT_TRUE(PumpUntil([&] { return T.DocumentURL() == kMainURL; }));
    Form = FrameAt(T, kFormURL);
    return T;
  }
  IWebLoginCalls& Logins() const { return *WebLoginCalls(Manager()); }
  THostAutoFillResultItem Saved(const QString& aHost, int aPort = 443) {
    return SavedLogins(Logins(), Replies, aHost, aPort);
  }
  void Remember(const QString& aHost, const QString& aUser, const QString& aPassword, int aRule = kAutoFillAsk) {
    RememberLogin(Logins(), Replies, aHost, aUser, aPassword, aRule);
  }
  static TRefPtr<ICefFrame> FrameAt(THTTPCEFPanel& aTab, const QString& aURL) {
    return FrameShowing(*aTab.WebBrowser(), aURL);
  }
  static QVariantList FormArguments(bool aFocused, const QString& aBaseURL = kFormURL) {
    return LoginFormArguments(aFocused, aBaseURL);
  }
  // The form reported and the database's answer served.
  void Announce(THTTPCEFPanel& aTab, const TRefPtr<ICefFrame>& aFrame, bool aFocused = true) {
    const int Answers = Watched->Served(WEBDB_CHECK_AUTOFILL_DONE_MSG);
    aTab.LoginFormMessage(aFrame, FormArguments(aFocused));
    ASSERT_TRUE(PumpUntil([&] { return Watched->Served(WEBDB_CHECK_AUTOFILL_DONE_MSG) > Answers; }));
  }
  static QStringList Fills(const TRefPtr<ICefFrame>& aFrame) { return FilledScripts(aFrame); }
  static TRefPtr<ICefRequest> Submission(const QByteArray& aBody) { return LoginSubmission(aBody); }
  // The database has done what it was asked before this.
  void AwaitDatabase() { (void)Saved(u"sync.example.test"_s); }
  TListBoxEx& List(THTTPCEFPanel& aTab) { return *aTab.AutoFillLbx(); }

  TReplyWindow Replies;
  TRefPtr<ICefFrame> Form;
};

TEST_F(HTTPCEFPanelAutoFill, OneLoginIsOfferedAndFilledInTheFormsFrameOnlyWhenTheUserPicksIt) {
  Remember(kLoginHost, u"ann \"the\" \\admin"_s, u"s3cret"_s);
  THTTPCEFPanel& T = Tab();
  ASSERT_TRUE(Form);
  ForgetScriptedRecordedCalls();

  // The password field focused first: nothing is offered or filled.
  Announce(T, Form, false);
  EXPECT_FALSE(T.AutoFillVisible());
  EXPECT_TRUE(Fills(Form).isEmpty());

  // The user-name field: its saved name is offered, nothing reaches the page yet.
  Announce(T, Form, true);
  ASSERT_TRUE(T.AutoFillVisible());
  EXPECT_EQ(List(T).Items(), QStringList{u"ann \"the\" \\admin"_s});
  EXPECT_EQ(List(T).ItemIndex(), -1);
  EXPECT_TRUE(Fills(Form).isEmpty());
  // The key the tab's key event turns the arrow into fills both fields, in the form's frame.
  ASSERT_TRUE(win::PostMessage(T.Handle(), CEF_AUTOFILL_ARROW_KEY, 0, kAutoFillKeyDown));
  ASSERT_TRUE(PumpUntil([&] { return Watched->Served(CEF_AUTOFILL_ARROW_KEY) == 1; }));
  const QStringList Scripts = Fills(Form);
  ASSERT_EQ(Scripts.size(), 1);
  EXPECT_TRUE(Scripts[0].contains(u"x[i].value = \"ann \\\"the\\\" \\\\admin\";"_s)) << Scripts[0].toStdString();
  EXPECT_TRUE(Scripts[0].contains(u"y[i].value = \"s3cret\";"_s));
  // A click on the list fills as well, and closes it.
  T.AutoFillLbxClick(T.AutoFillLbx());
  EXPECT_EQ(Fills(Form).size(), 1);
  EXPECT_FALSE(T.AutoFillVisible());
}

TEST_F(HTTPCEFPanelAutoFill, ThreeLoginsListInStoredOrderAndTheArrowsFillTheSelectedOne) {
  for (const QString& User : {u"carol"_s, u"alice"_s, u"bob"_s}) Remember(kLoginHost, User, User + u"-pw"_s);
  THTTPCEFPanel& T = Tab();
  ASSERT_TRUE(Form);
  Announce(T, Form);
  ASSERT_TRUE(T.AutoFillVisible());
  EXPECT_EQ(List(T).Items(), QStringList({u"carol"_s, u"alice"_s, u"bob"_s}));
  EXPECT_EQ(List(T).ItemIndex(), -1);
  ForgetScriptedRecordedCalls();
  const struct {
    int Key;
    int Selected;
    QString Filled;  // empty: nothing
  } kSteps[] = {{kAutoFillKeyUp, -1, {}},          {kAutoFillKeyDown, 0, u"carol"_s}, {kAutoFillKeyUp, 0, u"carol"_s},
                {kAutoFillKeyDown, 1, u"alice"_s}, {kAutoFillKeyDown, 2, u"bob"_s},   {kAutoFillKeyDown, 2, u"bob"_s}};
  for (const auto& Step : kSteps) {
    SCOPED_TRACE(Step.Selected);
    T.AutoFillArrowKeyMsg(Step.Key);
    EXPECT_EQ(List(T).ItemIndex(), Step.Selected);
    const QStringList Scripts = Fills(Form);
    if (Step.Filled.isEmpty()) {
      EXPECT_TRUE(Scripts.isEmpty());
    } else {
      ASSERT_EQ(Scripts.size(), 1);
      EXPECT_TRUE(Scripts[0].contains(u"\"%1-pw\""_s.arg(Step.Filled)));
    }
  }
}

TEST_F(HTTPCEFPanelAutoFill, TheHostIsTheSendingFramesNeverThePagesBaseAddress) {
  Remember(u"bank.example.test"_s, u"victim"_s, u"bank-pw"_s);
  Remember(kLoginHost, u"own"_s, u"own-pw"_s);
  THTTPCEFPanel& T = Tab();
  ASSERT_TRUE(Form);
  // The report as the render process sends it, its base address naming another site.
  const TRefPtr<ICefProcessMessage> Message = LoginFormReport(FormArguments(true, u"https://bank.example.test/"_s));
  bool Handled = false;
  T.WebBrowserProcessMessageReceived(Form, Message, Handled);
  EXPECT_TRUE(Handled);
  ASSERT_TRUE(PumpUntil([&] { return T.AutoFillVisible(); }));
  EXPECT_EQ(this->List(T).Items(), QStringList{u"own"_s});
  EXPECT_EQ(T.FormInfo().Host, kLoginHost);
}

TEST_F(HTTPCEFPanelAutoFill, TheAnswerOfAnOvertakenCheckIsIgnored) {
  Remember(kLoginHost, u"old"_s, u"old-pw"_s);
  THTTPCEFPanel& T = Tab();
  const TRefPtr<ICefFrame> Main = T.WebBrowser()->Browser()->GetMainFrame();
  ASSERT_TRUE(Form && Main);
  // The first form's check is asked; before its answer the focus moves to a form
  // of a host without saved logins.
  T.LoginFormMessage(Form, FormArguments(true));
  T.CheckAutoFill();
  const int First = T.AutoFillReqID();
  T.LoginFormMessage(Main, FormArguments(true));
  ASSERT_TRUE(PumpUntil([&] { return Watched->Served(WEBDB_CHECK_AUTOFILL_DONE_MSG) == 2; }));
  EXPECT_NE(T.AutoFillReqID(), First);
  EXPECT_FALSE(T.AutoFillVisible());
  EXPECT_TRUE(T.HostAutoFill().ResArray.isEmpty());
}

TEST_F(HTTPCEFPanelAutoFill, SubmissionsStoreNewAndChangedLoginsOnlyAndNoPasswordInTheClear) {
  Remember(kLoginHost, u"ann"_s, u"first-pw"_s, kAutoFillAlways);
  THTTPCEFPanel& T = Tab();
  ASSERT_TRUE(Form);
  const auto Submit = [&](const QByteArray& aBody) {
    Announce(T, Form);
    EXPECT_TRUE(T.StoreAutoFillInfo());
    EXPECT_FALSE(T.HoldOrStoreLogin(Submission(aBody), MakeCounted<TRecordingCallback>())) << "rule always: not held";
    EXPECT_FALSE(T.StoreAutoFillInfo()) << "captured once";
    AwaitDatabase();
  };
  Submit("user=ann&pass=first-pw");
  ASSERT_EQ(Saved(kLoginHost).ResArray.size(), 1) << "the same login stores nothing";
  Submit("user=ann&pass=second+pw%C3%A9");
  THostAutoFillResultItem Now = Saved(kLoginHost);
  ASSERT_EQ(Now.ResArray.size(), 1) << "a changed password updates its row";
  EXPECT_EQ(Now.ResArray[0].Value2, u"second pwé"_s);
  Submit("user=%41nn&pass=x");
  Now = Saved(kLoginHost);
  ASSERT_EQ(Now.ResArray.size(), 2);
  EXPECT_EQ(Now.ResArray[1].Value1, u"Ann"_s);
  const QByteArray Rows = SQLiteCli(Folders.DataFolder() + u"web.db"_s, u"SELECT * FROM autofill;"_s);
  EXPECT_TRUE(Rows.contains("ann")) << Rows.toStdString();
  EXPECT_FALSE(Rows.contains("first-pw") || Rows.contains("second")) << Rows.toStdString();
}

TEST_F(HTTPCEFPanelAutoFill, ALoadStartForgetsTheFormAtOnceOrAtItsEndWhileASubmissionMayStillCome) {
  Remember(kLoginHost, u"ann"_s, u"pw"_s, kAutoFillAlways);
  THTTPCEFPanel& T = Tab();
  ASSERT_TRUE(Form);
  // Armed: an engine that starts the load before it sends the form still has it to capture.
  Announce(T, Form);
  T.ProcessLoadStart(u"https://login.example.test/login"_s);
  EXPECT_EQ(T.FormInfo().Host, kLoginHost);
  EXPECT_FALSE(T.HoldOrStoreLogin(Submission("user=ann&pass=pw2"), nullptr));
  AwaitDatabase();
  EXPECT_EQ(Saved(kLoginHost).ResArray.value(0).Value2, u"pw2"_s);
  T.ForgetLoginForm(true);
  EXPECT_TRUE(T.FormInfo().Host.isEmpty());
  EXPECT_TRUE(T.HostAutoFill().ResArray.isEmpty());
  EXPECT_EQ(T.HostAutoFill().Autofill, kAutoFillAsk);
  // Captured already (or never armed): the load start forgets at once.
  Announce(T, Form);
  T.SetStoreAutoFillInfo(false);
  T.ProcessLoadStart(kMainURL + u"#again"_s);
  EXPECT_TRUE(T.FormInfo().Host.isEmpty());
  EXPECT_FALSE(T.StoreAutoFillInfo());
}

TEST_F(HTTPCEFPanelAutoFill, RuleNeverCapturesNothingButStillOffers) {
  Remember(kLoginHost, u"ann"_s, u"pw"_s, kAutoFillNever);
  THTTPCEFPanel& T = Tab();
  ASSERT_TRUE(Form);
  Announce(T, Form);
  EXPECT_TRUE(T.AutoFillVisible());
  EXPECT_FALSE(T.StoreAutoFillInfo());
  EXPECT_FALSE(T.HoldOrStoreLogin(Submission("user=bob&pass=new"), MakeCounted<TRecordingCallback>()));
  AwaitDatabase();
  EXPECT_EQ(Saved(kLoginHost).ResArray.size(), 1);
}

TEST_F(HTTPCEFPanelAutoFill, AnUnknownHostsFirstLoginIsHeldWhileTheQuestionNamingTheHostIsAsked) {
  THTTPCEFPanel& T = Tab();
  ASSERT_TRUE(Form);
  Announce(T, Form);
  EXPECT_TRUE(T.HostAutoFillAsk());
  (*Boxes)->BoxAnswer = TMessageBoxResult::Yes;
  const auto Held = MakeCounted<TRecordingCallback>();
  bool Holds = false;
  ASSERT_TRUE(RunOnRuntimeThread([&] { Holds = T.HoldOrStoreLogin(Submission("user=zoe&pass=z-pw"), Held); }));
  EXPECT_TRUE(Holds);
  ASSERT_TRUE(PumpUntil([&] { return !Held->Answers().isEmpty(); }));
  EXPECT_EQ(Held->Answers(), QStringList{u"cont"_s});
  ASSERT_EQ((*Boxes)->Boxes.size(), 1u);
  EXPECT_EQ((*Boxes)->Boxes[0].Title, u"Remember login information"_s);
  EXPECT_TRUE((*Boxes)->Boxes[0].Text.contains(kLoginHost));
  AwaitDatabase();
  const THostAutoFillResultItem Now = Saved(kLoginHost);
  ASSERT_EQ(Now.ResArray.size(), 1);
  EXPECT_EQ(Now.ResArray[0].Value1, u"zoe"_s);
  EXPECT_EQ(Now.Autofill, kAutoFillAsk);
}

}  // namespace
