// Saved logins in the Chromium popup window against a real web.db in the test's
// profile: the render process's report read under the sending frame's host, the
// list under the user-name field filling the form's frame only, by the arrow
// key's message or a click, and a login submission held while the question
// naming the host is asked, then stored or not and let go on.
#include <gtest/gtest.h>

#include "platform/win/Messages.h"
#include "storage/core/StorageTestSupport.h"
#include "ui/controls/uListBoxEx.h"
#include "web/chromium/panel/CEFAutoFillTestSupport.h"
#include "web/chromium/panel/HTTPCEFPanelEventsSupport.h"
#include "web/chromium/popup/PopUpBrowserCEFFrmFixture.h"
#include "web/chromium/uCEFAutoFill.h"

namespace {

using namespace Qt::StringLiterals;

const QString kLoginHost = u"login.example.test"_s;
const QString kFormURL = u"https://login.example.test/form.html"_s;
const QString kMainURL = u"https://www.example.test/news.html"_s;

class PopUpBrowserCEFFrmAutoFill : public PopUpBrowserCEFFrmFixture {
 protected:
  void SetUp() override {
    WebDatabase = true;
    PopUpBrowserCEFFrmFixture::SetUp();
    ASSERT_TRUE(LoadComponentScenario("login-frames.json"));
  }
  void TearDown() override {
    Form = nullptr;
    PopUpBrowserCEFFrmFixture::TearDown();
  }

  // The window with its page shown; Form is then the page's frame of the login form.
  TTestCEFPopup& Window() {
    TTestCEFPopup& P = PopupAt(kMainURL);
    Form = FrameShowing(*P.WebBrowser(), kFormURL);
    return P;
  }
  IWebLoginCalls& Logins() const { return *WebLoginCalls(Manager()); }
  THostAutoFillResultItem Saved(const QString& aHost) { return SavedLogins(Logins(), Replies, aHost); }
  void Remember(const QString& aHost, const QString& aUser, const QString& aPassword) {
    RememberLogin(Logins(), Replies, aHost, aUser, aPassword);
  }
  // The form reported from the runtime's thread, the page's base address
  // aBaseURL, and the database's answer served.
  void Announce(TTestCEFPopup& aPopup, const QString& aBaseURL = kFormURL) {
    const int Answers = aPopup.Served(WEBDB_CHECK_AUTOFILL_DONE_MSG);
    bool Handled = false;
    ASSERT_TRUE(RunOnRuntimeThread([&] {
      aPopup.WebBrowserProcessMessageReceived(Form, LoginFormReport(LoginFormArguments(true, aBaseURL)), Handled);
    }));
    EXPECT_TRUE(Handled);
    ASSERT_TRUE(PumpUntil([&] { return aPopup.Served(WEBDB_CHECK_AUTOFILL_DONE_MSG) > Answers; }));
  }

