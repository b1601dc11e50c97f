/* The layouts the binding relies on, checked by a C compiler as the binding's C side
 * sees them. */
#include <assert.h>
#include <stddef.h>

#include "platform/runtimes/chromium/capi/cef_capi.h"

/* Sizes and offsets here hold for 8-byte pointers; a 32-bit build would fail on this first check.
   Forty bytes are one 8-byte size field and four function pointers: 8 + 4 * 8. The counted
   structures below start with this base, so their first own member lies at 40, and one with n
   function pointers takes 40 + n * 8 bytes. */
static_assert(sizeof(cef_base_ref_counted_t) == 40, "counted base");
/* A pointer, a length and a destructor pointer, 8 bytes each. The record is embedded by value in
   the settings and the cookie below, so each text there moves the next member on by 24. */
static_assert(sizeof(cef_string_t) == 24, "string record");
/* Eight 4-byte integers. The cookie embeds three of these records, and their 32 bytes show in its
   offsets. */
static_assert(sizeof(cef_time_t) == 32, "time record");
/* Only the total is checked here. That catches a member added, dropped or resized beyond what
   padding absorbs, but not two members of equal size that changed places. */
static_assert(sizeof(cef_settings_t) == 440, "settings");
static_assert(sizeof(cef_window_info_t) == 96, "window information");
static_assert(sizeof(cef_browser_settings_t) == 288, "browser settings");
/* Each member after the leading size is checked by offset as well, so a swap of two texts or two
   flags is also caught. The last flag ends at 88 + 4 = 92, and 4 bytes of padding bring the total
   to 96, a multiple of the 8-byte alignment. */
static_assert(sizeof(cef_request_context_settings_t) == 96, "request-context settings");
/* The structure's own size field fills the first 8 bytes, and the text runs from 8 to 32. */
static_assert(offsetof(cef_request_context_settings_t, cache_path) == 8, "cache_path");
static_assert(offsetof(cef_request_context_settings_t, persist_session_cookies) == 32, "persist_session_cookies");
/* The two flags are 4-byte integers that share one 8-byte slot, 32 to 40, so the next text follows
   without padding. */
static_assert(offsetof(cef_request_context_settings_t, persist_user_preferences) == 36, "persist_user_preferences");
static_assert(offsetof(cef_request_context_settings_t, accept_language_list) == 40, "accept_language_list");
static_assert(offsetof(cef_request_context_settings_t, cookieable_schemes_list) == 64, "cookieable_schemes_list");
static_assert(offsetof(cef_request_context_settings_t, cookieable_schemes_exclude_defaults) == 88, "exclude");
/* The cookie has no leading size field: its first text starts at 0, which puts value at 24. The
   last member ends at 208 + 4 = 212, and padding to the 8-byte alignment makes 216. */
static_assert(sizeof(cef_cookie_t) == 216, "cookie");
static_assert(offsetof(cef_cookie_t, value) == 24, "cookie value");
static_assert(offsetof(cef_cookie_t, domain) == 48, "cookie domain");
static_assert(offsetof(cef_cookie_t, path) == 72, "cookie path");
/* Three texts from 24 on end here: 24 + 3 * 24 = 96. This flag and the next are 4 bytes each, so
   the first time record starts at 104. */
static_assert(offsetof(cef_cookie_t, secure) == 96, "cookie secure");
static_assert(offsetof(cef_cookie_t, httponly) == 100, "cookie httponly");
static_assert(offsetof(cef_cookie_t, creation) == 104, "cookie creation");
static_assert(offsetof(cef_cookie_t, last_access) == 136, "cookie last_access");
static_assert(offsetof(cef_cookie_t, has_expires) == 168, "cookie has_expires");
/* A time record is made of 4-byte integers and needs only 4-byte alignment, so it follows the flag
   at 168 + 4 = 172 with no gap. Any 8-byte member in it would push it to 176 and move the two
   after it. */
