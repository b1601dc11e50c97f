// The mouse hook: the encoder's table, and a Qt wheel turn over one of the
// program's windows reaching the hook thread, whose procedure posts the
// message to the control it serves.
#include "app/uMouseHookThread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWheelEvent>
#include <QWindow>
#include <memory>
#include <vector>

#include "app/uMainModuleMessages.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"

namespace {

// A control that keeps the hook's messages it receives.
class TRecordingControl final : public TWinControl {
 public:
  using TWinControl::TWinControl;
  // Copies in the order of arrival, so the tests can check the sequence of several turns by index.
  std::vector<TMessage> Hooked;
  // Counts the ordinary wheel messages, which still go on to the base class. The tests read this
  // from the control inside the window and Hooked from the hook's target.
  int Wheels = 0;

 protected:
  void WndProc(TMessage& aMessage) override {
    // Relies on the hook's message numbers lying side by side, with the Ctrl one lowest and the
    // Ctrl+Shift one highest. MOUSEHOOK_WHEEL has to fall between them, or plain turns would not
    // be recorded.
    if (aMessage.Msg >= MOUSEHOOK_CTRL_WHEEL && aMessage.Msg <= MOUSEHOOK_CTRL_SHIFT_WHEEL) {
      Hooked.push_back(aMessage);
      return;
    }
    if (aMessage.Msg == win::WM_MOUSEWHEEL) ++Wheels;
    TWinControl::WndProc(aMessage);
  }
};

// Puts the delta into the high word, as Windows does in a wheel hook's mouseData. The cast to 16
// bits comes first so that a negative delta keeps just its low word: 120 gives 0x00780000 and -120
// gives 0xFF880000.
win::DWORD Data(int aDelta) { return static_cast<win::DWORD>(static_cast<std::uint16_t>(aDelta)) << 16; }

// Serves two queues: RunQtUntil runs Qt's events, while ProcessMessages delivers the messages
// posted to controls. The condition is tested after the delivery, so it sees what that round
// brought.
bool PumpUntil(const std::function<bool()>& aDone, int aTimeoutMs = 5000) {
  return RunQtUntil(
      [&] {
        win::ProcessMessages();
        return aDone();
      },
      aTimeoutMs);
}

// The arguments of one encoder call, followed by the message expected from it.
struct TEncoderRow {
  const char* Name;
  int X;
  int Y;
  int Delta;
  bool Ctrl;
  bool Shift;
  win::UINT Msg;
  win::WPARAM WParam;
  win::LPARAM LParam;
};

}  // namespace

TEST(MouseHookEncoder, EncodesEachWheelTurnAsThePartsMessage) {
  // WParam carries x in the high word and y in the low word, so 100,200 becomes 0x0064 and 0x00C8.
  // Negative values keep their 16-bit pattern: -5 is 0xFFFB and -3 is 0xFFFD. Clamping turns 40000
  // into 32767 (0x7FFF) and -40000 into -32768 (0x8000).
  const TEncoderRow Rows[] = {
      {"ctrl up at 100,200", 100, 200, 120, true, false, MOUSEHOOK_CTRL_WHEEL, 0x006400C8, 120},
      {"shift down is a plain turn", 100, 200, -120, false, true, MOUSEHOOK_WHEEL, 0x006400C8, -120},
      {"ctrl and shift", 1, 2, 240, true, true, MOUSEHOOK_CTRL_SHIFT_WHEEL, 0x00010002, 240},
      {"y above the primary monitor", 100, -5, 120, false, false, MOUSEHOOK_WHEEL, 0x0064FFFB, 120},
      {"x left of it", -3, 7, -120, true, false, MOUSEHOOK_CTRL_WHEEL, 0xFFFD0007, -120},
      {"coordinates clamped to 16 bits", 40000, -40000, 120, false, false, MOUSEHOOK_WHEEL, 0x7FFF8000, 120},
  };
  for (const TEncoderRow& Row : Rows) {
    const std::optional<TMouseHookMessage> Message =
        EncodeMouseHookWheel(Row.X, Row.Y, Data(Row.Delta), Row.Ctrl, Row.Shift);
    // Reading an empty optional below would be undefined, so a row without a message ends the test
    // here.
    ASSERT_TRUE(Message.has_value()) << Row.Name;
    EXPECT_EQ(Message->Msg, Row.Msg) << Row.Name;
    EXPECT_EQ(Message->WParam, Row.WParam) << Row.Name;
    EXPECT_EQ(Message->LParam, Row.LParam) << Row.Name;
  }
  EXPECT_FALSE(EncodeMouseHookWheel(100, 200, 0, true, false).has_value()) << "a delta of 0 posts nothing";
  EXPECT_FALSE(EncodeMouseHookWheel(100, 200, 0x0000FFFF, false, false).has_value()) << "the low word is no delta";
}

