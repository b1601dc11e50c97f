#include "platform/vcl/Forms.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "platform/vcl/VclTestSupport.h"

namespace {

// Puts the default modal runner back after a test.
struct TRunnerScope {
  explicit TRunnerScope(TModalRunner aRunner) { SetModalRunner(std::move(aRunner)); }
  ~TRunnerScope() { SetModalRunner(nullptr); }
};

}  // namespace

TEST(Forms, ShowModalReturnsTheResultTheRunnerSets) {
  EnsureApplication();
  const TRunnerScope Runner([](TCustomForm& aForm) { aForm.SetModalResult(mrYes); });
  auto Form = TComponent::Create<TCustomForm>();
  EXPECT_EQ(Form->ShowModal(), mrYes);
  EXPECT_FALSE(Form->Visible());
}

TEST(Forms, RefusedCloseQueryKeepsTheModalRunGoing) {
  EnsureApplication();
  int Queries = 0;
  const TRunnerScope Runner([&](TCustomForm& aForm) {
    aForm.SetModalResult(mrOk);  // refused: the result goes back to none
    EXPECT_EQ(aForm.ModalResult(), mrNone);
    aForm.Close();  // accepted: a close without a result cancels
  });
  auto Form = TComponent::Create<TCustomForm>();
  Form->OnCloseQuery = [&](TObject*, bool& CanClose) { CanClose = ++Queries > 1; };
  EXPECT_EQ(Form->ShowModal(), mrCancel);
  EXPECT_EQ(Queries, 2);
}

TEST(Forms, DefaultRunnerSpinsTheQtLoopUntilAResultIsSet) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(10, 10, 120, 80);
  TCustomForm* Raw = Form.get();
  QTimer::singleShot(20, [Raw] {
    EXPECT_TRUE(Raw->Showing());
    Raw->SetModalResult(mrOk);
  });
  EXPECT_EQ(Form->ShowModal(), mrOk);
  EXPECT_FALSE(Form->Showing());
}

TEST(Forms, CloseAsksThenHidesOrFreesOrKeeps) {
  EnsureApplication();
  auto Owner = TComponent::Create<TCustomForm>();
  auto* Form = TComponent::CreateOwned<TCustomForm>(*Owner);
  Form->Show();
  TCloseAction Wanted = caNone;
  Form->OnClose = [&](TObject*, TCloseAction& Action) { Action = Wanted; };
  Form->Close();
  EXPECT_TRUE(Form->Visible());
  Wanted = caHide;
  Form->Close();
  EXPECT_FALSE(Form->Visible());
  Form->Show();
  Wanted = caFree;
  Form->Close();
  EXPECT_EQ(Owner->ComponentCount(), 1);  // freed once the closing event is over
  ASSERT_TRUE(RunQtUntil([&] { return Owner->ComponentCount() == 0; }, 2000));
}
