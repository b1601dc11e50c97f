/* The browser, its host and its frames, implemented by the runtime. The engine items
 * fill them in; the layout is fixed here. */
#ifndef QUILL_CEF_BROWSER_H
#define QUILL_CEF_BROWSER_H

#include "platform/runtimes/chromium/capi/cef_callbacks.h"
#include "platform/runtimes/chromium/capi/cef_client.h"
#include "platform/runtimes/chromium/capi/cef_drag_data.h"
#include "platform/runtimes/chromium/capi/cef_process_message.h"
#include "platform/runtimes/chromium/capi/cef_request.h"

struct _cef_browser_host_t;
struct _cef_domvisitor_t;
struct _cef_v8context_t;
struct _cef_urlrequest_t;
struct _cef_urlrequest_client_t;
struct _cef_request_context_t;
struct _cef_dev_tools_message_observer_t;
struct _cef_registration_t;
struct _cef_extension_t;
struct _cef_download_image_callback_t;

/* Our decisions: mouse buttons, the accessibility state is a cef_state_t. */
typedef enum { MBT_LEFT = 0, MBT_MIDDLE, MBT_RIGHT } cef_mouse_button_type_t;

typedef struct _cef_frame_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_valid)(struct _cef_frame_t* self);
  void(CEF_CALLBACK* undo)(struct _cef_frame_t* self);
  void(CEF_CALLBACK* redo)(struct _cef_frame_t* self);
  void(CEF_CALLBACK* cut)(struct _cef_frame_t* self);
  void(CEF_CALLBACK* copy)(struct _cef_frame_t* self);
  void(CEF_CALLBACK* paste)(struct _cef_frame_t* self);
  void(CEF_CALLBACK* del)(struct _cef_frame_t* self);
  void(CEF_CALLBACK* select_all)(struct _cef_frame_t* self);
  void(CEF_CALLBACK* view_source)(struct _cef_frame_t* self);
  void(CEF_CALLBACK* get_source)(struct _cef_frame_t* self, cef_string_visitor_t* visitor);
  void(CEF_CALLBACK* get_text)(struct _cef_frame_t* self, cef_string_visitor_t* visitor);
  void(CEF_CALLBACK* load_request)(struct _cef_frame_t* self, cef_request_t* request);
  void(CEF_CALLBACK* load_url)(struct _cef_frame_t* self, const cef_string_t* url);
  void(CEF_CALLBACK* execute_java_script)(struct _cef_frame_t* self, const cef_string_t* code,
                                          const cef_string_t* script_url, int start_line);
  int(CEF_CALLBACK* is_main)(struct _cef_frame_t* self);
  int(CEF_CALLBACK* is_focused)(struct _cef_frame_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_name)(struct _cef_frame_t* self);
  int64_t(CEF_CALLBACK* get_identifier)(struct _cef_frame_t* self);
  struct _cef_frame_t*(CEF_CALLBACK* get_parent)(struct _cef_frame_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_url)(struct _cef_frame_t* self);
  struct _cef_browser_t*(CEF_CALLBACK* get_browser)(struct _cef_frame_t* self);
  struct _cef_v8context_t*(CEF_CALLBACK* get_v8context)(struct _cef_frame_t* self);
  void(CEF_CALLBACK* visit_dom)(struct _cef_frame_t* self, struct _cef_domvisitor_t* visitor);
  struct _cef_urlrequest_t*(CEF_CALLBACK* create_urlrequest)(struct _cef_frame_t* self, cef_request_t* request,
                                                             struct _cef_urlrequest_client_t* client);
  void(CEF_CALLBACK* send_process_message)(struct _cef_frame_t* self, cef_process_id_t target_process,
                                           cef_process_message_t* message);
} cef_frame_t; /* members at 40 ... 232 */

