/* A process message: a name and one argument list, read as a view of the message's. */
#ifndef QUILL_CEF_PROCESS_MESSAGE_H
#define QUILL_CEF_PROCESS_MESSAGE_H

#include "platform/runtimes/chromium/capi/cef_values.h"

typedef struct _cef_process_message_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_valid)(struct _cef_process_message_t* self);
  int(CEF_CALLBACK* is_read_only)(struct _cef_process_message_t* self);
  struct _cef_process_message_t*(CEF_CALLBACK* copy)(struct _cef_process_message_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_name)(struct _cef_process_message_t* self);
  struct _cef_list_value_t*(CEF_CALLBACK* get_argument_list)(struct _cef_process_message_t* self);
} cef_process_message_t;

#endif
