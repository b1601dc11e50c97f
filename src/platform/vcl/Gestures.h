#pragma once
// The class library's gesture engine, as far as the program uses it: an engine
// serves one control, records the points of a gesture against a stop watch
// with a time limit, finds the standard gestures of a control and its parents
// through their gesture managers, recognises a path among them (IsGesture) and
// hands a match to the target control's gesture event.
//
// The recogniser is our own: the path is resampled to a fixed number of
// points, scaled evenly into a unit box around its centre, and compared with
// each template the same way; the nearest template wins when its mean
// distance stays below a threshold that the gesture sensitivity scales.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/vcl/VclTypes.h"
#include "platform/win/Types.h"

class TWinControl;

// What a recognised gesture hands its event.
struct TGestureEventInfo {
  int GestureID = 0;  // the standard gesture, 1 to 34
  TPoint Location;    // the first point of the path, in the control's client pixels
  double Distance = 0.0;  // mean distance to the template in the unit box
};

// The kinds of gestures IsGesture looks among: only the standard ones here.
enum class TGestureType { gtStandard };

// 1 (only near-perfect paths match) to 100 (rough ones do); 80 at start. Read and
// written from any thread.
int GestureSensitivity();
void SetGestureSensitivity(int aValue);

// The standard gestures each control of a window reacts to. A control finds
// its manager through GestureManagerOf; the main module holds one for every
// window and hands it to the controls that take gestures.
class TGestureManager {
 public:
  TGestureManager() = default;
  ~TGestureManager();
  TGestureManager(const TGestureManager&) = delete;
  TGestureManager& operator=(const TGestureManager&) = delete;

  // The numbers (1 to 34; others are dropped) aControl reacts to; an empty list
  // removes the control.
  void SetStandardGestures(const TWinControl* aControl, const std::vector<int>& aGestures);
  std::vector<int> StandardGestures(const TWinControl* aControl) const;

 private:
  std::map<const TWinControl*, std::vector<int>> FGestures;
};

// The gesture manager of a control (its touch manager's); nullptr when it has
// none. The assignment ends with the manager or with SetGestureManager(.., nullptr).
void SetGestureManager(const TWinControl& aControl, TGestureManager* aManager);
TGestureManager* GestureManagerOf(const TWinControl& aControl);

// A millisecond stop watch over an injectable clock.
class TGestureStopWatch {
 public:
  using TClock = std::function<std::uint64_t()>;
  // A monotonic clock when aClock is empty.
  void SetClock(TClock aClock) { FClock = std::move(aClock); }
  void Reset();
  void Start();
  void Stop();
  bool IsRunning() const { return FRunning; }
  std::uint64_t ElapsedMilliseconds() const;

 private:
  std::uint64_t Now() const;
  TClock FClock;
  bool FRunning = false;
  std::uint64_t FStart = 0;
  std::uint64_t FElapsed = 0;
};

class TGestureEngine {
 public:
  // The longest a single gesture may take to draw.
  static constexpr std::uint64_t kTimeLimitMs = 5000;

  explicit TGestureEngine(TWinControl& aControl);
  virtual ~TGestureEngine() = default;
  TGestureEngine(const TGestureEngine&) = delete;
  TGestureEngine& operator=(const TGestureEngine&) = delete;

  virtual bool Active() const = 0;
  virtual void SetActive(bool aValue) = 0;
  // The mouse-event engines answer efMouseEvents.
  static constexpr unsigned efMouseEvents = 0x1;
  virtual unsigned Flags() const = 0;
  // The served control's mouse messages.
  virtual void Notification(const TMessage& aMessage) = 0;

  TWinControl& Control() const { return FControl; }

  // Where the pointer is, in screen pixels: the window layer's by default.
  using TCursorSource = std::function<TPoint()>;
  void SetCursorSource(TCursorSource aSource) { FCursorSource = std::move(aSource); }
  void SetClock(TGestureStopWatch::TClock aClock) { FStopWatch.SetClock(std::move(aClock)); }
  // The manager asked last, after the control and its parents had none.
  void SetDefaultGestureManager(TGestureManager* aManager) { FDefaultGestureManager = aManager; }

  // The gesture event of the target control: runs where the recognition runs.
  std::function<void(TWinControl& aTarget, const TGestureEventInfo& aInfo)> OnGesture;

  // The nearest of aGestureList's standard gestures to aPoints, when near enough.
  static bool IsGesture(const std::vector<TPoint>& aPoints, const std::vector<int>& aGestureList,
                        TGestureType aGestureTypes, TGestureEventInfo& aEventInfo);

 protected:
  TPoint CursorPos() const;
  // aPoint (screen) in the served control's client pixels.
  TPoint ScreenToControl(const TPoint& aPoint) const;

  void AddPoint(const TPoint& aPoint) { FPoints.push_back(aPoint); }
  void ClearPoints() { FPoints.clear(); }
  int PointCount() const { return static_cast<int>(FPoints.size()); }
  std::vector<TPoint> Points() const { return FPoints; }
  // True when the stop watch is not running or the limit passed (which stops it).
  bool TimedOut();
  // The standard gestures of aControl and of each parent that has a manager,
  // then the default manager's for aControl when they had none.
  std::vector<int> CollectGestures(const TWinControl& aControl) const;
  void BroadcastGesture(TWinControl& aTarget, const TGestureEventInfo& aInfo);

  TWinControl& FControl;
  TWinControl* FTargetControl = nullptr;
  TPoint FInitialPoint{-1, -1};
  TGestureStopWatch FStopWatch;

 private:
  std::vector<TPoint> FPoints;
  TCursorSource FCursorSource;
  TGestureManager* FDefaultGestureManager = nullptr;
};