typedef struct _cef_browser_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_valid)(struct _cef_browser_t* self);
  struct _cef_browser_host_t*(CEF_CALLBACK* get_host)(struct _cef_browser_t* self);
  int(CEF_CALLBACK* can_go_back)(struct _cef_browser_t* self);
  void(CEF_CALLBACK* go_back)(struct _cef_browser_t* self);
  int(CEF_CALLBACK* can_go_forward)(struct _cef_browser_t* self);
  void(CEF_CALLBACK* go_forward)(struct _cef_browser_t* self);
  int(CEF_CALLBACK* is_loading)(struct _cef_browser_t* self);
  void(CEF_CALLBACK* reload)(struct _cef_browser_t* self);
  void(CEF_CALLBACK* reload_ignore_cache)(struct _cef_browser_t* self);
  void(CEF_CALLBACK* stop_load)(struct _cef_browser_t* self);
  int(CEF_CALLBACK* get_identifier)(struct _cef_browser_t* self);
  int(CEF_CALLBACK* is_same)(struct _cef_browser_t* self, struct _cef_browser_t* that);
  int(CEF_CALLBACK* is_popup)(struct _cef_browser_t* self);
  int(CEF_CALLBACK* has_document)(struct _cef_browser_t* self);
  cef_frame_t*(CEF_CALLBACK* get_main_frame)(struct _cef_browser_t* self);
  cef_frame_t*(CEF_CALLBACK* get_focused_frame)(struct _cef_browser_t* self);
  cef_frame_t*(CEF_CALLBACK* get_frame_byident)(struct _cef_browser_t* self, int64_t identifier);
  cef_frame_t*(CEF_CALLBACK* get_frame)(struct _cef_browser_t* self, const cef_string_t* name);
  size_t(CEF_CALLBACK* get_frame_count)(struct _cef_browser_t* self);
  /* Writes up to *identifiersCount identifiers and sets it to the number written. */
  void(CEF_CALLBACK* get_frame_identifiers)(struct _cef_browser_t* self, size_t* identifiersCount,
                                            int64_t* identifiers);
  void(CEF_CALLBACK* get_frame_names)(struct _cef_browser_t* self, cef_string_list_t names);
} cef_browser_t; /* the base and 21 members */

