/*
 * Checks the numbered standard gestures, the recogniser that matches paths against them, the
 * manager that ties them to controls and a stopwatch run on a false clock. Paths come from Drawn,
 * which turns a gesture's template into a repeatable imitation of a hand, or are built in the test
 * itself. A match returns true and leaves the gesture's number in the event info. No test uses
 * real time or random numbers, so a failure repeats exactly.
 */
#include "platform/vcl/Gestures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "platform/vcl/Controls.h"
#include "platform/vcl/StandardGestures.h"
#include "platform/vcl/VclTestSupport.h"

namespace {

// Counting starts at 1 because gesture numbers do; 0 stands for no gesture.
std::vector<int> AllGestures() {
  std::vector<int> Result(kStandardGestureCount);
  std::iota(Result.begin(), Result.end(), 1);
  return Result;
}

// A gesture as a hand draws it: the template scaled to aSide pixels (stretched a
// little in one direction), moved onto the screen, every corner-to-corner stroke
// cut into small mouse steps, and a wobble of a pixel or two on every step.
std::vector<TPoint> Drawn(int aGesture, double aSide, double aStretchX, int aSeed) {
  // The gesture must be a valid number: an unknown one has an empty shape, and back() below needs
  // at least one point.
  const std::vector<TPoint>& Shape = StandardGesturePoints(aGesture);
  std::vector<TPoint> Result;
  for (size_t I = 1; I < Shape.size(); ++I) {
    for (int Step = 0; Step < 6; ++Step) {
      // T runs from 0 to 5/6 and leaves out the stroke's end, which the next stroke adds as its
      // own start. The last corner is added after the loop.
      const double T = Step / 6.0;
      const double X = Shape[I - 1].X + T * (Shape[I].X - Shape[I - 1].X);
      const double Y = Shape[I - 1].Y + T * (Shape[I].Y - Shape[I - 1].Y);
      // Stays between -2 and 2 and depends only on the arguments: stroke 1, step 2, seed 0 gives
      // 13 % 5 - 2 = 1. It is added to X and taken from Y.
      const int Wobble = ((static_cast<int>(I) * 7 + Step * 3 + aSeed) % 5) - 2;
      Result.push_back(TPoint{static_cast<int>(200 + X * aSide * aStretchX / 100.0) + Wobble,
                              static_cast<int>(150 + Y * aSide / 100.0) - Wobble});
    }
  }
  const TPoint& Last = Shape.back();
  Result.push_back(TPoint{static_cast<int>(200 + Last.X * aSide * aStretchX / 100.0),
                          static_cast<int>(150 + Last.Y * aSide / 100.0)});
  return Result;
}

}  // namespace

TEST(StandardGestures, NumbersOneToThirtyFourEachHaveAPath) {
  for (int G = 1; G <= kStandardGestureCount; ++G) EXPECT_GE(StandardGesturePoints(G).size(), 2u) << G;
  EXPECT_TRUE(StandardGesturePoints(0).empty());
  EXPECT_TRUE(StandardGesturePoints(35).empty());
  // The settings store these numbers: the first and the last keep their shapes.
  EXPECT_EQ(StandardGesturePoints(1), (std::vector<TPoint>{{100, 0}, {0, 0}}));
  EXPECT_EQ(StandardGesturePoints(34), (std::vector<TPoint>{{0, 0}, {100, 50}, {0, 100}}));
}

TEST(GestureRecogniser, RecognisesEveryStandardShapeAsDrawnByHand) {
  const struct {
    const char* Name;
    double Side;
    double StretchX;
  } Hands[] = {{"small", 60, 1.0}, {"large and wide", 300, 1.15}, {"narrow", 160, 0.9}};
  for (const auto& Hand : Hands)
    for (int G = 1; G <= kStandardGestureCount; ++G) {
      TGestureEventInfo Info;
      // The gesture's number doubles as the wobble's seed, and every gesture is a candidate, so
      // the right shape has to win against all the others.
      ASSERT_TRUE(TGestureEngine::IsGesture(Drawn(G, Hand.Side, Hand.StretchX, G), AllGestures(),
                                            TGestureType::gtStandard, Info))
          << Hand.Name << " " << G;
      EXPECT_EQ(Info.GestureID, G) << Hand.Name;
    }
}

