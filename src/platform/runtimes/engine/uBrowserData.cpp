/*
 * Looks up frames within one browser's record and keeps the table of such records, whose
 * identifiers it gives out. Add makes the main frame first, hangs the declared frames under it or
 * under one another, and stores the record once it is complete. Add, Find, Remove and Ids each
 * hold the table's lock to their end; Find returns a copy, so altering the result leaves the table
 * as it was.
 */
#include "platform/runtimes/engine/uBrowserData.h"

#include <algorithm>
#include <limits>

#include "platform/runtimes/engine/uEngineLog.h"

namespace engine {

// The pointer leads into Frames, so adding or removing frames can leave it dangling.
const TFrameData* TBrowserData::Frame(std::int64_t aId) const {
  const auto found = std::find_if(Frames.cbegin(), Frames.cend(), [aId](const TFrameData& f) { return f.Id == aId; });
  return found == Frames.cend() ? nullptr : &*found;
}

const TFrameData* TBrowserData::FrameNamed(const QString& aName) const {
  const auto found =
      std::find_if(Frames.cbegin(), Frames.cend(), [&aName](const TFrameData& f) { return f.Name == aName; });
  return found == Frames.cend() ? nullptr : &*found;
}

int TBrowserTable::Add(const QString& aUrl, int aOpenerId, const QList<TFrameDeclaration>& aFrames) {
  const std::lock_guard lock(FLock);
  // Identifiers stay positive 32-bit numbers; after the last one they start again
  // at 1, skipping those still in use.
  do {
    FLastBrowserId = FLastBrowserId == std::numeric_limits<int>::max() ? 1 : FLastBrowserId + 1;
  } while (FBrowsers.count(FLastBrowserId) != 0);
  TBrowserData browser;
  browser.Id = FLastBrowserId;
  browser.OpenerId = aOpenerId;
  browser.Frames.append({++FLastFrameId, 0, QString(), aUrl});
  for (const TFrameDeclaration& declared : aFrames) {
    // A parent has to come earlier in aFrames than its child. The pointer is looked up anew each
    // round because append can move the list's storage.
    const TFrameData* parent = declared.ParentName.isEmpty() ? &browser.Frames.first()
                                                             : browser.FrameNamed(declared.ParentName);
    // The main frame counts towards the bound, so 63 declared frames fit. Names must be unique
    // because children find their parent by name.
    if (browser.Frames.size() >= CMaxFrames || parent == nullptr || declared.Name.isEmpty() ||
        browser.FrameNamed(declared.Name) != nullptr) {
      qCWarning(lcRuntimeEngine) << "frame left out of the browser:" << declared.Name;
      continue;
    }
    browser.Frames.append({++FLastFrameId, parent->Id, declared.Name, declared.Url});
  }
  FBrowsers.emplace(browser.Id, browser);
  return browser.Id;
}

std::optional<TBrowserData> TBrowserTable::Find(int aId) const {
  const std::lock_guard lock(FLock);
  const auto found = FBrowsers.find(aId);
  if (found == FBrowsers.end()) return std::nullopt;
  return found->second;
}

void TBrowserTable::Remove(int aId) {
  const std::lock_guard lock(FLock);
  FBrowsers.erase(aId);
}

QList<int> TBrowserTable::Ids() const {
  const std::lock_guard lock(FLock);
  QList<int> ids;
  for (const auto& [id, browser] : FBrowsers) ids.append(id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace engine
