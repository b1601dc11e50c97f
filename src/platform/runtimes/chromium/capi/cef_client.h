/* The structures the program implements and hands to the runtime. The client is
 * laid out here in full; the handlers it returns are declared by the families that
 * the engine items fill in. */
#ifndef QUILL_CEF_CLIENT_H
#define QUILL_CEF_CLIENT_H

#include "platform/runtimes/chromium/capi/cef_base.h"
#include "platform/runtimes/chromium/capi/cef_enums.h"

/* Lays out the client, the one object from which the runtime reaches the program's handlers for a
   browser. The runtime calls a getter when it needs a handler, then calls the members of the
   handler it got back. Messages from other processes come straight to the client instead. The
   handler types are named here without their layout, which is enough for pointers and spares this
   header from including theirs. The task at the end is separate from the client and carries a
   single piece of work to another thread. */
struct _cef_audio_handler_t;
struct _cef_command_handler_t;
struct _cef_context_menu_handler_t;
struct _cef_dialog_handler_t;
struct _cef_display_handler_t;
struct _cef_download_handler_t;
struct _cef_drag_handler_t;
struct _cef_find_handler_t;
struct _cef_focus_handler_t;
struct _cef_frame_handler_t;
struct _cef_jsdialog_handler_t;
struct _cef_keyboard_handler_t;
struct _cef_life_span_handler_t;
struct _cef_load_handler_t;
struct _cef_print_handler_t;
struct _cef_render_handler_t;
struct _cef_request_handler_t;
struct _cef_browser_t;
struct _cef_frame_t;
struct _cef_process_message_t;

/* Seventeen getters and one message member follow the base: 40 + 18 * 8 = 184 bytes. Adding,
   removing or moving one shifts those after it, and the runtime would then call the wrong
   function. */
typedef struct _cef_client_t {
  cef_base_ref_counted_t base;
  /* As with the getters below, a null return leaves that family of events to the runtime's default
     handling. A handler returned carries a reference for the caller, so add one before returning a
     shared object. */
  struct _cef_audio_handler_t*(CEF_CALLBACK* get_audio_handler)(struct _cef_client_t* self);
  struct _cef_command_handler_t*(CEF_CALLBACK* get_command_handler)(struct _cef_client_t* self);
  struct _cef_context_menu_handler_t*(CEF_CALLBACK* get_context_menu_handler)(struct _cef_client_t* self);
  struct _cef_dialog_handler_t*(CEF_CALLBACK* get_dialog_handler)(struct _cef_client_t* self);
  struct _cef_display_handler_t*(CEF_CALLBACK* get_display_handler)(struct _cef_client_t* self);
  struct _cef_download_handler_t*(CEF_CALLBACK* get_download_handler)(struct _cef_client_t* self);
  struct _cef_drag_handler_t*(CEF_CALLBACK* get_drag_handler)(struct _cef_client_t* self);
  struct _cef_find_handler_t*(CEF_CALLBACK* get_find_handler)(struct _cef_client_t* self);
  struct _cef_focus_handler_t*(CEF_CALLBACK* get_focus_handler)(struct _cef_client_t* self);
  struct _cef_frame_handler_t*(CEF_CALLBACK* get_frame_handler)(struct _cef_client_t* self);
  struct _cef_jsdialog_handler_t*(CEF_CALLBACK* get_jsdialog_handler)(struct _cef_client_t* self);
  struct _cef_keyboard_handler_t*(CEF_CALLBACK* get_keyboard_handler)(struct _cef_client_t* self);
  struct _cef_life_span_handler_t*(CEF_CALLBACK* get_life_span_handler)(struct _cef_client_t* self);
  struct _cef_load_handler_t*(CEF_CALLBACK* get_load_handler)(struct _cef_client_t* self);
  struct _cef_print_handler_t*(CEF_CALLBACK* get_print_handler)(struct _cef_client_t* self);
  struct _cef_render_handler_t*(CEF_CALLBACK* get_render_handler)(struct _cef_client_t* self);
  struct _cef_request_handler_t*(CEF_CALLBACK* get_request_handler)(struct _cef_client_t* self);
  /* Answer 1 when the message was handled, 0 otherwise. source_process tells which process sent
     it. */
  int(CEF_CALLBACK* on_process_message_received)(struct _cef_client_t* self, struct _cef_browser_t* browser,
                                                 struct _cef_frame_t* frame, cef_process_id_t source_process,
                                                 struct _cef_process_message_t* message);
} cef_client_t; /* 184 bytes */

/* The program's one-shot task, run by cef_post_task on the thread it names. */
typedef struct _cef_task_t {
  cef_base_ref_counted_t base;
  /* Runs on the target thread after the post, so what it uses must still be alive then. */
  void(CEF_CALLBACK* execute)(struct _cef_task_t* self);
} cef_task_t; /* 48 bytes */

#endif
