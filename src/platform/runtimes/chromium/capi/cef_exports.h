/* The runtime library's 182 exports, in the program's 52 binding groups. Structures
 * whose members the binding never names are declared here by name only. */
#ifndef QUILL_CEF_EXPORTS_H
#define QUILL_CEF_EXPORTS_H

#include "platform/runtimes/chromium/capi/cef_app.h"
#include "platform/runtimes/chromium/capi/cef_base.h"
#include "platform/runtimes/chromium/capi/cef_browser.h"
#include "platform/runtimes/chromium/capi/cef_browser_handlers.h"
#include "platform/runtimes/chromium/capi/cef_callbacks.h"
#include "platform/runtimes/chromium/capi/cef_client.h"
#include "platform/runtimes/chromium/capi/cef_command_line.h"
#include "platform/runtimes/chromium/capi/cef_dom.h"
#include "platform/runtimes/chromium/capi/cef_drag_data.h"
#include "platform/runtimes/chromium/capi/cef_enums.h"
#include "platform/runtimes/chromium/capi/cef_extension.h"
#include "platform/runtimes/chromium/capi/cef_image.h"
#include "platform/runtimes/chromium/capi/cef_media.h"
#include "platform/runtimes/chromium/capi/cef_menu_download_dialogs.h"
#include "platform/runtimes/chromium/capi/cef_menu_model.h"
#include "platform/runtimes/chromium/capi/cef_print_settings.h"
#include "platform/runtimes/chromium/capi/cef_process_message.h"
#include "platform/runtimes/chromium/capi/cef_records.h"
#include "platform/runtimes/chromium/capi/cef_request.h"
#include "platform/runtimes/chromium/capi/cef_request_context.h"
#include "platform/runtimes/chromium/capi/cef_request_handler.h"
#include "platform/runtimes/chromium/capi/cef_resource.h"
#include "platform/runtimes/chromium/capi/cef_small_handlers.h"
#include "platform/runtimes/chromium/capi/cef_stream.h"
#include "platform/runtimes/chromium/capi/cef_urlrequest.h"
#include "platform/runtimes/chromium/capi/cef_v8.h"
#include "platform/runtimes/chromium/capi/cef_values.h"
#include "platform/runtimes/chromium/capi/cef_view_delegates.h"
#include "platform/runtimes/chromium/capi/cef_views.h"

typedef struct _cef_main_args_t { int argc; char** argv; } cef_main_args_t;

typedef struct _cef_dictionary_value_t cef_dictionary_value_t;
typedef struct _cef_menu_model_delegate_t cef_menu_model_delegate_t;
typedef struct _cef_resource_bundle_t cef_resource_bundle_t;
typedef struct _cef_server_t cef_server_t;
typedef struct _cef_server_handler_t cef_server_handler_t;
typedef struct _cef_scheme_handler_factory_t cef_scheme_handler_factory_t;
typedef struct _cef_thread_t cef_thread_t;
typedef struct _cef_end_tracing_callback_t cef_end_tracing_callback_t;
typedef struct _cef_waitable_event_t cef_waitable_event_t;
typedef struct _cef_xml_reader_t cef_xml_reader_t;
typedef struct _cef_zip_reader_t cef_zip_reader_t;
typedef struct _cef_list_value_t cef_list_value_t;

/* 1 API hash: an 8-bit text the library owns (0 platform, 1 universal, 2 commit). */
CEF_EXPORT const char* cef_api_hash(int entry);

/* 2 application and message loop */
CEF_EXPORT int cef_initialize(const cef_main_args_t* args, const cef_settings_t* settings, cef_app_t* application,
                              void* windows_sandbox_info);
CEF_EXPORT void cef_shutdown(void);
/* -1 in the browser process; a sub-process's exit code (>= 0) otherwise. */
CEF_EXPORT int cef_execute_process(const cef_main_args_t* args, cef_app_t* application, void* windows_sandbox_info);
CEF_EXPORT void cef_do_message_loop_work(void);
CEF_EXPORT void cef_run_message_loop(void);
CEF_EXPORT void cef_quit_message_loop(void);
CEF_EXPORT void cef_set_osmodal_loop(int osModalLoop);
CEF_EXPORT void cef_enable_highdpi_support(void);

/* 3 browser creation */
CEF_EXPORT int cef_browser_host_create_browser(const cef_window_info_t* windowInfo, cef_client_t* client,
                                               const cef_string_t* url, const cef_browser_settings_t* settings,
                                               cef_dictionary_value_t* extra_info,
                                               cef_request_context_t* request_context);
