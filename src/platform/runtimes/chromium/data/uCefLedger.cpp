/*
 * Keeps a signed running count for each ledger type, and gives C callers a way to read those
 * counts and to hold extra references of their own. LedgerCount changes a counter, while the
 * outstanding and report functions read the same array without a lock. Held objects are separate:
 * they sit in a multiset behind a mutex, and a hold must be matched by one release. The report's
 * text belongs to the caller until it is handed back to the free function.
 */
#include "platform/runtimes/chromium/data/uCefLedger.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include "platform/runtimes/chromium/capi/cef_test.h"

namespace cef {
namespace {

// A name's position is its enumerator's value, so ListValue, which is 3, reads the fourth string.
// A new enumerator needs its name at the same place.
constexpr std::array<const char*, static_cast<int>(TLedgerType::Count)> CTypeNames = {
    "cef_binary_value_t", "cef_value_t",           "cef_dictionary_value_t", "cef_list_value_t",
    "cef_request_t",      "cef_response_t",        "cef_post_data_t",        "cef_post_data_element_t",
    "cef_image_t",        "cef_menu_model_t",      "cef_print_settings_t",   "cef_drag_data_t",
    "cef_stream_reader_t", "cef_stream_writer_t",  "cef_command_line_t",     "cef_process_message_t",
    "cef_string_list_t",     "cef_string_map_t",       "cef_string_multimap_t",
    "cef_string_userfree_t",
    "cef_task_runner_t", "cef_thread_t", "cef_waitable_event_t", "cef_frame_t", "cef_domdocument_t",
    "cef_domnode_t", "cef_v8context_t", "cef_v8value_t", "cef_v8exception_t", "cef_v8stack_trace_t",
    "cef_v8stack_frame_t", "cef_browser_t", "cef_browser_host_t",
    "cef_request_context_t", "cef_cookie_manager_t", "cef_urlrequest_t", "cef_auth_callback_t",
    "cef_registration_t", "cef_x509certificate_t", "cef_x509cert_principal_t",
    "cef_context_menu_params_t", "cef_download_item_t", "cef_sslinfo_t",
    // Every one-shot callback the runtime hands the owner (auth, dialogs, downloads, ...).
    "cef_callback_t",
    "cef_view_t", "cef_layout_t", "cef_display_t", "cef_overlay_controller_t", "cef_media_router_t",
    "cef_media_source_t", "cef_media_sink_t", "cef_media_route_t", "cef_extension_t",
    "cef_get_extension_resource_callback_t",
    "cef_navigation_entry_t", "cef_sslstatus_t"};

// Too few names would leave null at the end of the array. A wrong order still compiles.
static_assert(CTypeNames.back() != nullptr, "a ledger type without its name");

std::array<std::atomic<int64_t>, static_cast<int>(TLedgerType::Count)> GCounts{};

std::mutex GHeldLock;  // guards GHeld
// A multiset, because one object may be held several times and each entry stands for one
// reference.
std::multiset<cef_base_ref_counted_t*> GHeld;

}  // namespace

const char* LedgerTypeName(TLedgerType aType) { return CTypeNames[static_cast<int>(aType)]; }

void LedgerCount(TLedgerType aType, int aDelta) { GCounts[static_cast<int>(aType)].fetch_add(aDelta); }

}  // namespace cef

using namespace cef;

// A null name sums the counts of every type; a name not in the table gives 0.
CEF_EXPORT int64_t quill_cef_ledger_outstanding(const char* type_name) {
  int64_t sum = 0;
  for (int i = 0; i < static_cast<int>(TLedgerType::Count); ++i) {
    if (type_name == nullptr || std::strcmp(type_name, CTypeNames[i]) == 0) sum += GCounts[i].load();
  }
  return sum;
}

// With every count at zero the result is an empty string, not null; null means that malloc failed.
CEF_EXPORT char* quill_cef_ledger_report(void) {
  std::string text;
  for (int i = 0; i < static_cast<int>(TLedgerType::Count); ++i) {
    if (const int64_t count = GCounts[i].load(); count != 0) {
      text += CTypeNames[i];
      text += ' ';
      text += std::to_string(count);
      text += '\n';
    }
  }
  // The caller is C: the text lives in malloc'd memory it gives back to us.
  auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
  // The extra byte carries the terminating zero.
  if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

CEF_EXPORT void quill_cef_ledger_free_text(char* text) { std::free(text); }

CEF_EXPORT int quill_cef_ledger_hold(cef_base_ref_counted_t* object) {
  if (object == nullptr || object->add_ref == nullptr) return 0;
  object->add_ref(object);
  const std::lock_guard lock(GHeldLock);
  GHeld.insert(object);
  return 1;
}

CEF_EXPORT int quill_cef_ledger_release_held(cef_base_ref_counted_t* object) {
  {
    const std::lock_guard lock(GHeldLock);
    const auto found = GHeld.find(object);
    if (found == GHeld.end()) return 0;
    // Erasing by iterator drops one entry. Erasing by value would drop all duplicates, so an
    // object held twice would lose both entries for a single release.
    GHeld.erase(found);
  }
  // Released outside the lock: the object's release may free what it holds.
  object->release(object);
  return 1;
}

CEF_EXPORT int64_t quill_cef_ledger_held_count(void) {
  const std::lock_guard lock(GHeldLock);
  return static_cast<int64_t>(GHeld.size());
}
