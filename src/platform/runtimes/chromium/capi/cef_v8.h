/* The script engine as a render host offers it: values, contexts, exceptions and the
 * program's handlers, accessors and interceptors. Used on the host's one thread. The
 * 47 value members follow the order of their groups; the order inside the groups
 * after get_string_value is our decision. */
#ifndef QUILL_CEF_V8_H
#define QUILL_CEF_V8_H

#include "platform/runtimes/chromium/capi/cef_browser.h"
#include "platform/runtimes/chromium/capi/cef_resource.h"

/* Tables through which native code and page script call each other. A cef_v8context_t is one
   script scope; get_global or eval yields a first cef_v8value_t, and others are reached from it by
   key, index or call. In the other direction, script calling a function value reaches the
   program's cef_v8handler_t, and property reads and writes can reach an accessor or interceptor.
   Script errors do not unwind through C: they are kept as cef_v8exception_t and have to be asked
   for. Work on objects needs an entered context, and each enter needs its exit. */
struct _cef_v8value_t;
/* Declared early because values return handlers while a handler's execute takes values, so neither
   table can be written first without it. */
struct _cef_v8handler_t;
struct _cef_v8array_buffer_release_callback_t;

/* Our decisions. */
typedef enum {
  /* Bits to be combined: ALL_CAN_READ with PROHIBITS_OVERWRITING is 1 | 4 = 5. DEFAULT is the
     absence of bits, so compare with it instead of masking. */
  V8_ACCESS_CONTROL_DEFAULT = 0,
  V8_ACCESS_CONTROL_ALL_CAN_READ = 1,
  V8_ACCESS_CONTROL_ALL_CAN_WRITE = 1 << 1,
  V8_ACCESS_CONTROL_PROHIBITS_OVERWRITING = 1 << 2,
} cef_v8_accesscontrol_t;
/* Also bits: a constant hidden from enumeration is READONLY | DONTENUM = 1 | 2 = 3. NONE leaves a
   property writable, enumerable and deletable. */
typedef enum {
  V8_PROPERTY_ATTRIBUTE_NONE = 0,
  V8_PROPERTY_ATTRIBUTE_READONLY = 1 << 0,
  V8_PROPERTY_ATTRIBUTE_DONTENUM = 1 << 1,
  V8_PROPERTY_ATTRIBUTE_DONTDELETE = 1 << 2,
} cef_v8_propertyattribute_t;

/* Describes an error already caught; reading it neither clears nor rethrows it. */
typedef struct _cef_v8exception_t {
  cef_base_ref_counted_t base;
  cef_string_userfree_t(CEF_CALLBACK* get_message)(struct _cef_v8exception_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_source_line)(struct _cef_v8exception_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_script_resource_name)(struct _cef_v8exception_t* self);
  int(CEF_CALLBACK* get_line_number)(struct _cef_v8exception_t* self);
  int(CEF_CALLBACK* get_start_position)(struct _cef_v8exception_t* self);
  int(CEF_CALLBACK* get_end_position)(struct _cef_v8exception_t* self);
  int(CEF_CALLBACK* get_start_column)(struct _cef_v8exception_t* self);
  int(CEF_CALLBACK* get_end_column)(struct _cef_v8exception_t* self);
} cef_v8exception_t; /* members at 40 ... 96 */

