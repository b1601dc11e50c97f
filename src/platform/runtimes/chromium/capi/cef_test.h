/* Exports of our own beside the 182: the window resolver the binding installs before
 * cef_initialize, and the reference ledger that tests read. */
#ifndef QUILL_CEF_TEST_H
#define QUILL_CEF_TEST_H

#include "platform/runtimes/chromium/capi/cef_base.h"

/* Resolves a window handle the library was given, and registers the windows the
 * library creates (with their class and title) with the window layer. Either member
 * may be null. */
typedef struct _quill_cef_window_resolver_t {
  int(CEF_CALLBACK* is_window)(cef_window_handle_t window);
  cef_window_handle_t(CEF_CALLBACK* register_window)(const char* class_name, const cef_string_t* title,
                                                     cef_window_handle_t parent);
} quill_cef_window_resolver_t;

/* The library keeps a copy of the record; null uninstalls. */
CEF_EXPORT void quill_cef_set_window_resolver(const quill_cef_window_resolver_t* resolver);

/* References the library's structures still hold beyond their creation reference
 * being released: the sum over every type, or one type ("cef_value_t", ...). */
CEF_EXPORT int64_t quill_cef_ledger_outstanding(const char* type_name);
/* The type names with outstanding references, one per line; the caller frees the
 * text with quill_cef_ledger_free_text. */
CEF_EXPORT char* quill_cef_ledger_report(void);
CEF_EXPORT void quill_cef_ledger_free_text(char* text);
/* The runtime takes one reference to a counted structure (as it does with objects the
 * program hands it) and gives it back later; 0 for a null structure or one it does not
 * hold. */
CEF_EXPORT int quill_cef_ledger_hold(cef_base_ref_counted_t* object);
CEF_EXPORT int quill_cef_ledger_release_held(cef_base_ref_counted_t* object);
/* How many structures the runtime holds through quill_cef_ledger_hold. */
CEF_EXPORT int64_t quill_cef_ledger_held_count(void);

#endif
