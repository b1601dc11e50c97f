/* URL requests made by the program outside a browser, their client, and the render
 * handler of windowless browsers. */
#ifndef QUILL_CEF_URLREQUEST_H
#define QUILL_CEF_URLREQUEST_H

#include "platform/runtimes/chromium/capi/cef_browser.h"

/* Tables of function pointers for fetching a URL with no browser involved, and for drawing a
   browser that has no window. For a fetch, the program fills in cef_urlrequest_client_t and the
   runtime hands back cef_urlrequest_t; parts and progress arrive at the client with the request
   beside them, and on_request_complete is where status, error and response are final. For a
   windowless browser, the program fills in cef_render_handler_t, which is asked for geometry and
   given pixels. Members are found by position, so their order is part of the binary interface. */
struct _cef_urlrequest_client_t;
struct _cef_accessibility_handler_t;

typedef struct _cef_urlrequest_t {
  cef_base_ref_counted_t base;
  cef_request_t*(CEF_CALLBACK* get_request)(struct _cef_urlrequest_t* self);
  struct _cef_urlrequest_client_t*(CEF_CALLBACK* get_client)(struct _cef_urlrequest_t* self);
  /* Read this before get_request_error: the error code says something only for a request that was
     canceled or failed. */
  cef_urlrequest_status_t(CEF_CALLBACK* get_request_status)(struct _cef_urlrequest_t* self);
  cef_errorcode_t(CEF_CALLBACK* get_request_error)(struct _cef_urlrequest_t* self);
  /* Null while there is no response to report, so test it when calling from a progress callback. */
  cef_response_t*(CEF_CALLBACK* get_response)(struct _cef_urlrequest_t* self);
  int(CEF_CALLBACK* response_was_cached)(struct _cef_urlrequest_t* self);
  void(CEF_CALLBACK* cancel)(struct _cef_urlrequest_t* self);
} cef_urlrequest_t; /* members at 40 ... 88 */

typedef struct _cef_urlrequest_client_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_request_complete)(struct _cef_urlrequest_client_t* self, cef_urlrequest_t* request);
  void(CEF_CALLBACK* on_upload_progress)(struct _cef_urlrequest_client_t* self, cef_urlrequest_t* request,
                                         int64_t current, int64_t total);
  /* total is -1 when the size is not known in advance, so don't divide by it unchecked. */
  void(CEF_CALLBACK* on_download_progress)(struct _cef_urlrequest_client_t* self, cef_urlrequest_t* request,
                                           int64_t current, int64_t total);
  /* Called once for each part received: a body arriving as 4096, 4096 and 100 bytes makes three
     calls, 8292 bytes in all. data is lent for the call only, so copy what must last. */
  void(CEF_CALLBACK* on_download_data)(struct _cef_urlrequest_client_t* self, cef_urlrequest_t* request,
                                       const void* data, size_t data_length);
  /* Return 1 to go on, then answer through callback, at once or later; return 0 to give up on the
     credentials. */
  int(CEF_CALLBACK* get_auth_credentials)(struct _cef_urlrequest_client_t* self, int isProxy,
                                          const cef_string_t* host, int port, const cef_string_t* realm,
                                          const cef_string_t* scheme, cef_auth_callback_t* callback);
} cef_urlrequest_client_t; /* 80 bytes */

/* Our decision: the virtual keyboard's input modes. */
typedef enum {
  /* The rest count up from this 0, so SEARCH is 8. A mode inserted in the middle would renumber
     those after it for programs already built. */
  CEF_TEXT_INPUT_MODE_DEFAULT = 0,
  CEF_TEXT_INPUT_MODE_NONE,
  CEF_TEXT_INPUT_MODE_TEXT,
  CEF_TEXT_INPUT_MODE_TEL,
  CEF_TEXT_INPUT_MODE_URL,
  CEF_TEXT_INPUT_MODE_EMAIL,
  CEF_TEXT_INPUT_MODE_NUMERIC,
  CEF_TEXT_INPUT_MODE_DECIMAL,
  CEF_TEXT_INPUT_MODE_SEARCH,
} cef_text_input_mode_t;

