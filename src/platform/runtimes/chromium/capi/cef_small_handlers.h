/* Handlers the program implements that the client hands out one per browser, whose
 * members take only records and counted structures of the families laid out so far. */
#ifndef QUILL_CEF_SMALL_HANDLERS_H
#define QUILL_CEF_SMALL_HANDLERS_H

#include "platform/runtimes/chromium/capi/cef_callbacks.h"
#include "platform/runtimes/chromium/capi/cef_drag_data.h"

struct _cef_browser_t;
struct _cef_frame_t;

typedef struct _cef_find_handler_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_find_result)(struct _cef_find_handler_t* self, struct _cef_browser_t* browser,
                                     int identifier, int count, const cef_rect_t* selectionRect,
                                     int activeMatchOrdinal, int finalUpdate);
} cef_find_handler_t; /* 48 bytes */

typedef struct _cef_command_handler_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* on_chrome_command)(struct _cef_command_handler_t* self, struct _cef_browser_t* browser,
                                       int command_id, cef_window_open_disposition_t disposition);
} cef_command_handler_t; /* 48 bytes */

typedef struct _cef_audio_handler_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* get_audio_parameters)(struct _cef_audio_handler_t* self, struct _cef_browser_t* browser,
                                          cef_audio_parameters_t* params);
  void(CEF_CALLBACK* on_audio_stream_started)(struct _cef_audio_handler_t* self, struct _cef_browser_t* browser,
                                              const cef_audio_parameters_t* params, int channels);
  void(CEF_CALLBACK* on_audio_stream_packet)(struct _cef_audio_handler_t* self, struct _cef_browser_t* browser,
                                             const float** data, int frames, int64_t pts);
  void(CEF_CALLBACK* on_audio_stream_stopped)(struct _cef_audio_handler_t* self, struct _cef_browser_t* browser);
  void(CEF_CALLBACK* on_audio_stream_error)(struct _cef_audio_handler_t* self, struct _cef_browser_t* browser,
                                            const cef_string_t* message);
} cef_audio_handler_t; /* 80 bytes */

typedef struct _cef_frame_handler_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_frame_created)(struct _cef_frame_handler_t* self, struct _cef_browser_t* browser,
                                       struct _cef_frame_t* frame);
  void(CEF_CALLBACK* on_frame_attached)(struct _cef_frame_handler_t* self, struct _cef_browser_t* browser,
                                        struct _cef_frame_t* frame, int reattached);
  void(CEF_CALLBACK* on_frame_detached)(struct _cef_frame_handler_t* self, struct _cef_browser_t* browser,
                                        struct _cef_frame_t* frame);
  void(CEF_CALLBACK* on_main_frame_changed)(struct _cef_frame_handler_t* self, struct _cef_browser_t* browser,
                                            struct _cef_frame_t* old_frame, struct _cef_frame_t* new_frame);
} cef_frame_handler_t; /* 72 bytes */

typedef struct _cef_drag_handler_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* on_drag_enter)(struct _cef_drag_handler_t* self, struct _cef_browser_t* browser,
                                   cef_drag_data_t* dragData, cef_drag_operations_mask_t mask);
  void(CEF_CALLBACK* on_draggable_regions_changed)(struct _cef_drag_handler_t* self, struct _cef_browser_t* browser,
                                                   struct _cef_frame_t* frame, size_t regionsCount,
                                                   const cef_draggable_region_t* regions);
} cef_drag_handler_t; /* 56 bytes */

typedef struct _cef_print_handler_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_print_start)(struct _cef_print_handler_t* self, struct _cef_browser_t* browser);
  void(CEF_CALLBACK* on_print_settings)(struct _cef_print_handler_t* self, struct _cef_browser_t* browser,
                                        cef_print_settings_t* settings, int get_defaults);
  int(CEF_CALLBACK* on_print_dialog)(struct _cef_print_handler_t* self, struct _cef_browser_t* browser,
                                     int has_selection, cef_print_dialog_callback_t* callback);
  int(CEF_CALLBACK* on_print_job)(struct _cef_print_handler_t* self, struct _cef_browser_t* browser,
                                  const cef_string_t* document_name, const cef_string_t* pdf_file_path,
                                  cef_print_job_callback_t* callback);
  void(CEF_CALLBACK* on_print_reset)(struct _cef_print_handler_t* self, struct _cef_browser_t* browser);
  cef_size_t(CEF_CALLBACK* get_pdf_paper_size)(struct _cef_print_handler_t* self, struct _cef_browser_t* browser,
                                               int device_units_per_inch);
} cef_print_handler_t; /* 88 bytes */

/* The file-dialog mode is our decision: 0 open, 1 open several, 2 open folder, 3 save. */
typedef enum {
  FILE_DIALOG_OPEN = 0,
  FILE_DIALOG_OPEN_MULTIPLE,
  FILE_DIALOG_OPEN_FOLDER,
  FILE_DIALOG_SAVE,
} cef_file_dialog_mode_t;

typedef struct _cef_dialog_handler_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* on_file_dialog)(struct _cef_dialog_handler_t* self, struct _cef_browser_t* browser,
                                    cef_file_dialog_mode_t mode, const cef_string_t* title,
                                    const cef_string_t* default_file_path, cef_string_list_t accept_filters,
                                    cef_file_dialog_callback_t* callback);
} cef_dialog_handler_t; /* 48 bytes */

#endif
