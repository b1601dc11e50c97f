/* Values, binary values, dictionaries and lists.
 * Our rules, which the library keeps:
 * - a child container read from a dictionary or list (get_dictionary, get_list,
 *   get_binary, get_value) is a view into its parent: is_owned answers 1, changes
 *   through it change the parent, and is_same of two reads of one entry answers 1;
 * - a container handed to a setter is copied in: the caller's object stays valid
 *   and separate (its reference goes back through release as usual);
 * - a view stays valid after its entry is removed or replaced, holding what it held;
 * - is_equal compares content deeply; is_same compares identity. */
#ifndef QUILL_CEF_VALUES_H
#define QUILL_CEF_VALUES_H

#include "platform/runtimes/chromium/capi/cef_base.h"
#include "platform/runtimes/chromium/capi/cef_enums.h"

/* Typed containers for structured data passed between the program and the runtime. A cef_value_t
   holds one item of any type, while dictionaries hold items by key and lists by index, and they
   nest freely. Reading a container gives a view and writing one stores a copy: a dictionary
   fetched with get_dictionary changes its parent when edited, but one passed to set_dictionary can
   be edited afterwards without the parent noticing. Setters and removers answer 1 or 0, so a
   refused change shows only in the result. Objects returned carry a reference that the caller
   releases. */
struct _cef_dictionary_value_t;
/* Needed ahead of the definitions because dictionaries and lists each return and accept the other. */
struct _cef_list_value_t;

/* Has no setter and hence no is_read_only: the bytes are fixed at creation, and changing them
   means making a new object and storing that. */
typedef struct _cef_binary_value_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_valid)(struct _cef_binary_value_t* self);
  int(CEF_CALLBACK* is_owned)(struct _cef_binary_value_t* self);
  int(CEF_CALLBACK* is_same)(struct _cef_binary_value_t* self, struct _cef_binary_value_t* that);
  int(CEF_CALLBACK* is_equal)(struct _cef_binary_value_t* self, struct _cef_binary_value_t* that);
  struct _cef_binary_value_t*(CEF_CALLBACK* copy)(struct _cef_binary_value_t* self);
  size_t(CEF_CALLBACK* get_size)(struct _cef_binary_value_t* self);
  /* Copies at most buffer_size bytes starting at data_offset and returns how many it copied. For
     10 bytes read through a 4-byte buffer, offsets 0, 4 and 8 give 4, 4 and 2, so advance by the
     result and not by the buffer's size. */
  size_t(CEF_CALLBACK* get_data)(struct _cef_binary_value_t* self, void* buffer, size_t buffer_size,
                                 size_t data_offset);
} cef_binary_value_t; /* 96 bytes */

/* One slot whose type can change: each setter replaces both the type and the content. After
   set_int, a later set_string leaves no integer behind. */
typedef struct _cef_value_t {
  cef_base_ref_counted_t base;
  /* Ask this first on an object kept for long; the other answers mean nothing once it is 0. */
  int(CEF_CALLBACK* is_valid)(struct _cef_value_t* self);
  int(CEF_CALLBACK* is_owned)(struct _cef_value_t* self);
  /* When this is 1 the setters fail. Take a copy and change that instead. */
  int(CEF_CALLBACK* is_read_only)(struct _cef_value_t* self);
  int(CEF_CALLBACK* is_same)(struct _cef_value_t* self, struct _cef_value_t* that);
  /* Two lists built separately as [1, 2] are equal but not the same; two reads of one entry are
     both. */
  int(CEF_CALLBACK* is_equal)(struct _cef_value_t* self, struct _cef_value_t* that);
  struct _cef_value_t*(CEF_CALLBACK* copy)(struct _cef_value_t* self);
  /* Decides which getter applies. A getter of another type has no way to report the mismatch: 0
     from get_int may be a stored 0 or no integer at all. */
  cef_value_type_t(CEF_CALLBACK* get_type)(struct _cef_value_t* self);
  int(CEF_CALLBACK* get_bool)(struct _cef_value_t* self);
  int(CEF_CALLBACK* get_int)(struct _cef_value_t* self);
  double(CEF_CALLBACK* get_double)(struct _cef_value_t* self);
  /* The caller frees the text with cef_string_userfree_free. Null can stand for an empty string,
     so use get_type to tell that from a missing one. */
  cef_string_userfree_t(CEF_CALLBACK* get_string)(struct _cef_value_t* self);
  cef_binary_value_t*(CEF_CALLBACK* get_binary)(struct _cef_value_t* self);
  struct _cef_dictionary_value_t*(CEF_CALLBACK* get_dictionary)(struct _cef_value_t* self);
  struct _cef_list_value_t*(CEF_CALLBACK* get_list)(struct _cef_value_t* self);
  /* Stores a null, which is a type of its own and differs from having no value. */
  int(CEF_CALLBACK* set_null)(struct _cef_value_t* self);
  int(CEF_CALLBACK* set_bool)(struct _cef_value_t* self, int value);
  int(CEF_CALLBACK* set_int)(struct _cef_value_t* self, int value);
  int(CEF_CALLBACK* set_double)(struct _cef_value_t* self, double value);
  int(CEF_CALLBACK* set_string)(struct _cef_value_t* self, const cef_string_t* value);
  int(CEF_CALLBACK* set_binary)(struct _cef_value_t* self, cef_binary_value_t* value);
  /* To go on editing what was stored, fetch it again with get_dictionary; the object passed in is
     no longer connected to it. */
  int(CEF_CALLBACK* set_dictionary)(struct _cef_value_t* self, struct _cef_dictionary_value_t* value);
  int(CEF_CALLBACK* set_list)(struct _cef_value_t* self, struct _cef_list_value_t* value);
} cef_value_t;

