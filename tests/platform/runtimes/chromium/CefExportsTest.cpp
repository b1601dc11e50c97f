// The built library's dynamic symbols against the binding's 52 export groups.
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "support/TestChild.h"

namespace {

// The groups in binding order; group 51 binds nothing.
const char* const CExportGroups[52] = {
    "cef_api_hash",
    "cef_initialize cef_shutdown cef_execute_process cef_do_message_loop_work cef_run_message_loop "
    "cef_quit_message_loop cef_set_osmodal_loop cef_enable_highdpi_support",
    "cef_browser_host_create_browser cef_browser_host_create_browser_sync",
    "cef_command_line_create cef_command_line_get_global",
    "cef_cookie_manager_get_global_manager",
    "cef_crash_reporting_enabled cef_set_crash_key_value",
    "cef_drag_data_create",
    "cef_create_directory cef_get_temp_directory cef_create_new_temp_directory "
    "cef_create_temp_directory_in_directory cef_directory_exists cef_delete_file cef_zip_directory "
    "cef_load_crlsets_file",
    "cef_is_rtl",
    "cef_image_create",
    "cef_menu_model_create",
    "cef_media_router_get_global",
    "cef_add_cross_origin_whitelist_entry cef_remove_cross_origin_whitelist_entry cef_clear_cross_origin_whitelist",
    "cef_parse_url cef_create_url cef_format_url_for_security_display cef_get_mime_type "
    "cef_get_extensions_for_mime_type cef_base64encode cef_base64decode cef_uriencode cef_uridecode cef_parse_json "
    "cef_parse_json_buffer cef_parse_jsonand_return_error cef_write_json",
    "cef_get_path",
    "cef_print_settings_create",
    "cef_process_message_create",
    "cef_launch_process",
    "cef_request_create cef_post_data_create cef_post_data_element_create",
    "cef_request_context_get_global_context cef_request_context_create_context cef_create_context_shared",
    "cef_resource_bundle_get_global",
    "cef_response_create",
    "cef_server_create",
    "cef_register_scheme_handler_factory cef_clear_scheme_handler_factories",
    "cef_is_cert_status_error",
    "cef_stream_reader_create_for_file cef_stream_reader_create_for_data cef_stream_reader_create_for_handler "
    "cef_stream_writer_create_for_file cef_stream_writer_create_for_handler",
    "cef_task_runner_get_for_current_thread cef_task_runner_get_for_thread cef_currently_on cef_post_task "
    "cef_post_delayed_task",
    "cef_thread_create",
    "cef_begin_tracing cef_end_tracing cef_now_from_system_trace_time",
    "cef_urlrequest_create",
    "cef_v8context_get_current_context cef_v8context_get_entered_context cef_v8context_in_context "
    "cef_v8value_create_undefined cef_v8value_create_null cef_v8value_create_bool cef_v8value_create_int "
    "cef_v8value_create_uint cef_v8value_create_double cef_v8value_create_date cef_v8value_create_string "
    "cef_v8value_create_object cef_v8value_create_array cef_v8value_create_array_buffer "
    "cef_v8value_create_function cef_v8stack_trace_get_current cef_register_extension",
    "cef_value_create cef_binary_value_create cef_dictionary_value_create cef_list_value_create",
    "cef_waitable_event_create",
    "cef_xml_reader_create",
    "cef_zip_reader_create",
    "cef_get_min_log_level cef_get_vlog_level cef_log",
    "cef_string_list_alloc cef_string_list_size cef_string_list_value cef_string_list_append cef_string_list_clear "
    "cef_string_list_free cef_string_list_copy",
    "cef_string_map_alloc cef_string_map_size cef_string_map_find cef_string_map_key cef_string_map_value "
    "cef_string_map_append cef_string_map_clear cef_string_map_free",
    "cef_string_multimap_alloc cef_string_multimap_size cef_string_multimap_find_count "
    "cef_string_multimap_enumerate cef_string_multimap_key cef_string_multimap_value cef_string_multimap_append "
    "cef_string_multimap_clear cef_string_multimap_free",
    "cef_string_wide_set cef_string_utf8_set cef_string_utf16_set cef_string_wide_clear cef_string_utf8_clear "
    "cef_string_utf16_clear cef_string_wide_cmp cef_string_utf8_cmp cef_string_utf16_cmp cef_string_wide_to_utf8 "
    "cef_string_utf8_to_wide cef_string_wide_to_utf16 cef_string_utf16_to_wide cef_string_utf8_to_utf16 "
    "cef_string_utf16_to_utf8 cef_string_ascii_to_wide cef_string_ascii_to_utf16 cef_string_userfree_wide_alloc "
    "cef_string_userfree_utf8_alloc cef_string_userfree_utf16_alloc cef_string_userfree_wide_free "
    "cef_string_userfree_utf8_free cef_string_userfree_utf16_free cef_string_utf16_to_lower "
    "cef_string_utf16_to_upper",
    "cef_get_current_platform_thread_id cef_get_current_platform_thread_handle",
    "cef_trace_event_instant cef_trace_event_begin cef_trace_event_end cef_trace_counter cef_trace_counter_id "
    "cef_trace_event_async_begin cef_trace_event_async_step_into cef_trace_event_async_step_past "
    "cef_trace_event_async_end",
    "cef_browser_view_create cef_browser_view_get_for_browser",
    "cef_display_get_primary cef_display_get_nearest_point cef_display_get_matching_bounds cef_display_get_count "
    "cef_display_get_alls",
    "cef_label_button_create",
    "cef_menu_button_create",
    "cef_panel_create",
    "cef_scroll_view_create",
    "cef_textfield_create",
    "cef_window_create_top_level",
    "",
    "cef_time_to_timet cef_time_from_timet cef_time_to_doublet cef_time_from_doublet cef_time_now cef_time_delta",
};

const QStringList COurOwnExports = {
    "quill_cef_set_window_resolver", "quill_cef_ledger_outstanding", "quill_cef_ledger_report",
    "quill_cef_ledger_free_text",    "quill_cef_ledger_hold",        "quill_cef_ledger_release_held",
    "quill_cef_ledger_held_count",   "quill_cef_recorded_settings",  "quill_cef_recorded_state",
    "quill_cef_render_host_open",    "quill_cef_render_host_send",   "quill_cef_render_host_send_snapshot",
    "quill_cef_render_host_send_script", "quill_cef_render_host_send_unframed", "quill_cef_render_host_pid",
    "quill_cef_dom_snapshot_document"};

QStringList RuntimeExports() {
  QStringList names;
  for (const char* group : CExportGroups) names += QString::fromLatin1(group).split(' ', Qt::SkipEmptyParts);
  return names;
}

// The defined functions and data in the library's dynamic symbol table.
// nm runs through posix_spawn, not QProcess: the thread sanitizer's clone hook runs
// its fork bookkeeping in QProcess's memory-sharing child and leaves this thread's
// lock operations unseen for the rest of a run, which then reports false races.
QSet<QString> DynamicSymbols(const QString& aLibrary) {
  QByteArray output;
  QByteArray errors;
  EXPECT_TRUE(RunChildToEnd("/usr/bin/nm", {"-D", "--defined-only", "--format=posix", aLibrary}, output, 30000, &errors))
      << errors.toStdString();
  QSet<QString> names;
  for (const QString& line : QString::fromLocal8Bit(output).split('\n', Qt::SkipEmptyParts)) {
    const QStringList fields = line.split(' ');
    // Version nodes of the linker script show as absolute symbols, not functions; a
    // local symbol (lower-case type: what a relocation of the library's own needs)
    // is no export.
    if (fields.size() >= 2 && fields.at(1) != "A" && fields.at(1) == fields.at(1).toUpper())
      names.insert(fields.at(0));
  }
  return names;
}

TEST(CefExports, TheLibraryExportsExactlyTheBoundNamesAndOurOwn) {
  const QStringList expected = RuntimeExports();
  ASSERT_EQ(expected.size(), 182);
  QSet<QString> wanted(expected.cbegin(), expected.cend());
  ASSERT_EQ(wanted.size(), 182) << "a name is listed twice";
  wanted.unite(QSet<QString>(COurOwnExports.cbegin(), COurOwnExports.cend()));
  const QSet<QString> found = DynamicSymbols(QUILL_CEF_LIBRARY);
  EXPECT_EQ(QSet<QString>(found).subtract(wanted), QSet<QString>()) << "exported but not bound";
  EXPECT_EQ(QSet<QString>(wanted).subtract(found), QSet<QString>()) << "bound but not exported";
  EXPECT_TRUE(found.contains("cef_parse_jsonand_return_error"));
}

TEST(CefExports, TheTestVariantLacksOnlyTheTopLevelWindow) {
  const QSet<QString> full = DynamicSymbols(QUILL_CEF_LIBRARY);
  const QSet<QString> variant = DynamicSymbols(QUILL_CEF_LIBRARY_NO_WINDOW);
  EXPECT_EQ(QSet<QString>(full).subtract(variant), QSet<QString>{"cef_window_create_top_level"});
  EXPECT_EQ(QSet<QString>(variant).subtract(full), QSet<QString>());
}

TEST(CefExports, TheScriptedCopyAddsOnlyTheScenarioControls) {
  const QSet<QString> program = DynamicSymbols(QUILL_CEF_LIBRARY);
  const QSet<QString> scripted = DynamicSymbols(QUILL_CEF_LIBRARY_SCRIPTED);
  EXPECT_TRUE(QString(QUILL_CEF_LIBRARY_SCRIPTED).endsWith("/chromium-scripted/libquillcef.so"));
  EXPECT_EQ(QSet<QString>(scripted).subtract(program),
            QSet<QString>({"quill_cef_scenario_load", "quill_cef_scenario_played", "quill_cef_scenario_record",
                           "quill_cef_preference_refuse", "quill_cef_certificate_fixture",
                           "quill_cef_certificate_fixture_get", "quill_cef_callbacks_fired",
                           "quill_cef_callbacks_forget", "quill_cef_scenario_callback_fired",
                           "quill_cef_recorded_calls", "quill_cef_forget_recorded_calls",
                           "quill_cef_fire_late", "quill_cef_late_calls_done",
                           "quill_cef_browser_focus_frame"}));
  EXPECT_EQ(QSet<QString>(program).subtract(scripted), QSet<QString>());
}

}  // namespace
