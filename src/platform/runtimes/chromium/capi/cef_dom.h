/* The DOM a render host visits, on its one thread and inside the visiting call. */
#ifndef QUILL_CEF_DOM_H
#define QUILL_CEF_DOM_H

#include "platform/runtimes/chromium/capi/cef_records.h"

/* Lays out the view of a page's DOM that a visitor receives. The runtime calls visit with a
   document; from there the program gets nodes, walks between them by parent, sibling and child,
   and can reach the document again from a node. Documents and nodes are counted objects, but they
   are useful inside the visiting call alone, so carry results out as copied strings or numbers.
   Strings returned as userfree belong to the caller, who must free them. */
struct _cef_domdocument_t;

/* Our decisions, but element 1 and document 1 (HTML), on which the program relies. */
typedef enum {
  /* The values count up from 0 and are not the nodeType numbers of the web's DOM: a comment is 6
     here and 8 there, a document 7 here and 9 there. Do not compare the two, and do not reorder
     the list. */
  DOM_NODE_TYPE_UNSUPPORTED = 0,
  DOM_NODE_TYPE_ELEMENT,
  DOM_NODE_TYPE_ATTRIBUTE,
  DOM_NODE_TYPE_TEXT,
  DOM_NODE_TYPE_CDATA_SECTION,
  DOM_NODE_TYPE_PROCESSING_INSTRUCTIONS,
  DOM_NODE_TYPE_COMMENT,
  DOM_NODE_TYPE_DOCUMENT,
  DOM_NODE_TYPE_DOCUMENT_TYPE,
  DOM_NODE_TYPE_DOCUMENT_FRAGMENT,
} cef_dom_node_type_t;

typedef enum {
  /* Counting from 0 makes HTML 1 and XHTML 2, so a test for HTML alone does not match an XHTML
     page. */
  DOM_DOCUMENT_TYPE_UNKNOWN = 0,
  DOM_DOCUMENT_TYPE_HTML,
  DOM_DOCUMENT_TYPE_XHTML,
  DOM_DOCUMENT_TYPE_PLUGIN,
} cef_dom_document_type_t;

/* Twenty-six members follow the base, so the last, get_element_bounds, is at 40 + 25 * 8 = 240 and
   the whole takes 248 bytes. */
typedef struct _cef_domnode_t {
  cef_base_ref_counted_t base;
  cef_dom_node_type_t(CEF_CALLBACK* get_type)(struct _cef_domnode_t* self);
  int(CEF_CALLBACK* is_text)(struct _cef_domnode_t* self);
  int(CEF_CALLBACK* is_element)(struct _cef_domnode_t* self);
  int(CEF_CALLBACK* is_editable)(struct _cef_domnode_t* self);
  int(CEF_CALLBACK* is_form_control_element)(struct _cef_domnode_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_form_control_element_type)(struct _cef_domnode_t* self);
  /* Use this to compare nodes: two different pointers may stand for the same node. */
  int(CEF_CALLBACK* is_same)(struct _cef_domnode_t* self, struct _cef_domnode_t* that);
  cef_string_userfree_t(CEF_CALLBACK* get_name)(struct _cef_domnode_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_value)(struct _cef_domnode_t* self);
  /* Returns 1 on success and 0 on failure, so the result tells whether the page was changed. */
  int(CEF_CALLBACK* set_value)(struct _cef_domnode_t* self, const cef_string_t* value);
  cef_string_userfree_t(CEF_CALLBACK* get_as_markup)(struct _cef_domnode_t* self);
  struct _cef_domdocument_t*(CEF_CALLBACK* get_document)(struct _cef_domnode_t* self);
  /* Null at the top of the tree; the sibling and child getters likewise give null when there is no
     such node, which is what ends a walk. */
  struct _cef_domnode_t*(CEF_CALLBACK* get_parent)(struct _cef_domnode_t* self);
  struct _cef_domnode_t*(CEF_CALLBACK* get_previous_sibling)(struct _cef_domnode_t* self);
  struct _cef_domnode_t*(CEF_CALLBACK* get_next_sibling)(struct _cef_domnode_t* self);
  int(CEF_CALLBACK* has_children)(struct _cef_domnode_t* self);
  struct _cef_domnode_t*(CEF_CALLBACK* get_first_child)(struct _cef_domnode_t* self);
  struct _cef_domnode_t*(CEF_CALLBACK* get_last_child)(struct _cef_domnode_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_element_tag_name)(struct _cef_domnode_t* self);
  int(CEF_CALLBACK* has_element_attributes)(struct _cef_domnode_t* self);
  /* Tells a missing attribute from an empty one, which the string from get_element_attribute may
     not. */
  int(CEF_CALLBACK* has_element_attribute)(struct _cef_domnode_t* self, const cef_string_t* attrName);
  cef_string_userfree_t(CEF_CALLBACK* get_element_attribute)(struct _cef_domnode_t* self,
                                                             const cef_string_t* attrName);
  /* Fills a map that the caller allocates and frees. */
  void(CEF_CALLBACK* get_element_attributes)(struct _cef_domnode_t* self, cef_string_map_t attrMap);
  int(CEF_CALLBACK* set_element_attribute)(struct _cef_domnode_t* self, const cef_string_t* attrName,
                                           const cef_string_t* value);
  cef_string_userfree_t(CEF_CALLBACK* get_element_inner_text)(struct _cef_domnode_t* self);
  cef_rect_t(CEF_CALLBACK* get_element_bounds)(struct _cef_domnode_t* self);
} cef_domnode_t; /* members at 40 ... 240 */

