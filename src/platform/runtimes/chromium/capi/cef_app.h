/* The application and the process-level handlers the program implements, and the
 * scheme registrar the runtime lends during on_register_custom_schemes. */
#ifndef QUILL_CEF_APP_H
#define QUILL_CEF_APP_H

#include "platform/runtimes/chromium/capi/cef_browser_handlers.h"
#include "platform/runtimes/chromium/capi/cef_command_line.h"

struct _cef_v8context_t;
struct _cef_v8exception_t;
struct _cef_v8stack_trace_t;
struct _cef_domnode_t;

/* Our decision: the custom-scheme option bits. */
typedef enum {
  CEF_SCHEME_OPTION_NONE = 0,
  CEF_SCHEME_OPTION_STANDARD = 1 << 0,
  CEF_SCHEME_OPTION_LOCAL = 1 << 1,
  CEF_SCHEME_OPTION_DISPLAY_ISOLATED = 1 << 2,
  CEF_SCHEME_OPTION_SECURE = 1 << 3,
  CEF_SCHEME_OPTION_CORS_ENABLED = 1 << 4,
  CEF_SCHEME_OPTION_CSP_BYPASSING = 1 << 5,
  CEF_SCHEME_OPTION_FETCH_ENABLED = 1 << 6,
} cef_scheme_options_t;

/* Scoped, not counted: valid only during the call that lends it. */
typedef struct _cef_scheme_registrar_t {
  cef_base_scoped_t base;
  int(CEF_CALLBACK* add_custom_scheme)(struct _cef_scheme_registrar_t* self, const cef_string_t* scheme_name,
                                       int options);
} cef_scheme_registrar_t;

typedef struct _cef_resource_bundle_handler_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* get_localized_string)(struct _cef_resource_bundle_handler_t* self, int string_id,
                                          cef_string_t* string);
  int(CEF_CALLBACK* get_data_resource)(struct _cef_resource_bundle_handler_t* self, int resource_id, void** data,
                                       size_t* data_size);
  int(CEF_CALLBACK* get_data_resource_for_scale)(struct _cef_resource_bundle_handler_t* self, int resource_id,
                                                 int scale_factor, void** data, size_t* data_size);
} cef_resource_bundle_handler_t; /* 64 bytes */

typedef struct _cef_browser_process_handler_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_context_initialized)(struct _cef_browser_process_handler_t* self);
  void(CEF_CALLBACK* on_before_child_process_launch)(struct _cef_browser_process_handler_t* self,
                                                     cef_command_line_t* command_line);
  void(CEF_CALLBACK* on_schedule_message_pump_work)(struct _cef_browser_process_handler_t* self, int64_t delay_ms);
  cef_client_t*(CEF_CALLBACK* get_default_client)(struct _cef_browser_process_handler_t* self);
} cef_browser_process_handler_t; /* 72 bytes */

typedef struct _cef_render_process_handler_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_web_kit_initialized)(struct _cef_render_process_handler_t* self);
  void(CEF_CALLBACK* on_browser_created)(struct _cef_render_process_handler_t* self, cef_browser_t* browser,
                                         cef_dictionary_value_t* extra_info);
  void(CEF_CALLBACK* on_browser_destroyed)(struct _cef_render_process_handler_t* self, cef_browser_t* browser);
  cef_load_handler_t*(CEF_CALLBACK* get_load_handler)(struct _cef_render_process_handler_t* self);
  void(CEF_CALLBACK* on_context_created)(struct _cef_render_process_handler_t* self, cef_browser_t* browser,
                                         cef_frame_t* frame, struct _cef_v8context_t* context);
  void(CEF_CALLBACK* on_context_released)(struct _cef_render_process_handler_t* self, cef_browser_t* browser,
                                          cef_frame_t* frame, struct _cef_v8context_t* context);
  void(CEF_CALLBACK* on_uncaught_exception)(struct _cef_render_process_handler_t* self, cef_browser_t* browser,
                                            cef_frame_t* frame, struct _cef_v8context_t* context,
                                            struct _cef_v8exception_t* exception,
                                            struct _cef_v8stack_trace_t* stackTrace);
  void(CEF_CALLBACK* on_focused_node_changed)(struct _cef_render_process_handler_t* self, cef_browser_t* browser,
                                              cef_frame_t* frame, struct _cef_domnode_t* node);
  int(CEF_CALLBACK* on_process_message_received)(struct _cef_render_process_handler_t* self,
                                                 cef_browser_t* browser, cef_frame_t* frame,
                                                 cef_process_id_t source_process, cef_process_message_t* message);
} cef_render_process_handler_t; /* 112 bytes */

typedef struct _cef_app_t {
  cef_base_ref_counted_t base;
  /* process_type is empty in the browser process. */
  void(CEF_CALLBACK* on_before_command_line_processing)(struct _cef_app_t* self, const cef_string_t* process_type,
                                                        cef_command_line_t* command_line);
  void(CEF_CALLBACK* on_register_custom_schemes)(struct _cef_app_t* self, cef_scheme_registrar_t* registrar);
  cef_resource_bundle_handler_t*(CEF_CALLBACK* get_resource_bundle_handler)(struct _cef_app_t* self);
  cef_browser_process_handler_t*(CEF_CALLBACK* get_browser_process_handler)(struct _cef_app_t* self);
  cef_render_process_handler_t*(CEF_CALLBACK* get_render_process_handler)(struct _cef_app_t* self);
} cef_app_t; /* 80 bytes */

#endif
