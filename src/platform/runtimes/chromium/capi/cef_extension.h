/* Extensions loaded into a request context, and the extension handler the program
 * implements. The in/out clients follow the by-reference rule of cef_base.h. */
#ifndef QUILL_CEF_EXTENSION_H
#define QUILL_CEF_EXTENSION_H

#include "platform/runtimes/chromium/capi/cef_request_context.h"

struct _cef_extension_handler_t;

typedef struct _cef_extension_t {
  cef_base_ref_counted_t base;
  cef_string_userfree_t(CEF_CALLBACK* get_identifier)(struct _cef_extension_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_path)(struct _cef_extension_t* self);
  cef_dictionary_value_t*(CEF_CALLBACK* get_manifest)(struct _cef_extension_t* self);
  int(CEF_CALLBACK* is_same)(struct _cef_extension_t* self, struct _cef_extension_t* that);
  struct _cef_extension_handler_t*(CEF_CALLBACK* get_handler)(struct _cef_extension_t* self);
  cef_request_context_t*(CEF_CALLBACK* get_loader_context)(struct _cef_extension_t* self);
  int(CEF_CALLBACK* is_loaded)(struct _cef_extension_t* self);
  void(CEF_CALLBACK* unload)(struct _cef_extension_t* self);
} cef_extension_t;

typedef struct _cef_get_extension_resource_callback_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* cont)(struct _cef_get_extension_resource_callback_t* self, cef_stream_reader_t* stream);
  void(CEF_CALLBACK* cancel)(struct _cef_get_extension_resource_callback_t* self);
} cef_get_extension_resource_callback_t; /* 56 bytes */

typedef struct _cef_extension_handler_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_extension_load_failed)(struct _cef_extension_handler_t* self, cef_errorcode_t result);
  void(CEF_CALLBACK* on_extension_loaded)(struct _cef_extension_handler_t* self, cef_extension_t* extension);
  void(CEF_CALLBACK* on_extension_unloaded)(struct _cef_extension_handler_t* self, cef_extension_t* extension);
  int(CEF_CALLBACK* on_before_background_browser)(struct _cef_extension_handler_t* self, cef_extension_t* extension,
                                                  const cef_string_t* url, cef_client_t** client,
                                                  cef_browser_settings_t* settings);
  int(CEF_CALLBACK* on_before_browser)(struct _cef_extension_handler_t* self, cef_extension_t* extension,
                                       cef_browser_t* browser, cef_browser_t* active_browser, int index,
                                       const cef_string_t* url, int active, cef_window_info_t* windowInfo,
                                       cef_client_t** client, cef_browser_settings_t* settings);
  cef_browser_t*(CEF_CALLBACK* get_active_browser)(struct _cef_extension_handler_t* self, cef_extension_t* extension,
                                                   cef_browser_t* browser, int include_incognito);
  int(CEF_CALLBACK* can_access_browser)(struct _cef_extension_handler_t* self, cef_extension_t* extension,
                                        cef_browser_t* browser, int include_incognito, cef_browser_t* target_browser);
  int(CEF_CALLBACK* get_extension_resource)(struct _cef_extension_handler_t* self, cef_extension_t* extension,
                                            cef_browser_t* browser, const cef_string_t* file,
                                            cef_get_extension_resource_callback_t* callback);
} cef_extension_handler_t; /* 104 bytes */

#endif
