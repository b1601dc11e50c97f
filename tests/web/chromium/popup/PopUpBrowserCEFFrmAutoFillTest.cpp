// Saved logins in the Chromium popup window against a real web.db in the test's
// profile: the render process's report read under the sending frame's host, the
// list under the user-name field filled by the arrow key's message in the form's
// frame only, and a login submission held while the question naming the host is
// asked, then stored and let go on.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "chromium/component/ui/uCEFChromium.h"
#include "chromium/wrappers/CefScriptedBrowser.h"
#include "chromium/wrappers/uCEFBrowser.h"
#include "chromium/wrappers/uCEFFrame.h"
#include "chromium/wrappers/uCEFPostData.h"
#include "chromium/wrappers/uCEFPostDataElement.h"
#include "chromium/wrappers/uCEFProcessMessage.h"
#include "platform/win/Messages.h"
#include "service/manager/uWebLoginCalls.h"
#include "storage/core/StorageTestSupport.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/core/uWebDBThread.h"
#include "support/ReplyWindow.h"
#include "ui/controls/uListBoxEx.h"
#include "web/chromium/panel/HTTPCEFPanelEventsSupport.h"
#include "web/chromium/popup/PopUpBrowserCEFFrmFixture.h"
#include "web/chromium/render/uLoginFormCheck.h"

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
    Form = FrameAt(P, kFormURL);
    return P;
  }
  IWebLoginCalls& Logins() const { return *WebLoginCalls(Manager()); }
  THostAutoFillResultItem Saved(const QString& aHost) {
    THostAutoFillResultItem Answer;
    const int ReqID = Logins().Web_CheckAutofill(aHost, u"user"_s, u"pass"_s, {}, 443, Replies.Handle());
    const TRecordedMessage Reply = Replies.AwaitMessage(WEBDB_CHECK_AUTOFILL_DONE_MSG);
    EXPECT_EQ(Reply.LParam, ReqID);
    if (Reply.WParam == 1) EXPECT_TRUE(Logins().Web_CopyCheckAutofillResults(ReqID, Answer));
    return Answer;
  }
  void Remember(const QString& aHost, const QString& aUser, const QString& aPassword) {
    const int HostID = Saved(aHost).ID;
    ASSERT_GT(Logins().Web_InsertAutofill(HostID, aHost, 443, {}, kAutoFillAsk, WEBAF_TYPE_FORM_LOGIN, u"user"_s, aUser,
                                          u"pass"_s, aPassword, Replies.Handle()),
              0);
    ASSERT_EQ(Replies.Await(WEBDB_INSERT_AUTOFILL_DONE_MSG), 1);
  }
  static TRefPtr<ICefFrame> FrameAt(TTestCEFPopup& aPopup, const QString& aURL) {
    const TRefPtr<ICefBrowser> Browser = aPopup.WebBrowser()->Browser();
    std::size_t Count = Browser->GetFrameCount();
    TCefFrameIdentifierArray Ids;
    if (Count > 0 && aPopup.WebBrowser()->GetFrameIdentifiers(Count, Ids))
      for (std::size_t I = 0; I < Count; ++I)
        if (TRefPtr<ICefFrame> Frame = Browser->GetFrameByident(Ids[I]); Frame && Frame->GetUrl() == aURL) return Frame;
    return nullptr;
  }
  // The report as the render process sends it, on the user-name field; its base
  // address is aBaseURL.
  static TRefPtr<ICefProcessMessage> Report(const QString& aBaseURL) {
    QVariantList Arguments(lfaCount);
    Arguments[lfaUserName] = u"user"_s;
    Arguments[lfaPassword] = u"pass"_s;
    Arguments[lfaLeft] = 40;
    Arguments[lfaTop] = 60;
    Arguments[lfaWidth] = 200;
    Arguments[lfaHeight] = 20;
    Arguments[lfaTarget] = u"https://login.example.test/login"_s;
    Arguments[lfaAutocompleteOff] = false;
    Arguments[lfaBaseUrl] = aBaseURL;
    Arguments[lfaFieldKind] = kLoginFieldText;
    Arguments[lfaFocusedIsUserName] = true;
    const TRefPtr<ICefProcessMessage> Message = TCefProcessMessageRef::New(u"isloginformcefmsg"_s);
    const TRefPtr<ICefListValue> List = Message->GetArgumentList();
    for (int I = 0; I < lfaCount; ++I) {
      const QVariant& Value = Arguments[I];
      const auto Index = static_cast<std::size_t>(I);
      if (Value.typeId() == QMetaType::Bool)
        EXPECT_TRUE(List->SetBool(Index, Value.toBool()));
      else if (Value.typeId() == QMetaType::Int)
        EXPECT_TRUE(List->SetInt(Index, Value.toInt()));
      else
        EXPECT_TRUE(List->SetString(Index, Value.toString()));
    }
    return Message;
  }
  // The form reported from the runtime's thread and the database's answer served.
  void Announce(TTestCEFPopup& aPopup, const QString& aBaseURL = kFormURL) {
    const int Answers = aPopup.Served(WEBDB_CHECK_AUTOFILL_DONE_MSG);
    bool Handled = false;
    ASSERT_TRUE(RunOnRuntimeThread([&] { aPopup.WebBrowserProcessMessageReceived(Form, Report(aBaseURL), Handled); }));
    EXPECT_TRUE(Handled);
    ASSERT_TRUE(PumpUntil([&] { return aPopup.Served(WEBDB_CHECK_AUTOFILL_DONE_MSG) > Answers; }));
  }
  static QStringList Fills(const TRefPtr<ICefFrame>& aFrame) {
    QStringList Scripts;
    for (const QJsonValue& Call : ScriptedRecordedCalls()) {
      const QJsonObject Object = Call.toObject();
      if (Object.value("member").toString() != u"execute_java_script"_s) continue;
      EXPECT_EQ(Object.value("frame").toString(), QString::number(aFrame->GetIdentifier())) << "only the form's frame";
      Scripts << Object.value("arguments").toArray().at(0).toString();
    }
    ForgetScriptedRecordedCalls();
    return Scripts;
  }
  static TRefPtr<ICefRequest> Submission(const QByteArray& aBody) {
    TRefPtr<ICefRequest> Request = TCefRequestRef::New();
    Request->SetUrl(u"https://login.example.test/login"_s);
    Request->SetMethod(u"POST"_s);
    const TRefPtr<ICefPostDataElement> Element = TCefPostDataElementRef::New();
    Element->SetToBytes(static_cast<std::size_t>(aBody.size()), aBody.constData());
    const TRefPtr<ICefPostData> Body = TCefPostDataRef::New();
    EXPECT_TRUE(Body->AddElement(Element));
    Request->SetPostData(Body);
    return Request;
  }

  TReplyWindow Replies;
  TRefPtr<ICefFrame> Form;
};

