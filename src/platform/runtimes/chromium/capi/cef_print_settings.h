/* Print settings. */
#ifndef QUILL_CEF_PRINT_SETTINGS_H
#define QUILL_CEF_PRINT_SETTINGS_H

#include "platform/runtimes/chromium/capi/cef_records.h"

typedef struct _cef_print_settings_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_valid)(struct _cef_print_settings_t* self);
  int(CEF_CALLBACK* is_read_only)(struct _cef_print_settings_t* self);
  void(CEF_CALLBACK* set_orientation)(struct _cef_print_settings_t* self, int landscape);
  int(CEF_CALLBACK* is_landscape)(struct _cef_print_settings_t* self);
  void(CEF_CALLBACK* set_printer_printable_area)(struct _cef_print_settings_t* self,
                                                 const cef_size_t* physical_size_device_units,
                                                 const cef_rect_t* printable_area_device_units,
                                                 int landscape_needs_flip);
  void(CEF_CALLBACK* set_device_name)(struct _cef_print_settings_t* self, const cef_string_t* name);
  cef_string_userfree_t(CEF_CALLBACK* get_device_name)(struct _cef_print_settings_t* self);
  void(CEF_CALLBACK* set_dpi)(struct _cef_print_settings_t* self, int dpi);
  int(CEF_CALLBACK* get_dpi)(struct _cef_print_settings_t* self);
  void(CEF_CALLBACK* set_page_ranges)(struct _cef_print_settings_t* self, size_t rangesCount,
                                      const cef_range_t* ranges);
  size_t(CEF_CALLBACK* get_page_ranges_count)(struct _cef_print_settings_t* self);
  /* Fills up to *rangesCount records and sets it to the number filled. */
  void(CEF_CALLBACK* get_page_ranges)(struct _cef_print_settings_t* self, size_t* rangesCount, cef_range_t* ranges);
  void(CEF_CALLBACK* set_selection_only)(struct _cef_print_settings_t* self, int selection_only);
  int(CEF_CALLBACK* is_selection_only)(struct _cef_print_settings_t* self);
  void(CEF_CALLBACK* set_collate)(struct _cef_print_settings_t* self, int collate);
  int(CEF_CALLBACK* will_collate)(struct _cef_print_settings_t* self);
  void(CEF_CALLBACK* set_color_model)(struct _cef_print_settings_t* self, cef_color_model_t model);
  cef_color_model_t(CEF_CALLBACK* get_color_model)(struct _cef_print_settings_t* self);
  void(CEF_CALLBACK* set_copies)(struct _cef_print_settings_t* self, int copies);
  int(CEF_CALLBACK* get_copies)(struct _cef_print_settings_t* self);
  void(CEF_CALLBACK* set_duplex_mode)(struct _cef_print_settings_t* self, cef_duplex_mode_t mode);
  cef_duplex_mode_t(CEF_CALLBACK* get_duplex_mode)(struct _cef_print_settings_t* self);
} cef_print_settings_t;

#endif
