#include "web/common/uKeyMouseGestureEngine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"
#include "platform/win/Messages.h"

namespace {

constexpr int kCtrl = TKeyMouseGestureEngine::kGestureKeyCtrl;
constexpr int kShift = TKeyMouseGestureEngine::kGestureKeyShift;

// A 200 x 100 control inside a panel inside a form, an engine for the control
// with a cursor and a clock the test moves, and the gestures it reported.
class KeyMouseGestureEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    FForm = TComponent::Create<TCustomForm>();
    FForm->SetBounds(0, 0, 400, 300);
    FPanel = TComponent::CreateOwned<TWinControl>(*FForm);
    FPanel->SetParent(FForm.get());
    FPanel->SetBounds(10, 10, 300, 200);
    FControl = TComponent::CreateOwned<TWinControl>(*FForm);
    FControl->SetParent(FPanel);
    FControl->SetBounds(20, 30, 200, 100);
    FOrigin = FControl->ClientToScreen(TPoint{0, 0});
    FEngine = std::make_unique<TKeyMouseGestureEngine>(*FControl);
    FEngine->SetCursorSource([this] { return TPoint{FOrigin.X + FCursorX.load(), FOrigin.Y + FCursorY.load()}; });
    FEngine->SetClock([this] { return FNow.load(); });
    FEngine->OnGesture = [this](TWinControl& aTarget, const TGestureEventInfo& aInfo) {
      EXPECT_EQ(&aTarget, FControl);
      FGestures.push_back(aInfo.GestureID);
      FGestureOnMainThread = win::IsMainThread();
    };
    SetGestureManager(*FControl, &FManager);
    FManager.SetStandardGestures(FControl, {1, 2, 3, 4});
    FEngine->SetKey(kCtrl);
    FEngine->SetActive(true);
  }
  void TearDown() override {
    FEngine.reset();
    SetGestureManager(*FControl, nullptr);
  }

  void CursorAt(int aX, int aY) {
    FCursorX = aX;
    FCursorY = aY;
  }
  // A stroke to the right along the control's middle, with Ctrl held.
  void DrawRight() {
    for (int X = 40; X <= 160; X += 20) EXPECT_TRUE(FEngine->NotifyMouseMove(X, 50, ssCtrl));
  }
  void Pump() { (void)win::ProcessMessages(); }

  std::unique_ptr<TCustomForm> FForm;
  TWinControl* FPanel = nullptr;
  TWinControl* FControl = nullptr;
  TPoint FOrigin;
  std::atomic<int> FCursorX{30}, FCursorY{50};
  std::atomic<std::uint64_t> FNow{100000};
  TGestureManager FManager;
  std::unique_ptr<TKeyMouseGestureEngine> FEngine;
  std::vector<int> FGestures;
  bool FGestureOnMainThread = false;
};

}  // namespace

TEST_F(KeyMouseGestureEngine, AGestureDrawnFromAnotherThreadIsRecognisedOnTheMainThread) {
  std::thread Runtime([this] {
    EXPECT_TRUE(FEngine->NotifyKeyDown(kCtrl));
    DrawRight();
    CursorAt(170, 50);
    EXPECT_TRUE(FEngine->NotifyKeyUp(kCtrl));
    // Pending: everything is refused until the main thread recognised it.
    EXPECT_FALSE(FEngine->NotifyKeyDown(kCtrl));
    EXPECT_FALSE(FEngine->NotifyMouseMove(100, 50, ssCtrl));
  });
  Runtime.join();
  EXPECT_TRUE(FGestures.empty());
  Pump();
  EXPECT_EQ(FGestures, std::vector<int>{2});
  EXPECT_TRUE(FGestureOnMainThread);
  // Back to idle: the next gesture starts.
  EXPECT_TRUE(FEngine->NotifyKeyDown(kCtrl));
}

TEST_F(KeyMouseGestureEngine, OnlyTheGestureKeyStartsARecording) {
  auto Fresh = std::make_unique<TKeyMouseGestureEngine>(*FControl);
  Fresh->SetActive(true);
  // Key 17 until the owner sets it.
  EXPECT_EQ(Fresh->Key(), TKeyMouseGestureEngine::kNoGestureKey);
  EXPECT_FALSE(Fresh->NotifyKeyDown(kCtrl));
  EXPECT_FALSE(Fresh->NotifyKeyDown(kShift));
  EXPECT_FALSE(Fresh->NotifyMouseMove(50, 50, ssCtrl));
  Fresh.reset();
  // With Shift as the key, Ctrl does nothing and a move with only Ctrl ends it.
  FEngine->SetKey(kShift);
  EXPECT_FALSE(FEngine->NotifyKeyDown(kCtrl));
  EXPECT_TRUE(FEngine->NotifyKeyDown(kShift));
  EXPECT_TRUE(FEngine->NotifyMouseMove(60, 50, ssShift));
  EXPECT_FALSE(FEngine->NotifyKeyUp(kCtrl));
}

