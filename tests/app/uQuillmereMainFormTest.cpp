// The hidden main form: it makes the main module, takes a second instance's
// command line, and ends the session by closing everything in order without
// a question.
#include "AppTestSupport.h"
#include "app/uExitConfirmation.h"
#include "app/uQuillmereMainForm.h"

namespace {

class QuillmereMainForm : public TAppTest {
 protected:
  void SetUp() override {
    TAppTest::SetUp();
    Form = TComponent::Create<TQuillmereMainFrm>();
    Application()->SetMainForm(Form.get());
  }
  void TearDown() override {
    Application()->SetMainForm(nullptr);
    Form.reset();
    TAppTest::TearDown();
  }
  TMainDataModule& Started() {
    Form->CreateMainDataModule(TestServices());
    EXPECT_NE(Form->Module(), nullptr);
    EXPECT_TRUE(PumpUntil([&] { return Form->Module()->Forms().HasOpenTabbedForms(); }, 10000));
    return *Form->Module();
  }
  std::unique_ptr<TQuillmereMainFrm> Form;
};

}  // namespace

TEST_F(QuillmereMainForm, TheModuleTakesAHandOverThroughTheForm) {
  TMainDataModule& Module = Started();
  EXPECT_FALSE(Form->Visible()) << "the main form is never shown";
  ASSERT_TRUE(Form->HandOver(QStringLiteral("https://a.example\rsecond")));
  ASSERT_TRUE(PumpUntil([&] { return Module.UsedParameters(); }));
  // No parameters stand for "/w".
  EXPECT_TRUE(Form->HandOver(QString()));
}

TEST_F(QuillmereMainForm, TheSessionEndClosesWithoutAQuestion) {
  int Questions = 0;
  TRunnerScope Runner([&](TCustomForm&) { ++Questions; });
  TMainDataModule& Module = Started();
  ASSERT_TRUE(Module.CreateTabbedForm(1));
  const win::LRESULT Answer = Form->Perform(WM_QUERYENDSESSION, 0, 0);
  EXPECT_EQ(Answer, 0) << "not yet: the program closes in order first";
  EXPECT_TRUE(Module.EndingSession());
  EXPECT_EQ(Questions, 0);
  EXPECT_NE(Module.BrowserStatus(), TBkgBrowserStatus::bsLoaded);
  // Closing everything ends in the main form's close.
  EXPECT_TRUE(PumpUntil([&] { return Module.BrowserStatus() == TBkgBrowserStatus::bsDestroyed; }, 8000));
  EXPECT_FALSE(Form->HandOver(QStringLiteral("late"))) << "once closing, a hand-over has nowhere to go";
}