CEF_EXPORT cef_browser_t* cef_browser_host_create_browser_sync(const cef_window_info_t* windowInfo,
                                                              cef_client_t* client, const cef_string_t* url,
                                                              const cef_browser_settings_t* settings,
                                                              cef_dictionary_value_t* extra_info,
                                                              cef_request_context_t* request_context);

/* 4 command line */
CEF_EXPORT cef_command_line_t* cef_command_line_create(void);
CEF_EXPORT cef_command_line_t* cef_command_line_get_global(void);

/* 5 cookie manager */
CEF_EXPORT cef_cookie_manager_t* cef_cookie_manager_get_global_manager(cef_completion_callback_t* callback);

/* 6 crash reporting */
CEF_EXPORT int cef_crash_reporting_enabled(void);
CEF_EXPORT void cef_set_crash_key_value(const cef_string_t* key, const cef_string_t* value);

/* 7 drag data */
CEF_EXPORT cef_drag_data_t* cef_drag_data_create(void);

/* 8 file utilities. Paths are absolute (any other is refused with 0). A temporary
 * folder is "<prefix>XXXXXX", mode 0700; a prefix holding "/" is refused. delete_file
 * removes a file, a link (never its target) or an empty folder, and with recursive a
 * folder with everything inside it; it answers 1 when nothing is left at the path.
 * zip_directory writes the folder's files and folders (no links; names starting with
 * a dot only with include_hidden_files) as one archive. Revocation sets are not used:
 * load_crlsets_file reads nothing. */
CEF_EXPORT int cef_create_directory(const cef_string_t* full_path);
CEF_EXPORT int cef_get_temp_directory(cef_string_t* temp_dir);
CEF_EXPORT int cef_create_new_temp_directory(const cef_string_t* prefix, cef_string_t* new_temp_path);
CEF_EXPORT int cef_create_temp_directory_in_directory(const cef_string_t* base_dir, const cef_string_t* prefix,
                                                      cef_string_t* new_dir);
CEF_EXPORT int cef_directory_exists(const cef_string_t* path);
CEF_EXPORT int cef_delete_file(const cef_string_t* path, int recursive);
CEF_EXPORT int cef_zip_directory(const cef_string_t* src_dir, const cef_string_t* dest_file, int include_hidden_files);
CEF_EXPORT void cef_load_crlsets_file(const cef_string_t* path);

/* 9 internationalisation */
CEF_EXPORT int cef_is_rtl(void);

/* 10 image */
CEF_EXPORT cef_image_t* cef_image_create(void);

/* 11 menu model */
CEF_EXPORT cef_menu_model_t* cef_menu_model_create(cef_menu_model_delegate_t* delegate);

/* 12 media router */
CEF_EXPORT cef_media_router_t* cef_media_router_get_global(cef_completion_callback_t* callback);

/* 13 cross-origin access list */
CEF_EXPORT int cef_add_cross_origin_whitelist_entry(const cef_string_t* source_origin,
                                                    const cef_string_t* target_protocol,
                                                    const cef_string_t* target_domain, int allow_target_subdomains);
CEF_EXPORT int cef_remove_cross_origin_whitelist_entry(const cef_string_t* source_origin,
                                                       const cef_string_t* target_protocol,
                                                       const cef_string_t* target_domain,
                                                       int allow_target_subdomains);
CEF_EXPORT int cef_clear_cross_origin_whitelist(void);

/* 14 parsers and encoders. The JSON parsers refuse nesting deeper than 200 levels. */
CEF_EXPORT int cef_parse_url(const cef_string_t* url, cef_urlparts_t* parts);
CEF_EXPORT int cef_create_url(const cef_urlparts_t* parts, cef_string_t* url);
CEF_EXPORT cef_string_userfree_t cef_format_url_for_security_display(const cef_string_t* origin_url);
CEF_EXPORT cef_string_userfree_t cef_get_mime_type(const cef_string_t* extension);
CEF_EXPORT void cef_get_extensions_for_mime_type(const cef_string_t* mime_type, cef_string_list_t extensions);
CEF_EXPORT cef_string_userfree_t cef_base64encode(const void* data, size_t data_size);
CEF_EXPORT cef_binary_value_t* cef_base64decode(const cef_string_t* data);
CEF_EXPORT cef_string_userfree_t cef_uriencode(const cef_string_t* text, int use_plus);
CEF_EXPORT cef_string_userfree_t cef_uridecode(const cef_string_t* text, int convert_to_utf8,
                                                cef_uri_unescape_rule_t unescape_rule);
