#pragma once
// A browser's history of main-frame pages: a new page drops the entries ahead of the
// current one, back and forward move within it, and the browser's can-go-back and
// can-go-forward follow.
#include <optional>

#include "platform/runtimes/engine/uBrowserData.h"

namespace engine {

// How many entries a history keeps; the oldest go first.
constexpr qsizetype CMaxHistoryEntries = 100;

// Makes aEntry the current one, after the current entry.
void CommitEntry(TBrowserData& aData, TNavigationEntry aEntry);
// Moves aOffset entries back (negative) or forward; the entry then current, or nothing
// (and no move) past either end.
[[nodiscard]] std::optional<TNavigationEntry> MoveInHistory(TBrowserData& aData, int aOffset);
// The entry shown, or nothing before the first page.
[[nodiscard]] std::optional<TNavigationEntry> CurrentEntry(const TBrowserData& aData);

}  // namespace engine
