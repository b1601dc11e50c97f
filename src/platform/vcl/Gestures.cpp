/*
 * Matches a drawn pointer path against the standard gesture templates and keeps the process-wide
 * state that this needs. Candidate numbers are gathered by walking from a control up through its
 * parents; IsGesture then brings path and templates to the same form and measures how far apart
 * they lie. The link from control to manager sits in one map under a lock, while the gesture lists
 * live inside the managers. The atomic sensitivity sets how far a path may stray.
 */
#include "platform/vcl/Gestures.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <mutex>

#include "platform/vcl/Controls.h"
#include "platform/vcl/DragDrop.h"
#include "platform/vcl/StandardGestures.h"

namespace {

std::atomic<int> gSensitivity{80};

// Guards gManagers: controls are given their managers on the main thread, but a
// manager may be looked up wherever a recognition runs.
std::mutex gManagersLock;
std::map<const TWinControl*, TGestureManager*> gManagers;

struct TPointF {
  double X = 0.0;
  double Y = 0.0;
};

// Enough points that a double circle keeps its shape, few enough that 34
// comparisons stay far below a millisecond.
constexpr int kResampleCount = 64;
// A path shorter than this (in pixels) is a click with a shaking hand, not a gesture.
constexpr double kShortestPath = 8.0;

double Distance(const TPointF& a, const TPointF& b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

double PathLength(const std::vector<TPointF>& aPoints) {
  double Length = 0.0;
  for (size_t I = 1; I < aPoints.size(); ++I) Length += Distance(aPoints[I - 1], aPoints[I]);
  return Length;
}

// kResampleCount points evenly spaced along the path.
std::vector<TPointF> Resample(std::vector<TPointF> aPoints) {
  // 64 points leave 63 gaps, so a path 126 pixels long gets a step of 2. aPoints must not be
  // empty.
  const double Step = PathLength(aPoints) / (kResampleCount - 1);
  std::vector<TPointF> Result{aPoints.front()};
  double Covered = 0.0;
  for (size_t I = 1; I < aPoints.size() && Step > 0.0; ++I) {
    const double Segment = Distance(aPoints[I - 1], aPoints[I]);
    if (Covered + Segment >= Step && Segment > 0.0) {
      // Covered is still below Step here, so T marks where in this segment the step is completed.
      // With Step 10, Covered 4 and a segment of 12, T is 0.5.
      const double T = (Step - Covered) / Segment;
      const TPointF Next{aPoints[I - 1].X + T * (aPoints[I].X - aPoints[I - 1].X),
                         aPoints[I - 1].Y + T * (aPoints[I].Y - aPoints[I - 1].Y)};
      Result.push_back(Next);
      // The new point starts the next segment, so a long segment is cut again and again until less
      // than a step remains.
      aPoints.insert(aPoints.begin() + static_cast<std::ptrdiff_t>(I), Next);
      Covered = 0.0;
    } else {
      Covered += Segment;
    }
  }
  // Rounding can leave the last point out.
  while (static_cast<int>(Result.size()) < kResampleCount) Result.push_back(aPoints.back());
  // MeanDistance reads exactly this many points, so a surplus one from rounding must go too.
  Result.resize(kResampleCount);
  return Result;
}

// Evenly scaled so that the larger side is 1, centred on the path's centre, so
// that a line keeps its direction and a tall shape stays tall.
void Normalise(std::vector<TPointF>& aPoints) {
  double MinX = std::numeric_limits<double>::max(), MinY = MinX;
  double MaxX = std::numeric_limits<double>::lowest(), MaxY = MaxX;
  for (const TPointF& P : aPoints) {
    MinX = std::min(MinX, P.X), MaxX = std::max(MaxX, P.X);
    MinY = std::min(MinY, P.Y), MaxY = std::max(MaxY, P.Y);
  }
  // The tiny floor avoids a division by zero when all points coincide.
  const double Side = std::max({MaxX - MinX, MaxY - MinY, 1e-9});
  TPointF Centre;
  // The centre is the mean of the points, not the middle of the box. A line from (10,10) to
  // (110,10) has side 100 and ends up running from (-0.5,0) to (0.5,0).
  for (const TPointF& P : aPoints) Centre.X += P.X, Centre.Y += P.Y;
  Centre.X /= static_cast<double>(aPoints.size());
  Centre.Y /= static_cast<double>(aPoints.size());
  for (TPointF& P : aPoints) P = {(P.X - Centre.X) / Side, (P.Y - Centre.Y) / Side};
}

std::vector<TPointF> Prepared(const std::vector<TPoint>& aPoints) {
  std::vector<TPointF> Points;
  Points.reserve(aPoints.size());
  for (const TPoint& P : aPoints) Points.push_back({static_cast<double>(P.X), static_cast<double>(P.Y)});
  std::vector<TPointF> Result = Resample(std::move(Points));
  Normalise(Result);
  return Result;
}

// Compares points of equal index, so the drawing direction counts: a straight line against its own
// reverse gives about 0.51, well above the largest limit of 0.2.
double MeanDistance(const std::vector<TPointF>& a, const std::vector<TPointF>& b) {
  double Sum = 0.0;
  for (int I = 0; I < kResampleCount; ++I) Sum += Distance(a[I], b[I]);
  return Sum / kResampleCount;
}

// The templates, prepared once.
const std::vector<TPointF>& PreparedTemplate(int aGesture) {
  // Built on the first call, while other threads wait. Gesture 1 sits at index 0; the caller has
  // to rule out numbers outside the standard range first.
  static const auto kTemplates = [] {
    std::vector<std::vector<TPointF>> Result;
    for (int G = 1; G <= kStandardGestureCount; ++G) Result.push_back(Prepared(StandardGesturePoints(G)));
    return Result;
  }();
  return kTemplates[static_cast<size_t>(aGesture - 1)];
}

// Sensitivity 1 accepts only paths very close to a template, 100 rough ones; the
// templates lie at least about 0.2 apart in the unit box.
double Threshold() { return 0.04 + 0.16 * (GestureSensitivity() / 100.0); }

}  // namespace

int GestureSensitivity() { return gSensitivity.load(); }
void SetGestureSensitivity(int aValue) { gSensitivity.store(std::clamp(aValue, 1, 100)); }

// --- TGestureManager

TGestureManager::~TGestureManager() {
  std::lock_guard Guard(gManagersLock);
  std::erase_if(gManagers, [this](const auto& aEntry) { return aEntry.second == this; });
}

void TGestureManager::SetStandardGestures(const TWinControl* aControl, const std::vector<int>& aGestures) {
  std::vector<int> Kept;
  std::copy_if(aGestures.begin(), aGestures.end(), std::back_inserter(Kept), IsStandardGestureID);
  if (Kept.empty())
    FGestures.erase(aControl);
  else
    FGestures[aControl] = std::move(Kept);
}

std::vector<int> TGestureManager::StandardGestures(const TWinControl* aControl) const {
  const auto Found = FGestures.find(aControl);
  return Found != FGestures.end() ? Found->second : std::vector<int>{};
}

void SetGestureManager(const TWinControl& aControl, TGestureManager* aManager) {
  std::lock_guard Guard(gManagersLock);
  if (aManager != nullptr)
    gManagers[&aControl] = aManager;
  else
    gManagers.erase(&aControl);
}

TGestureManager* GestureManagerOf(const TWinControl& aControl) {
  std::lock_guard Guard(gManagersLock);
  const auto Found = gManagers.find(&aControl);
  return Found != gManagers.end() ? Found->second : nullptr;
}

// --- TGestureStopWatch

std::uint64_t TGestureStopWatch::Now() const {
  if (FClock) return FClock();
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

void TGestureStopWatch::Reset() {
  FRunning = false;
  FElapsed = 0;
}

void TGestureStopWatch::Start() {
  // A second Start leaves the running span alone. Spans add up until Reset: 100 to 350 and then
  // 1000 to 1100 read as 350 milliseconds.
  if (FRunning) return;
  FStart = Now();
  FRunning = true;
}

void TGestureStopWatch::Stop() {
  if (!FRunning) return;
  FElapsed += Now() - FStart;
  FRunning = false;
}

std::uint64_t TGestureStopWatch::ElapsedMilliseconds() const { return FElapsed + (FRunning ? Now() - FStart : 0); }

// --- TGestureEngine

TGestureEngine::TGestureEngine(TWinControl& aControl) : FControl(aControl) {}

TPoint TGestureEngine::CursorPos() const { return FCursorSource ? FCursorSource() : ::CursorPos(); }

TPoint TGestureEngine::ScreenToControl(const TPoint& aPoint) const {
  const TPoint Origin = FControl.ClientToScreen(TPoint{0, 0});
  return TPoint{aPoint.X - Origin.X, aPoint.Y - Origin.Y};
}

bool TGestureEngine::TimedOut() {
  // Exactly 5000 ms still passes. After a timeout the elapsed time stays above the limit, so
  // without a Reset before the next Start the new gesture expires at once.
  if (!FStopWatch.IsRunning() || FStopWatch.ElapsedMilliseconds() > kTimeLimitMs) {
    FStopWatch.Stop();
    return true;
  }
  return false;
}

std::vector<int> TGestureEngine::CollectGestures(const TWinControl& aControl) const {
  std::vector<int> Result;
  for (const TWinControl* Control = &aControl; Control != nullptr; Control = Control->Parent())
    if (const TGestureManager* Manager = GestureManagerOf(*Control)) {
      const std::vector<int> Own = Manager->StandardGestures(Control);
      Result.insert(Result.end(), Own.begin(), Own.end());
    }
  // The default manager is asked for aControl's own entry, not its parents', and also steps in
  // when the managers found list nothing.
  if (Result.empty() && FDefaultGestureManager != nullptr) Result = FDefaultGestureManager->StandardGestures(&aControl);
  return Result;
}

void TGestureEngine::BroadcastGesture(TWinControl& aTarget, const TGestureEventInfo& aInfo) {
  if (OnGesture) OnGesture(aTarget, aInfo);
}

bool TGestureEngine::IsGesture(const std::vector<TPoint>& aPoints, const std::vector<int>& aGestureList,
                               TGestureType aGestureTypes, TGestureEventInfo& aEventInfo) {
  if (aGestureTypes != TGestureType::gtStandard || aPoints.size() < 2) return false;
  std::vector<TPointF> Raw;
  for (const TPoint& P : aPoints) Raw.push_back({static_cast<double>(P.X), static_cast<double>(P.Y)});
  // Measured on the raw pixels, since Prepared would scale a tiny wobble up to the size of a real
  // stroke.
  if (PathLength(Raw) < kShortestPath) return false;
  const std::vector<TPointF> Path = Prepared(aPoints);
  int Best = 0;
  double BestDistance = std::numeric_limits<double>::max();
  for (const int Gesture : aGestureList) {
    if (!IsStandardGestureID(Gesture)) continue;
    const double D = MeanDistance(Path, PreparedTemplate(Gesture));
    // On a tie the gesture listed first stays, which favours the control over its parents in the
    // order CollectGestures builds.
    if (D < BestDistance) BestDistance = D, Best = Gesture;
  }
  // At the starting sensitivity of 80 the limit is 0.04 + 0.16 * 0.8 = 0.168. Best is still 0 when
  // the list holds no standard gesture.
  if (Best == 0 || BestDistance > Threshold()) return false;
  aEventInfo.GestureID = Best;
  aEventInfo.Location = aPoints.front();
  aEventInfo.Distance = BestDistance;
  return true;
}