CEF_EXPORT cef_value_t* cef_parse_json(const cef_string_t* json_string, cef_json_parser_options_t options);
CEF_EXPORT cef_value_t* cef_parse_json_buffer(const void* json, size_t json_size, cef_json_parser_options_t options);
CEF_EXPORT cef_value_t* cef_parse_jsonand_return_error(const cef_string_t* json_string,
                                                       cef_json_parser_options_t options,
                                                       cef_string_t* error_msg_out);
CEF_EXPORT cef_string_userfree_t cef_write_json(cef_value_t* node, cef_json_writer_options_t options);

/* 15 path service. Our mapping: the current, executable and this library's folders
 * and files; the temporary folder; local application data is the XDG data home and
 * user data the XDG config home; resources lie beside this library. 0 for an unknown
 * key or a folder that cannot be told. */
CEF_EXPORT int cef_get_path(cef_path_key_t key, cef_string_t* path);

/* 16 print settings */
CEF_EXPORT cef_print_settings_t* cef_print_settings_create(void);

/* 17 process message */
CEF_EXPORT cef_process_message_t* cef_process_message_create(const cef_string_t* name);

/* 18 process launch */
CEF_EXPORT int cef_launch_process(cef_command_line_t* command_line);

/* 19 request and upload data */
CEF_EXPORT cef_request_t* cef_request_create(void);
CEF_EXPORT cef_post_data_t* cef_post_data_create(void);
CEF_EXPORT cef_post_data_element_t* cef_post_data_element_create(void);

/* 20 request context */
CEF_EXPORT cef_request_context_t* cef_request_context_get_global_context(void);
CEF_EXPORT cef_request_context_t* cef_request_context_create_context(const cef_request_context_settings_t* settings,
                                                                     cef_request_context_handler_t* handler);
CEF_EXPORT cef_request_context_t* cef_create_context_shared(cef_request_context_t* other,
                                                            cef_request_context_handler_t* handler);

/* 21 resource bundle */
CEF_EXPORT cef_resource_bundle_t* cef_resource_bundle_get_global(void);

/* 22 response */
CEF_EXPORT cef_response_t* cef_response_create(void);

/* 23 server */
CEF_EXPORT void cef_server_create(const cef_string_t* address, uint16_t port, int backlog,
                                  cef_server_handler_t* handler);

/* 24 scheme handler factories */
CEF_EXPORT int cef_register_scheme_handler_factory(const cef_string_t* scheme_name, const cef_string_t* domain_name,
                                                   cef_scheme_handler_factory_t* factory);
CEF_EXPORT int cef_clear_scheme_handler_factories(void);

/* 25 certificate status */
CEF_EXPORT int cef_is_cert_status_error(cef_cert_status_t status);

/* 26 streams */
CEF_EXPORT cef_stream_reader_t* cef_stream_reader_create_for_file(const cef_string_t* fileName);
CEF_EXPORT cef_stream_reader_t* cef_stream_reader_create_for_data(void* data, size_t size);
CEF_EXPORT cef_stream_reader_t* cef_stream_reader_create_for_handler(cef_read_handler_t* handler);
CEF_EXPORT cef_stream_writer_t* cef_stream_writer_create_for_file(const cef_string_t* fileName);
CEF_EXPORT cef_stream_writer_t* cef_stream_writer_create_for_handler(cef_write_handler_t* handler);

/* 27 tasks */
CEF_EXPORT cef_task_runner_t* cef_task_runner_get_for_current_thread(void);
CEF_EXPORT cef_task_runner_t* cef_task_runner_get_for_thread(cef_thread_id_t threadId);
CEF_EXPORT int cef_currently_on(cef_thread_id_t threadId);
CEF_EXPORT int cef_post_task(cef_thread_id_t threadId, cef_task_t* task);
CEF_EXPORT int cef_post_delayed_task(cef_thread_id_t threadId, cef_task_t* task, int64_t delay_ms);

/* 28 threads */
CEF_EXPORT cef_thread_t* cef_thread_create(const cef_string_t* display_name, int priority, int message_loop_type,
                                           int stoppable, int com_init_mode);

/* 29 tracing control */
CEF_EXPORT int cef_begin_tracing(const cef_string_t* categories, cef_completion_callback_t* callback);
CEF_EXPORT int cef_end_tracing(const cef_string_t* tracing_file, cef_end_tracing_callback_t* callback);
CEF_EXPORT int64_t cef_now_from_system_trace_time(void);

