/* Images: one picture held at several scale factors. */
#ifndef QUILL_CEF_IMAGE_H
#define QUILL_CEF_IMAGE_H

#include "platform/runtimes/chromium/capi/cef_values.h"

typedef struct _cef_image_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_empty)(struct _cef_image_t* self);
  int(CEF_CALLBACK* is_same)(struct _cef_image_t* self, struct _cef_image_t* that);
  int(CEF_CALLBACK* add_bitmap)(struct _cef_image_t* self, float scale_factor, int pixel_width, int pixel_height,
                                cef_color_type_t color_type, cef_alpha_type_t alpha_type, const void* pixel_data,
                                size_t pixel_data_size);
  int(CEF_CALLBACK* add_png)(struct _cef_image_t* self, float scale_factor, const void* png_data,
                             size_t png_data_size);
  int(CEF_CALLBACK* add_jpeg)(struct _cef_image_t* self, float scale_factor, const void* jpeg_data,
                              size_t jpeg_data_size);
  size_t(CEF_CALLBACK* get_width)(struct _cef_image_t* self);
  size_t(CEF_CALLBACK* get_height)(struct _cef_image_t* self);
  int(CEF_CALLBACK* has_representation)(struct _cef_image_t* self, float scale_factor);
  int(CEF_CALLBACK* remove_representation)(struct _cef_image_t* self, float scale_factor);
  int(CEF_CALLBACK* get_representation_info)(struct _cef_image_t* self, float scale_factor,
                                             float* actual_scale_factor, int* pixel_width, int* pixel_height);
  cef_binary_value_t*(CEF_CALLBACK* get_as_bitmap)(struct _cef_image_t* self, float scale_factor,
                                                   cef_color_type_t color_type, cef_alpha_type_t alpha_type,
                                                   int* pixel_width, int* pixel_height);
  cef_binary_value_t*(CEF_CALLBACK* get_as_png)(struct _cef_image_t* self, float scale_factor, int with_transparency,
                                                int* pixel_width, int* pixel_height);
  cef_binary_value_t*(CEF_CALLBACK* get_as_jpeg)(struct _cef_image_t* self, float scale_factor, int quality,
                                                 int* pixel_width, int* pixel_height);
} cef_image_t;

#endif
