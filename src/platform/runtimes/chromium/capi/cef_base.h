/* The runtime's C interface: the counted base, strings, time and the calling rules
 * every other header relies on. C and C++ include it alike. */
#ifndef QUILL_CEF_BASE_H
#define QUILL_CEF_BASE_H

#include <stddef.h>
#include <stdint.h>
#include <time.h>
#include <wchar.h>

#ifdef __cplusplus
#define CEF_EXTERN_C extern "C"
typedef char16_t cef_char16_t;
#else
#define CEF_EXTERN_C
#include <uchar.h>
typedef char16_t cef_char16_t;
#endif

/* Every export and every member uses the platform's standard C calling convention. */
#define CEF_CALLBACK
#define CEF_EXPORT CEF_EXTERN_C __attribute__((visibility("default")))

/* Reference rules, which the program's wrappers and the library both follow:
 * - a structure pointer received from the runtime (a result, a callback argument)
 *   carries one reference for the receiver, which releases it;
 * - a structure pointer handed to the runtime (an argument, a callback's result)
 *   carries one reference that the runtime takes over;
 * - a by-reference structure pointer that a callback may replace (a popup's client
 *   and extra information, an extension's client) arrives holding one reference of
 *   the callback's: a callback that replaces it releases the old pointer and stores a
 *   new one carrying one reference; one that keeps it leaves it as it is. After the
 *   call the runtime owns whatever the slot holds.
 * - a string of length 0 is empty whatever its pointer (null or a terminated "").
 * Callbacks arrive on runtime threads, never on a program thread and never inside
 * the browser-process call that caused them. */
typedef struct _cef_base_ref_counted_t {
  size_t size; /* the whole structure's size */
  void(CEF_CALLBACK* add_ref)(struct _cef_base_ref_counted_t* self);
  int(CEF_CALLBACK* release)(struct _cef_base_ref_counted_t* self); /* 1 when it freed the object */
  int(CEF_CALLBACK* has_one_ref)(struct _cef_base_ref_counted_t* self);
  int(CEF_CALLBACK* has_at_least_one_ref)(struct _cef_base_ref_counted_t* self);
} cef_base_ref_counted_t;

/* Not counted: owned by whoever made it (the Views' scoped objects only). */
typedef struct _cef_base_scoped_t {
  size_t size;
  void(CEF_CALLBACK* del)(struct _cef_base_scoped_t* self);
} cef_base_scoped_t;

/* Strings: a null dtor means the memory belongs to the caller (a view). */
typedef struct _cef_string_utf16_t {
  cef_char16_t* str;
  size_t length; /* in UTF-16 code units */
  void(CEF_CALLBACK* dtor)(cef_char16_t* str);
} cef_string_utf16_t;

typedef struct _cef_string_utf8_t {
  char* str;
  size_t length; /* in bytes */
  void(CEF_CALLBACK* dtor)(char* str);
} cef_string_utf8_t;

/* Our decision: wide strings are the platform's wchar_t (32 bits here). */
typedef struct _cef_string_wide_t {
  wchar_t* str;
  size_t length;
  void(CEF_CALLBACK* dtor)(wchar_t* str);
} cef_string_wide_t;

typedef cef_string_utf16_t cef_string_t;
typedef cef_string_utf16_t* cef_string_userfree_utf16_t;
typedef cef_string_utf8_t* cef_string_userfree_utf8_t;
typedef cef_string_wide_t* cef_string_userfree_wide_t;
typedef cef_string_userfree_utf16_t cef_string_userfree_t;

/* Opaque handles used only through their exports. */
typedef struct _cef_string_list_t* cef_string_list_t;
typedef struct _cef_string_map_t* cef_string_map_t;
typedef struct _cef_string_multimap_t* cef_string_multimap_t;

/* The runtime's time record. */
typedef struct _cef_time_t {
  int year;
  int month; /* 1 January ... 12 December */
  int day_of_week; /* 0 Sunday ... 6 Saturday */
  int day_of_month;
  int hour;
  int minute;
  int second;
  int millisecond;
} cef_time_t;

/* The window layer's handle: never reused, 0 for none. No widget address crosses the
 * boundary; the library resolves handles through the resolver of cef_test.h. */
typedef uintptr_t cef_window_handle_t;
typedef uintptr_t cef_cursor_handle_t;
typedef void* cef_event_handle_t;
/* Our decision: the menu handle of a window information record is pointer-sized. */
typedef uintptr_t cef_menu_handle_t;
typedef uint32_t cef_color_t; /* ARGB */
typedef uint64_t cef_platform_thread_id_t;
typedef uint64_t cef_platform_thread_handle_t;

#endif
