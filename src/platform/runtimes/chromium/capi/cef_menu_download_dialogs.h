/* Context menus, downloads and script dialogs: the runtime's parameters and items,
 * and the handlers the program implements. */
#ifndef QUILL_CEF_MENU_DOWNLOAD_DIALOGS_H
#define QUILL_CEF_MENU_DOWNLOAD_DIALOGS_H

#include "platform/runtimes/chromium/capi/cef_browser.h"
#include "platform/runtimes/chromium/capi/cef_menu_model.h"

/* Our decisions: the context-menu type and media enumerations. */
typedef enum {
  CEF_CM_TYPEFLAG_NONE = 0,
  CEF_CM_TYPEFLAG_PAGE = 1 << 0,
  CEF_CM_TYPEFLAG_FRAME = 1 << 1,
  CEF_CM_TYPEFLAG_LINK = 1 << 2,
  CEF_CM_TYPEFLAG_MEDIA = 1 << 3,
  CEF_CM_TYPEFLAG_SELECTION = 1 << 4,
  CEF_CM_TYPEFLAG_EDITABLE = 1 << 5,
} cef_context_menu_type_flags_t;

typedef enum {
  CEF_CM_MEDIATYPE_NONE = 0,
  CEF_CM_MEDIATYPE_IMAGE,
  CEF_CM_MEDIATYPE_VIDEO,
  CEF_CM_MEDIATYPE_AUDIO,
  CEF_CM_MEDIATYPE_CANVAS,
  CEF_CM_MEDIATYPE_FILE,
  CEF_CM_MEDIATYPE_PLUGIN,
} cef_context_menu_media_type_t;

typedef struct _cef_context_menu_params_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* get_xcoord)(struct _cef_context_menu_params_t* self);
  int(CEF_CALLBACK* get_ycoord)(struct _cef_context_menu_params_t* self);
  cef_context_menu_type_flags_t(CEF_CALLBACK* get_type_flags)(struct _cef_context_menu_params_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_link_url)(struct _cef_context_menu_params_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_unfiltered_link_url)(struct _cef_context_menu_params_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_source_url)(struct _cef_context_menu_params_t* self);
  int(CEF_CALLBACK* has_image_contents)(struct _cef_context_menu_params_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_title_text)(struct _cef_context_menu_params_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_page_url)(struct _cef_context_menu_params_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_frame_url)(struct _cef_context_menu_params_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_frame_charset)(struct _cef_context_menu_params_t* self);
  cef_context_menu_media_type_t(CEF_CALLBACK* get_media_type)(struct _cef_context_menu_params_t* self);
  uint32_t(CEF_CALLBACK* get_media_state_flags)(struct _cef_context_menu_params_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_selection_text)(struct _cef_context_menu_params_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_misspelled_word)(struct _cef_context_menu_params_t* self);
  int(CEF_CALLBACK* get_dictionary_suggestions)(struct _cef_context_menu_params_t* self,
                                                cef_string_list_t suggestions);
  int(CEF_CALLBACK* is_editable)(struct _cef_context_menu_params_t* self);
  int(CEF_CALLBACK* is_spell_check_enabled)(struct _cef_context_menu_params_t* self);
  uint32_t(CEF_CALLBACK* get_edit_state_flags)(struct _cef_context_menu_params_t* self);
  int(CEF_CALLBACK* is_custom_menu)(struct _cef_context_menu_params_t* self);
} cef_context_menu_params_t; /* the base and 20 members */

typedef struct _cef_context_menu_handler_t {
  cef_base_ref_counted_t base;
  void(CEF_CALLBACK* on_before_context_menu)(struct _cef_context_menu_handler_t* self, cef_browser_t* browser,
                                             cef_frame_t* frame, cef_context_menu_params_t* params,
                                             cef_menu_model_t* model);
  int(CEF_CALLBACK* run_context_menu)(struct _cef_context_menu_handler_t* self, cef_browser_t* browser,
                                      cef_frame_t* frame, cef_context_menu_params_t* params,
                                      cef_menu_model_t* model, cef_run_context_menu_callback_t* callback);
  int(CEF_CALLBACK* on_context_menu_command)(struct _cef_context_menu_handler_t* self, cef_browser_t* browser,
                                             cef_frame_t* frame, cef_context_menu_params_t* params, int command_id,
                                             uint32_t event_flags);
  void(CEF_CALLBACK* on_context_menu_dismissed)(struct _cef_context_menu_handler_t* self, cef_browser_t* browser,
                                                cef_frame_t* frame);
} cef_context_menu_handler_t; /* 72 bytes */

typedef struct _cef_download_item_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_valid)(struct _cef_download_item_t* self);
  int(CEF_CALLBACK* is_in_progress)(struct _cef_download_item_t* self);
  int(CEF_CALLBACK* is_complete)(struct _cef_download_item_t* self);
  int(CEF_CALLBACK* is_canceled)(struct _cef_download_item_t* self);
  int64_t(CEF_CALLBACK* get_current_speed)(struct _cef_download_item_t* self);
  int(CEF_CALLBACK* get_percent_complete)(struct _cef_download_item_t* self);
  int64_t(CEF_CALLBACK* get_total_bytes)(struct _cef_download_item_t* self);
  int64_t(CEF_CALLBACK* get_received_bytes)(struct _cef_download_item_t* self);
  cef_time_t(CEF_CALLBACK* get_start_time)(struct _cef_download_item_t* self);
  cef_time_t(CEF_CALLBACK* get_end_time)(struct _cef_download_item_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_full_path)(struct _cef_download_item_t* self);
  uint32_t(CEF_CALLBACK* get_id)(struct _cef_download_item_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_url)(struct _cef_download_item_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_original_url)(struct _cef_download_item_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_suggested_file_name)(struct _cef_download_item_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_content_disposition)(struct _cef_download_item_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_mime_type)(struct _cef_download_item_t* self);
} cef_download_item_t; /* the base and 17 members */

typedef struct _cef_download_handler_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* can_download)(struct _cef_download_handler_t* self, cef_browser_t* browser,
                                  const cef_string_t* url, const cef_string_t* request_method);
  void(CEF_CALLBACK* on_before_download)(struct _cef_download_handler_t* self, cef_browser_t* browser,
                                         cef_download_item_t* download_item, const cef_string_t* suggested_name,
                                         cef_before_download_callback_t* callback);
  void(CEF_CALLBACK* on_download_updated)(struct _cef_download_handler_t* self, cef_browser_t* browser,
                                          cef_download_item_t* download_item,
                                          cef_download_item_callback_t* callback);
} cef_download_handler_t; /* 64 bytes */

typedef struct _cef_jsdialog_handler_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* on_jsdialog)(struct _cef_jsdialog_handler_t* self, cef_browser_t* browser,
                                 const cef_string_t* origin_url, cef_jsdialog_type_t dialog_type,
                                 const cef_string_t* message_text, const cef_string_t* default_prompt_text,
                                 cef_jsdialog_callback_t* callback, int* suppress_message);
  int(CEF_CALLBACK* on_before_unload_dialog)(struct _cef_jsdialog_handler_t* self, cef_browser_t* browser,
                                             const cef_string_t* message_text, int is_reload,
                                             cef_jsdialog_callback_t* callback);
  void(CEF_CALLBACK* on_reset_dialog_state)(struct _cef_jsdialog_handler_t* self, cef_browser_t* browser);
  void(CEF_CALLBACK* on_dialog_closed)(struct _cef_jsdialog_handler_t* self, cef_browser_t* browser);
} cef_jsdialog_handler_t; /* 72 bytes */

#endif