// Sets up two receivers: Target, which the hook thread posts to, and a shown window filled by
// Surface, which gets the Qt wheel events. The hook is not started in SetUp; a test calls
// StartHook once it wants one.
class MouseHook : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    Target = TComponent::Create<TRecordingControl>();
    // Called for its effect: the handle exists before the other thread has to post to it, and it
    // is created on the test's own thread, which pumps the messages.
    Target->Handle();
    Window = TComponent::Create<TCustomForm>();
    Window->SetBounds(40, 60, 300, 200);
    Window->Show();
    Surface = TComponent::CreateOwned<TRecordingControl>(*Window);
    Surface->SetParent(Window.get());
    Surface->SetAlign(alClient);
    // Turn sends its events to the native window, and windowHandle() is null until that has been
    // created.
    ASSERT_TRUE(RunQtUntil([&] { return Window->Widget()->windowHandle() != nullptr; }, 2000));
  }

  void TearDown() override {
    // Null when a test started no hook or has already ended the thread itself.
    if (Thread) {
      Thread->Terminate();
      // Terminate alone does not wake a thread that is waiting for a message; WM_QUIT does. After
      // that comes the join, then the global pointer is cleared, and the object is destroyed last,
      // so the pointer does not outlive its thread.
      win::PostThreadMessage(Thread->ThreadID(), win::WM_QUIT, 0, 0);
      Thread->WaitFor();
      GlobalMouseHookThread.store(nullptr);
      Thread.reset();
    }
  }

  void StartHook() {
    Thread = std::make_unique<TMouseHookThread>(Target.get());
    // Published before Start, so that the pointer is in place before the thread runs any code.
    GlobalMouseHookThread.store(Thread.get());
    Thread->Start();
    // A turn sent before the hook is in place would pass it by, and the test would then wait for a
    // message that does not come.
    ASSERT_TRUE(PumpUntil([&] { return Thread->HookInstalled(); }));
  }

  // A turn as the window system delivers it: to the window, at a point of
  // the screen.
  void Turn(const QPoint& aLocal, const QPoint& aAngle, Qt::KeyboardModifiers aModifiers) {
    QWindow* Handle = Window->Widget()->windowHandle();
    const QPoint Global = Window->Widget()->mapToGlobal(aLocal);
    QWheelEvent Event(QPointF(aLocal), QPointF(Global), QPoint(), aAngle, Qt::NoButton, aModifiers,
                      Qt::NoScrollPhase, false);
    // sendEvent returns after the window has handled the turn, so Surface's count needs no
    // waiting. The hook's message is posted from another thread and has to be pumped for.
    QCoreApplication::sendEvent(Handle, &Event);
  }

  // Members are destroyed in reverse order, so the thread, which was given a pointer to Target,
  // goes before it.
  std::unique_ptr<TRecordingControl> Target;
  std::unique_ptr<TCustomForm> Window;
  TRecordingControl* Surface = nullptr;
  std::unique_ptr<TMouseHookThread> Thread;
};

