#include "platform/vcl/Controls.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <atomic>
#include <thread>

#include "foundation/uDialogService.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"

namespace {

struct TBoundsRow {
  const char* Name;
  TAlign Align;
  int Width;
  int Height;
  bool WithMargins;
  TRect Expected;  // Left, Top, Width, Height
};

TRect Bounds(const TWinControl& c) { return TRect{c.Left(), c.Top(), c.Width(), c.Height()}; }

}  // namespace

// A 400 x 300 form with padding 4 and five aligned panels; the top and left
// ones keep margins (2, 3, 4, 5) free around them.
TEST(ControlsAlign, PanelsTakeTheirBoundsInAlignOrder) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 400, 300);
  Form->SetPadding(TPadding{4, 4, 4, 4});
  const TBoundsRow Rows[] = {
      {"client", alClient, 10, 10, false, {60, 52, 270, 214}},
      {"top with margins", alTop, 10, 40, true, {6, 7, 386, 40}},
      {"bottom", alBottom, 10, 30, false, {4, 266, 392, 30}},
      {"left with margins", alLeft, 50, 10, true, {6, 55, 50, 206}},
      {"right", alRight, 66, 10, false, {330, 52, 66, 214}},
  };
  std::vector<TWinControl*> Panels;
  for (const TBoundsRow& Row : Rows) {
    auto* Panel = TComponent::CreateOwned<TWinControl>(*Form);
    Panel->SetBounds(0, 0, Row.Width, Row.Height);
    Panel->SetMargins(TMargins{2, 3, 4, 5});
    Panel->SetAlignWithMargins(Row.WithMargins);
    Panel->SetAlign(Row.Align);
    Panel->SetParent(Form.get());
    Panels.push_back(Panel);
  }
  for (std::size_t i = 0; i < Panels.size(); ++i) {
    SCOPED_TRACE(Rows[i].Name);
    EXPECT_EQ(Bounds(*Panels[i]), Rows[i].Expected);
  }

  // Hiding the bottom panel gives its room to the client; a resize realigns.
  Panels[2]->SetVisible(false);
  EXPECT_EQ(Bounds(*Panels[0]), (TRect{60, 52, 270, 244}));
  Form->SetBounds(0, 0, 500, 300);
  EXPECT_EQ(Bounds(*Panels[1]), (TRect{6, 7, 486, 40}));
  EXPECT_EQ(Bounds(*Panels[4]), (TRect{430, 52, 66, 244}));
  EXPECT_EQ(Panels[0]->Widget()->geometry(), QRect(60, 52, 370, 244));
}

TEST(ControlsAlign, TopPanelsStackInTheOrderOfTheirTops) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 200, 200);
  Form->DisableAlign();
  auto* Second = TComponent::CreateOwned<TWinControl>(*Form);
  Second->SetBounds(0, 50, 10, 20);
  Second->SetParent(Form.get());
  Second->SetAlign(alTop);
  auto* First = TComponent::CreateOwned<TWinControl>(*Form);
  First->SetBounds(0, 0, 10, 30);  // above the other one: stacks first
  First->SetParent(Form.get());
  First->SetAlign(alTop);
  Form->EnableAlign();
  EXPECT_EQ(Bounds(*First), (TRect{0, 0, 200, 30}));
  EXPECT_EQ(Bounds(*Second), (TRect{0, 30, 200, 20}));
}

TEST(ControlsScale, ChangeScaleScalesBoundsMarginsAndChildren) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(10, 10, 200, 100);
  auto* Panel = TComponent::CreateOwned<TWinControl>(*Form);
  Panel->SetParent(Form.get());
  Panel->SetBounds(0, 0, 50, 33);
  Panel->SetAlignWithMargins(true);
  Panel->SetAlign(alTop);
  Form->ChangeScale(144, 96, true);
  EXPECT_EQ(Bounds(*Form), (TRect{15, 15, 300, 150}));
  EXPECT_EQ(Panel->Margins().Left, 5);  // 3 x 1.5 = 4.5, half away from zero
  EXPECT_EQ(Bounds(*Panel), (TRect{5, 5, 290, 50}));
}

TEST(ControlsOwnership, OwnerFreesItsComponentsAndParentsLetChildrenGo) {
  EnsureApplication();
  auto Owner = TComponent::Create<TCustomForm>();
  auto Parent = TComponent::Create<TCustomForm>();
  auto* Child = TComponent::CreateOwned<TWinControl>(*Owner);
  Child->SetParent(Parent.get());
  EXPECT_EQ(Parent->ControlCount(), 1);
  // The parent goes first: the child lives on, owned elsewhere, without parent.
  Parent.reset();
  EXPECT_EQ(Child->Parent(), nullptr);
  EXPECT_EQ(Owner->ComponentCount(), 1);
  EXPECT_TRUE(Owner->FreeComponent(Child));
  EXPECT_EQ(Owner->ComponentCount(), 0);
  EXPECT_FALSE(Owner->FreeComponent(Child));
}

namespace {

class TRecordingControl : public TWinControl {
 public:
  using TWinControl::TWinControl;
  std::atomic<int> Received{0};
  std::atomic<bool> OnMainThread{false};

 protected:
  void WndProc(TMessage& aMessage) override {
    if (aMessage.Msg == win::WM_APP + 7) {
      OnMainThread = win::IsMainThread();
      Received = static_cast<int>(aMessage.WParam);
      aMessage.Result = 42;
      return;
    }
    TWinControl::WndProc(aMessage);
  }
};

}  // namespace

TEST(ControlsMessages, PostFromWorkerReachesHandlerOnMainThroughQtLoop) {
  EnsureApplication();
  auto Control = TComponent::Create<TRecordingControl>();
  EXPECT_FALSE(Control->HandleAllocated());
  const win::HWND Handle = Control->Handle();
  ASSERT_NE(Handle, 0u);
  EXPECT_EQ(TWinControl::FindControl(Handle), Control.get());
  std::thread Worker([Handle] { win::PostMessage(Handle, win::WM_APP + 7, 5, 0); });
  Worker.join();
  ASSERT_TRUE(RunQtUntil([&] { return Control->Received.load() == 5; }, 5000));
  EXPECT_TRUE(Control->OnMainThread.load());

  // A worker's SendMessage waits for the handler's answer on the main thread.
  std::atomic<win::LRESULT> Answer{0};
  std::thread Sender([&] { Answer = win::SendMessage(Handle, win::WM_APP + 7, 9, 0); });
  ASSERT_TRUE(RunQtUntil([&] { return Answer.load() == 42; }, 5000));
  Sender.join();
  EXPECT_EQ(Control->Received.load(), 9);
}

TEST(ControlsMessages, WorkerGetsNoHandleBeforeOneExists) {
  EnsureApplication();
  auto Control = TComponent::Create<TRecordingControl>();
  win::HWND Seen = 1;
  std::thread Worker([&] { Seen = Control->Handle(); });
  Worker.join();
  EXPECT_EQ(Seen, 0u);
  EXPECT_FALSE(Control->HandleAllocated());
}