static_assert(offsetof(cef_cookie_t, expires) == 172, "cookie expires");
/* The expiry time ends here: 172 + 32 = 204. */
static_assert(offsetof(cef_cookie_t, same_site) == 204, "cookie same_site");
static_assert(offsetof(cef_cookie_t, priority) == 208, "cookie priority");
static_assert(sizeof(cef_popup_features_t) == 48, "popup features");
/* A structure's size is a multiple of its strictest alignment. As 28 is not a multiple of 8, no
   pointer or other 8-byte aligned member can be in this record; the same goes for the 20 bytes of
   the draggable region. */
static_assert(sizeof(cef_key_event_t) == 28, "key event");
static_assert(sizeof(cef_cursor_info_t) == 32, "cursor information");
static_assert(sizeof(cef_composition_underline_t) == 24, "composition underline");
static_assert(sizeof(cef_screen_info_t) == 48, "screen information");
static_assert(sizeof(cef_draggable_region_t) == 20, "draggable region");
static_assert(sizeof(cef_size_t) == 8, "size");
/* Back to counted structures: 104 = 40 + 8 * 8, so eight function pointers follow the base. By the
   same sum the binary value has seven, the client eighteen and the task one. */
static_assert(sizeof(cef_post_data_element_t) == 104, "post data element");
static_assert(sizeof(cef_binary_value_t) == 96, "binary value");
static_assert(sizeof(cef_client_t) == 184, "client");
static_assert(sizeof(cef_task_t) == 48, "task");

/* A call through one of these structures finds its function by offset alone. Two pointers that
   changed places would leave the size as it was and call the wrong function, so the request's
   members are checked one by one, in steps of 8 from 40 to 208, which makes 22 slots. */
static_assert(offsetof(cef_request_t, is_read_only) == 40, "request");
static_assert(offsetof(cef_request_t, get_url) == 48, "request");
static_assert(offsetof(cef_request_t, set_url) == 56, "request");
static_assert(offsetof(cef_request_t, get_method) == 64, "request");
static_assert(offsetof(cef_request_t, set_method) == 72, "request");
/* The getter-setter pairing breaks here: the setter comes first, and two separate getters follow
   it at 88 and 96. */
static_assert(offsetof(cef_request_t, set_referrer) == 80, "request");
static_assert(offsetof(cef_request_t, get_referrer_url) == 88, "request");
static_assert(offsetof(cef_request_t, get_referrer_policy) == 96, "request");
static_assert(offsetof(cef_request_t, get_post_data) == 104, "request");
static_assert(offsetof(cef_request_t, set_post_data) == 112, "request");
static_assert(offsetof(cef_request_t, get_header_map) == 120, "request");
static_assert(offsetof(cef_request_t, set_header_map) == 128, "request");
static_assert(offsetof(cef_request_t, get_header_by_name) == 136, "request");
static_assert(offsetof(cef_request_t, set_header_by_name) == 144, "request");
static_assert(offsetof(cef_request_t, set) == 152, "request");
static_assert(offsetof(cef_request_t, get_flags) == 160, "request");
static_assert(offsetof(cef_request_t, set_flags) == 168, "request");
static_assert(offsetof(cef_request_t, get_first_party_for_cookies) == 176, "request");
static_assert(offsetof(cef_request_t, set_first_party_for_cookies) == 184, "request");
static_assert(offsetof(cef_request_t, get_resource_type) == 192, "request");
static_assert(offsetof(cef_request_t, get_transition_type) == 200, "request");
/* This is the last slot checked, and the total size is not, so a member added after it would pass
   unnoticed by these lines. */
static_assert(offsetof(cef_request_t, get_identifier) == 208, "request");

/* Seventeen slots, from 40 to 168, checked singly for the same reason as the request's. */
static_assert(offsetof(cef_response_t, is_read_only) == 40, "response");
static_assert(offsetof(cef_response_t, get_error) == 48, "response");
static_assert(offsetof(cef_response_t, set_error) == 56, "response");
static_assert(offsetof(cef_response_t, get_status) == 64, "response");
static_assert(offsetof(cef_response_t, set_status) == 72, "response");
static_assert(offsetof(cef_response_t, get_status_text) == 80, "response");
static_assert(offsetof(cef_response_t, set_status_text) == 88, "response");
static_assert(offsetof(cef_response_t, get_mime_type) == 96, "response");
static_assert(offsetof(cef_response_t, set_mime_type) == 104, "response");
static_assert(offsetof(cef_response_t, get_charset) == 112, "response");
static_assert(offsetof(cef_response_t, set_charset) == 120, "response");
/* The order differs from the request: here the by-name pair comes before the header-map pair,
   while the request has the map at 120 and the by-name getter at 136. Code written for one cannot
   be carried over to the other by position. */
