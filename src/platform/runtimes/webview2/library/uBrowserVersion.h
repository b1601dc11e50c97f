#pragma once
// Runtime version texts: this runtime's own, the one a runtime folder holds, and
// their comparison.
#include <QString>
#include <optional>

namespace webview2::runtime {

inline constexpr char kRuntimeVersionText[] = "103.0.1264.42";

// The version of the runtime in aFolder (empty: this library's own): the version
// note of the folder's browser executable; nothing when the folder holds none.
[[nodiscard]] std::optional<QString> RuntimeVersionIn(const QString& aFolder);
// -1, 0 or 1 as aFirst is older, equal or newer than aSecond; nothing when either is
// no version text (up to four dot-separated numbers, optionally followed by a blank
// and a channel name).
[[nodiscard]] std::optional<int> CompareVersionTexts(const QString& aFirst, const QString& aSecond);

}  // namespace webview2::runtime