/* A reference keeps this structure alive, not the page's script scope behind it. */
typedef struct _cef_v8context_t {
  cef_base_ref_counted_t base;
  cef_task_runner_t*(CEF_CALLBACK* get_task_runner)(struct _cef_v8context_t* self);
  /* Ask again before using a context kept across a navigation, since the frame may have dropped it
     by then. */
  int(CEF_CALLBACK* is_valid)(struct _cef_v8context_t* self);
  cef_browser_t*(CEF_CALLBACK* get_browser)(struct _cef_v8context_t* self);
  cef_frame_t*(CEF_CALLBACK* get_frame)(struct _cef_v8context_t* self);
  struct _cef_v8value_t*(CEF_CALLBACK* get_global)(struct _cef_v8context_t* self);
  /* Makes this the current context until the matching exit. Leave by exit on the error paths too,
     or later calls run in the wrong context. */
  int(CEF_CALLBACK* enter)(struct _cef_v8context_t* self);
  int(CEF_CALLBACK* exit)(struct _cef_v8context_t* self);
  /* Compare contexts with this, not by pointer: two structures can stand for one context. */
  int(CEF_CALLBACK* is_same)(struct _cef_v8context_t* self, struct _cef_v8context_t* that);
  /* *retval and *exception come back holding one reference each, or null. */
  int(CEF_CALLBACK* eval)(struct _cef_v8context_t* self, const cef_string_t* code, const cef_string_t* script_url,
                          int start_line, struct _cef_v8value_t** retval, cef_v8exception_t** exception);
} cef_v8context_t; /* members at 40 ... 104 */

/* 40 + 47 * 8 = 416. get_string_value is the twentieth member, at 40 + 19 * 8 = 192, so the
   members whose order was decided here begin at 200. */
