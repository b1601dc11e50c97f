#pragma once
// The runtime library's 182 exports, bound by name into one table in 52 groups.
// Every binding routine reaches the runtime only through the process-wide table,
// and only once the runtime object says the library is loaded (CefLibLoaded): a
// failed binding leaves the groups before it bound, and unloading clears nothing.
#include <QString>

#include "platform/runtimes/chromium/capi/cef_exports.h"

// EXPORT(group, name) for every export, in binding order; group 51 has none here.
#define QUILL_CEF_EXPORTS(EXPORT) \
  /* 1 API hash */ \
  EXPORT(1, cef_api_hash) \
  /* 2 application and message loop */ \
  EXPORT(2, cef_initialize) \
  EXPORT(2, cef_shutdown) \
  EXPORT(2, cef_execute_process) \
  EXPORT(2, cef_do_message_loop_work) \
  EXPORT(2, cef_run_message_loop) \
  EXPORT(2, cef_quit_message_loop) \
  EXPORT(2, cef_set_osmodal_loop) \
  EXPORT(2, cef_enable_highdpi_support) \
  /* 3 browser creation */ \
  EXPORT(3, cef_browser_host_create_browser) \
  EXPORT(3, cef_browser_host_create_browser_sync) \
  /* 4 command line */ \
  EXPORT(4, cef_command_line_create) \
  EXPORT(4, cef_command_line_get_global) \
  /* 5 cookie manager */ \
  EXPORT(5, cef_cookie_manager_get_global_manager) \
  /* 6 crash reporting */ \
  EXPORT(6, cef_crash_reporting_enabled) \
  EXPORT(6, cef_set_crash_key_value) \
  /* 7 drag data */ \
  EXPORT(7, cef_drag_data_create) \
  /* 8 file utilities */ \
  EXPORT(8, cef_create_directory) \
  EXPORT(8, cef_get_temp_directory) \
  EXPORT(8, cef_create_new_temp_directory) \
  EXPORT(8, cef_create_temp_directory_in_directory) \
  EXPORT(8, cef_directory_exists) \
  EXPORT(8, cef_delete_file) \
  EXPORT(8, cef_zip_directory) \
  EXPORT(8, cef_load_crlsets_file) \
  /* 9 internationalisation */ \
  EXPORT(9, cef_is_rtl) \
  /* 10 image */ \
  EXPORT(10, cef_image_create) \
  /* 11 menu model */ \
  EXPORT(11, cef_menu_model_create) \
  /* 12 media router */ \
  EXPORT(12, cef_media_router_get_global) \
  /* 13 cross-origin access list */ \
  EXPORT(13, cef_add_cross_origin_whitelist_entry) \
  EXPORT(13, cef_remove_cross_origin_whitelist_entry) \
  EXPORT(13, cef_clear_cross_origin_whitelist) \
  /* 14 parsers and encoders (URL, media type, base64, URI, JSON) */ \
  EXPORT(14, cef_parse_url) \
  EXPORT(14, cef_create_url) \
  EXPORT(14, cef_format_url_for_security_display) \
  EXPORT(14, cef_get_mime_type) \
  EXPORT(14, cef_get_extensions_for_mime_type) \
  EXPORT(14, cef_base64encode) \
  EXPORT(14, cef_base64decode) \
  EXPORT(14, cef_uriencode) \
  EXPORT(14, cef_uridecode) \
  EXPORT(14, cef_parse_json) \
  EXPORT(14, cef_parse_json_buffer) \
  EXPORT(14, cef_parse_jsonand_return_error) \
  EXPORT(14, cef_write_json) \
  /* 15 path service */ \
  EXPORT(15, cef_get_path) \
  /* 16 print settings */ \
  EXPORT(16, cef_print_settings_create) \
  /* 17 process message */ \
  EXPORT(17, cef_process_message_create) \
  /* 18 process launch */ \
  EXPORT(18, cef_launch_process) \
  /* 19 request and upload data */ \
  EXPORT(19, cef_request_create) \
  EXPORT(19, cef_post_data_create) \
  EXPORT(19, cef_post_data_element_create) \
  /* 20 request context */ \
  EXPORT(20, cef_request_context_get_global_context) \
  EXPORT(20, cef_request_context_create_context) \
  EXPORT(20, cef_create_context_shared) \
  /* 21 resource bundle */ \
  EXPORT(21, cef_resource_bundle_get_global) \
  /* 22 response */ \
  EXPORT(22, cef_response_create) \
  /* 23 server */ \
  EXPORT(23, cef_server_create) \
  /* 24 scheme handler factories */ \
  EXPORT(24, cef_register_scheme_handler_factory) \
  EXPORT(24, cef_clear_scheme_handler_factories) \
  /* 25 certificate status */ \
  EXPORT(25, cef_is_cert_status_error) \
  /* 26 streams */ \
  EXPORT(26, cef_stream_reader_create_for_file) \
  EXPORT(26, cef_stream_reader_create_for_data) \
  EXPORT(26, cef_stream_reader_create_for_handler) \
  EXPORT(26, cef_stream_writer_create_for_file) \
  EXPORT(26, cef_stream_writer_create_for_handler) \
  /* 27 tasks */ \
  EXPORT(27, cef_task_runner_get_for_current_thread) \
  EXPORT(27, cef_task_runner_get_for_thread) \
  EXPORT(27, cef_currently_on) \
  EXPORT(27, cef_post_task) \
  EXPORT(27, cef_post_delayed_task) \
  /* 28 threads */ \
  EXPORT(28, cef_thread_create) \
  /* 29 tracing control */ \
  EXPORT(29, cef_begin_tracing) \
  EXPORT(29, cef_end_tracing) \
  EXPORT(29, cef_now_from_system_trace_time) \
  /* 30 URL request */ \
  EXPORT(30, cef_urlrequest_create) \
  /* 31 V8 JavaScript engine */ \
  EXPORT(31, cef_v8context_get_current_context) \
  EXPORT(31, cef_v8context_get_entered_context) \
  EXPORT(31, cef_v8context_in_context) \
  EXPORT(31, cef_v8value_create_undefined) \
  EXPORT(31, cef_v8value_create_null) \
  EXPORT(31, cef_v8value_create_bool) \
  EXPORT(31, cef_v8value_create_int) \
  EXPORT(31, cef_v8value_create_uint) \
  EXPORT(31, cef_v8value_create_double) \
  EXPORT(31, cef_v8value_create_date) \
  EXPORT(31, cef_v8value_create_string) \
  EXPORT(31, cef_v8value_create_object) \
  EXPORT(31, cef_v8value_create_array) \
  EXPORT(31, cef_v8value_create_array_buffer) \
  EXPORT(31, cef_v8value_create_function) \
  EXPORT(31, cef_v8stack_trace_get_current) \
  EXPORT(31, cef_register_extension) \
  /* 32 values */ \
  EXPORT(32, cef_value_create) \
  EXPORT(32, cef_binary_value_create) \
  EXPORT(32, cef_dictionary_value_create) \
  EXPORT(32, cef_list_value_create) \
  /* 33 waitable event */ \
  EXPORT(33, cef_waitable_event_create) \
  /* 34 XML reader */ \
  EXPORT(34, cef_xml_reader_create) \
  /* 35 zip reader */ \
  EXPORT(35, cef_zip_reader_create) \
  /* 36 logging */ \
  EXPORT(36, cef_get_min_log_level) \
  EXPORT(36, cef_get_vlog_level) \
  EXPORT(36, cef_log) \
  /* 37 string list */ \
  EXPORT(37, cef_string_list_alloc) \
  EXPORT(37, cef_string_list_size) \
  EXPORT(37, cef_string_list_value) \
  EXPORT(37, cef_string_list_append) \
  EXPORT(37, cef_string_list_clear) \
  EXPORT(37, cef_string_list_free) \
  EXPORT(37, cef_string_list_copy) \
  /* 38 string map */ \
  EXPORT(38, cef_string_map_alloc) \
  EXPORT(38, cef_string_map_size) \
  EXPORT(38, cef_string_map_find) \
  EXPORT(38, cef_string_map_key) \
  EXPORT(38, cef_string_map_value) \
  EXPORT(38, cef_string_map_append) \
  EXPORT(38, cef_string_map_clear) \
  EXPORT(38, cef_string_map_free) \
  /* 39 string multimap */ \
  EXPORT(39, cef_string_multimap_alloc) \
  EXPORT(39, cef_string_multimap_size) \
  EXPORT(39, cef_string_multimap_find_count) \
  EXPORT(39, cef_string_multimap_enumerate) \
  EXPORT(39, cef_string_multimap_key) \
  EXPORT(39, cef_string_multimap_value) \
  EXPORT(39, cef_string_multimap_append) \
  EXPORT(39, cef_string_multimap_clear) \
  EXPORT(39, cef_string_multimap_free) \
  /* 40 string conversion and user-free strings */ \
  EXPORT(40, cef_string_wide_set) \
  EXPORT(40, cef_string_utf8_set) \
  EXPORT(40, cef_string_utf16_set) \
  EXPORT(40, cef_string_wide_clear) \
  EXPORT(40, cef_string_utf8_clear) \
  EXPORT(40, cef_string_utf16_clear) \
  EXPORT(40, cef_string_wide_cmp) \
  EXPORT(40, cef_string_utf8_cmp) \
  EXPORT(40, cef_string_utf16_cmp) \
  EXPORT(40, cef_string_wide_to_utf8) \
  EXPORT(40, cef_string_utf8_to_wide) \
  EXPORT(40, cef_string_wide_to_utf16) \
  EXPORT(40, cef_string_utf16_to_wide) \
  EXPORT(40, cef_string_utf8_to_utf16) \
  EXPORT(40, cef_string_utf16_to_utf8) \
  EXPORT(40, cef_string_ascii_to_wide) \
  EXPORT(40, cef_string_ascii_to_utf16) \
  EXPORT(40, cef_string_userfree_wide_alloc) \
  EXPORT(40, cef_string_userfree_utf8_alloc) \
  EXPORT(40, cef_string_userfree_utf16_alloc) \
  EXPORT(40, cef_string_userfree_wide_free) \
  EXPORT(40, cef_string_userfree_utf8_free) \
  EXPORT(40, cef_string_userfree_utf16_free) \
  EXPORT(40, cef_string_utf16_to_lower) \
  EXPORT(40, cef_string_utf16_to_upper) \
  /* 41 platform thread */ \
  EXPORT(41, cef_get_current_platform_thread_id) \
  EXPORT(41, cef_get_current_platform_thread_handle) \
  /* 42 trace events */ \
  EXPORT(42, cef_trace_event_instant) \
  EXPORT(42, cef_trace_event_begin) \
  EXPORT(42, cef_trace_event_end) \
  EXPORT(42, cef_trace_counter) \
  EXPORT(42, cef_trace_counter_id) \
  EXPORT(42, cef_trace_event_async_begin) \
  EXPORT(42, cef_trace_event_async_step_into) \
  EXPORT(42, cef_trace_event_async_step_past) \
  EXPORT(42, cef_trace_event_async_end) \
  /* 43 browser view */ \
  EXPORT(43, cef_browser_view_create) \
  EXPORT(43, cef_browser_view_get_for_browser) \
  /* 44 display */ \
  EXPORT(44, cef_display_get_primary) \
  EXPORT(44, cef_display_get_nearest_point) \
  EXPORT(44, cef_display_get_matching_bounds) \
  EXPORT(44, cef_display_get_count) \
  EXPORT(44, cef_display_get_alls) \
  /* 45 label button */ \
  EXPORT(45, cef_label_button_create) \
  /* 46 menu button */ \
  EXPORT(46, cef_menu_button_create) \
  /* 47 panel */ \
  EXPORT(47, cef_panel_create) \
  /* 48 scroll view */ \
  EXPORT(48, cef_scroll_view_create) \
  /* 49 text field */ \
  EXPORT(49, cef_textfield_create) \
  /* 50 window */ \
  EXPORT(50, cef_window_create_top_level) \
  /* 52 time */ \
  EXPORT(52, cef_time_to_timet) \
  EXPORT(52, cef_time_from_timet) \
  EXPORT(52, cef_time_to_doublet) \
  EXPORT(52, cef_time_from_doublet) \
  EXPORT(52, cef_time_now) \
  EXPORT(52, cef_time_delta)

