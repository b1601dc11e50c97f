/*
 * Tests the base control's behaviour: alignment, anchors and scaling, ownership, messages between
 * threads, painting and tab order. A control's owner frees it, while its parent, set separately,
 * is where it is placed and aligned. Small subclasses override WndProc or PaintWindow to record or
 * to draw. RunQtUntil turns the Qt loop until a condition holds or its time is up, and posted
 * messages and delayed paints need that loop to arrive.
 */
#include "platform/vcl/Controls.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QWidget>
#include <atomic>
#include <thread>

#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/DialogService.h"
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

// Packs position and size into the four fields, so the result must not be used as edges.
TRect Bounds(const TWinControl& c) { return TRect{c.Left(), c.Top(), c.Width(), c.Height()}; }

}  // namespace

// A 400 x 300 form with padding 4 and five aligned panels; the top and left
// ones keep margins (2, 3, 4, 5) free around them.
TEST(ControlsAlign, PanelsTakeTheirBoundsInAlignOrder) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 400, 300);
  Form->SetPadding(TPadding{4, 4, 4, 4});
  // Top and bottom are aligned first, then left and right, the client last, whatever the order of
  // the rows. Padding leaves 392 x 292 from (4, 4). The top panel loses 2 + 4 of the width, giving
  // 386, and uses 3 + 40 + 5 of the height, so the next free line is 52. The bottom takes 266 to
  // 296, the left 2 + 50 + 4 up to x 60, the right 66 from x 330. The client gets the remaining
  // 270 x 214.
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
    // The parent comes last, so that a panel enters the alignment with its size, margins and align
    // already set.
    Panel->SetParent(Form.get());
    Panels.push_back(Panel);
  }
  for (std::size_t i = 0; i < Panels.size(); ++i) {
    SCOPED_TRACE(Rows[i].Name);
    EXPECT_EQ(Bounds(*Panels[i]), Rows[i].Expected);
  }

  // Hiding the bottom panel gives its room to the client; a resize realigns.
  Panels[2]->SetVisible(false);
  // The free area now reaches down to 296, so the client's height is 296 - 52 = 244.
  EXPECT_EQ(Bounds(*Panels[0]), (TRect{60, 52, 270, 244}));
  Form->SetBounds(0, 0, 500, 300);
  // Panels has the order of Rows: 1 is the top panel, 4 the right one, 0 the client. Width 500
  // puts the right panel at 496 - 66 = 430 and widens the client to 370.
  EXPECT_EQ(Bounds(*Panels[1]), (TRect{6, 7, 486, 40}));
  EXPECT_EQ(Bounds(*Panels[4]), (TRect{430, 52, 66, 244}));
  // Asks the Qt widget itself, since the control's own bounds and its window's have to agree.
  EXPECT_EQ(Panels[0]->Widget()->geometry(), QRect(60, 52, 370, 244));
}

TEST(ControlsAlign, TopPanelsStackInTheOrderOfTheirTops) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 200, 200);
  // Holds the alignment back until both panels have their tops. Otherwise Second would be moved as
  // soon as it was aligned, and its 50 would no longer decide the order.
  Form->DisableAlign();
  auto* Second = TComponent::CreateOwned<TWinControl>(*Form);
  // Inserted first but placed lower, so going by the order of insertion would give the opposite
  // result.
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
  // 144 / 96 is a factor of 1.5. It applies to the form's position and size and to the child's
  // margins and height: 33 becomes 49.5 and so 50. The panel's width comes from the alignment: 300
  // less 5 on both sides.
  Form->ChangeScale(144, 96, true);
  EXPECT_EQ(Bounds(*Form), (TRect{15, 15, 300, 150}));
  EXPECT_EQ(Panel->Margins().Left, 5);  // 3 x 1.5 = 4.5, half away from zero
  EXPECT_EQ(Bounds(*Panel), (TRect{5, 5, 290, 50}));
}

TEST(ControlsOwnership, OwnerFreesItsComponentsAndParentsLetChildrenGo) {
  EnsureApplication();
  auto Owner = TComponent::Create<TCustomForm>();
  auto Parent = TComponent::Create<TCustomForm>();
  // Owner and parent are different forms here, to keep the two relations apart: the owner decides
  // the lifetime, the parent only the place.
  auto* Child = TComponent::CreateOwned<TWinControl>(*Owner);
  Child->SetParent(Parent.get());
  EXPECT_EQ(Parent->ControlCount(), 1);
  // The parent goes first: the child lives on, owned elsewhere, without parent.
  Parent.reset();
  EXPECT_EQ(Child->Parent(), nullptr);
  EXPECT_EQ(Owner->ComponentCount(), 1);
  EXPECT_TRUE(Owner->FreeComponent(Child));
  EXPECT_EQ(Owner->ComponentCount(), 0);
  // The component has left the owner's list, so a second request finds nothing and answers false.
  EXPECT_FALSE(Owner->FreeComponent(Child));
}