/* 30 URL request */
CEF_EXPORT cef_urlrequest_t* cef_urlrequest_create(cef_request_t* request, cef_urlrequest_client_t* client,
                                                   cef_request_context_t* request_context);

/* 31 V8 JavaScript engine */
CEF_EXPORT cef_v8context_t* cef_v8context_get_current_context(void);
CEF_EXPORT cef_v8context_t* cef_v8context_get_entered_context(void);
CEF_EXPORT int cef_v8context_in_context(void);
CEF_EXPORT cef_v8value_t* cef_v8value_create_undefined(void);
CEF_EXPORT cef_v8value_t* cef_v8value_create_null(void);
CEF_EXPORT cef_v8value_t* cef_v8value_create_bool(int value);
CEF_EXPORT cef_v8value_t* cef_v8value_create_int(int32_t value);
CEF_EXPORT cef_v8value_t* cef_v8value_create_uint(uint32_t value);
CEF_EXPORT cef_v8value_t* cef_v8value_create_double(double value);
CEF_EXPORT cef_v8value_t* cef_v8value_create_date(const cef_time_t* date);
CEF_EXPORT cef_v8value_t* cef_v8value_create_string(const cef_string_t* value);
CEF_EXPORT cef_v8value_t* cef_v8value_create_object(cef_v8accessor_t* accessor, cef_v8interceptor_t* interceptor);
CEF_EXPORT cef_v8value_t* cef_v8value_create_array(int length);
CEF_EXPORT cef_v8value_t* cef_v8value_create_array_buffer(void* buffer, size_t length,
                                                          cef_v8array_buffer_release_callback_t* release_callback);
CEF_EXPORT cef_v8value_t* cef_v8value_create_function(const cef_string_t* name, cef_v8handler_t* handler);
CEF_EXPORT cef_v8stack_trace_t* cef_v8stack_trace_get_current(int frame_limit);
CEF_EXPORT int cef_register_extension(const cef_string_t* extension_name, const cef_string_t* javascript_code,
                                      cef_v8handler_t* handler);

/* 32 values */
CEF_EXPORT cef_value_t* cef_value_create(void);
CEF_EXPORT cef_binary_value_t* cef_binary_value_create(const void* data, size_t data_size);
CEF_EXPORT cef_dictionary_value_t* cef_dictionary_value_create(void);
CEF_EXPORT cef_list_value_t* cef_list_value_create(void);

/* 33 waitable event */
CEF_EXPORT cef_waitable_event_t* cef_waitable_event_create(int automatic_reset, int initially_signaled);

/* 34 XML reader, 35 zip reader */
CEF_EXPORT cef_xml_reader_t* cef_xml_reader_create(cef_stream_reader_t* stream, int encodingType,
                                                   const cef_string_t* URI);
CEF_EXPORT cef_zip_reader_t* cef_zip_reader_create(cef_stream_reader_t* stream);

/* 36 logging */
CEF_EXPORT int cef_get_min_log_level(void);
CEF_EXPORT int cef_get_vlog_level(const char* file_start, size_t N);
CEF_EXPORT void cef_log(const char* file, int line, int severity, const char* message);

/* 37 string list */
CEF_EXPORT cef_string_list_t cef_string_list_alloc(void);
CEF_EXPORT size_t cef_string_list_size(cef_string_list_t list);
CEF_EXPORT int cef_string_list_value(cef_string_list_t list, size_t index, cef_string_t* value);
CEF_EXPORT void cef_string_list_append(cef_string_list_t list, const cef_string_t* value);
CEF_EXPORT void cef_string_list_clear(cef_string_list_t list);
CEF_EXPORT void cef_string_list_free(cef_string_list_t list);
CEF_EXPORT cef_string_list_t cef_string_list_copy(cef_string_list_t list);

/* 38 string map: keys are unique; append refuses an existing key. */
CEF_EXPORT cef_string_map_t cef_string_map_alloc(void);
CEF_EXPORT size_t cef_string_map_size(cef_string_map_t map);
CEF_EXPORT int cef_string_map_find(cef_string_map_t map, const cef_string_t* key, cef_string_t* value);
CEF_EXPORT int cef_string_map_key(cef_string_map_t map, size_t index, cef_string_t* key);
CEF_EXPORT int cef_string_map_value(cef_string_map_t map, size_t index, cef_string_t* value);
CEF_EXPORT int cef_string_map_append(cef_string_map_t map, const cef_string_t* key, const cef_string_t* value);
CEF_EXPORT void cef_string_map_clear(cef_string_map_t map);
CEF_EXPORT void cef_string_map_free(cef_string_map_t map);

