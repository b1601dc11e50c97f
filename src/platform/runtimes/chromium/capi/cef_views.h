/* The runtime's Views framework: views, buttons, panels, windows, scroll views, text
 * fields and browser views, their layouts, displays and overlay controllers. Each kind
 * begins with the whole structure of the kind it extends; its own members follow in
 * the order the binding calls them. Records go in by address and come back by value;
 * the codes below are 32-bit values the program passes through unchanged. */
#ifndef QUILL_CEF_VIEWS_H
#define QUILL_CEF_VIEWS_H

#include "platform/runtimes/chromium/capi/cef_browser.h"
#include "platform/runtimes/chromium/capi/cef_image.h"
#include "platform/runtimes/chromium/capi/cef_menu_model.h"
#include "platform/runtimes/chromium/capi/cef_records.h"
#include "platform/runtimes/chromium/capi/cef_view_delegates.h"

/* Our decisions: the values of the Views codes. */
typedef enum {
  CEF_BUTTON_STATE_NORMAL = 0,
  CEF_BUTTON_STATE_HOVERED,
  CEF_BUTTON_STATE_PRESSED,
  CEF_BUTTON_STATE_DISABLED
} cef_button_state_t;
typedef enum {
  CEF_HORIZONTAL_ALIGNMENT_LEFT = 0,
  CEF_HORIZONTAL_ALIGNMENT_CENTER,
  CEF_HORIZONTAL_ALIGNMENT_RIGHT
} cef_horizontal_alignment_t;
typedef enum {
  CEF_MENU_ANCHOR_TOPLEFT = 0,
  CEF_MENU_ANCHOR_TOPRIGHT,
  CEF_MENU_ANCHOR_BOTTOMCENTER
} cef_menu_anchor_position_t;
typedef enum {
  CEF_TEXT_STYLE_BOLD = 0,
  CEF_TEXT_STYLE_ITALIC,
  CEF_TEXT_STYLE_STRIKE,
  CEF_TEXT_STYLE_DIAGONAL_STRIKE,
  CEF_TEXT_STYLE_UNDERLINE
} cef_text_style_t;
typedef enum {
  CEF_TFC_CUT = 1,
  CEF_TFC_COPY,
  CEF_TFC_PASTE,
  CEF_TFC_UNDO,
  CEF_TFC_DELETE,
  CEF_TFC_SELECT_ALL
} cef_text_field_commands_t;
typedef enum {
  CEF_DOCKING_MODE_TOP_LEFT = 1,
  CEF_DOCKING_MODE_TOP_RIGHT,
  CEF_DOCKING_MODE_BOTTOM_LEFT,
  CEF_DOCKING_MODE_BOTTOM_RIGHT,
  CEF_DOCKING_MODE_CUSTOM
} cef_docking_mode_t;

/* Our decision: how a box layout places a panel's children. */
typedef enum {
  CEF_AXIS_ALIGNMENT_START = 0,
  CEF_AXIS_ALIGNMENT_CENTER,
  CEF_AXIS_ALIGNMENT_END,
  CEF_AXIS_ALIGNMENT_STRETCH
} cef_axis_alignment_t;
typedef struct _cef_box_layout_settings_t {
  int horizontal; /* children side by side, else one above the other */
  cef_insets_t inside_border_insets;
  int between_child_spacing;
  cef_axis_alignment_t main_axis_alignment;
  cef_axis_alignment_t cross_axis_alignment;
  int minimum_cross_axis_size;
  int default_flex;
} cef_box_layout_settings_t;

struct _cef_browser_view_t;
struct _cef_button_t;
struct _cef_panel_t;
struct _cef_scroll_view_t;
struct _cef_textfield_t;
struct _cef_window_t;
struct _cef_label_button_t;
struct _cef_menu_button_t;
struct _cef_layout_t;
struct _cef_box_layout_t;
struct _cef_fill_layout_t;
struct _cef_display_t;
struct _cef_overlay_controller_t;

