/* The handlers the program implements that hear what happens to a browser while it
 * lives: loading, focus, keys, display changes and its life span. */
#ifndef QUILL_CEF_BROWSER_HANDLERS_H
#define QUILL_CEF_BROWSER_HANDLERS_H

#include "platform/runtimes/chromium/capi/cef_browser.h"

/* Lays out the tables of function pointers through which the runtime reports a browser's events to
   the program. The program fills in a table, and the runtime calls through it, passing the table
   itself back as self. Each table begins with the reference-counted base, so a pointer to the
   table is also a pointer to its base. Members after it are found by position, not by name: with a
   40-byte base and 8-byte pointers, the four load members sit at 40, 48, 56 and 64, which gives 72
   bytes. Members must therefore keep their order and signatures. */
typedef struct _cef_load_handler_t {
  cef_base_ref_counted_t base;
  /* Reports on the browser as a whole, so it takes no frame; the three calls below concern one
     frame each, and a page with subframes causes several of them. */
  void(CEF_CALLBACK* on_loading_state_change)(struct _cef_load_handler_t* self, cef_browser_t* browser,
                                              int isLoading, int canGoBack, int canGoForward);
  void(CEF_CALLBACK* on_load_start)(struct _cef_load_handler_t* self, cef_browser_t* browser, cef_frame_t* frame,
                                    cef_transition_type_t transition_type);
  void(CEF_CALLBACK* on_load_end)(struct _cef_load_handler_t* self, cef_browser_t* browser, cef_frame_t* frame,
                                  int httpStatusCode);
  void(CEF_CALLBACK* on_load_error)(struct _cef_load_handler_t* self, cef_browser_t* browser, cef_frame_t* frame,
                                    cef_errorcode_t errorCode, const cef_string_t* errorText,
                                    const cef_string_t* failedUrl);
} cef_load_handler_t; /* 72 bytes */

typedef struct _cef_focus_handler_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_take_focus)(struct _cef_focus_handler_t* self, cef_browser_t* browser, int next);
  /* An answer of 1 refuses the focus, and 0 lets the browser take it. */
  int(CEF_CALLBACK* on_set_focus)(struct _cef_focus_handler_t* self, cef_browser_t* browser,
                                  cef_focus_source_t source);
  void(CEF_CALLBACK* on_got_focus)(struct _cef_focus_handler_t* self, cef_browser_t* browser);
} cef_focus_handler_t; /* 64 bytes */

typedef struct _cef_keyboard_handler_t {
  cef_base_ref_counted_t base;
  /* Runs before the page sees the key. Answering 1 consumes the event; setting
     *is_keyboard_shortcut to 1 and answering 0 marks a shortcut that is to come back through
     on_key_event. */
  int(CEF_CALLBACK* on_pre_key_event)(struct _cef_keyboard_handler_t* self, cef_browser_t* browser,
                                      const cef_key_event_t* event, cef_event_handle_t os_event,
                                      int* is_keyboard_shortcut);
  /* Runs after the page has left the key unhandled; 1 says the program dealt with it. */
  int(CEF_CALLBACK* on_key_event)(struct _cef_keyboard_handler_t* self, cef_browser_t* browser,
                                  const cef_key_event_t* event, cef_event_handle_t os_event);
} cef_keyboard_handler_t; /* 56 bytes */

typedef struct _cef_display_handler_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_address_change)(struct _cef_display_handler_t* self, cef_browser_t* browser,
                                        cef_frame_t* frame, const cef_string_t* url);
  void(CEF_CALLBACK* on_title_change)(struct _cef_display_handler_t* self, cef_browser_t* browser,
                                      const cef_string_t* title);
  void(CEF_CALLBACK* on_favicon_urlchange)(struct _cef_display_handler_t* self, cef_browser_t* browser,
                                           cef_string_list_t icon_urls);
  void(CEF_CALLBACK* on_fullscreen_mode_change)(struct _cef_display_handler_t* self, cef_browser_t* browser,
                                                int fullscreen);
  /* The handler may replace *text (it then owns the old record's contents). */
  int(CEF_CALLBACK* on_tooltip)(struct _cef_display_handler_t* self, cef_browser_t* browser, cef_string_t* text);
  void(CEF_CALLBACK* on_status_message)(struct _cef_display_handler_t* self, cef_browser_t* browser,
                                        const cef_string_t* value);
  /* An answer of 1 keeps the message out of the runtime's own console output. */
  int(CEF_CALLBACK* on_console_message)(struct _cef_display_handler_t* self, cef_browser_t* browser,
                                        uint32_t level, const cef_string_t* message, const cef_string_t* source,
                                        int line);
  int(CEF_CALLBACK* on_auto_resize)(struct _cef_display_handler_t* self, cef_browser_t* browser,
                                    const cef_size_t* new_size);
  void(CEF_CALLBACK* on_loading_progress_change)(struct _cef_display_handler_t* self, cef_browser_t* browser,
                                                 double progress);
  /* Answer 1 when the program has set the cursor itself, 0 for the default handling.
     custom_cursor_info has meaning when type is the custom cursor. */
  int(CEF_CALLBACK* on_cursor_change)(struct _cef_display_handler_t* self, cef_browser_t* browser,
                                      cef_cursor_handle_t cursor, cef_cursor_type_t type,
                                      const cef_cursor_info_t* custom_cursor_info);
} cef_display_handler_t; /* 120 bytes */

/* on_before_popup: *client and *extra_info follow the by-reference rule of cef_base.h. */
typedef struct _cef_life_span_handler_t {
  cef_base_ref_counted_t base;
  /* Answering 1 cancels the popup. With 0 it goes ahead using what the handler left in windowInfo,
     *client, settings, *extra_info and *no_javascript_access, so changes must be made before
     returning. */
  int(CEF_CALLBACK* on_before_popup)(struct _cef_life_span_handler_t* self, cef_browser_t* browser,
                                     cef_frame_t* frame, const cef_string_t* target_url,
                                     const cef_string_t* target_frame_name,
                                     cef_window_open_disposition_t target_disposition, int user_gesture,
                                     const cef_popup_features_t* popupFeatures, cef_window_info_t* windowInfo,
                                     cef_client_t** client, cef_browser_settings_t* settings,
                                     cef_dictionary_value_t** extra_info, int* no_javascript_access);
  void(CEF_CALLBACK* on_after_created)(struct _cef_life_span_handler_t* self, cef_browser_t* browser);
  /* Answering 0 lets the runtime go on with its normal close; after 1 the program must finish the
     close itself. */
  int(CEF_CALLBACK* do_close)(struct _cef_life_span_handler_t* self, cef_browser_t* browser);
  /* The last life span call for this browser: references the program still holds to it must be
     released here. */
  void(CEF_CALLBACK* on_before_close)(struct _cef_life_span_handler_t* self, cef_browser_t* browser);
} cef_life_span_handler_t; /* 72 bytes */

#endif
