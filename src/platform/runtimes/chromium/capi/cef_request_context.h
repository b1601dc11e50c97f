/* Request contexts (the storage and network state browsers share), their handler,
 * navigation entries and SSL status. */
#ifndef QUILL_CEF_REQUEST_CONTEXT_H
#define QUILL_CEF_REQUEST_CONTEXT_H

#include "platform/runtimes/chromium/capi/cef_request_handler.h"
#include "platform/runtimes/chromium/capi/cef_resource.h"

struct _cef_scheme_handler_factory_t;
struct _cef_extension_t;
struct _cef_extension_handler_t;
struct _cef_media_router_t;

/* Our decisions: SSL versions and content status bits. */
typedef enum {
  SSL_CONNECTION_VERSION_UNKNOWN = 0,
  SSL_CONNECTION_VERSION_TLS1 = 3,
  SSL_CONNECTION_VERSION_TLS1_1,
  SSL_CONNECTION_VERSION_TLS1_2,
  SSL_CONNECTION_VERSION_TLS1_3,
  SSL_CONNECTION_VERSION_QUIC,
} cef_ssl_version_t;
typedef enum {
  SSL_CONTENT_NORMAL_CONTENT = 0,
  SSL_CONTENT_DISPLAYED_INSECURE_CONTENT = 1 << 0,
  SSL_CONTENT_RAN_INSECURE_CONTENT = 1 << 1,
} cef_ssl_content_status_t;

typedef struct _cef_sslstatus_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_secure_connection)(struct _cef_sslstatus_t* self);
  cef_cert_status_t(CEF_CALLBACK* get_cert_status)(struct _cef_sslstatus_t* self);
  cef_ssl_version_t(CEF_CALLBACK* get_sslversion)(struct _cef_sslstatus_t* self);
  cef_ssl_content_status_t(CEF_CALLBACK* get_content_status)(struct _cef_sslstatus_t* self);
  cef_x509certificate_t*(CEF_CALLBACK* get_x509certificate)(struct _cef_sslstatus_t* self);
} cef_sslstatus_t;

typedef struct _cef_navigation_entry_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_valid)(struct _cef_navigation_entry_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_url)(struct _cef_navigation_entry_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_display_url)(struct _cef_navigation_entry_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_original_url)(struct _cef_navigation_entry_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_title)(struct _cef_navigation_entry_t* self);
  cef_transition_type_t(CEF_CALLBACK* get_transition_type)(struct _cef_navigation_entry_t* self);
  int(CEF_CALLBACK* has_post_data)(struct _cef_navigation_entry_t* self);
  cef_time_t(CEF_CALLBACK* get_completion_time)(struct _cef_navigation_entry_t* self);
  int(CEF_CALLBACK* get_http_status_code)(struct _cef_navigation_entry_t* self);
  cef_sslstatus_t*(CEF_CALLBACK* get_sslstatus)(struct _cef_navigation_entry_t* self);
} cef_navigation_entry_t;

struct _cef_request_context_t;

typedef struct _cef_request_context_handler_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_request_context_initialized)(struct _cef_request_context_handler_t* self,
                                                     struct _cef_request_context_t* request_context);
  cef_resource_request_handler_t*(CEF_CALLBACK* get_resource_request_handler)(
      struct _cef_request_context_handler_t* self, cef_browser_t* browser, cef_frame_t* frame,
      cef_request_t* request, int is_navigation, int is_download, const cef_string_t* request_initiator,
      int* disable_default_handling);
} cef_request_context_handler_t; /* 56 bytes */

typedef struct _cef_request_context_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_same)(struct _cef_request_context_t* self, struct _cef_request_context_t* other);
  int(CEF_CALLBACK* is_sharing_with)(struct _cef_request_context_t* self, struct _cef_request_context_t* other);
  int(CEF_CALLBACK* is_global)(struct _cef_request_context_t* self);
  cef_request_context_handler_t*(CEF_CALLBACK* get_handler)(struct _cef_request_context_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_cache_path)(struct _cef_request_context_t* self);
  cef_cookie_manager_t*(CEF_CALLBACK* get_cookie_manager)(struct _cef_request_context_t* self,
                                                          cef_completion_callback_t* callback);
  int(CEF_CALLBACK* register_scheme_handler_factory)(struct _cef_request_context_t* self,
                                                     const cef_string_t* scheme_name,
                                                     const cef_string_t* domain_name,
                                                     struct _cef_scheme_handler_factory_t* factory);
  int(CEF_CALLBACK* clear_scheme_handler_factories)(struct _cef_request_context_t* self);
  int(CEF_CALLBACK* has_preference)(struct _cef_request_context_t* self, const cef_string_t* name);
  cef_value_t*(CEF_CALLBACK* get_preference)(struct _cef_request_context_t* self, const cef_string_t* name);
  cef_dictionary_value_t*(CEF_CALLBACK* get_all_preferences)(struct _cef_request_context_t* self,
                                                             int include_defaults);
  int(CEF_CALLBACK* can_set_preference)(struct _cef_request_context_t* self, const cef_string_t* name);
  /* On failure *error holds why; the caller clears it. */
  int(CEF_CALLBACK* set_preference)(struct _cef_request_context_t* self, const cef_string_t* name,
                                    cef_value_t* value, cef_string_t* error);
  void(CEF_CALLBACK* clear_certificate_exceptions)(struct _cef_request_context_t* self,
                                                   cef_completion_callback_t* callback);
  void(CEF_CALLBACK* clear_http_auth_credentials)(struct _cef_request_context_t* self,
                                                  cef_completion_callback_t* callback);
  void(CEF_CALLBACK* close_all_connections)(struct _cef_request_context_t* self, cef_completion_callback_t* callback);
  void(CEF_CALLBACK* resolve_host)(struct _cef_request_context_t* self, const cef_string_t* origin,
                                   cef_resolve_callback_t* callback);
  void(CEF_CALLBACK* load_extension)(struct _cef_request_context_t* self, const cef_string_t* root_directory,
                                     cef_dictionary_value_t* manifest, struct _cef_extension_handler_t* handler);
  int(CEF_CALLBACK* did_load_extension)(struct _cef_request_context_t* self, const cef_string_t* extension_id);
  int(CEF_CALLBACK* has_extension)(struct _cef_request_context_t* self, const cef_string_t* extension_id);
  int(CEF_CALLBACK* get_extensions)(struct _cef_request_context_t* self, cef_string_list_t extension_ids);
  struct _cef_extension_t*(CEF_CALLBACK* get_extension)(struct _cef_request_context_t* self,
                                                        const cef_string_t* extension_id);
  struct _cef_media_router_t*(CEF_CALLBACK* get_media_router)(struct _cef_request_context_t* self,
                                                              cef_completion_callback_t* callback);
} cef_request_context_t; /* the base and 23 members */

#endif