typedef struct _cef_view_t {
  cef_base_ref_counted_t base;
  struct _cef_browser_view_t*(CEF_CALLBACK* as_browser_view)(struct _cef_view_t* self);
  struct _cef_button_t*(CEF_CALLBACK* as_button)(struct _cef_view_t* self);
  struct _cef_panel_t*(CEF_CALLBACK* as_panel)(struct _cef_view_t* self);
  struct _cef_scroll_view_t*(CEF_CALLBACK* as_scroll_view)(struct _cef_view_t* self);
  struct _cef_textfield_t*(CEF_CALLBACK* as_textfield)(struct _cef_view_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_type_string)(struct _cef_view_t* self);
  cef_string_userfree_t(CEF_CALLBACK* to_string)(struct _cef_view_t* self, int include_children);
  int(CEF_CALLBACK* is_valid)(struct _cef_view_t* self);
  int(CEF_CALLBACK* is_attached)(struct _cef_view_t* self);
  int(CEF_CALLBACK* is_same)(struct _cef_view_t* self, struct _cef_view_t* that);
  cef_view_delegate_t*(CEF_CALLBACK* get_delegate)(struct _cef_view_t* self);
  struct _cef_window_t*(CEF_CALLBACK* get_window)(struct _cef_view_t* self);
  int(CEF_CALLBACK* get_id)(struct _cef_view_t* self);
  void(CEF_CALLBACK* set_id)(struct _cef_view_t* self, int id);
  int(CEF_CALLBACK* get_group_id)(struct _cef_view_t* self);
  void(CEF_CALLBACK* set_group_id)(struct _cef_view_t* self, int group_id);
  struct _cef_view_t*(CEF_CALLBACK* get_parent_view)(struct _cef_view_t* self);
  struct _cef_view_t*(CEF_CALLBACK* get_view_for_id)(struct _cef_view_t* self, int id);
  void(CEF_CALLBACK* set_bounds)(struct _cef_view_t* self, const cef_rect_t* bounds);
  cef_rect_t(CEF_CALLBACK* get_bounds)(struct _cef_view_t* self);
  cef_rect_t(CEF_CALLBACK* get_bounds_in_screen)(struct _cef_view_t* self);
  void(CEF_CALLBACK* set_size)(struct _cef_view_t* self, const cef_size_t* size);
  cef_size_t(CEF_CALLBACK* get_size)(struct _cef_view_t* self);
  void(CEF_CALLBACK* set_position)(struct _cef_view_t* self, const cef_point_t* position);
  cef_point_t(CEF_CALLBACK* get_position)(struct _cef_view_t* self);
  void(CEF_CALLBACK* set_insets)(struct _cef_view_t* self, const cef_insets_t* insets);
  cef_insets_t(CEF_CALLBACK* get_insets)(struct _cef_view_t* self);
  cef_size_t(CEF_CALLBACK* get_preferred_size)(struct _cef_view_t* self);
  void(CEF_CALLBACK* size_to_preferred_size)(struct _cef_view_t* self);
  cef_size_t(CEF_CALLBACK* get_minimum_size)(struct _cef_view_t* self);
  cef_size_t(CEF_CALLBACK* get_maximum_size)(struct _cef_view_t* self);
  int(CEF_CALLBACK* get_height_for_width)(struct _cef_view_t* self, int width);
  void(CEF_CALLBACK* invalidate_layout)(struct _cef_view_t* self);
  void(CEF_CALLBACK* set_visible)(struct _cef_view_t* self, int visible);
  int(CEF_CALLBACK* is_visible)(struct _cef_view_t* self);
  int(CEF_CALLBACK* is_drawn)(struct _cef_view_t* self);
  void(CEF_CALLBACK* set_enabled)(struct _cef_view_t* self, int enabled);
  int(CEF_CALLBACK* is_enabled)(struct _cef_view_t* self);
  void(CEF_CALLBACK* set_focusable)(struct _cef_view_t* self, int focusable);
  int(CEF_CALLBACK* is_focusable)(struct _cef_view_t* self);
  int(CEF_CALLBACK* is_accessibility_focusable)(struct _cef_view_t* self);
  void(CEF_CALLBACK* request_focus)(struct _cef_view_t* self);
  void(CEF_CALLBACK* set_background_color)(struct _cef_view_t* self, cef_color_t color);
  cef_color_t(CEF_CALLBACK* get_background_color)(struct _cef_view_t* self);
  int(CEF_CALLBACK* convert_point_to_screen)(struct _cef_view_t* self, cef_point_t* point);
  int(CEF_CALLBACK* convert_point_from_screen)(struct _cef_view_t* self, cef_point_t* point);
  int(CEF_CALLBACK* convert_point_to_window)(struct _cef_view_t* self, cef_point_t* point);
  int(CEF_CALLBACK* convert_point_from_window)(struct _cef_view_t* self, cef_point_t* point);
  int(CEF_CALLBACK* convert_point_to_view)(struct _cef_view_t* self, struct _cef_view_t* view, cef_point_t* point);
  int(CEF_CALLBACK* convert_point_from_view)(struct _cef_view_t* self, struct _cef_view_t* view, cef_point_t* point);
} cef_view_t; /* 440 bytes: 50 members */

