/* Navigation and security questions for one browser: the request handler the program
 * implements, and the runtime's SSL information and certificates. */
#ifndef QUILL_CEF_REQUEST_HANDLER_H
#define QUILL_CEF_REQUEST_HANDLER_H

#include "platform/runtimes/chromium/capi/cef_browser.h"

struct _cef_resource_request_handler_t;

/* Our decision: the termination statuses. */
typedef enum {
  TS_ABNORMAL_TERMINATION = 0,
  TS_PROCESS_WAS_KILLED,
  TS_PROCESS_CRASHED,
  TS_PROCESS_OOM,
} cef_termination_status_t;

typedef struct _cef_x509cert_principal_t {
  cef_base_ref_counted_t base;
  cef_string_userfree_t(CEF_CALLBACK* get_display_name)(struct _cef_x509cert_principal_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_common_name)(struct _cef_x509cert_principal_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_locality_name)(struct _cef_x509cert_principal_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_state_or_province_name)(struct _cef_x509cert_principal_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_country_name)(struct _cef_x509cert_principal_t* self);
  void(CEF_CALLBACK* get_street_addresses)(struct _cef_x509cert_principal_t* self, cef_string_list_t addresses);
  void(CEF_CALLBACK* get_organization_names)(struct _cef_x509cert_principal_t* self, cef_string_list_t names);
  void(CEF_CALLBACK* get_organization_unit_names)(struct _cef_x509cert_principal_t* self, cef_string_list_t names);
  void(CEF_CALLBACK* get_domain_components)(struct _cef_x509cert_principal_t* self, cef_string_list_t components);
} cef_x509cert_principal_t;

typedef struct _cef_x509certificate_t {
  cef_base_ref_counted_t base;
  cef_x509cert_principal_t*(CEF_CALLBACK* get_subject)(struct _cef_x509certificate_t* self);
  cef_x509cert_principal_t*(CEF_CALLBACK* get_issuer)(struct _cef_x509certificate_t* self);
  cef_binary_value_t*(CEF_CALLBACK* get_serial_number)(struct _cef_x509certificate_t* self);
  cef_time_t(CEF_CALLBACK* get_valid_start)(struct _cef_x509certificate_t* self);
  cef_time_t(CEF_CALLBACK* get_valid_expiry)(struct _cef_x509certificate_t* self);
  cef_binary_value_t*(CEF_CALLBACK* get_derencoded)(struct _cef_x509certificate_t* self);
  cef_binary_value_t*(CEF_CALLBACK* get_pemencoded)(struct _cef_x509certificate_t* self);
  size_t(CEF_CALLBACK* get_issuer_chain_size)(struct _cef_x509certificate_t* self);
  /* Fills up to *chainCount pointers (one reference each) and sets it to the number filled. */
  void(CEF_CALLBACK* get_derencoded_issuer_chain)(struct _cef_x509certificate_t* self, size_t* chainCount,
                                                  cef_binary_value_t** chain);
  void(CEF_CALLBACK* get_pemencoded_issuer_chain)(struct _cef_x509certificate_t* self, size_t* chainCount,
                                                  cef_binary_value_t** chain);
} cef_x509certificate_t;

typedef struct _cef_sslinfo_t {
  cef_base_ref_counted_t base;
  cef_cert_status_t(CEF_CALLBACK* get_cert_status)(struct _cef_sslinfo_t* self);
  cef_x509certificate_t*(CEF_CALLBACK* get_x509certificate)(struct _cef_sslinfo_t* self);
} cef_sslinfo_t;

typedef struct _cef_request_handler_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* on_before_browse)(struct _cef_request_handler_t* self, cef_browser_t* browser,
                                      cef_frame_t* frame, cef_request_t* request, int user_gesture, int is_redirect);
  int(CEF_CALLBACK* on_open_urlfrom_tab)(struct _cef_request_handler_t* self, cef_browser_t* browser,
                                         cef_frame_t* frame, const cef_string_t* target_url,
                                         cef_window_open_disposition_t target_disposition, int user_gesture);
  struct _cef_resource_request_handler_t*(CEF_CALLBACK* get_resource_request_handler)(
      struct _cef_request_handler_t* self, cef_browser_t* browser, cef_frame_t* frame, cef_request_t* request,
      int is_navigation, int is_download, const cef_string_t* request_initiator, int* disable_default_handling);
  int(CEF_CALLBACK* get_auth_credentials)(struct _cef_request_handler_t* self, cef_browser_t* browser,
                                          const cef_string_t* origin_url, int isProxy, const cef_string_t* host,
                                          int port, const cef_string_t* realm, const cef_string_t* scheme,
                                          cef_auth_callback_t* callback);
  int(CEF_CALLBACK* on_quota_request)(struct _cef_request_handler_t* self, cef_browser_t* browser,
                                      const cef_string_t* origin_url, int64_t new_size, cef_callback_t* callback);
  int(CEF_CALLBACK* on_certificate_error)(struct _cef_request_handler_t* self, cef_browser_t* browser,
                                          cef_errorcode_t cert_error, const cef_string_t* request_url,
                                          cef_sslinfo_t* ssl_info, cef_callback_t* callback);
  /* Each of the certificatesCount pointers carries one reference for the receiver. */
  int(CEF_CALLBACK* on_select_client_certificate)(struct _cef_request_handler_t* self, cef_browser_t* browser,
                                                  int isProxy, const cef_string_t* host, int port,
                                                  size_t certificatesCount, cef_x509certificate_t* const* certificates,
                                                  cef_select_client_certificate_callback_t* callback);
  void(CEF_CALLBACK* on_render_view_ready)(struct _cef_request_handler_t* self, cef_browser_t* browser);
  void(CEF_CALLBACK* on_render_process_terminated)(struct _cef_request_handler_t* self, cef_browser_t* browser,
                                                   cef_termination_status_t status);
  void(CEF_CALLBACK* on_document_available_in_main_frame)(struct _cef_request_handler_t* self,
                                                          cef_browser_t* browser);
} cef_request_handler_t; /* 120 bytes */

#endif
