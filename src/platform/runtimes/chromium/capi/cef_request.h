/* Requests, responses, upload bodies and their elements. Header maps are string
 * multimaps the caller owns; a read fills the caller's map (appending). */
#ifndef QUILL_CEF_REQUEST_H
#define QUILL_CEF_REQUEST_H

#include "platform/runtimes/chromium/capi/cef_base.h"
#include "platform/runtimes/chromium/capi/cef_enums.h"

typedef struct _cef_post_data_element_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_read_only)(struct _cef_post_data_element_t* self);
  void(CEF_CALLBACK* set_to_empty)(struct _cef_post_data_element_t* self);
  void(CEF_CALLBACK* set_to_file)(struct _cef_post_data_element_t* self, const cef_string_t* fileName);
  void(CEF_CALLBACK* set_to_bytes)(struct _cef_post_data_element_t* self, size_t size, const void* bytes);
  cef_postdataelement_type_t(CEF_CALLBACK* get_type)(struct _cef_post_data_element_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_file)(struct _cef_post_data_element_t* self);
  size_t(CEF_CALLBACK* get_bytes_count)(struct _cef_post_data_element_t* self);
  size_t(CEF_CALLBACK* get_bytes)(struct _cef_post_data_element_t* self, size_t size, void* bytes);
} cef_post_data_element_t; /* 104 bytes */

typedef struct _cef_post_data_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_read_only)(struct _cef_post_data_t* self);
  int(CEF_CALLBACK* has_excluded_elements)(struct _cef_post_data_t* self);
  size_t(CEF_CALLBACK* get_element_count)(struct _cef_post_data_t* self);
  /* Fills up to *elementsCount pointers (each carrying one reference) and sets
   * *elementsCount to the number filled. */
  void(CEF_CALLBACK* get_elements)(struct _cef_post_data_t* self, size_t* elementsCount,
                                   cef_post_data_element_t** elements);
  int(CEF_CALLBACK* remove_element)(struct _cef_post_data_t* self, cef_post_data_element_t* element);
  int(CEF_CALLBACK* add_element)(struct _cef_post_data_t* self, cef_post_data_element_t* element);
  void(CEF_CALLBACK* remove_elements)(struct _cef_post_data_t* self);
} cef_post_data_t;

typedef struct _cef_request_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_read_only)(struct _cef_request_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_url)(struct _cef_request_t* self);
  void(CEF_CALLBACK* set_url)(struct _cef_request_t* self, const cef_string_t* url);
  cef_string_userfree_t(CEF_CALLBACK* get_method)(struct _cef_request_t* self);
  void(CEF_CALLBACK* set_method)(struct _cef_request_t* self, const cef_string_t* method);
  void(CEF_CALLBACK* set_referrer)(struct _cef_request_t* self, const cef_string_t* referrer_url,
                                   cef_referrer_policy_t policy);
  cef_string_userfree_t(CEF_CALLBACK* get_referrer_url)(struct _cef_request_t* self);
  cef_referrer_policy_t(CEF_CALLBACK* get_referrer_policy)(struct _cef_request_t* self);
  cef_post_data_t*(CEF_CALLBACK* get_post_data)(struct _cef_request_t* self);
  void(CEF_CALLBACK* set_post_data)(struct _cef_request_t* self, cef_post_data_t* postData);
  void(CEF_CALLBACK* get_header_map)(struct _cef_request_t* self, cef_string_multimap_t headerMap);
  void(CEF_CALLBACK* set_header_map)(struct _cef_request_t* self, cef_string_multimap_t headerMap);
  cef_string_userfree_t(CEF_CALLBACK* get_header_by_name)(struct _cef_request_t* self, const cef_string_t* name);
  void(CEF_CALLBACK* set_header_by_name)(struct _cef_request_t* self, const cef_string_t* name,
                                         const cef_string_t* value, int overwrite);
  void(CEF_CALLBACK* set)(struct _cef_request_t* self, const cef_string_t* url, const cef_string_t* method,
                          cef_post_data_t* postData, cef_string_multimap_t headerMap);
  int(CEF_CALLBACK* get_flags)(struct _cef_request_t* self);
  void(CEF_CALLBACK* set_flags)(struct _cef_request_t* self, int flags);
  cef_string_userfree_t(CEF_CALLBACK* get_first_party_for_cookies)(struct _cef_request_t* self);
  void(CEF_CALLBACK* set_first_party_for_cookies)(struct _cef_request_t* self, const cef_string_t* url);
  cef_resource_type_t(CEF_CALLBACK* get_resource_type)(struct _cef_request_t* self);
  cef_transition_type_t(CEF_CALLBACK* get_transition_type)(struct _cef_request_t* self);
  uint64_t(CEF_CALLBACK* get_identifier)(struct _cef_request_t* self);
} cef_request_t;

typedef struct _cef_response_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_read_only)(struct _cef_response_t* self);
  cef_errorcode_t(CEF_CALLBACK* get_error)(struct _cef_response_t* self);
  void(CEF_CALLBACK* set_error)(struct _cef_response_t* self, cef_errorcode_t error);
  int(CEF_CALLBACK* get_status)(struct _cef_response_t* self);
  void(CEF_CALLBACK* set_status)(struct _cef_response_t* self, int status);
  cef_string_userfree_t(CEF_CALLBACK* get_status_text)(struct _cef_response_t* self);
  void(CEF_CALLBACK* set_status_text)(struct _cef_response_t* self, const cef_string_t* statusText);
  cef_string_userfree_t(CEF_CALLBACK* get_mime_type)(struct _cef_response_t* self);
  void(CEF_CALLBACK* set_mime_type)(struct _cef_response_t* self, const cef_string_t* mimeType);
  cef_string_userfree_t(CEF_CALLBACK* get_charset)(struct _cef_response_t* self);
  void(CEF_CALLBACK* set_charset)(struct _cef_response_t* self, const cef_string_t* charset);
  cef_string_userfree_t(CEF_CALLBACK* get_header_by_name)(struct _cef_response_t* self, const cef_string_t* name);
  void(CEF_CALLBACK* set_header_by_name)(struct _cef_response_t* self, const cef_string_t* name,
                                         const cef_string_t* value, int overwrite);
  void(CEF_CALLBACK* get_header_map)(struct _cef_response_t* self, cef_string_multimap_t headerMap);
  void(CEF_CALLBACK* set_header_map)(struct _cef_response_t* self, cef_string_multimap_t headerMap);
  cef_string_userfree_t(CEF_CALLBACK* get_url)(struct _cef_response_t* self);
  void(CEF_CALLBACK* set_url)(struct _cef_response_t* self, const cef_string_t* url);
} cef_response_t;

#endif