/* 39 string multimap: entries in insertion order; keys compare exactly. */
CEF_EXPORT cef_string_multimap_t cef_string_multimap_alloc(void);
CEF_EXPORT size_t cef_string_multimap_size(cef_string_multimap_t map);
CEF_EXPORT size_t cef_string_multimap_find_count(cef_string_multimap_t map, const cef_string_t* key);
CEF_EXPORT int cef_string_multimap_enumerate(cef_string_multimap_t map, const cef_string_t* key, size_t value_index,
                                             cef_string_t* value);
CEF_EXPORT int cef_string_multimap_key(cef_string_multimap_t map, size_t index, cef_string_t* key);
CEF_EXPORT int cef_string_multimap_value(cef_string_multimap_t map, size_t index, cef_string_t* value);
CEF_EXPORT int cef_string_multimap_append(cef_string_multimap_t map, const cef_string_t* key,
                                          const cef_string_t* value);
CEF_EXPORT void cef_string_multimap_clear(cef_string_multimap_t map);
CEF_EXPORT void cef_string_multimap_free(cef_string_multimap_t map);

/* 40 string conversion and user-free strings. A set with copy 0 makes a view (no
 * dtor); with copy 1 the library owns the copy and the record's dtor frees it. */
CEF_EXPORT int cef_string_wide_set(const wchar_t* src, size_t src_len, cef_string_wide_t* output, int copy);
CEF_EXPORT int cef_string_utf8_set(const char* src, size_t src_len, cef_string_utf8_t* output, int copy);
CEF_EXPORT int cef_string_utf16_set(const cef_char16_t* src, size_t src_len, cef_string_utf16_t* output, int copy);
CEF_EXPORT void cef_string_wide_clear(cef_string_wide_t* str);
CEF_EXPORT void cef_string_utf8_clear(cef_string_utf8_t* str);
CEF_EXPORT void cef_string_utf16_clear(cef_string_utf16_t* str);
CEF_EXPORT int cef_string_wide_cmp(const cef_string_wide_t* str1, const cef_string_wide_t* str2);
CEF_EXPORT int cef_string_utf8_cmp(const cef_string_utf8_t* str1, const cef_string_utf8_t* str2);
CEF_EXPORT int cef_string_utf16_cmp(const cef_string_utf16_t* str1, const cef_string_utf16_t* str2);
CEF_EXPORT int cef_string_wide_to_utf8(const wchar_t* src, size_t src_len, cef_string_utf8_t* output);
CEF_EXPORT int cef_string_utf8_to_wide(const char* src, size_t src_len, cef_string_wide_t* output);
CEF_EXPORT int cef_string_wide_to_utf16(const wchar_t* src, size_t src_len, cef_string_utf16_t* output);
CEF_EXPORT int cef_string_utf16_to_wide(const cef_char16_t* src, size_t src_len, cef_string_wide_t* output);
CEF_EXPORT int cef_string_utf8_to_utf16(const char* src, size_t src_len, cef_string_utf16_t* output);
CEF_EXPORT int cef_string_utf16_to_utf8(const cef_char16_t* src, size_t src_len, cef_string_utf8_t* output);
CEF_EXPORT int cef_string_ascii_to_wide(const char* src, size_t src_len, cef_string_wide_t* output);
CEF_EXPORT int cef_string_ascii_to_utf16(const char* src, size_t src_len, cef_string_utf16_t* output);
CEF_EXPORT cef_string_userfree_wide_t cef_string_userfree_wide_alloc(void);
CEF_EXPORT cef_string_userfree_utf8_t cef_string_userfree_utf8_alloc(void);
CEF_EXPORT cef_string_userfree_utf16_t cef_string_userfree_utf16_alloc(void);
CEF_EXPORT void cef_string_userfree_wide_free(cef_string_userfree_wide_t str);
CEF_EXPORT void cef_string_userfree_utf8_free(cef_string_userfree_utf8_t str);
CEF_EXPORT void cef_string_userfree_utf16_free(cef_string_userfree_utf16_t str);
CEF_EXPORT int cef_string_utf16_to_lower(const cef_char16_t* src, size_t src_len, cef_string_utf16_t* output);
CEF_EXPORT int cef_string_utf16_to_upper(const cef_char16_t* src, size_t src_len, cef_string_utf16_t* output);