TEST(ControlsOwnership, AComponentMovesToAnotherOwnerAndLivesOn) {
  EnsureApplication();
  auto First = TComponent::Create<TCustomForm>();
  auto Second = TComponent::Create<TCustomForm>();
  auto* Moving = TComponent::CreateOwned<TWinControl>(*First);
  // Inner is owned by Moving, so it has to travel along untouched, and it may not become Moving's
  // owner, which would close a ring.
  auto* Inner = TComponent::CreateOwned<TWinControl>(*Moving);
  ASSERT_TRUE(Second->InsertComponent(Moving));
  EXPECT_EQ(Moving->Owner(), Second.get());
  EXPECT_EQ(First->ComponentCount(), 0);
  EXPECT_EQ(Second->ComponentCount(), 1);
  EXPECT_TRUE(Second->InsertComponent(Moving)) << "already its own";
  EXPECT_FALSE(Inner->InsertComponent(Moving)) << "a component cannot own what owns it";
  EXPECT_FALSE(Moving->InsertComponent(Moving));
  // Held by the smart pointer from Create. Taking it in would leave two holders, each freeing the
  // same object.
  auto Unowned = TComponent::Create<TWinControl>();
  EXPECT_FALSE(Second->InsertComponent(Unowned.get())) << "whoever holds it owns it";
  First.reset();
  EXPECT_EQ(Inner->Owner(), Moving) << "the old owner freed nothing of it";
  // Second now owns Moving, which owns Inner, so this frees the chain from the new owner's side.
  Second.reset();
}

namespace {

class TRecordingControl : public TWinControl {
 public:
  using TWinControl::TWinControl;
  // Atomic, so that the test can read the values whichever thread the handler ran on.
  std::atomic<int> Received{0};
  std::atomic<bool> OnMainThread{false};

 protected:
  void WndProc(TMessage& aMessage) override {
    if (aMessage.Msg == win::WM_APP + 7) {
      // The thread is noted before Received, as the test waits for Received and reads the flag
      // afterwards.
      OnMainThread = win::IsMainThread();
      Received = static_cast<int>(aMessage.WParam);
      // Reaches a SendMessage caller as the return value; a PostMessage caller gets no answer from
      // the handler.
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
  // The handle is made on demand: none exists until Handle() is called on the main thread, which
  // has to happen before the worker can post to it.
  EXPECT_FALSE(Control->HandleAllocated());
  const win::HWND Handle = Control->Handle();
  ASSERT_NE(Handle, 0u);
  EXPECT_EQ(TWinControl::FindControl(Handle), Control.get());
  // Posting does not wait for the handler, so the worker can be joined before the loop has run;
  // the message stays queued until then.
  std::thread Worker([Handle] { win::PostMessage(Handle, win::WM_APP + 7, 5, 0); });
  Worker.join();
  ASSERT_TRUE(RunQtUntil([&] { return Control->Received.load() == 5; }, 5000));
  EXPECT_TRUE(Control->OnMainThread.load());

  // A worker's SendMessage waits for the handler's answer on the main thread.
  std::atomic<win::LRESULT> Answer{0};
  // Here the join has to come after the loop: the sender is blocked until the main thread handles
  // the message, so joining first would wait for ever.
  std::thread Sender([&] { Answer = win::SendMessage(Handle, win::WM_APP + 7, 9, 0); });
  ASSERT_TRUE(RunQtUntil([&] { return Answer.load() == 42; }, 5000));
  Sender.join();
  EXPECT_EQ(Control->Received.load(), 9);
}

TEST(ControlsMessages, WorkerGetsNoHandleBeforeOneExists) {
  EnsureApplication();
  auto Control = TComponent::Create<TRecordingControl>();
  // Starts at 1, so that the 0 read later must have come from the worker.
  win::HWND Seen = 1;
  // Called from a worker, Handle() returns 0 and creates nothing, as Qt widgets belong to the main
  // thread.
  std::thread Worker([&] { Seen = Control->Handle(); });
  Worker.join();
  EXPECT_EQ(Seen, 0u);
  EXPECT_FALSE(Control->HandleAllocated());
}

namespace {

// Records each paint's rectangle and what its context can draw on, and fills
// the whole client area (the context keeps the fill inside the paint).
class TPaintRecorder : public TWinControl {
 public:
  using TWinControl::TWinControl;
  std::vector<TRect> Painted;
  // The clip box of the paint with the same index in Painted.
  std::vector<TRect> Reach;
  // While set, paint messages are swallowed without BeginPaint, so the invalid area is not
  // cleared.
  bool Skip = false;

 protected:
  void WndProc(TMessage& aMessage) override {
    if (aMessage.Msg != win::WM_PAINT || Skip) {
      if (aMessage.Msg != win::WM_PAINT) TWinControl::WndProc(aMessage);
      return;
    }
    PAINTSTRUCT Paint;
    // Without a context nothing is recorded and EndPaint is not called, so the two lists stay in
    // step.
    if (gfx::HDC DC = BeginPaint(Paint)) {
      Painted.push_back(Paint.rcPaint);
      TRect Box;
      DC->GetClipBox(Box);
      Reach.push_back(Box);
      DC->FillRect(ClientRect(), gfx::CreateSolidBrush(gfx::RGB(200, 0, 0)));
      EndPaint(Paint);
    }
  }
};

}  // namespace

TEST(ControlsPaint, UpdatePaintsOnlyWhatWasInvalidated) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 1000, 700);
  auto* Panel = TComponent::CreateOwned<TPaintRecorder>(*Form);
  Panel->SetParent(Form.get());
  Panel->SetAlign(alClient);
  Form->Show();
  ASSERT_TRUE(RunQtUntil([&] { return !Panel->Painted.empty(); }, 5000));
  // A condition that is never true just runs the loop for its time, here to let paints still due
  // from Show pass before the lists are cleared.
  RunQtUntil([] { return false; }, 50);
  EXPECT_TRUE(Panel->InvalidRegion().isEmpty());
  Panel->Painted.clear();
  Panel->Reach.clear();