typedef struct _cef_v8value_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_valid)(struct _cef_v8value_t* self);
  int(CEF_CALLBACK* is_undefined)(struct _cef_v8value_t* self);
  int(CEF_CALLBACK* is_null)(struct _cef_v8value_t* self);
  int(CEF_CALLBACK* is_bool)(struct _cef_v8value_t* self);
  /* The range decides which getter fits: 3000000000 is above the int32_t limit of 2147483647 but
     within uint32_t, and 1.5 needs get_double_value. */
  int(CEF_CALLBACK* is_int)(struct _cef_v8value_t* self);
  int(CEF_CALLBACK* is_uint)(struct _cef_v8value_t* self);
  int(CEF_CALLBACK* is_double)(struct _cef_v8value_t* self);
  int(CEF_CALLBACK* is_date)(struct _cef_v8value_t* self);
  int(CEF_CALLBACK* is_string)(struct _cef_v8value_t* self);
  int(CEF_CALLBACK* is_object)(struct _cef_v8value_t* self);
  int(CEF_CALLBACK* is_array)(struct _cef_v8value_t* self);
  int(CEF_CALLBACK* is_array_buffer)(struct _cef_v8value_t* self);
  int(CEF_CALLBACK* is_function)(struct _cef_v8value_t* self);
  int(CEF_CALLBACK* is_same)(struct _cef_v8value_t* self, struct _cef_v8value_t* that);
  int(CEF_CALLBACK* get_bool_value)(struct _cef_v8value_t* self);
  int32_t(CEF_CALLBACK* get_int_value)(struct _cef_v8value_t* self);
  uint32_t(CEF_CALLBACK* get_uint_value)(struct _cef_v8value_t* self);
  double(CEF_CALLBACK* get_double_value)(struct _cef_v8value_t* self);
  cef_time_t(CEF_CALLBACK* get_date_value)(struct _cef_v8value_t* self);
  /* The caller owns the text and frees it with cef_string_userfree_free; treat null as empty. */
  cef_string_userfree_t(CEF_CALLBACK* get_string_value)(struct _cef_v8value_t* self);
  int(CEF_CALLBACK* is_user_created)(struct _cef_v8value_t* self);
  /* A property access or call that fails in script leaves its exception on the value it was made
     on. Check here after such a call, read it with get_exception, then clear_exception before
     reusing the value. */
  int(CEF_CALLBACK* has_exception)(struct _cef_v8value_t* self);
  cef_v8exception_t*(CEF_CALLBACK* get_exception)(struct _cef_v8value_t* self);
  int(CEF_CALLBACK* clear_exception)(struct _cef_v8value_t* self);
  int(CEF_CALLBACK* will_rethrow_exceptions)(struct _cef_v8value_t* self);
  /* With rethrow set, the exception also goes on to the calling script, instead of only being kept
     for has_exception. */
  int(CEF_CALLBACK* set_rethrow_exceptions)(struct _cef_v8value_t* self, int rethrow);
  int(CEF_CALLBACK* has_value_bykey)(struct _cef_v8value_t* self, const cef_string_t* key);
  int(CEF_CALLBACK* has_value_byindex)(struct _cef_v8value_t* self, int index);
  int(CEF_CALLBACK* delete_value_bykey)(struct _cef_v8value_t* self, const cef_string_t* key);
  int(CEF_CALLBACK* delete_value_byindex)(struct _cef_v8value_t* self, int index);
  struct _cef_v8value_t*(CEF_CALLBACK* get_value_bykey)(struct _cef_v8value_t* self, const cef_string_t* key);
  struct _cef_v8value_t*(CEF_CALLBACK* get_value_byindex)(struct _cef_v8value_t* self, int index);
  /* attribute applies to the property, not to the value stored: READONLY stops script from
     reassigning the key, yet an object stored there can still be changed. The index form below has
     no such choice. */
  int(CEF_CALLBACK* set_value_bykey)(struct _cef_v8value_t* self, const cef_string_t* key,
                                     struct _cef_v8value_t* value, cef_v8_propertyattribute_t attribute);
  int(CEF_CALLBACK* set_value_byindex)(struct _cef_v8value_t* self, int index, struct _cef_v8value_t* value);
  /* Takes no value: reads and writes of key go to the accessor given when the object was created,
     so there must be one. The two flag arguments share bit values, 4 being PROHIBITS_OVERWRITING
     in the first and DONTDELETE in the second, and C does not reject them swapped. */
  int(CEF_CALLBACK* set_value_byaccessor)(struct _cef_v8value_t* self, const cef_string_t* key,
                                          cef_v8_accesscontrol_t settings, cef_v8_propertyattribute_t attribute);
  /* The caller allocates the list and frees it; the call only adds the names. */
  int(CEF_CALLBACK* get_keys)(struct _cef_v8value_t* self, cef_string_list_t keys);
  /* Ties a counted structure of the program to the object, so a handler can find its native state
     again from the object it is given. */
  int(CEF_CALLBACK* set_user_data)(struct _cef_v8value_t* self, cef_base_ref_counted_t* user_data);
  cef_base_ref_counted_t*(CEF_CALLBACK* get_user_data)(struct _cef_v8value_t* self);
  int(CEF_CALLBACK* get_externally_allocated_memory)(struct _cef_v8value_t* self);
  /* A change, not a total: pass 4096 after allocating that much for the object and -4096 after
     freeing it. It informs the garbage collector and allocates nothing. */
  int(CEF_CALLBACK* adjust_externally_allocated_memory)(struct _cef_v8value_t* self, int change_in_bytes);
  int(CEF_CALLBACK* get_array_length)(struct _cef_v8value_t* self);
  struct _cef_v8array_buffer_release_callback_t*(CEF_CALLBACK* get_array_buffer_release_callback)(
      struct _cef_v8value_t* self);
  /* Cuts the array buffer off from its memory, so script can no longer reach bytes the program
     wants back. */
  int(CEF_CALLBACK* neuter_array_buffer)(struct _cef_v8value_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_function_name)(struct _cef_v8value_t* self);
  struct _cef_v8handler_t*(CEF_CALLBACK* get_function_handler)(struct _cef_v8value_t* self);
  /* object is what the function sees as this; null means the global object. A null result means
     the call failed, so look at has_exception on the function value, not on object. */
  struct _cef_v8value_t*(CEF_CALLBACK* execute_function)(struct _cef_v8value_t* self, struct _cef_v8value_t* object,
                                                         size_t argumentsCount,
                                                         struct _cef_v8value_t* const* arguments);
  /* Names its context, so it serves callers that have not entered one, such as a task running
     after the script call that stored the function. */
  struct _cef_v8value_t*(CEF_CALLBACK* execute_function_with_context)(struct _cef_v8value_t* self,
                                                                      cef_v8context_t* context,
                                                                      struct _cef_v8value_t* object,
                                                                      size_t argumentsCount,
                                                                      struct _cef_v8value_t* const* arguments);
} cef_v8value_t; /* 416 bytes */