TEST_F(KeyMouseGestureEngine, AKeyDownOutsideTheControlStartsWithoutAPoint) {
  CursorAt(-40, 50);
  EXPECT_TRUE(FEngine->NotifyKeyDown(kCtrl));
  // Released at once: nothing recorded, back to idle.
  EXPECT_FALSE(FEngine->NotifyKeyUp(kCtrl));
  EXPECT_TRUE(FEngine->NotifyKeyDown(kCtrl));
  DrawRight();
  // Released outside the control: the path drawn so far still counts.
  CursorAt(260, 50);
  EXPECT_TRUE(FEngine->NotifyKeyUp(kCtrl));
  Pump();
  EXPECT_EQ(FGestures, std::vector<int>{2});
}

TEST_F(KeyMouseGestureEngine, AKeyUpThatWasNotSeenEndsTheRecordingAtTheNextMove) {
  CursorAt(100, 95);
  EXPECT_TRUE(FEngine->NotifyKeyDown(kCtrl));
  for (int Y = 90; Y >= 10; Y -= 10) EXPECT_TRUE(FEngine->NotifyMouseMove(100, Y, ssCtrl));
  EXPECT_TRUE(FEngine->NotifyMouseMove(100, 10, TShiftState()));
  Pump();
  EXPECT_EQ(FGestures, std::vector<int>{3});
  // A move without the key and without points just returns to idle.
  CursorAt(-5, -5);
  EXPECT_TRUE(FEngine->NotifyKeyDown(kCtrl));
  EXPECT_FALSE(FEngine->NotifyMouseMove(30, 30, TShiftState()));
  EXPECT_TRUE(FEngine->NotifyKeyDown(kCtrl));
}

TEST_F(KeyMouseGestureEngine, ARecordingOlderThanFiveSecondsIsDiscarded) {
  EXPECT_TRUE(FEngine->NotifyKeyDown(kCtrl));
  DrawRight();
  FNow += 5001;
  EXPECT_FALSE(FEngine->NotifyMouseMove(170, 50, ssCtrl));
  EXPECT_TRUE(FEngine->NotifyKeyDown(kCtrl));
  DrawRight();
  FNow += 5000;
  EXPECT_TRUE(FEngine->NotifyMouseMove(170, 50, ssCtrl));
  FNow += 1;
  EXPECT_FALSE(FEngine->NotifyKeyUp(kCtrl));
  Pump();
  EXPECT_TRUE(FGestures.empty());
}

TEST_F(KeyMouseGestureEngine, SwitchedOffItRefusesEverythingAndDropsTheRecording) {
  EXPECT_TRUE(FEngine->NotifyKeyDown(kCtrl));
  DrawRight();
  FEngine->SetActive(false);
  EXPECT_FALSE(FEngine->Active());
  EXPECT_FALSE(FEngine->NotifyMouseMove(170, 50, ssCtrl));
  EXPECT_FALSE(FEngine->NotifyKeyUp(kCtrl));
  EXPECT_FALSE(FEngine->NotifyKeyDown(kCtrl));
  FEngine->SetActive(true);
  // The old recording is gone: a key up now has nothing to finish.
  EXPECT_FALSE(FEngine->NotifyKeyUp(kCtrl));
  EXPECT_TRUE(FEngine->NotifyKeyDown(kCtrl));
}

TEST_F(KeyMouseGestureEngine, MouseMoveMessagesCarryTheirKeysAndSignedPoints) {
  const auto Move = [this](int aX, int aY, win::WPARAM aKeys) {
    TMessage Message{win::WM_MOUSEMOVE, aKeys,
                     static_cast<win::LPARAM>((static_cast<quint16>(aY) << 16) | static_cast<quint16>(aX)), 0};
    FEngine->Notification(Message);
  };
  CursorAt(1, 5);
  EXPECT_TRUE(FEngine->NotifyKeyDown(kCtrl));
  for (int Y = 10; Y <= 90; Y += 10) Move(1, Y, win::MK_CONTROL | win::MK_LBUTTON);
  // A point left of the control comes as a negative word.
  Move(-3, 95, win::MK_CONTROL);
  Move(-3, 95, win::MK_SHIFT);  // Ctrl went up unseen
  Pump();
  EXPECT_EQ(FGestures, std::vector<int>{4});
}

TEST_F(KeyMouseGestureEngine, GesturesComeFromTheParentsAndThenTheDefaultManager) {
  FManager.SetStandardGestures(FControl, {});
  TGestureManager PanelManager, DefaultManager;
  SetGestureManager(*FPanel, &PanelManager);
  PanelManager.SetStandardGestures(FPanel, {1});
  DefaultManager.SetStandardGestures(FControl, {2});
  FEngine->SetDefaultGestureManager(&DefaultManager);
  const auto DrawAndRelease = [this] {
    EXPECT_TRUE(FEngine->NotifyKeyDown(kCtrl));
    DrawRight();
    CursorAt(170, 50);
    EXPECT_TRUE(FEngine->NotifyKeyUp(kCtrl));
    Pump();
    CursorAt(30, 50);
  };
  // The panel knows only Left: a Right matches nothing.
  DrawAndRelease();
  EXPECT_TRUE(FGestures.empty());
  // Without gestures up the chain the default manager's count.
  SetGestureManager(*FPanel, nullptr);
  DrawAndRelease();
  EXPECT_EQ(FGestures, std::vector<int>{2});
  FEngine->SetDefaultGestureManager(nullptr);
}