  Panel->InvalidateRect(TRect{100, 100, 300, 120});
  // TRect gives edges, QRegion a size: 300 - 100 is 200 wide and 120 - 100 is 20 high.
  EXPECT_EQ(Panel->InvalidRegion(), QRegion(100, 100, 200, 20));
  // Update paints within the call, so the record can be read right after it. That paint also
  // validates the area, which is why the second Update does nothing.
  Panel->Update();
  ASSERT_EQ(Panel->Painted.size(), 1u);
  EXPECT_EQ(Panel->Painted[0], (TRect{100, 100, 300, 120}));
  EXPECT_EQ(Panel->Reach[0], (TRect{100, 100, 300, 120})) << "the fill of the whole area stays inside";
  EXPECT_TRUE(Panel->InvalidRegion().isEmpty());
  Panel->Update();
  EXPECT_EQ(Panel->Painted.size(), 1u) << "nothing invalid, nothing painted";
  RunQtUntil([] { return false; }, 50);
  EXPECT_EQ(Panel->Painted.size(), 1u) << "the pending update was served by the paint";
}

TEST(ControlsPaint, AControlThatSkipsItsFirstPaintShowsItsColourNotStalePixels) {
  EnsureApplication();
  auto Control = TComponent::Create<TPaintRecorder>();
  Control->SetBounds(0, 0, 40, 30);
  Control->SetColor(gfx::RGB(0, 120, 255));
  Control->Skip = true;
  const QImage Shot = Control->Widget()->grab().toImage();
  // Two opposite corners and a point in the middle. The mask drops the alpha; green 120 is 0x78,
  // which gives 0x0078FF in Qt's order of red, green, blue.
  for (const QPoint P : {QPoint(0, 0), QPoint(39, 29), QPoint(20, 15)})
    EXPECT_EQ(Shot.pixel(P) & 0xFFFFFFu, 0x0078FFu);
  EXPECT_FALSE(Control->InvalidRegion().isEmpty()) << "the area stays invalid for a later paint";
}


namespace {

// Repaints itself when it loses the focus, as the zoned edit boxes do, and notes
// how many paints had happened once that Repaint returned.
class TExitRepainter final : public TPaintRecorder {
 public:
  using TPaintRecorder::TPaintRecorder;
  // One entry for each focus loss, equal to the count before it if the Repaint was put off.
  std::vector<std::size_t> PaintedAtExit;