static_assert(offsetof(cef_response_t, get_header_by_name) == 128, "response");
static_assert(offsetof(cef_response_t, set_header_by_name) == 136, "response");
static_assert(offsetof(cef_response_t, get_header_map) == 144, "response");
static_assert(offsetof(cef_response_t, set_header_map) == 152, "response");
static_assert(offsetof(cef_response_t, get_url) == 160, "response");
static_assert(offsetof(cef_response_t, set_url) == 168, "response");

/* Seven slots, from 40 to 88. The remover of a single element at 72 and the remover of them all at
   88 have the adder between them. */
static_assert(offsetof(cef_post_data_t, is_read_only) == 40, "post data");
static_assert(offsetof(cef_post_data_t, has_excluded_elements) == 48, "post data");
static_assert(offsetof(cef_post_data_t, get_element_count) == 56, "post data");
static_assert(offsetof(cef_post_data_t, get_elements) == 64, "post data");
static_assert(offsetof(cef_post_data_t, remove_element) == 72, "post data");
static_assert(offsetof(cef_post_data_t, add_element) == 80, "post data");
static_assert(offsetof(cef_post_data_t, remove_elements) == 88, "post data");

/* Ten callback structures of one shape start here: the counted base and one function pointer, 40 +
   8 = 48. Equal sizes cannot tell them apart, so passing one for another is not something these
   checks would notice. */
static_assert(sizeof(cef_completion_callback_t) == 48, "completion callback");
static_assert(sizeof(cef_string_visitor_t) == 48, "string visitor");
static_assert(sizeof(cef_pdf_print_callback_t) == 48, "PDF print callback");
static_assert(sizeof(cef_run_file_dialog_callback_t) == 48, "run file dialog callback");
static_assert(sizeof(cef_cookie_visitor_t) == 48, "cookie visitor");
static_assert(sizeof(cef_set_cookie_callback_t) == 48, "set cookie callback");
static_assert(sizeof(cef_delete_cookies_callback_t) == 48, "delete cookies callback");
static_assert(sizeof(cef_navigation_entry_visitor_t) == 48, "navigation entry visitor");
static_assert(sizeof(cef_media_route_create_callback_t) == 48, "media route create callback");
static_assert(sizeof(cef_resolve_callback_t) == 48, "resolve callback");
/* Five members after the base: 40 + 5 * 8 = 80. The offsets below name each of the five, so for
   this structure both the order and the end are fixed. */
static_assert(sizeof(cef_cookie_manager_t) == 80, "cookie manager");
static_assert(offsetof(cef_cookie_manager_t, visit_all_cookies) == 40, "cookie manager");
static_assert(offsetof(cef_cookie_manager_t, visit_url_cookies) == 48, "cookie manager");
static_assert(offsetof(cef_cookie_manager_t, set_cookie) == 56, "cookie manager");
static_assert(offsetof(cef_cookie_manager_t, delete_cookies) == 64, "cookie manager");
static_assert(offsetof(cef_cookie_manager_t, flush_store) == 72, "cookie manager");
static_assert(sizeof(cef_find_handler_t) == 48, "find handler");
static_assert(sizeof(cef_command_handler_t) == 48, "command handler");
/* Handlers are structures the client fills in and the library calls through, so a missing slot
   would make the library read past the end. The sizes give the slot counts: five here, four for
   the frame handler, two for drag, six for print, one for dialog and five for write. */
static_assert(sizeof(cef_audio_handler_t) == 80, "audio handler");
/* Plain data with no counted base: 12 bytes leave no room for one. */
static_assert(sizeof(cef_audio_parameters_t) == 12, "audio parameters");
static_assert(sizeof(cef_frame_handler_t) == 72, "frame handler");
static_assert(sizeof(cef_drag_handler_t) == 56, "drag handler");
static_assert(sizeof(cef_print_handler_t) == 88, "print handler");
static_assert(sizeof(cef_dialog_handler_t) == 48, "dialog handler");
static_assert(sizeof(cef_write_handler_t) == 80, "write handler");