  TReplyWindow Replies;
  TRefPtr<ICefFrame> Form;
};

TEST_F(PopUpBrowserCEFFrmAutoFill, TheSendingFramesHostsLoginIsOfferedAndTheArrowOrAClickFillsItInThatFrameOnly) {
  Remember(u"bank.example.test"_s, u"victim"_s, u"bank-pw"_s);
  Remember(kLoginHost, u"own"_s, u"own-pw"_s);
  TTestCEFPopup& P = Window();
  ASSERT_TRUE(Form);
  ForgetScriptedRecordedCalls();
  // The page's base address names another site: the frame's own host decides.
  Announce(P, u"https://bank.example.test/"_s);
  ASSERT_TRUE(P.AutoFillVisible());
  EXPECT_EQ(P.AutoFillLbx()->Items(), QStringList{u"own"_s});
  EXPECT_EQ(P.AutoFillLbx()->ItemIndex(), -1);
  EXPECT_EQ(P.FormInfo().Host, kLoginHost);
  EXPECT_TRUE(FilledScripts(Form).isEmpty()) << "nothing before the user picks";
  // The message the window's key event posts for the released arrow.
  ASSERT_TRUE(win::PostMessage(P.Handle(), TTestCEFPopup::CEF_AUTOFILL_ARROW_KEY, 0, kAutoFillKeyDown));
  ASSERT_TRUE(PumpUntil([&] { return P.Served(TTestCEFPopup::CEF_AUTOFILL_ARROW_KEY) == 1; }));
  EXPECT_EQ(P.AutoFillLbx()->ItemIndex(), 0);
  const QStringList Scripts = FilledScripts(Form);
  ASSERT_EQ(Scripts.size(), 1);
  EXPECT_TRUE(Scripts[0].contains(u"x[i].value = \"own\";"_s)) << Scripts[0].toStdString();
  EXPECT_TRUE(Scripts[0].contains(u"y[i].value = \"own-pw\";"_s));
  // A click on the list fills as well, and closes it.
  ASSERT_TRUE(P.AutoFillLbx()->OnClick);
  P.AutoFillLbx()->OnClick(P.AutoFillLbx());
  EXPECT_EQ(FilledScripts(Form).size(), 1);
  EXPECT_FALSE(P.AutoFillVisible());
}

TEST_F(PopUpBrowserCEFFrmAutoFill, ALoginSubmissionIsHeldWhileTheQuestionNamingTheHostIsAskedThenGoesOn) {
  const struct {
    TMessageBoxResult Answer;
    bool Stored;
  } kRows[] = {{TMessageBoxResult::No, false}, {TMessageBoxResult::Yes, true}};
  TTestCEFPopup& P = Window();
  ASSERT_TRUE(Form);
  for (const auto& Row : kRows) {
    SCOPED_TRACE(Row.Stored);
    Announce(P);
    (*Boxes)->BoxAnswer = Row.Answer;
    const std::size_t Asked = (*Boxes)->Boxes.size();
    const auto Held = MakeCounted<TRecordingCallback>();
    TCefReturnValue Result = RV_CANCEL;
    ASSERT_TRUE(RunOnRuntimeThread(
        [&] { P.WebBrowserBeforeResourceLoad(nullptr, Form, LoginSubmission("user=zoe&pass=z+pw%21"), Held, Result); }));
    EXPECT_EQ(Result, RV_CONTINUE_ASYNC) << "the runtime waits for the answer";
    ASSERT_TRUE(PumpUntil([&] { return !Held->Answers().isEmpty(); }));
    EXPECT_EQ(Held->Answers(), QStringList{u"cont"_s}) << "it goes on whatever the answer";
    ASSERT_EQ((*Boxes)->Boxes.size(), Asked + 1);
    EXPECT_EQ((*Boxes)->Boxes.back().Title, u"Remember login information"_s);
    EXPECT_TRUE((*Boxes)->Boxes.back().Text.contains(kLoginHost));
    const THostAutoFillResultItem Now = Saved(kLoginHost);
    ASSERT_EQ(Now.ResArray.size(), Row.Stored ? 1 : 0);
    if (Row.Stored) {
      EXPECT_EQ(Now.ResArray[0].Value2, u"z pw!"_s);
    }
  }
  const QByteArray Rows = SQLiteCli(Folders.DataFolder() + u"web.db"_s, u"SELECT * FROM autofill;"_s);
  EXPECT_TRUE(Rows.contains("zoe")) << Rows.toStdString();
  EXPECT_FALSE(Rows.contains("z pw!")) << "no password in the clear";
}

// The shared record alone (the runtime loaded for its requests): a submission held for the question goes on when a
// newer one is held or when its owner lets go, so none waits for good.
TEST_F(PopUpBrowserCEFFrmAutoFill, TheSharedRecordLetsNoSubmissionStayHeldForGood) {
  TCEFAutoFill Record;
  Record.StoreForm(true, u"user"_s, u"pass"_s, u"https://login.example.test/login"_s, kFormURL, kLoginFieldText,
                   TRect{}, true);
  int Questions = 0;
  const auto First = MakeCounted<TRecordingCallback>();
  EXPECT_TRUE(Record.HoldOrStore(LoginSubmission("user=a&pass=1"), First, nullptr, 0, [&] { ++Questions; }));
  EXPECT_TRUE(First->Answers().isEmpty());
  EXPECT_EQ(Record.Form().Password.value, u"1"_s);
  // Not armed again: the next submission passes untouched.
  const auto Passing = MakeCounted<TRecordingCallback>();
  EXPECT_FALSE(Record.HoldOrStore(LoginSubmission("user=b&pass=2"), Passing, nullptr, 0, [&] { ++Questions; }));
  Record.SetCapturing(true);
  const auto Second = MakeCounted<TRecordingCallback>();
  EXPECT_TRUE(Record.HoldOrStore(LoginSubmission("user=c&pass=3"), Second, nullptr, 0, [&] { ++Questions; }));
  EXPECT_EQ(First->Answers(), QStringList{u"cont"_s}) << "the earlier one goes on";
  EXPECT_EQ(Questions, 2);
  Record.Release();
  EXPECT_EQ(Second->Answers(), QStringList{u"cont"_s});
  Record.Release();
  EXPECT_EQ(Second->Answers().size(), 1) << "answered once";
  EXPECT_TRUE(Passing->Answers().isEmpty());
}

}  // namespace
