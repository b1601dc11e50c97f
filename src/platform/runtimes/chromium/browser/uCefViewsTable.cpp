// The member tables of the Views structures: one line installs one recorded member,
// named and indexed as our header lays it out.
#include "platform/runtimes/chromium/browser/uCefViews.h"

#define QUILL_VIEWS(aMember) QUILL_CEF_RECORDED(TViewsPolicy, TStruct, aStruct, aMember)

namespace cef {

void InstallInto(cef_view_t& aStruct) {
  using TStruct = cef_view_t;
  QUILL_VIEWS(as_browser_view), QUILL_VIEWS(as_button), QUILL_VIEWS(as_panel), QUILL_VIEWS(as_scroll_view);
  QUILL_VIEWS(as_textfield), QUILL_VIEWS(get_type_string), QUILL_VIEWS(to_string), QUILL_VIEWS(is_valid);
  QUILL_VIEWS(is_attached), QUILL_VIEWS(is_same), QUILL_VIEWS(get_delegate), QUILL_VIEWS(get_window);
  QUILL_VIEWS(get_id), QUILL_VIEWS(set_id), QUILL_VIEWS(get_group_id), QUILL_VIEWS(set_group_id);
  QUILL_VIEWS(get_parent_view), QUILL_VIEWS(get_view_for_id), QUILL_VIEWS(set_bounds), QUILL_VIEWS(get_bounds);
  QUILL_VIEWS(get_bounds_in_screen), QUILL_VIEWS(set_size), QUILL_VIEWS(get_size), QUILL_VIEWS(set_position);
  QUILL_VIEWS(get_position), QUILL_VIEWS(set_insets), QUILL_VIEWS(get_insets), QUILL_VIEWS(get_preferred_size);
  QUILL_VIEWS(size_to_preferred_size), QUILL_VIEWS(get_minimum_size), QUILL_VIEWS(get_maximum_size);
  QUILL_VIEWS(get_height_for_width), QUILL_VIEWS(invalidate_layout), QUILL_VIEWS(set_visible);
  QUILL_VIEWS(is_visible), QUILL_VIEWS(is_drawn), QUILL_VIEWS(set_enabled), QUILL_VIEWS(is_enabled);
  QUILL_VIEWS(set_focusable), QUILL_VIEWS(is_focusable), QUILL_VIEWS(is_accessibility_focusable);
  QUILL_VIEWS(request_focus), QUILL_VIEWS(set_background_color), QUILL_VIEWS(get_background_color);
  QUILL_VIEWS(convert_point_to_screen), QUILL_VIEWS(convert_point_from_screen), QUILL_VIEWS(convert_point_to_window);
  QUILL_VIEWS(convert_point_from_window), QUILL_VIEWS(convert_point_to_view), QUILL_VIEWS(convert_point_from_view);
}

void InstallInto(cef_browser_view_t& aStruct) {
  using TStruct = cef_browser_view_t;
  InstallInto(aStruct.base);
  QUILL_VIEWS(get_browser), QUILL_VIEWS(get_chrome_toolbar), QUILL_VIEWS(set_prefer_accelerators);
}

void InstallInto(cef_button_t& aStruct) {
  using TStruct = cef_button_t;
  InstallInto(aStruct.base);
  QUILL_VIEWS(as_label_button), QUILL_VIEWS(set_state), QUILL_VIEWS(get_state), QUILL_VIEWS(set_ink_drop_enabled);
  QUILL_VIEWS(set_tooltip_text), QUILL_VIEWS(set_accessible_name);
}

void InstallInto(cef_label_button_t& aStruct) {
  using TStruct = cef_label_button_t;
  InstallInto(aStruct.base);
  QUILL_VIEWS(as_menu_button), QUILL_VIEWS(set_text), QUILL_VIEWS(get_text), QUILL_VIEWS(set_image);
  QUILL_VIEWS(get_image), QUILL_VIEWS(set_text_color), QUILL_VIEWS(set_enabled_text_colors);
  QUILL_VIEWS(set_font_list), QUILL_VIEWS(set_horizontal_alignment), QUILL_VIEWS(set_minimum_size);
  QUILL_VIEWS(set_maximum_size);
}

void InstallInto(cef_menu_button_t& aStruct) {
  using TStruct = cef_menu_button_t;
  InstallInto(aStruct.base);
  QUILL_VIEWS(show_menu), QUILL_VIEWS(trigger_menu);
}

void InstallInto(cef_panel_t& aStruct) {
  using TStruct = cef_panel_t;
  InstallInto(aStruct.base);
  QUILL_VIEWS(as_window), QUILL_VIEWS(set_to_fill_layout), QUILL_VIEWS(set_to_box_layout), QUILL_VIEWS(get_layout);
  QUILL_VIEWS(layout), QUILL_VIEWS(add_child_view), QUILL_VIEWS(add_child_view_at), QUILL_VIEWS(reorder_child_view);
  QUILL_VIEWS(remove_child_view), QUILL_VIEWS(remove_all_child_views), QUILL_VIEWS(get_child_view_count);
  QUILL_VIEWS(get_child_view_at);
}

void InstallInto(cef_window_t& aStruct) {
  using TStruct = cef_window_t;
  InstallInto(aStruct.base);
  QUILL_VIEWS(show), QUILL_VIEWS(hide), QUILL_VIEWS(center_window), QUILL_VIEWS(close), QUILL_VIEWS(is_closed);
  QUILL_VIEWS(activate), QUILL_VIEWS(deactivate), QUILL_VIEWS(is_active), QUILL_VIEWS(bring_to_top);
  QUILL_VIEWS(set_always_on_top), QUILL_VIEWS(is_always_on_top), QUILL_VIEWS(maximize), QUILL_VIEWS(minimize);
  QUILL_VIEWS(restore), QUILL_VIEWS(set_fullscreen), QUILL_VIEWS(is_maximized), QUILL_VIEWS(is_minimized);
  QUILL_VIEWS(is_fullscreen), QUILL_VIEWS(set_title), QUILL_VIEWS(get_title), QUILL_VIEWS(set_window_icon);
  QUILL_VIEWS(get_window_icon), QUILL_VIEWS(set_window_app_icon), QUILL_VIEWS(get_window_app_icon);
  QUILL_VIEWS(add_overlay_view), QUILL_VIEWS(show_menu), QUILL_VIEWS(cancel_menu), QUILL_VIEWS(get_display);
  QUILL_VIEWS(get_client_area_bounds_in_screen), QUILL_VIEWS(set_draggable_regions), QUILL_VIEWS(get_window_handle);
  QUILL_VIEWS(send_key_press), QUILL_VIEWS(send_mouse_move), QUILL_VIEWS(send_mouse_events);
  QUILL_VIEWS(set_accelerator), QUILL_VIEWS(remove_accelerator), QUILL_VIEWS(remove_all_accelerators);
}

void InstallInto(cef_scroll_view_t& aStruct) {
  using TStruct = cef_scroll_view_t;
  InstallInto(aStruct.base);
  QUILL_VIEWS(set_content_view), QUILL_VIEWS(get_content_view), QUILL_VIEWS(get_visible_content_rect);
  QUILL_VIEWS(has_horizontal_scrollbar), QUILL_VIEWS(get_horizontal_scrollbar_height);
  QUILL_VIEWS(has_vertical_scrollbar), QUILL_VIEWS(get_vertical_scrollbar_width);
}

void InstallInto(cef_textfield_t& aStruct) {
  using TStruct = cef_textfield_t;
  InstallInto(aStruct.base);
  QUILL_VIEWS(set_password_input), QUILL_VIEWS(is_password_input), QUILL_VIEWS(set_read_only);
  QUILL_VIEWS(is_read_only), QUILL_VIEWS(get_text), QUILL_VIEWS(set_text), QUILL_VIEWS(append_text);
  QUILL_VIEWS(insert_or_replace_text), QUILL_VIEWS(has_selection), QUILL_VIEWS(get_selected_text);
  QUILL_VIEWS(select_all), QUILL_VIEWS(clear_selection), QUILL_VIEWS(get_selected_range), QUILL_VIEWS(select_range);
  QUILL_VIEWS(get_cursor_position), QUILL_VIEWS(set_text_color), QUILL_VIEWS(get_text_color);
  QUILL_VIEWS(set_selection_text_color), QUILL_VIEWS(get_selection_text_color);
  QUILL_VIEWS(set_selection_background_color), QUILL_VIEWS(get_selection_background_color);
  QUILL_VIEWS(set_font_list), QUILL_VIEWS(apply_text_color), QUILL_VIEWS(apply_text_style);
  QUILL_VIEWS(is_command_enabled), QUILL_VIEWS(execute_command), QUILL_VIEWS(clear_edit_history);
  QUILL_VIEWS(set_placeholder_text), QUILL_VIEWS(get_placeholder_text), QUILL_VIEWS(set_placeholder_text_color);
  QUILL_VIEWS(set_accessible_name);
}

void InstallInto(cef_layout_t& aStruct) {
  using TStruct = cef_layout_t;
  QUILL_VIEWS(as_box_layout), QUILL_VIEWS(as_fill_layout), QUILL_VIEWS(is_valid);
}

void InstallInto(cef_box_layout_t& aStruct) {
  using TStruct = cef_box_layout_t;
  InstallInto(aStruct.base);
  QUILL_VIEWS(set_flex_for_view), QUILL_VIEWS(clear_flex_for_view);
}

// A fill layout has no member of its own.
void InstallInto(cef_fill_layout_t& aStruct) { InstallInto(aStruct.base); }

void InstallInto(cef_display_t& aStruct) {
  using TStruct = cef_display_t;
  QUILL_VIEWS(get_id), QUILL_VIEWS(get_device_scale_factor), QUILL_VIEWS(convert_point_to_pixels);
  QUILL_VIEWS(convert_point_from_pixels), QUILL_VIEWS(get_bounds), QUILL_VIEWS(get_work_area);
  QUILL_VIEWS(get_rotation);
}

void InstallInto(cef_overlay_controller_t& aStruct) {
  using TStruct = cef_overlay_controller_t;
  QUILL_VIEWS(is_valid), QUILL_VIEWS(is_same), QUILL_VIEWS(get_contents_view), QUILL_VIEWS(get_window);
  QUILL_VIEWS(get_docking_mode), QUILL_VIEWS(destroy), QUILL_VIEWS(set_bounds), QUILL_VIEWS(get_bounds);
  QUILL_VIEWS(get_bounds_in_screen), QUILL_VIEWS(set_size), QUILL_VIEWS(get_size), QUILL_VIEWS(set_position);
  QUILL_VIEWS(get_position), QUILL_VIEWS(set_insets), QUILL_VIEWS(get_insets), QUILL_VIEWS(size_to_preferred_size);
  QUILL_VIEWS(set_visible), QUILL_VIEWS(is_visible), QUILL_VIEWS(is_drawn);
}

}  // namespace cef
