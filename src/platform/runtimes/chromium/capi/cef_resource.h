/* Loading one resource: the resource-request handler, cookie access filter and
 * response filter the program implements, the resource handler (either side), the
 * runtime's task runner and the download-image callback. */
#ifndef QUILL_CEF_RESOURCE_H
#define QUILL_CEF_RESOURCE_H

#include "platform/runtimes/chromium/capi/cef_browser.h"

/* Our decision: the response filter's answers. */
typedef enum {
  RESPONSE_FILTER_NEED_MORE_DATA = 0,
  RESPONSE_FILTER_DONE,
  RESPONSE_FILTER_ERROR,
} cef_response_filter_status_t;

typedef struct _cef_resource_handler_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* open)(struct _cef_resource_handler_t* self, cef_request_t* request, int* handle_request,
                          cef_callback_t* callback);
  int(CEF_CALLBACK* process_request)(struct _cef_resource_handler_t* self, cef_request_t* request,
                                     cef_callback_t* callback);
  void(CEF_CALLBACK* get_response_headers)(struct _cef_resource_handler_t* self, cef_response_t* response,
                                           int64_t* response_length, cef_string_t* redirectUrl);
  int(CEF_CALLBACK* skip)(struct _cef_resource_handler_t* self, int64_t bytes_to_skip, int64_t* bytes_skipped,
                          cef_callback_t* callback);
  int(CEF_CALLBACK* read)(struct _cef_resource_handler_t* self, void* data_out, int bytes_to_read, int* bytes_read,
                          cef_callback_t* callback);
  int(CEF_CALLBACK* read_response)(struct _cef_resource_handler_t* self, void* data_out, int bytes_to_read,
                                   int* bytes_read, cef_callback_t* callback);
  void(CEF_CALLBACK* cancel)(struct _cef_resource_handler_t* self);
} cef_resource_handler_t; /* members at 40 ... 88 */

typedef struct _cef_cookie_access_filter_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* can_send_cookie)(struct _cef_cookie_access_filter_t* self, cef_browser_t* browser,
                                     cef_frame_t* frame, cef_request_t* request, const cef_cookie_t* cookie);
  int(CEF_CALLBACK* can_save_cookie)(struct _cef_cookie_access_filter_t* self, cef_browser_t* browser,
                                     cef_frame_t* frame, cef_request_t* request, cef_response_t* response,
                                     const cef_cookie_t* cookie);
} cef_cookie_access_filter_t; /* 56 bytes */

typedef struct _cef_response_filter_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* init_filter)(struct _cef_response_filter_t* self);
  cef_response_filter_status_t(CEF_CALLBACK* filter)(struct _cef_response_filter_t* self, void* data_in,
                                                     size_t data_in_size, size_t* data_in_read, void* data_out,
                                                     size_t data_out_size, size_t* data_out_written);
} cef_response_filter_t; /* 56 bytes */

typedef struct _cef_resource_request_handler_t {
  cef_base_ref_counted_t base;
  cef_cookie_access_filter_t*(CEF_CALLBACK* get_cookie_access_filter)(struct _cef_resource_request_handler_t* self,
                                                                      cef_browser_t* browser, cef_frame_t* frame,
                                                                      cef_request_t* request);
  cef_return_value_t(CEF_CALLBACK* on_before_resource_load)(struct _cef_resource_request_handler_t* self,
                                                            cef_browser_t* browser, cef_frame_t* frame,
                                                            cef_request_t* request, cef_callback_t* callback);
  cef_resource_handler_t*(CEF_CALLBACK* get_resource_handler)(struct _cef_resource_request_handler_t* self,
                                                              cef_browser_t* browser, cef_frame_t* frame,
                                                              cef_request_t* request);
  /* The handler may replace *new_url. */
  void(CEF_CALLBACK* on_resource_redirect)(struct _cef_resource_request_handler_t* self, cef_browser_t* browser,
                                           cef_frame_t* frame, cef_request_t* request, cef_response_t* response,
                                           cef_string_t* new_url);
  int(CEF_CALLBACK* on_resource_response)(struct _cef_resource_request_handler_t* self, cef_browser_t* browser,
                                          cef_frame_t* frame, cef_request_t* request, cef_response_t* response);
  cef_response_filter_t*(CEF_CALLBACK* get_resource_response_filter)(struct _cef_resource_request_handler_t* self,
                                                                     cef_browser_t* browser, cef_frame_t* frame,
                                                                     cef_request_t* request,
                                                                     cef_response_t* response);
  void(CEF_CALLBACK* on_resource_load_complete)(struct _cef_resource_request_handler_t* self,
                                                cef_browser_t* browser, cef_frame_t* frame, cef_request_t* request,
                                                cef_response_t* response, cef_urlrequest_status_t status,
                                                int64_t received_content_length);
  void(CEF_CALLBACK* on_protocol_execution)(struct _cef_resource_request_handler_t* self, cef_browser_t* browser,
                                            cef_frame_t* frame, cef_request_t* request, int* allow_os_execution);
} cef_resource_request_handler_t; /* 104 bytes */

typedef struct _cef_task_runner_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_same)(struct _cef_task_runner_t* self, struct _cef_task_runner_t* that);
  int(CEF_CALLBACK* belongs_to_current_thread)(struct _cef_task_runner_t* self);
  int(CEF_CALLBACK* belongs_to_thread)(struct _cef_task_runner_t* self, cef_thread_id_t threadId);
  int(CEF_CALLBACK* post_task)(struct _cef_task_runner_t* self, cef_task_t* task);
  int(CEF_CALLBACK* post_delayed_task)(struct _cef_task_runner_t* self, cef_task_t* task, int64_t delay_ms);
} cef_task_runner_t; /* members at 40 ... 72 */

typedef struct _cef_download_image_callback_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_download_image_finished)(struct _cef_download_image_callback_t* self,
                                                 const cef_string_t* image_url, int http_status_code,
                                                 cef_image_t* image);
} cef_download_image_callback_t; /* 48 bytes */

#endif