inline constexpr int CEF_EXPORT_GROUP_COUNT = 52;
inline constexpr int CEF_EXPORT_COUNT = 182;

struct TCefExportTable {
#define QUILL_CEF_EXPORT_POINTER(aGroup, aName) decltype(&::aName) aName = nullptr;
  QUILL_CEF_EXPORTS(QUILL_CEF_EXPORT_POINTER)
#undef QUILL_CEF_EXPORT_POINTER
};

// Calls aVisit(group, name, pointer) for each export of aTable in binding order;
// the pointer is a reference to the table's slot.
template <class TVisit>
void ForEachCefExport(TCefExportTable& aTable, TVisit&& aVisit) {
#define QUILL_CEF_EXPORT_VISIT(aGroup, aName) aVisit(aGroup, #aName, aTable.aName);
  QUILL_CEF_EXPORTS(QUILL_CEF_EXPORT_VISIT)
#undef QUILL_CEF_EXPORT_VISIT
}

// Looks up every export of group aGroup (1 to 52) in aLibrary (a dlopen handle) and
// stores each; true only when none is missing.
[[nodiscard]] bool BindCefExportGroup(TCefExportTable& aTable, void* aLibrary, int aGroup);
// Binds the groups in order and stops at the first that fails: 0 when every group
// is bound, else the number of the group that failed (the later ones stay unbound).
[[nodiscard]] int BindCefExports(TCefExportTable& aTable, void* aLibrary);

// The table the binding calls the runtime through. Written only while binding, on
// the main thread before the runtime runs any thread; read by any thread after.
extern TCefExportTable GCefExports;

// Whether the runtime library is loaded and bound (the runtime object's LibLoaded):
// routines that call the runtime test it first and answer empty without it.
[[nodiscard]] bool CefLibLoaded();
void SetCefLibLoaded(bool aLoaded);