TEST_F(PopUpBrowserCEFFrmAutoFill, TheSendingFramesHostsLoginIsOfferedAndTheArrowFillsItInThatFrameOnly) {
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
  EXPECT_TRUE(Fills(Form).isEmpty()) << "nothing before the user picks";
  // The message the window's key event posts for the released arrow.
  ASSERT_TRUE(win::PostMessage(P.Handle(), TTestCEFPopup::CEF_AUTOFILL_ARROW_KEY, 0, kAutoFillKeyDown));
  ASSERT_TRUE(PumpUntil([&] { return P.Served(TTestCEFPopup::CEF_AUTOFILL_ARROW_KEY) == 1; }));
  EXPECT_EQ(P.AutoFillLbx()->ItemIndex(), 0);
  const QStringList Scripts = Fills(Form);
  ASSERT_EQ(Scripts.size(), 1);
  EXPECT_TRUE(Scripts[0].contains(u"x[i].value = \"own\";"_s)) << Scripts[0].toStdString();
  EXPECT_TRUE(Scripts[0].contains(u"y[i].value = \"own-pw\";"_s));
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
        [&] { P.WebBrowserBeforeResourceLoad(nullptr, Form, Submission("user=zoe&pass=z+pw%21"), Held, Result); }));
    EXPECT_EQ(Result, RV_CONTINUE_ASYNC) << "the runtime waits for the answer";
    ASSERT_TRUE(PumpUntil([&] { return !Held->Answers().isEmpty(); }));
    EXPECT_EQ(Held->Answers(), QStringList{u"cont"_s}) << "it goes on whatever the answer";
    ASSERT_EQ((*Boxes)->Boxes.size(), Asked + 1);
    EXPECT_EQ((*Boxes)->Boxes.back().Title, u"Remember login information"_s);
    EXPECT_TRUE((*Boxes)->Boxes.back().Text.contains(kLoginHost));
    const THostAutoFillResultItem Now = Saved(kLoginHost);
    ASSERT_EQ(Now.ResArray.size(), Row.Stored ? 1 : 0);
    if (Row.Stored) EXPECT_EQ(Now.ResArray[0].Value2, u"z pw!"_s);
  }
  const QByteArray Rows = SQLiteCli(Folders.DataFolder() + u"web.db"_s, u"SELECT * FROM autofill;"_s);
  EXPECT_TRUE(Rows.contains("zoe")) << Rows.toStdString();
  EXPECT_FALSE(Rows.contains("z pw!")) << "no password in the clear";
}

}  // namespace