TEST_F(MouseHook, AQtWheelTurnReachesTheHookThreadWhichPostsToItsControl) {
  StartHook();
  Turn(QPoint(100, 50), QPoint(0, 120), Qt::ControlModifier);
  ASSERT_TRUE(PumpUntil([&] { return !Target->Hooked.empty(); }));
  // Maps the same local point as the turn above, because the message carries screen coordinates,
  // which depend on where the window was really placed.
  const QPoint Global = Window->Widget()->mapToGlobal(QPoint(100, 50));
  EXPECT_EQ(Target->Hooked[0].Msg, MOUSEHOOK_CTRL_WHEEL);
  EXPECT_EQ(Target->Hooked[0].WParam, (static_cast<win::WPARAM>(Global.x()) << 16) | static_cast<win::WPARAM>(Global.y()));
  EXPECT_EQ(Target->Hooked[0].LParam, 120);
  EXPECT_EQ(Surface->Wheels, 1) << "the window still gets the turn";

  Turn(QPoint(10, 10), QPoint(0, -120), Qt::ControlModifier | Qt::ShiftModifier);
  // Qt counts 120 for one notch, so this is two notches in a single turn, and the delta has to
  // arrive whole as -240. Shift without Ctrl counts as a plain turn.
  Turn(QPoint(10, 10), QPoint(0, -240), Qt::ShiftModifier);
  // Three in total, the first turn included.
  ASSERT_TRUE(PumpUntil([&] { return Target->Hooked.size() == 3; }));
  EXPECT_EQ(Target->Hooked[1].Msg, MOUSEHOOK_CTRL_SHIFT_WHEEL);
  EXPECT_EQ(Target->Hooked[1].LParam, -120);
  EXPECT_EQ(Target->Hooked[2].Msg, MOUSEHOOK_WHEEL);
  EXPECT_EQ(Target->Hooked[2].LParam, -240);
}

TEST_F(MouseHook, ATurnWithoutDeltaAndASidewaysTurnPostNothingYetReachTheWindow) {
  StartHook();
  Turn(QPoint(20, 20), QPoint(0, 0), Qt::NoModifier);
  // The movement is in x alone; the vertical delta, which the hook reports, is 0.
  Turn(QPoint(20, 20), QPoint(120, 0), Qt::ControlModifier);
  // A turn that is posted shows that the earlier ones were run through.
  Turn(QPoint(20, 20), QPoint(0, 120), Qt::NoModifier);
  ASSERT_TRUE(PumpUntil([&] { return !Target->Hooked.empty(); }));
  // Delivers whatever is still queued, so that the count of one below is final.
  win::ProcessMessages();
  ASSERT_EQ(Target->Hooked.size(), 1u);
  EXPECT_EQ(Target->Hooked[0].Msg, MOUSEHOOK_WHEEL);
  EXPECT_EQ(Surface->Wheels, 3);
}

TEST_F(MouseHook, ATerminatingThreadPostsNothingAndItsHookGoesWithIt) {
  StartHook();
  Thread->Terminate();
  // Refused from Terminate on, even though the thread has not been joined yet.
  EXPECT_FALSE(Thread->SendCompMessage(MOUSEHOOK_WHEEL, 0, 120));
  win::PostThreadMessage(Thread->ThreadID(), win::WM_QUIT, 0, 0);
  Thread->WaitFor();
  // The test does TearDown's work itself here, because the turn below has to come after the thread
  // is gone. TearDown then finds Thread null and skips its part.
  GlobalMouseHookThread.store(nullptr);
  Thread.reset();
  Turn(QPoint(20, 20), QPoint(0, 120), Qt::NoModifier);
  // The condition is never true, so this simply runs the events for the full 100 ms, in which a
  // stray message could still arrive.
  RunQtUntil([] { return false; }, 100);
  win::ProcessMessages();
  EXPECT_TRUE(Target->Hooked.empty());
}
