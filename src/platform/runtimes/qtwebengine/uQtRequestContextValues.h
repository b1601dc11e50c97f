#pragma once
// What every request of a request context follows, read by the request hook for each
// request on whatever thread the engine asks it on, and written by the context's
// preferences and DevTools methods. Contexts sharing a storage share their values, as
// they share their profile.
#include <QHash>
#include <mutex>

namespace qtengine {

struct TRequestValues {
  bool DoNotTrack = false;   // "enable_do_not_track": the hook adds "DNT: 1"
  bool SendReferrer = true;  // "enable_referrers": false removes the Referer
  bool Offline = false;      // "Network.emulateNetworkConditions" offline: every request blocked
};

// The values by storage. Safe from any thread; never locked while other code runs.
class TRequestValuesTable {
 public:
  // A storage never written to has the defaults.
  [[nodiscard]] TRequestValues Of(int aStorage) const;
  void Set(int aStorage, const TRequestValues& aValues);
  void Forget(int aStorage);

 private:
  mutable std::mutex FLock;  // guards FValues
  QHash<int, TRequestValues> FValues;
};

}  // namespace qtengine