/* Keys are unique, so setting an existing key replaces its value and may change its type; get_size
   then stays as it was. */
typedef struct _cef_dictionary_value_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_valid)(struct _cef_dictionary_value_t* self);
  int(CEF_CALLBACK* is_owned)(struct _cef_dictionary_value_t* self);
  int(CEF_CALLBACK* is_read_only)(struct _cef_dictionary_value_t* self);
  int(CEF_CALLBACK* is_same)(struct _cef_dictionary_value_t* self, struct _cef_dictionary_value_t* that);
  int(CEF_CALLBACK* is_equal)(struct _cef_dictionary_value_t* self, struct _cef_dictionary_value_t* that);
  /* A deep copy with no tie to the source. With exclude_empty_children set, empty dictionaries and
     lists inside are left out, so the copy may have fewer keys and then is not is_equal to the
     source. */
  struct _cef_dictionary_value_t*(CEF_CALLBACK* copy)(struct _cef_dictionary_value_t* self,
                                                      int exclude_empty_children);
  size_t(CEF_CALLBACK* get_size)(struct _cef_dictionary_value_t* self);
  int(CEF_CALLBACK* clear)(struct _cef_dictionary_value_t* self);
  /* Tells a missing key from one that holds null, 0 or an empty text, which the typed getters
     cannot do. */
  int(CEF_CALLBACK* has_key)(struct _cef_dictionary_value_t* self, const cef_string_t* key);
  /* Fills a list the caller allocated and frees. The names are a snapshot, so removing keys while
     walking through it is fine. */
  int(CEF_CALLBACK* get_keys)(struct _cef_dictionary_value_t* self, cef_string_list_t keys);
  int(CEF_CALLBACK* remove)(struct _cef_dictionary_value_t* self, const cef_string_t* key);
  cef_value_type_t(CEF_CALLBACK* get_type)(struct _cef_dictionary_value_t* self, const cef_string_t* key);
  /* Gives the entry whatever its type, which suits code that passes entries on without a switch
     over get_type. */
  cef_value_t*(CEF_CALLBACK* get_value)(struct _cef_dictionary_value_t* self, const cef_string_t* key);
  int(CEF_CALLBACK* get_bool)(struct _cef_dictionary_value_t* self, const cef_string_t* key);
  int(CEF_CALLBACK* get_int)(struct _cef_dictionary_value_t* self, const cef_string_t* key);
  double(CEF_CALLBACK* get_double)(struct _cef_dictionary_value_t* self, const cef_string_t* key);
  cef_string_userfree_t(CEF_CALLBACK* get_string)(struct _cef_dictionary_value_t* self, const cef_string_t* key);
  cef_binary_value_t*(CEF_CALLBACK* get_binary)(struct _cef_dictionary_value_t* self, const cef_string_t* key);
  /* Editing a nested setting takes no write-back: fetch the child, call set_int on it, release it,
     and the parent holds the new number. Call copy on the child first if the parent must not
     change. */
  struct _cef_dictionary_value_t*(CEF_CALLBACK* get_dictionary)(struct _cef_dictionary_value_t* self,
                                                                const cef_string_t* key);
  struct _cef_list_value_t*(CEF_CALLBACK* get_list)(struct _cef_dictionary_value_t* self, const cef_string_t* key);
  int(CEF_CALLBACK* set_value)(struct _cef_dictionary_value_t* self, const cef_string_t* key, cef_value_t* value);
  int(CEF_CALLBACK* set_null)(struct _cef_dictionary_value_t* self, const cef_string_t* key);
  int(CEF_CALLBACK* set_bool)(struct _cef_dictionary_value_t* self, const cef_string_t* key, int value);
  int(CEF_CALLBACK* set_int)(struct _cef_dictionary_value_t* self, const cef_string_t* key, int value);
  int(CEF_CALLBACK* set_double)(struct _cef_dictionary_value_t* self, const cef_string_t* key, double value);
  int(CEF_CALLBACK* set_string)(struct _cef_dictionary_value_t* self, const cef_string_t* key,
                                const cef_string_t* value);
  int(CEF_CALLBACK* set_binary)(struct _cef_dictionary_value_t* self, const cef_string_t* key,
                                cef_binary_value_t* value);
  /* Because value is copied in, a dictionary cannot come to contain itself, and nesting always
     ends. */
  int(CEF_CALLBACK* set_dictionary)(struct _cef_dictionary_value_t* self, const cef_string_t* key,
                                    struct _cef_dictionary_value_t* value);
  int(CEF_CALLBACK* set_list)(struct _cef_dictionary_value_t* self, const cef_string_t* key,
                              struct _cef_list_value_t* value);
} cef_dictionary_value_t;