typedef struct _cef_browser_view_t {
  cef_view_t base;
  cef_browser_t*(CEF_CALLBACK* get_browser)(struct _cef_browser_view_t* self);
  cef_view_t*(CEF_CALLBACK* get_chrome_toolbar)(struct _cef_browser_view_t* self);
  void(CEF_CALLBACK* set_prefer_accelerators)(struct _cef_browser_view_t* self, int prefer_accelerators);
} cef_browser_view_t; /* 464 bytes */

typedef struct _cef_button_t {
  cef_view_t base;
  struct _cef_label_button_t*(CEF_CALLBACK* as_label_button)(struct _cef_button_t* self);
  void(CEF_CALLBACK* set_state)(struct _cef_button_t* self, cef_button_state_t state);
  cef_button_state_t(CEF_CALLBACK* get_state)(struct _cef_button_t* self);
  void(CEF_CALLBACK* set_ink_drop_enabled)(struct _cef_button_t* self, int enabled);
  void(CEF_CALLBACK* set_tooltip_text)(struct _cef_button_t* self, const cef_string_t* tooltip_text);
  void(CEF_CALLBACK* set_accessible_name)(struct _cef_button_t* self, const cef_string_t* name);
} cef_button_t; /* 488 bytes */

typedef struct _cef_label_button_t {
  cef_button_t base;
  struct _cef_menu_button_t*(CEF_CALLBACK* as_menu_button)(struct _cef_label_button_t* self);
  void(CEF_CALLBACK* set_text)(struct _cef_label_button_t* self, const cef_string_t* text);
  cef_string_userfree_t(CEF_CALLBACK* get_text)(struct _cef_label_button_t* self);
  void(CEF_CALLBACK* set_image)(struct _cef_label_button_t* self, cef_button_state_t button_state, cef_image_t* image);
  cef_image_t*(CEF_CALLBACK* get_image)(struct _cef_label_button_t* self, cef_button_state_t button_state);
  void(CEF_CALLBACK* set_text_color)(struct _cef_label_button_t* self, cef_button_state_t for_state, cef_color_t color);
  void(CEF_CALLBACK* set_enabled_text_colors)(struct _cef_label_button_t* self, cef_color_t color);
  void(CEF_CALLBACK* set_font_list)(struct _cef_label_button_t* self, const cef_string_t* font_list);
  void(CEF_CALLBACK* set_horizontal_alignment)(struct _cef_label_button_t* self, cef_horizontal_alignment_t alignment);
  void(CEF_CALLBACK* set_minimum_size)(struct _cef_label_button_t* self, const cef_size_t* size);
  void(CEF_CALLBACK* set_maximum_size)(struct _cef_label_button_t* self, const cef_size_t* size);
} cef_label_button_t; /* 576 bytes */

typedef struct _cef_menu_button_t {
  cef_label_button_t base;
  void(CEF_CALLBACK* show_menu)(struct _cef_menu_button_t* self, cef_menu_model_t* menu_model,
                                const cef_point_t* screen_point, cef_menu_anchor_position_t anchor_position);
  void(CEF_CALLBACK* trigger_menu)(struct _cef_menu_button_t* self);
} cef_menu_button_t; /* 592 bytes */

typedef struct _cef_panel_t {
  cef_view_t base;
  struct _cef_window_t*(CEF_CALLBACK* as_window)(struct _cef_panel_t* self);
  struct _cef_fill_layout_t*(CEF_CALLBACK* set_to_fill_layout)(struct _cef_panel_t* self);
  struct _cef_box_layout_t*(CEF_CALLBACK* set_to_box_layout)(struct _cef_panel_t* self,
                                                             const cef_box_layout_settings_t* settings);
  struct _cef_layout_t*(CEF_CALLBACK* get_layout)(struct _cef_panel_t* self);
  void(CEF_CALLBACK* layout)(struct _cef_panel_t* self);
  void(CEF_CALLBACK* add_child_view)(struct _cef_panel_t* self, cef_view_t* view);
  void(CEF_CALLBACK* add_child_view_at)(struct _cef_panel_t* self, cef_view_t* view, int index);
  void(CEF_CALLBACK* reorder_child_view)(struct _cef_panel_t* self, cef_view_t* view, int index);
  void(CEF_CALLBACK* remove_child_view)(struct _cef_panel_t* self, cef_view_t* view);
  void(CEF_CALLBACK* remove_all_child_views)(struct _cef_panel_t* self);
  size_t(CEF_CALLBACK* get_child_view_count)(struct _cef_panel_t* self);
  cef_view_t*(CEF_CALLBACK* get_child_view_at)(struct _cef_panel_t* self, int index);
} cef_panel_t; /* 536 bytes */