/* The frame is sampled, not listed in full. A member added or dropped before a sample moves that
   sample by 8, but two unnamed neighbours between samples could change places unseen. As an
   example, 112 is slot (112 - 40) / 8 = 9, counted from 0. */
static_assert(offsetof(cef_frame_t, is_valid) == 40, "frame");
static_assert(offsetof(cef_frame_t, get_source) == 112, "frame");
static_assert(offsetof(cef_frame_t, load_request) == 128, "frame");
static_assert(offsetof(cef_frame_t, execute_java_script) == 144, "frame");
static_assert(offsetof(cef_frame_t, get_identifier) == 176, "frame");
static_assert(offsetof(cef_frame_t, get_parent) == 184, "frame");
static_assert(offsetof(cef_frame_t, get_browser) == 200, "frame");
static_assert(offsetof(cef_frame_t, visit_dom) == 216, "frame");
static_assert(offsetof(cef_frame_t, send_process_message) == 232, "frame");
/* Written as base plus count, so the number of members can be compared with the header directly:
   40 + 21 * 8 = 208. */
static_assert(sizeof(cef_browser_t) == 40 + 21 * 8, "browser");
/* Slot 7 counted from 0: 40 + 7 * 8 = 96. */
static_assert(offsetof(cef_browser_host_t, get_client) == 96, "browser host");
static_assert(sizeof(cef_browser_host_t) == 40 + 59 * 8, "browser host");

/* Slot counts by the same sum: four for load, three for focus, two for keyboard, ten for display
   and four for life span. */
static_assert(sizeof(cef_load_handler_t) == 72, "load handler");
static_assert(sizeof(cef_focus_handler_t) == 64, "focus handler");
static_assert(sizeof(cef_keyboard_handler_t) == 56, "keyboard handler");
static_assert(sizeof(cef_display_handler_t) == 120, "display handler");
static_assert(sizeof(cef_life_span_handler_t) == 72, "life-span handler");

/* Twenty members give 200 bytes; the download item's seventeen give 176 and the menu model's
   fifty-six give 488. */
static_assert(sizeof(cef_context_menu_params_t) == 40 + 20 * 8, "context-menu parameters");
static_assert(sizeof(cef_context_menu_handler_t) == 72, "context-menu handler");
static_assert(sizeof(cef_download_item_t) == 40 + 17 * 8, "download item");
static_assert(sizeof(cef_download_handler_t) == 64, "download handler");
static_assert(sizeof(cef_jsdialog_handler_t) == 72, "script-dialog handler");
static_assert(sizeof(cef_menu_model_t) == 40 + 56 * 8, "menu model");

/* The application has five slots, the browser-process handler four, the render-process handler
   nine and the resource-bundle handler three. */
static_assert(sizeof(cef_app_t) == 80, "application");
static_assert(sizeof(cef_browser_process_handler_t) == 72, "browser-process handler");
static_assert(sizeof(cef_render_process_handler_t) == 112, "render-process handler");
static_assert(sizeof(cef_resource_bundle_handler_t) == 64, "resource-bundle handler");

static_assert(sizeof(cef_request_handler_t) == 120, "request handler");
static_assert(sizeof(cef_sslinfo_t) == 56, "SSL information");

static_assert(sizeof(cef_resource_request_handler_t) == 104, "resource-request handler");
/* Slot 5 counted from 0. With the size of 104 above, exactly two members follow it, at 88 and 96. */
static_assert(offsetof(cef_resource_request_handler_t, get_resource_response_filter) == 80, "resource-request");
static_assert(sizeof(cef_cookie_access_filter_t) == 56, "cookie access filter");
static_assert(sizeof(cef_response_filter_t) == 56, "response filter");
/* Only one member of the resource handler is checked: slot 6 from 0. A change in the number of
   members before it shows, one after it does not. */
