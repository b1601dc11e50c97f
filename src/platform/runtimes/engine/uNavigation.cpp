/*
 * Edits a browser's list of visited entries and its current index, then derives the back and
 * forward flags from both, so every change of either must end in FollowHistory.
 */
#include "platform/runtimes/engine/uNavigation.h"

namespace engine {
namespace {

void FollowHistory(TBrowserData& aData) {
  aData.CanGoBack = aData.Current > 0;
  aData.CanGoForward = aData.Current >= 0 && aData.Current + 1 < aData.History.size();
}

}  // namespace

void CommitEntry(TBrowserData& aData, TNavigationEntry aEntry) {
  // With five entries and Current 2, the last two go before the new one becomes index 3.
  if (aData.Current + 1 < aData.History.size()) aData.History.resize(aData.Current + 1);
  aData.History.append(std::move(aEntry));
  while (aData.History.size() > CMaxHistoryEntries) aData.History.removeFirst();
  aData.Current = aData.History.size() - 1;
  FollowHistory(aData);
}

std::optional<TNavigationEntry> MoveInHistory(TBrowserData& aData, int aOffset) {
  const qsizetype target = aData.Current + aOffset;
  // Checked before Current changes, so a refused move leaves the flags right too.
  if (aData.Current < 0 || target < 0 || target >= aData.History.size()) return std::nullopt;
  aData.Current = target;
  FollowHistory(aData);
  return aData.History.at(target);
}

std::optional<TNavigationEntry> CurrentEntry(const TBrowserData& aData) {
  if (aData.Current < 0 || aData.Current >= aData.History.size()) return std::nullopt;
  return aData.History.at(aData.Current);
}

}  // namespace engine