/* Filled in by the program. The 40-byte base and fifteen pointers make 40 + 15 * 8 = 160. */
typedef struct _cef_render_handler_t {
  cef_base_ref_counted_t base;
  struct _cef_accessibility_handler_t*(CEF_CALLBACK* get_accessibility_handler)(struct _cef_render_handler_t* self);
  int(CEF_CALLBACK* get_root_screen_rect)(struct _cef_render_handler_t* self, cef_browser_t* browser,
                                          cef_rect_t* rect);
  /* Returns nothing, so unlike get_root_screen_rect it cannot decline: rect must be filled, and
     not with an empty size. */
  void(CEF_CALLBACK* get_view_rect)(struct _cef_render_handler_t* self, cef_browser_t* browser, cef_rect_t* rect);
  /* With the view's corner at screen (100, 50) and a scale of 1, view point (10, 20) becomes (110,
     70). */
  int(CEF_CALLBACK* get_screen_point)(struct _cef_render_handler_t* self, cef_browser_t* browser, int viewX,
                                      int viewY, int* screenX, int* screenY);
  int(CEF_CALLBACK* get_screen_info)(struct _cef_render_handler_t* self, cef_browser_t* browser,
                                     cef_screen_info_t* screen_info);
  void(CEF_CALLBACK* on_popup_show)(struct _cef_render_handler_t* self, cef_browser_t* browser, int show);
  void(CEF_CALLBACK* on_popup_size)(struct _cef_render_handler_t* self, cef_browser_t* browser,
                                    const cef_rect_t* rect);
  /* buffer holds the whole image, not just the dirty parts, at 4 bytes a pixel: 800 by 600 is
     1920000 bytes, and a dirty rectangle at (10, 20) starts at (20 * 800 + 10) * 4 = 64040. */
  void(CEF_CALLBACK* on_paint)(struct _cef_render_handler_t* self, cef_browser_t* browser,
                               cef_paint_element_type_t type, size_t dirtyRectsCount, const cef_rect_t* dirtyRects,
                               const void* buffer, int width, int height);
  void(CEF_CALLBACK* on_accelerated_paint)(struct _cef_render_handler_t* self, cef_browser_t* browser,
                                           cef_paint_element_type_t type, size_t dirtyRectsCount,
                                           const cef_rect_t* dirtyRects, void* shared_handle);
  /* Returning 0 refuses the drag. After 1 the program runs it and must report its end to the
     browser's host. */
  int(CEF_CALLBACK* start_dragging)(struct _cef_render_handler_t* self, cef_browser_t* browser,
                                    cef_drag_data_t* drag_data, cef_drag_operations_mask_t allowed_ops, int x, int y);
  void(CEF_CALLBACK* update_drag_cursor)(struct _cef_render_handler_t* self, cef_browser_t* browser,
                                         cef_drag_operations_mask_t operation);
  void(CEF_CALLBACK* on_scroll_offset_changed)(struct _cef_render_handler_t* self, cef_browser_t* browser, double x,
                                               double y);
  void(CEF_CALLBACK* on_ime_composition_range_changed)(struct _cef_render_handler_t* self, cef_browser_t* browser,
                                                       const cef_range_t* selected_range, size_t characterBoundsCount,
                                                       const cef_rect_t* characterBounds);
  void(CEF_CALLBACK* on_text_selection_changed)(struct _cef_render_handler_t* self, cef_browser_t* browser,
                                                const cef_string_t* selected_text, const cef_range_t* selected_range);
  /* CEF_TEXT_INPUT_MODE_NONE asks for a shown keyboard to be hidden. */
  void(CEF_CALLBACK* on_virtual_keyboard_requested)(struct _cef_render_handler_t* self, cef_browser_t* browser,
                                                    cef_text_input_mode_t input_mode);
} cef_render_handler_t; /* 160 bytes */

#endif