static_assert(offsetof(cef_resource_handler_t, cancel) == 88, "resource handler");
static_assert(offsetof(cef_task_runner_t, post_delayed_task) == 72, "task runner");
static_assert(sizeof(cef_download_image_callback_t) == 48, "download-image callback");

static_assert(sizeof(cef_request_context_handler_t) == 56, "request-context handler");
/* The second and last of the two slots: 48 + 8 is the size of 56. */
static_assert(offsetof(cef_request_context_handler_t, get_resource_request_handler) == 48, "request-context handler");
static_assert(sizeof(cef_request_context_t) == 40 + 23 * 8, "request context");

/* Slot 2 from 0, and cancel below is slot 6; the members between the two are held only by their
   number. */
static_assert(offsetof(cef_urlrequest_t, get_request_status) == 56, "URL request");
static_assert(offsetof(cef_urlrequest_t, cancel) == 88, "URL request");
static_assert(sizeof(cef_urlrequest_client_t) == 80, "URL-request client");
static_assert(sizeof(cef_render_handler_t) == 160, "render handler");

static_assert(sizeof(cef_extension_handler_t) == 104, "extension handler");
static_assert(sizeof(cef_get_extension_resource_callback_t) == 56, "extension resource callback");

/* Late members make good samples, since a slot gained or lost before them shows: this one is slot
   22 from 0, the bounds below slot 25. */
static_assert(offsetof(cef_domnode_t, get_element_attributes) == 216, "DOM node");
static_assert(offsetof(cef_domnode_t, get_element_bounds) == 240, "DOM node");
static_assert(offsetof(cef_domdocument_t, get_complete_url) == 144, "DOM document");
static_assert(sizeof(cef_domvisitor_t) == 48, "DOM visitor");

/* 416 = 40 + 47 * 8, so 47 members follow the base. */
static_assert(sizeof(cef_v8value_t) == 416, "V8 value");
static_assert(offsetof(cef_v8context_t, eval) == 104, "V8 context");
static_assert(offsetof(cef_v8exception_t, get_end_column) == 96, "V8 exception");
static_assert(sizeof(cef_v8handler_t) == 48, "V8 handler");
static_assert(sizeof(cef_v8accessor_t) == 56, "V8 accessor");
static_assert(sizeof(cef_v8interceptor_t) == 72, "V8 interceptor");
static_assert(sizeof(cef_v8array_buffer_release_callback_t) == 48, "array-buffer release callback");

static_assert(sizeof(cef_media_observer_t) == 72, "media observer");
static_assert(sizeof(cef_dev_tools_message_observer_t) == 80, "DevTools message observer");
static_assert(sizeof(cef_media_sink_device_info_callback_t) == 48, "sink device-info callback");
/* Just the counted base, with no member of its own: a holder can only count references on it. */
static_assert(sizeof(cef_registration_t) == 40, "registration");

static_assert(sizeof(cef_view_delegate_t) == 120, "view delegate");
/* Forty bytes more than the view delegate's 120, which is room for five more function pointers. */
static_assert(sizeof(cef_browser_view_delegate_t) == 160, "browser-view delegate");
static_assert(sizeof(cef_button_delegate_t) == 120, "button delegate");
static_assert(sizeof(cef_menu_button_delegate_t) == 120, "menu-button delegate");
static_assert(sizeof(cef_panel_delegate_t) == 120, "panel delegate");
static_assert(sizeof(cef_textfield_delegate_t) == 120, "text-field delegate");
static_assert(sizeof(cef_window_delegate_t) == 120, "window delegate");

/* The Views objects: each kind's members follow the whole structure it extends. */
static_assert(offsetof(cef_view_t, as_browser_view) == 40, "view");
/* Five pointers come first, at 40 to 72, so this is the sixth member. */
static_assert(offsetof(cef_view_t, get_type_string) == 80, "view type string");
static_assert(offsetof(cef_view_t, get_delegate) == 120, "view delegate member");
static_assert(offsetof(cef_view_t, set_bounds) == 184, "view bounds");
static_assert(offsetof(cef_view_t, get_preferred_size) == 256, "view preferred size");
static_assert(offsetof(cef_view_t, set_visible) == 304, "view visible");
static_assert(offsetof(cef_view_t, convert_point_from_view) == 432, "view last member");
/* 40 + 50 * 8 = 440. This total is where the members of browser view, button, panel, scroll view
   and text field begin, so one pointer added to the view moves them all by 8 and the checks below
   fail with it. */