typedef struct _cef_browser_host_t {
  cef_base_ref_counted_t base;
  cef_browser_t*(CEF_CALLBACK* get_browser)(struct _cef_browser_host_t* self);
  void(CEF_CALLBACK* close_browser)(struct _cef_browser_host_t* self, int force_close);
  int(CEF_CALLBACK* try_close_browser)(struct _cef_browser_host_t* self);
  void(CEF_CALLBACK* set_focus)(struct _cef_browser_host_t* self, int focus);
  cef_window_handle_t(CEF_CALLBACK* get_window_handle)(struct _cef_browser_host_t* self);
  cef_window_handle_t(CEF_CALLBACK* get_opener_window_handle)(struct _cef_browser_host_t* self);
  int(CEF_CALLBACK* has_view)(struct _cef_browser_host_t* self);
  cef_client_t*(CEF_CALLBACK* get_client)(struct _cef_browser_host_t* self);
  struct _cef_request_context_t*(CEF_CALLBACK* get_request_context)(struct _cef_browser_host_t* self);
  double(CEF_CALLBACK* get_zoom_level)(struct _cef_browser_host_t* self);
  void(CEF_CALLBACK* set_zoom_level)(struct _cef_browser_host_t* self, double zoomLevel);
  void(CEF_CALLBACK* run_file_dialog)(struct _cef_browser_host_t* self, int mode, const cef_string_t* title,
                                      const cef_string_t* default_file_path, cef_string_list_t accept_filters,
                                      cef_run_file_dialog_callback_t* callback);
  void(CEF_CALLBACK* start_download)(struct _cef_browser_host_t* self, const cef_string_t* url);
  void(CEF_CALLBACK* download_image)(struct _cef_browser_host_t* self, const cef_string_t* image_url,
                                     int is_favicon, uint32_t max_image_size, int bypass_cache,
                                     struct _cef_download_image_callback_t* callback);
  void(CEF_CALLBACK* print)(struct _cef_browser_host_t* self);
  void(CEF_CALLBACK* print_to_pdf)(struct _cef_browser_host_t* self, const cef_string_t* path,
                                   const cef_pdf_print_settings_t* settings, cef_pdf_print_callback_t* callback);
  void(CEF_CALLBACK* find)(struct _cef_browser_host_t* self, const cef_string_t* searchText, int forward,
                           int matchCase, int findNext);
  void(CEF_CALLBACK* stop_finding)(struct _cef_browser_host_t* self, int clearSelection);
  void(CEF_CALLBACK* show_dev_tools)(struct _cef_browser_host_t* self, const cef_window_info_t* windowInfo,
                                     cef_client_t* client, const cef_browser_settings_t* settings,
                                     const cef_point_t* inspect_element_at);
  void(CEF_CALLBACK* close_dev_tools)(struct _cef_browser_host_t* self);
  int(CEF_CALLBACK* has_dev_tools)(struct _cef_browser_host_t* self);
  int(CEF_CALLBACK* send_dev_tools_message)(struct _cef_browser_host_t* self, const void* message,
                                            size_t message_size);
  int(CEF_CALLBACK* execute_dev_tools_method)(struct _cef_browser_host_t* self, int message_id,
                                              const cef_string_t* method, cef_dictionary_value_t* params);
  struct _cef_registration_t*(CEF_CALLBACK* add_dev_tools_message_observer)(
      struct _cef_browser_host_t* self, struct _cef_dev_tools_message_observer_t* observer);
  void(CEF_CALLBACK* get_navigation_entries)(struct _cef_browser_host_t* self,
                                             cef_navigation_entry_visitor_t* visitor, int current_only);
  void(CEF_CALLBACK* replace_misspelling)(struct _cef_browser_host_t* self, const cef_string_t* word);
  void(CEF_CALLBACK* add_word_to_dictionary)(struct _cef_browser_host_t* self, const cef_string_t* word);
  int(CEF_CALLBACK* is_window_rendering_disabled)(struct _cef_browser_host_t* self);
  void(CEF_CALLBACK* was_resized)(struct _cef_browser_host_t* self);
  void(CEF_CALLBACK* was_hidden)(struct _cef_browser_host_t* self, int hidden);
  void(CEF_CALLBACK* notify_screen_info_changed)(struct _cef_browser_host_t* self);
  void(CEF_CALLBACK* invalidate)(struct _cef_browser_host_t* self, cef_paint_element_type_t type);
  void(CEF_CALLBACK* send_external_begin_frame)(struct _cef_browser_host_t* self);
  void(CEF_CALLBACK* send_key_event)(struct _cef_browser_host_t* self, const cef_key_event_t* event);
  void(CEF_CALLBACK* send_mouse_click_event)(struct _cef_browser_host_t* self, const cef_mouse_event_t* event,
                                             cef_mouse_button_type_t type, int mouseUp, int clickCount);
  void(CEF_CALLBACK* send_mouse_move_event)(struct _cef_browser_host_t* self, const cef_mouse_event_t* event,
                                            int mouseLeave);
  void(CEF_CALLBACK* send_mouse_wheel_event)(struct _cef_browser_host_t* self, const cef_mouse_event_t* event,
                                             int deltaX, int deltaY);
  void(CEF_CALLBACK* send_touch_event)(struct _cef_browser_host_t* self, const cef_touch_event_t* event);
  void(CEF_CALLBACK* send_capture_lost_event)(struct _cef_browser_host_t* self);
  void(CEF_CALLBACK* notify_move_or_resize_started)(struct _cef_browser_host_t* self);
  int(CEF_CALLBACK* get_windowless_frame_rate)(struct _cef_browser_host_t* self);
  void(CEF_CALLBACK* set_windowless_frame_rate)(struct _cef_browser_host_t* self, int frame_rate);
  void(CEF_CALLBACK* ime_set_composition)(struct _cef_browser_host_t* self, const cef_string_t* text,
                                          size_t underlinesCount, const cef_composition_underline_t* underlines,
                                          const cef_range_t* replacement_range, const cef_range_t* selection_range);
  void(CEF_CALLBACK* ime_commit_text)(struct _cef_browser_host_t* self, const cef_string_t* text,
                                      const cef_range_t* replacement_range, int relative_cursor_pos);
  void(CEF_CALLBACK* ime_finish_composing_text)(struct _cef_browser_host_t* self, int keep_selection);
  void(CEF_CALLBACK* ime_cancel_composition)(struct _cef_browser_host_t* self);
  void(CEF_CALLBACK* drag_target_drag_enter)(struct _cef_browser_host_t* self, cef_drag_data_t* drag_data,
                                             const cef_mouse_event_t* event, cef_drag_operations_mask_t allowed_ops);
  void(CEF_CALLBACK* drag_target_drag_over)(struct _cef_browser_host_t* self, const cef_mouse_event_t* event,
                                            cef_drag_operations_mask_t allowed_ops);
  void(CEF_CALLBACK* drag_target_drag_leave)(struct _cef_browser_host_t* self);
  void(CEF_CALLBACK* drag_target_drop)(struct _cef_browser_host_t* self, const cef_mouse_event_t* event);
  void(CEF_CALLBACK* drag_source_ended_at)(struct _cef_browser_host_t* self, int x, int y,
                                           cef_drag_operations_mask_t op);
  void(CEF_CALLBACK* drag_source_system_drag_ended)(struct _cef_browser_host_t* self);
  struct _cef_navigation_entry_t*(CEF_CALLBACK* get_visible_navigation_entry)(struct _cef_browser_host_t* self);
  void(CEF_CALLBACK* set_accessibility_state)(struct _cef_browser_host_t* self, cef_state_t accessibility_state);
  void(CEF_CALLBACK* set_auto_resize_enabled)(struct _cef_browser_host_t* self, int enabled,
                                              const cef_size_t* min_size, const cef_size_t* max_size);
  struct _cef_extension_t*(CEF_CALLBACK* get_extension)(struct _cef_browser_host_t* self);
  int(CEF_CALLBACK* is_background_host)(struct _cef_browser_host_t* self);
  void(CEF_CALLBACK* set_audio_muted)(struct _cef_browser_host_t* self, int mute);
  int(CEF_CALLBACK* is_audio_muted)(struct _cef_browser_host_t* self);
} cef_browser_host_t; /* the base and 59 members (get_client, which the binding does not offer, among them) */

#endif
