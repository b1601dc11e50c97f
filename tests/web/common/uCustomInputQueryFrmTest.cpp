// The script prompt's question, answered by a scripted user.
#include "web/common/uCustomInputQueryFrm.h"

#include <gtest/gtest.h>

#include "WebDialogTestSupport.h"

namespace {

// SetUp fills in the four texts that the first test reads back from the form. Answer is left empty
// here, so a test that wants a default answer must set it before it calls Run.
class InputQuery : public testing::Test {
 protected:
  void SetUp() override {
    Viewer.Caption = QStringLiteral("example.org");
    Viewer.Title = QStringLiteral("The page asks");
    Viewer.SubTitle = QStringLiteral("https://example.org/form");
    Viewer.Question = QStringLiteral("Your name?");
  }
  // Execute goes in as a lambda, so RunDialog can start it and hand the form it opens to aScript.
  // Each script here ends by confirming, cancelling or closing that form.
  bool Run(const std::function<void(TCustomInputQueryFrm&)>& aScript) {
    return RunDialog<TCustomInputQueryFrm>([this] { return Viewer.Execute(Main.Form.get()); }, aScript);
  }

  TMainFormScope Main;
  TInstalledDialogService Service;
  TCustomInputQueryFrmViewer Viewer;
};

}  // namespace

TEST_F(InputQuery, OkFollowsTheTextFromAnEmptyDefault) {
  const bool Result = Run([&](TCustomInputQueryFrm& Form) {
    EXPECT_EQ(Viewer.Dialog(), &Form);
    EXPECT_EQ(Form.Caption(), QStringLiteral("example.org"));
    EXPECT_EQ(Form.Title(), QStringLiteral("The page asks"));
    EXPECT_EQ(Form.SubTitle(), QStringLiteral("https://example.org/form"));
    EXPECT_EQ(Form.Question(), QStringLiteral("Your name?"));
    EXPECT_EQ(Form.OKBtn->Caption(), QStringLiteral("Ok"));
    EXPECT_EQ(Form.CancelBtn->Caption(), QStringLiteral("Cancel"));
    // Answer was never set, so OK starts disabled. The next lines show the button following each
    // SetText without the test calling a change handler.
    EXPECT_FALSE(Form.OKBtn->Enabled());
    Form.AnswerEdt->SetText(QStringLiteral("A"));
    EXPECT_TRUE(Form.OKBtn->Enabled());
    Form.AnswerEdt->SetText(QString());
    EXPECT_FALSE(Form.OKBtn->Enabled()) << "emptied again";
    // Calls the handler directly, past the disabled button, so the refusal has to come from the
    // handler itself.
    Form.OKBtnClick(Form.OKBtn);
    EXPECT_TRUE(Form.Visible()) << "an empty answer is never confirmed";
    Form.AnswerEdt->SetText(QStringLiteral("Ada"));
    WriteDocPicture(Form, "input-query.png");
    Form.OKBtnClick(Form.OKBtn);
  });
  EXPECT_TRUE(Result);
  EXPECT_TRUE(Viewer.FormResult);
  EXPECT_EQ(Viewer.Answer, QStringLiteral("Ada"));
  // Inside the script Dialog() was the open form; once Execute has returned, the viewer must no
  // longer point to it.
  EXPECT_EQ(Viewer.Dialog(), nullptr);
}

TEST_F(InputQuery, EnterConfirmsANonEmptyAnswerAndDoesNothingOnAnEmptyOne) {
  Viewer.Answer = QStringLiteral("default");
  const bool Result = Run([](TCustomInputQueryFrm& Form) {
    EXPECT_TRUE(Form.OKBtn->Enabled()) << "a default answer enables OK";
    Form.AnswerEdt->SetText(QString());
    // The key goes in with its text "\r", so both effects are checked: the form stays open and the
    // character does not reach the edit box.
    PressKey(*Form.AnswerEdt, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(Form.Visible());
    EXPECT_TRUE(Form.AnswerEdt->Text().isEmpty()) << "the edit box keeps no carriage return";
    Form.AnswerEdt->SetText(QStringLiteral("typed"));
    PressKey(*Form.AnswerEdt, Qt::Key_Return, QStringLiteral("\r"));
  });
  EXPECT_TRUE(Result);
  EXPECT_EQ(Viewer.Answer, QStringLiteral("typed"));
}

TEST_F(InputQuery, EscapeAndTheCloseBoxAnswerFalseAndKeepTheDefault) {
  Viewer.Answer = QStringLiteral("default");
  EXPECT_FALSE(Run([](TCustomInputQueryFrm& Form) {
    Form.AnswerEdt->SetText(QStringLiteral("changed"));
    PressKey(*Form.AnswerEdt, Qt::Key_Escape, QStringLiteral("\x1b"));
  }));
  EXPECT_EQ(Viewer.Answer, QStringLiteral("default"));
  // The same viewer is used again, so this run's default is the Answer that the cancelled first
  // run left untouched.
  EXPECT_FALSE(Run([](TCustomInputQueryFrm& Form) {
    Form.AnswerEdt->SetText(QStringLiteral("changed"));
    Form.Close();
  }));
  EXPECT_EQ(Viewer.Answer, QStringLiteral("default"));
  EXPECT_FALSE(Viewer.FormResult);
}