typedef struct _cef_v8stack_frame_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_valid)(struct _cef_v8stack_frame_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_script_name)(struct _cef_v8stack_frame_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_script_name_or_source_url)(struct _cef_v8stack_frame_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_function_name)(struct _cef_v8stack_frame_t* self);
  int(CEF_CALLBACK* get_line_number)(struct _cef_v8stack_frame_t* self);
  int(CEF_CALLBACK* get_column)(struct _cef_v8stack_frame_t* self);
  int(CEF_CALLBACK* is_eval)(struct _cef_v8stack_frame_t* self);
  int(CEF_CALLBACK* is_constructor)(struct _cef_v8stack_frame_t* self);
} cef_v8stack_frame_t;

/* Frames run from index 0, the innermost call, to get_frame_count() - 1. */
typedef struct _cef_v8stack_trace_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_valid)(struct _cef_v8stack_trace_t* self);
  int(CEF_CALLBACK* get_frame_count)(struct _cef_v8stack_trace_t* self);
  cef_v8stack_frame_t*(CEF_CALLBACK* get_frame)(struct _cef_v8stack_trace_t* self, int index);
} cef_v8stack_trace_t;

/* Implemented by the program. *retval carries one reference; *exception is a text the
 * runtime clears. */
typedef struct _cef_v8handler_t {
  cef_base_ref_counted_t base;
  /* Return 1 when the call was handled, even if by filling exception, and 0 when name is not one
     this handler knows. Script chooses how many arguments it passes, so check argumentsCount and
     each value's type before reading arguments[0]. */
  int(CEF_CALLBACK* execute)(struct _cef_v8handler_t* self, const cef_string_t* name, cef_v8value_t* object,
                             size_t argumentsCount, cef_v8value_t* const* arguments, cef_v8value_t** retval,
                             cef_string_t* exception);
} cef_v8handler_t; /* 48 bytes */

/* Serves the keys set up with set_value_byaccessor; one accessor can serve several, told apart by
   name. */
typedef struct _cef_v8accessor_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* get)(struct _cef_v8accessor_t* self, const cef_string_t* name, cef_v8value_t* object,
                         cef_v8value_t** retval, cef_string_t* exception);
  int(CEF_CALLBACK* set)(struct _cef_v8accessor_t* self, const cef_string_t* name, cef_v8value_t* object,
                         cef_v8value_t* value, cef_string_t* exception);
} cef_v8accessor_t; /* 56 bytes */

/* Unlike an accessor, it is asked about keys nobody declared. For a key it does not provide, leave
   retval and exception untouched so that the ordinary lookup goes on. */
typedef struct _cef_v8interceptor_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* get_byname)(struct _cef_v8interceptor_t* self, const cef_string_t* name, cef_v8value_t* object,
                                cef_v8value_t** retval, cef_string_t* exception);
  int(CEF_CALLBACK* get_byindex)(struct _cef_v8interceptor_t* self, int index, cef_v8value_t* object,
                                 cef_v8value_t** retval, cef_string_t* exception);
  int(CEF_CALLBACK* set_byname)(struct _cef_v8interceptor_t* self, const cef_string_t* name, cef_v8value_t* object,
                                cef_v8value_t* value, cef_string_t* exception);
  int(CEF_CALLBACK* set_byindex)(struct _cef_v8interceptor_t* self, int index, cef_v8value_t* object,
                                 cef_v8value_t* value, cef_string_t* exception);
} cef_v8interceptor_t; /* 72 bytes */

typedef struct _cef_v8array_buffer_release_callback_t {
  cef_base_ref_counted_t base;
  /* The moment at which the program may free buffer, since script can still reach the memory until
     then. */
  void(CEF_CALLBACK* release_buffer)(struct _cef_v8array_buffer_release_callback_t* self, void* buffer);
} cef_v8array_buffer_release_callback_t; /* 48 bytes */

#endif