/* 41 platform thread */
CEF_EXPORT cef_platform_thread_id_t cef_get_current_platform_thread_id(void);
CEF_EXPORT cef_platform_thread_handle_t cef_get_current_platform_thread_handle(void);

/* 42 trace events */
CEF_EXPORT void cef_trace_event_instant(const char* category, const char* name, const char* arg1_name,
                                        uint64_t arg1_val, const char* arg2_name, uint64_t arg2_val, int copy);
CEF_EXPORT void cef_trace_event_begin(const char* category, const char* name, const char* arg1_name,
                                      uint64_t arg1_val, const char* arg2_name, uint64_t arg2_val, int copy);
CEF_EXPORT void cef_trace_event_end(const char* category, const char* name, const char* arg1_name, uint64_t arg1_val,
                                    const char* arg2_name, uint64_t arg2_val, int copy);
CEF_EXPORT void cef_trace_counter(const char* category, const char* name, const char* value1_name,
                                  uint64_t value1_val, const char* value2_name, uint64_t value2_val, int copy);
CEF_EXPORT void cef_trace_counter_id(const char* category, const char* name, uint64_t id, const char* value1_name,
                                     uint64_t value1_val, const char* value2_name, uint64_t value2_val, int copy);
CEF_EXPORT void cef_trace_event_async_begin(const char* category, const char* name, uint64_t id,
                                            const char* arg1_name, uint64_t arg1_val, const char* arg2_name,
                                            uint64_t arg2_val, int copy);
CEF_EXPORT void cef_trace_event_async_step_into(const char* category, const char* name, uint64_t id,
                                                uint64_t step, const char* arg1_name, uint64_t arg1_val, int copy);
CEF_EXPORT void cef_trace_event_async_step_past(const char* category, const char* name, uint64_t id,
                                                uint64_t step, const char* arg1_name, uint64_t arg1_val, int copy);
CEF_EXPORT void cef_trace_event_async_end(const char* category, const char* name, uint64_t id,
                                          const char* arg1_name, uint64_t arg1_val, const char* arg2_name,
                                          uint64_t arg2_val, int copy);

/* 43 browser view */
CEF_EXPORT cef_browser_view_t* cef_browser_view_create(cef_client_t* client, const cef_string_t* url,
                                                      const cef_browser_settings_t* settings,
                                                      cef_dictionary_value_t* extra_info,
                                                      cef_request_context_t* request_context,
                                                      cef_browser_view_delegate_t* delegate);
CEF_EXPORT cef_browser_view_t* cef_browser_view_get_for_browser(cef_browser_t* browser);

/* 44 display */
CEF_EXPORT cef_display_t* cef_display_get_primary(void);
CEF_EXPORT cef_display_t* cef_display_get_nearest_point(const cef_point_t* point, int input_pixel_coords);
CEF_EXPORT cef_display_t* cef_display_get_matching_bounds(const cef_rect_t* bounds, int input_pixel_coords);
CEF_EXPORT size_t cef_display_get_count(void);
CEF_EXPORT void cef_display_get_alls(size_t* displaysCount, cef_display_t** displays);

/* 45-50 Views */
CEF_EXPORT cef_label_button_t* cef_label_button_create(cef_button_delegate_t* delegate, const cef_string_t* text);
CEF_EXPORT cef_menu_button_t* cef_menu_button_create(cef_menu_button_delegate_t* delegate, const cef_string_t* text);
CEF_EXPORT cef_panel_t* cef_panel_create(cef_panel_delegate_t* delegate);
CEF_EXPORT cef_scroll_view_t* cef_scroll_view_create(cef_view_delegate_t* delegate);
CEF_EXPORT cef_textfield_t* cef_textfield_create(cef_textfield_delegate_t* delegate);
CEF_EXPORT cef_window_t* cef_window_create_top_level(cef_window_delegate_t* delegate);

/* 51 binds nothing on this platform. */

/* 52 time. Deltas are milliseconds. */
CEF_EXPORT int cef_time_to_timet(const cef_time_t* cef_time, time_t* time);
CEF_EXPORT int cef_time_from_timet(time_t time, cef_time_t* cef_time);
CEF_EXPORT int cef_time_to_doublet(const cef_time_t* cef_time, double* time);
CEF_EXPORT int cef_time_from_doublet(double time, cef_time_t* cef_time);
CEF_EXPORT int cef_time_now(cef_time_t* cef_time);
CEF_EXPORT int cef_time_delta(const cef_time_t* cef_time1, const cef_time_t* cef_time2, long long* delta);

#endif
