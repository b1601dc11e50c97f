#pragma once
// A browser's navigation entries as the scenario gives them ("answers" steps for
// get_navigation_entries: {"entries": [{"url", "display_url", "original_url", "title",
// "transition_type", "has_post_data", "http_status_code", "completion_time" (ISO 8601,
// UTC)}], "current": index}); without one, the one entry the main frame shows.
#include <QJsonArray>
#include <QJsonObject>

#include "platform/runtimes/chromium/capi/cef_request_context.h"

namespace cef {

struct TNavigationEntries {
  QJsonArray Entries;
  int Current = -1;  // -1: none
};

[[nodiscard]] TNavigationEntries NavigationEntriesOf(int aBrowser, const QJsonObject& aAnswer);
// One entry, with its reference for the caller.
[[nodiscard]] cef_navigation_entry_t* NewNavigationEntry(const QJsonObject& aEntry);

}  // namespace cef