TEST(GestureRecogniser, RejectsScribblesClicksAndGesturesNotInTheList) {
  TGestureEventInfo Info;
  std::vector<TPoint> Scribble;
  // The unequal factors 2.3 and 1.7 throw the points about within 80 pixels of 100,100 without
  // following any shape.
  for (int I = 0; I < 40; ++I)
    Scribble.push_back(TPoint{100 + static_cast<int>(80 * std::sin(I * 2.3)), 100 + static_cast<int>(80 * std::cos(I * 1.7))});
  EXPECT_FALSE(TGestureEngine::IsGesture(Scribble, AllGestures(), TGestureType::gtStandard, Info));
  EXPECT_FALSE(TGestureEngine::IsGesture({{10, 10}, {12, 11}}, AllGestures(), TGestureType::gtStandard, Info));
  EXPECT_FALSE(TGestureEngine::IsGesture({{10, 10}}, AllGestures(), TGestureType::gtStandard, Info));
  // A Left drawn where only Right and Up count matches nothing.
  EXPECT_FALSE(TGestureEngine::IsGesture(Drawn(1, 200, 1.0, 0), {2, 3}, TGestureType::gtStandard, Info));
  EXPECT_EQ(Info.GestureID, 0);
}

TEST(GestureRecogniser, SensitivityDecidesHowRoughAPathMayBe) {
  // An Up Left whose corner is cut off: rough, but no other shape is nearer.
  const std::vector<TPoint> Rough{{300, 300}, {300, 180}, {180, 100}, {100, 100}};
  TGestureEventInfo Info;
  // The same path passes at 100 and fails at 1, so sensitivity alone decides.
  SetGestureSensitivity(100);
  EXPECT_TRUE(TGestureEngine::IsGesture(Rough, AllGestures(), TGestureType::gtStandard, Info));
  EXPECT_EQ(Info.GestureID, 5);
  SetGestureSensitivity(1);
  EXPECT_FALSE(TGestureEngine::IsGesture(Rough, AllGestures(), TGestureType::gtStandard, Info));
  // The setting outlasts the test, so later ones must not be left with 1.
  SetGestureSensitivity(80);
}

TEST(GestureManager, ControlsFindTheirManagersUntilTheManagerGoes) {
  EnsureApplication();
  auto Control = TComponent::Create<TWinControl>();
  {
    // The inner block ends the manager's life before the control's, which the last check relies
    // on.
    TGestureManager Manager;
    SetGestureManager(*Control, &Manager);
    // 0 and 35 lie outside 1 to 34 and are dropped; the others keep their order.
    Manager.SetStandardGestures(Control.get(), {1, 0, 2, 35});
    EXPECT_EQ(GestureManagerOf(*Control), &Manager);
    EXPECT_EQ(Manager.StandardGestures(Control.get()), (std::vector<int>{1, 2}));
    Manager.SetStandardGestures(Control.get(), {});
    EXPECT_TRUE(Manager.StandardGestures(Control.get()).empty());
  }
  EXPECT_EQ(GestureManagerOf(*Control), nullptr);
}

TEST(GestureStopWatch, CountsOnlyWhileRunning) {
  std::uint64_t Now = 1000;
  TGestureStopWatch Watch;
  // Time moves only when the test adds to Now, so the readings are exact. Now is declared before
  // Watch and outlives it.
  Watch.SetClock([&] { return Now; });
  Watch.Start();
  Now += 300;
  EXPECT_EQ(Watch.ElapsedMilliseconds(), 300u);
  Watch.Stop();
  // These 500 ms pass while the watch is stopped, so the reading stays at 300.
  Now += 500;
  EXPECT_EQ(Watch.ElapsedMilliseconds(), 300u);
  Watch.Reset();
  EXPECT_FALSE(Watch.IsRunning());
  EXPECT_EQ(Watch.ElapsedMilliseconds(), 0u);
}