/* Fourteen members follow the base, the last at 40 + 13 * 8 = 144, for 152 bytes in all. */
typedef struct _cef_domdocument_t {
  cef_base_ref_counted_t base;
  cef_dom_document_type_t(CEF_CALLBACK* get_type)(struct _cef_domdocument_t* self);
  /* Gives the root document as a node, the place to start a walk; the node's member of the same
     name goes the other way. */
  cef_domnode_t*(CEF_CALLBACK* get_document)(struct _cef_domdocument_t* self);
  cef_domnode_t*(CEF_CALLBACK* get_body)(struct _cef_domdocument_t* self);
  cef_domnode_t*(CEF_CALLBACK* get_head)(struct _cef_domdocument_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_title)(struct _cef_domdocument_t* self);
  cef_domnode_t*(CEF_CALLBACK* get_element_by_id)(struct _cef_domdocument_t* self, const cef_string_t* id);
  cef_domnode_t*(CEF_CALLBACK* get_focused_node)(struct _cef_domdocument_t* self);
  int(CEF_CALLBACK* has_selection)(struct _cef_domdocument_t* self);
  /* Ask has_selection first, as an offset alone does not show whether anything is selected. */
  int(CEF_CALLBACK* get_selection_start_offset)(struct _cef_domdocument_t* self);
  int(CEF_CALLBACK* get_selection_end_offset)(struct _cef_domdocument_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_selection_as_markup)(struct _cef_domdocument_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_selection_as_text)(struct _cef_domdocument_t* self);
  cef_string_userfree_t(CEF_CALLBACK* get_base_url)(struct _cef_domdocument_t* self);
  /* Resolves partialURL against the document's base URL: with a base of /a/b.html, c.png becomes
     /a/c.png on the same host. */
  cef_string_userfree_t(CEF_CALLBACK* get_complete_url)(struct _cef_domdocument_t* self,
                                                        const cef_string_t* partialURL);
} cef_domdocument_t; /* members at 40 ... 144 */

typedef struct _cef_domvisitor_t {
  cef_base_ref_counted_t base;
  /* Finish all work on document before returning, and do not post it to another thread. */
  void(CEF_CALLBACK* visit)(struct _cef_domvisitor_t* self, cef_domdocument_t* document);
} cef_domvisitor_t; /* 48 bytes */

#endif