typedef struct _cef_window_t {
  cef_panel_t base;
  void(CEF_CALLBACK* show)(struct _cef_window_t* self);
  void(CEF_CALLBACK* hide)(struct _cef_window_t* self);
  void(CEF_CALLBACK* center_window)(struct _cef_window_t* self, const cef_size_t* size);
  void(CEF_CALLBACK* close)(struct _cef_window_t* self);
  int(CEF_CALLBACK* is_closed)(struct _cef_window_t* self);
  void(CEF_CALLBACK* activate)(struct _cef_window_t* self);
  void(CEF_CALLBACK* deactivate)(struct _cef_window_t* self);
  int(CEF_CALLBACK* is_active)(struct _cef_window_t* self);
  void(CEF_CALLBACK* bring_to_top)(struct _cef_window_t* self);
  void(CEF_CALLBACK* set_always_on_top)(struct _cef_window_t* self, int on_top);
  int(CEF_CALLBACK* is_always_on_top)(struct _cef_window_t* self);
  void(CEF_CALLBACK* maximize)(struct _cef_window_t* self);
  void(CEF_CALLBACK* minimize)(struct _cef_window_t* self);
  void(CEF_CALLBACK* restore)(struct _cef_window_t* self);
  void(CEF_CALLBACK* set_fullscreen)(struct _cef_window_t* self, int fullscreen);
  int(CEF_CALLBACK* is_maximized)(struct _cef_window_t* self);
  int(CEF_CALLBACK* is_minimized)(struct _cef_window_t* self);
  int(CEF_CALLBACK* is_fullscreen)(struct _cef_window_t* self);
  void(CEF_CALLBACK* set_title)(struct _cef_window_t* self, const cef_string_t* title);
  cef_string_userfree_t(CEF_CALLBACK* get_title)(struct _cef_window_t* self);
  void(CEF_CALLBACK* set_window_icon)(struct _cef_window_t* self, cef_image_t* image);
  cef_image_t*(CEF_CALLBACK* get_window_icon)(struct _cef_window_t* self);
  void(CEF_CALLBACK* set_window_app_icon)(struct _cef_window_t* self, cef_image_t* image);
  cef_image_t*(CEF_CALLBACK* get_window_app_icon)(struct _cef_window_t* self);
  struct _cef_overlay_controller_t*(CEF_CALLBACK* add_overlay_view)(struct _cef_window_t* self, cef_view_t* view,
                                                                    cef_docking_mode_t docking_mode);
  void(CEF_CALLBACK* show_menu)(struct _cef_window_t* self, cef_menu_model_t* menu_model,
                                const cef_point_t* screen_point, cef_menu_anchor_position_t anchor_position);
  void(CEF_CALLBACK* cancel_menu)(struct _cef_window_t* self);
  struct _cef_display_t*(CEF_CALLBACK* get_display)(struct _cef_window_t* self);
  cef_rect_t(CEF_CALLBACK* get_client_area_bounds_in_screen)(struct _cef_window_t* self);
  void(CEF_CALLBACK* set_draggable_regions)(struct _cef_window_t* self, size_t regions_count,
                                            const cef_draggable_region_t* regions);
  cef_window_handle_t(CEF_CALLBACK* get_window_handle)(struct _cef_window_t* self);
  void(CEF_CALLBACK* send_key_press)(struct _cef_window_t* self, int key_code, uint32_t event_flags);
  void(CEF_CALLBACK* send_mouse_move)(struct _cef_window_t* self, int screen_x, int screen_y);
  void(CEF_CALLBACK* send_mouse_events)(struct _cef_window_t* self, cef_mouse_button_type_t button, int mouse_down,
                                        int mouse_up);
  void(CEF_CALLBACK* set_accelerator)(struct _cef_window_t* self, int command_id, int key_code, int shift_pressed,
                                      int ctrl_pressed, int alt_pressed);
  void(CEF_CALLBACK* remove_accelerator)(struct _cef_window_t* self, int command_id);
  void(CEF_CALLBACK* remove_all_accelerators)(struct _cef_window_t* self);
} cef_window_t; /* 832 bytes */