 protected:
  void WndProc(TMessage& aMessage) override {
    if (aMessage.Msg == win::WM_KILLFOCUS) {
      // Runs ahead of the base class, so the count is taken while the focus change is still being
      // handled.
      Repaint();
      PaintedAtExit.push_back(Painted.size());
    }
    TPaintRecorder::WndProc(aMessage);
  }
};

}  // namespace

// Another window comes to the front (the web engine makes and moves its render
// window so): the focused control of the window that goes to the back hears of it
// inside Qt's activation change. Its Repaint must wait for the loop there
// (elsewhere it paints at once: UpdatePaintsOnlyWhatWasInvalidated).
TEST(ControlsPaint, ARepaintInsideQtsWindowChangeWaitsForTheLoop) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 300, 200);
  auto* Box = TComponent::CreateOwned<TExitRepainter>(*Form);
  Box->SetParent(Form.get());
  Box->SetBounds(10, 10, 120, 24);
  Box->SetTabStop(true);
  Form->Show();
  Form->Widget()->activateWindow();
  ASSERT_TRUE(RunQtUntil([&] { return Form->Widget()->isActiveWindow(); }, 5000));
  Box->SetFocus();
  ASSERT_TRUE(RunQtUntil([&] { return Box->Focused() && !Box->Painted.empty(); }, 5000));
  // Lets paints caused by showing and focusing finish, so that they do not blur the count taken
  // next.
  RunQtUntil([] { return false; }, 50);
  const std::size_t Before = Box->Painted.size();

  // A top-level window of its own, without a parent, so activating it takes the focus away from
  // the form.
  QWidget Other;
  Other.setGeometry(320, 0, 200, 100);
  Other.show();
  Other.activateWindow();
  ASSERT_TRUE(RunQtUntil([&] { return !Box->PaintedAtExit.empty(); }, 5000)) << "the focus went with the window";
  EXPECT_EQ(Box->PaintedAtExit[0], Before) << "no paint from inside the window change";
  EXPECT_TRUE(RunQtUntil([&] { return Box->Painted.size() > Before; }, 5000)) << "the paint followed in the loop";
}

TEST(ControlsAnchors, AnchoredControlsFollowTheirParentsSides) {
  EnsureApplication();
  struct Row {
    const char* Name;
    TAnchors Anchors;
    TRect Expected;  // Left, Top, Width, Height after the parent grew by 100 x 50
  };
  // An anchor on the far side alone moves the control by the parent's growth (20 + 100 = 120);
  // anchors on both sides stretch it (60 + 100 = 160). With no anchors it moves by half the
  // growth: 20 + 50 = 70 and 10 + 25 = 35.
  const Row Rows[] = {
      {"left top stays", akLeft | akTop, {20, 10, 60, 30}},
      {"right moves", akTop | akRight, {120, 10, 60, 30}},
      {"right bottom moves", akRight | akBottom, {120, 60, 60, 30}},
      {"left right stretches", akLeft | akRight | akTop, {20, 10, 160, 30}},
      {"all four stretch", akLeft | akTop | akRight | akBottom, {20, 10, 160, 80}},
      {"none keeps its centre", 0, {70, 35, 60, 30}},
  };
  for (const Row& R : Rows) {
    SCOPED_TRACE(R.Name);
    auto Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 200, 100);
    auto* Child = TComponent::CreateOwned<TWinControl>(*Form);
    Child->SetParent(Form.get());
    Child->SetBounds(20, 10, 60, 30);
    Child->SetAnchors(R.Anchors);
    Form->SetBounds(0, 0, 300, 150);
    EXPECT_EQ(Bounds(*Child), R.Expected);
    // Shrinking again must restore the exact bounds, so no rounding may be left over from the way
    // out.
    Form->SetBounds(0, 0, 200, 100);
    EXPECT_EQ(Bounds(*Child), (TRect{20, 10, 60, 30})) << "back where it was";
  }
}

TEST(ControlsAnchors, ConstraintsLimitEverySize) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 400, 300);
  auto* Side = TComponent::CreateOwned<TWinControl>(*Form);
  Side->SetParent(Form.get());
  // The fields are minimum width and height, then maximum width and height. 0 sets no limit, so
  // the height of 20 below is kept.
  Side->SetConstraints(TSizeConstraints{50, 0, 120, 0});
  Side->SetBounds(0, 0, 10, 20);
  EXPECT_EQ(Side->Width(), 50) << "raised to the minimum";
  Side->SetWidth(500);
  EXPECT_EQ(Side->Width(), 120) << "cut to the maximum";
  // alTop would give the full 400, but the maximum of 120 wins.
  Side->SetAlign(alTop);
  EXPECT_EQ(Bounds(*Side), (TRect{0, 0, 120, 20})) << "an aligned control keeps its limits";

  Form->SetConstraints(TSizeConstraints{0, 0, 0, 200});
  EXPECT_EQ(Form->Height(), 200) << "the form shrank into its new limit at once";
  EXPECT_EQ(Form->Widget()->maximumHeight(), 200) << "and the window manager is told the limit";
  // Factor 2 doubles 50 and 120, while 0 stays 0 and still means no limit.
  Form->ChangeScale(2, 1, true);
  EXPECT_EQ(Side->Constraints(), (TSizeConstraints{100, 0, 240, 0})) << "limits scale with the control";
}