static_assert(sizeof(cef_view_t) == 440, "view: 50 members");
static_assert(offsetof(cef_browser_view_t, get_browser) == 440, "browser view");
static_assert(sizeof(cef_browser_view_t) == 464, "browser view: 3 members");
static_assert(offsetof(cef_button_t, as_label_button) == 440, "button");
static_assert(sizeof(cef_button_t) == 488, "button: 6 members");
/* The button chain adds up level by level: view 440, button + 6 * 8 = 488, label button + 11 * 8 =
   576, menu button + 2 * 8 = 592. When several of these fail together, look first at the lowest
   level that changed. */
static_assert(offsetof(cef_label_button_t, as_menu_button) == 488, "label button");
static_assert(offsetof(cef_label_button_t, set_maximum_size) == 568, "label button last member");
static_assert(sizeof(cef_label_button_t) == 576, "label button: 11 members");
static_assert(offsetof(cef_menu_button_t, show_menu) == 576, "menu button");
static_assert(sizeof(cef_menu_button_t) == 592, "menu button: 2 members");
static_assert(offsetof(cef_panel_t, as_window) == 440, "panel");
static_assert(offsetof(cef_panel_t, get_child_view_at) == 528, "panel last member");
static_assert(sizeof(cef_panel_t) == 536, "panel: 12 members");
/* The window builds on the panel, not directly on the view, so its members start at the panel's
   536. Its own 37 then end at 536 + 37 * 8 = 832. */
static_assert(offsetof(cef_window_t, show) == 536, "window");
static_assert(offsetof(cef_window_t, add_overlay_view) == 728, "window overlay");
static_assert(offsetof(cef_window_t, get_window_handle) == 776, "window handle");
static_assert(offsetof(cef_window_t, remove_all_accelerators) == 824, "window last member");
static_assert(sizeof(cef_window_t) == 832, "window: 37 members");
static_assert(offsetof(cef_scroll_view_t, set_content_view) == 440, "scroll view");
static_assert(sizeof(cef_scroll_view_t) == 496, "scroll view: 7 members");
static_assert(offsetof(cef_textfield_t, set_password_input) == 440, "text field");
static_assert(offsetof(cef_textfield_t, get_cursor_position) == 552, "text field cursor");
/* Last of 31: 440 + 30 * 8 = 680, and one more pointer gives the total of 688. */
static_assert(offsetof(cef_textfield_t, set_accessible_name) == 680, "text field last member");
static_assert(sizeof(cef_textfield_t) == 688, "text field: 31 members");
static_assert(sizeof(cef_layout_t) == 64, "layout: 3 members");
/* Layouts are a separate family that starts from the counted base: 40 + 3 * 8 = 64, and the box
   layout's two members follow there. */
static_assert(offsetof(cef_box_layout_t, set_flex_for_view) == 64, "box layout");
static_assert(sizeof(cef_box_layout_t) == 80, "box layout: 2 members");
static_assert(sizeof(cef_fill_layout_t) == 64, "fill layout: none of its own");
static_assert(offsetof(cef_display_t, get_id) == 40, "display");
static_assert(sizeof(cef_display_t) == 96, "display: 7 members");
/* The overlay controller's members start at 40, not at 440: it is not built on the view structure.
   This one is the third. */
static_assert(offsetof(cef_overlay_controller_t, get_contents_view) == 56, "overlay contents view");
static_assert(sizeof(cef_overlay_controller_t) == 192, "overlay controller: 19 members");

static_assert(offsetof(cef_image_t, is_empty) == 40, "image");
/* Slot 12 counted from 0: 40 + 12 * 8 = 136. */
static_assert(offsetof(cef_image_t, get_as_jpeg) == 136, "image");

/* Called by the C++ side, so that the checks of this unit are linked in and seen. */
int cef_layout_checked(void) { return 1; }