typedef struct _cef_scroll_view_t {
  cef_view_t base;
  void(CEF_CALLBACK* set_content_view)(struct _cef_scroll_view_t* self, cef_view_t* view);
  cef_view_t*(CEF_CALLBACK* get_content_view)(struct _cef_scroll_view_t* self);
  cef_rect_t(CEF_CALLBACK* get_visible_content_rect)(struct _cef_scroll_view_t* self);
  int(CEF_CALLBACK* has_horizontal_scrollbar)(struct _cef_scroll_view_t* self);
  int(CEF_CALLBACK* get_horizontal_scrollbar_height)(struct _cef_scroll_view_t* self);
  int(CEF_CALLBACK* has_vertical_scrollbar)(struct _cef_scroll_view_t* self);
  int(CEF_CALLBACK* get_vertical_scrollbar_width)(struct _cef_scroll_view_t* self);
} cef_scroll_view_t; /* 496 bytes */

typedef struct _cef_textfield_t {
  cef_view_t base;
  void(CEF_CALLBACK* set_password_input)(struct _cef_textfield_t* self, int password_input);
  int(CEF_CALLBACK* is_password_input)(struct _cef_textfield_t* self);
  void(CEF_CALLBACK* set_read_only)(struct _cef_textfield_t* self, int read_only);
  int(CEF_CALLBACK* is_read_only)(struct _cef_textfield_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_text)(struct _cef_textfield_t* self);
  void(CEF_CALLBACK* set_text)(struct _cef_textfield_t* self, const cef_string_t* text);
  void(CEF_CALLBACK* append_text)(struct _cef_textfield_t* self, const cef_string_t* text);
  void(CEF_CALLBACK* insert_or_replace_text)(struct _cef_textfield_t* self, const cef_string_t* text);
  int(CEF_CALLBACK* has_selection)(struct _cef_textfield_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_selected_text)(struct _cef_textfield_t* self);
  void(CEF_CALLBACK* select_all)(struct _cef_textfield_t* self, int reversed);
  void(CEF_CALLBACK* clear_selection)(struct _cef_textfield_t* self);
  cef_range_t(CEF_CALLBACK* get_selected_range)(struct _cef_textfield_t* self);
  void(CEF_CALLBACK* select_range)(struct _cef_textfield_t* self, const cef_range_t* range);
  size_t(CEF_CALLBACK* get_cursor_position)(struct _cef_textfield_t* self);
  void(CEF_CALLBACK* set_text_color)(struct _cef_textfield_t* self, cef_color_t color);
  cef_color_t(CEF_CALLBACK* get_text_color)(struct _cef_textfield_t* self);
  void(CEF_CALLBACK* set_selection_text_color)(struct _cef_textfield_t* self, cef_color_t color);
  cef_color_t(CEF_CALLBACK* get_selection_text_color)(struct _cef_textfield_t* self);
  void(CEF_CALLBACK* set_selection_background_color)(struct _cef_textfield_t* self, cef_color_t color);
  cef_color_t(CEF_CALLBACK* get_selection_background_color)(struct _cef_textfield_t* self);
  void(CEF_CALLBACK* set_font_list)(struct _cef_textfield_t* self, const cef_string_t* font_list);
  void(CEF_CALLBACK* apply_text_color)(struct _cef_textfield_t* self, cef_color_t color, const cef_range_t* range);
  void(CEF_CALLBACK* apply_text_style)(struct _cef_textfield_t* self, cef_text_style_t style, int add,
                                       const cef_range_t* range);
  int(CEF_CALLBACK* is_command_enabled)(struct _cef_textfield_t* self, cef_text_field_commands_t command_id);
  void(CEF_CALLBACK* execute_command)(struct _cef_textfield_t* self, cef_text_field_commands_t command_id);
  void(CEF_CALLBACK* clear_edit_history)(struct _cef_textfield_t* self);
  void(CEF_CALLBACK* set_placeholder_text)(struct _cef_textfield_t* self, const cef_string_t* text);
  cef_string_userfree_t(CEF_CALLBACK* get_placeholder_text)(struct _cef_textfield_t* self);
  void(CEF_CALLBACK* set_placeholder_text_color)(struct _cef_textfield_t* self, cef_color_t color);
  void(CEF_CALLBACK* set_accessible_name)(struct _cef_textfield_t* self, const cef_string_t* name);
} cef_textfield_t; /* 688 bytes */