/* Mirrors the dictionary with a size_t index in place of the key, and adds set_size; there is no
   has_key, so compare the index with get_size. */
typedef struct _cef_list_value_t {
  cef_base_ref_counted_t base;
  int(CEF_CALLBACK* is_valid)(struct _cef_list_value_t* self);
  int(CEF_CALLBACK* is_owned)(struct _cef_list_value_t* self);
  int(CEF_CALLBACK* is_read_only)(struct _cef_list_value_t* self);
  int(CEF_CALLBACK* is_same)(struct _cef_list_value_t* self, struct _cef_list_value_t* that);
  int(CEF_CALLBACK* is_equal)(struct _cef_list_value_t* self, struct _cef_list_value_t* that);
  struct _cef_list_value_t*(CEF_CALLBACK* copy)(struct _cef_list_value_t* self);
  /* Growing fills the new slots with null and shrinking drops the tail: [1, 2] set to size 4 reads
     1, 2, null, null. Calling it first lets the entries be set in any order. */
  int(CEF_CALLBACK* set_size)(struct _cef_list_value_t* self, size_t size);
  size_t(CEF_CALLBACK* get_size)(struct _cef_list_value_t* self);
  int(CEF_CALLBACK* clear)(struct _cef_list_value_t* self);
  /* Later entries move down by one: removing index 1 of [a, b, c] puts c at index 1. Remove
     several from the highest index down, or the loop skips entries. */
  int(CEF_CALLBACK* remove)(struct _cef_list_value_t* self, size_t index);
  cef_value_type_t(CEF_CALLBACK* get_type)(struct _cef_list_value_t* self, size_t index);
  cef_value_t*(CEF_CALLBACK* get_value)(struct _cef_list_value_t* self, size_t index);
  int(CEF_CALLBACK* get_bool)(struct _cef_list_value_t* self, size_t index);
  int(CEF_CALLBACK* get_int)(struct _cef_list_value_t* self, size_t index);
  double(CEF_CALLBACK* get_double)(struct _cef_list_value_t* self, size_t index);
  cef_string_userfree_t(CEF_CALLBACK* get_string)(struct _cef_list_value_t* self, size_t index);
  cef_binary_value_t*(CEF_CALLBACK* get_binary)(struct _cef_list_value_t* self, size_t index);
  struct _cef_dictionary_value_t*(CEF_CALLBACK* get_dictionary)(struct _cef_list_value_t* self, size_t index);
  /* The view follows its entry, not the index it was read from, so after a remove the same index
     can give another list. */
  struct _cef_list_value_t*(CEF_CALLBACK* get_list)(struct _cef_list_value_t* self, size_t index);
  /* Replaces the entry at index and does not insert before it, so the entries after it keep their
     places. */
  int(CEF_CALLBACK* set_value)(struct _cef_list_value_t* self, size_t index, cef_value_t* value);
  int(CEF_CALLBACK* set_null)(struct _cef_list_value_t* self, size_t index);
  int(CEF_CALLBACK* set_bool)(struct _cef_list_value_t* self, size_t index, int value);
  int(CEF_CALLBACK* set_int)(struct _cef_list_value_t* self, size_t index, int value);
  int(CEF_CALLBACK* set_double)(struct _cef_list_value_t* self, size_t index, double value);
  int(CEF_CALLBACK* set_string)(struct _cef_list_value_t* self, size_t index, const cef_string_t* value);
  int(CEF_CALLBACK* set_binary)(struct _cef_list_value_t* self, size_t index, cef_binary_value_t* value);
  int(CEF_CALLBACK* set_dictionary)(struct _cef_list_value_t* self, size_t index,
                                    struct _cef_dictionary_value_t* value);
  /* Copies as the dictionary's setter does: appending to value afterwards leaves this list
     unchanged, so fill value before storing it. */
  int(CEF_CALLBACK* set_list)(struct _cef_list_value_t* self, size_t index, struct _cef_list_value_t* value);
} cef_list_value_t;

#endif