TEST(ControlsTabOrder, TabOrderIsPlaceAmongSiblingsAndDrivesFocusMoves) {
  EnsureApplication();
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 300, 200);
  // The form owns each control, also the ones inside Box, as it is the parent that counts for the
  // tab order.
  const auto Make = [&](TWinControl* aParent) {
    auto* C = TComponent::CreateOwned<TWinControl>(*Form);
    C->SetParent(aParent);
    C->SetTabStop(true);
    return C;
  };
  auto* A = Make(Form.get());
  auto* Box = Make(Form.get());
  Box->SetTabStop(false);
  auto* B1 = Make(Box);
  auto* B2 = Make(Box);
  auto* C = Make(Form.get());
  Form->Show();  // controls of a hidden form take no focus
  EXPECT_EQ(A->TabOrder(), 0);
  EXPECT_EQ(C->TabOrder(), 2);
  // Taking place 0 pushes A from 0 to 1. Box's children are numbered among themselves, so B2 can
  // go no further than 1.
  C->SetTabOrder(0);
  EXPECT_EQ(C->TabOrder(), 0);
  EXPECT_EQ(A->TabOrder(), 1);
  B2->SetTabOrder(99);
  EXPECT_EQ(B2->TabOrder(), 1) << "past the end is the end";

  std::vector<TWinControl*> List;
  // The list goes depth first, with a container ahead of its children, and also holds Box, which
  // is no tab stop. Passing over such controls is left to FindNextControl.
  Form->GetTabOrderList(List);
  EXPECT_EQ(List, (std::vector<TWinControl*>{C, A, Box, B1, B2}));
  EXPECT_EQ(Form->FindNextControl(A, true), B1) << "the box is no tab stop: its children are";
  EXPECT_EQ(Form->FindNextControl(B2, true), C) << "round to the start";
  EXPECT_EQ(Form->FindNextControl(C, false), B2);
  B1->SetEnabled(false);
  EXPECT_EQ(Form->FindNextControl(A, true), B2) << "a disabled control is passed over";
  // Without a starting control the search begins at the front of the list.
  EXPECT_EQ(Form->FindNextControl(nullptr, true), C);
}

namespace {

// Fills its area and writes a line of text, which goes through a QPainter of
// the context.
class TTextControl : public TWinControl {
 public:
  using TWinControl::TWinControl;

 protected:
  void PaintWindow(gfx::HDC aDC) override {
    aDC->FillRect(ClientRect(), gfx::CreateSolidBrush(gfx::RGB(200, 0, 0)));
    aDC->SetBkMode(gfx::TRANSPARENT);
    aDC->SetTextColor(gfx::RGB(0, 0, 255));
    aDC->TextOutW(2, 2, QStringLiteral("WWWW"));
  }
};

// Counts pixels that are strongly blue and weakly red. The red limit keeps out white, whose blue
// is also 255; the blue limit keeps out the red fill.
int BluePixels(const QImage& aImage) {
  int Count = 0;
  for (int Y = 0; Y < aImage.height(); ++Y)
    for (int X = 0; X < aImage.width(); ++X) Count += qBlue(aImage.pixel(X, Y)) > 128 && qRed(aImage.pixel(X, Y)) < 128;
  return Count;
}

}  // namespace

TEST(ControlsPaint, AControlRenderedByAnOuterPainterStillPaintsItsText) {
  EnsureApplication();
  auto Control = TComponent::Create<TTextControl>();
  Control->SetBounds(0, 0, 60, 20);
  QImage Target(70, 30, QImage::Format_RGB32);
  Target.fill(Qt::white);
  QPainter Painter(&Target);
  // The painter is already open on the image, so the control's own drawing has to work inside it.
  // At offset 5 the 60 x 20 control covers x 5 to 64 and y 5 to 24: (5, 5) is its first pixel and
  // (65, 25) lies just outside.
  Control->Widget()->render(&Painter, QPoint(5, 5));
  Painter.end();
  EXPECT_EQ(Target.pixel(5, 5) & 0xFFFFFFu, 0xC80000u);
  EXPECT_EQ(Target.pixel(65, 25) & 0xFFFFFFu, 0xFFFFFFu);
  // A lower bound instead of an exact count, since the glyphs' pixels depend on the font and its
  // smoothing.
  EXPECT_GT(BluePixels(Target), 10);
}