typedef struct _cef_layout_t {
  cef_base_ref_counted_t base;
  struct _cef_box_layout_t*(CEF_CALLBACK* as_box_layout)(struct _cef_layout_t* self);
  struct _cef_fill_layout_t*(CEF_CALLBACK* as_fill_layout)(struct _cef_layout_t* self);
  int(CEF_CALLBACK* is_valid)(struct _cef_layout_t* self);
} cef_layout_t; /* 64 bytes */

typedef struct _cef_box_layout_t {
  cef_layout_t base;
  void(CEF_CALLBACK* set_flex_for_view)(struct _cef_box_layout_t* self, cef_view_t* view, int flex);
  void(CEF_CALLBACK* clear_flex_for_view)(struct _cef_box_layout_t* self, cef_view_t* view);
} cef_box_layout_t; /* 80 bytes */

/* A fill layout has no member of its own. */
typedef struct _cef_fill_layout_t {
  cef_layout_t base;
} cef_fill_layout_t; /* 64 bytes */

typedef struct _cef_display_t {
  cef_base_ref_counted_t base;
  int64_t(CEF_CALLBACK* get_id)(struct _cef_display_t* self);
  float(CEF_CALLBACK* get_device_scale_factor)(struct _cef_display_t* self);
  void(CEF_CALLBACK* convert_point_to_pixels)(struct _cef_display_t* self, cef_point_t* point);
  void(CEF_CALLBACK* convert_point_from_pixels)(struct _cef_display_t* self, cef_point_t* point);
  cef_rect_t(CEF_CALLBACK* get_bounds)(struct _cef_display_t* self);
  cef_rect_t(CEF_CALLBACK* get_work_area)(struct _cef_display_t* self);
  int(CEF_CALLBACK* get_rotation)(struct _cef_display_t* self);
} cef_display_t; /* 96 bytes */

typedef struct _cef_overlay_controller_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_valid)(struct _cef_overlay_controller_t* self);
  int(CEF_CALLBACK* is_same)(struct _cef_overlay_controller_t* self, struct _cef_overlay_controller_t* that);
  cef_view_t*(CEF_CALLBACK* get_contents_view)(struct _cef_overlay_controller_t* self);
  cef_window_t*(CEF_CALLBACK* get_window)(struct _cef_overlay_controller_t* self);
  cef_docking_mode_t(CEF_CALLBACK* get_docking_mode)(struct _cef_overlay_controller_t* self);
  void(CEF_CALLBACK* destroy)(struct _cef_overlay_controller_t* self);
  void(CEF_CALLBACK* set_bounds)(struct _cef_overlay_controller_t* self, const cef_rect_t* bounds);
  cef_rect_t(CEF_CALLBACK* get_bounds)(struct _cef_overlay_controller_t* self);
  cef_rect_t(CEF_CALLBACK* get_bounds_in_screen)(struct _cef_overlay_controller_t* self);
  void(CEF_CALLBACK* set_size)(struct _cef_overlay_controller_t* self, const cef_size_t* size);
  cef_size_t(CEF_CALLBACK* get_size)(struct _cef_overlay_controller_t* self);
  void(CEF_CALLBACK* set_position)(struct _cef_overlay_controller_t* self, const cef_point_t* position);
  cef_point_t(CEF_CALLBACK* get_position)(struct _cef_overlay_controller_t* self);
  void(CEF_CALLBACK* set_insets)(struct _cef_overlay_controller_t* self, const cef_insets_t* insets);
  cef_insets_t(CEF_CALLBACK* get_insets)(struct _cef_overlay_controller_t* self);
  void(CEF_CALLBACK* size_to_preferred_size)(struct _cef_overlay_controller_t* self);
  void(CEF_CALLBACK* set_visible)(struct _cef_overlay_controller_t* self, int visible);
  int(CEF_CALLBACK* is_visible)(struct _cef_overlay_controller_t* self);
  int(CEF_CALLBACK* is_drawn)(struct _cef_overlay_controller_t* self);
} cef_overlay_controller_t; /* 192 bytes */

#endif
